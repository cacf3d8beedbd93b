#!/usr/bin/env bash
# Builds the system and runs the console host on the sample drawing: the
# tour script reads objects, adds one and queries by layer; the result is
# saved beside the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHX_TESTS=OFF >/dev/null
cmake --build "$build"
"$build/bin/hxad" "$root/samples/plan.dxf" -s "$root/samples/tour.scr" -o "$build/plan-out.dxf" \
  --module draftwork.hxm
echo "Saved $build/plan-out.dxf"
