#!/usr/bin/env bash
# How long the engine's window takes to its first frame, and the memory and threads it
# holds then, in a real X window (a private Xvfb, where Mesa's OpenGL is llvmpipe). Runs
# the start a number of times with the renderer the engine chooses, as many with SDL's
# software renderer asked for (SDL_RENDER_DRIVER=software: a plain SDL window, no GL
# probe) and as many with OpenGL asked for (what loading the GL stack costs there), and
# prints the median of each with whether a GL library was mapped. Then the same where a
# render node is there but OpenGL still draws on the CPU (a virtual machine's GPU): the
# start runs in a private mount namespace whose /dev has a stand-in render node, so the
# system cannot tell, once with the window asking GL itself (--no-probe, as before the
# probe), once at a first start (the probe asks a copy of the program, nothing kept) and
# once with the probe's answer kept from an earlier start.
#
#     bench/window_start.sh [path/to/window_start_bench] [runs, default 15]
#
# Needs Xvfb (scripts/setup installs it); the test preset builds the program.
set -euo pipefail

bench=${1:-build/test/window_start_bench}
runs=${2:-15}
bench=$(realpath "$bench")
xvfb_pid=""
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

display=""
for n in $(seq 141 190); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "window_start: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
sleep 0.3

# Prints a row of medians from the program's lines on standard input, under a label.
summarize() {
  awk -v label="$1" '
    { ms[NR] = $2; rss[NR] = $4; th[NR] = $7; gl = $9 }
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END { printf "%-22s first frame %6.1f ms  rss %6.1f MB  threads %3d  gl %s  (median of %d)\n",
          label, median(ms, NR), median(rss, NR) / 1024, median(th, NR), gl, NR }'
}

measure() {  # label, then env assignments
  local label=$1; shift
  local out
  out=$(for _ in $(seq "$runs"); do
    env "$@" DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bench" 2>/dev/null
  done)
  echo "$out" | summarize "$label"
}

cache=$(mktemp -d)
trap 'cleanup; rm -rf "$cache"' EXIT
measure "engine's choice" QUENDA_BENCH=1 XDG_CACHE_HOME="$cache/none"
measure "SDL software asked" SDL_RENDER_DRIVER=software
measure "OpenGL asked" SDL_RENDER_DRIVER=opengl

# Runs the program with a /dev of its own holding a stand-in render node (root only).
with_render_node() {
  unshare -m --propagation private bash -c '
    dev=$(mktemp -d) && mount -t tmpfs none "$dev" && mkdir "$dev/dri" "$dev/shm" &&
    for node in null zero random urandom; do touch "$dev/$node" && mount --bind "/dev/$node" "$dev/$node"; done &&
    touch "$dev/dri/renderD128" && mount --rbind /dev/shm "$dev/shm" && mount --bind "$dev" /dev && exec "$@"' bash "$@"
}
if with_render_node true 2>/dev/null; then
  measure_node() {  # label, then env assignments; the last word "--no-probe" is passed on
    local label=$1; shift
    local out
    out=$(for i in $(seq "$runs"); do
      [[ "$label" == *first* ]] && rm -rf "$cache/first"
      with_render_node env "$@" DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bench" ${NO_PROBE:-} 2>/dev/null
    done)
    echo "$out" | summarize "$label"
  }
  NO_PROBE=--no-probe measure_node "node, GL asked" XDG_CACHE_HOME="$cache/none"
  measure_node "node, first start" XDG_CACHE_HOME="$cache/first"
  with_render_node env XDG_CACHE_HOME="$cache/kept" DISPLAY="$display" SDL_VIDEODRIVER=x11 "$bench" > /dev/null 2>&1
  measure_node "node, answer kept" XDG_CACHE_HOME="$cache/kept"
else
  echo "render node rows skipped: a private mount namespace needs root"
fi
