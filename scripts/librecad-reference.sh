#!/usr/bin/env bash
# Renders a DXF drawing with LibreCAD as an independent reference image for
# golden-image checks of our own rendering: LibreCAD prints the drawing to
# PDF fitted to the page, poppler rasterises the page 1200 pixels across,
# and the result is cropped to the drawn pixels and scaled so that its
# longer side has SIZE pixels.
#
#   scripts/librecad-reference.sh DRAWING.dxf OUT.png [SIZE]
#
# SIZE defaults to 1024. With MONO=1 LibreCAD prints black on white.
# Installs librecad and poppler-utils when they are missing (they are only
# needed here, not for building or testing).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 DRAWING.dxf OUT.png [SIZE]" >&2
  exit 2
fi
in=$1
out=$2
size=${3:-1024}
[ -f "$in" ] || { echo "no such drawing: $in" >&2; exit 1; }
case "$size" in ''|*[!0-9]*) echo "SIZE must be a number of pixels" >&2; exit 2 ;; esac

missing=()
for p in librecad poppler-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$in" "$tmp/drawing.dxf"
# Fitted to the page inside a margin, so that lines on the drawing's
# extents are not cut by the page edge.
opts=(-a -f 5,5,5,5)
[ "${MONO:-0}" = 1 ] && opts+=(-m)
( cd "$tmp" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp" \
    timeout 120 librecad dxf2pdf "${opts[@]}" -o "$tmp/drawing.pdf" "$tmp/drawing.dxf" >"$tmp/librecad.log" 2>&1 ) || true
if [ ! -s "$tmp/drawing.pdf" ]; then
  echo "LibreCAD made no PDF of $in:" >&2
  cat "$tmp/librecad.log" >&2
  exit 1
fi
pdftoppm -scale-to 1200 -singlefile "$tmp/drawing.pdf" "$tmp/page"

/usr/bin/python3 - "$tmp/page.ppm" "$out" "$size" <<'PY'
import struct, sys, zlib

src, dst, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = open(src, 'rb').read()
# P6 header: magic, width, height, maximum, then RGB bytes.
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    if data[pos:pos + 1] == b'#':
        pos = data.index(b'\n', pos) + 1
        continue
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
pos += 1
if fields[0] != b'P6' or int(fields[3]) != 255:
    sys.exit('unexpected page image')
w, h = int(fields[1]), int(fields[2])
px = data[pos:pos + w * h * 3]

def drawn(x, y):
    i = (y * w + x) * 3
    return px[i] < 250 or px[i + 1] < 250 or px[i + 2] < 250

rows = [y for y in range(h) if any(drawn(x, y) for x in range(0, w))]
if not rows:
    sys.exit('nothing drawn')
top, bottom = rows[0], rows[-1] + 1
cols = [x for x in range(w) if any(drawn(x, y) for y in range(top, bottom))]
left, right = cols[0], cols[-1] + 1
cw, ch = right - left, bottom - top
scale = size / max(cw, ch)
ow, oh = max(1, round(cw * scale)), max(1, round(ch * scale))

out = bytearray()
for oy in range(oh):
    out.append(0)  # no filter
    y0 = top + oy * ch // oh
    y1 = max(y0 + 1, top + (oy + 1) * ch // oh)
    for ox in range(ow):
        x0 = left + ox * cw // ow
        x1 = max(x0 + 1, left + (ox + 1) * cw // ow)
        # The darkest pixel of the cell keeps thin lines visible when the
        # image shrinks.
        best, bsum = (255, 255, 255), 765
        for y in range(y0, y1):
            base = y * w
            for x in range(x0, x1):
                i = (base + x) * 3
                s = px[i] + px[i + 1] + px[i + 2]
                if s < bsum:
                    bsum, best = s, (px[i], px[i + 1], px[i + 2])
        out += bytes(best)

def chunk(kind, body):
    c = struct.pack('>I', len(body)) + kind + body
    return c + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', ow, oh, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(bytes(out), 9)) + chunk(b'IEND', b'')
open(dst, 'wb').write(png)
print(f'{dst}: {ow} x {oh} pixels (drawn area {cw} x {ch} of a {w} x {h} page)')
PY
