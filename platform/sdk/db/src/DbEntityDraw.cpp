// How each kind of entity draws itself through the graphics interfaces:
// its curves as curves (tessellated by the view to its own deviation),
// widths and solids as filled areas, hatches as their fill or pattern
// lines, texts in their style, blocks and dimensions through their blocks.
#include <algorithm>
#include <cmath>

#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDimStyleTable.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbHatch.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbMline.h"
#include "DbMlineStyle.h"
#include "DbMText.h"
#include "DbObjectIterator.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbRasterImage.h"
#include "DbRay.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbTextLayout.h"
#include "DbTextStyleTable.h"
#include "DbViewport.h"
#include "DbVertex.h"
#include "DbXline.h"
#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeExtents3d.h"
#include "GeInterval.h"
#include "GeKnotVector.h"
#include "GeNurbCurve3d.h"
#include "GiRasterImage.h"
#include "GiTextStyle.h"
#include "GiViewport.h"
#include "GiWorldDraw.h"

namespace {

OdGeVector3d ecsX(const OdGeVector3d& normal) { return OdGeMatrix3d::planeToWorld(normal) * OdGeVector3d::kXAxis; }

double sweepOf(double startAngle, double endAngle) {
  double sweep = std::fmod(endAngle - startAngle, 2 * M_PI);
  if (sweep <= 0) sweep += 2 * M_PI;
  return sweep;
}

// A tolerance for breaking curves in the entity itself (hatch boundaries):
// the view's when it has one, else a fraction of the size.
double deviationFor(const OdGiCommonDraw* wd, OdGiDeviationType type, const OdGePoint3d& p, double size) {
  double d = wd ? wd->deviation(type, p) : 0.0;
  if (d > 0) return d;
  return size > 0 ? size * 1e-3 : 1e-3;
}

// Temporarily sets the fill type, restoring it afterwards.
class FillScope {
 public:
  FillScope(OdGiSubEntityTraits& t, OdGiFillType f) : m_t(t), m_old(t.fillType()) { m_t.setFillType(f); }
  ~FillScope() { m_t.setFillType(m_old); }

 private:
  OdGiSubEntityTraits& m_t;
  OdGiFillType m_old;
};

OdGiTextStyle giStyleOf(const OdDbObjectId& styleId) {
  OdGiTextStyle s;
  if (giFromDbTextStyle(styleId, s) != eOk) s.setFileName(L"txt");
  return s;
}

// Points of an arc in the XY plane from a to b with a bulge.
void bulgePoints(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, double dev, std::vector<OdGePoint2d>& out) {
  double chord = a.distanceTo(b);
  if (std::fabs(bulge) < 1e-12 || chord <= 0) {
    out.push_back(b);
    return;
  }
  double sweep = 4 * std::atan(bulge);
  double r = chord / (2 * std::sin(std::fabs(sweep) / 2));
  OdGeVector2d d = (b - a) / chord;
  OdGeVector2d n(-d.y, d.x);
  double h = r * std::cos(std::fabs(sweep) / 2);
  OdGePoint2d c = a + (b - a) / 2 + n * (sweep > 0 ? h : -h);
  double a0 = std::atan2(a.y - c.y, a.x - c.x);
  double step = dev < r ? 2 * std::acos(1 - dev / r) : M_PI / 4;
  int k = std::max(2, std::min(1024, int(std::ceil(std::fabs(sweep) / std::max(step, 1e-4)))));
  for (int i = 1; i < k; ++i) {
    double t = a0 + sweep * i / k;
    out.push_back(OdGePoint2d(c.x + r * std::cos(t), c.y + r * std::sin(t)));
  }
  out.push_back(b);
}

}  // namespace

// ---- curves ----------------------------------------------------------------------------

bool OdDbLine::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdGePoint3d pts[2] = {startPoint(), endPoint()};
  OdGeVector3d n = normal();
  pWd->geometry().polyline(2, pts, &n);
  return true;
}

bool OdDbCircle::subWorldDraw(OdGiWorldDraw* pWd) const {
  pWd->geometry().circle(center(), radius(), normal());
  return true;
}

bool OdDbArc::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdGeVector3d start = ecsX(normal());
  start.rotateBy(startAngle(), normal());
  pWd->geometry().circularArc(center(), radius(), normal(), start, sweepOf(startAngle(), endAngle()));
  return true;
}

bool OdDbEllipse::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdGeVector3d major = majorAxis();
  double R = major.length();
  if (R <= 0) return true;
  OdGeVector3d minorDir = normal().crossProduct(major).normal();
  OdGeEllipArc3d arc(center(), major / R, minorDir, R, R * radiusRatio(), startParam(),
                     endParam() > startParam() ? endParam() : endParam() + Oda2PI);
  pWd->geometry().ellipArc(arc);
  return true;
}

