#!/usr/bin/python3
"""Writes the start drawings of the TRIM, EXTEND, LENGTHEN and XPLODE golden cases with
ezdxf (an independent writer). Run it again after changing it.

usage: tools/make-trim-drawings.py   (from tests/e2e)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def save(doc, case):
    path = os.path.join(HERE, "..", case, "drawing.dxf")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc.saveas(path)
    print("wrote", os.path.relpath(path))


def crossing_lines():
    """A horizontal line on layer A in colour 3 from 0,0 to 10,0, crossed by
    two vertical lines at x=4 and x=7."""
    doc = ezdxf.new("R2010")
    doc.layers.add("A")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "A", "color": 3})
    msp.add_line((4, -5), (4, 5))
    msp.add_line((7, -5), (7, 5))
    return doc


def short_line():
    """A line from 0,0 to 3,0 on layer A, a vertical boundary at x=7 and a
    short vertical one at x=12 that the line's extension misses unless the
    boundary is extended (from y=2 to y=5)."""
    doc = ezdxf.new("R2010")
    doc.layers.add("A")
    msp = doc.modelspace()
    msp.add_line((0, 0), (3, 0), dxfattribs={"layer": "A"})
    msp.add_line((7, -5), (7, 5))
    msp.add_line((12, 2), (12, 5))
    return doc


def circle_lines():
    """A circle of radius 5 at the origin, a line touching it at 5,0, one
    line through it at x=2 and a second at x=-2."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_circle((0, 0), 5)
    msp.add_line((5, -8), (5, 8))
    msp.add_line((2, -8), (2, 8))
    msp.add_line((-2, -8), (-2, 8))
    return doc


def lengthen_mix():
    """A line from 0,0 to 10,0; an arc of radius 10 about 0,20 from 0 to 90
    degrees; a light-weight polyline from 30,0 to 40,0 and on by a half
    circle (bulge 1) to 40,10."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_arc((0, 20), 10, 0, 90)
    msp.add_lwpolyline([(30, 0, 0), (40, 0, 1), (40, 10, 0)], format="xyb")
    return doc


def block_edge():
    """Block EDGE holds a vertical line from 0,-5 to 0,5, inserted at 4,0
    and at 8,0 (world lines at x=4 and x=8); a horizontal line from 0,0
    to 10,0 on the locked layer LOCKED; a line from 0,3 to 2,3 for
    BEXTEND; a line from 3,2 to 6,2 across the block line."""
    doc = ezdxf.new("R2010")
    doc.layers.add("LOCKED").lock()
    block = doc.blocks.new("EDGE")
    block.add_line((0, -5), (0, 5))
    msp = doc.modelspace()
    msp.add_blockref("EDGE", (4, 0))
    msp.add_blockref("EDGE", (8, 0))
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "LOCKED"})
    msp.add_line((0, 3), (2, 3))
    msp.add_line((3, 2), (6, 2))
    return doc


def xplode_mix():
    """Block B: a line on layer 0 in colour ByBlock and a line on layer NEW
    in colour 3, inserted at 10,10 on layer BLK in colour 1; a circle; a
    light-weight polyline 20,0 30,0 30,5; another from 40,0 to 50,0."""
    doc = ezdxf.new("R2010")
    doc.layers.add("BLK", color=5)
    doc.layers.add("NEW")
    block = doc.blocks.new("B")
    block.add_line((0, 0), (1, 0), dxfattribs={"layer": "0", "color": 0})
    block.add_line((0, 1), (1, 1), dxfattribs={"layer": "NEW", "color": 3})
    msp = doc.modelspace()
    msp.add_blockref("B", (10, 10), dxfattribs={"layer": "BLK", "color": 1})
    msp.add_circle((0, 0), 1)
    msp.add_lwpolyline([(20, 0), (30, 0), (30, 5)])
    msp.add_lwpolyline([(40, 0), (50, 0)])
    return doc


CASES = {
    "trim-line-one-edge": crossing_lines,
    "trim-line-between-edges": crossing_lines,
    "trim-all-edges-fence": crossing_lines,
    "trim-crossing-erase-undo": crossing_lines,
    "extend-line-to-edge": short_line,
    "extend-implied-edge": short_line,
    "trim-circle-once-twice": circle_lines,
    "btrim-block-edge-locked-layer": block_edge,
    "bextend-block-edge-shift": block_edge,
    "xplode-global-layer": xplode_mix,
    "xplode-single-inherit-lineweight": xplode_mix,
    "lengthen-report-delta-undo": lengthen_mix,
    "lengthen-percent-total-angle": lengthen_mix,
    "lengthen-polyline-dynamic": lengthen_mix,
}

if __name__ == "__main__":
    for case, make in CASES.items():
        save(make(), case)
