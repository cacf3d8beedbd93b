// The per-type reductions of geometric entities to boundary curves in the
// builder's working plane: fed to the geometric builder with the entity's
// tag, or (make mode) returned as new 3D curves in plane coordinates.
#include "BoundLoopBuilder.h"

#include <cmath>
#include <memory>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRasterImage.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "DbViewport.h"
#include "DbXline.h"
#include "GeCircArc2d.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeHatchBuilder.h"
#include "GeKnotVector.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "GePolyline3d.h"
#include "GeRay3d.h"

namespace {

// Points and vectors of the working plane are compared with 1e-6.
const OdGeTol kCoplanar(1e-6, 1e-6);

void* tagValue(const OdDbObjectId* tag) { return tag ? boundTagOf(*tag) : nullptr; }

OdGePoint3d lift(const OdGePoint2d& p) { return OdGePoint3d(p.x, p.y, 0.0); }

OdGeCurve3d* makeArc3(const OdGePoint2d& s, const OdGePoint2d& m, const OdGePoint2d& e) {
  return new OdGeCircArc3d(lift(s), lift(m), lift(e));
}

// The segment from a to b with the bulge, as a plane curve with z 0.
OdGeCurve3d* bulgeSegment(const OdGePoint2d& a, const OdGePoint2d& b, double bulge) {
  if (std::fabs(bulge) < 1e-12) return new OdGeLineSeg3d(lift(a), lift(b));
  OdGeCircArc2d arc(a, b, bulge, true);
  OdGePoint2d mid = arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0);
  return makeArc3(a, mid, b);
}

OdGePlane projectionPlane(const OdGeVector3d& normal) { return OdGePlane(OdGePoint3d::kOrigin, normal); }

}  // namespace

bool CHxBoundLoopBuilder::convertLine(const OdDbLine* e, const OdDbObjectId* tag, OdGeCurve3d*& out,
                                      const OdGeMatrix3d* xf, bool feed) {
  OdGePoint3d s = e->startPoint(), t = e->endPoint();
  if (xf) {
    s.transformBy(*xf);
    t.transformBy(*xf);
  }
  double tol = m_pointTolerance / 5.0;
  if (m_pointTolerance == 0.0) tol = 1e-6;
  if (m_hatchMode) {
    if (s.isEqualTo(t, OdGeTol(tol))) return false;
    if (!(t - s).isPerpendicularTo(m_planeNormal, OdGeTol(tol, tol))) return false;
  }
  OdGePoint2d a = planePoint(s), b = planePoint(t);
  if (feed) {
    if (!m_geBuilder) return false;
    m_geBuilder->addLineSeg(a, b, tagValue(tag));
    countCurve();
  } else {
    out = new OdGeLineSeg3d(lift(a), lift(b));
  }
  return true;
}

bool CHxBoundLoopBuilder::convertRay(const OdDbRay* e, const OdDbObjectId* tag, OdGeCurve3d*& out,
                                     const OdGeMatrix3d* xf, bool feed) {
  if (!m_hatchMode) return false;
  OdGePoint3d base = e->basePoint();
  OdGeVector3d dir = e->unitDir();
  if (xf) {
    base.transformBy(*xf);
    dir.transformBy(*xf);
    if (!dir.isZeroLength()) dir.normalize();
  }
  if (!dir.isPerpendicularTo(m_planeNormal, kCoplanar)) return false;
  OdGePoint2d p = planePoint(base);
  OdGeVector2d d = planeVector(dir);
  if (feed) {
    if (!m_geBuilder) return false;
    m_geBuilder->addRay(p, d, tagValue(tag));
    countCurve();
  } else {
    out = new OdGeRay3d(lift(p), OdGeVector3d(d.x, d.y, 0.0));
  }
  return true;
}

bool CHxBoundLoopBuilder::convertXline(const OdDbXline* e, const OdDbObjectId* tag, OdGeCurve3d*& out,
                                       const OdGeMatrix3d* xf, bool feed) {
  if (!m_hatchMode) return false;
  OdGePoint3d base = e->basePoint();
  OdGeVector3d dir = e->unitDir();
  if (xf) {
    base.transformBy(*xf);
    dir.transformBy(*xf);
    if (!dir.isZeroLength()) dir.normalize();
  }
  if (!dir.isPerpendicularTo(m_planeNormal, kCoplanar)) return false;
  OdGePoint2d p = planePoint(base);
  OdGeVector2d d = planeVector(dir);
  if (feed) {
    if (!m_geBuilder) return false;
    m_geBuilder->addLine(p, d, tagValue(tag));
    countCurve();
  } else {
    out = new OdGeLineSeg3d(lift(p), lift(p + d));
  }
  return true;
}