bool OdDbSpline::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdGeCurve3d* gc = nullptr;
  if (getOdGeCurve(gc) == eOk && gc) {
    if (gc->type() == OdGe::kNurbCurve3d) pWd->geometry().nurbs(*static_cast<OdGeNurbCurve3d*>(gc));
    delete gc;
    return true;
  }
  return OdDbEntity::subWorldDraw(pWd);
}

bool OdDbRay::subWorldDraw(OdGiWorldDraw* pWd) const {
  pWd->geometry().ray(basePoint(), secondPoint());
  return true;
}

bool OdDbXline::subWorldDraw(OdGiWorldDraw* pWd) const {
  pWd->geometry().xline(basePoint(), secondPoint());
  return true;
}

namespace {

// The display of a point by PDMODE: a dot, nothing, a plus, a cross or a
// tick, with a circle (32) and a square (64) round it, size across.
void drawPointShape(OdGiGeometry& g, const OdGePoint3d& at, const OdGeVector3d& normal, double rotation, int mode,
                    double size) {
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  OdGeVector3d x = toWorld * OdGeVector3d::kXAxis;
  x.rotateBy(rotation, normal);
  OdGeVector3d y = normal.crossProduct(x);
  double h = size / 2;
  auto seg = [&](double x0, double y0, double x1, double y1) {
    OdGePoint3d p[2] = {at + x * x0 + y * y0, at + x * x1 + y * y1};
    g.polyline(2, p);
  };
  switch (mode & 7) {
    case 0: {
      OdGePoint3d p[2] = {at, at};
      g.polyline(2, p);
      break;
    }
    case 2: seg(-h, 0, h, 0), seg(0, -h, 0, h); break;
    case 3: seg(-h, -h, h, h), seg(-h, h, h, -h); break;
    case 4: seg(0, 0, 0, h); break;
    default: break;
  }
  if (mode & 32) g.circle(at, h, normal);
  if (mode & 64) {
    OdGePoint3d sq[5] = {at + x * -h + y * -h, at + x * h + y * -h, at + x * h + y * h, at + x * -h + y * h,
                         at + x * -h + y * -h};
    g.polyline(5, sq);
  }
}

int pointMode(const OdDbDatabase* db) {
  int mode = db ? db->getPDMODE() : 0;
  return (mode & 7) <= 4 ? mode : 0;
}

}  // namespace

bool OdDbPoint::subWorldDraw(OdGiWorldDraw* pWd) const {
  const OdDbDatabase* db = database();
  int mode = pointMode(db);
  double size = db ? db->getPDSIZE() : 0.0;
  if ((mode & 7) == 0 && !(mode & 96)) size = 1.0;  // a dot has no size
  // Sizes relative to the view are drawn in the viewport pass.
  if (size <= 0) return false;
  drawPointShape(pWd->geometry(), position(), normal(), ecsRotation(), mode, size);
  return true;
}

void OdDbPoint::subViewportDraw(OdGiViewportDraw* pVd) const {
  const OdDbDatabase* db = database();
  int mode = pointMode(db);
  double pdsize = db ? db->getPDSIZE() : 0.0;
  double viewHeight = 0;
  if (OdGiViewport* vp = pVd->viewportPtr()) {
    OdGePoint2d ll, ur, px;
    vp->getViewportDcCorners(ll, ur);
    vp->getNumPixelsInUnitSquare(position(), px, false);
    if (px.y > 0) viewHeight = std::fabs(ur.y - ll.y) / px.y;
  }
  if (viewHeight <= 0) viewHeight = 1.0;
  double size = pdsize == 0 ? viewHeight * 0.05 : -pdsize / 100.0 * viewHeight;
  drawPointShape(pVd->geometry(), position(), normal(), ecsRotation(), mode, size);
}

