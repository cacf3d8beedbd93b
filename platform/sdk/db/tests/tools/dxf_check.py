"""Drawing checks with the independent reader (ezdxf), batched per run.

  dxf_check.py make OUTDIR        writes reference drawings of every version
  dxf_check.py compare            reads "A<TAB>B" lines on stdin: B must hold the
                                  entities and values of A, and pass the auditor
  dxf_check.py audit              reads file names on stdin: each must open and
                                  pass the auditor
  dxf_check.py expect             reads "EXPECT<TAB>SAVED[<TAB>TRANSCRIPT]" lines:
                                  SAVED must pass the auditor and hold what the
                                  file EXPECT says (see check_expectations)
  dxf_check.py foreign            reads "A<TAB>B" lines: A is a drawing written by
                                  another program (read in recovery mode when it
                                  is damaged), B our save of it; B must pass the
                                  auditor and lose nothing of A (values equal to
                                  their defaults may be left out; what B adds to
                                  tables is allowed)

Each checked file gives one line: "OK <file>" or "FAIL <file>: <reason>".
"""
import math
import os
import sys

import ezdxf
from ezdxf.math import Vec3

IGNORED = {"handle", "owner", "xdata", "reactors", "extension_dict",
           # the reader makes these itself for drawings that lack them
           "material_handle", "plotstyle_handle"}


def make_xdata(entity, text):
    entity.set_xdata("HXTEST", [(1000, text), (1040, 2.5), (1070, 7), (1010, (1, 2, 3))])


