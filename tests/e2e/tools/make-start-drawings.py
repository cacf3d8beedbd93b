#!/usr/bin/python3
"""Writes the start drawings of the golden cases that need one, with
ezdxf (an independent writer, so the cases do not start from our own
output). Run it again after changing it; the cases keep the files.

usage: tools/make-start-drawings.py   (from tests/e2e)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def save(doc, case):
    path = os.path.join(HERE, "..", case, "drawing.dxf")
    doc.saveas(path)
    print("wrote", os.path.relpath(path))


def polylines():
    """Simple 2D polylines in model space, in a block inserted twice and on
    a locked layer; a spline-fitted one; a light-weight one."""
    doc = ezdxf.new("R2000")
    doc.layers.add("KEPT", color=3).lock()
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (10, 0), (10, 5)], dxfattribs={"layer": "0"})
    msp.add_polyline2d([(0, 10), (5, 15), (10, 10)], dxfattribs={"layer": "KEPT"})
    fitted = msp.add_polyline2d([(20, 0), (25, 5), (30, 0)])
    fitted.dxf.flags = fitted.dxf.flags | ezdxf.entities.Polyline.SPLINE_FIT_VERTICES_ADDED
    msp.add_lwpolyline([(40, 0), (45, 0), (45, 5)])
    holder = doc.blocks.new("HOLDER")
    holder.add_polyline2d([(0, 0), (1, 1), (2, 0)])
    msp.add_blockref("HOLDER", (50, 0))
    msp.add_blockref("HOLDER", (60, 0))
    return doc


def light():
    """Light-weight polylines, one closed, and a line."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 5)])
    msp.add_lwpolyline([(20, 0), (30, 0), (30, 5)], close=True)
    msp.add_line((0, 20), (10, 20))
    return doc


def layers():
    """Circles and lines on the layers A and B."""
    doc = ezdxf.new("R2000")
    doc.layers.add("A", color=1)
    doc.layers.add("B", color=5)
    msp = doc.modelspace()
    msp.add_circle((0, 0), 1, dxfattribs={"layer": "A"})
    msp.add_circle((5, 0), 2, dxfattribs={"layer": "A"})
    msp.add_circle((10, 0), 3, dxfattribs={"layer": "B"})
    msp.add_line((0, 5), (10, 5), dxfattribs={"layer": "A"})
    msp.add_line((0, 8), (10, 8), dxfattribs={"layer": "B"})
    return doc


if __name__ == "__main__":
    save(polylines(), "convert-polylines-all")
    save(light(), "convertpoly-to-heavy")
    save(layers(), "lisp-ssget-filter")