bool OdDbPolyline::subWorldDraw(OdGiWorldDraw* pWd) const {
  unsigned int n = numVerts();
  if (n == 0) return true;
  OdGiWorldGeometry& g = pWd->geometry();
  OdGeVector3d nrm = normal();
  bool wide = false;
  for (unsigned int i = 0; i < n && !wide; ++i) {
    double s = 0, e = 0;
    getWidthsAt(i, s, e);
    wide = s > 0 || e > 0;
  }
  if (n == 1) {
    OdGePoint3d p;
    getPointAt(0, p);
    OdGePoint3d dot[2] = {p, p};
    g.polyline(2, dot, &nrm);
    return true;
  }
  unsigned int segs = isClosed() ? n : n - 1;
  if (wide) {
    // Each segment a filled band of its widths (arcs as bands of arcs).
    OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(nrm);
    FillScope fill(pWd->subEntityTraits(), kOdGiFillAlways);
    for (unsigned int i = 0; i < segs; ++i) {
      OdGePoint2d a, b;
      getPointAt(i, a);
      getPointAt((i + 1) % n, b);
      double sw = 0, ew = 0;
      getWidthsAt(i, sw, ew);
      std::vector<OdGePoint2d> path{a};
      double size = a.distanceTo(b);
      OdGePoint3d wa(a.x, a.y, elevation());
      bulgePoints(a, b, getBulgeAt(i), deviationFor(pWd, kOdGiMaxDevForCurve, wa.transformBy(toWorld), size), path);
      std::vector<OdGePoint3d> left, right;
      for (size_t k = 0; k < path.size(); ++k) {
        double t = path.size() > 1 ? double(k) / (path.size() - 1) : 0;
        double w = (sw + (ew - sw) * t) / 2;
        OdGeVector2d d = k + 1 < path.size() ? path[k + 1] - path[k] : path[k] - path[k - 1];
        if (d.isZeroLength()) d = OdGeVector2d(1, 0);
        d.normalize();
        OdGeVector2d off(-d.y * w, d.x * w);
        left.push_back(OdGePoint3d(path[k].x + off.x, path[k].y + off.y, elevation()).transformBy(toWorld));
        right.push_back(OdGePoint3d(path[k].x - off.x, path[k].y - off.y, elevation()).transformBy(toWorld));
      }
      std::vector<OdGePoint3d> poly(left.begin(), left.end());
      poly.insert(poly.end(), right.rbegin(), right.rend());
      if (poly.size() >= 3) g.polygon(OdInt32(poly.size()), poly.data(), &nrm);
    }
    return true;
  }
  OdGePoint3dArray run;
  auto flush = [&]() {
    if (run.size() >= 2) g.polyline(OdInt32(run.size()), run.asArrayPtr(), &nrm);
    run.clear();
  };
  for (unsigned int i = 0; i < segs; ++i) {
    if (segType(i) == OdDbPolyline::kArc) {
      flush();
      OdGeCircArc3d arc;
      if (getArcSegAt(i, arc) != eOk) continue;
      OdGeVector3d start = arc.refVec();
      start.rotateBy(arc.startAng(), arc.normal());
      g.circularArc(arc.center(), arc.radius(), arc.normal(), start, arc.endAng() - arc.startAng());
      continue;
    }
    OdGePoint3d a, b;
    getPointAt(i, a);
    getPointAt((i + 1) % n, b);
    if (run.isEmpty()) run.append(a);
    run.append(b);
  }
  flush();
  return true;
}

bool OdDb2dPolyline::subWorldDraw(OdGiWorldDraw* pWd) const {
  // A plain polyline with widths draws as the lightweight polyline of its
  // vertices would; fitted ones and those without widths as their pieces.
  if (polyType() != OdDb::k2dSimplePoly) return OdDbEntity::subWorldDraw(pWd);
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  bool wide = false;
  unsigned int n = 0;
  for (OdDbObjectIteratorPtr it = vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull() || v->vertexType() == OdDb::k2dSplineCtlVertex) continue;
    OdGePoint3d p = v->position();
    double sw = v->startWidth(), ew = v->endWidth();
    // A vertex without widths of its own takes the polyline's.
    if (sw == 0 && ew == 0) sw = defaultStartWidth(), ew = defaultEndWidth();
    wide = wide || sw > 0 || ew > 0;
    pl->addVertexAt(n++, OdGePoint2d(p.x, p.y), v->bulge(), sw, ew);
  }
  if (!wide || n < 2) return OdDbEntity::subWorldDraw(pWd);
  pl->setPropertiesFrom(this);
  pl->setNormal(normal());
  pl->setElevation(elevation());
  pl->setClosed(isClosed());
  return pl->worldDraw(pWd);
}

bool OdDbLeader::subWorldDraw(OdGiWorldDraw* pWd) const {
  int n = numVertices();
  if (n < 2) return true;
  OdGePoint3dArray pts;
  for (int i = 0; i < n; ++i) pts.append(vertexAt(i));
  OdGeVector3d nrm = normal();
  pWd->geometry().polyline(OdInt32(pts.size()), pts.asArrayPtr(), &nrm);
  if (hasArrowHead()) {
    // The arrowhead of its dimension style (DIMASZ times DIMSCALE) at the
    // first vertex, pointing away from the second; left out where the first
    // segment is shorter than two arrowheads.
    OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
    getDimstyleData(style.get());
    double size = style->dimasz() * (style->dimscale() > 0 ? style->dimscale() : 1.0);
    OdGeVector3d d = pts[1] - pts[0];
    double len = d.length();
    if (len > 0 && size > 0 && len >= 2 * size) {
      d /= len;
      OdDbObjectPtr block = style->dimldrblk().openObject();
      if (!block.isNull()) {
        // A block arrowhead: its tip at the block's origin, pointing along x.
        OdGeVector3d x = -d, y = nrm.crossProduct(x);
        OdGeMatrix3d m;
        m.setCoordSystem(pts[0], x * size, y * size, nrm * size);
        pWd->geometry().pushModelTransform(m);
        pWd->geometry().draw(block.get());
        pWd->geometry().popModelTransform();
      } else {
        // The closed filled arrow: as long as the size, a third as wide.
        OdGeVector3d side = nrm.crossProduct(d) * (size / 6);
        OdGePoint3d tri[3] = {pts[0], pts[0] + d * size + side, pts[0] + d * size - side};
        FillScope fill(pWd->subEntityTraits(), kOdGiFillAlways);
        pWd->geometry().polygon(3, tri, &nrm);
      }
    }
  }
  return true;
}

