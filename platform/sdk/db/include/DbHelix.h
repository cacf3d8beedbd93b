// Helices: splines wound about an axis. The class is known so that
// commands can tell a helix from other splines; a helix read from a file
// is kept as read (see the library's README).
#pragma once

#include "DbSpline.h"

class OdDbHelix : public OdDbSpline {
 public:
  ODRX_DECLARE_MEMBERS(OdDbHelix);
  OdDbHelix();

  OdGePoint3d axisPoint() const { return m_axisPoint; }
  void setAxisPoint(const OdGePoint3d& point);
  // The axis direction; the winding follows it.
  OdGeVector3d axisVector() const { return m_axisVector; }
  void setAxisVector(const OdGeVector3d& axis);

 private:
  OdGePoint3d m_axisPoint;
  OdGeVector3d m_axisVector = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbHelix> OdDbHelixPtr;
