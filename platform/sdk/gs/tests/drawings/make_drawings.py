#!/usr/bin/python3
"""Writes the small drawings the rendering tests draw: one per kind of
content (curves, linetypes, lineweights, hatches and fills, shape-font and
TrueType texts with every alignment, a block with attributes, a viewport on
a sheet). Run with /usr/bin/python3 (python3-ezdxf) in this folder."""
import math
import struct
import zlib

import ezdxf
from ezdxf.enums import TextEntityAlignment


def new(setup=False):
    # The standard linetypes and styles only where a drawing uses them.
    doc = ezdxf.new("R2018", setup=setup)
    doc.header["$LWDISPLAY"] = 0
    return doc, doc.modelspace()


def curves():
    doc, msp = new()
    msp.add_line((0, 0), (100, 0))
    msp.add_line((0, 0), (0, 60), dxfattribs={"color": 1})
    msp.add_circle((30, 30), 20, dxfattribs={"color": 3})
    msp.add_arc((70, 30), 15, 30, 250, dxfattribs={"color": 5})
    msp.add_lwpolyline([(10, 70), (40, 80, 0, 0, 1.0), (70, 70), (90, 90)], format="xyseb",
                       dxfattribs={"color": 6})
    msp.add_lwpolyline([(110, 0), (130, 0), (130, 20), (110, 20)], close=True, dxfattribs={"color": 2})
    msp.add_lwpolyline([(110, 40, 2, 2), (140, 40, 2, 6), (150, 60, 0, 0)], format="xyse", dxfattribs={"color": 4})
    msp.add_ellipse((160, 20), major_axis=(20, 5), ratio=0.5, dxfattribs={"color": 30})
    msp.add_spline([(150, 70), (160, 90), (175, 65), (190, 85)], dxfattribs={"color": 140})
    msp.add_point((100, 100))
    msp.add_solid([(0, 100), (20, 100), (0, 120), (20, 120)], dxfattribs={"color": 1})
    msp.add_3dface([(30, 100), (50, 100), (50, 120), (30, 120)])
    doc.saveas("curves.dxf")


def plain():
    # Only lines, arcs, circles and polylines: the drawing compared with an
    # independent renderer.
    doc, msp = new()
    msp.add_line((0, 0), (100, 0))
    msp.add_line((0, 0), (0, 60))
    msp.add_line((0, 60), (100, 0))
    msp.add_circle((30, 30), 20)
    msp.add_circle((80, 45), 8)
    msp.add_arc((70, 30), 15, 30, 250)
    msp.add_arc((120, 20), 25, 200, 20)
    msp.add_lwpolyline([(10, 70), (40, 80, 0, 0, 1.0), (70, 70), (90, 90)], format="xyseb")
    msp.add_lwpolyline([(110, 50), (150, 50), (150, 80), (110, 80)], close=True)
    msp.add_lwpolyline([(160, 0), (180, 20, 0, 0, -0.5), (200, 0)], format="xyseb")
    doc.saveas("plain.dxf")


def shapes():
    # Lines, arcs, circles and polylines only, at many angles and sweeps: the
    # second drawing compared with an independent renderer.
    doc, msp = new()
    for k in range(12):
        a = math.radians(k * 30 + 10)
        msp.add_line((50 + 8 * math.cos(a), 50 + 8 * math.sin(a)), (50 + 40 * math.cos(a), 50 + 40 * math.sin(a)))
    for r in (10, 20, 30, 40):
        msp.add_circle((150, 50), r)
    for i, r in enumerate((12, 20, 28, 36)):
        msp.add_arc((250, 50), r, 20 + i * 40, 200 + i * 50)
    # A rounded rectangle and a hexagon as closed polylines.
    q = math.tan(math.radians(90) / 4)
    msp.add_lwpolyline([(20, 110, 0, 0, 0), (80, 110, 0, 0, q), (90, 120, 0, 0, 0), (90, 160, 0, 0, q),
                        (80, 170, 0, 0, 0), (20, 170, 0, 0, q), (10, 160, 0, 0, 0), (10, 120, 0, 0, q)],
                       format="xyseb", close=True)
    msp.add_lwpolyline([(150 + 35 * math.cos(math.radians(60 * k)), 140 + 35 * math.sin(math.radians(60 * k)))
                        for k in range(6)], close=True)
    msp.add_lwpolyline([(200, 110, 0, 0, 0.4), (230, 170, 0, 0, -0.6), (260, 110, 0, 0, 0.3), (290, 170)],
                       format="xyseb")
    doc.saveas("shapes.dxf")