bool CHxBoundLoopBuilder::convertCircle(const OdDbCircle* e, const OdDbObjectId* tag, OdGeCurve3d*& out,
                                        const OdGeMatrix3d* xf, bool feed) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  if (e->normal().isParallelTo(m_planeNormal, kCoplanar)) {
    OdGePoint2d c = planePoint(e->center());
    if (feed) {
      if (!m_geBuilder) return false;
      m_geBuilder->addCircle(c, e->radius(), tagValue(tag));
      countCurve();
    } else {
      out = new OdGeCircArc3d(lift(c), OdGeVector3d::kZAxis, e->radius());
    }
    return true;
  }
  if (m_hatchMode) return true;
  OdDbCurvePtr projected;
  if (e->getOrthoProjectedCurve(projectionPlane(m_planeNormal), projected) != eOk || projected.isNull()) return true;
  if (OdDbEllipse* el = OdDbEllipse::cast(projected).get()) return convertEllipse(el, tag, out, nullptr, feed);
  return true;
}

bool CHxBoundLoopBuilder::convertArc(const OdDbArc* e, const OdDbObjectId* tag, OdGeCurve3d*& out,
                                     const OdGeMatrix3d* xf, bool feed) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  if (e->normal().isParallelTo(m_planeNormal, kCoplanar)) {
    double sp = 0, ep = 0;
    e->getStartParam(sp);
    e->getEndParam(ep);
    OdGePoint3d s, t, m;
    e->getStartPoint(s);
    e->getEndPoint(t);
    e->getPointAtParam((sp + ep) / 2.0, m);
    OdGePoint2d a = planePoint(s), b = planePoint(m), c = planePoint(t);
    if (feed) {
      if (!m_geBuilder) return false;
      m_geBuilder->addCirArc(a, b, c, tagValue(tag));
      countCurve();
    } else {
      out = makeArc3(a, b, c);
    }
    return true;
  }
  if (m_hatchMode) return true;
  OdDbCurvePtr projected;
  if (e->getOrthoProjectedCurve(projectionPlane(m_planeNormal), projected) != eOk || projected.isNull()) return true;
  if (OdDbEllipse* el = OdDbEllipse::cast(projected).get()) return convertEllipse(el, tag, out, nullptr, feed);
  if (OdDbLine* ln = OdDbLine::cast(projected).get()) return convertLine(ln, tag, out, nullptr, feed);
  return true;
}

bool CHxBoundLoopBuilder::convertEllipse(const OdDbEllipse* e, const OdDbObjectId* tag, OdGeCurve3d*& out,
                                         const OdGeMatrix3d* xf, bool feed) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  if (e->normal().isParallelTo(m_planeNormal, kCoplanar)) {
    OdGePoint3d center = e->center();
    OdGeVector3d major = e->majorAxis(), minor = e->minorAxis();
    double sp = e->startParam(), ep = e->endParam();
    double a = major.length(), b = minor.length();
    OdGePoint2d c = planePoint(center);
    if (std::fabs(a - b) > 1e-6) {
      OdGeVector2d u = planeVector(major), v = planeVector(minor);
      if (!u.isZeroLength()) u.normalize();
      if (!v.isZeroLength()) v.normalize();
      if (feed) {
        if (!m_geBuilder) return false;
        m_geBuilder->addEllipArc(c, u, v, a, b, sp, ep, tagValue(tag));
        countCurve();
      } else {
        out = new OdGeEllipArc3d(lift(c), OdGeVector3d(u.x, u.y, 0), OdGeVector3d(v.x, v.y, 0), a, b, sp, ep);
      }
      return true;
    }
    if (e->isClosed()) {
      if (feed) {
        if (!m_geBuilder) return false;
        m_geBuilder->addCircle(c, a, tagValue(tag));
        countCurve();
      } else {
        out = new OdGeCircArc3d(lift(c), OdGeVector3d::kZAxis, a);
      }
      return true;
    }
    OdGePoint3d s, t, m;
    e->getPointAtParam(sp, s);
    e->getPointAtParam(ep, t);
    e->getPointAtParam((sp + ep) / 2.0, m);
    OdGePoint2d ps = planePoint(s), pm = planePoint(m), pt = planePoint(t);
    if (feed) {
      if (!m_geBuilder) return false;
      m_geBuilder->addCirArc(ps, pm, pt, tagValue(tag));
      countCurve();
    } else {
      out = makeArc3(ps, pm, pt);
    }
    return true;
  }
  OdDbCurvePtr projected;
  if (e->getOrthoProjectedCurve(projectionPlane(m_planeNormal), projected) != eOk || projected.isNull()) return true;
  if (OdDbEllipse* el = OdDbEllipse::cast(projected).get())
    if (el->normal().isParallelTo(m_planeNormal, kCoplanar)) return convertEllipse(el, tag, out, nullptr, feed);
  return true;
}

