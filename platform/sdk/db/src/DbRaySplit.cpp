// Splitting and extending rays and construction lines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DbLine.h"
#include "DbRay.h"
#include "DbXline.h"

namespace {
// Parameters this far from the unbounded ends stand for them.
const double kUnbounded = 1e299;
}  // namespace

OdResult OdDbRay::getSplitCurves(const OdGeDoubleArray& paramsIn, OdRxObjectPtrArray& segments) const {
  double start = 0;
  getStartParam(start);
  bool fromInfinity = start < -kUnbounded;
  std::vector<double> params;
  for (double p : paramsIn)
    if (std::fabs(p) < kUnbounded && (fromInfinity || p > start + 1e-10)) params.push_back(p);
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return std::fabs(a - b) < 1e-10; }),
               params.end());
  if (params.empty()) return eInvalidInput;
  auto pointAt = [&](double t) { return m_base + m_dir * t; };
  auto addRay = [&](double t, const OdGeVector3d& dir) {
    OdDbRayPtr r = OdDbRay::createObject();
    r->setPropertiesFrom(this);
    r->setBasePoint(pointAt(t));
    r->setUnitDir(dir);
    segments.append(OdRxObjectPtr(r.get()));
  };
  auto addLine = [&](double a, double b) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setPropertiesFrom(this);
    l->setStartPoint(pointAt(a));
    l->setEndPoint(pointAt(b));
    segments.append(OdRxObjectPtr(l.get()));
  };
  if (fromInfinity) addRay(params.front(), -m_dir);
  else addLine(start, params.front());
  for (size_t i = 0; i + 1 < params.size(); ++i) addLine(params[i], params[i + 1]);
  addRay(params.back(), m_dir);
  return eOk;
}

OdResult OdDbRay::extend(double newParam) {
  double start = 0;
  getStartParam(start);
  if (start < -kUnbounded) return eNotApplicable;
  if (!(newParam < start)) return eInvalidInput;
  assertWriteEnabled();
  m_base = m_base + m_dir * (newParam - start);
  return eOk;
}
