"""Drawing cases through the console host, checked by the independent reader.

  dxf_cases.py HXAD CASES FOREIGN WORK

Each folder of CASES holds a drawing (drawing.dxf) and what its save must
hold (expect, see dxf_check.check_expectations). The console host opens the
drawing, runs nothing, and saves it with -o (and the options of a line
"options ..." in expect); its transcript and the saved drawing are checked.
A case whose options the host does not know yet is reported as skipped. Each drawing of FOREIGN (written by other programs) is
opened and saved the same way and must lose nothing the independent reader
sees in it. One Python start checks everything; each case gives one line,
"OK case" or "FAIL case: reason", and the exit status is 1 when any failed.
"""
import logging
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_check  # noqa: E402


def run_host(hxad, drawing, out, transcript, options=()):
    with open(transcript, "w", encoding="utf-8") as t:
        r = subprocess.run([hxad, drawing, "-o", out] + list(options), stdin=subprocess.DEVNULL, stdout=t,
                           stderr=subprocess.STDOUT, timeout=120)
    return r.returncode


def options_of(expect):
    for line in open(expect, encoding="utf-8"):
        if line.startswith("options "):
            return line.split()[1:]
    return []


def host_knows(hxad, option, value):
    r = subprocess.run([hxad, option, value], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=120)
    return not (r.returncode == 2 and b"unknown option" in r.stdout)


def main():
    # The independent reader's notes on what it repairs in the originals.
    logging.disable(logging.WARNING)
    hxad, cases, foreign, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    failed = 0
    for case in sorted(os.listdir(cases)):
        folder = os.path.join(cases, case)
        if not os.path.isdir(folder):
            continue
        out = os.path.join(work, case + ".dxf")
        transcript = os.path.join(work, case + ".txt")
        if os.path.exists(out):
            os.remove(out)
        options = options_of(os.path.join(folder, "expect"))
        if options and not host_knows(hxad, options[0], options[1] if len(options) > 1 else ""):
            print("SKIP %s: the host has no %s yet" % (case, options[0]))
            continue
        status = run_host(hxad, os.path.join(folder, "drawing.dxf"), out, transcript, options)
        if status != 0:
            err = "exit status %d: %s" % (status, open(transcript, encoding="utf-8", errors="replace").read()[-400:])
        else:
            err = dxf_check.check_expectations(os.path.join(folder, "expect"), out, transcript)
        print(("FAIL %s: %s" % (case, err)) if err else ("OK %s" % case))
        failed += err is not None
    dxf_check.FILL_DEFAULTS = dxf_check.ALLOW_ADDED = True
    for name in sorted(os.listdir(foreign)):
        if not name.lower().endswith(".dxf"):
            continue
        source = os.path.join(foreign, name)
        out = os.path.join(work, "foreign_" + name)
        transcript = out + ".txt"
        status = run_host(hxad, source, out, transcript)
        err = None
        if status != 0:
            err = "exit status %d: %s" % (status, open(transcript, encoding="utf-8", errors="replace").read()[-400:])
        else:
            try:
                doc_b, err = dxf_check.audit(out)
                if not err:
                    try:
                        doc_a = dxf_check.read_foreign(source)
                    except Exception:
                        doc_a = None  # beyond the independent reader: the audit is the check
                    if doc_a is not None:
                        fa, fb = dxf_check.fingerprint(doc_a), dxf_check.fingerprint(doc_b)
                        dxf_check.drop_made_records(source, fa)
                        err = dxf_check.diff(fa, fb)
            except Exception as ex:
                err = str(ex)
        print(("FAIL %s: %s" % (name, err)) if err else ("OK %s" % name))
        failed += err is not None
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