def make(outdir):
    for ver, name in (("R12", "ezdxf_r12.dxf"), ("R2000", "ezdxf_r2000.dxf"), ("R2018", "ezdxf_r2018.dxf")):
        doc = ezdxf.new(ver, setup=True)
        doc.appids.new("HXTEST")
        r12 = ver == "R12"
        doc.layers.add("WALLS", color=3, linetype="DASHED")
        doc.layers.add("HIDDEN", color=5)
        lay = doc.layers.get("HIDDEN")
        lay.off()
        lay.lock()
        if not r12:
            doc.layers.get("WALLS").dxf.lineweight = 35
        doc.styles.add("ROMANS", font="romans.shx")
        msp = doc.modelspace()
        line = msp.add_line((0, 0, 0), (10, 5, 1), dxfattribs={"layer": "WALLS", "color": 1})
        make_xdata(line, "line data")
        msp.add_point((1, 2, 3))
        msp.add_circle((5, 5), 2.5, dxfattribs={"linetype": "DASHED", "ltscale": 2.0})
        msp.add_circle((1, 1, 1), 1.5, dxfattribs={"extrusion": (0, 0.6, 0.8)})
        msp.add_arc((3, 4), 2, 30, 150)
        msp.add_text("Hello", dxfattribs={"height": 2.0, "rotation": 30, "style": "ROMANS", "insert": (1, 2)})
        t = msp.add_text("Aligned", dxfattribs={"height": 1.0, "halign": 1, "valign": 2})
        t.dxf.align_point = (4, 4, 0)
        t.dxf.insert = (3, 3.5, 0)
        msp.add_solid([(0, 0), (1, 0), (0, 1), (1, 1)])
        msp.add_trace([(2, 0), (3, 0), (2, 1), (3, 1)])
        msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)], dxfattribs={"invisible": 2})
        msp.add_polyline2d([(0, 0), (3, 0), (3, 3)], dxfattribs={"closed": True})
        p2 = msp.add_polyline2d([(0, 0, 0, 0, 0.5), (5, 0, 0.2, 0.4, 0), (5, 5, 0, 0, 0)], format="xyseb")
        p2.dxf.layer = "WALLS"
        msp.add_polyline3d([(0, 0, 0), (1, 2, 3), (4, 5, 6)])
        mesh = msp.add_polymesh((3, 3))
        for m in range(3):
            for n in range(3):
                mesh.set_mesh_vertex((m, n), (m, n, m * n))
        pf = msp.add_polyface()
        pf.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
        pf.append_face([(1, 0, 0), (2, 0, 0), (2, 1, 0)])
        blk = doc.blocks.new("DOOR", base_point=(0, 0))
        blk.add_line((0, 0), (1, 0))
        blk.add_circle((0.5, 0.5), 0.25)
        blk.add_attdef("TAG1", (0, 1), dxfattribs={"height": 0.5, "prompt": "Door tag"})
        blk.add_attdef("TAG2", (0, 2), dxfattribs={"height": 0.5, "prompt": "Second", "flags": 1})
        ref = msp.add_blockref("DOOR", (10, 10), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 45})
        ref.add_attrib("TAG1", "D-101", (10, 12))
        ref.add_attrib("TAG2", "hidden", (10, 14))
        msp.add_blockref("DOOR", (20, 10), dxfattribs={"column_count": 3, "row_count": 2, "column_spacing": 2,
                                                       "row_spacing": 3})
        if not r12:
            msp.add_ray((0, 0, 0), (1, 1, 0))
            msp.add_xline((1, 1, 0), (0, 1, 0))
            msp.add_ellipse((0, 0), major_axis=(4, 1), ratio=0.5, start_param=0.2, end_param=5.0)
            msp.add_spline([(0, 0), (1, 2), (3, 3), (5, 1), (6, 0)])
            msp.add_open_spline([(0, 0, 0), (2, 2, 0), (4, 0, 0), (6, 3, 0)], degree=3)
            msp.add_rational_spline([(0, 0, 0), (2, 2, 0), (4, 0, 0), (6, 3, 0)], weights=[1, 2, 3, 1], degree=3)
            msp.add_helix(radius=3, pitch=1.5, turns=2.5, ccw=False, dxfattribs={"layer": "WALLS"})
            lw = msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (5, 0, 0.2, 0.3, 0), (5, 5, 0, 0, -0.4), (0, 5)],
                                    format="xyseb", dxfattribs={"closed": True})
            make_xdata(lw, "poly data")
            msp.add_lwpolyline([(0, 0), (2, 1), (4, 0)], dxfattribs={"const_width": 0.25, "elevation": 1.5})
            msp.add_mtext("Line one\\PLine two", dxfattribs={"char_height": 1.2, "insert": (2, 8), "width": 20,
                                                              "attachment_point": 5, "rotation": 15})
            hatch = msp.add_hatch(color=2)
            hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
            hatch.paths.add_polyline_path([(2, 2), (4, 2), (4, 4)], is_closed=True)
            hatch.set_pattern_fill("ANSI31", scale=0.5, angle=15)
            h2 = msp.add_hatch()
            ep = h2.paths.add_edge_path()
            ep.add_line((0, 0), (10, 0))
            ep.add_arc((10, 5), 5, -90, 90)
            ep.add_line((10, 10), (0, 10))
            ep.add_ellipse((0, 5), (0, 5), 0.5, 90, 270)
            h2.set_solid_fill(color=3)
            if ver != "R2000":
                h3 = msp.add_hatch()
                h3.paths.add_polyline_path([(20, 0), (30, 0), (30, 10)], is_closed=True)
                h3.set_gradient((255, 0, 0), (0, 0, 255), rotation=30, name="LINEAR")
            dim = msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(5, 0))
            dim.render()
            msp.add_aligned_dim(p1=(0, 0), p2=(3, 4), distance=1).render()
            msp.add_radius_dim(center=(5, 5), radius=2.5, angle=45).render()
            msp.add_diameter_dim(center=(5, 5), radius=2.5, angle=30).render()
            msp.add_angular_dim_3p(base=(5, 5), center=(0, 0), p1=(3, 0), p2=(0, 3)).render()
            msp.add_ordinate_x_dim(feature_location=(3, 4), offset=(2, 3)).render()
            msp.add_leader([(0, 0), (2, 2), (4, 2)])
            tol = msp.new_entity("TOLERANCE", {"content": "{\\Fgdt;j}%%v0.5", "insert": (5, 5, 0),
                                               "dimstyle": "Standard"})
            msp.add_mline([(0, 0), (5, 0), (5, 5)])
            region = msp.add_region()
            region.sat = ["400 26 1 0", "8 ezdxf test data", "region-data", "End-of-ACIS-data"]
            idef = doc.add_image_def("image.png", size_in_pixel=(100, 50))
            msp.add_image(idef, insert=(0, 0), size_in_units=(10, 5), rotation=0)
            psp = doc.layout("Layout1")
            psp.add_viewport(center=(100, 100), size=(100, 80), view_center_point=(5, 5), view_height=20)
            psp.add_line((0, 0), (50, 50))
            g = doc.groups.new("FURNITURE")
            g.extend([line, lw])
            d = doc.rootdict.add_new_dict("HX_SETTINGS")
            xr = d.add_xrecord("DATA")
            xr.reset([(1, "text value"), (40, 1.25), (70, 3)])
            ext = line.new_extension_dict()
            ext.dictionary.add_xrecord("NOTE").reset([(1, "on the line")])
        doc.saveas(os.path.join(outdir, name))


