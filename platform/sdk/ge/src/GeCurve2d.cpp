#include "GeCurve2d.h"

#include <cmath>
#include <memory>

#include "GeCircArc2d.h"
#include "GeCompositeCurve2d.h"
#include "GeEllipArc2d.h"
#include "GeExtents2d.h"
#include "GeExtents3d.h"
#include "GeLine2d.h"
#include "GeLineSeg2d.h"
#include "GeMatrix2d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve2d.h"
#include "GePointOnCurve2d.h"
#include "GePointOnCurve3d.h"
#include "GePolyline2d.h"
#include "GeRay2d.h"

namespace {

OdGePoint3d p3(const OdGePoint2d& p) { return OdGePoint3d(p.x, p.y, 0.0); }
OdGePoint2d p2(const OdGePoint3d& p) { return OdGePoint2d(p.x, p.y); }

OdGeMatrix3d embed(const OdGeMatrix2d& m) {
  OdGeMatrix3d r;
  r.entry[0][0] = m.entry[0][0];
  r.entry[0][1] = m.entry[0][1];
  r.entry[0][3] = m.entry[0][2];
  r.entry[1][0] = m.entry[1][0];
  r.entry[1][1] = m.entry[1][1];
  r.entry[1][3] = m.entry[1][2];
  return r;
}

}  // namespace

bool OdGeCurve2d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kCurve2d || OdGeEntity2d::isKindOf(entType);
}

OdGeEntity2d& OdGeCurve2d::transformBy(const OdGeMatrix2d& xfm) {
  curve3dForChange().transformBy(embed(xfm));
  curve3dChanged();
  return *this;
}

bool OdGeCurve2d::isOn(const OdGePoint2d& point, const OdGeTol& tol) const { return asCurve3d().isOn(p3(point), tol); }

bool OdGeCurve2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol) const {
  if (other.type() != type()) return false;
  return asCurve3d().isEqualTo(static_cast<const OdGeCurve2d&>(other).asCurve3d(), tol);
}

void OdGeCurve2d::getInterval(OdGeInterval& interval) const { asCurve3d().getInterval(interval); }

void OdGeCurve2d::getInterval(OdGeInterval& interval, OdGePoint2d& start, OdGePoint2d& end) const {
  OdGePoint3d s, e;
  asCurve3d().getInterval(interval, s, e);
  start = p2(s);
  end = p2(e);
}

bool OdGeCurve2d::setInterval(const OdGeInterval& interval) {
  const bool ok = curve3dForChange().setInterval(interval);
  curve3dChanged();
  return ok;
}

OdGeCurve2d& OdGeCurve2d::reverseParam() {
  curve3dForChange().reverseParam();
  curve3dChanged();
  return *this;
}

bool OdGeCurve2d::hasStartPoint(OdGePoint2d& point) const {
  OdGePoint3d p;
  if (!asCurve3d().hasStartPoint(p)) return false;
  point = p2(p);
  return true;
}

bool OdGeCurve2d::hasEndPoint(OdGePoint2d& point) const {
  OdGePoint3d p;
  if (!asCurve3d().hasEndPoint(p)) return false;
  point = p2(p);
  return true;
}

bool OdGeCurve2d::isPeriodic(double& period) const { return asCurve3d().isPeriodic(period); }

OdGePoint2d OdGeCurve2d::evaluate(double param, int numDeriv, OdGeVector2d* derivatives) const {
  OdGeVector3d d[2];
  const int n = numDeriv < 0 ? 0 : (numDeriv > 2 ? 2 : numDeriv);
  const OdGePoint3d p = asCurve3d().evaluate(param, n, d);
  for (int i = 0; i < n; ++i) derivatives[i] = d[i].convert2d();
  return p2(p);
}

OdGePoint2d OdGeCurve2d::evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const {
  OdGeVector2d d[2];
  const int n = numDeriv < 0 ? 0 : (numDeriv > 2 ? 2 : numDeriv);
  const OdGePoint2d p = evaluate(param, n, d);
  derivatives.resize(unsigned(n));
  for (int i = 0; i < n; ++i) derivatives[unsigned(i)] = d[i];
  return p;
}

double OdGeCurve2d::paramOf(const OdGePoint2d& point, const OdGeTol& tol) const {
  return asCurve3d().paramOf(p3(point), tol);
}

bool OdGeCurve2d::isOn(const OdGePoint2d& point, double& param, const OdGeTol& tol) const {
  return asCurve3d().isOn(p3(point), param, tol);
}

bool OdGeCurve2d::isOn(double param, const OdGeTol& tol) const { return asCurve3d().isOn(param, tol); }

double OdGeCurve2d::length(double fromParam, double toParam, double tol) const {
  return asCurve3d().length(fromParam, toParam, tol);
}

