#!/usr/bin/env bash
# Every example of the documentation, as printed: each "$ " line of a console
# block of the given Markdown files is run with `csalfa` as the program built,
# in a scratch directory holding data/, and what it prints (standard output,
# and standard error where the line sends it there) must be the lines below
# it, up to the next "$ " line or the end of the block.
set -euo pipefail
program=$1
adat=$2
munka=$3
shift 3
rm -rf "$munka" && mkdir -p "$munka/bin" && cp -r "$adat" "$munka/data"
ln -s "$program" "$munka/bin/csalfa"
export PATH="$munka/bin:$PATH"
hibak=0

# Runs one example, and compares what it printed with what the page shows.
ellenoriz() {
  local fajl=$1 sor=$2 parancs=$3 vart=$4 kapott
  kapott=$(cd "$munka" && bash -c "$parancs" 2>/dev/null; printf x)
  kapott=${kapott%x}
  if [[ $kapott != "$vart" ]]; then
    echo "$fajl:$sor: \$ $parancs"
    diff <(printf '%s' "$vart") <(printf '%s' "$kapott") || true
    hibak=$((hibak + 1))
  fi
}

for fajl in "$@"; do
  blokkban=0 parancs="" vart="" kezdet=0 n=0
  while IFS= read -r sor || [[ -n $sor ]]; do
    n=$((n + 1))
    if [[ $blokkban == 0 ]]; then
      [[ $sor == '```console' ]] && blokkban=1
      continue
    fi
    if [[ $sor == '```' || $sor == '$ '* ]]; then
      [[ -n $parancs ]] && ellenoriz "$fajl" "$kezdet" "$parancs" "$vart"
      parancs="" vart=""
      if [[ $sor == '```' ]]; then
        blokkban=0
      else
        parancs=${sor#\$ } kezdet=$n
      fi
      continue
    fi
    vart+="$sor"$'\n'
  done <"$fajl"
done
if [[ $hibak != 0 ]]; then
  echo "$hibak example(s) do not print what the documentation shows"
  exit 1
fi
