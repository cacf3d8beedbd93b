#!/usr/bin/python3
"""Writes drawing.dxf of this case with ezdxf: a text, then a line drawn
over it, and a text in the paper space of Layout1.

usage: ./make-drawing.py   (from this folder)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_text("NOTE", dxfattribs={"insert": (0, 0), "height": 2.5})
msp.add_line((-1, 1), (10, 1))
doc.layouts.get("Layout1").add_text("PAPER", dxfattribs={"insert": (0, 0), "height": 2.5})
doc.saveas(os.path.join(HERE, "drawing.dxf"))
print("wrote drawing.dxf")
