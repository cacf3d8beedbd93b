#!/usr/bin/python3
"""Writes the start drawings of the BREAK, MEASURE and AREA golden cases
with ezdxf (an independent writer): one drawing of well separated curves
and one of closed shapes, copied into every case folder named below. Run
it again after changing it.

usage: tools/make-curve-drawings.py   (from tests/e2e)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

CASES = [
    "break-line-two-points",
    "break-line-one-point",
    "break-line-first-option",
    "break-line-whole",
    "break-circle-counterclockwise",
    "break-circle-one-point-refused",
    "break-arc-two-points",
    "break-ellipse-two-points",
    "break-closed-polyline-from-start",
    "break-block-refused",
    "break-trace",
    "break-xline-and-ray",
    "break-3d-polyline-and-spline",
    "measure-points",
    "measure-blocks-aligned",
    "measure-blocks-from-lisp",
    "leader-block-annotation",
]


def curves():
    """A line, a circle, an arc, a closed light-weight square, an ellipse,
    an open 2D polyline, a block reference, a trace, an associative hatch
    in a circle, a construction line, a ray, a 3D polyline and a spline; far
    enough apart that each pick finds one."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((0, 20), 5)
    msp.add_arc((20, 20), 5, 0, 180)
    msp.add_lwpolyline([(40, 0), (50, 0), (50, 10), (40, 10)], close=True)
    msp.add_ellipse((70, 0), major_axis=(10, 0), ratio=0.5)
    msp.add_polyline2d([(0, 40), (10, 40), (10, 50)])
    block = doc.blocks.new("B")
    block.add_line((0, 0), (5, 5))
    msp.add_blockref("B", (100, 0))
    msp.add_trace([(0, 61), (0, 59), (20, 61), (20, 59)])
    ring = msp.add_circle((40, 40), 5)
    hatch = msp.add_hatch(color=1)
    hatch.set_solid_fill()
    hatch.paths.add_edge_path().add_arc((40, 40), 5, 0, 360)
    hatch.associate(hatch.paths[0], [ring])
    msp.add_xline((0, 100), (1, 0))
    msp.add_ray((0, 120), (1, 0))
    msp.add_polyline3d([(0, 140, 0), (10, 140, 5), (20, 140, 0)])
    msp.add_spline_control_frame([(0, 160), (10, 165), (20, 160), (30, 165)])
    return doc


AREA_CASES = [
    "area-object-circle",
    "area-objects-add-subtract",
    "area-points",
    "area-points-add-mode",
    "area-architectural-units",
    "area-polyline-width",
]


def shapes():
    """Closed light-weight polylines of area 100, 20 and 144 (12 by 12), a
    circle of radius 1, a line, and an open polyline with width."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 10), (0, 10)], close=True)
    msp.add_lwpolyline([(20, 0), (24, 0), (24, 5), (20, 5)], close=True)
    msp.add_circle((40, 0), 1)
    msp.add_line((50, 0), (60, 0))
    msp.add_lwpolyline([(70, 0), (76, 0), (76, 2)], dxfattribs={"const_width": 0.5})
    msp.add_lwpolyline([(0, 20), (12, 20), (12, 32), (0, 32)], close=True)
    return doc


def write(doc, cases):
    for case in cases:
        folder = os.path.join(HERE, "..", case)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "drawing.dxf")
        doc.saveas(path)
        print("wrote", os.path.relpath(path))


def main():
    write(curves(), CASES)
    write(shapes(), AREA_CASES)


if __name__ == "__main__":
    main()
