#include "GePolyline2d.h"

#include "Ge2dConv.h"

using ge2d::P;

OdGePolyline2d::OdGePolyline2d(const OdGePoint2dArray& points, bool closed) {
  setFitData(points, OdGeDoubleArray(), closed);
}

OdGePolyline2d::OdGePolyline2d(const OdGePoint2dArray& points, const OdGeDoubleArray& bulges, bool closed) {
  setFitData(points, bulges, closed);
}

OdGePolyline2d& OdGePolyline2d::setFitData(const OdGePoint2dArray& points, const OdGeDoubleArray& bulges,
                                           bool closed) {
  OdGePoint3dArray pts;
  for (const OdGePoint2d& p : points) pts.append(P(p));
  m_3d.setFitData(pts, bulges, OdGeVector3d::kZAxis, closed);
  return *this;
}

OdGePoint2d OdGePolyline2d::fitPointAt(int i) const { return P(m_3d.fitPointAt(i)); }

double OdGePolyline2d::bulgeAt(int i) const {
  return m_3d.normal().z < 0.0 ? -m_3d.bulgeAt(i) : m_3d.bulgeAt(i);
}
