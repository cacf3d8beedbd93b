// Dictionaries: named collections of objects (the named-object dictionary,
// extension dictionaries, group, layout and style dictionaries).
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DbObject.h"

class OdDbDictionaryIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDictionaryIterator);
  OdDbDictionaryIterator() = default;
  void addRef() override { ++m_nRefs; }
  void release() override { if (--m_nRefs == 0) delete this; }

  OdString name() const;
  OdDbObjectId objectId() const;
  OdDbObjectPtr getObject(OdDb::OpenMode mode = OdDb::kForRead);
  bool done() const { return m_pos >= m_items.size(); }
  bool next();
  bool setPosition(const OdDbObjectId& id);

 private:
  friend class OdDbDictionary;
  long m_nRefs = 0;
  std::vector<std::pair<OdString, OdDbObjectId>> m_items;
  size_t m_pos = 0;
  void skipErased();
};
typedef OdSmartPtr<OdDbDictionaryIterator> OdDbDictionaryIteratorPtr;

class OdDbDictionary : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDictionary);
  OdDbDictionary();

  enum DictIterType { kDictCollated = 0, kDictSorted = 1 };

  // The entry of that key (without regard to case); erased entries are
  // not found.
  OdDbObjectPtr getAt(const OdString& key, OdDb::OpenMode mode) const;
  OdDbObjectId getAt(const OdString& key, OdResult* pStatus = nullptr) const;
  OdResult getAt(const OdString& key, OdDbObjectId& id) const;
  OdString nameAt(const OdDbObjectId& id) const;
  bool has(const OdString& key) const;
  bool has(const OdDbObjectId& id) const;
  OdUInt32 numEntries() const;
  // Puts the object under the key; an object not yet in a database is
  // added to this dictionary's database, owned by the dictionary. An
  // existing entry of that key is replaced (and erased).
  OdDbObjectId setAt(const OdString& key, OdDbObject* pObject);
  // Removes the entry (the object is not erased); its id, or null.
  OdDbObjectId remove(const OdString& key);
  OdResult remove(const OdString& key, OdDbObjectId& returnId);
  void remove(const OdDbObjectId& id);
  // Renames an entry; false when oldKey is missing or newKey is taken.
  bool setName(const OdString& oldKey, const OdString& newKey);
  OdDbDictionaryIteratorPtr newIterator(DictIterType iterType = kDictCollated) const;
  bool isTreatElementsAsHard() const { return m_hardOwner; }
  void setTreatElementsAsHard(bool on) { assertWriteEnabled(); m_hardOwner = on; }
  OdDb::DuplicateRecordCloning mergeStyle() const { return m_mergeStyle; }
  void setMergeStyle(OdDb::DuplicateRecordCloning s) { assertWriteEnabled(); m_mergeStyle = s; }

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  void getOwnedIds(OdDbObjectIdArray& ids) const override;
  OdResult subErase(bool erasing) override;
  OdResult audit(OdDbAuditInfo* pAuditInfo) override;
  void copyFrom(const OdRxObject* pSource) override;

 protected:
  std::vector<std::pair<OdString, OdDbObjectId>> m_items;
  bool m_hardOwner = false;
  OdDb::DuplicateRecordCloning m_mergeStyle = OdDb::kDrcIgnore;
  // The entries the last erase of the dictionary erased with it: an
  // unerase brings back those and no entry erased before.
  std::vector<OdDbObjectId> m_erasedWith;
  int find(const OdString& key) const;
};
typedef OdSmartPtr<OdDbDictionary> OdDbDictionaryPtr;

// A dictionary with a default entry (plot style names).
class OdDbDictionaryWithDefault : public OdDbDictionary {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDictionaryWithDefault);
  OdDbDictionaryWithDefault();
  OdDbObjectId defaultId() const { return m_defaultId; }
  void setDefaultId(const OdDbObjectId& id) { assertWriteEnabled(); m_defaultId = id; }
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  void copyFrom(const OdRxObject* pSource) override;

 private:
  OdDbObjectId m_defaultId;
};
typedef OdSmartPtr<OdDbDictionaryWithDefault> OdDbDictionaryWithDefaultPtr;

// Placeholder entries of the plot style name dictionary.
class OdDbPlaceHolder : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPlaceHolder);
  OdDbPlaceHolder();
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDbPlaceHolder> OdDbPlaceHolderPtr;
