#!/usr/bin/python3
"""Writes drawing.dxf of this case with ezdxf: a text, a hatch with a
user-defined pattern and a 2D polyline with a bulge.

usage: ./make-drawing.py   (from this folder)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_text("Hello", dxfattribs={"insert": (1, 2), "height": 2.5})
hatch = msp.add_hatch()
hatch.set_pattern_fill("_USER", scale=1.0, angle=0.0, definition=[[0.0, (0, 0), (0, 1), []]])
hatch.paths.add_polyline_path([(0, 0), (4, 0), (4, 2), (0, 2)], is_closed=True)
pl = msp.add_polyline2d([(10, 0), (12, 0), (12, 2)])
pl.vertices[0].dxf.bulge = 1.0
doc.saveas(os.path.join(HERE, "drawing.dxf"))
print("wrote drawing.dxf")
