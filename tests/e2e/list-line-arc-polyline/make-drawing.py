#!/usr/bin/python3
"""Writes drawing.dxf of this case with ezdxf: a line on layer WALLS in
red, an arc and a closed light-weight polyline with one bulge.

usage: ./make-drawing.py   (from this folder)
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

doc = ezdxf.new("R2000")
doc.layers.add("WALLS")
msp = doc.modelspace()
msp.add_line((0, 0), (3, 4), dxfattribs={"layer": "WALLS", "color": 1})
msp.add_arc((10, 0), 2, 0, 90)
msp.add_lwpolyline([(20, 0, 0, 0, 1), (24, 0), (24, 3)], format="xyseb", close=True)
doc.saveas(os.path.join(HERE, "drawing.dxf"))
print("wrote drawing.dxf")