// ---- areas -------------------------------------------------------------------------

bool OdDbSolid::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdGePoint3d p[4];
  for (OdUInt16 i = 0; i < 4; ++i) getPointAt(i, p[i]);
  // The corners are stored in zig-zag order: 1, 2, 4, 3 goes round.
  OdGePoint3d ring[4] = {p[0], p[1], p[3], p[2]};
  int count = p[2].isEqualTo(p[3]) ? 3 : 4;
  OdGeVector3d n = normal();
  FillScope fill(pWd->subEntityTraits(), kOdGiFillAlways);
  pWd->geometry().polygon(count, ring, &n);
  return true;
}

bool OdDbFace::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdGePoint3d p[4];
  for (OdUInt16 i = 0; i < 4; ++i) getVertexAt(i, p[i]);
  OdGePoint3d ring[5] = {p[0], p[1], p[2], p[3], p[0]};
  pWd->geometry().polyline(5, ring);
  return true;
}

bool OdDbHatch::subWorldDraw(OdGiWorldDraw* pWd) const {
  const std::vector<Loop>& ls = loops();
  if (ls.empty()) return true;
  // The loops as point rings in the hatch's plane.
  std::vector<std::vector<OdGePoint2d>> rings;
  double size = 0;
  {
    OdGeExtents3d ext;
    if (getGeomExtents(ext) == eOk) size = ext.diagonal().length();
  }
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal());
  double dev = deviationFor(pWd, kOdGiMaxDevForBoundary, OdGePoint3d(0, 0, elevation()).transformBy(toWorld), size);
  for (const Loop& loop : ls) {
    std::vector<OdGePoint2d> ring;
    if (loop.type & kPolyline) {
      size_t n = loop.verts.size();
      if (n == 0) continue;
      ring.push_back(loop.verts[0]);
      size_t segs = loop.closed ? n : n - 1;
      for (size_t i = 0; i < segs; ++i)
        bulgePoints(loop.verts[i], loop.verts[(i + 1) % n], i < loop.bulges.size() ? loop.bulges[i] : 0.0, dev, ring);
    } else {
      for (const Edge& e : loop.edges) {
        if (e.type == kLine) {
          if (ring.empty() || !ring.back().isEqualTo(e.p1)) ring.push_back(e.p1);
          ring.push_back(e.p2);
        } else if (e.type == kCirArc || e.type == kEllArc) {
          double a0 = e.startAng, a1 = e.endAng;
          double sweep = a1 - a0;
          if (sweep <= 0) sweep += Oda2PI;
          OdGeVector2d major = e.type == kCirArc ? OdGeVector2d(e.radius, 0) : e.p2.asVector();
          double R = major.length();
          double r = e.type == kCirArc ? e.radius : R * e.radius;
          OdGeVector2d u = R > 0 ? major / R : OdGeVector2d(1, 0), v(-u.y, u.x);
          double step = dev < R ? 2 * std::acos(1 - dev / R) : M_PI / 4;
          int k = std::max(2, std::min(2048, int(std::ceil(sweep / std::max(step, 1e-4)))));
          for (int i = 0; i <= k; ++i) {
            double t = a0 + sweep * i / k;
            if (!e.ccw) t = -t;
            ring.push_back(e.p1 + u * (R * std::cos(t)) + v * (r * std::sin(t)));
          }
        } else if (e.type == kSpline) {
          OdGePoint3dArray cps;
          for (const OdGePoint2d& c : e.ctrl) cps.append(OdGePoint3d(c.x, c.y, 0));
          OdGeKnotVector knots;
          for (double kv : e.knots) knots.append(kv);
          OdGeDoubleArray weights;
          for (double w : e.weights) weights.append(w);
          if (cps.size() < 2 || knots.length() != int(cps.size()) + e.degree + 1) {
            for (const OdGePoint2d& c : e.ctrl) ring.push_back(c);
            continue;
          }
          OdGeNurbCurve3d curve = weights.size() == cps.size()
                                      ? OdGeNurbCurve3d(e.degree, knots, cps, weights, e.periodic)
                                      : OdGeNurbCurve3d(e.degree, knots, cps, e.periodic);
          OdGeInterval iv;
          curve.getInterval(iv);
          int k = std::max(8, int(cps.size()) * 8);
          for (int i = 0; i <= k; ++i) {
            OdGePoint3d p = curve.evaluate(iv.lowerBound() + iv.length() * i / k, 0, nullptr);
            ring.push_back(OdGePoint2d(p.x, p.y));
          }
        }
      }
    }
    if (ring.size() >= 3) rings.push_back(ring);
  }
  if (rings.empty()) return true;
  OdGiWorldGeometry& g = pWd->geometry();
  g.pushModelTransform(toWorld);
  if (isSolidFill() || isGradient()) {
    if (isGradient()) {
      unsigned int count = 0;
      OdCmColor* colors = nullptr;
      double* values = nullptr;
      getGradientColors(count, colors, values);
      if (count >= 1 && colors) pWd->subEntityTraits().setTrueColor(colors[0].entityColor());
      if (count >= 2 && colors) pWd->subEntityTraits().setSecondaryTrueColor(colors[1].entityColor());
      pWd->subEntityTraits().setDrawFlags(OdGiSubEntityTraits::kDrawGradientFill);
    } else {
      pWd->subEntityTraits().setDrawFlags(OdGiSubEntityTraits::kDrawSolidFill);
    }
    std::vector<OdGePoint3d> verts;
    std::vector<OdInt32> faces;
    for (size_t r = 0; r < rings.size(); ++r) {
      faces.push_back(r == 0 ? OdInt32(rings[r].size()) : -OdInt32(rings[r].size()));
      for (const OdGePoint2d& p : rings[r]) {
        faces.push_back(OdInt32(verts.size()));
        verts.push_back(OdGePoint3d(p.x, p.y, elevation()));
      }
    }
    OdGeVector3d z = OdGeVector3d::kZAxis;
    pWd->subEntityTraits().setFillPlane(&z);
    FillScope fill(pWd->subEntityTraits(), kOdGiFillAlways);
    g.shell(OdInt32(verts.size()), verts.data(), OdInt32(faces.size()), faces.data());
    pWd->subEntityTraits().setFillPlane(nullptr);
    pWd->subEntityTraits().setDrawFlags(0);
    g.popModelTransform();
    return true;
  }
  // Pattern lines: each family of parallel lines cut by the loops (even-odd)
  // and broken into the family's dashes.
  long budget = 400000;
  for (int li = 0; li < numPatternDefinitions() && budget > 0; ++li) {
    double angle, bx, by, ox, oy;
    OdGeDoubleArray dashes;
    getPatternDefinitionAt(li, angle, bx, by, ox, oy, dashes);
    OdGeVector2d d(std::cos(angle), std::sin(angle)), n(-d.y, d.x);
    OdGeVector2d off(ox, oy);
    double spacing = off.dotProduct(n);
    if (std::fabs(spacing) < 1e-9) continue;
    double shift = off.dotProduct(d);
    OdGePoint2d base(bx, by);
    double tmin = 1e300, tmax = -1e300;
    for (auto& ring : rings)
      for (auto& p : ring) {
        double t = (p - base).dotProduct(n);
        tmin = std::min(tmin, t), tmax = std::max(tmax, t);
      }
    long k0 = long(std::ceil(std::min(tmin / spacing, tmax / spacing)));
    long k1 = long(std::floor(std::max(tmin / spacing, tmax / spacing)));
    if (k1 - k0 > 20000) continue;  // too dense to show
    double patLen = 0;
    for (double v : dashes) patLen += std::fabs(v);
    std::vector<double> cuts;
    for (long k = k0; k <= k1 && budget > 0; ++k) {
      OdGePoint2d o = base + n * (spacing * double(k)) + d * (shift * double(k));
      cuts.clear();
      for (auto& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) {
          const OdGePoint2d &a = ring[i], &b = ring[(i + 1) % ring.size()];
          double sa = (a - o).dotProduct(n), sb = (b - o).dotProduct(n);
          if ((sa > 0) == (sb > 0)) continue;
          double t = sa / (sa - sb);
          OdGePoint2d x = a + (b - a) * t;
          cuts.push_back((x - o).dotProduct(d));
        }
      std::sort(cuts.begin(), cuts.end());
      for (size_t c = 0; c + 1 < cuts.size(); c += 2) {
        double s0 = cuts[c], s1 = cuts[c + 1];
        auto line = [&](double a, double b) {
          OdGePoint2d p = o + d * a, q = o + d * b;
          OdGePoint3d seg[2] = {OdGePoint3d(p.x, p.y, elevation()), OdGePoint3d(q.x, q.y, elevation())};
          g.polyline(2, seg);
          --budget;
        };
        if (dashes.isEmpty() || patLen <= 0) {
          line(s0, s1);
          continue;
        }
        double pos = std::floor(s0 / patLen) * patLen;
        while (pos < s1 && budget > 0) {
          for (unsigned int di = 0; di < dashes.size() && pos < s1; ++di) {
            double len = dashes[di];
            double a = pos, b = pos + std::fabs(len);
            if (len > 0 && b > s0) line(std::max(a, s0), std::min(b, s1));
            else if (len == 0 && a >= s0 && a <= s1) line(a, a);
            pos = b;
          }
        }
      }
    }
  }
  g.popModelTransform();
  return true;
}