bool CHxBoundLoopBuilder::convertSpline(const OdDbSpline* e, const OdDbObjectId* tag, OdGeCurve3d*& out,
                                        const OdGeMatrix3d* xf, bool feed, bool checkPlanarity) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  if (checkPlanarity) {
    OdGePlane plane;
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    e->getPlane(plane, planarity);
    bool project = false;
    if (planarity == OdDb::kPlanar) {
      if (!plane.normal().isParallelTo(m_planeNormal)) {
        if (m_hatchMode) return true;
        project = true;
      }
    } else if (planarity != OdDb::kLinear) {
      project = true;
    }
    if (project) {
      OdDbCurvePtr projected;
      if (e->getOrthoProjectedCurve(projectionPlane(m_planeNormal), projected) != eOk || projected.isNull())
        return false;
      if (OdDbSpline* sp = OdDbSpline::cast(projected).get()) return convertSpline(sp, tag, out, nullptr, feed, false);
      return false;
    }
  }
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray ctrl;
  OdGeDoubleArray knots, weights;
  double ctrlTol = 0, knotTol = 0;
  if (e->getNurbsData(degree, rational, closed, periodic, ctrl, knots, weights, ctrlTol, knotTol) != eOk) return false;
  bool linear = false;
  {
    OdGePlane plane;
    OdDb::Planarity planarity = OdDb::kNonPlanar;
    e->getPlane(plane, planarity);
    linear = planarity == OdDb::kLinear;
  }
  if (linear) {
    if (ctrl.size() < 2) return false;
    if (!m_needsTransform && !(ctrl[1] - ctrl[0]).isPerpendicularTo(m_planeNormal, kCoplanar)) return false;
  }
  OdGePoint2dArray ctrl2;
  for (const OdGePoint3d& p : ctrl) ctrl2.append(planePoint(p));
  if (linear && !ctrl2[0].isEqualTo(ctrl2[ctrl2.size() - 1])) {
    if (feed) {
      if (!m_geBuilder) return false;
      m_geBuilder->addLineSeg(ctrl2[0], ctrl2[ctrl2.size() - 1], tagValue(tag));
      countCurve();
    } else {
      out = new OdGeLineSeg3d(lift(ctrl2[0]), lift(ctrl2[ctrl2.size() - 1]));
    }
    return true;
  }
  OdGeKnotVector kv(knots, 1e-9);
  if (feed) {
    if (!m_geBuilder) return false;
    m_geBuilder->addNurb(degree, rational, closed, periodic, ctrl2, weights, kv, tagValue(tag));
    countCurve();
  } else {
    OdGePoint3dArray ctrl3;
    for (const OdGePoint2d& p : ctrl2) ctrl3.append(lift(p));
    if (rational)
      out = new OdGeNurbCurve3d(degree, kv, ctrl3, weights, periodic);
    else
      out = new OdGeNurbCurve3d(degree, kv, ctrl3, periodic);
  }
  return true;
}

void CHxBoundLoopBuilder::contributePolyline(const OdGePoint2dArray& pts, const OdDbObjectId* tag, bool feed,
                                             HxCurve3dArray& out) {
  if (pts.size() < 2) return;
  if (feed) {
    if (!m_geBuilder) return;
    m_geBuilder->addPolyline(pts, OdGeDoubleArray(), tagValue(tag));
    countCurve();
  } else {
    OdGePoint3dArray p3;
    for (const OdGePoint2d& p : pts) p3.append(lift(p));
    out.append(new OdGePolyline3d(int(p3.size()), p3.asArrayPtr()));
  }
}

