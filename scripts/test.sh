#!/usr/bin/env bash
# Builds everything as CI does (AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors: the "ci" preset of CMakePresets.json, in build/ci) and
# runs the whole test suite. HX_JOBS sets the parallel jobs (default: the
# number of processors).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="${HX_JOBS:-$(nproc)}"
cd "$root"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
