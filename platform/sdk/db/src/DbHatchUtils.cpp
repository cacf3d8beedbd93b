#include "DbHatchUtils.h"

#include <map>

#include "DbHatchPattern.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DbFcf.h"
#include "DbHatch.h"
#include "DbMText.h"
#include "DbSolid.h"
#include "DbText.h"
#include "DbTextLayout.h"
#include "GeExtents3d.h"
#include "GeLineSeg2d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

namespace {

struct EdgeSink {
  OdGeMatrix3d toPlane;
  OdGeCurve2dPtrArray& out;
  OdGePoint2d flat(const OdGePoint3d& p) const {
    OdGePoint3d q = toPlane * p;
    return OdGePoint2d(q.x, q.y);
  }
  // A closed polygon as line segments (zero-length ones left out).
  void polygon(const std::vector<OdGePoint3d>& pts) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
      OdGePoint2d a = flat(pts[i]), b = flat(pts[(i + 1) % n]);
      if (a.isEqualTo(b)) continue;
      out.append(new OdGeLineSeg2d(a, b));
    }
  }
};

// The box of a text run placed at origin along x and y (text units scaled).
void box(EdgeSink& sink, const OdGePoint3d& origin, const OdGeVector3d& x, const OdGeVector3d& y, double x0, double x1,
         double y0, double y1) {
  sink.polygon({origin + x * x0 + y * y0, origin + x * x1 + y * y0, origin + x * x1 + y * y1,
                origin + x * x0 + y * y1});
}

// Glyph outlines of a laid-out text; open strokes of shape fonts go as
// their segments.
void contours(EdgeSink& sink, const OdTextLayout& layout, const OdGePoint3d& origin, const OdGeVector3d& x,
              const OdGeVector3d& y) {
  for (const OdTextLayout::Piece& piece : layout.pieces)
    for (const OdFontContour& c : piece.contours) {
      std::vector<OdGePoint3d> pts;
      for (const OdGePoint2d& p : c.points) pts.push_back(origin + x * p.x + y * p.y);
      if (pts.size() < 2) continue;
      if (c.closed) {
        sink.polygon(pts);
      } else {
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
          OdGePoint2d a = sink.flat(pts[i]), b = sink.flat(pts[i + 1]);
          if (!a.isEqualTo(b)) sink.out.append(new OdGeLineSeg2d(a, b));
        }
      }
    }
}

OdGeVector3d ecsX(const OdGeVector3d& n) { return OdGeMatrix3d::planeToWorld(n).getCsXAxis(); }

}  // namespace