// ---- texts -------------------------------------------------------------------------

bool OdDbText::subWorldDraw(OdGiWorldDraw* pWd) const {
  if (textString().isEmpty()) return true;
  OdDbTextPlacement at;
  oddbPlaceText(this, at);
  OdGiTextStyle style = giStyleOf(textStyle());
  style.setTextSize(at.height);
  style.setXScale(at.widthFactor);
  style.setObliquingAngle(oblique());
  style.setBackward(isMirroredInX());
  style.setUpsideDown(isMirroredInY());
  OdString s = textString();
  pWd->geometry().text(at.start, at.normal, at.direction, s.c_str(), s.getLength(), false, &style);
  return true;
}

bool OdDbAttribute::subWorldDraw(OdGiWorldDraw* pWd) const {
  if (isInvisible()) return true;
  return OdDbText::subWorldDraw(pWd);
}

bool OdDbAttributeDefinition::subWorldDraw(OdGiWorldDraw* pWd) const {
  // A definition shows its tag where it stands (in a block definition or
  // drawn on its own); references show their attributes instead.
  OdDbTextPlacement at;
  oddbPlaceText(this, at);
  OdGiTextStyle style = giStyleOf(textStyle());
  style.setTextSize(at.height);
  style.setXScale(at.widthFactor);
  style.setObliquingAngle(oblique());
  OdString s = tag();
  pWd->geometry().text(at.start, at.normal, at.direction, s.c_str(), s.getLength(), true, &style);
  return true;
}