double OdGeCurve2d::length() const { return asCurve3d().length(); }

double OdGeCurve2d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  return asCurve3d().paramAtLength(datumParam, len, posParamDir, tol);
}

bool OdGeCurve2d::area(double startParam, double endParam, double& value, const OdGeTol& tol) const {
  // Green's theorem over the curve plus the closing chord.
  if (endParam < startParam) std::swap(startParam, endParam);
  OdGePoint2dArray pts;
  OdGeDoubleArray prm;
  getSamplePoints(startParam, endParam, std::fmax(tol.equalPoint(), 1e-9), pts, prm);
  // Integrate x dy - y dx with Gauss points per sample span for accuracy.
  static const double gx[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double gw[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};
  double s = 0.0;
  for (unsigned i = 0; i + 1 < prm.size(); ++i) {
    const double a = prm[i], b = prm[i + 1], m = (a + b) / 2, h = (b - a) / 2;
    for (int k = 0; k < 3; ++k) {
      OdGeVector2d d;
      const OdGePoint2d p = evaluate(m + h * gx[k], 1, &d);
      s += gw[k] * h * (p.x * d.y - p.y * d.x);
    }
  }
  const OdGePoint2d e = evalPoint(endParam), b = evalPoint(startParam);
  s += e.x * b.y - e.y * b.x;  // closing chord from end back to start
  value = s / 2.0;
  return true;
}

OdGePoint2d OdGeCurve2d::closestPointTo(const OdGePoint2d& point, const OdGeTol& tol) const {
  return p2(asCurve3d().closestPointTo(p3(point), tol));
}

OdGePoint2d OdGeCurve2d::closestPointTo(const OdGeCurve2d& curve, OdGePoint2d& pntOnOtherCrv,
                                        const OdGeTol& tol) const {
  OdGePoint3d o;
  const OdGePoint3d r = asCurve3d().closestPointTo(curve.asCurve3d(), o, tol);
  pntOnOtherCrv = p2(o);
  return p2(r);
}

void OdGeCurve2d::getClosestPointTo(const OdGePoint2d& point, OdGePointOnCurve2d& pntOnCrv, const OdGeTol& tol) const {
  pntOnCrv.setCurve(*this);
  pntOnCrv.setParameter(paramOf(point, tol));
}

bool OdGeCurve2d::getNormalPoint(const OdGePoint2d& point, OdGePointOnCurve2d& pntOnCrv, const OdGeTol& tol) const {
  OdGePointOnCurve3d pc(asCurve3d(), pntOnCrv.parameter());
  if (!asCurve3d().getNormalPoint(p3(point), pc, tol)) return false;
  pntOnCrv.setCurve(*this);
  pntOnCrv.setParameter(pc.parameter());
  return true;
}

double OdGeCurve2d::distanceTo(const OdGePoint2d& point, const OdGeTol& tol) const {
  return asCurve3d().distanceTo(p3(point), tol);
}

double OdGeCurve2d::distanceTo(const OdGeCurve2d& curve, const OdGeTol& tol) const {
  return asCurve3d().distanceTo(curve.asCurve3d(), tol);
}

bool OdGeCurve2d::isClosed(const OdGeTol& tol) const { return asCurve3d().isClosed(tol); }

bool OdGeCurve2d::isLinear(OdGeLine2d& line, const OdGeTol& tol) const {
  OdGeLine3d l;
  if (!asCurve3d().isLinear(l, tol)) return false;
  line.set(p2(l.pointOnLine()), l.direction().convert2d());
  return true;
}

bool OdGeCurve2d::isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const {
  OdGe::EntityId t;
  if (!asCurve3d().isDegenerate(t, tol)) return false;
  degenerateType = t == OdGe::kPointEnt3d ? OdGe::kPointEnt2d : OdGe::kLineSeg2d;
  return true;
}

void OdGeCurve2d::getGeomExtents(OdGeExtents2d& extents) const {
  OdGeExtents3d e;
  asCurve3d().getGeomExtents(e);
  extents = OdGeExtents2d();
  if (e.isValidExtents()) extents.set(p2(e.minPoint()), p2(e.maxPoint()));
}

void OdGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                                  OdGeDoubleArray& paramArray, bool forceResampling) const {
  OdGePoint3dArray pts;
  asCurve3d().getSamplePoints(fromParam, toParam, approxEps, pts, paramArray, forceResampling);
  pointArray.clear();
  for (const OdGePoint3d& p : pts) pointArray.append(p2(p));
}

void OdGeCurve2d::getSamplePoints(int numSample, OdGePoint2dArray& pointArray) const {
  OdGeDoubleArray prm;
  getSamplePoints(numSample, pointArray, prm);
}

