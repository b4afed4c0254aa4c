# Reads a GEDCOM file with Perl's Gedcom module (Debian: libgedcom-perl) and
# prints what it understood: each complaint as "panasz: ...", then each person
# as "xref|name|birth date|father|mother", cross-references without their @.
use strict;
use warnings;
use Gedcom;

my @panaszok;
local $SIG{__WARN__} = sub { push @panaszok, @_ };
my $ged = Gedcom->new(gedcom_file => $ARGV[0], grammar_version => "5.5.1");
# Every record against the grammar, and the links of persons and families
# against each other. The module's check of the whole file is not used: it
# counts no HEAD and no TRLR in any file.
for my $rekord (@{$ged->{record}->_items}) {
  $rekord->validate_syntax;
  $rekord->validate_semantics;
}
for my $panasz (@panaszok) {
  $panasz =~ s/\s+$//;
  print "panasz: $panasz\n";
}
for my $sz ($ged->individuals) {
  my ($apa) = $sz->father;
  my ($anya) = $sz->mother;
  print join("|", $sz->xref, $sz->get_value("name") // "", $sz->get_value("birth date") // "",
             $apa ? $apa->xref : "", $anya ? $anya->xref : ""), "\n";
}