void CHxBoundLoopBuilder::contributeSegments(const OdGePoint2dArray& pts, const OdDbObjectId* tag, bool feed,
                                             HxCurve3dArray& out) {
  for (unsigned i = 0; i + 1 < pts.size(); ++i) {
    if (feed) {
      if (!m_geBuilder) return;
      m_geBuilder->addLineSeg(pts[i], pts[i + 1], tagValue(tag));
      countCurve();
    } else {
      out.append(new OdGeLineSeg3d(lift(pts[i]), lift(pts[i + 1])));
    }
  }
}

bool CHxBoundLoopBuilder::convertPolyline(const OdDbPolyline* e, const OdDbObjectId* tag, HxCurve3dArray& out,
                                          const OdGeMatrix3d* xf, bool feed) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  OdGeVector3d n = e->normal();
  bool aligned = false;
  if (n.isParallelTo(m_planeNormal, kCoplanar)) {
    aligned = n.dotProduct(m_planeNormal) > 0;
  } else if (m_hatchMode) {
    return false;
  }
  unsigned nv = e->numVerts();
  if (!aligned) {
    // Segment path: each segment on its own, arcs projected onto the plane.
    if (e->hasBulges()) {
      unsigned segs = e->isClosed() ? nv : (nv ? nv - 1 : 0);
      for (unsigned i = 0; i < segs; ++i) {
        OdDbPolyline::SegType t = e->segType(i);
        if (t == OdDbPolyline::kLine) {
          OdGeLineSeg3d seg;
          if (e->getLineSegAt(i, seg) != eOk) continue;
          OdGePoint2d a = planePoint(seg.startPoint()), b = planePoint(seg.endPoint());
          if (feed) {
            if (!m_geBuilder) return false;
            m_geBuilder->addLineSeg(a, b, tagValue(tag));
            countCurve();
          } else {
            out.append(new OdGeLineSeg3d(lift(a), lift(b)));
          }
        } else if (t == OdDbPolyline::kArc) {
          OdGeCircArc3d arc;
          if (e->getArcSegAt(i, arc) != eOk) continue;
          std::unique_ptr<OdGeEntity3d> proj(arc.orthoProject(projectionPlane(m_planeNormal)));
          if (!proj) continue;
          if (proj->type() == OdGe::kCircArc3d) {
            const auto* c = static_cast<const OdGeCircArc3d*>(proj.get());
            OdGePoint2d a = planePoint(c->startPoint()), b = planePoint(c->endPoint());
            OdGePoint2d m = planePoint(c->evalPoint((c->startAng() + c->endAng()) / 2.0));
            if (feed) {
              if (!m_geBuilder) return false;
              m_geBuilder->addCirArc(a, m, b, tagValue(tag));
              countCurve();
            } else {
              out.append(makeArc3(a, m, b));
            }
          } else if (proj->type() == OdGe::kEllipArc3d) {
            const auto* el = static_cast<const OdGeEllipArc3d*>(proj.get());
            OdGePoint2d c = planePoint(el->center());
            OdGeVector2d u = planeVector(el->majorAxis()), v = planeVector(el->minorAxis());
            if (feed) {
              if (!m_geBuilder) return false;
              m_geBuilder->addEllipArc(c, u, v, el->majorRadius(), el->minorRadius(), el->startAng(), el->endAng(),
                                       tagValue(tag));
              countCurve();
            } else {
              out.append(new OdGeEllipArc3d(lift(c), OdGeVector3d(u.x, u.y, 0), OdGeVector3d(v.x, v.y, 0),
                                            el->majorRadius(), el->minorRadius(), el->startAng(), el->endAng()));
            }
          }
        }
      }
      return true;
    }
    OdGePoint2dArray pts;
    for (unsigned i = 0; i < nv; ++i) {
      OdGePoint3d p;
      e->getPointAt(i, p);
      pts.append(planePoint(p));
    }
    if (e->isClosed() && nv) pts.append(pts[0]);
    if (feed) {
      contributePolyline(pts, tag, true, out);
    } else if (pts.size() >= 2) {
      OdGePoint3dArray p3;
      for (const OdGePoint2d& p : pts) p3.append(lift(p));
      out.append(new OdGePolyline3d(int(p3.size()), p3.asArrayPtr()));
    }
    return true;
  }
  // Aligned path.
  OdGePoint2dArray pts;
  OdGeDoubleArray bulges;
  bool withBulges = e->hasBulges();
  for (unsigned i = 0; i < nv; ++i) {
    OdGePoint3d p;
    e->getPointAt(i, p);
    pts.append(planePoint(p));
    if (withBulges) bulges.append(e->getBulgeAt(i));
  }
  if (e->isClosed() && nv) {
    pts.append(pts[0]);
    if (withBulges) bulges.append(0.0);
  }
  if (withBulges) {
    if (feed) {
      if (!m_geBuilder) return false;
      m_geBuilder->addPolyline(pts, bulges, tagValue(tag));
      countCurve();
    } else {
      OdGeCurve3dPtrArray pieces;
      for (unsigned i = 0; i + 1 < pts.size(); ++i) pieces.append(bulgeSegment(pts[i], pts[i + 1], bulges[i]));
      OdIntArray owns;
      for (unsigned i = 0; i < pieces.size(); ++i) owns.append(1);
      if (!pieces.isEmpty()) out.append(new OdGeCompositeCurve3d(pieces, owns));
    }
    return true;
  }
  if (pts.size() < 3) {
    contributePolyline(pts, tag, feed, out);
    return true;
  }
  // Straight-run splitting: stretches of three or more points on one line
  // go as separate segments, the rest as polylines.
  OdGePoint2dArray R, S;
  const unsigned count = pts.size();
  for (unsigned i = 0; i + 2 < count; ++i) {
    bool last = i + 3 == count;
    OdGeVector2d d1 = pts[i + 1] - pts[i], d2 = pts[i + 2] - pts[i + 1];
    bool parallel = OdGeVector3d(d1.x, d1.y, 0).isParallelTo(OdGeVector3d(d2.x, d2.y, 0), kCoplanar);
    if (parallel) {
      if (!R.isEmpty()) {
        R.append(pts[i]);
        contributePolyline(R, tag, feed, out);
        R.clear();
        S.clear();
      }
      S.append(pts[i]);
      if (last) {
        S.append(pts[i + 1]);
        S.append(pts[i + 2]);
      }
    } else {
      if (!S.isEmpty()) {
        S.append(pts[i]);
        S.append(pts[i + 1]);
        contributeSegments(S, tag, feed, out);
        S.clear();
        R.clear();
      } else {
        R.append(pts[i]);
      }
      if (last) {
        R.append(pts[i + 1]);
        R.append(pts[i + 2]);
      }
    }
  }
  if (!S.isEmpty())
    contributeSegments(S, tag, feed, out);
  else
    contributePolyline(R, tag, feed, out);
  return true;
}

