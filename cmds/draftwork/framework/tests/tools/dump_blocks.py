"""Reads DXF files with the independent reader and prints the contents of
the blocks whose names are given, one line per entity, after auditing.

  dump_blocks.py FILE NAME...

Lines: "AUDIT <errors>", then per block "BLOCK <name> <count>" and per
entity "<type> <values...>" with numbers rounded to 7 places.
"""
import sys

import ezdxf


def num(v):
    return "%.7f" % v


def pt(p):
    return ",".join(num(c) for c in (p[0], p[1], p[2] if len(p) > 2 else 0.0))


def main():
    path, names = sys.argv[1], sys.argv[2:]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("AUDIT %d" % len(auditor.errors))
    for name in names:
        block = doc.blocks.get(name)
        if block is None:
            print("BLOCK %s missing" % name)
            continue
        ents = list(block)
        print("BLOCK %s %d" % (name, len(ents)))
        for e in ents:
            t = e.dxftype()
            common = "layer=%s color=%d lt=%s lw=%d" % (e.dxf.layer, e.dxf.color, e.dxf.linetype,
                                                         e.dxf.get("lineweight", -1))
            if t == "LINE":
                print("LINE %s %s %s" % (pt(e.dxf.start), pt(e.dxf.end), common))
            elif t == "CIRCLE":
                print("CIRCLE %s %s %s" % (pt(e.dxf.center), num(e.dxf.radius), common))
            elif t == "ARC":
                print("ARC %s %s %s %s %s" % (pt(e.dxf.center), num(e.dxf.radius), num(e.dxf.start_angle),
                                              num(e.dxf.end_angle), common))
            elif t == "LWPOLYLINE":
                pts = ";".join("%s,%s,%s,%s,%s" % (num(x), num(y), num(s), num(w), num(b))
                               for x, y, s, w, b in e.get_points("xyseb"))
                print("LWPOLYLINE %d %s %s %s" % (1 if e.closed else 0, num(e.dxf.get("const_width", 0.0)), pts,
                                                 common))
            elif t == "SOLID":
                print("SOLID %s %s %s %s %s" % (pt(e.dxf.vtx0), pt(e.dxf.vtx1), pt(e.dxf.vtx2), pt(e.dxf.vtx3),
                                                common))
            elif t == "ATTDEF":
                print("ATTDEF %s %s %s %s %s %d %s" % (e.dxf.tag, e.dxf.text, e.dxf.prompt, pt(e.dxf.insert),
                                                       pt(e.dxf.align_point), e.dxf.halign, num(e.dxf.height)))
            else:
                print(t)


if __name__ == "__main__":
    main()
