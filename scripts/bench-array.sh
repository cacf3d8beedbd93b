#!/usr/bin/env bash
# Whole-process figures of associative arrays: a drawing holding one
# reference of a block of ten entities is arrayed 100 by 100 with
# ARRAYRECT (associative, then not associative: plain copies), saved;
# the associative result is opened and saved again, and its column count
# changed through the array's options (the array is made again from its
# parameters).
#
#   scripts/bench-array.sh [BUILD_DIR]
#
# BUILD_DIR defaults to build/dev (any build with hxad and draftwork.hxm).
# Each run is one hxad process timed by /usr/bin/time (wall seconds, peak
# resident MB).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/dev}"
hxad="$build/bin/hxad"
[ -x "$hxad" ] || { echo "no hxad in $build" >&2; exit 1; }
work="$(mktemp -d /tmp/bench-array.XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"

/usr/bin/python3 - <<'PY'
import ezdxf
doc = ezdxf.new("R2018")
block = doc.blocks.new("PART")
for i in range(5):
    block.add_line((i, 0), (i, 1))
    block.add_circle((i + 0.5, 0.5), 0.25)
doc.modelspace().add_blockref("PART", (0, 0))
doc.saveas("start.dxf")
PY

run() {  # name, drawing, script text, output
  printf '%b' "$3" > "$1.scr"
  /usr/bin/time -f "%e %M" -o "$1.time" "$hxad" "$2" -s "$1.scr" -o "$4" --module draftwork.hxm > "$1.log" 2>&1
  read -r secs kb < "$1.time"
  printf '%-34s %7.2f s %8.1f MB  %s\n' "$1" "$secs" "$(echo "$kb / 1024" | bc -l)" "$(du -h "$4" | cut -f1)"
}

run "associative 100x100, save" start.dxf 'ARRAYRECT\n0.5,0.5\n\nCOU\n100\n100\nX\n' assoc.dxf
run "not associative 100x100, save" start.dxf 'ARRAYRECT\n0.5,0.5\n\nAS\nN\nCOU\n100\n100\nX\n' classic.dxf
run "reopen associative, save" assoc.dxf '' reopened.dxf
run "100x100, then columns to 120, save" start.dxf 'ARRAYRECT\n0.5,0.5\n\nCOU\n100\n100\nCOU\n120\n100\nX\n' edited.dxf
