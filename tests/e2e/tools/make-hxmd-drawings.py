#!/usr/bin/python3
"""Writes the start drawings (drawing.dxf) of the general command library's
golden cases with ezdxf, an independent writer. Run it from anywhere:

    /usr/bin/python3 hxmd/e2e/make-start-drawings.py
"""
import os
import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def case(area, name):
    return os.path.join(ROOT, area, "tests", "e2e", name, "drawing.dxf")


def purge_drawing():
    """Layers, blocks, groups, texts and zero-length lines for -PURGE: some
    used, some unused, some used only by what is unused."""
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    for name in ("TEMP1", "TEMP2", "TEMP3", "KEEP"):
        doc.layers.add(name)
    doc.layers.add("LOCKED").lock()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "TEMP2"})
    holder = doc.blocks.new("HOLDER")
    holder.add_line((0, 0), (1, 1), dxfattribs={"layer": "TEMP3"})
    used = doc.blocks.new("USED")
    used.add_circle((0, 0), 1)
    doc.blocks.new("UNUSED").add_point((0, 0))
    msp.add_blockref("USED", (20, 20))
    # Zero-length geometry and empty texts; those on the locked layer stay.
    msp.add_line((5, 5), (5, 5))
    msp.add_line((6, 6), (6, 6), dxfattribs={"layer": "LOCKED"})
    msp.add_text("   ", dxfattribs={"insert": (1, 1)})
    msp.add_mtext("\\P \\P", dxfattribs={"insert": (2, 2)})
    msp.add_text("", dxfattribs={"insert": (3, 3), "layer": "LOCKED"})
    msp.add_text("kept", dxfattribs={"insert": (4, 4)})
    members = msp.add_circle((30, 30), 2)
    doc.groups.new("FULL").extend([members])
    doc.groups.new("EMPTY")
    doc.appids.new("MYAPP")
    return doc


def audit_drawing():
    """A plain drawing of a few objects for AUDIT."""
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((5, 5), 2)
    return doc


def refedit_drawing():
    """Nested blocks for reference editing: INNER (a line) inside OUTER
    (with a line of its own) inside TOP; TOP at 1000,0 and INNER at 0,0 in
    model space."""
    doc = ezdxf.new("R2018")
    msp = doc.modelspace()
    inner = doc.blocks.new("INNER")
    inner.add_line((0, 0), (10, 0))
    outer = doc.blocks.new("OUTER")
    outer.add_blockref("INNER", (20, 0))
    outer.add_line((0, 20), (10, 20))
    top = doc.blocks.new("TOP")
    top.add_blockref("OUTER", (0, 100))
    msp.add_blockref("TOP", (1000, 0))
    msp.add_blockref("INNER", (0, 0))
    return doc


def chspace_drawing():
    """A layout with one floating viewport at 1:10: the sheet's 100 by 100
    square centred on 100,100 shows model space around 50,50. Model space
    holds a circle; paper space a short line across the viewport."""
    doc = ezdxf.new("R2018")
    doc.modelspace().add_circle((50, 50), 10)
    layout = doc.layouts.get("Layout1")
    layout.reset_main_viewport()
    layout.add_viewport(center=(100, 100), size=(100, 100), view_center_point=(50, 50), view_height=1000)
    layout.add_line((95, 100), (105, 100))
    return doc


def main():
    for name in ("chspace-model-to-paper", "chspace-paper-to-model"):
        path = case("chspace", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        chspace_drawing().saveas(path)
    for name in ("refedit-nested-save", "refedit-discard"):
        path = case("refedit", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        refedit_drawing().saveas(path)
    path = case("audit", "audit-fix-writes-report")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    audit_drawing().saveas(path)
    for name in ("purge-layers-pattern", "purge-confirm-each", "purge-zero-and-empty", "purge-groups",
                 "purge-all"):
        path = case("purge", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        purge_drawing().saveas(path)


if __name__ == "__main__":
    main()
