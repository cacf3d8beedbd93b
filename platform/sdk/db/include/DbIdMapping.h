// Old-to-new id map of a copy within or between databases.
#pragma once

#include <unordered_map>
#include <vector>

#include "DbObjectId.h"
#include "RxObject.h"

class OdDbIdPair {
 public:
  OdDbIdPair() = default;
  explicit OdDbIdPair(const OdDbObjectId& key) : m_key(key) {}
  OdDbIdPair(const OdDbObjectId& key, const OdDbObjectId& value, bool isCloned, bool isPrimary = false,
             bool isOwnerXlated = true)
      : m_key(key), m_value(value), m_cloned(isCloned), m_primary(isPrimary), m_ownerXlated(isOwnerXlated) {}
  OdDbObjectId key() const { return m_key; }
  OdDbObjectId value() const { return m_value; }
  bool isCloned() const { return m_cloned; }
  bool isPrimary() const { return m_primary; }
  bool isOwnerXlated() const { return m_ownerXlated; }
  OdDbIdPair& setKey(const OdDbObjectId& k) { m_key = k; return *this; }
  OdDbIdPair& setValue(const OdDbObjectId& v) { m_value = v; return *this; }
  OdDbIdPair& setIsCloned(bool b) { m_cloned = b; return *this; }
  OdDbIdPair& setIsPrimary(bool b) { m_primary = b; return *this; }
  OdDbIdPair& setIsOwnerXlated(bool b) { m_ownerXlated = b; return *this; }

 private:
  OdDbObjectId m_key;
  OdDbObjectId m_value;
  bool m_cloned = false;
  bool m_primary = false;
  bool m_ownerXlated = true;
};

class OdDbIdMappingIter;

class OdDbIdMapping : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbIdMapping);
  OdDbIdMapping() = default;
  void addRef() override { ++m_nRefs; }
  void release() override { if (--m_nRefs == 0) delete this; }

  // Adds or replaces the pair of the key.
  void assign(const OdDbIdPair& pair);
  // Finds the pair of pair.key(); false when there is none.
  bool compute(OdDbIdPair& pair) const;
  bool del(const OdDbObjectId& key);
  OdDbDatabase* destDb() const { return m_pDest; }
  void setDestDb(OdDbDatabase* pDb) { m_pDest = pDb; }
  OdDbDatabase* origDb() const { return m_pOrig; }
  void setOrigDb(OdDbDatabase* pDb) { m_pOrig = pDb; }
  OdDb::DeepCloneType deepCloneContext() const { return m_context; }
  void setDeepCloneContext(OdDb::DeepCloneType t) { m_context = t; }
  OdDb::DuplicateRecordCloning duplicateRecordCloning() const { return m_drc; }
  void setDuplicateRecordCloning(OdDb::DuplicateRecordCloning d) { m_drc = d; }
  // All pairs in the order they were assigned.
  const std::vector<OdDbIdPair>& pairs() const { return m_pairs; }
  OdUInt32 numPairs() const { return OdUInt32(m_pairs.size()); }

 private:
  long m_nRefs = 0;
  std::vector<OdDbIdPair> m_pairs;
  std::unordered_map<OdDbObjectId, size_t> m_index;
  OdDbDatabase* m_pDest = nullptr;
  OdDbDatabase* m_pOrig = nullptr;
  OdDb::DeepCloneType m_context = OdDb::kDcCopy;
  OdDb::DuplicateRecordCloning m_drc = OdDb::kDrcIgnore;
};
typedef OdSmartPtr<OdDbIdMapping> OdDbIdMappingPtr;
