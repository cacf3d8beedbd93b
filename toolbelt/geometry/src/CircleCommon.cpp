#include "CircleCommon.h"

#include <memory>

#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "GeCircArc3d.h"
#include "GeLineSeg3d.h"
#include "GePlane.h"
#include "HxFillet.h"
#include "HxedPolyLine.h"
#include "SmartPtr.h"
#include "ToolbeltTexts.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsCurve.h"
#include "lmutadsDb.h"
#include "lmutadsFormat.h"
#include "lmutadsSysVar.h"
#include "resbuf.h"

namespace CircleCommon {

namespace {

OdGeVector3d ucsNormal() {
  OdGeVector3d n;
  ucsNormalVector(n);
  return n;
}

OdGePoint3d toUcs(const OdGePoint3d& w) {
  double p[3] = {w.x, w.y, w.z};
  hxdbWcs2Ucs(p, p, false);
  return OdGePoint3d(p[0], p[1], p[2]);
}

OdGePoint3d toWcs(const OdGePoint3d& u) {
  double p[3] = {u.x, u.y, u.z};
  hxdbUcs2Wcs(p, p, false);
  return OdGePoint3d(p[0], p[1], p[2]);
}

OdGePoint3d ontoUcsPlane(const OdGePoint3d& w) {
  OdGePoint3d u = toUcs(w);
  u.z = 0.0;
  return toWcs(u);
}

void endLisp() {
  if (lmutads::isCalledLispOrArx()) hxedTerminalLsp(0);
}

enum Kind { kNone, kStraight, kPoly, kCircular, kEllipse, kSpline };

Kind kindOf(const OdDbCurve* c) {
  if (!c) return kNone;
  if (c->isKindOf(OdDbLine::desc()) || c->isKindOf(OdDbRay::desc())) return kStraight;
  if (c->isKindOf(OdDbPolyline::desc()) || c->isKindOf(OdDb2dPolyline::desc())) return kPoly;
  if (c->isKindOf(OdDbCircle::desc()) || c->isKindOf(OdDbArc::desc())) return kCircular;
  if (c->isKindOf(OdDbEllipse::desc())) return kEllipse;
  if (c->isKindOf(OdDbSpline::desc())) return kSpline;
  return kNone;
}

int polyTTR(const OdDbCurve* poly, const OdGePoint3d& p1, const OdDbCurve* other, const OdGePoint3d& p2, double r,
            OdGePoint3d& centre, OdGeVector3d& normal) {
  if (const OdDbPolyline* lw = OdDbPolyline::cast(poly).get())
    return getPolylineTTRInfor(lw, p1, other, p2, r, centre, normal);
  return getPolylineTTRInfor(OdDb2dPolyline::cast(poly).get(), p1, other, p2, r, centre, normal);
}

}  // namespace

int pickTtrCurves(const wchar_t* const* prompts, const wchar_t*, int count, const OdArray<OdRxClass*>&,
                  OdArray<void*>& curves, OdGePoint3dArray& points, bool flatCheck) {
  OdString refused = tbLoadText(26112);
  for (int i = 0; i < count; ++i) {
    for (;;) {
      hxedInitGet(136, nullptr);
      ads_point up;
      int snap = 0;
      OdDbObjectId id;
      OdSmartPtr<OdDbEntity> copy;
      int r = hxedGetPointEx(2, nullptr, prompts ? prompts[i] : L"", up, &snap, &id, &copy);
      if (r == RTCAN) {
        lmutads::releaseAcdbVoidPtrArray(curves);
        return RTCAN;
      }
      if (r != RTNORM || copy.isNull()) {
        hxutPrintf(L"%s", refused.c_str());
        endLisp();
        continue;
      }
      OdGePoint3d pick = toWcs(OdGePoint3d(up[0], up[1], up[2]));
      OdDbCurvePtr curve = OdDbCurve::cast(copy);
      if (curve.isNull()) {
        hxedPrompt(refused.c_str());
        continue;
      }
      OdGeVector3d n = ucsNormal();
      OdGePlane ucsPlane(toWcs(OdGePoint3d::kOrigin), n);
      bool bad = false;
      if (OdDbLine* l = OdDbLine::cast(curve).get()) {
        if (flatCheck && !(l->endPoint() - l->startPoint()).isPerpendicularTo(n)) {
          hxedPrompt(tbLoadText(26113).c_str());
          endLisp();
          continue;
        }
        if (!ucsPlane.isOn(l->startPoint())) {
          l->setStartPoint(ontoUcsPlane(l->startPoint()));
          l->setEndPoint(ontoUcsPlane(l->endPoint()));
          pick.z = l->startPoint().z;
        }
      } else if (OdDbRay* ray = OdDbRay::cast(curve).get()) {
        if (flatCheck && !ray->unitDir().isPerpendicularTo(n)) {
          hxedPrompt(tbLoadText(26113).c_str());
          endLisp();
          continue;
        }
        if (!ucsPlane.isOn(ray->basePoint())) {
          ray->setBasePoint(ontoUcsPlane(ray->basePoint()));
          pick.z = ray->basePoint().z;
        }
      } else {
        OdGePlane plane;
        OdDb::Planarity planarity;
        if (curve->getPlane(plane, planarity) != eOk || planarity != OdDb::kPlanar ||
            !plane.normal().isParallelTo(n)) {
          hxedPrompt(refused.c_str());
          endLisp();
          continue;
        }
        OdGePoint3d start;
        curve->getStartPoint(start);
        if (!ucsPlane.isOn(start)) {
          OdDbCurvePtr projected;
          if (curve->getOrthoProjectedCurve(ucsPlane, projected) != eOk || projected.isNull()) {
            hxedPrompt(tbLoadText(26114).c_str());
            endLisp();
            continue;
          }
          curve = projected;
          pick = ontoUcsPlane(pick);
        }
      }
      OdGePoint3d onCurve;
      if (curve->getClosestPointTo(pick, OdGeVector3d::kZAxis, onCurve, false) != eOk) bad = true;
      if (bad) {
        hxedPrompt(refused.c_str());
        endLisp();
        continue;
      }
      curves.append(curve.detach());
      points.append(onCurve);
      break;
    }
  }
  return RTNORM;
}

int drawTtrCircle(double defaultRadius, OdGePoint3d& centre, double& radius, OdGeVector3d& normal,
                  const wchar_t* const* prompts, TTR_TipType kind, bool flatCheck) {
  OdString first = tbLoadText(26124), second = tbLoadText(26125);
  const wchar_t* defaults[2] = {first.c_str(), second.c_str()};
  OdArray<OdRxClass*> classes;
  classes.append(OdDbCurve::desc());
  OdArray<void*> curves;
  OdGePoint3dArray points;
  resbuf saved{};
  hxedGetVar(L"OSMODE", &saved);
  resbuf tan{};
  tan.restype = RTLONG;
  tan.resval.rlong = 256;
  hxedSetVar(L"OSMODE", &tan);
  int r = pickTtrCurves(prompts ? prompts : defaults, tbLoadText(26112).c_str(), 2, classes, curves, points,
                        flatCheck);
  hxedSetVar(L"OSMODE", &saved);
  if (r != RTNORM) return r;
  double value = 0.0;
  if (defaultRadius == 0.0) {
    hxedInitGet(7, nullptr);
    r = hxedGetDist(nullptr, tbLoadText(26126).c_str(), &value);
  } else {
    hxedInitGet(6, nullptr);
    wchar_t text[256] = {0};
    lmutads::FormatReal(defaultRadius, text, 256);
    OdString prompt;
    prompt.format(tbLoadText(26127).c_str(), text);
    r = hxedGetDist(nullptr, prompt.c_str(), &value);
    if (r == RTNONE) {
      value = defaultRadius;
      r = RTNORM;
    }
  }
  if (r != RTNORM) {
    lmutads::releaseAcdbVoidPtrArray(curves);
    return r;
  }
  radius = value;
  r = getTTRInfor2(static_cast<OdDbCurve*>(curves[0]), points[0], static_cast<OdDbCurve*>(curves[1]), points[1],
                   radius, centre, normal);
  lmutads::releaseAcdbVoidPtrArray(curves);
  if (r != RTNORM) {
    unsigned id = kind == kCircle ? 26108 : kind == kSphere ? 26110 : kind == kTorus ? 23995 : 0;
    if (id) hxedPrompt(tbLoadText(id).c_str());
  }
  return r;
}

int getTTRInfor2(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                 double radius, OdGePoint3d& centre, OdGeVector3d& normal) {
  if (!c1 || !c2) return RTERROR;
  OdGeCurve3d* r1 = nullptr;
  OdGeCurve3d* r2 = nullptr;
  if (!lmutads::hxDbCurve2hxGeCurveForTTR(c1, r1)) return RTERROR;
  std::unique_ptr<OdGeCurve3d> g1(r1);
  if (!lmutads::hxDbCurve2hxGeCurveForTTR(c2, r2)) return RTERROR;
  std::unique_ptr<OdGeCurve3d> g2(r2);
  double t1 = g1->paramOf(p1), t2 = g2->paramOf(p2);
  bool success = false;
  OdGeCircArc3d arc;
  arc.set(*g1, *g2, radius, t1, t2, success);
  centre = arc.center();
  double n[3] = {arc.normal().x, arc.normal().y, arc.normal().z};
  hxdbWcs2Ucs(n, n, true);
  if (n[2] < 0) {
    n[0] = -n[0];
    n[1] = -n[1];
    n[2] = -n[2];
  }
  hxdbUcs2Wcs(n, n, true);
  normal.set(n[0], n[1], n[2]);
  return success ? RTNORM : RTREJ;
}

int getTTRInfor(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                double radius, OdGePoint3d& centre, OdGeVector3d& normal) {
  OdGeVector3d entry = normal;
  Kind k1 = kindOf(c1), k2 = kindOf(c2);
  OdGePoint3d t1, t2;
  OdGeVector3d d1, d2;
  int r;
  const double& R = radius;
  if (k1 == kPoly) return polyTTR(c1, p1, c2, p2, radius, centre, normal);
  if (k2 == kPoly && k1 != kNone) return polyTTR(c2, p2, c1, p1, radius, centre, normal);
  const OdDbEllipse* e1 = OdDbEllipse::cast(c1).get();
  const OdDbEllipse* e2 = OdDbEllipse::cast(c2).get();
  const OdDbSpline* s1 = OdDbSpline::cast(c1).get();
  const OdDbSpline* s2 = OdDbSpline::cast(c2).get();
  switch (k1 * 10 + k2) {
    case kStraight * 10 + kStraight: r = lmutads::hxDbCurveTTR(c1, p1, c2, p2, R, centre, t1, d1, t2, d2); break;
    case kStraight * 10 + kCircular: r = circle_line_fillet(c2, p2, c1, p1, R, centre, t1, d1, t2, d2); break;
    case kStraight * 10 + kEllipse: r = ellipse_line_fillet(e2, p2, c1, p1, R, centre, t1, d1, t2, d2); break;
    case kStraight * 10 + kSpline: r = spline_line_fillet(s2, p2, c1, p1, R, centre, t1, d1, t2, d2); break;
    case kCircular * 10 + kStraight: r = circle_line_fillet(c1, p1, c2, p2, R, centre, t1, d1, t2, d2); break;
    case kCircular * 10 + kCircular: r = circle_circle_fillet(c1, p1, c2, p2, R, centre, t1, d1, t2, d2); break;
    case kCircular * 10 + kEllipse: r = ellipse_circle_fillet(e2, p2, c1, p1, R, centre, t1, d1, t2, d2); break;
    case kCircular * 10 + kSpline: r = spline_circle_fillet(s2, p2, c1, p1, R, centre, t1, d1, t2, d2); break;
    case kEllipse * 10 + kStraight: r = ellipse_line_fillet(e1, p1, c2, p2, R, centre, t1, d1, t2, d2); break;
    case kEllipse * 10 + kCircular: r = ellipse_circle_fillet(e1, p1, c2, p2, R, centre, t1, d1, t2, d2); break;
    case kEllipse * 10 + kEllipse: r = ellipse_ellipse_fillet(e1, p1, e2, p2, R, centre, t1, d1, t2, d2); break;
    case kEllipse * 10 + kSpline: r = spline_ellipse_fillet(s2, p2, e1, p1, R, centre, t1, d1, t2, d2); break;
    case kSpline * 10 + kStraight: r = spline_line_fillet(s1, p1, c2, p2, R, centre, t1, d1, t2, d2); break;
    case kSpline * 10 + kCircular: r = spline_circle_fillet(s1, p1, c2, p2, R, centre, t1, d1, t2, d2); break;
    case kSpline * 10 + kEllipse: r = spline_ellipse_fillet(s1, p1, e2, p2, R, centre, t1, d1, t2, d2); break;
    case kSpline * 10 + kSpline: r = spline_spline_fillet(s1, p1, s2, p2, R, centre, t1, d1, t2, d2); break;
    default: return RTNONE;
  }
  if (r == RTNORM && normal == entry) {
    OdGeVector3d n = d1.crossProduct(d2);
    if (n.dotProduct(ucsNormal()) < 0) n = -n;
    normal = n;
  }
  return r;
}

int getPolylineTTRInfor(const OdDbPolyline* polyline, const OdGePoint3d& p1, const OdDbCurve* c2,
                        const OdGePoint3d& p2, double radius, OdGePoint3d& centre, OdGeVector3d& normal) {
  if (!polyline) return RTERROR;
  HxedLwPolyLine w;
  if (w.Set(polyline, nullptr) != eOk) return RTERROR;
  int seg = 0;
  w.globalToLocalParam(w.paramOf(p1), seg);
  unsigned vertex = 0;
  if (!w.GetPolylineVert(unsigned(seg), vertex)) return RTERROR;
  OdDbCurvePtr piece;
  if (polyline->segType(vertex) == OdDbPolyline::kLine) {
    OdGeLineSeg3d s;
    if (polyline->getLineSegAt(vertex, s) != eOk) return RTERROR;
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(s.startPoint());
    l->setEndPoint(s.endPoint());
    piece = l;
  } else if (polyline->segType(vertex) == OdDbPolyline::kArc) {
    OdGeCircArc3d a;
    if (polyline->getArcSegAt(vertex, a) != eOk) return RTERROR;
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setCenter(a.center());
    c->setNormal(a.normal());
    c->setRadius(a.radius());
    piece = c;
  } else {
    return RTERROR;
  }
  return getTTRInfor(piece.get(), p1, c2, p2, radius, centre, normal);
}

int getPolylineTTRInfor(const OdDb2dPolyline* polyline, const OdGePoint3d& p1, const OdDbCurve* c2,
                        const OdGePoint3d& p2, double radius, OdGePoint3d& centre, OdGeVector3d& normal) {
  if (!polyline) return RTERROR;
  if (polyline->polyType() != OdDb::k2dSimplePoly) return RTREJ;
  OdDbPolylinePtr lw = OdDbPolyline::createObject();
  OdDbEntity* raw = const_cast<OdDb2dPolyline*>(polyline);
  if (lw->convertFrom(raw, false) != eOk) return RTERROR;
  return getPolylineTTRInfor(lw.get(), p1, c2, p2, radius, centre, normal);
}

}  // namespace CircleCommon
