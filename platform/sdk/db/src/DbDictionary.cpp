#include "DbDictionary.h"

#include <algorithm>

#include "DbAudit.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"

ODDB_NO_CONS_DEFINE(OdDbDictionaryIterator, OdRxObject)
ODDB_CONS_DEFINE(OdDbDictionary, OdDbObject, L"DICTIONARY")
ODDB_CONS_DEFINE(OdDbDictionaryWithDefault, OdDbDictionary, L"ACDBDICTIONARYWDFLT")
ODDB_CONS_DEFINE(OdDbPlaceHolder, OdDbObject, L"ACDBPLACEHOLDER")

// ---- iterator --------------------------------------------------------------

void OdDbDictionaryIterator::skipErased() {
  while (m_pos < m_items.size() && m_items[m_pos].second.isErased()) ++m_pos;
}

OdString OdDbDictionaryIterator::name() const { return done() ? OdString() : m_items[m_pos].first; }
OdDbObjectId OdDbDictionaryIterator::objectId() const { return done() ? OdDbObjectId() : m_items[m_pos].second; }
OdDbObjectPtr OdDbDictionaryIterator::getObject(OdDb::OpenMode mode) { return objectId().openObject(mode); }

bool OdDbDictionaryIterator::next() {
  if (done()) return false;
  ++m_pos;
  skipErased();
  return !done();
}

bool OdDbDictionaryIterator::setPosition(const OdDbObjectId& id) {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].second == id) { m_pos = i; return true; }
  return false;
}

// ---- dictionary ------------------------------------------------------------

OdDbDictionary::OdDbDictionary() = default;

int OdDbDictionary::find(const OdString& key) const {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].first.compareNoCase(key.c_str()) == 0 && !m_items[i].second.isErased()) return int(i);
  return -1;
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& key, OdDb::OpenMode mode) const {
  return getAt(key).openObject(mode);
}

OdDbObjectId OdDbDictionary::getAt(const OdString& key, OdResult* pStatus) const {
  int i = find(key);
  if (pStatus) *pStatus = i < 0 ? eKeyNotFound : eOk;
  return i < 0 ? OdDbObjectId() : m_items[size_t(i)].second;
}

OdResult OdDbDictionary::getAt(const OdString& key, OdDbObjectId& id) const {
  OdResult res;
  id = getAt(key, &res);
  return res;
}

OdString OdDbDictionary::nameAt(const OdDbObjectId& id) const {
  for (const auto& it : m_items)
    if (it.second == id) return it.first;
  return OdString();
}

bool OdDbDictionary::has(const OdString& key) const { return find(key) >= 0; }

bool OdDbDictionary::has(const OdDbObjectId& id) const {
  for (const auto& it : m_items)
    if (it.second == id && !id.isErased()) return true;
  return false;
}

OdUInt32 OdDbDictionary::numEntries() const {
  OdUInt32 n = 0;
  for (const auto& it : m_items)
    if (!it.second.isErased()) ++n;
  return n;
}

OdDbObjectId OdDbDictionary::setAt(const OdString& key, OdDbObject* pObject) {
  if (!pObject) throw OdError(eNullObjectPointer);
  if (key.isEmpty()) throw OdError(eInvalidKey);
  assertWriteEnabled();
  OdDbObjectId id = pObject->objectId();
  if (id.isNull()) {
    OdDbDatabase* db = database();
    if (!db) throw OdError(eNoDatabase);
    id = db->addOdDbObject(pObject, objectId());
  } else if (pObject->ownerId() != objectId()) {
    bool wasWritable = pObject->isWriteEnabled();
    if (!wasWritable) pObject->upgradeOpen();
    pObject->setOwnerId(objectId());
  }
  int i = find(key);
  if (i >= 0) {
    OdDbObjectId old = m_items[size_t(i)].second;
    m_items[size_t(i)].second = id;
    if (old != id) {
      OdDbObjectPtr o = old.openObject(OdDb::kForWrite);
      if (!o.isNull()) o->erase();
    }
  } else {
    // Drop an erased entry of the same key.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [&](const std::pair<OdString, OdDbObjectId>& p) {
                                   return p.first.compareNoCase(key.c_str()) == 0;
                                 }),
                  m_items.end());
    m_items.emplace_back(key, id);
  }
  return id;
}

OdDbObjectId OdDbDictionary::remove(const OdString& key) {
  int i = find(key);
  if (i < 0) return OdDbObjectId();
  assertWriteEnabled();
  OdDbObjectId id = m_items[size_t(i)].second;
  m_items.erase(m_items.begin() + i);
  return id;
}

OdResult OdDbDictionary::remove(const OdString& key, OdDbObjectId& returnId) {
  returnId = remove(key);
  return returnId.isNull() ? eKeyNotFound : eOk;
}

void OdDbDictionary::remove(const OdDbObjectId& id) {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].second == id) {
      assertWriteEnabled();
      m_items.erase(m_items.begin() + long(i));
      return;
    }
}

bool OdDbDictionary::setName(const OdString& oldKey, const OdString& newKey) {
  int i = find(oldKey);
  if (i < 0 || newKey.isEmpty()) return false;
  int j = find(newKey);
  if (j >= 0 && j != i) return false;
  assertWriteEnabled();
  m_items[size_t(i)].first = newKey;
  return true;
}

