#include "GeExtents2d.h"

#include <algorithm>
#include <cmath>

#include "GeMatrix2d.h"

const OdGeExtents2d OdGeExtents2d::kInvalid;

OdGeExtents2d::OdGeExtents2d() : m_min(1e20, 1e20), m_max(-1e20, -1e20) {}
OdGeExtents2d::OdGeExtents2d(const OdGePoint2d& min, const OdGePoint2d& max) : m_min(min), m_max(max) {}

OdGePoint2d OdGeExtents2d::center() const { return OdGePoint2d((m_min.x + m_max.x) / 2, (m_min.y + m_max.y) / 2); }

OdGeExtents2d& OdGeExtents2d::set(const OdGePoint2d& min, const OdGePoint2d& max) {
  m_min = min;
  m_max = max;
  return *this;
}

OdGeExtents2d& OdGeExtents2d::comparingSet(const OdGePoint2d& p1, const OdGePoint2d& p2) {
  m_min.set(std::min(p1.x, p2.x), std::min(p1.y, p2.y));
  m_max.set(std::max(p1.x, p2.x), std::max(p1.y, p2.y));
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addPoint(const OdGePoint2d& p) {
  if (!isValidExtents()) {
    m_min = m_max = p;
    return *this;
  }
  m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y));
  m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y));
  return *this;
}

OdGeExtents2d& OdGeExtents2d::addExt(const OdGeExtents2d& ext) {
  if (!ext.isValidExtents()) return *this;
  addPoint(ext.m_min);
  return addPoint(ext.m_max);
}

OdGeExtents2d& OdGeExtents2d::expandBy(const OdGeVector2d& v) {
  if (!isValidExtents()) return *this;
  const OdGePoint2d a = m_min, b = m_max;
  addPoint(a + v);
  return addPoint(b + v);
}

OdGeExtents2d& OdGeExtents2d::transformBy(const OdGeMatrix2d& m) {
  if (!isValidExtents()) return *this;
  const OdGePoint2d c[4] = {m_min, OdGePoint2d(m_max.x, m_min.y), m_max, OdGePoint2d(m_min.x, m_max.y)};
  *this = OdGeExtents2d();
  for (const auto& p : c) addPoint(m * p);
  return *this;
}

bool OdGeExtents2d::contains(const OdGePoint2d& p, const OdGeTol& tol) const {
  const double t = tol.equalPoint();
  return p.x >= m_min.x - t && p.x <= m_max.x + t && p.y >= m_min.y - t && p.y <= m_max.y + t;
}

bool OdGeExtents2d::contains(const OdGeExtents2d& ext, const OdGeTol& tol) const {
  return contains(ext.m_min, tol) && contains(ext.m_max, tol);
}

bool OdGeExtents2d::isDisjoint(const OdGeExtents2d& ext, const OdGeTol& tol) const {
  const double t = tol.equalPoint();
  return ext.m_min.x > m_max.x + t || ext.m_max.x < m_min.x - t || ext.m_min.y > m_max.y + t ||
         ext.m_max.y < m_min.y - t;
}

bool OdGeExtents2d::isEqualTo(const OdGeExtents2d& ext, const OdGeTol& tol) const {
  return m_min.isEqualTo(ext.m_min, tol) && m_max.isEqualTo(ext.m_max, tol);
}
