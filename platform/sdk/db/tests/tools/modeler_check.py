"""Checks drawings with regions and solids in the independent reader.

Reads file paths from standard input, one a line. For each prints one line:
"OK <path> <TYPE>=<bodies> ..." when the drawing opens, its auditor finds
no errors and the ACIS data of every REGION, 3DSOLID and BODY loads (the
count of bodies each holds), else "FAIL <path> <reason>".
"""
import sys

import ezdxf
from ezdxf.acis import api as acis


def check(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        return "FAIL %s audit: %s" % (path, "; ".join(str(e.message) for e in auditor.errors[:3]))
    parts = []
    for e in doc.modelspace():
        t = e.dxftype()
        if t not in ("REGION", "3DSOLID", "BODY"):
            continue
        try:
            bodies = acis.load_dxf(e)
        except Exception as ex:  # the data does not load
            return "FAIL %s %s %s: %s" % (path, t, e.dxf.handle, ex)
        parts.append("%s=%d" % (t, len(bodies)))
    return "OK %s %s" % (path, " ".join(parts))


def main():
    for line in sys.stdin:
        path = line.strip()
        if not path:
            continue
        try:
            print(check(path))
        except Exception as ex:  # any reader failure is a failure of the file
            print("FAIL %s %s" % (path, ex))


main()