OdDbDictionaryIteratorPtr OdDbDictionary::newIterator(DictIterType type) const {
  OdDbDictionaryIteratorPtr it(new OdDbDictionaryIterator);
  it->m_items = m_items;
  if (type == kDictSorted)
    std::stable_sort(it->m_items.begin(), it->m_items.end(),
                     [](const std::pair<OdString, OdDbObjectId>& a, const std::pair<OdString, OdDbObjectId>& b) {
                       return a.first.compareNoCase(b.first.c_str()) < 0;
                     });
  it->skipErased();
  return it;
}

void OdDbDictionary::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbObject::getOwnedIds(ids);
  for (const auto& it : m_items) {
    OdDbObject* o = oddbRawObject(it.second);
    if (o && o->ownerId() == objectId()) ids.append(it.second);
  }
}

OdResult OdDbDictionary::subErase(bool erasing) {
  // Owned entries follow the dictionary; an unerase brings back only what
  // the erase took with it.
  std::vector<OdDbObjectId> erasedWith;
  for (const auto& it : m_items) {
    OdDbStub* s = oddb::stubOf(it.second);
    if (!s || !s->obj || s->obj->ownerId() != objectId() || s->erased == erasing) continue;
    if (!erasing && std::find(m_erasedWith.begin(), m_erasedWith.end(), it.second) == m_erasedWith.end()) continue;
    OdDbObjectPtr o = it.second.openObject(OdDb::kForWrite, true);
    if (o.isNull()) continue;
    o->erase(erasing);
    if (erasing) erasedWith.push_back(it.second);
  }
  m_erasedWith = erasedWith;
  return eOk;
}

void OdDbDictionary::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbDictionary"));
  bool file = pFiler->filerType() == OdDb::kFileFiler || pFiler->filerType() == OdDb::kBagFiler;
  if (m_hardOwner || !file) pFiler->wrInt16(280, OdInt16(m_hardOwner ? 1 : 0));
  pFiler->wrInt16(281, OdInt16(m_mergeStyle));
  for (const auto& it : m_items) {
    if (file && (!it.second.isValid() || it.second.isErased())) continue;
    pFiler->wrString(3, it.first);
    OdDbObject* o = oddbRawObject(it.second);
    bool owned = o && o->ownerId() == objectId();
    pFiler->wrObjectId((m_hardOwner && owned) ? 360 : 350, it.second);
  }
}

OdResult OdDbDictionary::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbDictionary"));
  m_items.clear();
  OdString key;
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 280: m_hardOwner = pFiler->rdInt16() != 0; break;
      case 281: m_mergeStyle = oddbEnum(pFiler->rdInt16(), 0, 5, OdDb::kDrcIgnore); break;
      case 3: pFiler->rdString(key); break;
      case 350: case 360: {
        OdDbObjectId id = pFiler->rdObjectId();
        if (!key.isEmpty() && !id.isNull()) m_items.emplace_back(key, id);
        key.empty();
        break;
      }
      default: break;
    }
  }
  return eOk;
}

void OdDbDictionary::copyFrom(const OdRxObject* pSource) { OdDbObject::copyFrom(pSource); }

OdResult OdDbDictionary::audit(OdDbAuditInfo* pAuditInfo) {
  OdDbObject::audit(pAuditInfo);
  if (!pAuditInfo) return eOk;
  for (size_t i = 0; i < m_items.size();) {
    if (!m_items[i].second.isValid() || !m_items[i].second.isResident()) {
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(this, m_items[i].first, L"Entry refers to a missing object", L"Removed");
      if (pAuditInfo->fixErrors()) {
        m_items.erase(m_items.begin() + long(i));
        pAuditInfo->errorsFixed(1);
        continue;
      }
    }
    ++i;
  }
  return eOk;
}

// ---- dictionary with default ---------------------------------------------------

OdDbDictionaryWithDefault::OdDbDictionaryWithDefault() = default;

void OdDbDictionaryWithDefault::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbDictionary::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbDictionaryWithDefault"));
  pFiler->wrObjectId(340, m_defaultId);
}

OdResult OdDbDictionaryWithDefault::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbDictionary::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbDictionaryWithDefault"));
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (code == 340) m_defaultId = pFiler->rdObjectId();
  }
  return eOk;
}

void OdDbDictionaryWithDefault::copyFrom(const OdRxObject* pSource) { OdDbDictionary::copyFrom(pSource); }

OdDbPlaceHolder::OdDbPlaceHolder() = default;
void OdDbPlaceHolder::dxfOutFields(OdDbDxfFiler* pFiler) const { OdDbObject::dxfOutFields(pFiler); }
OdResult OdDbPlaceHolder::dxfInFields(OdDbDxfFiler* pFiler) { return OdDbObject::dxfInFields(pFiler); }

OdRxClass* OdDbDictionary_desc() { return OdDbDictionary::desc(); }
OdString oddbDictionaryNameAt(OdDbObject* pDict, const OdDbObjectId& id) {
  OdDbDictionary* d = OdDbDictionary::cast(pDict).get();
  return d ? d->nameAt(id) : OdString();
}
OdDbObjectId oddbDictionaryGetAt(OdDbObject* pDict, const OdString& key) {
  OdDbDictionary* d = OdDbDictionary::cast(pDict).get();
  return d ? d->getAt(key) : OdDbObjectId();
}
