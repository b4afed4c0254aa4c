#!/usr/bin/env bash
# The manual page and the bash completion made from the table of commands:
# the page is read by man (where the machine has it) and names every command;
# completion gives commands, each command's switches, and file names.
set -euo pipefail
man_oldal=$1
bash_kiegeszites=$2
program=$3

parancsok=$("$program" --help | awk '/^Parancsok:/ { p = 1; next } p && /^  [a-z]/ { print $1 }')
[[ -n $parancsok ]] || { echo "the help lists no command"; exit 1; }
[[ $(head -c 3 "$man_oldal") == ".TH" ]] || { echo "$man_oldal is no manual page"; exit 1; }
if command -v man >/dev/null; then
  szoveg=$(MANPAGER=cat MANWIDTH=100 man -l "$man_oldal" 2>&1)
else
  szoveg=$(cat "$man_oldal")
fi
for p in $parancsok; do
  grep -q "^ *$p " <<<"$szoveg" || { echo "the manual page does not describe $p"; exit 1; }
done

# shellcheck source=/dev/null
source "$bash_kiegeszites"
kiegeszit() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _csalfa
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
[[ $(kiegeszit csalfa o) == "osok " ]] || { echo "csalfa o<TAB>: $(kiegeszit csalfa o)"; exit 1; }
[[ $(kiegeszit csalfa ke) == "kep keres " ]] || { echo "csalfa ke<TAB>: $(kiegeszit csalfa ke)"; exit 1; }
[[ $(kiegeszit csalfa osok --ne) == "--nemzedek --nemzedék --nevfa " ]] || { echo "csalfa osok --ne<TAB>: $(kiegeszit csalfa osok --ne)"; exit 1; }
[[ $(kiegeszit csalfa kivonat --ha) == "--hazastarsakkal " ]] || { echo "csalfa kivonat --ha<TAB>"; exit 1; }
munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT
touch "$munka/csalad.ged"
[[ $(kiegeszit csalfa osok "$munka/csa") == "$munka/csalad.ged " ]] || { echo "no file name completed"; exit 1; }
