#!/usr/bin/env bash
# The game's window under a window manager (openbox on a private Xvfb display), whose
# frame puts a title bar over the client area: the window is closed, opened again, closed
# again, and it must come back where it was each time, not lower by the title bar's
# height at every start, at its stored size. A first start (nothing stored) on the same
# large screen opens larger than the phone-shaped 412 x 860.
#
#     tests/window/window_frame_test.sh BUILD/quenda BUILD/quenda-test-xclose
#
# Exit 77 (skipped) only when Xvfb, openbox or their tools are not installed;
# scripts/setup installs them.
set -uo pipefail

game=${1:?usage: window_frame_test.sh QUENDA XCLOSE}
xclose=${2:?usage: window_frame_test.sh QUENDA XCLOSE}
for tool in Xvfb openbox xdotool xwininfo; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup installs xvfb, openbox, xdotool and x11-utils)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid="" wm_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null && wait "$game_pid" 2> /dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2> /dev/null && wait "$wm_pid" 2> /dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  for log in "$work/game.log" "$work/wm.log"; do [ -s "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }; done
  exit 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# A deadline, not a pause: a two-core CI machine, or one shared with other builds, can
# take this long to start a window manager or map a window.
StateSeconds=60

Xvfb -displayfd 3 -screen 0 1920x1200x24 -dpi 96 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || fail "the private X server did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(tr -dc '0-9' < "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
openbox --sm-disable > "$work/wm.log" 2>&1 &
wm_pid=$!
# The window manager owns the screen once it has set its supporting-check window.
deadline=$(($(now_ms) + StateSeconds * 1000))
until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; do
  (($(now_ms) < deadline)) || fail "openbox did not start"
  sleep 0.1
done

printf '{"fillRate": 0}\n' > "$work/no_adverts.json"
mkdir -p "$work/data"
# A returning player with a stored window placement, so the menu opens at once.
printf '%s\n' '{"format":"quenda-preferences","values":{"GDPR_accepted":{"int":1},"is_not_first_opened":{"int":1},"tutorial_tip_shown":{"int":1},"new_settings_explanation_popup_shown":{"int":1},"hints_explanation_popup_shown":{"int":1},"hints_explanation_2_popup_shown":{"int":1},"dark_theme_explanation_popup_shown":{"int":1},"window.x":{"int":300},"window.y":{"int":120},"window.width":{"int":480},"window.height":{"int":720},"window.fullscreen":{"int":0}},"version":1}' \
  > "$work/data/prefs.json"

# The client area's top-left corner on the screen once the window is up and framed.
start_and_place() {
  "$game" --density 1 --seed 5 --ads "$work/no_adverts.json" --data-dir "${1:-$work/data}" > "$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout "$StateSeconds" xdotool search --sync --onlyvisible --name '^Quenda$' 2> /dev/null | head -n 1)
  [ -n "$window" ] || fail "the game's window did not appear"
  local deadline=$(($(now_ms) + StateSeconds * 1000)) last="" same=0
  # The manager frames the window a moment after it maps, and says so by setting the
  # frame's extents on it: under load a window not yet framed can hold still for longer
  # than the samples below, so wait for the frame first.
  until xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | grep -q '='; do
    (($(now_ms) < deadline)) || fail "openbox did not frame the game's window"
    sleep 0.1
  done
  # Then the manager places it: wait until the position holds still.
  while (($(now_ms) < deadline)); do
    place=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x" "y}')
    [ "$place" = "$last" ] && same=$((same + 1)) || same=0
    last=$place
    ((same >= 5)) && break
    sleep 0.1
  done
  sleep 1
}
close_game() {
  "$xclose" "$window" || fail "could not send the close message"
  local deadline=$(($(now_ms) + StateSeconds * 1000))
  while kill -0 "$game_pid" 2> /dev/null && (($(now_ms) < deadline)); do sleep 0.1; done
  kill -0 "$game_pid" 2> /dev/null && fail "the game did not end after its window was closed"
  wait "$game_pid" || fail "the game ended with exit code $?"
  game_pid=""
}
stored() { grep -A1 "\"window.$1\"" "$work/data/prefs.json" | tr -dc '0-9-' ; }

start_and_place
first=$place
close_game
first_stored="$(stored x),$(stored y)"
start_and_place
second=$place
size=$(xwininfo -id "$window" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w"x"h}')
close_game
second_stored="$(stored x),$(stored y)"
[ "$size" = "480x720" ] || fail "the window opened at $size, not at its stored 480x720"

# A first start: most of the screen's height, in an upright shape.
start_and_place "$work/first"
read -r fresh_width fresh_height < <(xwininfo -id "$window" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w" "h}')
close_game
((fresh_width > 412 && fresh_height > 860 && fresh_width < fresh_height)) ||
  fail "a first start on a 1920x1200 screen opened at ${fresh_width}x${fresh_height}, not larger than 412x860 and upright"

[ "$first" = "$second" ] || fail "the window moved from ($first) to ($second) between two starts"
[ "$first_stored" = "$second_stored" ] || fail "the stored place moved from $first_stored to $second_stored"
[ "$first_stored" = "300,120" ] || fail "the stored place is $first_stored, not the frame's 300,120 it opened at"
echo "PASSED: under openbox the window came back at ($first) twice at its stored 480x720, stored as its frame's" \
  "$first_stored; a first start opened at ${fresh_width}x${fresh_height}"
