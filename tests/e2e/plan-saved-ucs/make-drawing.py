#!/usr/bin/python3
"""Writes drawing.dxf of this case with ezdxf: a saved UCS SIDE whose
X axis is the world Y axis and whose Y axis is the world Z axis, and a
line to fit.

usage: ./make-drawing.py   (from this folder)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

doc = ezdxf.new("R2000")
doc.ucs.new("SIDE", dxfattribs={"origin": (1, 2, 3), "xaxis": (0, 1, 0), "yaxis": (0, 0, 1)})
doc.modelspace().add_line((0, 0, 0), (0, 10, 5))
doc.saveas(os.path.join(HERE, "drawing.dxf"))
print("wrote drawing.dxf")
