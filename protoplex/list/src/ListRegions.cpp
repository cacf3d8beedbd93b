// LIST of regions.
#include <algorithm>
#include <cmath>

#include "DbRegion.h"
#include "GeExtents3d.h"
#include "GePlane.h"
#include "HxadListKinds.h"
#include "hxdbUcs.h"

bool ucsBoundingBox(const OdDbEntity* e, OdGePoint3d& lower, OdGePoint3d& upper) {
  OdGeExtents3d ext;
  if (!e || e->getGeomExtents(ext) != eOk) return false;
  const OdGePoint3d a = ext.minPoint();
  const OdGeVector3d d = ext.maxPoint() - a;
  const double dx = std::fabs(d.x), dy = std::fabs(d.y), dz = std::fabs(d.z);
  const OdGePoint3d corners[8] = {a,
                                  ext.maxPoint(),
                                  a + OdGeVector3d(dx, 0, 0),
                                  a + OdGeVector3d(dx, dy, 0),
                                  a + OdGeVector3d(0, dy, 0),
                                  a + OdGeVector3d(0, 0, dz),
                                  a + OdGeVector3d(dx, 0, dz),
                                  a + OdGeVector3d(0, dy, dz)};
  for (int i = 0; i < 8; ++i) {
    double in[3] = {corners[i].x, corners[i].y, corners[i].z}, out[3] = {in[0], in[1], in[2]};
    hxdbWcs2Ucs(in, out, false);
    const OdGePoint3d u(out[0], out[1], out[2]);
    if (i == 0) {
      lower = upper = u;
      continue;
    }
    lower.set(std::min(lower.x, u.x), std::min(lower.y, u.y), std::min(lower.z, u.z));
    upper.set(std::max(upper.x, u.x), std::max(upper.y, u.y), std::max(upper.z, u.z));
  }
  return true;
}

bool HxadRegionListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void HxadRegionListPE::listDetails(const OdDbEntity* e) const {
  const OdDbRegion* r = OdDbRegion::cast(e).get();
  if (!r) return;
  OdGePoint3d origin;
  OdGeVector3d x = OdGeVector3d::kXAxis, y = OdGeVector3d::kYAxis;
  OdGePlane plane;
  if (r->getPlane(plane) == eOk) plane.getCoordSystem(origin, x, y);
  double perimeter = 0.0, area = 0.0, prod = 0.0;
  OdGePoint2d centroid, low, high;
  double inertia[2], moments[2], radii[2];
  OdGeVector2d axes[2];
  if (r->getAreaProp(origin, x, y, perimeter, area, centroid, inertia, prod, moments, axes, radii, low, high) != eOk)
    perimeter = area = 0.0;
  if (!listArea(ListText(58450, L"Area:"), area)) return;
  if (!listReal(ListText(58451, L"Perimeter:"), -1, perimeter)) return;
  OdGePoint3d lower, upper;
  ucsBoundingBox(r, lower, upper);
  double o[3] = {origin.x, origin.y, origin.z}, ou[3] = {o[0], o[1], o[2]};
  hxdbWcs2Ucs(o, ou, false);
  lower.z = upper.z = ou[2];
  if (!listPoint(ListText(58452, L"Bounding Box: Lower Bound"), lower)) return;
  listPoint(ListText(58453, L"Upper Bound"), upper);
}
