#!/usr/bin/env bash
# Plays velmora-tty in a real terminal (a tmux pane of 100 x 30) on a fresh data folder, with the
# update check off (no network): help, a dig confirmed with y, a planting, the shop through F2
# and a mouse click sent as an xterm SGR report, a resize to 80 x 24 and Ctrl+C. Each step checks
# the captured screen; at the end the save file holds the game and the terminal is back to
# normal. Then SIGHUP and SIGTERM end a game the same way, with 128 + the signal as status;
# Ctrl+Z gives the shell its terminal back and fg redraws the game whole. Then: 8 colours
# (TERM=xterm) never draw a glyph in its background's colour; --ascii in Polish keeps the
# letters; a right click sells all; the pointer resting on a plot shows its hint; 200 x 60
# gives the plots the room; 40 x 10 wraps the size it needs; F10 and Ctrl+D quit.
# Usage: play_in_tmux.sh VELMORA_TTY. Exits 77 (skipped) when tmux is missing. When
# VELMORA_TTY_CAPTURES names a folder, a capture of each of the later screens is saved there.
set -euo pipefail
tty_bin="$1"
captures="${VELMORA_TTY_CAPTURES:-}"
# The game draws pictures only in a UTF-8 locale, and speaks English unless told otherwise.
export LC_ALL=C.UTF-8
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
# start_session COLS ROWS COMMAND: a fresh session "game" running COMMAND in a pane of COLS x
# ROWS, once the server answers that it exists. The server outlives its last session (exit-empty
# off), so a session killed just before cannot take the next start down with it; a start that
# fails all the same ("server exited unexpectedly") is tried again, five times at most.
start_session() {
  local cols="$1" rows="$2" command="$3" attempt
  for attempt in 1 2 3 4 5; do
    tmux -L "$socket" kill-session -t game 2>/dev/null || true
    if tmux -L "$socket" -f /dev/null new-session -d -s game -x "$cols" -y "$rows" "$command" \; \
      set-option -g exit-empty off; then
      for _ in $(seq 50); do
        tmux -L "$socket" has-session -t game 2>/dev/null && return 0
        sleep 0.1
      done
    fi
    echo "play_in_tmux: starting tmux failed (attempt $attempt of 5)" >&2
    sleep 0.2
  done
  fail "tmux could not start a session"
}

# The pane's shell records the terminal settings before and after the game, and its status.
# Seed 2 deals an obstacle on slot 1 and an empty slot 4.
start_session 100 30 \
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
grep -q "velmora-tty: the save folder .* is in use by another copy of Velmora" "$work/second.out" ||
  fail "the second start did not say why: $(cat "$work/second.out")"

tmux -L "$socket" resize-window -t game -x 80 -y 24
for _ in $(seq 50); do
  [ "$(screen | wc -l)" -eq 24 ] && screen | sed -n 2p | grep -q "F1 garden.*F5 inv" &&
    screen | tail -1 | grep -q "^ F1-F5 tabs" && break
  sleep 0.1
done
[ "$(screen | wc -l)" -eq 24 ] || fail "the pane is not 24 rows"
screen | sed -n 2p | grep -q "F1 garden.*F5 inv" || fail "no tab row at 80 x 24"
screen | sed -n 3p | grep -q "buy.*sell" || fail "the shop is not shown at 80 x 24"
screen | tail -2 | head -1 | grep -q "^ pm ~/jobs \\$" || fail "no prompt above the key row at 80 x 24"
screen | tail -1 | grep -q "^ F1-F5 tabs  F10 quit" || fail "no key row on the last row at 80 x 24"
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
  start_session 100 30 \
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
start_session 100 30 \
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
start_session 100 30 "env PS1='ready> ' bash --norc --noprofile -i"
wait_for "ready>"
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

