#include "GeCompositeCurve3d.h"

#include <algorithm>
#include <cmath>

#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"

OdGeCompositeCurve3d::OdGeCompositeCurve3d() {
  m_curves.emplace_back(new OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  rebuildOffsets();
}

OdGeCompositeCurve3d::OdGeCompositeCurve3d(const OdGeCurve3dPtrArray& curveList) { setCurveList(curveList); }

OdGeCompositeCurve3d::OdGeCompositeCurve3d(const OdGeCurve3dPtrArray& curveList, const OdIntArray& isOwnerOfCurves) {
  setCurveList(curveList, isOwnerOfCurves);
}

OdGeCompositeCurve3d::OdGeCompositeCurve3d(const OdGeCompositeCurve3d& other) : OdGeCurve3d(other) { *this = other; }

OdGeCompositeCurve3d& OdGeCompositeCurve3d::operator=(const OdGeCompositeCurve3d& other) {
  if (this == &other) return *this;
  m_curves.clear();
  for (const auto& c : other.m_curves) m_curves.emplace_back(static_cast<OdGeCurve3d*>(c->copy()));
  m_start = other.m_start;
  return *this;
}

OdGeCompositeCurve3d::~OdGeCompositeCurve3d() = default;

OdGeEntity3d& OdGeCompositeCurve3d::transformBy(const OdGeMatrix3d& xfm) {
  for (auto& c : m_curves) c->transformBy(xfm);
  rebuildOffsets();
  return *this;
}

bool OdGeCompositeCurve3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (other.type() != type()) return false;
  const OdGeCompositeCurve3d& c = static_cast<const OdGeCompositeCurve3d&>(other);
  if (c.m_curves.size() != m_curves.size()) return false;
  for (size_t i = 0; i < m_curves.size(); ++i)
    if (!m_curves[i]->isEqualTo(*c.m_curves[i], tol)) return false;
  return true;
}

void OdGeCompositeCurve3d::getInterval(OdGeInterval& interval) const {
  if (m_curves.empty()) {
    interval.set(0.0, 0.0);
    return;
  }
  OdGeInterval last;
  m_curves.back()->getInterval(last);
  interval.set(0.0, m_start.back() + last.length());
}

OdGeCurve3d& OdGeCompositeCurve3d::reverseParam() {
  std::reverse(m_curves.begin(), m_curves.end());
  for (auto& c : m_curves) c->reverseParam();
  rebuildOffsets();
  return *this;
}

OdGePoint3d OdGeCompositeCurve3d::evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const {
  if (m_curves.empty()) return OdGePoint3d();
  int seg = 0;
  const double local = globalToLocalParam(param, seg);
  return m_curves[size_t(seg)]->evaluate(local, numDeriv, derivatives);
}

void OdGeCompositeCurve3d::getCurveList(OdGeCurve3dPtrArray& curveList) const {
  curveList.clear();
  for (const auto& c : m_curves) curveList.append(c.get());
}

OdGeCompositeCurve3d& OdGeCompositeCurve3d::setCurveList(const OdGeCurve3dPtrArray& curveList) {
  m_curves.clear();
  for (OdGeCurve3d* c : curveList)
    if (c) m_curves.emplace_back(static_cast<OdGeCurve3d*>(c->copy()));
  rebuildOffsets();
  return *this;
}

OdGeCompositeCurve3d& OdGeCompositeCurve3d::setCurveList(const OdGeCurve3dPtrArray& curveList,
                                                         const OdIntArray& isOwnerOfCurves) {
  m_curves.clear();
  for (unsigned i = 0; i < curveList.size(); ++i) {
    OdGeCurve3d* c = curveList[i];
    if (!c) continue;
    const bool own = i < isOwnerOfCurves.size() && isOwnerOfCurves[i] != 0;
    m_curves.emplace_back(own ? c : static_cast<OdGeCurve3d*>(c->copy()));
  }
  rebuildOffsets();
  return *this;
}

double OdGeCompositeCurve3d::globalToLocalParam(double param, int& segNum) const {
  segNum = 0;
  if (m_curves.empty()) return param;
  // The last piece whose start is at or below the parameter; a parameter at
  // a joint belongs to the piece that starts there.
  auto it = std::upper_bound(m_start.begin(), m_start.end(), param);
  int i = int(it - m_start.begin()) - 1;
  if (i < 0) i = 0;
  segNum = i;
  OdGeInterval iv;
  m_curves[size_t(i)]->getInterval(iv);
  return iv.lowerBound() + (param - m_start[size_t(i)]);
}

double OdGeCompositeCurve3d::localToGlobalParam(double param, int segNum) const {
  if (segNum < 0 || segNum >= numCurves()) return param;
  OdGeInterval iv;
  m_curves[size_t(segNum)]->getInterval(iv);
  return m_start[size_t(segNum)] + (param - iv.lowerBound());
}

void OdGeCompositeCurve3d::rebuildOffsets() {
  m_start.clear();
  double s = 0.0;
  for (const auto& c : m_curves) {
    m_start.push_back(s);
    OdGeInterval iv;
    c->getInterval(iv);
    s += iv.isBounded() ? iv.length() : 0.0;
  }
}
