#!/usr/bin/python3
"""Writes this case's shape file boxes.shx (a compiled shape file of two
shapes: BOX, a unit square, and TICK, a short stroke up) and drawing.dxf,
made with ezdxf, whose text style BOXES loads it as a shape file.

usage: ./make-drawing.py   (from this folder)
"""
import os
import struct

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def shape_file(shapes):
    """shapes: list of (number, name, spec bytes ending in 0)."""
    head = b"HXAD shapes 1.0\r\n\x1a"
    numbers = [n for n, _, _ in shapes]
    defs = [name.encode("ascii") + b"\0" + spec for _, name, spec in shapes]
    out = head + struct.pack("<HHH", min(numbers), max(numbers), len(shapes))
    for (n, _, _), d in zip(shapes, defs):
        out += struct.pack("<HH", n, len(d))
    return out + b"".join(defs)


# A vector byte: length in the high nibble, one of 16 directions below
# (0 east, 4 north, 8 west, 12 south).
BOX = bytes([0x10, 0x14, 0x18, 0x1C, 0])
TICK = bytes([0x14, 0])

with open(os.path.join(HERE, "boxes.shx"), "wb") as f:
    f.write(shape_file([(1, "BOX", BOX), (2, "TICK", TICK)]))

doc = ezdxf.new("R2000")
style = doc.styles.new("BOXES", dxfattribs={"font": "boxes.shx", "flags": 1})
doc.saveas(os.path.join(HERE, "drawing.dxf"))
print("wrote boxes.shx and drawing.dxf")