bool OdDbMText::subWorldDraw(OdGiWorldDraw* pWd) const {
  std::vector<OdDbMTextLine> lines;
  double w = 0, h = 0;
  oddbMTextLines(this, lines, w, h);
  OdGeVector3d n = normal().isZeroLength() ? OdGeVector3d::kZAxis : normal().normal();
  OdGeVector3d x = direction().isZeroLength() ? ecsX(n) : direction().normal();
  OdGeVector3d y = n.crossProduct(x);
  OdGiSubEntityTraits& traits = pWd->subEntityTraits();
  OdCmEntityColor own = traits.trueColor();
  for (const OdDbMTextLine& l : lines) {
    for (const OdDbMTextRun& r : l.runs) {
      if (r.text.isEmpty()) continue;
      OdGiTextStyle style;
      style.setFont(r.font.typeface, r.font.bold, r.font.italic, 0, 0);
      style.setFileName(r.font.fontFile);
      style.setBigFontFileName(r.font.bigFontFile);
      style.setTextSize(r.height);
      style.setXScale(r.widthFactor);
      style.setObliquingAngle(r.oblique);
      style.setTrackingPercent(r.tracking);
      style.setUnderlined(r.underline);
      style.setOverlined(r.overline);
      if (r.hasColor) traits.setTrueColor(r.color);
      OdGePoint3d p = location() + x * (l.x + r.x) + y * l.y;
      pWd->geometry().text(p, n, x, r.text.c_str(), r.text.getLength(), true, &style);
      if (r.hasColor) traits.setTrueColor(own);
    }
  }
  return true;
}

// ---- blocks, dimensions, viewports, images ------------------------------------------

bool OdDbBlockTableRecord::worldDraw(OdGiWorldDraw* pWd) const {
  if (!pWd) return true;
  bool layout = isLayout();
  for (OdDbObjectIteratorPtr it = newIterator(true, true, true); !it->done() && !pWd->regenAbort(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (e.isNull()) continue;
    // Inside a reference a definition's attribute definitions are not shown
    // (its attributes are), except constant ones.
    if (!layout)
      if (OdDbAttributeDefinition* def = OdDbAttributeDefinition::cast(e.get()).get())
        if (!def->isConstant()) continue;
    pWd->geometry().draw(e.get());
  }
  return true;
}

bool OdDbBlockReference::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdDbObjectPtr btr = blockTableRecord().openObject();
  OdGiWorldGeometry& g = pWd->geometry();
  if (!btr.isNull()) {
    g.pushModelTransform(blockTransform());
    g.draw(btr.get());
    g.popModelTransform();
  }
  for (OdDbObjectIteratorPtr it = attributeIterator(); !it.isNull() && !it->done() && !pWd->regenAbort(); it->step()) {
    OdDbEntityPtr a = it->entity();
    if (!a.isNull()) g.draw(a.get());
  }
  return true;
}

bool OdDbMInsertBlock::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdDbObjectPtr btr = blockTableRecord().openObject();
  if (btr.isNull()) return true;
  OdGiWorldGeometry& g = pWd->geometry();
  OdGeMatrix3d ecs = OdGeMatrix3d::planeToWorld(normal());
  OdGeVector3d dx = ecs * OdGeVector3d(std::cos(rotation()), std::sin(rotation()), 0);
  OdGeVector3d dy = normal().crossProduct(dx);
  for (int r = 0; r < std::max<int>(1, rows()) && !pWd->regenAbort(); ++r)
    for (int c = 0; c < std::max<int>(1, columns()); ++c) {
      OdGeVector3d shift = dx * (columnSpacing() * c) + dy * (rowSpacing() * r);
      g.pushModelTransform(OdGeMatrix3d::translation(shift) * blockTransform());
      g.draw(btr.get());
      g.popModelTransform();
    }
  return true;
}

