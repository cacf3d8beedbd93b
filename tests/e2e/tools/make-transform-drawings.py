#!/usr/bin/python3
"""Writes the start drawings of the golden cases of the transform and
erase commands (MOVE, COPY, OFFSET, ERASE) with ezdxf, an independent
writer. Run it again after changing it; the cases keep the files.

usage: tools/make-transform-drawings.py   (from tests/e2e)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def save(doc, *cases):
    for case in cases:
        folder = os.path.join(HERE, "..", case)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "drawing.dxf")
        doc.saveas(path)
        print("wrote", os.path.relpath(path))


def mixed():
    """A line, a circle, a light-weight polyline with an arc segment and a
    block reference with an attribute."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((20, 0), 5)
    msp.add_lwpolyline([(30, 0, 0, 0, 1), (40, 0), (40, 10)], format="xyseb")
    tag = doc.blocks.new("TAG")
    tag.add_line((0, 0), (2, 0))
    tag.add_attdef("NAME", (0, 1), dxfattribs={"height": 0.5})
    ref = msp.add_blockref("TAG", (50, 0))
    ref.add_attrib("NAME", "PUMP-7", (50, 1), dxfattribs={"height": 0.5})
    return doc


def handles():
    """A block reference whose attribute carries a handle in its extended
    data, and a line whose extended data points to a circle: COPY must give
    each copy its own source's handles."""
    doc = ezdxf.new("R2000")
    doc.appids.new("HXTEST")
    msp = doc.modelspace()
    target = msp.add_circle((100, 100), 1)
    other = msp.add_circle((200, 100), 1)
    tag = doc.blocks.new("TAG")
    tag.add_attdef("NAME", (0, 1), dxfattribs={"height": 0.5})
    ref = msp.add_blockref("TAG", (0, 0))
    attrib = ref.add_attrib("NAME", "VALVE", (0, 1), dxfattribs={"height": 0.5})
    attrib.set_xdata("HXTEST", [(1000, "attribute"), (1005, other.dxf.handle)])
    line = msp.add_line((10, 0), (20, 0))
    line.set_xdata("HXTEST", [(1000, "line"), (1005, target.dxf.handle)])
    return doc


def one_line():
    """One line from the origin."""
    doc = ezdxf.new("R2000")
    doc.modelspace().add_line((0, 0), (10, 0))
    return doc


def path():
    """A small circle at the origin and an open line of length 100 to copy
    it along; a closed circle of radius 10 further up."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_circle((0, 0), 1)
    msp.add_line((0, 50), (100, 50))
    msp.add_circle((0, 200), 10, dxfattribs={"layer": "PATH"})
    return doc


def turned_ucs():
    """A line and a UCS moved to (100,0) and turned a quarter turn."""
    doc = ezdxf.new("R2000")
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.header["$UCSORG"] = (100, 0, 0)
    doc.header["$UCSXDIR"] = (0, 1, 0)
    doc.header["$UCSYDIR"] = (-1, 0, 0)
    return doc


def offset_shapes():
    """A line, a circle, an arc, a light-weight polyline with an arc
    segment and a spline, on layer SRC; layer 0 is current."""
    doc = ezdxf.new("R2000")
    doc.layers.add("SRC", color=2)
    msp = doc.modelspace()
    on = {"layer": "SRC"}
    msp.add_line((0, 0), (10, 0), dxfattribs=on)
    msp.add_circle((30, 0), 5, dxfattribs=dict(on, thickness=3))
    msp.add_arc((60, 0), 5, 0, 180, dxfattribs=on)
    msp.add_lwpolyline([(80, 0, 0, 0, 1), (90, 0), (90, 10)], format="xyseb", dxfattribs=on)
    msp.add_spline_control_frame([(0, 40), (10, 50), (20, 40), (30, 50)], dxfattribs=on)
    return doc


def non_planar():
    """A 3D polyline that leaves its plane and a line above it."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_polyline3d([(0, 0, 0), (10, 0, 0), (10, 10, 5), (0, 10, 0)])
    msp.add_line((0, 50), (10, 50))
    return doc


if __name__ == "__main__":
    save(mixed(), "move-points-displacement-enter")
    save(handles(), "copy-single-keeps-own-handles")
    save(one_line(), "copy-multiple-measure", "copy-multiple-divide", "copy-divide-count-one",
         "copy-displacement-enter")
    save(path(), "copy-path-divide", "copy-path-divide-one", "copy-path-spacing")
    save(turned_ucs(), "move-enter-first-point-turned-ucs", "copy-enter-first-point-turned-ucs")
    save(mixed(), "erase-window-crossing", "delete-last")
    save(offset_shapes(), "offset-distance-shapes", "offset-through-beyond-end", "offset-multiple-rows",
         "offset-both-erase-current-layer", "offset-zero-distance-refused")
    save(non_planar(), "offset-non-planar-goes-on")
