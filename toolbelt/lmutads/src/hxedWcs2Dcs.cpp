#include "hxedWcs2Dcs.h"

#include "hxed.h"

void hxedWcs2Dcs(const OdGePoint3d& point, OdGePoint2d& result) {
  resbuf from, to;
  from.restype = RTSHORT;
  from.resval.rint = 0;
  from.rbnext = nullptr;
  to.restype = RTSHORT;
  to.resval.rint = 2;
  to.rbnext = nullptr;
  ads_point in = {point.x, point.y, point.z}, out = {point.x, point.y, point.z};
  hxedTrans(in, &from, &to, 0, out);
  result.set(out[0], out[1]);
}