def entities():
    # The kinds the other drawings leave out.
    doc, msp = new()
    msp.add_ray((0, 0), (1, 1), dxfattribs={"color": 1})
    msp.add_xline((0, 50), (1, 0), dxfattribs={"color": 5})
    p = msp.add_polyline2d([(10, 10, 0, 0, 0.5), (30, 10, 1, 1, 0), (30, 30)], format="xyseb", dxfattribs={"color": 3})
    msp.add_polyline3d([(40, 10, 0), (60, 10, 5), (60, 30, 10)], dxfattribs={"color": 4})
    msp.add_leader([(70, 30), (80, 10), (90, 10)], dxfattribs={"color": 6})
    msp.add_trace([(100, 0), (110, 0), (100, 10), (110, 10)], dxfattribs={"color": 2})
    msp.add_mline([(0, 70), (30, 70), (30, 90)])
    m = msp.add_polymesh((3, 3), dxfattribs={"color": 30})
    for i in range(3):
        for j in range(3):
            m.set_mesh_vertex((i, j), (120 + i * 5, 60 + j * 5, 0))
    pf = msp.add_polyface(dxfattribs={"color": 140})
    pf.append_face([(140, 60, 0), (150, 60, 0), (150, 70, 0), (140, 70, 0)])
    img = doc.add_image_def(filename="missing.png", size_in_pixel=(64, 32))
    msp.add_image(img, insert=(60, 60), size_in_units=(20, 10))
    b = doc.blocks.new("DOT")
    b.add_circle((0, 0), 2)
    msp.add_blockref("DOT", (80, 80)).grid(size=(2, 3), spacing=(6, 6))
    doc.saveas("entities.dxf")


def quadrants_png(path):
    # 8 by 4 pixels: red, green on the top half; blue, yellow below.
    rows = b""
    for y in range(4):
        rows += b"\0"
        for x in range(8):
            top, left = y < 2, x < 4
            rows += bytes((255, 0, 0) if top and left else (0, 255, 0) if top else
                          (0, 0, 255) if left else (255, 255, 0))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 4, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def image():
    # An image beside the drawing, shown upright and turned.
    quadrants_png("quadrants.png")
    doc, msp = new()
    img = doc.add_image_def(filename="quadrants.png", size_in_pixel=(8, 4))
    msp.add_image(img, insert=(0, 0), size_in_units=(40, 20))
    turned = msp.add_image(img, insert=(60, 0), size_in_units=(40, 20), rotation=30)
    doc.saveas("image.dxf")


def linetypes():
    doc, msp = new(setup=True)
    names = ["CONTINUOUS", "DASHED", "HIDDEN", "CENTER", "DASHDOT", "DOT", "PHANTOM", "BORDER"]
    for i, name in enumerate(names):
        if name not in doc.linetypes:
            continue
        msp.add_line((0, i * 10), (100, i * 10), dxfattribs={"linetype": name, "ltscale": 1.0})
    msp.add_circle((130, 35), 30, dxfattribs={"linetype": "DASHED"})
    msp.add_arc((130, 35), 20, 0, 180, dxfattribs={"linetype": "CENTER"})
    doc.header["$LTSCALE"] = 4.0
    doc.saveas("linetypes.dxf")


def lineweights():
    doc, msp = new()
    doc.header["$LWDISPLAY"] = 1
    for i, lw in enumerate([0, 13, 25, 50, 100, 200]):
        msp.add_line((0, i * 10), (100, i * 10), dxfattribs={"lineweight": lw})
    doc.saveas("lineweights.dxf")


def hatches():
    doc, msp = new()
    h = msp.add_hatch(color=1)
    h.paths.add_polyline_path([(0, 0), (40, 0), (40, 40), (0, 40)], is_closed=True)
    h.paths.add_polyline_path([(10, 10), (30, 10), (30, 30), (10, 30)], is_closed=True)
    h = msp.add_hatch(color=5)
    h.set_pattern_fill("ANSI31", scale=2.0)
    h.paths.add_polyline_path([(50, 0), (90, 0), (90, 40), (50, 40)], is_closed=True)
    h = msp.add_hatch(color=3)
    h.set_pattern_fill("NET", scale=3.0, angle=30)
    ep = h.paths.add_edge_path()
    ep.add_arc((120, 20), 20, 0, 360)
    h = msp.add_hatch()
    h.set_gradient((255, 0, 0), (0, 0, 255))
    h.paths.add_polyline_path([(0, 50), (40, 50), (20, 90)], is_closed=True)
    doc.saveas("hatches.dxf")


