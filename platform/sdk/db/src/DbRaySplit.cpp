// Splitting rays and construction lines: the pieces between split points
// are lines, the unbounded ends rays.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DbLine.h"
#include "DbRay.h"
#include "DbXline.h"

OdResult OdDbRay::getSplitCurves(const OdGeDoubleArray& paramsIn, OdRxObjectPtrArray& segments) const {
  double start = 0.0;
  getStartParam(start);
  const bool bothWays = start < -1e299;
  std::vector<double> params;
  for (double p : paramsIn)
    if ((bothWays || p > start + 1e-10) && std::fabs(p) < 1e299) params.push_back(p);
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return std::fabs(a - b) < 1e-10; }),
               params.end());
  if (params.empty()) return eInvalidInput;
  auto ray = [&](double at, const OdGeVector3d& dir) {
    OdDbRayPtr r = OdDbRay::createObject();
    r->setPropertiesFrom(this);
    r->setBasePoint(m_base + m_dir * at);
    r->setUnitDir(dir);
    segments.append(OdRxObjectPtr(r.get()));
  };
  auto line = [&](double from, double to) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setPropertiesFrom(this);
    l->setStartPoint(m_base + m_dir * from);
    l->setEndPoint(m_base + m_dir * to);
    segments.append(OdRxObjectPtr(l.get()));
  };
  if (bothWays) ray(params.front(), -m_dir);
  else line(start, params.front());
  for (size_t i = 0; i + 1 < params.size(); ++i) line(params[i], params[i + 1]);
  ray(params.back(), m_dir);
  return eOk;
}
