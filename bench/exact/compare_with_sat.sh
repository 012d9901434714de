#!/usr/bin/env bash
# Sets the exact solver against a SAT solver (CaDiCaL, a Debian package) on the large
# puzzles the generator makes, on the puzzles made to need deep search
# (bench/exact/hard_puzzles.txt), on the shipped collection, and on any puzzle files given
# (quenda-solve's text form); prints the worst ratio per set and over everything.
# Installs libcadical-dev when it is missing, builds the comparison in build/bench-sat and
# runs it. Not part of the tests.
#
#     bench/exact/compare_with_sat.sh [--quiet] [--plain] [puzzles.txt ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if ! dpkg -s libcadical-dev >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get install -y libcadical-dev
fi
build="$root/build/bench-sat"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDA_BUILD_TESTS=OFF -DQUENDA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target exact_vs_sat -j"${JOBS:-4}" >/dev/null
exec "$build/exact_vs_sat" --shipped "$root/bench/exact/hard_puzzles.txt" "$@"