def texts(font, name, bigfont=""):
    doc, msp = new()
    style = doc.styles.new("S", dxfattribs={"font": font})
    if bigfont:
        style.dxf.bigfont = bigfont
    y = 0
    for align in [TextEntityAlignment.LEFT, TextEntityAlignment.CENTER, TextEntityAlignment.RIGHT,
                  TextEntityAlignment.MIDDLE, TextEntityAlignment.TOP_LEFT, TextEntityAlignment.MIDDLE_CENTER,
                  TextEntityAlignment.BOTTOM_RIGHT]:
        msp.add_line((40, y - 1), (40, y + 1), dxfattribs={"color": 1})
        msp.add_line((39, y), (41, y), dxfattribs={"color": 1})
        t = msp.add_text("Align %s 123" % align.name, height=2.5, dxfattribs={"style": "S"})
        t.set_placement((40, y), align=align)
        y -= 6
    # Aligned text grows to the width between its points (clear of the
    # text above); fit text keeps its height.
    y -= 14
    t = msp.add_text("ALIGNED", height=2.5, dxfattribs={"style": "S"})
    t.set_placement((0, y), (60, y), align=TextEntityAlignment.ALIGNED)
    y -= 10
    t = msp.add_text("FIT", height=2.5, dxfattribs={"style": "S"})
    t.set_placement((0, y), (60, y), align=TextEntityAlignment.FIT)
    y -= 10
    msp.add_text("%%c25 %%p0.1 45%%d 中文字", height=3, dxfattribs={"style": "S", "insert": (0, y)})
    y -= 10
    msp.add_mtext("Paragraph text wraps inside its width\\Pand starts a new line here. 段落文字",
                  dxfattribs={"style": "S", "char_height": 2.5, "width": 40, "insert": (0, y)})
    doc.saveas(name)


def block():
    doc, msp = new()
    b = doc.blocks.new("TAG")
    b.add_circle((0, 0), 5)
    b.add_line((-5, 0), (5, 0), dxfattribs={"color": 0})  # by block
    b.add_attdef("NAME", (0, -8), dxfattribs={"height": 2})
    for i in range(3):
        ref = msp.add_blockref("TAG", (i * 20, 0), dxfattribs={"color": i + 1, "xscale": 1 + i * 0.5,
                                                                "yscale": 1 + i * 0.5, "rotation": i * 15})
        ref.add_auto_attribs({"NAME": "P%d" % i})
    doc.saveas("block.dxf")


def viewport():
    doc, msp = new()
    msp.add_circle((0, 0), 10)
    msp.add_line((-20, -20), (20, 20), dxfattribs={"color": 1})
    # Longer than the viewport shows: cut at its frame.
    msp.add_line((-100, 5), (100, 5), dxfattribs={"color": 3})
    layout = doc.layouts.new("Sheet")
    layout.page_setup(size=(297, 210), margins=(10, 10, 10, 10), units="mm")
    layout.add_viewport(center=(100, 100), size=(120, 90), view_center_point=(0, 0), view_height=50)
    layout.add_line((0, 0), (200, 0))
    layout.add_text("Sheet", height=5, dxfattribs={"insert": (10, 180)})
    doc.set_modelspace_vport(60, (0, 0))
    doc.saveas("viewport.dxf")


def dimension():
    doc, msp = new(setup=True)
    msp.add_line((0, 0), (50, 0))
    # Sizes a sheet shows: 3-unit text in the standard style, closed filled
    # arrows.
    sizes = {"dimtxt": 3.0, "dimasz": 3.0, "dimexo": 1.0, "dimexe": 1.5, "dimgap": 0.75, "dimblk": "",
             "dimtxsty": "Standard", "dimtad": 1, "dimdec": 0}
    dim = msp.add_linear_dim(base=(0, 12), p1=(0, 0), p2=(50, 0), dimstyle="Standard", override=sizes)
    dim.render()
    doc.saveas("dimension.dxf")


curves()
plain()
shapes()
entities()
image()
linetypes()
lineweights()
hatches()
texts("txt.shx", "text_shx.dxf", "gbcbig.shx")
texts("simplex.shx", "text_simplex.dxf")
texts("arial.ttf", "text_ttf.dxf")
block()
viewport()
dimension()
