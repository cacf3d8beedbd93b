#!/usr/bin/env bash
# Whole-process figures of the drawing reader and writer, beside the bare
# tokenizer (the limit: read, split lines, parse numbers; write them back) and
# ezdxf, on generated release-2018 drawings of 100,000 and 1,000,000 lines.
#
#   scripts/bench-dxf.sh [BUILD_DIR] [COUNT...]
#
# BUILD_DIR defaults to build/bench (a release build with the benchmark
# programs, made when missing); COUNT defaults to "100000 1000000". Each run
# is one process timed by /usr/bin/time (wall seconds, peak resident MB).
# ezdxf is skipped for files above 200,000 lines unless BENCH_EZDXF_ALL=1.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/bench}"
shift || true
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(100000 1000000)

if [ ! -x "$build/bin/TD_Db_dxftool" ] || [ ! -x "$build/bin/hxad" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHX_BENCHMARKS=ON -DHX_TESTS=OFF >/dev/null
fi
ninja -C "$build" -j6 TD_Db_dxftool hxad >/dev/null

tool="$build/bin/TD_Db_dxftool"
hxad="$build/bin/hxad"
work="$(mktemp -d /tmp/bench-dxf.XXXXXX)"
trap 'rm -rf "$work"' EXIT
python=/usr/bin/python3
have_ezdxf=0
$python -c 'import ezdxf' 2>/dev/null && have_ezdxf=1

# Runs a command under /usr/bin/time; prints "SECONDS PEAK_MB" (or "failed").
measure() {
  local t="$work/time.txt"
  if /usr/bin/time -f '%e %M' -o "$t" "$@" </dev/null >/dev/null 2>"$work/err.txt"; then
    awk '{ printf "%7.2f %8.1f", $1, $2 / 1024 }' "$t"
  else
    printf '%7s %8s' failed -
  fi
}

row() {
  local label="$1"
  shift
  printf '  %-34s %s\n' "$label" "$(measure "$@")"
}

for n in "${counts[@]}"; do
  f="$work/lines$n.dxf"
  "$tool" make-lines "$f" "$n" R2018
  size=$(du -m "$f" | cut -f1)
  echo "$n lines, release 2018, ${size} MB               seconds  peak MB"
  row "tokenizer: read" "$tool" tokenize "$f"
  row "tokenizer: read + write" "$tool" tokenize "$f" "$work/tok.dxf"
  row "database: open" "$tool" open "$f"
  row "database: open + save" "$tool" open "$f" "$work/saved.dxf"
  row "hxad: open" "$hxad" "$f"
  row "hxad: open + save (-o)" "$hxad" "$f" -o "$work/hxad.dxf"
  if [ $have_ezdxf -eq 1 ] && { [ "$n" -le 200000 ] || [ "${BENCH_EZDXF_ALL:-0}" = 1 ]; }; then
    row "ezdxf: readfile" $python -c 'import sys, ezdxf; ezdxf.readfile(sys.argv[1])' "$f"
    row "ezdxf: readfile + saveas" $python -c 'import sys, ezdxf; ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])' \
      "$f" "$work/ezdxf.dxf"
  fi
  rm -f "$f" "$work"/*.dxf
done
