#include "DbSpline.h"

#include <cmath>
#include <memory>

#include "DbClassMacros.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"

ODDB_CONS_DEFINE(OdDbSpline, OdDbCurve, L"SPLINE")

OdDbSpline::OdDbSpline() = default;

OdResult OdDbSpline::setDegree(int degree) {
  if (degree < 1 || degree > 25) return eInvalidInput;
  if (degree < m_degree) return eInvalidInput;
  // Raising the degree keeps the shape: go through the geometry library.
  OdGeCurve3d* g = nullptr;
  if (getOdGeCurve(g) != eOk || !g) { assertWriteEnabled(); m_degree = degree; return eOk; }
  std::unique_ptr<OdGeCurve3d> hold(g);
  auto* n = static_cast<OdGeNurbCurve3d*>(g);
  n->elevateDegree(degree - m_degree);
  return setFromOdGeCurve(*n);
}

bool OdDbSpline::isPlanar() const { return (m_flags & 8) != 0; }

OdResult OdDbSpline::getControlPointAt(int i, OdGePoint3d& p) const {
  if (i < 0 || i >= int(m_ctrlPts.size())) return eInvalidIndex;
  p = m_ctrlPts[unsigned(i)];
  return eOk;
}

OdResult OdDbSpline::setControlPointAt(int i, const OdGePoint3d& p) {
  if (i < 0 || i >= int(m_ctrlPts.size())) return eInvalidIndex;
  assertWriteEnabled();
  m_ctrlPts[unsigned(i)] = p;
  m_fitPoints.clear();
  return eOk;
}

double OdDbSpline::weightAt(int i) const {
  if (i < 0 || i >= int(m_weights.size())) return 1.0;
  return m_weights[unsigned(i)];
}

OdResult OdDbSpline::setWeightAt(int i, double w) {
  if (i < 0 || i >= int(m_ctrlPts.size()) || !(w > 0)) return eInvalidInput;
  assertWriteEnabled();
  if (m_weights.isEmpty()) m_weights.resize(m_ctrlPts.size(), 1.0);
  m_weights[unsigned(i)] = w;
  m_flags |= 4;
  m_fitPoints.clear();
  return eOk;
}

OdResult OdDbSpline::getFitPointAt(int i, OdGePoint3d& p) const {
  if (i < 0 || i >= int(m_fitPoints.size())) return eInvalidIndex;
  p = m_fitPoints[unsigned(i)];
  return eOk;
}

OdResult OdDbSpline::setFitPointAt(int i, const OdGePoint3d& p) {
  if (i < 0 || i >= int(m_fitPoints.size())) return eInvalidIndex;
  assertWriteEnabled();
  m_fitPoints[unsigned(i)] = p;
  refit();
  return eOk;
}

OdResult OdDbSpline::insertFitPointAt(int i, const OdGePoint3d& p) {
  if (i < 0 || i > int(m_fitPoints.size())) return eInvalidIndex;
  assertWriteEnabled();
  m_fitPoints.insertAt(unsigned(i), p);
  refit();
  return eOk;
}

OdResult OdDbSpline::removeFitPointAt(int i) {
  if (i < 0 || i >= int(m_fitPoints.size()) || m_fitPoints.size() <= 2) return eInvalidIndex;
  assertWriteEnabled();
  m_fitPoints.removeAt(unsigned(i));
  refit();
  return eOk;
}

OdResult OdDbSpline::getFitTangents(OdGeVector3d& s, OdGeVector3d& e) const {
  if (!hasFitData()) return eNotApplicable;
  s = m_startTangent;
  e = m_endTangent;
  return eOk;
}

OdResult OdDbSpline::setFitTangents(const OdGeVector3d& s, const OdGeVector3d& e) {
  if (!hasFitData()) return eNotApplicable;
  assertWriteEnabled();
  m_startTangent = s;
  m_endTangent = e;
  refit();
  return eOk;
}

OdResult OdDbSpline::setFitTol(double tol) {
  if (tol < 0) return eInvalidInput;
  assertWriteEnabled();
  m_fitTol = tol;
  return eOk;
}

OdResult OdDbSpline::getFitData(OdGePoint3dArray& pts, int& degree, double& tol, bool& tangentsExist, OdGeVector3d& s,
                                OdGeVector3d& e) const {
  if (!hasFitData()) return eNotApplicable;
  pts = m_fitPoints;
  degree = m_degree;
  tol = m_fitTol;
  tangentsExist = !m_startTangent.isZeroLength() || !m_endTangent.isZeroLength();
  s = m_startTangent;
  e = m_endTangent;
  return eOk;
}

