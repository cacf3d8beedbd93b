#include "DbIdMapping.h"

#include "DbClassMacros.h"

ODRX_DEFINE_MEMBERS2(OdDbIdMapping, OdRxObject, OdRxObjectPtr(static_cast<OdRxObject*>(new OdDbIdMapping)), 0, 0, 0,
                     L"", L"", 0)

void OdDbIdMapping::assign(const OdDbIdPair& pair) {
  auto it = m_index.find(pair.key());
  if (it != m_index.end()) {
    m_pairs[it->second] = pair;
    return;
  }
  m_index.emplace(pair.key(), m_pairs.size());
  m_pairs.push_back(pair);
}

bool OdDbIdMapping::compute(OdDbIdPair& pair) const {
  auto it = m_index.find(pair.key());
  if (it == m_index.end()) return false;
  pair = m_pairs[it->second];
  return true;
}

bool OdDbIdMapping::del(const OdDbObjectId& key) {
  auto it = m_index.find(key);
  if (it == m_index.end()) return false;
  size_t i = it->second;
  m_index.erase(it);
  m_pairs.erase(m_pairs.begin() + long(i));
  for (auto& e : m_index)
    if (e.second > i) --e.second;
  return true;
}