bool OdDbDimension::subWorldDraw(OdGiWorldDraw* pWd) const {
  // A dimension is drawn as its block (made when it was last computed).
  OdDbObjectPtr btr = dimBlockId().openObject();
  if (btr.isNull()) return OdDbEntity::subWorldDraw(pWd);
  pWd->geometry().draw(btr.get());
  return true;
}

bool OdDbViewport::subWorldDraw(OdGiWorldDraw* pWd) const {
  // The viewport's frame on the sheet (its contents are a view of their own).
  if (number() == 1 || width() <= 0 || height() <= 0) return true;
  OdGePoint3d c = centerPoint();
  double hw = width() / 2, hh = height() / 2;
  OdGePoint3d pts[5] = {c + OdGeVector3d(-hw, -hh, 0), c + OdGeVector3d(hw, -hh, 0), c + OdGeVector3d(hw, hh, 0),
                        c + OdGeVector3d(-hw, hh, 0), c + OdGeVector3d(-hw, -hh, 0)};
  pWd->geometry().polyline(5, pts);
  return true;
}

bool OdDbRasterImage::subWorldDraw(OdGiWorldDraw* pWd) const {
  // The image's pixels where its definition is loaded and the image is
  // shown, then its frame.
  OdGePoint3d o;
  OdGeVector3d u, v;
  getOrientation(o, u, v);
  if (isSetDisplayOpt(kShow)) {
    OdDbRasterImageDefPtr def = OdDbRasterImageDef::cast(imageDefId().openObject().get());
    OdGiRasterImagePtr img = def.isNull() ? OdGiRasterImagePtr() : OdGiRasterImage::cast(def->image().get());
    if (!img.isNull()) {
      double w = img->pixelWidth(), h = img->pixelHeight();
      // One pixel along u and v; the whole image inside its frame.
      OdGePoint2d box[2] = {OdGePoint2d(0, 0), OdGePoint2d(w, h)};
      pWd->geometry().rasterImageDc(o, u / w, v / h, img.get(), box, 2, isSetDisplayOpt(kTransparent),
                                    brightness(), contrast(), fade());
    }
  }
  OdGePoint3d frame[5] = {o, o + u, o + u + v, o + v, o};
  pWd->geometry().polyline(5, frame);
  return true;
}

bool OdDbPolygonMesh::subWorldDraw(OdGiWorldDraw* pWd) const {
  // The grid of M by N vertices (or, for a smoothed surface, the grid of
  // its surface vertices), closed in either direction by repeating the
  // first row or column.
  std::vector<OdGePoint3d> control, smooth;
  for (OdDbObjectIteratorPtr it = vertexIterator(); !it->done(); it->step()) {
    OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::cast(it->entity().get());
    if (v.isNull()) continue;
    (v->vertexType() == OdDb::k3dFitVertex ? smooth : control).push_back(v->position());
  }
  int rows = mSize(), cols = nSize();
  const std::vector<OdGePoint3d>* grid = &control;
  if (polyMeshType() != OdDb::kSimpleMesh && mSurfaceDensity() >= 2 && nSurfaceDensity() >= 2 &&
      smooth.size() == size_t(mSurfaceDensity()) * size_t(nSurfaceDensity())) {
    rows = mSurfaceDensity();
    cols = nSurfaceDensity();
    grid = &smooth;
  }
  if (rows < 2 || cols < 2 || grid->size() < size_t(rows) * size_t(cols)) return true;
  bool mClosed = isMClosed(), nClosed = isNClosed();
  int outRows = rows + (mClosed ? 1 : 0), outCols = cols + (nClosed ? 1 : 0);
  std::vector<OdGePoint3d> pts;
  pts.reserve(size_t(outRows) * size_t(outCols));
  for (int i = 0; i < outRows; ++i)
    for (int j = 0; j < outCols; ++j) pts.push_back((*grid)[size_t(i % rows) * size_t(cols) + size_t(j % cols)]);
  pWd->geometry().mesh(outRows, outCols, pts.data());
  return true;
}

// ---- multilines ---------------------------------------------------------------------

namespace {

// The traits of a multiline element: its own colour and linetype, or the
// multiline's where the element takes them by layer or by block.
class ElementTraits {
 public:
  ElementTraits(OdGiSubEntityTraits& t, const OdDbDatabase* db) : m_t(t), m_db(db) {
    m_color = t.trueColor();
    m_linetype = t.lineType();
  }
  ~ElementTraits() { restore(); }
  void apply(const OdCmColor& color, const OdDbObjectId& linetype) {
    if (!color.isByLayer() && !color.isByBlock()) m_t.setTrueColor(color.entityColor());
    else m_t.setTrueColor(m_color);
    bool own = !linetype.isNull() && (!m_db || (linetype != m_db->getLinetypeByLayerId() &&
                                                 linetype != m_db->getLinetypeByBlockId()));
    m_t.setLineType(own ? linetype : m_linetype);
  }
  void restore() {
    m_t.setTrueColor(m_color);
    m_t.setLineType(m_linetype);
  }

