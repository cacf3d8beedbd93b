#include "hxedPixelIsClosed.h"

#include <cmath>

#include "hxed.h"
#include "lmutadsSysVar.h"

bool hxedPixelIsClosed(const OdGePoint2d& a, const OdGePoint2d& b, int pixels) {
  double size = 0.0;
  OdGePoint2d screen;
  double pixel = 1.0;
  if (lmutads::getVar(L"VIEWSIZE", size) == RTNORM && lmutads::getVar(L"SCREENSIZE", screen) == RTNORM &&
      screen.y > 0 && size > 0)
    pixel = size / screen.y;
  const double reach = pixels * pixel;
  return std::fabs(a.x - b.x) <= reach && std::fabs(a.y - b.y) <= reach;
}
