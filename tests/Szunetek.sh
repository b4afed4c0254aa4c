#!/usr/bin/env bash
# With both tree files present the demonstration pauses exactly 19 times, one
# character each: given 19 characters on a pipe that stays open it finishes,
# given 18 it is still waiting for the last pause.
set -euo pipefail
program=$1
munka=$2
shift 2
rm -rf "$munka" && mkdir -p "$munka" && cp "$@" "$munka" && cd "$munka"

# Feeds $1 characters, then keeps the pipe open for a while; reports how the
# program ended within the time limit (124: still waiting).
futtat() {
  local rc=0
  { head -c "$1" /dev/zero | tr '\0' 'x'; sleep 2.5; } | timeout 2 "$program" >/dev/null 2>&1 || rc=$?
  echo "$rc"
}

[[ $(futtat 19) == 0 ]] || { echo "19 characters did not finish the run"; exit 1; }
[[ $(futtat 18) == 124 ]] || { echo "18 characters finished the run: a pause too few"; exit 1; }
# A typed line of 18 characters and its line end make 19 characters as well.
rc=0
{ printf '%018d\n' 0; sleep 2.5; } | timeout 2 "$program" >/dev/null 2>&1 || rc=$?
[[ $rc == 0 ]] || { echo "a line of 18 characters and its line end did not finish the run"; exit 1; }
