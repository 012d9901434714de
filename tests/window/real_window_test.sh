#!/usr/bin/env bash
# The real game in a real X window: a private Xvfb display, SDL's x11 driver, real mouse
# clicks and a real window resize. It answers the consent window, opens an easy game
# from the menu, shades the first cell, resizes the window to 1280 x 800 and checks the
# colours at chosen points of the new layout, then closes the window with the close
# button's message (a window manager's WM_DELETE_WINDOW) and checks that the game and
# the window's placement were saved. A second start with --play while the game runs
# hands its puzzle over to it, and Ctrl+Q quits.
#
#     tests/window/real_window_test.sh BUILD/quenda BUILD/quenda-test-xclose
#
# Where to click comes from the game itself: the same start, run offscreen first with a
# script, prints where each button is ("locate"). Exit 77 (skipped) only when Xvfb or its
# tools are not installed; scripts/setup installs them, so CI always runs it.
set -uo pipefail

game=${1:?usage: real_window_test.sh QUENDA XCLOSE}
xclose=${2:?usage: real_window_test.sh QUENDA XCLOSE}
for tool in Xvfb xdotool import convert sqlite3 xprop; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup installs xvfb, xdotool, imagemagick and sqlite3)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null && wait "$game_pid" 2> /dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# On a failure everything the run left is kept: the game's output and log, the X
# server's messages and the last screenshot.
kept="${TMPDIR:-/tmp}/quenda_real_window_failure"
fail() {
  echo "FAILED: $*"
  rm -rf "$kept" && mkdir -p "$kept"
  for file in "$work/game.log" "$work/data/quenda.log" "$work/xvfb.log" "$work/probe.out" "$work/shot.png"; do
    [ -f "$file" ] && cp "$file" "$kept/"
  done
  for log in "$work/game.log" "$work/data/quenda.log"; do
    [ -s "$log" ] && { echo "--- $log"; tail -n 30 "$log"; }
  done
  echo "--- kept in $kept: $(ls "$kept" | tr '\n' ' ')"
  exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# How long a state may take to show, and the game to end: long enough for a loaded
# two-core machine, short enough that ctest's own timeout never comes first.
StateSeconds=30

# A free display number: Xvfb picks it and writes it to the descriptor given. It keeps
# its state (the root window's resources) when the last client leaves.
Xvfb -displayfd 3 -noreset -screen 0 1600x1000x24 -dpi 96 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2> /dev/null || break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "FAILED: the private X server (Xvfb) did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(tr -dc '0-9' < "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The user's runtime folder, where a running game listens for later starts.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
# A desktop with a systemd user manager and a session bus, as far as the game can tell
# (their sockets), and stand-ins for systemd-run, systemctl and notify-send that only
# write down how they were called: the weekly reminder's commands are seen without
# touching a real systemd.
mkdir -p "$work/run/systemd" "$work/bin"
: > "$work/run/systemd/private"
: > "$work/run/bus"
unset DBUS_SESSION_BUS_ADDRESS
for program in systemd-run systemctl notify-send; do
  printf '#!/bin/sh\nprintf "%%s|" "${0##*/}" "$@" >> "%s"\necho >> "%s"\n' "$work/systemd.log" "$work/systemd.log" \
    > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done
export PATH="$work/bin:$PATH"
calls() { grep -c "^$1|" "$work/systemd.log" 2> /dev/null; }
echo "private X display $DISPLAY"

printf '{"fillRate": 0}\n' > "$work/no_adverts.json"
common=(--density 1 --seed 5 --ads "$work/no_adverts.json")

# A returning player who has seen the tip tour and the what's-new popups but not yet
# answered the consent question, so the menu is free to tap after it (no tutorial game
# opens over it; first visits are other tests' business).
seen='{"format":"quenda-preferences","values":{"is_not_first_opened":{"int":1},"tutorial_tip_shown":{"int":1},'
seen+='"new_settings_explanation_popup_shown":{"int":1},"hints_explanation_popup_shown":{"int":1},'
seen+='"hints_explanation_2_popup_shown":{"int":1},"dark_theme_explanation_popup_shown":{"int":1}},"version":1}'
mkdir -p "$work/probe" "$work/data"
printf '%s\n' "$seen" > "$work/probe/prefs.json"
# The window itself comes back at the probe's size, centred as it was, so the probe's
# coordinates are the window's (a first start would size it to the screen).
placed=${seen%'},"version":1}'}
placed+=',"window.x":{"int":594},"window.y":{"int":70},"window.width":{"int":412},"window.height":{"int":860},'
placed+='"window.fullscreen":{"int":0}},"version":1}'
printf '%s\n' "$placed" > "$work/data/prefs.json"

# Where everything is, from the same start drawn offscreen at the window's size.
cat > "$work/probe.txt" << 'SCRIPT'
wait 0.5
locate UiRoot/GdprWindow/Card/Buttons/Ok
tap UiRoot/GdprWindow/Card/Buttons/Ok
wait 2.5
locate UiRoot/MenuWindow/Buttons/Play
tap UiRoot/MenuWindow/Buttons/Play
wait 1
locate DifficultySelector/Panel/Content/Easy
tap DifficultySelector/Panel/Content/Easy
wait 1.5
locate GameWindow/Frame/SafeArea/FieldLayout/Field/Cell
resize 1280 800
wait 0.5
locate GameWindow/Frame/SafeArea/FieldLayout/Field/Cell
locate GameWindow/Frame/SafeArea/BottomBar/Undo
SCRIPT
"$game" --headless --window 412x860 "${common[@]}" --data-dir "$work/probe" --script "$work/probe.txt" \
  > "$work/probe.out" 2>&1 || { cat "$work/probe.out"; fail "the offscreen probe run failed"; }
mapfile -t spots < <(grep '^locate ' "$work/probe.out" | awk '{print $3" "$4}')
[ "${#spots[@]}" -eq 6 ] || { cat "$work/probe.out"; fail "the probe did not locate every control"; }
read -r ok_x ok_y <<< "${spots[0]}"
read -r play_x play_y <<< "${spots[1]}"
read -r easy_x easy_y <<< "${spots[2]}"
read -r cell_x cell_y <<< "${spots[3]}"
read -r wide_cell_x wide_cell_y <<< "${spots[4]}"
read -r undo_x undo_y <<< "${spots[5]}"

"$game" "${common[@]}" --data-dir "$work/data" > "$work/game.log" 2>&1 &
game_pid=$!
# A screenshot of the window: the colour at a point as #RRGGBB in $seen and a
# signature of the 41 x 41 pixels around it in $picture.
look() {
  local left=$(($1 < 20 ? $1 : 20)) top=$(($2 < 20 ? $2 : 20))
  seen="(no picture)" picture=""
  import -window "$window" "$work/shot.png" 2> /dev/null || return 1
  read -r seen picture < <(convert "$work/shot.png" -crop "41x41+$(($1 - left))+$(($2 - top))" +repage \
    -format "%[hex:p{$left,$top}] %#\n" info: 2> /dev/null) || { seen="(no picture)"; return 1; }
  seen="#${seen:0:6}"
}
# Waits for the colour at a point and for the pixels around it to hold still over three
# screenshots: a sliding or fading view passes the colour before it can be clicked.
expect_color() {
  local x=$1 y=$2 want=$3 what=$4 last="" still=0 deadline=$(($(now_ms) + StateSeconds * 1000))
  while (($(now_ms) < deadline)); do
    if look "$x" "$y" && [ "${seen^^}" = "${want^^}" ]; then
      [ "$picture" = "$last" ] && still=$((still + 1)) || still=0
      last=$picture
      ((still >= 2)) && return 0
    else
      still=0 last=""
    fi
    sleep 0.15
  done
  if [ "${seen^^}" = "${want^^}" ]; then
    fail "$what: colour $want at ($x, $y) as expected, but the pixels around it kept changing for ${StateSeconds} s"
  fi
  fail "$what: colour $seen at ($x, $y) after ${StateSeconds} s, expected $want (last screenshot: $kept/shot.png)"
}
# Waits for the game to end by itself; its exit code in $code.
wait_for_exit() {
  local what=$1 deadline=$(($(now_ms) + StateSeconds * 1000))
  while kill -0 "$game_pid" 2> /dev/null && (($(now_ms) < deadline)); do sleep 0.1; done
  kill -0 "$game_pid" 2> /dev/null && fail "the game did not end within ${StateSeconds} s after $what"
  wait "$game_pid"
  code=$?
  game_pid=""
}
# The game's window once it is mapped.
find_window() {
  window=$(timeout "$StateSeconds" xdotool search --sync --onlyvisible --name '^Quenda$' 2> /dev/null | head -n 1)
  [ -n "$window" ] || fail "the game's window did not appear on $DISPLAY within ${StateSeconds} s $1"
}
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

find_window "at the first start"

accent="#3E63DD" white="#FFFFFF" black="#1E2030" surface="#FFFFFF" background="#F4F1EA"

expect_color "$ok_x" "$ok_y" "$accent" "the consent window's Accept button, over the splash"
click "$ok_x" "$ok_y"
expect_color "$play_x" "$play_y" "$accent" "the menu's Play button after the splash"
click "$play_x" "$play_y"
expect_color "$easy_x" "$easy_y" "$accent" "the difficulty sheet's Easy button"
click "$easy_x" "$easy_y"
expect_color "$cell_x" "$cell_y" "$white" "the first cell of the new game"
click "$cell_x" "$cell_y"
expect_color "$cell_x" "$cell_y" "$black" "the first cell after a click"

xdotool windowsize "$window" 1280 800
expect_color "$wide_cell_x" "$wide_cell_y" "$black" "the shaded cell where the landscape layout puts it"
expect_color "$undo_x" "$undo_y" "$surface" "the undo button in the bottom-left corner"
expect_color 40 400 "$background" "the side column left of the field"
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "1280x800" ] || fail "the window is $geometry after the resize"

