#!/usr/bin/python3
"""Writes the start drawings of the hatch, boundary and region cases with
ezdxf (an independent writer). Run it again after changing it; the cases
keep the files.

usage: tools/make-hatch-drawings.py   (from tests/e2e)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

# The console's view of a new drawing shows x 12 to 408 and y 0 to 297:
# the internal-point cases draw inside it, as a user picks what is seen.
X0, Y0 = 100, 100


def at(x, y):
    return (X0 + x, Y0 + y)


def save(doc, cases):
    for case in cases:
        folder = os.path.join(HERE, "..", case)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "drawing.dxf")
        doc.saveas(path)
        print("wrote", os.path.relpath(path))


def closed_objects():
    """Two circles and a closed light-weight polyline."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_circle((0, 0), 2)
    msp.add_circle((10, 0), 3)
    msp.add_lwpolyline([(20, -2), (26, -2), (26, 3), (20, 3)], close=True)
    return doc


def triangle_of_lines():
    """Three lines meeting end to end in a triangle."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_line((10, 0), (5, 8))
    msp.add_line((5, 8), (0, 0))
    return doc


def collinear_lines():
    """Two lines on one infinite line and nothing else."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_line((0, 0), (5, 0))
    msp.add_line((7, 0), (12, 0))
    return doc


def square_with_island():
    """A square of four lines with a circle inside, in the view."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    pts = [at(0, 0), at(20, 0), at(20, 20), at(0, 20)]
    for i in range(4):
        msp.add_line(pts[i], pts[(i + 1) % 4])
    msp.add_circle(at(10, 10), 4)
    return doc


def polyline_with_island():
    """A closed light-weight polyline square with a circle inside, in the
    view."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_lwpolyline([at(0, 0), at(20, 0), at(20, 20), at(0, 20)], close=True)
    msp.add_circle(at(10, 10), 4)
    return doc


def gap_chain():
    """An open chain of lines around a square whose last corner misses the
    first by 0.5, in the view."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_line(at(0, 0), at(20, 0))
    msp.add_line(at(20, 0), at(20, 20))
    msp.add_line(at(20, 20), at(0, 20))
    msp.add_line(at(0, 20), at(0, 0.5))
    return doc


if __name__ == "__main__":
    save(closed_objects(), ["region-closed-objects"])
    save(triangle_of_lines(), ["region-lines-delobj-erases", "region-lines-delobj-keeps"])
    save(collinear_lines(), ["region-collinear-edges"])
    save(square_with_island(), ["hatch-internal-point-island", "hatch-solid-transparency",
                                "boundary-polylines", "boundary-no-islands", "hatch-select-objects",
                                "hatch-island-style-ignore", "hatch-origin-set", "hatch-draw-boundary",
                                "hatch-gradient", "bpoly-twice-same-place", "boundary-regions",
                                "hatchedit-pattern-scale", "hatchedit-style-disassociate",
                                "hatchedit-transparency-byblock", "hatchsetorigin-point",
                                "hatchgenerateboundary-square-circle", "hatch-bhatch-from-script",
                                "hatch-user-pattern-file-faults"])
    save(polyline_with_island(), ["hatch-assoc-follows-vertex", "hatch-assoc-lost-on-erase"])
    save(gap_chain(), ["hatch-gap-within-tolerance", "hatch-gap-beyond-tolerance"])
