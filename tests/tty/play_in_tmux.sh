#!/usr/bin/env bash
# Plays velmora-tty in a real terminal (a tmux pane of 100 x 30) on a fresh data folder, with the
# update check off (no network): help, a dig confirmed with y, a planting, the shop through F2
# and a mouse click sent as an xterm SGR report, a resize to 80 x 24 and Ctrl+C. Each step checks
# the captured screen; at the end the save file holds the game and the terminal is back to
# normal. Then SIGHUP and SIGTERM end a game the same way.
# Usage: play_in_tmux.sh VELMORA_TTY. Exits 77 (skipped) when tmux is missing.
set -euo pipefail
tty_bin="$1"
if ! command -v tmux >/dev/null; then
  echo "play_in_tmux: tmux is not installed (scripts/setup installs it): skipped"
  exit 77
fi
work="$(mktemp -d)"
socket="velmora-tty-test-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "play_in_tmux: FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen >&2 || true
  exit 1
}
screen() { tmux -L "$socket" capture-pane -p -t game; }
# wait_for TEXT: the screen shows TEXT within five seconds.
wait_for() {
  for _ in $(seq 50); do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "the screen never showed '$1'"
}
# wait_for_exit: the pane's shell has written $work/after, once the game ended (five seconds).
wait_for_exit() {
  for _ in $(seq 50); do
    [ -s "$work/after" ] && return 0
    sleep 0.1
  done
}
type_line() {
  tmux -L "$socket" send-keys -t game -l "$1"
  tmux -L "$socket" send-keys -t game Enter
}
flags() {
  tmux -L "$socket" display-message -p -t game \
    'alt=#{alternate_on} cursor=#{cursor_flag} mouse=#{mouse_any_flag} sgr=#{mouse_sgr_flag}'
}

# The pane's shell records the terminal settings before and after the game, and its status.
# Seed 2 deals an obstacle on slot 1 and an empty slot 4.
tmux -L "$socket" -f /dev/null new-session -d -s game -x 100 -y 30 \
  "sh -c 'stty -g > $work/before; TERM=xterm-256color \"$tty_bin\" --data-dir $work/save --seed 2 --no-update-check; \
   echo \$? > $work/status; stty -g > $work/after; sleep 60'"

wait_for "proc-monitor online"
wait_for "pm ~/jobs \$"
screen | head -1 | grep -q "proc-monitor@host:~\$ .*\\$ · lv1" || fail "no title line with chips"
screen | sed -n 2p | grep -q "F1 garden.*F2 shop.*F5 inv" || fail "no tab row"
screen | sed -n 3p | grep -q "^STOCK" || fail "the garden's stock rail is not shown"
[ "$(flags)" = "alt=1 cursor=1 mouse=1 sgr=1" ] || fail "terminal modes in play: $(flags)"

type_line "help"
wait_for "read more: help <topic>"

type_line "dig 1"
wait_for "click obstacle again · or type confirm (y)"
type_line "y"
wait_for "cleared "

type_line "plant grass 4"
wait_for "planted 🌱 Grass @4"
screen | sed -n 4p | grep -q "4   🌱" || fail "plot 4 does not show the grass"

tmux -L "$socket" send-keys -t game F2
wait_for "sell"
row="$(screen | grep -n "🥕 Carrot" | head -1 | cut -d: -f1)"
[ -n "$row" ] || fail "the shop lists no carrot"
screen | sed -n "${row}p" | grep -q "8\\$" || fail "the carrot row shows no price"
# A left press and release on the carrot row, as an xterm reports it (1-based column, row).
tmux -L "$socket" send-keys -t game -l $'\e'"[<0;10;${row}M"$'\e'"[<0;10;${row}m"
wait_for "bought 🥕 Carrot (−8\$)"
screen | head -1 | grep -q "🥕×2" || fail "the chips do not show the carrot stock"

# A second copy on the same save folder is refused while the game runs.
# It runs on a terminal of its own (a second tmux window); only its complaint goes to a file.
tmux -L "$socket" new-window -d -n second \
  "'$tty_bin' --no-update-check --data-dir '$work/save' 2>'$work/second.out'; echo \$? >'$work/second.status'"
for _ in $(seq 100); do [ -s "$work/second.status" ] && break; sleep 0.1; done
second=$(cat "$work/second.status" 2>/dev/null || echo "none")
[ "$second" = 2 ] || fail "a second velmora-tty on a folder in use exited $second"
grep -q "velmora-tty: the save folder .* is in use by another Velmora" "$work/second.out" ||
  fail "the second start did not say why: $(cat "$work/second.out")"

tmux -L "$socket" resize-window -t game -x 80 -y 24
for _ in $(seq 50); do
  [ "$(screen | wc -l)" -eq 24 ] && screen | tail -1 | grep -q "pm ~/jobs" && break
  sleep 0.1
done
[ "$(screen | wc -l)" -eq 24 ] || fail "the pane is not 24 rows"
screen | sed -n 2p | grep -q "F1 garden.*F5 inv" || fail "no tab row at 80 x 24"
screen | sed -n 3p | grep -q "buy.*sell" || fail "the shop is not shown at 80 x 24"
screen | tail -1 | grep -q "^ pm ~/jobs \\$" || fail "no prompt on the last row at 80 x 24"
screen | grep -qF "bought 🥕 Carrot" || fail "the log lost its lines at 80 x 24"

