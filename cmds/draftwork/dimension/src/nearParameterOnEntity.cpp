#include "DimSelectionHelpers.h"

#include "DbCurve.h"
#include "DbLine.h"

double nearParameterOnEntity(const OdGePoint3d& point, const OdDbEntity* entity) {
  const OdDbCurve* curve = entity ? OdDbCurve::cast(entity).get() : nullptr;
  if (!curve) return 0.0;
  OdGePoint3d on;
  double param = 0.0;
  if (curve->getClosestPointTo(point, on) != eOk || curve->getParamAtPoint(on, param) != eOk) return 0.0;
  if (curve->isKindOf(OdDbLine::desc())) {
    double end = 0.0;
    if (curve->getEndParam(end) == eOk && end != 0.0) param /= end;
  }
  return param;
}
