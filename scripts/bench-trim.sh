#!/usr/bin/env bash
# Whole-process speed of TRIM with every object as an edge (Enter at the
# edge prompt) on a drawing of N lines (default 100000): N-1 vertical lines
# side by side crossed by one horizontal line, all inside the view a new
# drawing opens with (only visible objects are edges). A pick is a short
# fence across the horizontal line between two vertical lines (a point
# pick would depend on the pick box). Runs
#   one pick:      TRIM, Enter, one pick, which cuts the line in two;
#   P picks:       TRIM, Enter, P picks (default 1000) along the line, each
#                  removing the piece between two vertical lines;
# and the same start and save without TRIM, and prints the times.
#
#   scripts/bench-trim.sh [N] [P] [BUILD_DIR]     (BUILD_DIR default build/dev)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
n="${1:-100000}"
picks="${2:-1000}"
build="${3:-$root/build/dev}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HXAD_CONFIG_DIR="$work/config"
mkdir -p "$HXAD_CONFIG_DIR"

/usr/bin/python3 - "$n" "$work/lines.dxf" <<'PY'
import sys
import ezdxf
n, path = int(sys.argv[1]), sys.argv[2]
doc = ezdxf.new("R2010")
msp = doc.modelspace()
step = 380.0 / n
for i in range(n - 1):
    msp.add_line((20 + i * step, 100), (20 + i * step, 200))
msp.add_line((15, 150), (405, 150))
doc.saveas(path)
PY

# The fence across the horizontal line between vertical lines k and k+1.
fence() { awk -v k="$1" -v n="$n" 'BEGIN { x = 20 + (k + 0.5) * 380.0 / n; printf "F\n%.9f,140\n%.9f,160\n\n", x, x }'; }
{ printf 'TRIM\n\n'; fence 10; printf '\n'; } > "$work/one.scr"
{ printf 'TRIM\n\n'; for ((k = 0; k < picks; ++k)); do fence $((2 * k + 10)); done; printf '\n'; } > "$work/many.scr"
printf '\n' > "$work/none.scr"

seconds() {  # runs hxad on the drawing with a script, prints the wall time
  local start end
  start=$(date +%s.%N)
  "$build/bin/hxad" "$work/lines.dxf" --module draftwork.hxm -s "$1" -o "$work/out.dxf" > "$work/out.txt"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}

base=$(seconds "$work/none.scr")
one=$(seconds "$work/one.scr")
lines_one=$(grep -c '^LINE$' "$work/out.dxf" || true)
many=$(seconds "$work/many.scr")
lines_many=$(grep -c '^LINE$' "$work/out.dxf" || true)
printf 'lines in the drawing:       %d\n' "$n"
printf 'open and save, no TRIM:     %s s\n' "$base"
printf 'TRIM, all edges, one pick:  %s s (%d lines saved)\n' "$one" "$lines_one"
printf 'TRIM, all edges, %d picks: %s s (%d lines saved)\n' "$picks" "$many" "$lines_many"
awk -v a="$one" -v b="$base" -v m="$many" -v p="$picks" 'BEGIN {
  printf "one pick, TRIM share:       %.3f s\n", a - b
  printf "per pick of %d:           %.1f ms\n", p, (m - b) / p * 1000
}'