NAME_KEYS = {"layer", "linetype", "style", "dimstyle", "name", "text_style", "dimtxsty"}


def close(a, b, key=None):
    if key in NAME_KEYS and isinstance(a, str) and isinstance(b, str):
        return a.upper() == b.upper()
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(float(a), float(b), rel_tol=1e-9, abs_tol=1e-9)
    if isinstance(a, (tuple, list, Vec3)) and isinstance(b, (tuple, list, Vec3)):
        a, b = list(a), list(b)
        return len(a) == len(b) and all(close(x, y) for x, y in zip(a, b))
    return a == b


FILL_DEFAULTS = False


def defaults(e):
    """Every attribute of the entity's kind that has a default, with it."""
    d = {}
    try:
        for k in list(e.DXFATTRIBS._attribs):
            if k in IGNORED:
                continue
            v = e.dxf.get_default(k)
            if v is not None:
                d[k] = tuple(v) if isinstance(v, Vec3) else v
    except Exception:
        pass
    return d


def attribs(e):
    # An attribute left out reads as its default.
    d = defaults(e) if FILL_DEFAULTS else {}
    for k, v in e.dxf.all_existing_dxf_attribs().items():
        if k in IGNORED:
            continue
        d[k] = tuple(v) if isinstance(v, Vec3) else v
    return d


def geometry(e):
    t = e.dxftype()
    g = {}
    try:
        if t == "LWPOLYLINE":
            g["points"] = [tuple(p) for p in e.get_points("xyseb")]
        elif t == "POLYLINE":
            g["vertices"] = [(tuple(v.dxf.location), v.dxf.flags, v.dxf.get("start_width", 0),
                              v.dxf.get("end_width", 0), v.dxf.get("bulge", 0),
                              [v.dxf.get("vtx%d" % i, 0) for i in range(4)]) for v in e.vertices]
        elif t in ("SPLINE", "HELIX"):
            g["ctrl"] = [tuple(p) for p in e.control_points]
            g["fit"] = [tuple(p) for p in e.fit_points]
            g["knots"] = list(e.knots)
            g["weights"] = list(e.weights)
        elif t == "INSERT":
            g["attribs"] = [(a.dxf.tag, a.dxf.text, tuple(a.dxf.insert)) for a in e.attribs]
        elif t == "HATCH":
            paths = []
            for p in e.paths:
                if hasattr(p, "vertices"):
                    paths.append(("poly", p.path_type_flags, [tuple(v) for v in p.vertices], p.is_closed))
                else:
                    paths.append(("edges", p.path_type_flags, [edge_fp(ed) for ed in p.edges]))
            g["paths"] = paths
            if e.pattern:
                g["pattern"] = [(tuple(l.base_point), l.angle, tuple(l.offset), list(l.dash_length_items))
                                for l in e.pattern.lines]
            if e.gradient:
                g["gradient"] = (e.gradient.color1, e.gradient.color2, e.gradient.name, e.gradient.rotation)
        elif t == "MTEXT":
            g["text"] = e.text
        elif t == "MLINE":
            g["vertices"] = [(tuple(v.location), tuple(v.line_direction), tuple(v.miter_direction)) for v in e.vertices]
        elif t == "LEADER":
            g["vertices"] = [tuple(v) for v in e.vertices]
        elif t in ("REGION", "3DSOLID", "BODY"):
            g["sat"] = list(e.sat)
        elif t == "IMAGE":
            g["boundary"] = [tuple(v) for v in e.boundary_path]
    except Exception as ex:  # a reader failure is a difference too
        g["error"] = str(ex)
    if e.has_xdata("HXTEST"):
        g["xdata"] = [(c, tuple(v) if isinstance(v, Vec3) else v) for c, v in e.get_xdata("HXTEST")]
    return g


