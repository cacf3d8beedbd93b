"""Prints the coordinate system of every paper-space viewport of each drawing
named on stdin, as the independent reader (ezdxf) sees it, after its auditor.

Per drawing: "AUDIT <file> <error count>", then per viewport in file order
"VP <number> per=<71> ortho=<79> origin=<110> x=<111> y=<112> elev=<146>
ucs=<name of the 345 record or ->".
"""
import sys

import ezdxf


def vec(v):
    return ",".join("%g" % round(c, 9) for c in v)


for line in sys.stdin:
    path = line.strip()
    if not path:
        continue
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("AUDIT %s %d" % (path, len(auditor.errors)))
    for vp in doc.layouts.active_layout().query("VIEWPORT"):
        d = vp.dxf
        name = "-"
        if d.hasattr("ucs_handle"):
            rec = doc.entitydb.get(d.ucs_handle)
            name = rec.dxf.name if rec is not None else "?"
        print("VP %d per=%d ortho=%d origin=%s x=%s y=%s elev=%g ucs=%s" % (
            d.id, d.ucs_per_viewport, d.ucs_ortho_type, vec(d.ucs_origin), vec(d.ucs_x_axis),
            vec(d.ucs_y_axis), d.elevation, name))