bool CHxBoundLoopBuilder::add2dPolyline(const OdDb2dPolyline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  if (!m_geBuilder) return false;
  OdGeVector3d n = e->normal();
  if (!n.isParallelTo(m_planeNormal, kCoplanar)) {
    if (m_hatchMode) return false;
    addExploded(e, tag, nullptr);
    return true;
  }
  double sign = n.isEqualTo(-m_planeNormal, kCoplanar) ? -1.0 : 1.0;
  OdDb::Poly2dType type = e->polyType();
  OdGePoint2dArray pts;
  OdGeDoubleArray bulges;
  for (OdDbObjectIteratorPtr it = e->vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->objectId().openObject(OdDb::kForRead));
    if (v.isNull()) v = OdDb2dVertex::cast(it->entity());
    if (v.isNull()) continue;
    OdDb::Vertex2dType vt = v->vertexType();
    bool use = false;
    switch (type) {
      case OdDb::k2dSimplePoly: use = vt == OdDb::k2dVertex; break;
      case OdDb::k2dFitCurvePoly: use = true; break;
      case OdDb::k2dQuadSplinePoly:
      case OdDb::k2dCubicSplinePoly: use = vt == OdDb::k2dSplineFitVertex; break;
      default: use = false; break;
    }
    if (!use) continue;
    OdGePoint3d p = v->position();
    pts.append(OdGePoint2d(p.x, p.y));
    bulges.append(v->bulge() * sign);
  }
  bool anyBulge = false;
  for (double b : bulges)
    if (std::fabs(b) > 1e-6) anyBulge = true;
  if (!anyBulge) bulges.clear();
  if (e->isClosed() && !pts.isEmpty()) {
    pts.append(pts[0]);
    if (anyBulge) bulges.append(0.0);
  }
  if (anyBulge || pts.size() > 5) {
    m_geBuilder->addPolyline(pts, bulges, tagValue(tag));
    countCurve();
  } else {
    for (unsigned i = 0; i + 1 < pts.size(); ++i) {
      m_geBuilder->addLineSeg(pts[i], pts[i + 1], tagValue(tag));
      countCurve();
    }
  }
  return true;
}