def plain(v):
    if isinstance(v, (Vec3, tuple)) or type(v).__name__ in ("Vec2", "Vec3"):
        return tuple(v)
    if isinstance(v, list):
        return [plain(x) for x in v]
    return v


def edge_fp(ed):
    d = {}
    for k in dir(ed):
        if k.startswith("_") or k in ("type", "EDGE_TYPE"):
            continue
        v = getattr(ed, k)
        if callable(v):
            continue
        d[k] = plain(v)
    return (type(ed).__name__, d)


def entity_fp(e):
    return (e.dxftype(), attribs(e), geometry(e))


def fingerprint(doc):
    fp = {}
    fp["layers"] = {l.dxf.name.upper(): attribs(l) for l in doc.layers}
    fp["linetypes"] = {l.dxf.name.upper(): (l.dxf.get("description", ""), [t for t in l.pattern_tags.tags if t.code != 5])
                       for l in doc.linetypes}
    fp["styles"] = {s.dxf.name.upper(): attribs(s) for s in doc.styles}
    fp["dimstyles"] = {s.dxf.name.upper(): attribs(s) for s in doc.dimstyles}
    fp["modelspace"] = [entity_fp(e) for e in doc.modelspace()]
    fp["paperspace"] = [entity_fp(e) for e in doc.layout("Layout1")] if "Layout1" in doc.layouts else []
    blocks = {}
    for b in doc.blocks:
        if b.name.lower().startswith("*model_space") or b.name.lower().startswith("*paper_space"):
            continue
        blocks[b.name.upper()] = [entity_fp(e) for e in b]
    fp["blocks"] = blocks
    if doc.dxfversion > "AC1009":
        fp["groups"] = {name: [e.dxf.handle for e in g] for name, g in doc.groups}
        fp["rootdict"] = sorted(k for k in doc.rootdict.keys() if k.startswith("HX"))
    return fp


referenced_layers = set()


ALLOW_ADDED = False


def diff(a, b, path=""):
    if isinstance(a, dict) and isinstance(b, dict):
        for k in a:
            if k not in b:
                return "%s/%s missing" % (path, k)
            d = diff(a[k], b[k], "%s/%s" % (path, k))
            if d:
                return d
        for k in b:
            if k not in a and not (path == "/layers" and k in referenced_layers) and not ALLOW_ADDED:
                return "%s/%s added" % (path, k)
        return None
    if isinstance(a, (list, tuple)) and isinstance(b, (list, tuple)) and not close(a, b):
        if len(a) != len(b):
            return "%s: %d items, now %d" % (path, len(a), len(b))
        for i, (x, y) in enumerate(zip(a, b)):
            d = diff(x, y, "%s[%d]" % (path, i))
            if d:
                return d
        return None
    if not close(a, b, path.rsplit("/", 1)[-1]):
        return "%s: %r, now %r" % (path, a, b)
    return None


