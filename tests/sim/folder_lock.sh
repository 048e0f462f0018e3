#!/bin/sh
# Usage: folder_lock.sh SIM WORK
# Two velmora-sim runs on one save folder: while the first runs, a second exits with status 2
# and one line on standard error, leaving the save alone, even after the lock file is deleted;
# once the first is killed with SIGKILL, the folder is free again. A lock that cannot be taken
# at all (its name is a folder) stops the start the same way, with its own reason.
set -u
sim=$1
work=$2/folder-lock
rm -rf "$work"
mkdir -p "$work"
save=$work/save
fail() {
  echo "folder_lock: $*"
  kill -9 "$first" 2>/dev/null
  exit 1
}

mkfifo "$work/input"
"$sim" --data-dir "$save" --now 1700000000000 --seed 1 <"$work/input" >"$work/first.out" &
first=$!
exec 3>"$work/input"  # the first run waits for input while this holds the pipe open
echo "plant grass 1" >&3
# The first run has booted (and holds the folder) once it answered the command.
tries=0
until grep -q "planted" "$work/first.out" 2>/dev/null; do
  tries=$((tries + 1))
  [ "$tries" -le 600 ] || fail "the first run never answered"
  sleep 0.05
done
cp "$save/velmora-state-v11.json" "$work/before.json"

"$sim" --data-dir "$save" --now 1700000000000 --seed 2 </dev/null >"$work/second.out" \
  2>"$work/second.err"
status=$?
[ "$status" -eq 2 ] || fail "the second run exited with $status"
printf 'velmora-sim: the save folder %s is in use by another copy of Velmora; close that one first\n' "$save" \
  >"$work/expected.err"
cmp -s "$work/second.err" "$work/expected.err" || fail "unexpected error: $(cat "$work/second.err")"
[ ! -s "$work/second.out" ] || fail "the second run printed: $(cat "$work/second.out")"
cmp -s "$save/velmora-state-v11.json" "$work/before.json" || fail "the second run touched the save"

# Deleting the lock file frees nothing: the folder itself stays locked by the first run.
rm -f "$save/velmora.lock"
"$sim" --data-dir "$save" --now 1700000000000 --seed 2 </dev/null >"$work/second.out" \
  2>"$work/second.err"
status=$?
[ "$status" -eq 2 ] || fail "with the lock file deleted, a second run exited with $status"
cmp -s "$save/velmora-state-v11.json" "$work/before.json" || fail "the second run touched the save"

kill -9 "$first"
wait "$first" 2>/dev/null
exec 3>&-
echo "@lang" | "$sim" --data-dir "$save" --now 1700000000000 --seed 3 >"$work/third.out" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "after the kill a run exited with $status: $(cat "$work/third.out")"

blocked=$work/blocked
mkdir -p "$blocked/velmora.lock"
echo "@lang" | "$sim" --data-dir "$blocked" --now 1700000000000 >"$work/blocked.out" \
  2>"$work/blocked.err"
status=$?
[ "$status" -eq 2 ] || fail "a run on a lock that is a folder exited with $status"
printf 'velmora-sim: the save folder %s cannot be locked (%s/velmora.lock: Is a directory); not starting, so that no two copies write one save\n' \
  "$blocked" "$blocked" >"$work/expected.err"
cmp -s "$work/blocked.err" "$work/expected.err" || fail "unexpected error: $(cat "$work/blocked.err")"
[ ! -s "$work/blocked.out" ] || fail "the blocked run printed: $(cat "$work/blocked.out")"
[ ! -e "$blocked/velmora-state-v11.json" ] || fail "the blocked run wrote a save"
rm -rf "$work"