# The close button: the game saves and ends by itself.
"$xclose" "$window" || fail "could not send the close message"
wait_for_exit "its window was closed"
[ "$code" -eq 0 ] || fail "the game ended with exit code $code"

# Quitting left the reminder with the user manager, after the start had stopped any left
# from before: Friday 18:58, weekly, notify-send with the English texts, no shell between.
reminder="^systemd-run|--user|--quiet|--collect|--unit=quenda-reminder-[0-9a-f]\{8\}-1|--description=Quenda reminder|"
reminder+="--on-calendar=20[0-9][0-9]-[01][0-9]-[0-3][0-9] 18:58:00|--timer-property=AccuracySec=1min|"
reminder+="--timer-property=OnUnitActiveSec=604800s|--|$work/bin/notify-send|--app-name=Quenda|--icon=com.tovera.Quenda|"
reminder+="Weekend puzzle time!|A fresh puzzle is waiting for you. Can you beat your best time?|$"
grep -q "^systemctl|--user|--quiet|stop|quenda-reminder-[0-9a-f]\{8\}-\*\.timer|$" "$work/systemd.log" ||
  fail "the start did not stop the last run's reminders: $(cat "$work/systemd.log" 2> /dev/null)"
grep -q "$reminder" "$work/systemd.log" || fail "quitting did not leave the reminder with systemd: $(cat "$work/systemd.log")"
[ "$(calls systemd-run)" = 1 ] && [ "$(calls notify-send)" = 0 ] || fail "the reminder's commands: $(cat "$work/systemd.log")"

