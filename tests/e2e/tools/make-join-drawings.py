#!/usr/bin/python3
"""Writes the start drawings of the JOIN, FLATTEN and FREESCALE golden cases with ezdxf (an
independent writer). Run it again after changing it; the cases keep the
files.

usage: tools/make-join-drawings.py   (from tests/e2e)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def save(doc, case):
    path = os.path.join(HERE, "..", case, "drawing.dxf")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc.saveas(path)
    print("wrote", os.path.relpath(path))


def collinear_lines():
    """Two lines on one line with a gap, and a parallel one off it."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "0"})
    msp.add_line((15, 0), (30, 0))
    msp.add_line((0, 5), (30, 5))
    return doc


def arcs_of_one_circle():
    """Two arcs of the circle about 50,50 with radius 10, and one of
    another circle."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_arc((50, 50), 10, 0, 90)
    msp.add_arc((50, 50), 10, 180, 270)
    msp.add_arc((50, 50), 12, 100, 160)
    return doc


def one_arc():
    doc = ezdxf.new("R2000")
    doc.layers.add("RIM", color=1)
    doc.modelspace().add_arc((0, 0), 5, 30, 300, dxfattribs={"layer": "RIM"})
    return doc


def line_chain():
    """Three lines end to end (an open L-shaped chain with a step) and an
    arc continuing it."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_line((10, 0), (10, 10))
    msp.add_line((20, 10), (10, 10))
    msp.add_arc((20, 15), 5, 270, 90)
    return doc


def splines():
    """Two cubic splines meeting end to start, and one apart."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_open_spline([(0, 0), (5, 5), (10, 0), (15, 5)], degree=3)
    msp.add_open_spline([(15, 5), (20, 0), (25, 5), (30, 0)], degree=3)
    msp.add_open_spline([(0, 20), (5, 25), (10, 20)], degree=2)
    return doc


def lines_3d():
    """Lines and a 3D polyline at several heights, an arc above the ground,
    a block of a line and a circle inserted high up on a layer of its own,
    and a line that is not selected."""
    doc = ezdxf.new("R2000")
    doc.layers.add("WALLS", color=2)
    doc.layers.add("KEEP", color=3)
    block = doc.blocks.new("DOOR")
    block.add_line((0, 0, 3), (5, 0, 3))
    block.add_circle((2, 2, 1), 1)
    msp = doc.modelspace()
    msp.add_line((0, 0, 5), (10, 0, 8), dxfattribs={"color": 1})
    msp.add_line((10, 0, 8), (10, 10, -3), dxfattribs={"layer": "WALLS"})
    msp.add_arc((30, 0, 6), 2, 0, 90)
    msp.add_blockref("DOOR", (40, 10, 4), dxfattribs={"layer": "WALLS"})
    msp.add_line((0, 50, 9), (10, 50, 9), dxfattribs={"layer": "KEEP"})
    return doc


def flat_selection():
    """One horizontal line: no height to scale."""
    doc = ezdxf.new("R2000")
    doc.modelspace().add_line((0, 0), (10, 0))
    return doc


def frames_and_line():
    """A 2 by 2 source frame, a 4 by 2 destination frame, a line and a
    text."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(20, 0), (22, 0), (22, 2), (20, 2)], close=True)
    msp.add_lwpolyline([(30, 0), (34, 0), (34, 2), (30, 2)], close=True)
    msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "0", "color": 5})
    msp.add_text("T", dxfattribs={"insert": (5, -5), "height": 1})
    return doc


if __name__ == "__main__":
    save(collinear_lines(), "join-lines-collinear")
    save(arcs_of_one_circle(), "join-arcs-one-circle")
    save(one_arc(), "join-arc-close-to-circle")
    save(line_chain(), "join-chain-into-polyline")
    save(splines(), "join-splines")
    save(lines_3d(), "flatten-3d-lines-plan")
    save(flat_selection(), "freescale-rect-flat-refused")
    save(frames_and_line(), "freescale-base-point")
    save(frames_and_line(), "freescale-frames-copy")