bool CHxBoundLoopBuilder::add3dPolyline(const OdDb3dPolyline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  if (!m_geBuilder) return false;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  e->getPlane(plane, planarity);
  if (planarity == OdDb::kPlanar) {
    if (!plane.normal().isParallelTo(m_planeNormal)) {
      if (m_hatchMode) return false;
      return addExploded(e, tag, nullptr);
    }
  } else if (planarity != OdDb::kLinear) {
    return addExploded(e, tag, nullptr);
  }
  OdDb::Poly3dType type = e->polyType();
  OdGePoint2dArray pts;
  for (OdDbObjectIteratorPtr it = e->vertexIterator(); !it->done(); it->step()) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::cast(it->objectId().openObject(OdDb::kForRead));
    if (v.isNull()) v = OdDb3dPolylineVertex::cast(it->entity());
    if (v.isNull()) continue;
    OdDb::Vertex3dType vt = v->vertexType();
    bool use = false;
    if (type == OdDb::k3dSimplePoly)
      use = vt == OdDb::k3dSimpleVertex;
    else if (type == OdDb::k3dQuadSplinePoly || type == OdDb::k3dCubicSplinePoly)
      use = vt == OdDb::k3dFitVertex;
    if (use) pts.append(planePoint(v->position()));
  }
  if (e->isClosed() && !pts.isEmpty()) pts.append(pts[0]);
  if (pts.isEmpty()) return false;
  if (pts.size() == 2) {
    m_geBuilder->addLineSeg(pts[0], pts[1], tagValue(tag));
    countCurve();
    return true;
  }
  if (!m_hatchMode && !e->isClosed()) pts.append(pts[0]);
  m_geBuilder->addPolyline(pts, OdGeDoubleArray(), tagValue(tag));
  countCurve();
  return true;
}

bool CHxBoundLoopBuilder::addFace(const OdDbFace* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGePoint3dArray corners;
  for (OdUInt16 i = 0; i < 4; ++i) {
    OdGePoint3d p;
    e->getVertexAt(i, p);
    corners.append(p);
  }
  bool allVisible = true;
  for (OdUInt16 i = 0; i < 4; ++i) {
    bool visible = true;
    e->isEdgeVisibleAt(i, visible);
    if (!visible) allVisible = false;
  }
  OdDb3dPolylinePtr pl = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& p : corners) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(p);
    pl->appendVertex(v.get());
  }
  pl->setClosed(allVisible);
  return add3dPolyline(pl.get(), tag, xf);
}

bool CHxBoundLoopBuilder::addOle2Frame(const OdDbEntity*, const OdDbObjectId*, const OdGeMatrix3d*) {
  // OLE frames carry no position rectangle in this system's drawings.
  return false;
}

bool CHxBoundLoopBuilder::addViewport(const OdDbViewport* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (e->isNonRectClipOn()) return true;
  if (!m_geBuilder) return false;
  OdGePoint3d c = e->centerPoint();
  double w = e->width(), h = e->height();
  OdGePoint3d q[4] = {OdGePoint3d(c.x - w / 2, c.y - h / 2, 0), OdGePoint3d(c.x - w / 2, c.y + h / 2, 0),
                      OdGePoint3d(c.x + w / 2, c.y + h / 2, 0), OdGePoint3d(c.x + w / 2, c.y - h / 2, 0)};
  if (xf)
    for (auto& p : q) p.transformBy(*xf);
  if (m_hatchMode && !(q[1] - q[0]).isPerpendicularTo(m_planeNormal, kCoplanar)) return false;
  OdGePoint2d p[4];
  for (int i = 0; i < 4; ++i) p[i] = planePoint(q[i]);
  for (int i = 0; i < 4; ++i) m_geBuilder->addLineSeg(p[i], p[(i + 1) % 4], tagValue(tag));
  countCurve(4);
  return true;
}