tmux -L "$socket" send-keys -t game C-c
wait_for_exit
[ "$(cat "$work/status" 2>/dev/null)" = "0" ] || fail "velmora-tty exited $(cat "$work/status" 2>/dev/null)"
cmp -s "$work/before" "$work/after" || fail "the terminal settings changed: $(cat "$work/after")"
[ "$(flags)" = "alt=0 cursor=1 mouse=0 sgr=0" ] || fail "terminal modes after exit: $(flags)"
! screen | grep -qF "pm ~/jobs" || fail "the game's screen is still shown after exit"

save="$(ls "$work"/save/velmora-state-*.json)"
[ "$(grep -m4 '"type"' "$save" | tail -1 | tr -d ' ,')" = '"type":"plant"' ] ||
  fail "slot 4 of the save holds no plant"
grep -q '"plantId": "grass"' "$save" || fail "the save has no grass planted"
grep -q '"carrot": 2' "$save" || fail "the save does not hold the bought carrot"
grep -q '"credits": 10,' "$save" || fail "the save's credits are not 28 − 10 − 8"
# A dropped SSH session (SIGHUP) and a polite kill (SIGTERM) end the game like Ctrl+C: the last
# change reaches the save and the terminal is restored. The exit status says which signal came.
for signal in HUP TERM; do
  rm -f "$work/before" "$work/after" "$work/status"
  tmux -L "$socket" kill-session -t game
  tmux -L "$socket" -f /dev/null new-session -d -s game -x 100 -y 30 \
    "sh -c 'stty -g > $work/before; TERM=xterm-256color \"$tty_bin\" --data-dir $work/$signal --seed 2 --no-update-check; \
     echo \$? > $work/status; stty -g > $work/after; sleep 60'"
  wait_for "pm ~/jobs \$"
  type_line "plant grass 4"
  wait_for "planted 🌱 Grass @4"
  shell_pid="$(tmux -L "$socket" display-message -p -t game '#{pane_pid}')"
  kill -"$signal" "$(pgrep -P "$shell_pid" -x velmora-tty)"
  wait_for_exit
  expected=$((128 + $(kill -l "$signal")))
  [ "$(cat "$work/status" 2>/dev/null)" = "$expected" ] ||
    fail "SIG$signal: exit status $(cat "$work/status" 2>/dev/null), expected $expected"
  cmp -s "$work/before" "$work/after" || fail "SIG$signal: the terminal settings changed"
  [ "$(flags)" = "alt=0 cursor=1 mouse=0 sgr=0" ] || fail "SIG$signal: terminal modes after exit: $(flags)"
  grep -q '"plantId": "grass"' "$work/$signal"/velmora-state-*.json || fail "SIG$signal: the planting was not saved"
done
# A save that cannot be written (a file-size limit far below a save's size): Ctrl+C restores the
# terminal, then one line on standard error says the last changes are lost, with status 1.
rm -f "$work/before" "$work/after" "$work/status"
tmux -L "$socket" kill-session -t game
tmux -L "$socket" -f /dev/null new-session -d -s game -x 100 -y 30 \
  "sh -c 'ulimit -f 2; TERM=xterm-256color \"$tty_bin\" --data-dir $work/full --seed 2 --no-update-check \
   2> $work/stderr; echo \$? > $work/status; echo done > $work/after; sleep 60'"
wait_for "pm ~/jobs \$"
wait_for "save failed"
type_line "plant grass 4"
wait_for "planted 🌱 Grass @4"
tmux -L "$socket" send-keys -t game C-c
wait_for_exit
[ "$(cat "$work/status" 2>/dev/null)" = "1" ] || fail "unsaved exit: status $(cat "$work/status" 2>/dev/null)"
expected="velmora-tty: the last changes could not be saved: $work/full/velmora-state-v11.json — File too large"
[ "$(cat "$work/stderr")" = "$expected" ] || fail "unsaved exit said: $(cat "$work/stderr")"
[ "$(flags)" = "alt=0 cursor=1 mouse=0 sgr=0" ] || fail "unsaved exit: terminal modes after exit: $(flags)"
# Ctrl+Z hands the terminal back to the shell as it was (no alternate screen, no mouse reports);
# fg brings the game back drawn whole, from the title to the prompt.
tmux -L "$socket" kill-session -t game
tmux -L "$socket" -f /dev/null new-session -d -s game -x 100 -y 30 "bash --norc --noprofile -i"
sleep 0.3
type_line "PS1='shell> '; TERM=xterm-256color '$tty_bin' --data-dir $work/stop --seed 2 --no-update-check"
wait_for "pm ~/jobs \$"
wait_for "proc-monitor online"
before_stop="$(screen)"
tmux -L "$socket" send-keys -t game C-z
wait_for "shell> "
[ "$(flags)" = "alt=0 cursor=1 mouse=0 sgr=0" ] || fail "Ctrl+Z: terminal modes in the shell: $(flags)"
type_line "fg"
wait_for "pm ~/jobs \$"
wait_for "proc-monitor@host"
[ "$(flags)" = "alt=1 cursor=1 mouse=1 sgr=1" ] || fail "fg: terminal modes back in the game: $(flags)"
for _ in $(seq 50); do [ "$(screen)" = "$before_stop" ] && break; sleep 0.1; done
[ "$(screen)" = "$before_stop" ] || fail "fg: the screen is not the one Ctrl+Z left"
tmux -L "$socket" send-keys -t game C-c
wait_for "shell> "
echo "play_in_tmux: every step passed"
