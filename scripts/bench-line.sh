#!/usr/bin/env bash
# Whole-process speed of LINE: one script draws a chain of N segments
# (default 10000) in a new drawing, which is then saved. Prints the time of
# the whole run and per segment, against a run of the same length that
# draws nothing (start, module loading and save), so that the difference
# is LINE's own share.
#
#   scripts/bench-line.sh [N] [BUILD_DIR]     (BUILD_DIR default build/release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
n="${1:-10000}"
build="${2:-$root/build/release}"
if [ ! -x "$build/bin/hxad" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHX_TESTS=OFF >/dev/null
  cmake --build "$build" -j6 >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HXAD_CONFIG_DIR="$work/config"
mkdir -p "$HXAD_CONFIG_DIR"

# A zigzag, so that no two segments lie on one line.
awk -v n="$n" 'BEGIN { print "LINE"; for (i = 0; i <= n; ++i) printf "%d,%d\n", i, i % 2; print "" }' > "$work/line.scr"
printf '\n' > "$work/empty.scr"

seconds() {  # runs hxad on a script, prints the wall time in seconds
  local start end
  start=$(date +%s.%N)
  "$build/bin/hxad" --module draftwork.hxm -s "$1" -o "$work/out.dxf" > "$work/out.txt"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

best() {  # the best of three runs
  local b="" t
  for _ in 1 2 3; do
    t=$(seconds "$1")
    if [ -z "$b" ] || awk -v t="$t" -v b="$b" 'BEGIN { exit !(t < b) }'; then b=$t; fi
  done
  echo "$b"
}

base=$(best "$work/empty.scr")
total=$(best "$work/line.scr")
made=$(grep -c '^LINE$' "$work/out.dxf" || true)
printf 'segments drawn:     %d (of %d in the saved drawing)\n' "$n" "$made"
printf 'whole run:          %.3f s\n' "$total"
printf 'without segments:   %.3f s\n' "$base"
awk -v t="$total" -v b="$base" -v n="$n" 'BEGIN {
  printf "per segment:        %.1f us (whole run / N)\n", t / n * 1e6
  printf "per segment, LINE:  %.1f us ((whole run - run without segments) / N)\n", (t - b) / n * 1e6
}'