OdResult oddbCreateEdgesFromEntity(const OdDbEntity* entity, const OdGePlane& plane, bool, bool textOutline,
                                   OdGeCurve2dPtrArray& edges) {
  if (!entity) return eInvalidInput;
  EdgeSink sink{OdGeMatrix3d::worldToPlane(plane), edges};
  if (const OdDbText* t = OdDbText::cast(entity).get()) {
    if (t->textString().isEmpty()) return eOk;
    OdDbTextPlacement at;
    oddbPlaceText(t, at);
    OdGeVector3d x = at.direction * (at.height * at.widthFactor);
    OdGeVector3d y = at.normal.crossProduct(at.direction) * at.height;
    if (textOutline) {
      OdTextLayout layout;
      oddbTextLayout(t->textStyle(), t->textString(), layout, true);
      contours(sink, layout, at.start, x, y);
    } else {
      box(sink, at.start, x, y, std::min(0.0, at.minX), std::max(at.advance, at.maxX), at.minY, at.maxY);
    }
    return eOk;
  }
  if (const OdDbMText* m = OdDbMText::cast(entity).get()) {
    std::vector<OdDbMTextLine> lines;
    double w = 0, h = 0;
    oddbMTextLines(m, lines, w, h);
    OdGeVector3d n = m->normal().isZeroLength() ? OdGeVector3d::kZAxis : m->normal().normal();
    OdGeVector3d x = m->direction().isZeroLength() ? ecsX(n) : m->direction().normal();
    OdGeVector3d y = n.crossProduct(x);
    if (textOutline) {
      for (const OdDbMTextLine& l : lines)
        for (const OdDbMTextRun& r : l.runs) {
          if (r.text.isEmpty()) continue;
          OdTextLayout layout;
          OdTextParams params;
          params.tracking = r.tracking;
          odTextLayout(r.font, r.text.c_str(), r.text.getLength(), params, layout, true);
          contours(sink, layout, m->location() + x * (l.x + r.x) + y * l.y, x * (r.height * r.widthFactor),
                   y * r.height);
        }
      return eOk;
    }
    if (lines.empty()) return eOk;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const OdDbMTextLine& l : lines) {
      x0 = std::min(x0, l.x);
      x1 = std::max(x1, l.x + l.width);
      y0 = std::min(y0, l.y);
      y1 = std::max(y1, l.y + l.height);
    }
    box(sink, m->location(), x, y, x0, x1, y0, y1);
    return eOk;
  }
  if (const OdDbSolid* s = OdDbSolid::cast(entity).get()) {
    // A solid fills its corners in the order 0, 1, 3, 2.
    OdGePoint3d p[4];
    for (OdUInt16 i = 0; i < 4; ++i) s->getPointAt(i, p[i]);
    std::vector<OdGePoint3d> pts{p[0], p[1], p[3]};
    if (!p[3].isEqualTo(p[2])) pts.push_back(p[2]);
    sink.polygon(pts);
    return eOk;
  }
  if (const OdDbFcf* f = OdDbFcf::cast(entity).get()) {
    OdGeExtents3d ext;
    if (f->getGeomExtents(ext) != eOk) return eOk;
    OdGeVector3d n = f->normal().isZeroLength() ? OdGeVector3d::kZAxis : f->normal().normal();
    OdGeVector3d x = f->direction().isZeroLength() ? ecsX(n) : f->direction().normal();
    OdGeVector3d y = n.crossProduct(x);
    // The frame's box along its own direction.
    OdGePoint3d c[8] = {ext.minPoint(),
                        OdGePoint3d(ext.maxPoint().x, ext.minPoint().y, ext.minPoint().z),
                        OdGePoint3d(ext.maxPoint().x, ext.maxPoint().y, ext.minPoint().z),
                        OdGePoint3d(ext.minPoint().x, ext.maxPoint().y, ext.minPoint().z),
                        OdGePoint3d(ext.minPoint().x, ext.minPoint().y, ext.maxPoint().z),
                        OdGePoint3d(ext.maxPoint().x, ext.minPoint().y, ext.maxPoint().z),
                        ext.maxPoint(),
                        OdGePoint3d(ext.minPoint().x, ext.maxPoint().y, ext.maxPoint().z)};
    OdGePoint3d o = f->location();
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const OdGePoint3d& p : c) {
      double u = (p - o).dotProduct(x), v = (p - o).dotProduct(y);
      x0 = std::min(x0, u), x1 = std::max(x1, u), y0 = std::min(y0, v), y1 = std::max(y1, v);
    }
    box(sink, o, x, y, x0, x1, y0, y1);
    return eOk;
  }
  return eInvalidInput;
}

OdResult oddbSetHatchPatternUnucs(OdDbHatch* hatch) {
  if (!hatch) return eInvalidInput;
  // Pattern lines are kept in the hatch's own plane system already; making
  // them again from the pattern's definition drops any UCS-relative angle.
  if (hatch->isSolidFill() || hatch->isGradient()) return eOk;
  hatch->setPatternAngle(hatch->patternAngle());
  return eOk;
}

bool oddbPatternFileProblems(const OdString& path, std::vector<std::wstring>& problems) {
  std::map<std::wstring, OdHatchPatternDef> defs;
  return oddbReadPatternFile(path, defs, &problems);
}