void OdGeCurve2d::getSamplePoints(int numSample, OdGePoint2dArray& pointArray, OdGeDoubleArray& paramArray) const {
  OdGePoint3dArray pts;
  asCurve3d().getSamplePoints(numSample, pts, paramArray);
  pointArray.clear();
  for (const OdGePoint3d& p : pts) pointArray.append(p2(p));
}

void OdGeCurve2d::getTrimmedOffset(double distance, OdGeCurve2dPtrArray& offsetCurveList,
                                   OdGe::OffsetCrvExtType extensionType, const OdGeTol& tol) const {
  OdGeCurve3dPtrArray res;
  asCurve3d().getTrimmedOffset(distance, OdGeVector3d::kZAxis, res, extensionType, tol);
  for (OdGeCurve3d* c : res) {
    OdGeCurve2d* c2 = fromCurve3d(*c);
    if (c2) offsetCurveList.append(c2);
    delete c;
  }
}

void OdGeCurve2d::getSplitCurves(double param, OdGeCurve2d*& piece1, OdGeCurve2d*& piece2) const {
  OdGeCurve3d *a = nullptr, *b = nullptr;
  asCurve3d().getSplitCurves(param, a, b);
  piece1 = a ? fromCurve3d(*a) : nullptr;
  piece2 = b ? fromCurve3d(*b) : nullptr;
  delete a;
  delete b;
}

OdGeCurve2d* OdGeCurve2d::fromCurve3d(const OdGeCurve3d& c) {
  switch (c.type()) {
    case OdGe::kLineSeg3d: {
      const OdGeLineSeg3d& l = static_cast<const OdGeLineSeg3d&>(c);
      return new OdGeLineSeg2d(p2(l.startPoint()), p2(l.endPoint()));
    }
    case OdGe::kRay3d: {
      const OdGeRay3d& l = static_cast<const OdGeRay3d&>(c);
      return new OdGeRay2d(p2(l.pointOnLine()), l.paramVector().convert2d());
    }
    case OdGe::kLine3d: {
      const OdGeLine3d& l = static_cast<const OdGeLine3d&>(c);
      return new OdGeLine2d(p2(l.pointOnLine()), l.paramVector().convert2d());
    }
    case OdGe::kCircArc3d: {
      const OdGeCircArc3d& a = static_cast<const OdGeCircArc3d&>(c);
      return new OdGeCircArc2d(p2(a.center()), a.radius(), a.startAng(), a.endAng(), a.refVec().convert2d(),
                               a.normal().z < 0.0);
    }
    case OdGe::kEllipArc3d: {
      const OdGeEllipArc3d& e = static_cast<const OdGeEllipArc3d&>(c);
      return new OdGeEllipArc2d(p2(e.center()), e.majorAxis().convert2d(), e.minorAxis().convert2d(), e.majorRadius(),
                                e.minorRadius(), e.startAng(), e.endAng());
    }
    case OdGe::kNurbCurve3d:
      return new OdGeNurbCurve2d(static_cast<const OdGeNurbCurve3d&>(c));
    case OdGe::kPolyline3d: {
      const OdGePolyline3d& p = static_cast<const OdGePolyline3d&>(c);
      OdGePoint2dArray pts;
      for (int i = 0; i < p.numFitPoints(); ++i) pts.append(p2(p.fitPointAt(i)));
      OdGeDoubleArray bul;
      if (p.hasBulges())
        for (int i = 0; i < p.numFitPoints(); ++i) bul.append(p.normal().z < 0 ? -p.bulgeAt(i) : p.bulgeAt(i));
      return new OdGePolyline2d(pts, bul, p.isClosedFlag());
    }
    case OdGe::kCompositeCrv3d: {
      const OdGeCompositeCurve3d& cc = static_cast<const OdGeCompositeCurve3d&>(c);
      OdGeCurve2dPtrArray parts;
      OdIntArray own;
      for (int i = 0; i < cc.numCurves(); ++i) {
        OdGeCurve2d* part = fromCurve3d(*cc.curveAt(i));
        if (!part) {
          for (OdGeCurve2d* q : parts) delete q;
          return nullptr;
        }
        parts.append(part);
        own.append(1);
      }
      return new OdGeCompositeCurve2d(parts, own);
    }
    default:
      return nullptr;
  }
}

// ---------------------------------------------------------------- point on curve

OdGePoint2d OdGePointOnCurve2d::point() const { return m_curve ? m_curve->evalPoint(m_param) : OdGePoint2d(); }

OdGeVector2d OdGePointOnCurve2d::deriv(int order) const {
  if (!m_curve || order < 1 || order > 2) return OdGeVector2d();
  OdGeVector2d d[2];
  m_curve->evaluate(m_param, order, d);
  return d[order - 1];
}
