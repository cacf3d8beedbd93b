#!/usr/bin/python3
"""Writes the start drawings of the hatch, boundary and region cases with
ezdxf (an independent writer). Run it again after changing it; the cases
keep the files.

usage: tools/make-hatch-drawings.py   (from tests/e2e)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def save(doc, cases):
    for case in cases:
        folder = os.path.join(HERE, "..", case)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "drawing.dxf")
        doc.saveas(path)
        print("wrote", os.path.relpath(path))


def closed_objects():
    """Two circles and a closed light-weight polyline."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_circle((0, 0), 2)
    msp.add_circle((10, 0), 3)
    msp.add_lwpolyline([(20, -2), (26, -2), (26, 3), (20, 3)], close=True)
    return doc


def triangle_of_lines():
    """Three lines meeting end to end in a triangle."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_line((10, 0), (5, 8))
    msp.add_line((5, 8), (0, 0))
    return doc


def collinear_lines():
    """Two lines on one infinite line and nothing else."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (5, 0))
    msp.add_line((7, 0), (12, 0))
    return doc


def square_with_island():
    """A square of four lines with a circle inside, off centre."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    pts = [(0, 0), (20, 0), (20, 20), (0, 20)]
    for i in range(4):
        msp.add_line(pts[i], pts[(i + 1) % 4])
    msp.add_circle((10, 10), 4)
    return doc


def gap_chain():
    """An open chain of lines around a square whose last corner misses the
    first by 0.5."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (20, 0))
    msp.add_line((20, 0), (20, 20))
    msp.add_line((20, 20), (0, 20))
    msp.add_line((0, 20), (0, 0.5))
    return doc


if __name__ == "__main__":
    save(closed_objects(), ["region-closed-objects"])
    save(triangle_of_lines(), ["region-lines-delobj-erases", "region-lines-delobj-keeps"])
    save(collinear_lines(), ["region-collinear-edges"])
    save(square_with_island(), ["hatch-internal-point-island", "hatch-solid-transparency",
                                "boundary-polylines", "boundary-no-islands", "hatch-select-objects"])
    save(gap_chain(), ["hatch-gap-within-tolerance", "hatch-gap-beyond-tolerance"])
