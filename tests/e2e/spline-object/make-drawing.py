# Writes drawing.dxf of this case with ezdxf: three lines and a cubic
# spline-fit 2D polyline (its frame vertices and one fit vertex).
import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
for y in (20, 21, 22):
    msp.add_line((0, y), (10, y))
polyline = msp.add_polyline2d([], dxfattribs={"flags": 4, "smooth_type": 6})
polyline.append_vertex((15, 5), dxfattribs={"flags": 8})
polyline.append_vertices([(0, 0), (10, 10), (20, 0), (30, 10)], dxfattribs={"flags": 16})
doc.saveas("drawing.dxf")