namespace {

// The frame of an image or wipeout in world coordinates: its clip
// boundary when clipped, else its rectangle; the last point repeats the
// first.
void imageFrame(const OdDbRasterImage* e, OdGePoint3dArray& out) {
  OdGePoint3d origin;
  OdGeVector3d u, v;
  e->getOrientation(origin, u, v);
  OdGeVector2d size = e->imageSize();
  const OdGePoint2dArray& clip = e->clipBoundary();
  if (e->isClipped() && clip.size() >= 2 && size.x > 0 && size.y > 0) {
    OdGePoint2dArray pts = clip;
    if (e->clipBoundaryType() == OdDbRasterImage::kRect && pts.size() == 2) {
      OdGePoint2d a = pts[0], b = pts[1];
      pts.clear();
      pts.append(a);
      pts.append(OdGePoint2d(b.x, a.y));
      pts.append(b);
      pts.append(OdGePoint2d(a.x, b.y));
    }
    for (const OdGePoint2d& p : pts)
      out.append(origin + u * ((p.x + 0.5) / size.x) + v * (1.0 - (p.y + 0.5) / size.y));
  } else {
    out.append(origin);
    out.append(origin + u);
    out.append(origin + u + v);
    out.append(origin + v);
  }
  if (!out.isEmpty() && !out[0].isEqualTo(out[out.size() - 1])) out.append(out[0]);
}

}  // namespace

bool CHxBoundLoopBuilder::addRasterImage(const OdDbRasterImage* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (xf) return feedTransformedCopy(e, tag, xf);
  if (!m_geBuilder) return false;
  OdGePoint3dArray verts;
  imageFrame(e, verts);
  if (verts.size() < 2) return false;
  if (m_hatchMode && !(verts[1] - verts[0]).isPerpendicularTo(m_planeNormal, kCoplanar)) return false;
  OdGePoint2dArray pts;
  for (const OdGePoint3d& p : verts) pts.append(planePoint(p));
  if (m_hatchMode) {
    for (unsigned i = 0; i + 1 < pts.size(); ++i) {
      m_geBuilder->addLineSeg(pts[i], pts[i + 1], tagValue(tag));
      countCurve();
    }
  } else {
    m_geBuilder->addPolyline(pts, OdGeDoubleArray(), tagValue(tag));
    countCurve();
  }
  return true;
}

bool CHxBoundLoopBuilder::addSpline(const OdDbSpline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGeCurve3d* unused = nullptr;
  bool r = convertSpline(e, tag, unused, xf, true, true);
  delete unused;
  return r;
}

bool CHxBoundLoopBuilder::addEllipse(const OdDbEllipse* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGeCurve3d* unused = nullptr;
  bool r = convertEllipse(e, tag, unused, xf, true);
  delete unused;
  return r;
}

bool CHxBoundLoopBuilder::addCircle(const OdDbCircle* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGeCurve3d* unused = nullptr;
  bool r = convertCircle(e, tag, unused, xf, true);
  delete unused;
  return r;
}

bool CHxBoundLoopBuilder::addArc(const OdDbArc* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGeCurve3d* unused = nullptr;
  bool r = convertArc(e, tag, unused, xf, true);
  delete unused;
  return r;
}

bool CHxBoundLoopBuilder::addXline(const OdDbXline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGeCurve3d* unused = nullptr;
  bool r = convertXline(e, tag, unused, xf, true);
  delete unused;
  return r;
}

bool CHxBoundLoopBuilder::addRay(const OdDbRay* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGeCurve3d* unused = nullptr;
  bool r = convertRay(e, tag, unused, xf, true);
  delete unused;
  return r;
}

bool CHxBoundLoopBuilder::addLine(const OdDbLine* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdGeCurve3d* unused = nullptr;
  bool r = convertLine(e, tag, unused, xf, true);
  delete unused;
  return r;
}

bool CHxBoundLoopBuilder::addPolyline(const OdDbPolyline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  HxCurve3dArray unused;
  bool r = convertPolyline(e, tag, unused, xf, true);
  for (OdGeCurve3d* c : unused) delete c;
  return r;
}
