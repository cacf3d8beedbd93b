#!/usr/bin/env bash
# Whole-process speed of MOVE, COPY and ERASE on N entities (default
# 100000 lines, circles and light-weight polylines) selected with ALL:
# open the drawing, run the command, save. Beside it, ezdxf doing the same
# translation in Python on the same file (read, translate every entity,
# save), and the undo of the MOVE (the run with U after it, minus the run
# without). Prints the best of three runs of each and the ratios.
#
#   scripts/bench-transform.sh [N] [BUILD_DIR]     (BUILD_DIR default build/dev)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
n="${1:-100000}"
build="${2:-$root/build/dev}"
if [ ! -x "$build/bin/hxad" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHX_TESTS=OFF >/dev/null
  cmake --build "$build" -j4 >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HXAD_CONFIG_DIR="$work/config"
mkdir -p "$HXAD_CONFIG_DIR"
py=/usr/bin/python3

"$py" - "$n" "$work/start.dxf" <<'PY'
import sys
import ezdxf
n, path = int(sys.argv[1]), sys.argv[2]
doc = ezdxf.new("R2000")
msp = doc.modelspace()
for i in range(n):
    x, y = (i % 1000) * 3.0, (i // 1000) * 3.0
    k = i % 3
    if k == 0:
        msp.add_line((x, y), (x + 2, y + 1))
    elif k == 1:
        msp.add_circle((x + 1, y + 1), 0.8)
    else:
        msp.add_lwpolyline([(x, y), (x + 2, y), (x + 2, y + 2)])
doc.saveas(path)
PY

cat > "$work/ezdxf_move.py" <<'PY'
import sys
import ezdxf
from ezdxf.math import Matrix44
doc = ezdxf.readfile(sys.argv[1])
m = Matrix44.translate(10, 5, 0)
for e in doc.modelspace():
    e.transform(m)
doc.saveas(sys.argv[2])
PY

printf '\n' > "$work/none.scr"
printf 'MOVE\nALL\n\n0,0\n10,5\n' > "$work/move.scr"
printf 'MOVE\nALL\n\n0,0\n10,5\nU\n' > "$work/move-undo.scr"
printf 'COPY\nALL\n\n0,0\n10,5\n' > "$work/copy.scr"
printf 'ERASE\nALL\n\n' > "$work/erase.scr"

seconds() {  # the wall time of a command line, in seconds
  local start end
  start=$(date +%s.%N)
  "$@" > "$work/out.txt" 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

best() {  # the best of three runs
  local b="" t
  for _ in 1 2 3; do
    t=$(seconds "$@")
    if [ -z "$b" ] || awk -v t="$t" -v b="$b" 'BEGIN { exit !(t < b) }'; then b=$t; fi
  done
  echo "$b"
}

hxad() { best "$build/bin/hxad" "$work/start.dxf" --module draftwork.hxm -s "$1" -o "$work/out.dxf"; }

open_save=$(hxad "$work/none.scr")
move=$(hxad "$work/move.scr")
move_undo=$(hxad "$work/move-undo.scr")
copy=$(hxad "$work/copy.scr")
erase=$(hxad "$work/erase.scr")
ezdxf=$(best "$py" "$work/ezdxf_move.py" "$work/start.dxf" "$work/ezdxf.dxf")

printf 'entities:                 %d\n' "$n"
printf 'open + save only:         %.3f s\n' "$open_save"
printf 'MOVE (open, move, save):  %.3f s\n' "$move"
printf 'COPY (open, copy, save):  %.3f s\n' "$copy"
printf 'ERASE (open, erase, save): %.3f s\n' "$erase"
printf 'MOVE then U:              %.3f s\n' "$move_undo"
printf 'ezdxf translate + save:   %.3f s\n' "$ezdxf"
awk -v m="$move" -v c="$copy" -v e="$erase" -v u="$move_undo" -v z="$ezdxf" -v b="$open_save" 'BEGIN {
  printf "MOVE / ezdxf:             %.2f\n", m / z
  printf "COPY / ezdxf:             %.2f\n", c / z
  printf "ERASE / ezdxf:            %.2f\n", e / z
  printf "MOVE itself:              %.3f s (MOVE run - open + save)\n", m - b
  printf "undo of the MOVE:         %.3f s (MOVE then U - MOVE)\n", u - m
}'