 private:
  OdGiSubEntityTraits& m_t;
  const OdDbDatabase* m_db;
  OdCmEntityColor m_color;
  OdDbObjectId m_linetype;
};

}  // namespace

bool OdDbMline::subWorldDraw(OdGiWorldDraw* pWd) const {
  int n = numVertices();
  if (n < 2) return true;
  OdDbMlineStylePtr st = OdDbMlineStyle::cast(style().openObject().get());
  int elements = numElements();
  if (elements <= 0) return true;
  // Where element k crosses the miter of vertex i, and the dashes of its
  // segment from there (distances along the segment; none: all of it).
  auto at = [&](int i, int k) {
    std::vector<OdGeDoubleArray> params;
    getParametersAt(i, params);
    double off = size_t(k) < params.size() && !params[size_t(k)].isEmpty() ? params[size_t(k)][0] : 0.0;
    return vertexAt(i) + miterAt(i) * off;
  };
  auto dashes = [&](int i, int k) {
    std::vector<OdGeDoubleArray> params;
    getParametersAt(i, params);
    std::vector<double> d;
    if (size_t(k) < params.size())
      for (unsigned j = 1; j < params[size_t(k)].size(); ++j) d.push_back(params[size_t(k)][j]);
    return d;
  };
  bool closed = closedMline() && n > 2;
  int segs = closed ? n : n - 1;
  OdGeVector3d nrm = normal();
  OdGiWorldGeometry& g = pWd->geometry();
  OdGiSubEntityTraits& traits = pWd->subEntityTraits();
  ElementTraits et(traits, database());
  auto line = [&](const OdGePoint3d& a, const OdGePoint3d& b) {
    OdGePoint3d p[2] = {a, b};
    g.polyline(2, p, &nrm);
  };
  // The fill between the outer elements, under the lines.
  if (!st.isNull() && st->filled() && elements >= 2) {
    et.apply(st->fillColor(), OdDbObjectId());
    FillScope fill(traits, kOdGiFillAlways);
    for (int i = 0; i < segs; ++i) {
      int j = (i + 1) % n;
      OdGePoint3d q[4] = {at(i, 0), at(j, 0), at(j, elements - 1), at(i, elements - 1)};
      g.polygon(4, q, &nrm);
    }
  }
  for (int k = 0; k < elements; ++k) {
    double off;
    OdCmColor color;
    OdDbObjectId lt;
    if (!st.isNull() && k < st->numElements()) {
      st->getElementAt(k, off, color, lt);
      et.apply(color, lt);
    } else {
      et.restore();
    }
    for (int i = 0; i < segs; ++i) {
      OdGePoint3d a = at(i, k), b = at((i + 1) % n, k);
      std::vector<double> d = dashes(i, k);
      if (d.size() <= 1) {
        line(a, b);
        continue;
      }
      // Pieces between a start and an end; an open last one runs to the
      // next vertex.
      OdGeVector3d dir = axisAt(i);
      double len = (b - a).dotProduct(dir);
      for (size_t m = 0; m < d.size(); m += 2) {
        double s0 = std::max(0.0, d[m]), s1 = m + 1 < d.size() ? std::min(len, d[m + 1]) : len;
        if (s1 > s0) line(a + dir * s0, a + dir * s1);
      }
    }
  }
  et.restore();
  if (st.isNull() || elements < 2) return true;
  // Miters at the inner vertices, and the caps at open ends: lines across,
  // outer round arcs and inner arcs joining the elements in pairs.
  if (st->showMiters())
    for (int i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) line(at(i, 0), at(i, elements - 1));
  if (closed) return true;
  auto cap = [&](int i, bool square, bool round, bool inner, double sign) {
    if (square) line(at(i, 0), at(i, elements - 1));
    OdGeVector3d dir = axisAt(i) * sign;
    auto arc = [&](int k0, int k1) {
      OdGePoint3d a = at(i, k0), b = at(i, k1);
      OdGePoint3d c = a + (b - a) / 2;
      double r = a.distanceTo(b) / 2;
      if (r <= 0) return;
      OdGePoint3d mid = c + dir * r;
      g.circularArc(a, mid, b);
    };
    if (round) arc(0, elements - 1);
    if (inner)
      for (int k = 1; k < elements - 1 - k; ++k) arc(k, elements - 1 - k);
  };
  if (!supressStartCaps()) cap(0, st->startSquareCap(), st->startRoundCap(), st->startInnerArcs(), -1.0);
  if (!supressEndCaps()) cap(n - 1, st->endSquareCap(), st->endRoundCap(), st->endInnerArcs(), 1.0);
  return true;
}
bool OdDbPolyFaceMesh::subWorldDraw(OdGiWorldDraw* pWd) const { return OdDbEntity::subWorldDraw(pWd); }
