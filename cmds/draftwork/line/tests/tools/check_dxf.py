"""Checks the drawings that end-to-end cases saved, with the independent
reader (ezdxf), many drawings per run.

Reads lines "NAME<TAB>DRAWING<TAB>CHECKS" on stdin and prints one line per
case: "OK NAME" or "FAIL NAME: reason". Every drawing must open and pass
the auditor; then each line of the CHECKS file must hold:

  count TYPE N                     N entities of TYPE in model space
  line X,Y,Z X,Y,Z [KEY=VALUE ...] a LINE from the first point to the second
                                   (within 1e-6), with these attributes:
                                   thickness=T, layer=NAME, extrusion=X,Y,Z
  # ...                            a comment

A CHECKS name of "-" checks only that the drawing opens cleanly.
"""
import sys

import ezdxf

TOL = 1e-6


def point(text):
    values = [float(v) for v in text.split(",")]
    while len(values) < 3:
        values.append(0.0)
    return values


def near(a, b):
    return all(abs(x - y) <= TOL for x, y in zip(a, b))


def attribute_holds(entity, key, value):
    if key == "thickness":
        return abs(entity.dxf.get("thickness", 0.0) - float(value)) <= TOL
    if key == "layer":
        return entity.dxf.get("layer", "0") == value
    if key == "extrusion":
        return near(entity.dxf.get("extrusion", (0.0, 0.0, 1.0)), point(value))
    raise ValueError("unknown attribute " + key)


def check_line(msp, words):
    start, end = point(words[1]), point(words[2])
    for e in msp.query("LINE"):
        if near(e.dxf.start, start) and near(e.dxf.end, end):
            if all(attribute_holds(e, *w.split("=", 1)) for w in words[3:]):
                return None
    found = ["%s-%s" % (tuple(round(v, 6) for v in e.dxf.start), tuple(round(v, 6) for v in e.dxf.end))
             for e in msp.query("LINE")]
    return "no line %s %s %s among %s" % (words[1], words[2], " ".join(words[3:]), ", ".join(found))


def check(drawing, checks):
    try:
        doc = ezdxf.readfile(drawing)
    except Exception as exc:  # the reader's own complaint is the reason
        return "cannot read: %s" % exc
    auditor = doc.audit()
    if auditor.has_errors:
        return "auditor: " + "; ".join(str(e.message) for e in auditor.errors)
    if checks == "-":
        return None
    msp = doc.modelspace()
    with open(checks, encoding="utf-8") as f:
        for raw in f:
            words = raw.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "count":
                n = len(msp.query(words[1]))
                if n != int(words[2]):
                    return "%d %s, expected %s" % (n, words[1], words[2])
            elif words[0] == "line":
                reason = check_line(msp, words)
                if reason:
                    return reason
            else:
                return "unknown check: " + raw.strip()
    return None


def main():
    for raw in sys.stdin:
        raw = raw.rstrip("\n")
        if not raw:
            continue
        name, drawing, checks = raw.split("\t")
        try:
            reason = check(drawing, checks)
        except Exception as exc:
            reason = "check failed: %s" % exc
        print("OK " + name if reason is None else "FAIL %s: %s" % (name, reason), flush=True)


if __name__ == "__main__":
    main()