saved=$(sqlite3 "$work/data/user_data.sqlite3" "SELECT count(*), hex(substr(data, 1, 1)) FROM progress;" 2>&1)
[ "$saved" = "1|02" ] || fail "the saved game is \"$saved\", expected one progress row whose first cell is shaded (1|02)"
grep -q '"window.width"' "$work/data/prefs.json" && grep -A2 '"window.width"' "$work/data/prefs.json" | grep -q 1280 ||
  fail "the window's size was not stored with the preferences: $(cat "$work/data/prefs.json")"

# The next start: the window comes back at its size, and F11's full screen is stored
# without losing the window's own size.
"$game" "${common[@]}" --data-dir "$work/data" > "$work/game.log" 2>&1 &
game_pid=$!
find_window "at the second start"
deadline=$(($(now_ms) + StateSeconds * 1000))
until [ "$(calls systemctl)" = 2 ]; do
  (($(now_ms) < deadline)) || fail "the second start did not stop the reminder: $(cat "$work/systemd.log")"
  sleep 0.1
done
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "1280x800" ] || fail "the second start's window is $geometry, not the stored 1280x800"

# A start while the game runs, as a file manager opening a puzzle file: the puzzle goes
# to the running game, which keeps it and opens it, and the second start ends with 0.
printf '5 5\n2 2 3 4 5\n2 3 4 5 1\n3 4 5 1 2\n4 5 1 2 3\n5 1 2 3 3\n' > "$work/mine.quenda"
(cd "$work" && "$game" "${common[@]}" --data-dir "$work/data" mine.quenda > "$work/second.log" 2>&1)
second=$?
[ "$second" -eq 0 ] || { cat "$work/second.log"; fail "the second start ended with $second instead of handing its puzzle over"; }
kept_rows=""
deadline=$(($(now_ms) + StateSeconds * 1000))
while (($(now_ms) < deadline)); do
  kept_rows=$(sqlite3 "$work/data/user_data.sqlite3" "SELECT count(*) FROM imported_levels;" 2> /dev/null)
  [ "$kept_rows" = "1" ] && break
  sleep 0.2
