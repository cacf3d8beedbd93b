// Axis-aligned box in the plane. A new box is empty (minimum above maximum).
#pragma once

#include "GePoint2d.h"

class OdGeMatrix2d;

class OdGeExtents2d {
 public:
  OdGeExtents2d();
  OdGeExtents2d(const OdGePoint2d& min, const OdGePoint2d& max);

  static const OdGeExtents2d kInvalid;

  const OdGePoint2d& minPoint() const { return m_min; }
  const OdGePoint2d& maxPoint() const { return m_max; }
  OdGePoint2d center() const;
  OdGeVector2d diagonal() const { return m_max - m_min; }

  OdGeExtents2d& set(const OdGePoint2d& min, const OdGePoint2d& max);
  OdGeExtents2d& comparingSet(const OdGePoint2d& p1, const OdGePoint2d& p2);
  OdGeExtents2d& addPoint(const OdGePoint2d& p);
  template <class A>
  OdGeExtents2d& addPoints(const A& points) {
    for (const auto& p : points) addPoint(p);
    return *this;
  }
  OdGeExtents2d& addExt(const OdGeExtents2d& ext);
  OdGeExtents2d& expandBy(const OdGeVector2d& v);
  OdGeExtents2d& transformBy(const OdGeMatrix2d& m);
  OdGeExtents2d& translate(const OdGeVector2d& v) { m_min += v; m_max += v; return *this; }

  bool isValidExtents() const { return m_min.x <= m_max.x && m_min.y <= m_max.y; }
  bool contains(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::gTol) const;
  bool contains(const OdGeExtents2d& ext, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isDisjoint(const OdGeExtents2d& ext, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeExtents2d& ext, const OdGeTol& tol = OdGeContext::gTol) const;

 private:
  OdGePoint2d m_min;
  OdGePoint2d m_max;
};