OdResult OdDbSpline::setFitData(const OdGePoint3dArray& pts, int degree, double tol, const OdGeVector3d& s,
                                const OdGeVector3d& e) {
  if (pts.size() < 2 || degree < 1 || tol < 0) return eInvalidInput;
  assertWriteEnabled();
  m_fitPoints = pts;
  // The fit is cubic; a higher degree asked for is the same curve raised
  // to that degree.
  m_degree = degree > 3 ? degree : 3;
  m_fitTol = tol;
  m_startTangent = s;
  m_endTangent = e;
  refit();
  return eOk;
}

void OdDbSpline::refit() {
  if (m_fitPoints.size() < 2) return;
  const int wanted = m_degree;
  OdGeNurbCurve3d n(m_fitPoints, m_startTangent, m_endTangent, !m_startTangent.isZeroLength(),
                    !m_endTangent.isZeroLength(), OdGeTol(m_fitTol > 0 ? m_fitTol : 1e-10));
  if (wanted > 3 && wanted > n.degree()) n.elevateDegree(wanted - n.degree());
  int degree;
  bool rational, periodic;
  OdGeKnotVector knots;
  OdGePoint3dArray ctrl;
  OdGeDoubleArray weights;
  n.getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
  m_degree = degree;
  m_knots = knots.getArray();
  m_ctrlPts = ctrl;
  m_weights.clear();
  OdGePlane plane;
  m_flags = OdInt16((m_flags & 1) | (n.isPlanar(plane) ? 8 : 0));
  if (m_flags & 8) m_normal = plane.normal();
}

OdResult OdDbSpline::purgeFitData() {
  if (!hasFitData()) return eOk;
  assertWriteEnabled();
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  return eOk;
}

OdResult OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& ctrl,
                                  OdGeDoubleArray& knots, OdGeDoubleArray& weights, double& ctrlTol,
                                  double& knotTol) const {
  degree = m_degree;
  rational = isRational();
  closed = isClosed();
  periodic = isPeriodic();
  ctrl = m_ctrlPts;
  knots = m_knots;
  weights = m_weights;
  ctrlTol = m_ctrlTol;
  knotTol = m_knotTol;
  return eOk;
}

OdResult OdDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& ctrl,
                                  const OdGeDoubleArray& knots, const OdGeDoubleArray& weights, double ctrlTol,
                                  double knotTol) {
  if (degree < 1 || ctrl.size() < unsigned(degree + 1)) return eInvalidInput;
  if (!periodic && knots.size() != ctrl.size() + unsigned(degree) + 1) return eInvalidInput;
  if (rational && weights.size() != ctrl.size()) return eInvalidInput;
  for (unsigned i = 1; i < knots.size(); ++i)
    if (knots[i] < knots[i - 1]) return eInvalidInput;
  assertWriteEnabled();
  m_degree = degree;
  m_ctrlPts = ctrl;
  m_knots = knots;
  m_weights = rational ? weights : OdGeDoubleArray();
  m_ctrlTol = ctrlTol;
  m_knotTol = knotTol;
  m_fitPoints.clear();
  m_flags = OdInt16((closed ? 1 : 0) | (periodic ? 2 : 0) | (rational ? 4 : 0));
  std::unique_ptr<OdGeNurbCurve3d> g(new OdGeNurbCurve3d(m_degree, OdGeKnotVector(m_knots), m_ctrlPts, m_weights, periodic));
  OdGePlane plane;
  if (g->isPlanar(plane)) {
    m_flags |= 8;
    m_normal = plane.normal();
  }
  return eOk;
}

bool OdDbSpline::isClosed() const {
  if (m_flags & 1) return true;
  if (m_ctrlPts.size() < 2) return false;
  return m_ctrlPts.first().isEqualTo(m_ctrlPts.last(), OdGeTol(1e-10));
}

OdResult OdDbSpline::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = nullptr;
  if (m_ctrlPts.size() < unsigned(m_degree + 1) || m_knots.size() != m_ctrlPts.size() + unsigned(m_degree) + 1) {
    if (m_fitPoints.size() >= 2) {
      c = new OdGeNurbCurve3d(m_fitPoints, m_startTangent, m_endTangent, !m_startTangent.isZeroLength(),
                              !m_endTangent.isZeroLength());
      return eOk;
    }
    return eDegenerateGeometry;
  }
  if (m_weights.isEmpty()) c = new OdGeNurbCurve3d(m_degree, OdGeKnotVector(m_knots), m_ctrlPts, false);
  else c = new OdGeNurbCurve3d(m_degree, OdGeKnotVector(m_knots), m_ctrlPts, m_weights, false);
  return eOk;
}

