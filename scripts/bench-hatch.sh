#!/usr/bin/env bash
# Whole-process timings of the hatch and region work: an internal-point
# -HATCH (one pick) in a drawing of N random short segments and arcs, and
# REGION on M closed polylines. Drawings are written with ezdxf; hxad runs
# each script once; the figure is the wall time of the run.
#
# usage: scripts/bench-hatch.sh [build dir (build/dev)] [N (100000)] [M (1000)]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/dev}" && pwd)"
n="${2:-100000}"
m="${3:-1000}"
hxad="$build/bin/hxad"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work" "$n" "$m" <<'PY'
import math, random, sys
import ezdxf
work, n, m = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
random.seed(7)
# The console's view of a new drawing shows x 12..408, y 0..297.
doc = ezdxf.new("R2010")
msp = doc.modelspace()
i = 0
while i < n:
    x, y = random.uniform(20, 400), random.uniform(5, 290)
    # The square around the pick point stays clear inside.
    if 192 < x < 218 and 137 < y < 163:
        continue
    if i % 4 == 0:
        a = random.uniform(0, 360)
        msp.add_arc((x, y), random.uniform(0.2, 1.5), a, a + random.uniform(30, 300))
    else:
        a = random.uniform(0, 2 * math.pi)
        l = random.uniform(0.5, 3)
        msp.add_line((x, y), (x + l * math.cos(a), y + l * math.sin(a)))
    i += 1
# A square around the pick point, so that the pick finds a boundary.
for p, q in [((195, 140), (215, 140)), ((215, 140), (215, 160)), ((215, 160), (195, 160)), ((195, 160), (195, 140))]:
    msp.add_line(p, q)
doc.saveas(f"{work}/segments.dxf")
doc = ezdxf.new("R2010")
msp = doc.modelspace()
side = int(math.ceil(math.sqrt(m)))
for i in range(m):
    x, y = 20 + (i % side) * 10, 5 + (i // side) * 8
    msp.add_lwpolyline([(x, y), (x + 6, y), (x + 6, y + 5), (x, y + 5)], close=True)
doc.saveas(f"{work}/polylines.dxf")
PY
# More than 999 curves ask for a confirmation: Y.
printf -- '-HATCH\n205,150\nY\n\n' > "$work/hatch.scr"
printf 'REGION\nALL\n\n' > "$work/region.scr"
run() {
  local dwg="$1" scr="$2" label="$3"
  mkdir -p "$work/cfg"
  local t0 t1
  t0=$(date +%s.%N)
  (cd "$work" && HXAD_CONFIG_DIR="$work/cfg" timeout 1800 "$hxad" "$dwg" -s "$scr" -o out.dxf \
     --module draftwork.hxm < /dev/null > "$label.log" 2>&1) || echo "$label: hxad ended with $?"
  t1=$(date +%s.%N)
  printf '%-44s %8.2f s  (%s)\n' "$label" "$(echo "$t1 - $t0" | bc)" \
    "$(grep -o '已创建 [0-9]* 个面域\|正在分析内部孤岛\|未找到有效的图案填充边界\|点在对象上' "$work/$label.log" | tail -1)"
}
run segments.dxf hatch.scr "hatch, one pick, $n segments and arcs"
run polylines.dxf region.scr "REGION, $m closed polylines"
# The start-up and loading alone, for reference.
printf '\n' > "$work/empty.scr"
run segments.dxf empty.scr "open and save, $n segments and arcs"
run polylines.dxf empty.scr "open and save, $m closed polylines"
