#!/usr/bin/python3
"""Lists the includes between the families of the deliverables built from
families (the command families of draftwork.hxm with its module assembly,
the areas of libtoolbelt.so) and fails when

  - the families include each other in a cycle,
  - a family includes the module assembly (module/ may include the
    families; none may include it back),
  - a family includes a family its CMakeLists.txt does not name in
    FAMILIES (so the build's declared layers are the real ones),
  - two families have a public header of the same name.

usage: include-graph.py [SOURCE_ROOT]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FAMILY_CALL = re.compile(r"hx_family\(\s*(\w+)\s+([\w.-]+)(.*?)\)", re.S)
DELIVERABLES = [("draftwork", "cmds/draftwork", "module"), ("toolbelt", "toolbelt", None)]


def sources(folder):
    for base, _, names in os.walk(folder):
        for n in sorted(names):
            if n.endswith((".h", ".hpp", ".cpp")):
                yield os.path.join(base, n)


def declared_families(cmake_file):
    if not os.path.exists(cmake_file):
        return None
    text = open(cmake_file, encoding="utf-8").read()
    m = FAMILY_CALL.search(text)
    if not m:
        return None
    words = m.group(3).split()
    keys = {"FAMILIES", "PUBLIC_LIBS", "LIBS", "TEST_LIBS", "TEST_DEPENDS"}
    out, on = set(), False
    for w in words:
        if w in keys:
            on = w == "FAMILIES"
        elif on:
            out.add(w)
    return out


def find_cycles(graph):
    """Strongly connected components with more than one family (or a
    family including itself): each is a cycle."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1 or v in graph.get(v, ()):
                result.append(sorted(comp))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return result


def check(root, owner, rel, assembly):
    folder = os.path.join(root, rel)
    families = sorted(d for d in os.listdir(folder)
                      if os.path.isdir(os.path.join(folder, d, "src")) or os.path.isdir(os.path.join(folder, d, "include")))
    errors = []
    header_of = {}
    for f in families:
        inc = os.path.join(folder, f, "include")
        if os.path.isdir(inc):
            for h in sorted(os.listdir(inc)):
                if h in header_of and header_of[h] != f:
                    errors.append(f"{owner}: {h} is a public header of both {header_of[h]} and {f}")
                header_of[h] = f
    graph = {f: set() for f in families}
    files_of = {}
    for f in families:
        for part in ("include", "src"):
            for path in sources(os.path.join(folder, f, part)):
                for name in INCLUDE.findall(open(path, encoding="utf-8", errors="replace").read()):
                    g = header_of.get(os.path.basename(name))
                    if g and g != f:
                        graph[f].add(g)
                        files_of.setdefault((f, g), []).append(os.path.relpath(path, root) + " -> " + name)
    edges = sum(len(v) for v in graph.values())
    print(f"{owner}: {len(families)} families, {edges} family-to-family includes")
    for f in families:
        if graph[f]:
            listed = ", ".join(f"{g} ({len(files_of[(f, g)])})" for g in sorted(graph[f]))
            print(f"  {f} -> {listed}")
    for f in families:
        declared = declared_families(os.path.join(folder, f, "CMakeLists.txt"))
        if declared is None:
            errors.append(f"{owner}/{f}: no hx_family call in its CMakeLists.txt")
            continue
        for g in sorted(graph[f] - declared):
            errors.append(f"{owner}/{f} includes {g} without naming it in FAMILIES: {files_of[(f, g)][0]}")
    if assembly:
        for f in families:
            if f != assembly and assembly in graph[f]:
                errors.append(f"{owner}/{f} includes the module assembly: {files_of[(f, assembly)][0]}")
    for cycle in find_cycles(graph):
        errors.append(f"{owner}: the families {' -> '.join(cycle + cycle[:1])} include each other in a cycle")
    return errors


def main(argv):
    root = os.path.abspath(argv[0] if argv else os.path.join(os.path.dirname(__file__), ".."))
    errors = []
    for owner, rel, assembly in DELIVERABLES:
        if os.path.isdir(os.path.join(root, rel)):
            errors += check(root, owner, rel, assembly)
    for e in errors:
        print("ERROR: " + e)
    if not errors:
        print("no cycle, no undeclared include")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
