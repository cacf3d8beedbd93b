#include "GeCompositeCurve2d.h"

#include "GeLineSeg2d.h"
#include "GeMatrix2d.h"

OdGeCompositeCurve2d::OdGeCompositeCurve2d() {
  m_curves.emplace_back(new OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1, 0)));
  rebuild3d();
}

OdGeCompositeCurve2d::OdGeCompositeCurve2d(const OdGeCurve2dPtrArray& curveList) { setCurveList(curveList); }

OdGeCompositeCurve2d::OdGeCompositeCurve2d(const OdGeCurve2dPtrArray& curveList, const OdIntArray& isOwnerOfCurves) {
  setCurveList(curveList, isOwnerOfCurves);
}

OdGeCompositeCurve2d::OdGeCompositeCurve2d(const OdGeCompositeCurve2d& other) : OdGeCurve2d(other) { *this = other; }

OdGeCompositeCurve2d& OdGeCompositeCurve2d::operator=(const OdGeCompositeCurve2d& other) {
  if (this == &other) return *this;
  m_curves.clear();
  for (const auto& c : other.m_curves) m_curves.emplace_back(static_cast<OdGeCurve2d*>(c->copy()));
  m_3d = other.m_3d;
  return *this;
}

OdGeCompositeCurve2d::~OdGeCompositeCurve2d() = default;

OdGeEntity2d& OdGeCompositeCurve2d::transformBy(const OdGeMatrix2d& xfm) {
  for (auto& c : m_curves) c->transformBy(xfm);
  rebuild3d();
  return *this;
}

void OdGeCompositeCurve2d::getCurveList(OdGeCurve2dPtrArray& curveList) const {
  curveList.clear();
  for (const auto& c : m_curves) curveList.append(c.get());
}

OdGeCompositeCurve2d& OdGeCompositeCurve2d::setCurveList(const OdGeCurve2dPtrArray& curveList) {
  m_curves.clear();
  for (OdGeCurve2d* c : curveList)
    if (c) m_curves.emplace_back(static_cast<OdGeCurve2d*>(c->copy()));
  rebuild3d();
  return *this;
}

OdGeCompositeCurve2d& OdGeCompositeCurve2d::setCurveList(const OdGeCurve2dPtrArray& curveList,
                                                         const OdIntArray& isOwnerOfCurves) {
  m_curves.clear();
  for (unsigned i = 0; i < curveList.size(); ++i) {
    OdGeCurve2d* c = curveList[i];
    if (!c) continue;
    const bool own = i < isOwnerOfCurves.size() && isOwnerOfCurves[i] != 0;
    m_curves.emplace_back(own ? c : static_cast<OdGeCurve2d*>(c->copy()));
  }
  rebuild3d();
  return *this;
}

void OdGeCompositeCurve2d::curve3dChanged() {
  // The space composite was changed as a whole (reversed, trimmed): take
  // the pieces back from it.
  m_curves.clear();
  for (int i = 0; i < m_3d.numCurves(); ++i) {
    OdGeCurve2d* c = OdGeCurve2d::fromCurve3d(*m_3d.curveAt(i));
    if (c) m_curves.emplace_back(c);
  }
}

void OdGeCompositeCurve2d::rebuild3d() {
  OdGeCurve3dPtrArray list;
  for (const auto& c : m_curves) list.append(const_cast<OdGeCurve3d*>(&c->asCurve3d()));
  m_3d.setCurveList(list);
}
