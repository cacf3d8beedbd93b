#include "hxedViewPixels.h"

#include <cmath>

#include "GePoint2d.h"
#include "GePoint3d.h"
#include "Gs.h"
#include "GsView.h"
#include "hxed.h"

int lmGetNumPixelsInUnitSquare(const OdGsView* view, const OdGePoint3d&, OdGePoint2d& pixels) {
  if (!view) return RTERROR;
  OdGsDCRect rect;
  view->getViewport(rect);
  const double width = view->fieldWidth(), height = view->fieldHeight();
  if (!(width > 0) || !(height > 0)) return RTERROR;
  pixels.x = std::fabs(double(rect.m_max.x - rect.m_min.x)) / width;
  pixels.y = std::fabs(double(rect.m_max.y - rect.m_min.y)) / height;
  return RTNORM;
}
