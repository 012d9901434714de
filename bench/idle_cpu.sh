#!/usr/bin/env bash
# CPU the real game uses while it sits still in a real X window: on the menu, on a
# running game (its clock label changes once a second) and on a paused game. Starts a
# private Xvfb, drives the game with xdotool at coordinates taken from a headless dump
# of the same window size, reads the CPU time of the process's threads from /proc and
# prints the share of one core for each screen.
#
#     bench/idle_cpu.sh [path/to/quenda] [seconds per screen, default 10]
#
# Needs Xvfb and xdotool (scripts/setup installs them).
set -euo pipefail

game=${1:-build/rel/quenda}
seconds=${2:-10}
game=$(realpath "$game")
size=412x860
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A returning player's data folder: consent given, the tip tour and what's-new seen, so
# the menu comes up without the first run's tutorial game.
mkdir -p "$work/data"
printf '%s\n' '{"format":"quenda-preferences","values":{"GDPR_accepted":{"int":1},"is_not_first_opened":{"int":1},'\
'"tutorial_tip_shown":{"int":1},"new_settings_explanation_popup_shown":{"int":1},"hints_explanation_popup_shown":{"int":1},'\
'"hints_explanation_2_popup_shown":{"int":1},"dark_theme_explanation_popup_shown":{"int":1}},"version":1}' \
  > "$work/data/prefs.json"

# Where the buttons are, from the same screens drawn offscreen at the same size.
printf 'wait 3\ndump\ntap UiRoot/MenuWindow/Buttons/Play\nwait 1\ndump\ntap DifficultySelector/Panel/Content/Easy\nwait 1.5\ndump\n' \
  > "$work/dump.txt"
cp -r "$work/data" "$work/probe"
"$game" --headless --window "$size" --density 1 --data-dir "$work/probe" --script "$work/dump.txt" > "$work/tree.txt" 2>/dev/null
centre() {  # the centre of the first element of that name in the dumps
  grep -m1 -E "^ +$1 \\(" "$work/tree.txt" | sed -E 's/.*\(([-0-9.]+), ([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\).*/\1 \2 \3 \4/' \
    | awk '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2 }'
}
read -r play_x play_y < <(centre Play)
read -r easy_x easy_y < <(centre Easy)
read -r pause_x pause_y < <(centre Pause)

display=""
for n in $(seq 91 140); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "idle_cpu: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display SDL_VIDEODRIVER=x11 "$game" --window "$size" --density 1 --data-dir "$work/data" > "$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(DISPLAY=$display xdotool search --name Quenda 2>/dev/null | head -1) && [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "idle_cpu: the game's window did not appear" >&2; cat "$work/game.log" >&2; exit 1; }

# Nanoseconds on a CPU, summed over the process's threads (the scheduler's own count:
# /proc's user and system ticks come in 10 ms steps, too coarse for a few ms a second).
cpu() { cat /proc/"$game_pid"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'; }
measure() {  # prints "<name>: <percent of a core>  (<ms of CPU per second>)"
  local before after
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  awk -v n="$1" -v d=$((after - before)) -v s="$seconds" \
    'BEGIN { printf "%-14s %6.3f %% of a core  (%.2f ms a second)\n", n ":", 100 * d / 1e9 / s, d / 1e6 / s }'
}
click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Park the pointer off the buttons so no hover keeps anything moving.
park() { DISPLAY=$display xdotool mousemove --window "$window" 5 430; }

sleep 5  # splash and menu entrance
park; sleep 1
measure "menu"
click "$play_x" "$play_y"; sleep 1.5
click "$easy_x" "$easy_y"; sleep 2.5
park; sleep 1
measure "running game"
click "$pause_x" "$pause_y"; sleep 1.5
park; sleep 1
measure "paused game"