def audit(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        return doc, "auditor errors: " + "; ".join(str(e.message) for e in auditor.errors[:5])
    return doc, None


def drop_made_records(path, fp):
    """Leaves out the table records the independent reader made itself for
    a drawing that lacks them (no record of that name is in the file)."""
    with open(path, "rb") as f:
        lines = [l.strip() for l in f.read().decode("utf-8", "replace").splitlines()]
    tables = {"LAYER": "layers", "LTYPE": "linetypes", "STYLE": "styles", "DIMSTYLE": "dimstyles"}
    present = {t: set() for t in tables.values()}
    kind = None
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if code == "0":
            kind = tables.get(value.upper())
        elif code == "2" and kind:
            present[kind].add(value.upper())
            kind = None
    for table, names in present.items():
        for name in list(fp[table]):
            if name not in names:
                del fp[table][name]


def parse_value(text):
    text = text.strip()
    if "," in text:
        try:
            return tuple(float(x) for x in text.split(","))
        except ValueError:
            return text
    try:
        return float(text)
    except ValueError:
        return text


def attribute(e, name):
    if name == "text":
        return e.text if e.dxftype() == "MTEXT" else e.dxf.get("text")
    if name == "columns":
        return e.columns.count if getattr(e, "has_columns", False) else 1
    v = e.dxf.get(name)
    return tuple(v) if isinstance(v, Vec3) or type(v).__name__ in ("Vec2", "Vec3") else v


def same(actual, expected):
    if isinstance(expected, str) and expected.startswith("~ "):
        return isinstance(actual, str) and expected[2:] in actual
    if isinstance(expected, tuple) and isinstance(actual, tuple):
        actual = actual + (0.0,) * (len(expected) - len(actual))
        return len(actual) == len(expected) and all(math.isclose(a, b, abs_tol=1e-9) for a, b in zip(actual, expected))
    if isinstance(expected, float) and isinstance(actual, (int, float)):
        return math.isclose(float(actual), expected, abs_tol=1e-9)
    if isinstance(expected, float) and expected == int(expected) and isinstance(actual, str):
        return actual == str(int(expected))
    return str(actual) == str(expected)


def header_text(path):
    """The header variables of a saved file as written, by name."""
    with open(path, "rb") as f:
        lines = [l.strip() for l in f.read().decode("utf-8", "replace").splitlines()]
    found = {}
    for i in range(0, len(lines) - 1, 2):
        if lines[i] == "9":
            found[lines[i + 1]] = True
        if lines[i] == "0" and lines[i + 1] == "ENDSEC" and found:
            break
    return found


def check_expectations(expect_path, saved, transcript):
    """Each line of an expectation file is one check of the saved drawing:
         version AC1009                 the version the drawing was saved in
         count KIND N                   N entities of KIND in model space (* any kind)
         entity KIND I ATTR VALUE       the I-th entity of KIND in model space
         block NAME count N             N entities in block NAME
         block NAME KIND I ATTR VALUE   an entity of block NAME
         layer NAME ATTR VALUE          a layer's attribute
         header $VAR absent|VALUE       a header variable
         objects KIND N [ATTR=VALUE]    N objects of KIND (with that attribute)
         xdata KIND I APP CODE:VALUE...  the extended data of an application
         handles unique                 no two objects share a handle
         file valid-utf8                the file's bytes are valid UTF-8
         transcript TEXT                the transcript (or repair report) holds TEXT
         options ARGS...                options of the console host's save
       VALUE: numbers, "x,y,z" points, or text; "~ TEXT" means "contains"."""
    try:
        doc = ezdxf.readfile(saved)
        auditor = doc.audit()
    except Exception as ex:
        return "the independent reader fails: %s" % ex
    if auditor.has_errors:
        return "auditor errors: " + "; ".join(str(e.message) for e in auditor.errors[:5])
    msp = doc.modelspace()
    for raw in open(expect_path, encoding="utf-8"):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        w = line.split(None, 1)
        what, rest = w[0], (w[1] if len(w) > 1 else "")
        try:
            if what == "version":
                if doc.dxfversion != rest:
                    return "%s: saved as %s" % (line, doc.dxfversion)
            elif what == "count":
                kind, n = rest.split()
                got = len(msp) if kind == "*" else len(msp.query(kind))
                if got != int(n):
                    return "%s: %d found" % (line, got)
            elif what in ("entity", "block"):
                if what == "block":
                    name, rest = rest.split(None, 1)
                    layout = doc.blocks.get(name)
                    if layout is None:
                        return "%s: no such block" % line
                    if rest.startswith("count "):
                        if len(layout) != int(rest.split()[1]):
                            return "%s: %d found" % (line, len(layout))
                        continue
                else:
                    layout = msp
                kind, index, attr, value = (rest.split(None, 3) + [""])[:4]
                found = layout.query(kind)
                if int(index) >= len(found):
                    return "%s: only %d %s" % (line, len(found), kind)
                actual = attribute(found[int(index)], attr)
                if not same(actual, parse_value(value) if not value.startswith("~ ") else value):
                    return "%s: %r found" % (line, actual)
            elif what == "layer":
                name, attr, value = rest.split(None, 2)
                layer = doc.layers.get(name)
                if not same(attribute(layer, attr), parse_value(value)):
                    return "%s: %r found" % (line, attribute(layer, attr))
            elif what == "header":
                name, value = rest.split(None, 1)
                present = name in header_text(saved)
                if value == "absent":
                    if present:
                        return "%s: present" % line
                elif not same(doc.header.get(name), parse_value(value)):
                    return "%s: %r found" % (line, doc.header.get(name))
            elif what == "objects":
                parts = rest.split(None, 2)
                kind, n = parts[0], int(parts[1])
                objs = list(doc.objects.query(kind))
                if len(parts) > 2:
                    attr, value = parts[2].split("=", 1)
                    objs = [o for o in objs if str(o.dxf.get(attr, "")) == value]
                if len(objs) != n:
                    return "%s: %d found" % (line, len(objs))
            elif what == "handles":
                seen = set()
                with open(saved, "rb") as f:
                    lines = [l.strip() for l in f.read().decode("utf-8", "replace").splitlines()]
                for i in range(0, len(lines) - 1, 2):
                    if lines[i] in ("5", "105"):
                        if lines[i + 1] in seen:
                            return "%s: %s twice" % (line, lines[i + 1])
                        seen.add(lines[i + 1])
            elif what == "xdata":
                kind, index, app, items = (rest.split(None, 3) + [""])[:4]
                e = msp.query(kind)[int(index)]
                actual = " ".join("%d:%s" % (c, v) for c, v in e.get_xdata(app)) if e.has_xdata(app) else ""
                if actual != items:
                    return "%s: %r found" % (line, actual)
            elif what == "file":
                with open(saved, "rb") as f:
                    f.read().decode("utf-8")
            elif what == "options":
                pass  # for the host that saves the drawing
            elif what == "transcript":
                text = open(transcript, encoding="utf-8", errors="replace").read() if transcript else ""
                if rest not in text:
                    return "%s: not in the transcript" % line
            else:
                return "%s: unknown check" % line
        except Exception as ex:
            return "%s: %s" % (line, ex)
    return None


def read_foreign(path):
    try:
        return ezdxf.readfile(path)
    except Exception:
        from ezdxf import recover
        doc, _ = recover.readfile(path)
        return doc


def main():
    global FILL_DEFAULTS, ALLOW_ADDED
    mode = sys.argv[1]
    if mode == "foreign":
        FILL_DEFAULTS = ALLOW_ADDED = True
    if mode == "make":
        make(sys.argv[2])
        print("made")
        return
    for line in sys.stdin:
        line = line.rstrip("\n")
        if not line:
            continue
        try:
            if mode == "expect":
                parts = line.split("\t")
                err = check_expectations(parts[0], parts[1], parts[2] if len(parts) > 2 else None)
                print(("FAIL %s: %s" % (parts[0], err)) if err else ("OK %s" % parts[0]))
            elif mode == "audit":
                _, err = audit(line)
                print(("FAIL %s: %s" % (line, err)) if err else ("OK %s" % line))
            else:
                a, b = line.split("\t")
                doc_b, err = audit(b)
                if err:
                    print("FAIL %s: %s" % (b, err))
                    continue
                if mode == "foreign":
                    try:
                        doc_a = read_foreign(a)
                    except Exception:
                        # Beyond what the independent reader can read: our
                        # save must still pass its auditor.
                        print("OK %s (audit only)" % b)
                        continue
                else:
                    doc_a = ezdxf.readfile(a)
                referenced_layers.clear()
                for layout in doc_a.layouts_and_blocks():
                    referenced_layers.update(e.dxf.layer.upper() for e in layout if e.dxf.hasattr("layer"))
                fa, fb = fingerprint(doc_a), fingerprint(doc_b)
                if mode == "foreign":
                    drop_made_records(a, fa)
                d = diff(fa, fb)
                print(("FAIL %s: %s" % (b, d)) if d else ("OK %s" % b))
        except Exception as ex:
            print("FAIL %s: %s" % (line, ex))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
