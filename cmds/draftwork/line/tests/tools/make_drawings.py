"""Writes the start drawings of LINE's end-to-end cases (run it from this
folder's parent: python3 tools/make_drawings.py). The drawings are kept in
the case folders; this script says how they were made.
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "..", "e2e")


def snaps(msp):
    # A line along X, a line across it at x = 3 and a circle beside them.
    msp.add_line((0, 0), (10, 0))
    msp.add_line((3, -5), (3, 5))
    msp.add_circle((20, 0), 5)


def circles(msp):
    # Two circles side by side, a line below them with a circle centred on
    # it, and a line at 30 degrees to take directions from.
    msp.add_circle((100, 0), 5)
    msp.add_circle((120, 0), 3)
    msp.add_line((100, -20), (160, -20))
    msp.add_circle((150, -20), 4)
    msp.add_line((200, 0), (208.66025403784438, 5))


DRAWINGS = {
    "object-snaps": snaps,
    "running-snaps-script": snaps,
    "running-snaps-stdin": snaps,
    "reference-line": circles,
    "tangent-tangent": circles,
    "tangent-typed-polar": circles,
    "perpendicular-constructions": circles,
    "tangent-undo-resume": circles,
}


def main():
    for case, fill in sorted(DRAWINGS.items()):
        doc = ezdxf.new("R2000")
        fill(doc.modelspace())
        folder = os.path.join(CASES, case)
        os.makedirs(folder, exist_ok=True)
        doc.saveas(os.path.join(folder, "drawing.dxf"))


if __name__ == "__main__":
    main()
