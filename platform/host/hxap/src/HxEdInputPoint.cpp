#include "HxEdInputPoint.h"

#include <algorithm>

ODRX_NO_CONS_DEFINE_MEMBERS(HxEdInputPointMonitor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(HxEdInputPointFilter, OdRxObject)

OdResult HxEdInputPointMonitor::monitorInputPoint(const HxEdInputPoint&, HxEdInputPointMonitorResult&) { return eOk; }

OdResult HxEdInputPointMonitor::monitorInputPoint(bool, int, const OdGePoint3d&, const OdGePoint3d&,
                                                  const OdGePoint3d&, int, const OdDbObjectIdArray&) {
  return eOk;
}

bool HxEdInputPointMonitor::excludeFromOsnapCalculation(const OdDbObjectIdArray&, OdIntPtr) { return false; }

OdResult HxEdInputPointFilter::processInputPoint(const HxEdInputPoint&, HxEdInputPointFilterResult&) { return eOk; }

namespace {
template <class T>
OdResult addOnce(std::vector<T*>& v, T* p) {
  if (!p) return eInvalidInput;
  if (std::find(v.begin(), v.end(), p) != v.end()) return eAlreadyInDb;
  v.push_back(p);
  return eOk;
}
template <class T>
OdResult removeOne(std::vector<T*>& v, T* p) {
  auto it = std::find(v.begin(), v.end(), p);
  if (it == v.end()) return eKeyNotFound;
  v.erase(it);
  return eOk;
}
}  // namespace

OdResult HxEdInputPointManager::addPointMonitor(HxEdInputPointMonitor* m) { return addOnce(m_monitors, m); }
OdResult HxEdInputPointManager::removePointMonitor(HxEdInputPointMonitor* m) { return removeOne(m_monitors, m); }
OdResult HxEdInputPointManager::addInputContextReactor(HxEdInputContextReactor* r) { return addOnce(m_reactors, r); }
OdResult HxEdInputPointManager::removeInputContextReactor(HxEdInputContextReactor* r) {
  return removeOne(m_reactors, r);
}

OdResult HxEdInputPointManager::registerPointFilter(HxEdInputPointFilter* filter) {
  if (!filter) return eInvalidInput;
  if (m_filter && m_filter != filter) return eIllegalReplacement;
  m_filter = filter;
  return eOk;
}

OdResult HxEdInputPointManager::revokePointFilter() {
  m_filter = nullptr;
  return eOk;
}
