#!/usr/bin/python3
"""Checks the stored reference pictures of the plain drawings (lines, arcs,
circles and polylines only) against an independent renderer, LibreCAD 2.2:
scripts/librecad-reference.sh prints each drawing to PDF with LibreCAD,
rasterises the page and crops it to its drawn pixels, scaled to the size
of the drawn part of our picture; at least 90% of each picture's drawn
pixels must have a drawn pixel of the other within one pixel.

    check_reference.py [NAME ...]

NAME is a reference picture of tests/golden without its ending (plain-gdi,
shapes-opengl...); by default every reference of the plain drawings. Needs
librecad and poppler-utils (the LibreCAD script installs them); run it by
hand when a reference of a plain drawing changes (CI compares with the
stored references only). Exit status 0 when every picture agrees."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

PLAIN = ["plain", "shapes"]
DEVICES = ["gdi", "opengl"]
NEEDED = 0.90


def read_png(path):
    """Width, height and rows of (r, g, b) of an 8-bit PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG picture")
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8:
                raise ValueError(path + ": only 8-bit pictures are read")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        filt = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if filt == 1:
                line[x] = (line[x] + a) & 255
            elif filt == 2:
                line[x] = (line[x] + b) & 255
            elif filt == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        prev = line
        if ctype == 2 or ctype == 6:
            rows.append([tuple(line[k:k + 3]) for k in range(0, stride, bpp)])
        elif ctype == 3:
            rows.append([palette[v] for v in line])
        else:
            rows.append([(v, v, v) for v in line[::bpp]])
    return w, h, rows


def ink(path):
    """The drawn pixels (not white), cropped to their box."""
    w, h, rows = read_png(path)
    pts = [(x, y) for y in range(h) for x in range(w) if min(rows[y][x]) < 200]
    if not pts:
        return None
    x0, y0 = min(p[0] for p in pts), min(p[1] for p in pts)
    x1, y1 = max(p[0] for p in pts), max(p[1] for p in pts)
    return (x1 - x0 + 1, y1 - y0 + 1, {(x - x0, y - y0) for x, y in pts})


def scaled(picture, w, h):
    pw, ph, pts = picture
    return {(int(x * (w - 1) / max(1, pw - 1) + 0.5), int(y * (h - 1) / max(1, ph - 1) + 0.5)) for x, y in pts}


def covered(a, b):
    """Share of the points of a with a point of b within one pixel."""
    if not a:
        return 0.0
    near = {(x + dx, y + dy) for x, y in b for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
    return sum(1 for p in a if p in near) / len(a)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    golden = os.path.join(os.path.dirname(here), "golden")
    script = os.path.join(here, "..", "..", "..", "..", "..", "scripts", "librecad-reference.sh")
    names = sys.argv[1:] or ["%s-%s" % (n, d) for n in PLAIN for d in DEVICES]
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name in names:
            drawing = os.path.join(here, name.rsplit("-", 1)[0] + ".dxf")
            ours = ink(os.path.join(golden, name + ".png"))
            if not ours:
                print("%s: nothing drawn in our picture" % name)
                failed += 1
                continue
            size = max(ours[0], ours[1])
            theirs_png = os.path.join(tmp, name + "-librecad.png")
            subprocess.run([script, drawing, theirs_png, str(size)], check=True, stdout=subprocess.DEVNULL)
            theirs = ink(theirs_png)
            if not theirs:
                print("%s: nothing drawn by LibreCAD" % name)
                failed += 1
                continue
            w, h = ours[0], ours[1]
            ref = scaled(theirs, w, h)
            share_ours, share_ref = covered(ours[2], ref), covered(ref, ours[2])
            ok = share_ours >= NEEDED and share_ref >= NEEDED
            failed += 0 if ok else 1
            print("%s: %.1f%% of our drawn pixels within a pixel of LibreCAD's, %.1f%% of LibreCAD's within a "
                  "pixel of ours (%d x %d drawn): %s" % (name, share_ours * 100, share_ref * 100, w, h,
                                                        "ok" if ok else "DIFFERENT"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
