#!/usr/bin/env bash
# An interrupted drawing: SIGINT, SIGTERM or SIGHUP while Graphviz draws ends
# the tool with the signal's status, ends its dot, and leaves no temporary
# file. The dot here is a stand-in that records its process and waits.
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
echo "megszakitasok rendben"
