#!/usr/bin/python3
"""Reads every drawing the golden cases saved with ezdxf, an independent
DXF reader, in one interpreter: each drawing must load and pass ezdxf's
audit without errors. Reports each case by name; fails when ezdxf is
missing, when a case's drawing does not load or has errors.

usage: ezdxf_check.py OUT_FOLDER CASE...
"""
import os
import sys


def main(argv):
    if len(argv) < 2:
        print("usage: ezdxf_check.py OUT_FOLDER CASE...")
        return 2
    out, cases = argv[0], argv[1:]
    try:
        import ezdxf
    except ImportError:
        print("FAIL: python3-ezdxf is not installed (apt-get install python3-ezdxf)")
        return 1
    failed = 0
    read = 0
    for case in cases:
        path = os.path.join(out, case, "drawing.dxf")
        if not os.path.exists(path):
            print(f"{case}: no saved drawing (the case saves none, or its run failed)")
            continue
        try:
            doc = ezdxf.readfile(path)
        except Exception as e:  # a structure error or a broken file
            failed += 1
            print(f"FAIL {case}: ezdxf cannot read the drawing: {e}")
            continue
        read += 1
        auditor = doc.audit()
        if auditor.has_errors:
            failed += 1
            print(f"FAIL {case}: ezdxf's audit finds {len(auditor.errors)} errors:")
            for e in auditor.errors[:20]:
                print(f"    {e.code}: {e.message}")
        else:
            kinds = {}
            for e in doc.modelspace():
                kinds[e.dxftype()] = kinds.get(e.dxftype(), 0) + 1
            summary = ", ".join(f"{n} {k}" for k, n in sorted(kinds.items())) or "empty"
            print(f"ok {case}: {doc.dxfversion}, model space: {summary}")
    print(f"{read} drawings read by ezdxf {ezdxf.__version__}, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
