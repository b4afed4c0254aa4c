#!/usr/bin/env bash
# A drawing under a limit that stops it halfway: a writer thread that cannot
# start (a stack limit that no thread's stack fits in, as a memory or process
# limit would do). The tool says why and exits 1, the old picture stays, no
# temporary file is left, and no dot runs on. The dot here is a stand-in;
# its processes carry a mark in their environment, by which any left are
# found.
# Then any memory limit at all, from one the libraries do not even load in
# up: the tool runs, or says that memory ran short and exits 1, but is never
# killed by a signal, not even before main (where an allocator sets itself
# up).
set -euo pipefail
program=$1
munka=$2
rm -rf "$munka" && mkdir -p "$munka/var" && cd "$munka"
printf '#!/usr/bin/env bash\nexec sleep 60\n' >var/dot
chmod +x var/dot
printf '2 1\nAnna\nBela\n1 2\n' >fa.csfa

# eset NAME LIMIT DOT TARGET MESSAGE
eset() {
  local nev=$1 korlat=$2 dot=$3 cel=$4 uzenet=$5
  local jel="CSALFA_KORLAT_$$_$RANDOM"
  printf 'regi kep\n' >"$cel"
  local rc=0
  # $korlat unquoted: the switch and its value are two words.
  (ulimit $korlat && env "$jel=1" PATH="$PWD/$dot:$PATH" "$program" kep --nevfa fa.csfa "$cel" 2>hiba.txt) || rc=$?
  [[ $rc == 1 ]] || { echo "$nev: exit status $rc, not 1"; cat hiba.txt; exit 1; }
  grep -q "$uzenet" hiba.txt || { echo "$nev: no '$uzenet':"; cat hiba.txt; exit 1; }
  [[ $(cat "$cel") == "regi kep" ]] || { echo "$nev: the old picture was replaced"; exit 1; }
  local maradt
  maradt=$(find . -maxdepth 1 -name '*.tmp')
  [[ -z $maradt ]] || { echo "$nev: temporary files left: $maradt"; exit 1; }
  # The tool waits for its dot before it exits: none may be left even a moment after.
  local futo="" k
  for k in /proc/[0-9]*; do
    if { tr '\0' '\n' <"$k/environ"; } 2>/dev/null | grep -qx "$jel=1"; then futo+=" ${k#/proc/}"; fi
  done
  if [[ -n $futo ]]; then
    kill $futo 2>/dev/null || true
    echo "$nev: dot still runs:$futo"
    exit 1
  fi
}

eset "no writer thread" "-s 1073741824" var kep.svg 'szál nem indítható'

printf '0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Anna /Kis/\n0 TRLR\n' >kicsi.ged
for fajta in v d; do
  for kib in 4096 8192 10240 12288 14336 16384 18432 20480 24576 32768 49152 65536; do
    for parancs in "--version" "adatok kicsi.ged"; do
      rc=0
      # $parancs unquoted: a command and its file.
      (ulimit -$fajta $kib && "$program" $parancs >/dev/null 2>hiba.txt) || rc=$?
      # 127: the loader found no room for a library, before the tool.
      if [[ $rc != 0 && $rc != 1 && $rc != 127 ]]; then
        echo "ulimit -$fajta $kib, csalfa $parancs: exit status $rc"
        cat hiba.txt
        exit 1
      fi
      if [[ $rc == 1 ]] && ! grep -q 'nincs elég memória' hiba.txt; then
        echo "ulimit -$fajta $kib, csalfa $parancs: exit status 1 without a word of memory:"
        cat hiba.txt
        exit 1
      fi
    done
  done
done
echo "korlatos kepek rendben"
