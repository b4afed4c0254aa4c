#!/usr/bin/env bash
# An interrupted drawing: SIGINT, SIGTERM or SIGHUP while Graphviz draws ends
# the tool with the signal's status, ends its dot, and leaves no temporary
# file. The dot here is a stand-in that records its process and waits.
# Then the copies of standard input and output: an interrupt while standard
# input is copied, and a reader of standard output that stops early, leave
# none of them.
set -euo pipefail
# Job control: a background job of a script would otherwise start with SIGINT
# ignored, and an ignored signal stays ignored.
set -m
program=$1
munka=$2
rm -rf "$munka" && mkdir -p "$munka/bin" && cd "$munka"
cat >bin/dot <<'VEGE'
#!/usr/bin/env bash
echo $$ >"$DOT_PID"
exec sleep 60
VEGE
chmod +x bin/dot
printf '2 1\nAnna\nBela\n1 2\n' >fa.csfa
printf 'regi kep\n' >kep.svg

for jel in INT TERM HUP; do
  rm -f dot.pid
  DOT_PID=$PWD/dot.pid PATH=$PWD/bin:$PATH "$program" kep --nevfa fa.csfa kep.svg 2>/dev/null &
  eszkoz=$!
  for _ in $(seq 100); do [[ -s dot.pid ]] && break; sleep 0.05; done
  [[ -s dot.pid ]] || { echo "SIG$jel: the stand-in dot never started"; exit 1; }
  kill -s "$jel" "$eszkoz"
  rc=0
  wait "$eszkoz" || rc=$?
  vart=$((128 + $(kill -l "$jel")))
  [[ $rc == "$vart" ]] || { echo "SIG$jel: exit status $rc, not $vart"; exit 1; }
  dot=$(cat dot.pid)
  for _ in $(seq 40); do kill -0 "$dot" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$dot" 2>/dev/null; then
    kill "$dot"
    echo "SIG$jel: dot ($dot) still runs"
    exit 1
  fi
  maradt=$(find . -maxdepth 1 -name '*.tmp')
  [[ -z $maradt ]] || { echo "SIG$jel: temporary files left: $maradt"; exit 1; }
  [[ $(cat kep.svg) == "regi kep" ]] || { echo "SIG$jel: the old picture was replaced"; exit 1; }
done
mkdir tmp
mkfifo bemenet
for jel in INT TERM; do
  TMPDIR=$PWD/tmp "$program" adatok - <bemenet >/dev/null 2>&1 &
  eszkoz=$!
  # A writer that never ends its input: the tool copies and waits.
  exec 3>bemenet
  printf '0 HEAD\n' >&3
  for _ in $(seq 100); do [[ -n $(ls tmp) ]] && break; sleep 0.05; done
  [[ -n $(ls tmp) ]] || { echo "SIG$jel: no copy of standard input was made"; exit 1; }
  kill -s "$jel" "$eszkoz"
  rc=0
  wait "$eszkoz" || rc=$?
  exec 3>&-
  vart=$((128 + $(kill -l "$jel")))
  [[ $rc == "$vart" ]] || { echo "SIG$jel while standard input is copied: exit status $rc, not $vart"; exit 1; }
  [[ -z $(ls tmp) ]] || { echo "SIG$jel while standard input is copied: left $(ls tmp)"; exit 1; }
done
# A family whose branch is far more than a pipe holds.
{
  printf '0 HEAD\n1 CHAR UTF-8\n'
  for i in $(seq 3000); do
    printf '0 @I%d@ INDI\n1 NAME Valaki /Hosszunevu%d/\n1 NOTE %0200d\n1 FAMS @F1@\n' "$i" "$i" 0
  done
  printf '0 @F1@ FAM\n1 HUSB @I1@\n'
  for i in $(seq 2 3000); do printf '1 CHIL @I%d@\n' "$i"; done
  printf '0 TRLR\n'
} >nagy.ged
set +e
TMPDIR=$PWD/tmp "$program" kivonat nagy.ged --utodok @I1@ - 2>/dev/null | head -c 10 >/dev/null
rc=${PIPESTATUS[0]}
set -e
[[ $rc == 141 ]] || { echo "kivonat into a closed pipe: exit status $rc, not 141"; exit 1; }
[[ -z $(ls tmp) ]] || { echo "kivonat into a closed pipe: left $(ls tmp)"; exit 1; }
echo "megszakitasok rendben"