OdResult OdDbSpline::setFromOdGeCurve(const OdGeCurve3d& g, OdGeVector3d* normal, const OdGeTol&) {
  std::unique_ptr<OdGeNurbCurve3d> conv;
  const OdGeNurbCurve3d* n = nullptr;
  if (g.type() == OdGe::kNurbCurve3d) n = static_cast<const OdGeNurbCurve3d*>(&g);
  else {
    conv.reset(g.toNurbs());
    n = conv.get();
  }
  if (!n) return eInvalidInput;
  int degree;
  bool rational, periodic;
  OdGeKnotVector knots;
  OdGePoint3dArray ctrl;
  OdGeDoubleArray weights;
  n->getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
  OdResult r = setNurbsData(degree, rational, n->isClosed(), false, ctrl, knots.getArray(), weights);
  if (r == eOk && normal && !normal->isZeroLength() && !(m_flags & 8)) m_normal = normal->normal();
  return r;
}

OdResult OdDbSpline::reverseCurve() {
  assertWriteEnabled();
  m_ctrlPts.reverse();
  m_weights.reverse();
  if (!m_knots.isEmpty()) {
    double a = m_knots.first(), b = m_knots.last();
    OdGeDoubleArray k;
    for (unsigned i = m_knots.size(); i-- > 0;) k.append(a + b - m_knots[i]);
    m_knots = k;
  }
  m_fitPoints.reverse();
  OdGeVector3d s = m_startTangent;
  m_startTangent = -m_endTangent;
  m_endTangent = -s;
  return eOk;
}

OdResult OdDbSpline::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  for (auto& p : m_ctrlPts) p.transformBy(x);
  for (auto& p : m_fitPoints) p.transformBy(x);
  m_startTangent.transformBy(x);
  m_endTangent.transformBy(x);
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  return eOk;
}

OdResult OdDbSpline::getGripPoints(OdGePoint3dArray& pts) const {
  if (hasFitData()) pts.append(m_fitPoints);
  else pts.append(m_ctrlPts);
  return eOk;
}

OdResult OdDbSpline::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  assertWriteEnabled();
  if (hasFitData()) {
    for (int i : idx)
      if (i >= 0 && i < int(m_fitPoints.size())) m_fitPoints[unsigned(i)] += off;
    refit();
  } else {
    for (int i : idx)
      if (i >= 0 && i < int(m_ctrlPts.size())) m_ctrlPts[unsigned(i)] += off;
  }
  return eOk;
}

void OdDbSpline::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbSpline"));
  if (m_flags & 8) f->wrVector3d(210, m_normal);
  OdInt16 flags = OdInt16(m_flags | (isRational() ? 4 : 0) | (isClosed() && (m_flags & 1) ? 1 : 0));
  f->wrInt16(70, flags);
  f->wrInt16(71, OdInt16(m_degree));
  f->wrInt16(72, OdInt16(m_knots.size()));
  f->wrInt16(73, OdInt16(m_ctrlPts.size()));
  f->wrInt16(74, OdInt16(m_fitPoints.size()));
  f->wrDoubleOpt(42, m_knotTol, 1e-10);
  f->wrDoubleOpt(43, m_ctrlTol, 1e-10);
  if (hasFitData()) {
    f->wrDoubleOpt(44, m_fitTol, 1e-10);
    if (!m_startTangent.isZeroLength()) f->wrVector3d(12, m_startTangent);
    if (!m_endTangent.isZeroLength()) f->wrVector3d(13, m_endTangent);
  }
  for (double k : m_knots) f->wrDouble(40, k);
  if (isRational())
    for (double w : m_weights) f->wrDouble(41, w);
  for (const auto& p : m_ctrlPts) f->wrPoint3d(10, p);
  for (const auto& p : m_fitPoints) f->wrPoint3d(11, p);
}

OdResult OdDbSpline::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbSpline"));
  m_knots.clear();
  m_ctrlPts.clear();
  m_weights.clear();
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
      case 70: m_flags = f->rdInt16(); break;
      case 71: m_degree = f->rdInt16(); break;
      case 42: m_knotTol = f->rdDouble(); break;
      case 43: m_ctrlTol = f->rdDouble(); break;
      case 44: m_fitTol = f->rdDouble(); break;
      case 12: f->rdVector3d(m_startTangent); break;
      case 13: f->rdVector3d(m_endTangent); break;
      case 40: m_knots.append(f->rdDouble()); break;
      case 41: m_weights.append(f->rdDouble()); break;
      case 10: { OdGePoint3d p; f->rdPoint3d(p); m_ctrlPts.append(p); break; }
      case 11: { OdGePoint3d p; f->rdPoint3d(p); m_fitPoints.append(p); break; }
      default: break;
    }
  }
  if (m_degree < 1 || m_degree > 25) m_degree = 3;
  if (!(m_flags & 4) || m_weights.size() != m_ctrlPts.size()) m_weights.clear();
  // Control data that does not fit its degree is dropped; a spline of fit
  // points alone is kept as it is (its curve follows from the fit).
  if (m_knots.size() != m_ctrlPts.size() + unsigned(m_degree) + 1 && m_fitPoints.size() >= 2) {
    m_knots.clear();
    m_ctrlPts.clear();
    m_weights.clear();
  }
  return eOk;
}