# start_game TERM COLS ROWS [OPTION...]: a new game in a fresh session and data folder.
start_game() {
  local term="$1" cols="$2" rows="$3"
  shift 3
  rm -f "$work/status" "$work/after"
  start_session "$cols" "$rows" \
    "sh -c 'TERM=$term \"$tty_bin\" --no-update-check --data-dir $work/$term-$cols-$rows $*; \
     echo \$? > $work/status; echo done > $work/after; sleep 60'"
}
# wait_row ROW PATTERN: row ROW (from 1) matches the extended regular expression within five
# seconds.
wait_row() {
  for _ in $(seq 50); do
    if screen | sed -n "$1p" | grep -qE -- "$2"; then return 0; fi
    sleep 0.1
  done
  fail "row $1 never showed '$2'"
}
# column_of ROW TEXT: the column (from 1) where TEXT starts on row ROW, emoji counted as two.
column_of() {
  screen | sed -n "$1p" | TEXT="$2" perl -CSDA -ne '
    my $at = index($_, $ENV{TEXT});
    exit 1 if $at < 0;
    my $before = substr($_, 0, $at);
    my $wide = () = $before =~ /[\x{1F000}-\x{1FAFF}](?!\x{FE0F})/g;
    print length($before) + $wide + 1;'
}
# keep NAME [-e]: saves the screen (with its colours when -e) as NAME.txt in the captures folder.
keep() {
  [ -n "$captures" ] || return 0
  mkdir -p "$captures"
  tmux -L "$socket" capture-pane -p ${2:-} -t game >"$captures/$1.txt"
}
# quit_with KEY: KEY ends the game after saving, with status 0.
quit_with() {
  tmux -L "$socket" send-keys -t game "$1"
  wait_for_exit
  [ "$(cat "$work/status" 2>/dev/null)" = "0" ] || fail "$1: exit status $(cat "$work/status" 2>/dev/null)"
}
# same_colours: the glyphs of the captured screen (capture-pane -e) drawn in the colour of their
# own background, one line each.
same_colours() {
  tmux -L "$socket" capture-pane -p -e -t game | perl -CSD -ne '
    BEGIN { ($fg, $bg) = ("d", "d") }
    chomp;
    while (/\G(?:\e\[([0-9;]*)m|(.))/gs) {
      if (defined $1) {
        my @p = split /;/, ($1 eq "" ? "0" : $1);
        while (@p) {
          my $c = shift @p;
          if ($c == 0) { ($fg, $bg) = ("d", "d") }
          elsif ($c >= 30 && $c <= 37) { $fg = $c - 30 }
          elsif ($c >= 90 && $c <= 97) { $fg = $c - 82 }
          elsif ($c >= 40 && $c <= 47) { $bg = $c - 40 }
          elsif ($c >= 100 && $c <= 107) { $bg = $c - 92 }
          elsif ($c == 39) { $fg = "d" }
          elsif ($c == 49) { $bg = "d" }
          elsif ($c == 38 || $c == 48) {
            my $v = shift(@p) == 5 ? shift @p : join ",", splice @p, 0, 3;
            if ($c == 38) { $fg = "x$v" } else { $bg = "x$v" }
          }
        }
      } elsif ($2 ne " " && $fg eq $bg && $fg ne "d") {
        print "line $.: \"$2\" in colour $fg on $bg\n";
      }
    }'
}

# Eight colours (a stock xterm): no glyph takes its background's colour, the obstacles' prices
# read, and zoom says it belongs to the window. Ctrl+D at the empty prompt quits.
start_game xterm 100 30 --seed 2
wait_for "pm ~/jobs \$"
wait_for "28\$"
tmux -L "$socket" capture-pane -p -e -t game | grep -q "38;5;" && fail "TERM=xterm drew 256 colours"
[ -z "$(same_colours)" ] || fail "8 colours hide glyphs: $(same_colours | head -3)"
keep xterm-8-colours -e
type_line "zoom 150"
wait_for "zoom applies to the window only"
quit_with C-d

# --ascii in Polish: letters for pictures, and every Polish letter as it is.
start_game xterm-256color 100 30 --ascii --seed 2
wait_for "pm ~/jobs \$"
type_line "lang pl"
wait_for "F1 ogród"
type_line "buy carrot"
wait_for "kupiono Ca Marchew (−8\$)"
screen | grep -qF "zakładki" || fail "--ascii lost the key row's Polish letters"
screen | head -2 | grep -qF "?" && fail "--ascii drew a question mark: $(screen | head -2)"
screen | perl -CSD -ne 'exit 1 if /[\x{1F000}-\x{1FAFF}]/' || fail "--ascii drew an emoji"
keep ascii-polish

# A right click stands for Shift+click: on the inventory's carrot it opens the sell list, where
# it sells every carrot.
tmux -L "$socket" send-keys -t game F5
wait_for "Marchew"
# right_click TEXT: a right press and release on the first row showing TEXT.
right_click() {
  local row
  row="$(screen | grep -nF "$1" | head -1 | cut -d: -f1)"
  tmux -L "$socket" send-keys -t game -l $'\e'"[<2;10;${row}M"$'\e'"[<2;10;${row}m"
}
right_click "Ca Marchew"
wait_row 3 "kup +sprzedaj"
right_click "Ca Marchew"
wait_for "sprzedano Ca ×2"
keep right-click-sells-all

# The pointer resting on plot 1 (an obstacle) shows its hint above the prompt; F10 quits.
tmux -L "$socket" send-keys -t game F1
wait_row 3 "^STAN"
cell="$(column_of 4 " 1 ")" || fail "no plot 1 on row 4"
tmux -L "$socket" send-keys -t game -l $'\e'"[<35;$((cell + 2));4M"
wait_for "koszt kopania: 10\$"
screen | tail -3 | head -1 | grep -qF "koszt kopania: 10\$" || fail "the hint is not above the prompt"
keep hover-hint
quit_with F10
grep -q '"credits": 24,' "$work"/xterm-256color-100-30/velmora-state-*.json ||
  fail "F10 did not save the game: no credits of 28 − 8 + 2 × 2"

# 200 x 60: the rail keeps about 30 columns, the plots take the rest and the pane's height.
start_game xterm-256color 200 60 --seed 2
wait_for "pm ~/jobs \$"
first="$(column_of 4 " 1  ")" || fail "no plot 1 on row 4 at 200 x 60"
[ "$first" -le 36 ] || fail "at 200 x 60 the rail takes $first columns"
last_row="$(screen | grep -nE " 24( |$)" | tail -1 | cut -d: -f1)" || fail "no plot 24 at 200 x 60"
[ "$last_row" -ge 20 ] || fail "at 200 x 60 the last plots start on row $last_row, not lower"
keep size-200x60
quit_with F10

# 40 x 10: the size the game needs, wrapped inside the screen.
start_game xterm-256color 40 10 --seed 2
wait_for "velmora-tty needs a terminal"
[ "$(screen | tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//')" = \
  "velmora-tty needs a terminal of at least 80 × 24; this one is 40 × 10" ] ||
  fail "the too-small message is cut: $(screen)"
keep size-40x10
quit_with F10

echo "play_in_tmux: every step passed"