done
[ "$kept_rows" = "1" ] || fail "the running game did not take the handed-over puzzle (imported puzzles: \"$kept_rows\")"
kill -0 "$game_pid" 2> /dev/null || fail "the running game ended when the second start handed its puzzle over"

# With no window manager on the private display nothing resizes a full-screen window,
# so the key is checked by what the game stores. Ctrl+Q then quits, saving as the
# close button does; the X server hands the keys over in order.
xdotool mousemove --window "$window" 20 20 key F11 key ctrl+q
wait_for_exit "Ctrl+Q"
[ "$code" -eq 0 ] || fail "the game ended with exit code $code after full screen and Ctrl+Q"
grep -A2 '"window.fullscreen"' "$work/data/prefs.json" | grep -q 1 || fail "the full-screen state was not stored"
grep -A2 '"window.width"' "$work/data/prefs.json" | grep -q 1280 || fail "full screen overwrote the stored window size"
# The desktop's 2x setting as GNOME writes it (Xft.dpi: 192 in X's resource database)
# is the scale a window opens at, whatever the display's own DPI says.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')" ||
  fail "could not set the desktop's scale"
"$game" --seed 5 --ads "$work/no_adverts.json" --data-dir "$work/scaled" > "$work/game.log" 2>&1 &
game_pid=$!
find_window "with the desktop at 2x"
"$xclose" "$window" || fail "could not send the close message"
wait_for_exit "its 2x window was closed"
grep -qE "The window opens at density 2(\.0*)?$" "$work/scaled/quenda.log" ||
  fail "the desktop's 2x scale was not followed: $(grep -i density "$work/scaled/quenda.log")"
echo "PASSED: consent, menu, a game and a shaded cell by clicks, landscape layout after a resize, saved on close," \
  "the weekly reminder left with systemd on quitting and stopped at the next start," \
  "the window's size restored at the next start, a second start's puzzle handed over, F11 full screen stored," \
  "Ctrl+Q quit, the desktop's 2x scale followed"
