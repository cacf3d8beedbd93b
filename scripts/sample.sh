#!/usr/bin/env bash
# Builds the console host and runs it on the built-in sample.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHX_TESTS=OFF >/dev/null
cmake --build "$build"
"$build/bin/hxad" --sample
