#include "GeExtents3d.h"

#include <algorithm>
#include <cmath>

#include "GeMatrix3d.h"

const OdGeExtents3d OdGeExtents3d::kInvalid;

OdGeExtents3d::OdGeExtents3d() : m_min(1e20, 1e20, 1e20), m_max(-1e20, -1e20, -1e20) {}
OdGeExtents3d::OdGeExtents3d(const OdGePoint3d& min, const OdGePoint3d& max) : m_min(min), m_max(max) {}

OdGePoint3d OdGeExtents3d::center() const {
  return OdGePoint3d((m_min.x + m_max.x) / 2, (m_min.y + m_max.y) / 2, (m_min.z + m_max.z) / 2);
}

OdGeExtents3d& OdGeExtents3d::set(const OdGePoint3d& min, const OdGePoint3d& max) {
  m_min = min;
  m_max = max;
  return *this;
}

OdGeExtents3d& OdGeExtents3d::comparingSet(const OdGePoint3d& p1, const OdGePoint3d& p2) {
  m_min.set(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::min(p1.z, p2.z));
  m_max.set(std::max(p1.x, p2.x), std::max(p1.y, p2.y), std::max(p1.z, p2.z));
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addPoint(const OdGePoint3d& p) {
  if (!isValidExtents()) {
    m_min = m_max = p;
    return *this;
  }
  m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
  m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
  return *this;
}

OdGeExtents3d& OdGeExtents3d::addExt(const OdGeExtents3d& ext) {
  if (!ext.isValidExtents()) return *this;
  addPoint(ext.m_min);
  return addPoint(ext.m_max);
}

OdGeExtents3d& OdGeExtents3d::expandBy(const OdGeVector3d& v) {
  if (!isValidExtents()) return *this;
  const OdGePoint3d a = m_min, b = m_max;
  addPoint(a + v);
  return addPoint(b + v);
}

OdGeExtents3d& OdGeExtents3d::transformBy(const OdGeMatrix3d& m) {
  if (!isValidExtents()) return *this;
  const OdGePoint3d a = m_min, b = m_max;
  *this = OdGeExtents3d();
  for (int i = 0; i < 8; ++i)
    addPoint(m * OdGePoint3d((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z));
  return *this;
}

bool OdGeExtents3d::contains(const OdGePoint3d& p, const OdGeTol& tol) const {
  const double t = tol.equalPoint();
  return p.x >= m_min.x - t && p.x <= m_max.x + t && p.y >= m_min.y - t && p.y <= m_max.y + t &&
         p.z >= m_min.z - t && p.z <= m_max.z + t;
}

bool OdGeExtents3d::contains(const OdGeExtents3d& ext, const OdGeTol& tol) const {
  return contains(ext.m_min, tol) && contains(ext.m_max, tol);
}

bool OdGeExtents3d::isDisjoint(const OdGeExtents3d& ext, const OdGeTol& tol) const {
  const double t = tol.equalPoint();
  for (unsigned i = 0; i < 3; ++i)
    if (ext.m_min[i] > m_max[i] + t || ext.m_max[i] < m_min[i] - t) return true;
  return false;
}

bool OdGeExtents3d::isEqualTo(const OdGeExtents3d& ext, const OdGeTol& tol) const {
  return m_min.isEqualTo(ext.m_min, tol) && m_max.isEqualTo(ext.m_max, tol);
}

OdGeExtents3d::IntersectionStatus OdGeExtents3d::intersectWith(const OdGeExtents3d& ext, OdGeExtents3d* result) const {
  if (!isValidExtents() || !ext.isValidExtents()) return kIntersectUnknown;
  if (isDisjoint(ext, OdGeTol(0.0))) return kIntersectNot;
  const OdGeExtents3d common(
      OdGePoint3d(std::max(m_min.x, ext.m_min.x), std::max(m_min.y, ext.m_min.y), std::max(m_min.z, ext.m_min.z)),
      OdGePoint3d(std::min(m_max.x, ext.m_max.x), std::min(m_max.y, ext.m_max.y), std::min(m_max.z, ext.m_max.z)));
  if (result) *result = common;
  if (contains(ext, OdGeTol(0.0))) return kIntersectOpIn;
  if (ext.contains(*this, OdGeTol(0.0))) return kIntersectOpOut;
  return kIntersectOk;
}
