#include "lmutadsCurve.h"

#include <cmath>
#include <memory>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "DbXline.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeKnotVector.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "GeRay3d.h"
#include "HxedPolyLine.h"
#include "ToolbeltTexts.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"
#include "resbuf.h"

namespace lmutads {

namespace {
const double kTwoPi = 6.283185307179586;
const double kPi = 3.141592653589793;

OdGeCircArc3d* fullCircle(const OdGePoint3d& c, const OdGeVector3d& n, double r) {
  return new OdGeCircArc3d(c, n, n.perpVector(), r, 0.0, kTwoPi);
}

OdGeEllipArc3d* ellipseArc(const OdDbEllipse* e, double start, double end) {
  OdGeVector3d major = e->majorAxis(), minor = e->minorAxis();
  return new OdGeEllipArc3d(e->center(), major.normal(), minor.normal(), major.length(), minor.length(), start, end);
}
}  // namespace

bool AcDbSplineCtlPnt2AcGeSpline(const OdDbSpline* spline, OdGeNurbCurve3d*& out) {
  if (!spline) return false;
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double ptTol = 0, knotTol = 0;
  if (spline->getNurbsData(degree, rational, closed, periodic, points, knots, weights, ptTol, knotTol) != eOk)
    return false;
  OdGeKnotVector kv(knots, 1e-9);
  out = rational ? new OdGeNurbCurve3d(degree, kv, points, weights, periodic)
                 : new OdGeNurbCurve3d(degree, kv, points, periodic);
  return true;
}

bool AcDbSplineFitPnt2AcGeSpline(const OdDbSpline* spline, OdGeNurbCurve3d*& out) {
  if (!spline) return false;
  OdGePoint3dArray fit;
  int degree = 0;
  double tol = 0;
  bool tangents = false;
  OdGeVector3d st, et;
  if (spline->getFitData(fit, degree, tol, tangents, st, et) != eOk) return false;
  OdGeTol t(tol, tol);
  out = new OdGeNurbCurve3d(fit, st, et, !st.isZeroLength(), !et.isZeroLength(), t);
  return true;
}

bool AcDbCurve2AcGeCurve(const OdDbCurve* curve, OdGeCurve3d*& out) {
  if (!curve) return false;
  if (const OdDbLine* l = OdDbLine::cast(curve).get()) {
    out = new OdGeLineSeg3d(l->startPoint(), l->endPoint());
  } else if (const OdDbXline* x = OdDbXline::cast(curve).get()) {
    out = new OdGeLine3d(x->basePoint(), x->unitDir());
  } else if (const OdDbRay* r = OdDbRay::cast(curve).get()) {
    out = new OdGeRay3d(r->basePoint(), r->unitDir());
  } else if (const OdDbArc* a = OdDbArc::cast(curve).get()) {
    out = new OdGeCircArc3d(a->center(), a->normal(), a->normal().perpVector(), a->radius(), a->startAngle(),
                            a->endAngle());
  } else if (const OdDbCircle* c = OdDbCircle::cast(curve).get()) {
    out = fullCircle(c->center(), c->normal(), c->radius());
  } else if (const OdDbEllipse* e = OdDbEllipse::cast(curve).get()) {
    out = ellipseArc(e, e->startParam(), e->endParam());
  } else if (const OdDbPolyline* p = OdDbPolyline::cast(curve).get()) {
    auto* pl = new HxedLwPolyLine();
    if (pl->Set(p, nullptr) != eOk) {
      delete pl;
      return false;
    }
    out = pl;
  } else if (const OdDbSpline* s = OdDbSpline::cast(curve).get()) {
    OdGeNurbCurve3d* n = nullptr;
    if (!AcDbSplineCtlPnt2AcGeSpline(s, n)) return false;
    out = n;
  } else {
    return false;
  }
  return true;
}

bool AcDbCurve2AcGeCurve(const OdDbObjectId& id, OdGeCurve3d*& out) {
  if (!id.isValid() || id.isErased()) return false;
  OdDbCurvePtr c = OdDbCurve::cast(id.openObject(OdDb::kForRead));
  if (c.isNull()) return false;
  bool ok = AcDbCurve2AcGeCurve(c.get(), out);
  c->close();
  return ok;
}

bool AcDb3dPolyline2AcGeCurve(OdDb3dPolyline* polyline, OdGeCurve3d*& out) {
  if (!polyline || polyline->polyType() != OdDb::k3dSimplePoly) return false;
  Hxed3dPolyLine wrapper(polyline);
  unsigned n = 0;
  if (wrapper.getNumVerts(n) != eOk) return false;
  OdGePoint3dArray pts;
  for (unsigned i = 0; i < n; ++i) {
    OdGePoint3d p;
    if (wrapper.getPointAt(i, p) != eOk) return false;
    pts.append(p);
  }
  if (pts.size() < 2) return false;
  OdGeCurve3dPtrArray segs;
  OdIntArray owners;
  for (unsigned i = 0; i + 1 < pts.size(); ++i) {
    segs.append(new OdGeLineSeg3d(pts[i], pts[i + 1]));
    owners.append(1);
  }
  if (polyline->isClosed()) {
    segs.append(new OdGeLineSeg3d(pts.last(), pts.first()));
    owners.append(1);
  }
  out = new OdGeCompositeCurve3d(segs, owners);
  return true;
}

bool hxDbCurve2hxGeCurveForTTR(const OdDbCurve* curve, OdGeCurve3d*& out) {
  double size = 0.0;
  if (!curve || getVar(L"VIEWSIZE", size) != RTNORM) return false;
  double L = 5.0 * size;
  if (const OdDbLine* l = OdDbLine::cast(curve).get()) {
    OdGeVector3d u = l->endPoint() - l->startPoint();
    if (u.isZeroLength()) return false;
    u.normalize();
    out = new OdGeLineSeg3d(l->startPoint() - u * L, l->endPoint() + u * L);
  } else if (const OdDbRay* r = OdDbRay::cast(curve).get()) {  // construction lines too
    OdGeVector3d u = r->unitDir();
    out = new OdGeLineSeg3d(r->basePoint() - u * L, r->basePoint() + u * L);
  } else if (const OdDbArc* a = OdDbArc::cast(curve).get()) {
    out = fullCircle(a->center(), a->normal(), a->radius());
  } else if (const OdDbEllipse* e = OdDbEllipse::cast(curve).get()) {
    out = ellipseArc(e, 0.0, kTwoPi);
  } else {
    return AcDbCurve2AcGeCurve(curve, out);
  }
  return true;
}

int SetGeSplineCtlPnt2DbSpline(const OdGeNurbCurve3d* curve, OdDbSpline* spline) {
  if (!curve || !spline) return RTERROR;
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots;
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  curve->getDefinitionData(degree, rational, periodic, knots, points, weights);
  OdGeDoubleArray k;
  for (int i = 0; i < knots.length(); ++i) k.append(knots[i]);
  try {
    return spline->setNurbsData(degree, rational, curve->isClosed(), periodic, points, k, weights,
                                OdGeContext::gTol.equalPoint(), OdGeContext::gTol.equalVector()) == eOk
               ? RTNORM
               : RTERROR;
  } catch (const OdError&) {
    return RTERROR;
  }
}

int SetGeSplineFitPnt2DbSpline(const OdGeNurbCurve3d* curve, OdDbSpline* spline) {
  if (!curve || !spline) return RTERROR;
  OdGePoint3dArray fit;
  OdGeTol tol;
  bool tangents = false;
  OdGeVector3d st, et;
  if (!curve->getFitData(fit, tol, tangents, st, et)) return RTERROR;
  try {
    for (unsigned i = 0; i < fit.size(); ++i) {
      OdResult r = int(i) < spline->numFitPoints() ? spline->setFitPointAt(int(i), fit[i])
                                                   : spline->insertFitPointAt(int(i), fit[i]);
      if (r != eOk) return RTERROR;
    }
    while (spline->numFitPoints() > int(fit.size()))
      if (spline->removeFitPointAt(int(fit.size())) != eOk) return RTERROR;
    if (spline->setFitTol(0.0) != eOk) return RTERROR;
    if (spline->setFitTangents(st, et) != eOk) return RTERROR;
  } catch (const OdError&) {
    return RTERROR;
  }
  return RTNORM;
}

bool AcDbPolyline2AcDb3dPolyline(const OdDbPolyline* polyline, OdDb3dPolyline*& out) {
  if (!polyline) return false;
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (unsigned i = 0; i < polyline->numVerts(); ++i) {
    OdGePoint3d pt;
    if (polyline->getPointAt(i, pt) != eOk) {
      out = nullptr;
      return false;
    }
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(pt);
    p->appendVertex(v);
  }
  out = p.detach();
  return true;
}

OdResult makePolyLineOpen(OdDb2dPolyline* polyline) {
  if (!polyline) return eInvalidInput;
  if (!polyline->isClosed()) return eOk;
  // The first vertex, read as it is: by id in a database, the vertex object
  // itself outside one. The polyline's segments play no part, so a
  // polyline of coincident points opens like any other.
  OdDbObjectIteratorPtr it = polyline->vertexIterator();
  if (it->done()) return eInvalidInput;
  OdDbEntityPtr first = it->entity(OdDb::kForRead);
  if (first.isNull()) return eInvalidInput;
  OdDb2dVertexPtr copy = OdDb2dVertex::cast(first->clone());
  first->close();
  first.release();
  if (copy.isNull()) return eInvalidInput;
  try {
    copy->setBulge(0.0);
    polyline->makeOpen();
    polyline->appendVertex(copy);
    copy->close();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult makePolyLineOpen(OdDb3dPolyline* polyline) {
  if (!polyline) return eInvalidInput;
  if (!polyline->isClosed()) return eOk;
  Hxed3dPolyLine w(polyline);
  OdGePoint3d p;
  if (w.getPointAt(0, p) != eOk) return eInvalidInput;
  try {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(p);
    polyline->appendVertex(v);
    v->close();
    polyline->makeOpen();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult makePolyLineOpen(OdDbPolyline* polyline) {
  if (!polyline) return eInvalidInput;
  if (!polyline->isClosed()) return eOk;
  OdGePoint2d p;
  OdResult r = polyline->getPointAt(0, p);
  if (r != eOk) return r;
  r = polyline->addVertexAt(polyline->numVerts(), p, 0.0, -1.0, -1.0);
  if (r != eOk) return r;
  polyline->setClosed(false);
  return eOk;
}

OdResult getCurveLength(const OdDbCurve* curve, double& length) {
  if (!curve) return eInvalidInput;
  double s = 0, e = 0, ds = 0, de = 0;
  OdResult r = curve->getStartParam(s);
  if (r == eOk) r = curve->getEndParam(e);
  if (r == eOk) r = curve->getDistAtParam(s, ds);
  if (r == eOk) r = curve->getDistAtParam(e, de);
  if (r != eOk) return r;
  length = de - ds;
  return eOk;
}

bool getCurvePoints(const OdDbCurve* curve, OdGePoint3d& first, OdGePoint3d& second) {
  if (!curve) return false;
  OdGePoint3d a, b;
  if (const OdDbRay* r = OdDbRay::cast(curve).get()) {  // construction lines too
    a = r->basePoint();
    b = a + r->unitDir() * 10.0;
  } else {
    double s = 0, e = 0;
    if (curve->getStartParam(s) != eOk || curve->getEndParam(e) != eOk) return false;
    if (curve->getPointAtParam(s, a) != eOk) return false;
    if (curve->getPointAtParam(curve->isClosed() ? (s + e) / 2.0 : e, b) != eOk) return false;
  }
  if (a.isEqualTo(b)) return false;
  first = a;
  second = b;
  return true;
}

OdResult HxEdGetFirstDeriv(const OdDbCurve* curve, const OdGePoint3d& point, OdGeVector3d& derivative) {
  if (!curve) return eInvalidInput;
  if (curve->getFirstDeriv(point, derivative) == eOk) return eOk;
  if (const OdDbPolyline* p = OdDbPolyline::cast(curve).get()) {
    HxedLwPolyLine w;
    OdResult r = w.Set(p, nullptr);
    if (r != eOk) return r;
    int seg = 0;
    double local = w.globalToLocalParam(w.paramOf(point), seg);
    unsigned vertex = 0;
    if (!w.GetPolylineVert(unsigned(seg), vertex)) return eInvalidInput;
    (void)local;
    OdGeVector3dArray d;
    if (p->segType(vertex) == OdDbPolyline::kArc) {
      OdGeCircArc3d arc;
      p->getArcSegAt(vertex, arc);
      arc.evalPoint(arc.paramOf(point), 1, d);
    } else if (p->segType(vertex) == OdDbPolyline::kLine) {
      OdGeLineSeg3d line;
      p->getLineSegAt(vertex, line);
      line.evalPoint(line.paramOf(point), 1, d);
    } else {
      return eInvalidInput;
    }
    if (d.size() != 1) return eInvalidInput;
    derivative = d[0];
    return eOk;
  }
  if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(curve).get()) {
    OdDbPolylinePtr lw = OdDbPolyline::createObject();
    OdDbEntity* raw = const_cast<OdDb2dPolyline*>(p2);
    OdResult r = lw->convertFrom(raw, false);
    if (r != eOk) return r;
    return HxEdGetFirstDeriv(lw.get(), point, derivative);
  }
  return eInvalidInput;
}

CString getAcdbCurveName(const OdDbCurve* curve) {
  unsigned id = 20019;
  if (!curve) id = 20019;
  else if (curve->isKindOf(OdDbLine::desc())) id = 20019;
  else if (curve->isKindOf(OdDbXline::desc())) id = 20021;
  else if (curve->isKindOf(OdDbRay::desc())) id = 20020;
  else if (curve->isKindOf(OdDbPolyline::desc())) id = 20022;
  else if (curve->isKindOf(OdDb2dPolyline::desc())) id = 20023;
  else if (curve->isKindOf(OdDb3dPolyline::desc())) id = 20024;
  else if (curve->isKindOf(OdDbArc::desc())) id = 20025;
  else if (curve->isKindOf(OdDbCircle::desc())) id = 20121;
  else if (curve->isKindOf(OdDbEllipse::desc())) id = curve->isClosed() ? 20026 : 20027;
  else if (curve->isKindOf(OdDbSpline::desc())) id = 20028;
  return CString(tbLoadText(id).c_str());
}

// ---- tangent circles and tests ---------------------------------------------

int hxDbCurveTTR(const OdDbCurve* c1, const OdGePoint3d& pick1, const OdDbCurve* c2, const OdGePoint3d& pick2,
                 const double& radius, OdGePoint3d& centre, OdGePoint3d& tangent1, OdGeVector3d& direction1,
                 OdGePoint3d& tangent2, OdGeVector3d& direction2) {
  OdGeCurve3d* r1 = nullptr;
  OdGeCurve3d* r2 = nullptr;
  if (!c1 || !c2 || !hxDbCurve2hxGeCurveForTTR(c1, r1)) return RTERROR;
  std::unique_ptr<OdGeCurve3d> g1(r1);
  if (!hxDbCurve2hxGeCurveForTTR(c2, r2)) return RTERROR;
  std::unique_ptr<OdGeCurve3d> g2(r2);
  double t1 = g1->paramOf(pick1), t2 = g2->paramOf(pick2);
  bool success = false;
  OdGeCircArc3d circle;
  circle.set(*g1, *g2, radius, t1, t2, success);
  if (!success) return RTREJ;
  OdGeCircArc3d full(circle.center(), circle.normal(), circle.refVec(), circle.radius(), 0.0, kTwoPi);
  auto touch = [&](const OdGeCurve3d& g, OdGePoint3d& p, OdGeVector3d& d) {
    OdGeCurveCurveInt3d inter(full, g, OdGeVector3d::kIdentity, OdGeContext::gTol);
    if (inter.numIntPoints() != 1) return false;
    double a = 0, b = 0;
    inter.getIntParams(0, a, b);
    OdGeVector3dArray der;
    p = full.evalPoint(a, 1, der);
    if (der.isEmpty()) return false;
    d = der[0];
    return true;
  };
  if (!touch(*g1, tangent1, direction1)) return RTERROR;
  if (!touch(*g2, tangent2, direction2)) return RTERROR;
  centre = circle.center();
  return RTNORM;
}

int ray2RayTTR(const OdGeRay3d& r1, const OdGeRay3d& r2, const double& radius, OdGePoint3d& centre,
               OdGePoint3d& tangent1, OdGePoint3d& tangent2) {
  OdGePoint3d s1, s2;
  if (!r1.hasStartPoint(s1) || !r2.hasStartPoint(s2)) return RTERROR;
  double size = 0;
  if (getVar(L"VIEWSIZE", size) != RTNORM) return RTERROR;
  if (s1.distanceTo(s2) > size / 1e12) return RTERROR;
  OdGeVector3d d1 = r1.direction(), d2 = r2.direction();
  if (d1.isParallelTo(d2)) return RTERROR;
  OdGeVector3d n = d1.crossProduct(d2);
  double a = d1.angleTo(d2, n);
  OdGeVector3d bis = d1;
  bis.rotateBy(a / 2.0, n);
  bis.normalize();
  double L = radius / std::sin(a / 2.0);
  centre = s1 + bis * L;
  double t = std::sqrt(L * L - radius * radius);
  tangent1 = s1 + d1.normal() * t;
  tangent2 = s2 + d2.normal() * t;
  return RTNORM;
}

int findColsestPnt(const OdGeCurve3d* curve, const OdGePoint3dArray& points, const OdGePoint3d& reference,
                   OdGePoint3d& closest) {
  if (!curve || points.isEmpty()) return RTERROR;
  double t0 = curve->paramOf(reference);
  bool have = false;
  double best = 0;
  OdGePoint3d winner;
  for (const OdGePoint3d& p : points) {
    double t = curve->paramOf(p);
    double a = curve->length(t0, t), b = curve->length(t, t0);
    double d = std::fabs(std::fabs(a) <= std::fabs(b) ? a : b);
    if (!have || d < best) {
      have = true;
      best = d;
      winner = p;
    }
  }
  closest = winner;
  return RTNORM;
}

bool isColinearTo(const OdDbLine* a, const OdDbLine* b) {
  if (!a || !b) return false;
  if (a->startPoint().isEqualTo(a->endPoint()) || b->startPoint().isEqualTo(b->endPoint())) return false;
  OdGeLine3d la(a->startPoint(), a->endPoint()), lb(b->startPoint(), b->endPoint());
  return la.isColinearTo(lb);
}

bool isCurveOnSamePanle(const OdDbCurve* a, const OdDbCurve* b, bool sameSide) {
  if (!a || !b) return false;
  OdGePlane pa, pb;
  OdDb::Planarity ka, kb;
  if (a->getPlane(pa, ka) != eOk || b->getPlane(pb, kb) != eOk) return false;
  if (ka == OdDb::kNonPlanar || kb == OdDb::kNonPlanar) return false;
  OdGePoint3d a1, a2, b1, b2;
  if (ka == OdDb::kLinear && kb == OdDb::kLinear) {
    if (!getCurvePoints(a, a1, a2) || !getCurvePoints(b, b1, b2)) return false;
    OdGeVector3d n = (a2 - a1).crossProduct(b1 - a1);
    if (n.isZeroLength()) n = (a2 - a1).crossProduct(b2 - a1);
    if (n.isZeroLength()) return true;  // collinear
    return std::fabs(n.normal().dotProduct(b2 - a1)) <= OdGeContext::gTol.equalPoint();
  }
  if (ka == OdDb::kLinear) {
    if (!getCurvePoints(a, a1, a2)) return false;
    return pb.isOn(a1) && pb.isOn(a2);
  }
  if (kb == OdDb::kLinear) {
    if (!getCurvePoints(b, b1, b2)) return false;
    return pa.isOn(b1) && pa.isOn(b2);
  }
  OdGeVector3d na = pa.normal(), nb = pb.normal();
  if (na.crossProduct(nb).length() >= 1e-5) return false;
  if (sameSide && na.dotProduct(nb) <= 0) return false;
  return pb.isOn(pa.pointOnPlane());
}

bool isOnSamePlane(const OdDbEntity* a, const OdDbEntity* b) {
  const OdDbCurve* ca = a ? OdDbCurve::cast(a).get() : nullptr;
  const OdDbCurve* cb = b ? OdDbCurve::cast(b).get() : nullptr;
  if (!ca || !cb) return false;
  return isCurveOnSamePanle(ca, cb, false);
}

bool isObjParallelXOY(const OdDbEntity* entity) {
  if (!entity) return false;
  OdGeVector3d ucsNormal;
  ucsNormalVector(ucsNormal);
  if (const OdDbLine* l = OdDbLine::cast(entity).get())
    return (l->endPoint() - l->startPoint()).isPerpendicularTo(ucsNormal);
  if (const OdDbCircle* c = OdDbCircle::cast(entity).get()) return c->normal().isParallelTo(ucsNormal);
  if (const OdDbArc* a = OdDbArc::cast(entity).get()) return a->normal().isParallelTo(ucsNormal);
  return OdGeVector3d::kZAxis.isParallelTo(ucsNormal);
}

int isPntInsideArc(const OdDbArc* arc, const OdGePoint3d& point) {
  if (!arc) return 0;
  OdGeCircArc3d c(arc->center(), arc->normal(), arc->normal().perpVector(), arc->radius(), 0.0, kTwoPi);
  return c.isInside(point) ? 1 : 0;
}

int isPntInsideCircle(const OdDbCircle* circle, const OdGePoint3d& point) {
  if (!circle) return 0;
  OdGeCircArc3d c(circle->center(), circle->normal(), circle->normal().perpVector(), circle->radius(), 0.0, kTwoPi);
  return c.isInside(point) ? 1 : 0;
}

int isPntInsideEllipse(const OdDbEllipse* ellipse, const OdGePoint3d& point) {
  if (!ellipse) return 0;
  std::unique_ptr<OdGeEllipArc3d> e(ellipseArc(ellipse, 0.0, kTwoPi));
  return e->isInside(point) ? 1 : 0;
}

OdResult hxGetLastPointFromLastDBCurve(OdGePoint3d& point, OdGeVector3d& direction, OdDbObjectId space) {
  if (space.isNull()) {
    OdDbDatabase* db = curDocDatabase();
    if (!db) return eNoDatabase;
    space = db->currentSpaceId();
  }
  OdDbObjectPtr obj;
  OdResult r = space.openObject(obj, OdDb::kForRead);
  if (r != eOk) return r;
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj);
  if (btr.isNull()) return OdResult(600);
  OdDbObjectIdArray ids;
  btr->getEntityIds(ids, true);
  for (unsigned i = ids.size(); i-- > 0;) {
    OdDbObjectPtr e;
    r = ids[i].openObject(e, OdDb::kForRead, true);
    if (r != eOk) return r;
    bool wanted = e->isKindOf(OdDbLine::desc()) || e->isKindOf(OdDbPolyline::desc()) ||
                  e->isKindOf(OdDb2dPolyline::desc()) || e->isKindOf(OdDb3dPolyline::desc()) ||
                  e->isKindOf(OdDbArc::desc());
    if (!wanted) continue;
    OdDbCurvePtr c = OdDbCurve::cast(e);
    r = c->getEndPoint(point);
    if (r != eOk) return r;
    return c->getFirstDeriv(point, direction);
  }
  return eInvalidInput;
}

int hxedDist2Point(double distance, const double base[3], const double toward[3], double result[3]) {
  OdGePoint3d b;
  if (base) {
    b.set(base[0], base[1], base[2]);
  } else if (getVar(L"LASTPOINT", b) != RTNORM) {
    return RTERROR;
  }
  if (!toward || !result) return RTERROR;
  OdGeVector3d u = OdGePoint3d(toward[0], toward[1], toward[2]) - b;
  u.normalize(OdGeContext::gTol);
  OdGePoint3d p = b + u * distance;
  result[0] = p.x;
  result[1] = p.y;
  result[2] = p.z;
  return RTNORM;
}

int hxedDist2Point(const wchar_t* distance, const double base[3], const double toward[3], double result[3]) {
  double d = 0.0;
  int r = hxdbDisToF(distance, -1, &d);
  if (r != RTNORM) return r;
  return hxedDist2Point(d, base, toward, result);
}

}  // namespace lmutads
