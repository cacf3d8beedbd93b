#include "hxedDisplayPoint.h"

#include <cmath>

#include "GePoint2d.h"
#include "GePoint3d.h"
#include "hxed.h"
#include "hxedInternal.h"

int hxedWcs2Dcs(const OdGePoint3d& wcs, OdGePoint2d& dcs) {
  const double in[3] = {wcs.x, wcs.y, wcs.z};
  double out[3] = {0, 0, 0};
  hxed::wcsToDcs(in, out);
  dcs.set(out[0], out[1]);
  return RTNORM;
}

bool hxedPixelIsClosed(const OdGePoint2d& a, const OdGePoint2d& b, int pixels) {
  const double size = hxed::pixelSize();
  const double reach = size > 0 ? pixels * size : 0.0;
  return std::fabs(a.x - b.x) <= reach && std::fabs(a.y - b.y) <= reach;
}
