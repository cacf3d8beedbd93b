// Axis-aligned box in space. A new box is empty (minimum above maximum).
#pragma once

#include "GePoint3d.h"

class OdGeMatrix3d;

class OdGeExtents3d {
 public:
  // How two boxes relate, as intersectWith reports it.
  enum IntersectionStatus {
    kIntersectUnknown = 0,  // one of the boxes is empty
    kIntersectNot = 1,      // disjoint
    kIntersectOpIn = 2,     // the other box lies inside this one
    kIntersectOpOut = 3,    // this box lies inside the other one
    kIntersectOk = 4        // the boxes overlap partly
  };

  OdGeExtents3d();
  OdGeExtents3d(const OdGePoint3d& min, const OdGePoint3d& max);

  static const OdGeExtents3d kInvalid;

  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  OdGePoint3d center() const;
  OdGeVector3d diagonal() const { return m_max - m_min; }

  OdGeExtents3d& set(const OdGePoint3d& min, const OdGePoint3d& max);
  OdGeExtents3d& comparingSet(const OdGePoint3d& p1, const OdGePoint3d& p2);
  OdGeExtents3d& addPoint(const OdGePoint3d& p);
  template <class A>
  OdGeExtents3d& addPoints(const A& points) {
    for (const auto& p : points) addPoint(p);
    return *this;
  }
  OdGeExtents3d& addExt(const OdGeExtents3d& ext);
  OdGeExtents3d& expandBy(const OdGeVector3d& v);
  // The box of the transformed corners.
  OdGeExtents3d& transformBy(const OdGeMatrix3d& m);
  OdGeExtents3d& translate(const OdGeVector3d& v) { m_min += v; m_max += v; return *this; }

  bool isValidExtents() const { return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z; }
  bool contains(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::gTol) const;
  bool contains(const OdGeExtents3d& ext, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isDisjoint(const OdGeExtents3d& ext, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeExtents3d& ext, const OdGeTol& tol = OdGeContext::gTol) const;
  // Relation to the other box; the common part goes to `result` when given
  // and the boxes meet.
  IntersectionStatus intersectWith(const OdGeExtents3d& ext, OdGeExtents3d* result = nullptr) const;

 private:
  OdGePoint3d m_min;
  OdGePoint3d m_max;
};
