#include "DbSymbolTable.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "DbAudit.h"
#include "DbBlockTable.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"

ODDB_NO_CONS_DEFINE(OdDbSymbolTableRecord, OdDbObject)
ODDB_NO_CONS_DEFINE(OdDbSymbolTable, OdDbObject)
ODDB_NO_CONS_DEFINE(OdDbSymbolTableIterator, OdRxObject)

std::wstring oddbSymbolKey(const OdString& name) { return oddb::upperKey(name); }

// ---- records ---------------------------------------------------------------

OdDbSymbolTableRecord::OdDbSymbolTableRecord() = default;

static OdDbSymbolTable* ownerTable(const OdDbObject* rec) {
  OdDbObject* o = oddbRawObject(rec->ownerId());
  return o ? OdDbSymbolTable::cast(o).get() : nullptr;
}

// A name of a record an external reference brought: "xref|name".
// "ref|name", or "outer|inner|name" for what a nested reference brought.
static bool isValidDependentName(const OdString& name) {
  int bar = name.reverseFind(L'|');
  if (bar <= 0 || bar + 1 >= name.getLength() || !OdDbSymbolTable::isValidName(name.mid(bar + 1))) return false;
  OdString reference = name.left(bar);
  return OdDbSymbolTable::isValidName(reference) || isValidDependentName(reference);
}

OdResult OdDbSymbolTableRecord::setName(const OdString& name) {
  if (name.isEmpty()) return eInvalidInput;
  if (!OdDbSymbolTable::isValidName(name) && !(isDependent() && isValidDependentName(name))) return eInvalidInput;
  OdDbSymbolTable* table = ownerTable(this);
  if (table && name.compareNoCase(m_name.c_str()) != 0) {
    OdDbObjectId other = table->getAt(name, false);
    if (!other.isNull() && other != objectId()) return eDuplicateRecordName;
  }
  assertWriteEnabled();
  m_name = name;
  if (table) table->recordChanged(objectId());
  return eOk;
}

bool OdDbSymbolTableRecord::isRenamable() const { return !isDependent() && !m_name.isEmpty() && m_name[0] != L'*'; }

OdResult OdDbSymbolTableRecord::subErase(bool erasing) {
  if (OdDbSymbolTable* table = ownerTable(this)) table->recordChanged(objectId());
  return eOk;
}

void OdDbSymbolTableRecord::dxfOutNameAndFlags(OdDbDxfFiler* pFiler, OdInt16 extraFlags) const {
  pFiler->wrString(2, m_name);
  pFiler->wrInt16(70, OdInt16((m_flags & ~classFlagsMask()) | extraFlags));
}

bool OdDbSymbolTableRecord::dxfInNameOrFlags(OdDbDxfFiler* pFiler, int code) {
  if (code == 2) {
    pFiler->rdString(m_name);
    if (OdDbSymbolTable* table = ownerTable(this)) table->recordChanged(objectId());
    return true;
  }
  if (code == 70) {
    m_flags = pFiler->rdInt16();
    return true;
  }
  return false;
}

void OdDbSymbolTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbSymbolTableRecord"));
}

OdResult OdDbSymbolTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbSymbolTableRecord"));
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    dxfInNameOrFlags(pFiler, code);
  }
  return eOk;
}

void OdDbSymbolTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields_R12(pFiler);
  dxfOutNameAndFlags(pFiler);
}

OdResult OdDbSymbolTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) {
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    dxfInNameOrFlags(pFiler, code);
  }
  return eOk;
}

void OdDbSymbolTableRecord::copyFrom(const OdRxObject* pSource) { OdDbObject::copyFrom(pSource); }

// ---- iterator --------------------------------------------------------------

void OdDbSymbolTableIterator::skip(bool forward) {
  if (!m_skipDeleted) return;
  while (m_pos >= 0 && m_pos < int(m_ids.size()) && m_ids[unsigned(m_pos)].isErased()) m_pos += forward ? 1 : -1;
}

void OdDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  m_skipDeleted = skipDeleted;
  m_pos = atBeginning ? 0 : int(m_ids.size()) - 1;
  skip(atBeginning);
}

bool OdDbSymbolTableIterator::done() const { return m_pos < 0 || m_pos >= int(m_ids.size()); }

void OdDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  m_skipDeleted = skipDeleted;
  m_pos += forward ? 1 : -1;
  skip(forward);
}

OdDbObjectId OdDbSymbolTableIterator::getRecordId() const { return done() ? OdDbObjectId() : m_ids[unsigned(m_pos)]; }

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(OdDb::OpenMode mode, bool openErased) const {
  return OdDbSymbolTableRecord::cast(getRecordId().openObject(mode, openErased).get());
}

OdResult OdDbSymbolTableIterator::seek(const OdDbObjectId& id) {
  for (unsigned i = 0; i < m_ids.size(); ++i)
    if (m_ids[i] == id) { m_pos = int(i); return eOk; }
  return eInvalidInput;
}

OdResult OdDbSymbolTableIterator::seek(const OdDbSymbolTableRecord* pRecord) {
  return pRecord ? seek(pRecord->objectId()) : eInvalidInput;
}

// ---- tables ----------------------------------------------------------------

OdDbSymbolTable::OdDbSymbolTable() = default;

bool OdDbSymbolTable::isValidName(const OdString& name, bool) {
  if (name.isEmpty() || name.getLength() > 255) return false;
  static const wchar_t bad[] = L"<>/\\\":;?,|=`";
  for (int i = 0; i < name.getLength(); ++i) {
    wchar_t c = name[i];
    if (c < 32 || std::wcschr(bad, c)) return false;
    if (c == L'*' && i > 0) return false;
  }
  return true;
}

// The record of a stub; null for anything else a damaged table may list.
static OdDbSymbolTableRecord* recordOf(OdDbStub* s) {
  if (!s || !s->obj || !s->obj->isKindOf(OdDbSymbolTableRecord::desc())) return nullptr;
  return static_cast<OdDbSymbolTableRecord*>(s->obj);
}

void OdDbSymbolTable::indexRecord(const OdDbObjectId& id) const {
  OdDbStub* s = oddb::stubOf(id);
  const OdDbSymbolTableRecord* r = recordOf(s);
  if (!r) return;
  std::wstring key = oddb::upperKey(r->getName());
  if (!s->erased) m_index.emplace(key, id);
  m_keyOf[id.rawValue()] = std::move(key);
}

void OdDbSymbolTable::buildIndex() const {
  m_lastName.empty();
  m_index.clear();
  m_keyOf.clear();
  m_dirty.clear();
  for (const auto& id : m_records) indexRecord(id);
  m_indexValid = true;
}

// Follows the records changed since the last lookup, one by one, so that a
// drawing of many records is not indexed again for each change.
void OdDbSymbolTable::updateIndex() const {
  std::vector<OdDbObjectId> dirty;
  dirty.swap(m_dirty);
  for (const auto& id : dirty) {
    auto k = m_keyOf.find(id.rawValue());
    if (k == m_keyOf.end()) continue;  // not (yet) one of the table's records
    auto it = m_index.find(k->second);
    if (it != m_index.end() && it->second == id) m_index.erase(it);
    m_keyOf.erase(k);
    indexRecord(id);
  }
}

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name, bool getErasedRecord) const {
  if (!m_indexValid) buildIndex();
  else if (!m_dirty.empty()) updateIndex();
  if (!m_lastName.isEmpty() && m_lastName == name) return m_lastFound;
  auto it = m_index.find(oddb::upperKey(name));
  if (it != m_index.end()) {
    m_lastName = name;
    m_lastFound = it->second;
    return it->second;
  }
  if (getErasedRecord) {
    for (const auto& id : m_records) {
      OdDbStub* s = oddb::stubOf(id);
      const OdDbSymbolTableRecord* r = recordOf(s);
      if (r && r->getName().compareNoCase(name.c_str()) == 0)
        return id;
    }
  }
  return OdDbObjectId();
}

OdResult OdDbSymbolTable::getAt(const OdString& name, OdDbObjectId& id, bool getErasedRecord) const {
  id = getAt(name, getErasedRecord);
  return id.isNull() ? eKeyNotFound : eOk;
}

OdDbSymbolTableRecordPtr OdDbSymbolTable::getAt(const OdString& name, OdDb::OpenMode mode, bool openErased) const {
  OdDbObjectId id = getAt(name, openErased);
  return OdDbSymbolTableRecord::cast(id.openObject(mode, openErased).get());
}

bool OdDbSymbolTable::has(const OdString& name) const { return !getAt(name, false).isNull(); }

bool OdDbSymbolTable::has(const OdDbObjectId& id) const { return m_records.contains(id) && !id.isErased(); }

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* pRecord) {
  if (!pRecord) throw OdError(eNullObjectPointer);
  if (pRecord->isDBRO()) throw OdError(eAlreadyInDb);
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNoDatabase);
  OdString name = pRecord->getName();
  if (!isValidName(name) && !(pRecord->isDependent() && isValidDependentName(name)))
    throw OdError(eInvalidSymbolTableName);
  if (name.getLength() == 2 && name[0] == L'*' && isKindOf(OdDbBlockTable::desc())) {
    // Anonymous blocks ("*D", "*U", ...) get the next free number.
    OdString base = name;
    for (unsigned n = m_records.size();; ++n) {
      name = base + odFormatWide(L"%u", n);
      if (!has(name)) break;
    }
    pRecord->setName(name);
  }
  if (has(name)) throw OdError(eDuplicateRecordName);
  assertWriteEnabled();
  OdDbObjectId id = db->addOdDbObject(pRecord, objectId());
  m_records.append(id);
  if (m_indexValid) indexRecord(id);
  return id;
}

void OdDbSymbolTable::appendRecordId(const OdDbObjectId& id) {
  if (!recordOf(oddb::stubOf(id))) return;
  m_records.append(id);
  if (m_indexValid) {
    if (!m_dirty.empty()) updateIndex();
    indexRecord(id);
  }
}

void OdDbSymbolTable::removeRecordId(const OdDbObjectId& id) {
  m_records.remove(id);
  m_indexValid = false;
  m_lastName.empty();
}

OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning, bool skipDeleted) const {
  OdDbSymbolTableIteratorPtr it(new OdDbSymbolTableIterator);
  it->m_ids = m_records;
  it->start(atBeginning, skipDeleted);
  return it;
}

void OdDbSymbolTable::getRecordIds(OdDbObjectIdArray& ids, bool includeErased) const {
  ids.clear();
  for (const auto& id : m_records)
    if (includeErased || !id.isErased()) ids.append(id);
}

OdUInt32 OdDbSymbolTable::numRecords(bool includeErased) const {
  OdUInt32 n = 0;
  for (const auto& id : m_records)
    if (includeErased || !id.isErased()) ++n;
  return n;
}

void OdDbSymbolTable::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbObject::getOwnedIds(ids);
  ids.append(m_records);
}

void OdDbSymbolTable::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbSymbolTable"));
  pFiler->wrInt16(70, OdInt16(numRecords()));
  // Copies and undo images keep the record list itself.
  if (pFiler->filerType() != OdDb::kFileFiler && pFiler->filerType() != OdDb::kBagFiler)
    for (const auto& id : m_records) pFiler->wrObjectId(360, id);
}

OdResult OdDbSymbolTable::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbSymbolTable"));
  bool inMemory = pFiler->filerType() != OdDb::kFileFiler && pFiler->filerType() != OdDb::kBagFiler;
  if (inMemory) m_records.clear();
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (code == 360 && inMemory) m_records.append(pFiler->rdObjectId());
  }
  m_indexValid = false;
  return eOk;
}

void OdDbSymbolTable::dxfOutFields_R12(OdDbDxfFiler* pFiler) const { pFiler->wrInt16(70, OdInt16(numRecords())); }

OdResult OdDbSymbolTable::dxfInFields_R12(OdDbDxfFiler* pFiler) { return OdDbObject::dxfInFields_R12(pFiler); }

OdResult OdDbSymbolTable::audit(OdDbAuditInfo* pAuditInfo) {
  OdDbObject::audit(pAuditInfo);
  if (!pAuditInfo) return eOk;
  // Records that are gone, and records of the same name.
  std::unordered_set<std::wstring> names;
  std::unordered_map<std::wstring, int> suffixes;
  for (unsigned i = 0; i < m_records.size();) {
    OdDbStub* s = oddb::stubOf(m_records[i]);
    if (!recordOf(s)) {
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(this, L"Record", L"Missing record", L"Removed");
      if (pAuditInfo->fixErrors()) {
        m_records.removeAt(i);
        m_indexValid = false;
        pAuditInfo->errorsFixed(1);
        continue;
      }
    } else if (!s->erased) {
      OdDbSymbolTableRecord* r = static_cast<OdDbSymbolTableRecord*>(s->obj);
      std::wstring key = oddb::upperKey(r->getName());
      if (!names.insert(key).second && dxfClassName() != L"VPORT") {
        pAuditInfo->errorsFound(1);
        pAuditInfo->printError(r, r->getName(), L"Duplicate record name", L"Renamed");
        if (pAuditInfo->fixErrors()) {
          OdDbInternalWrite w(r);
          const OdString base = r->getName();
          int& next = suffixes[key];
          for (int n = next + 1;; ++n) {
            next = n;
            OdString candidate = base + odFormatWide(L"$%d", n);
            if (names.insert(oddb::upperKey(candidate)).second) {
              r->setName(candidate);
              break;
            }
          }
          pAuditInfo->errorsFixed(1);
        }
      }
      if (r->ownerId() != objectId()) {
        pAuditInfo->errorsFound(1);
        if (pAuditInfo->fixErrors()) {
          OdDbObjectInternals::setOwnerRaw(r, objectId());
          pAuditInfo->errorsFixed(1);
        }
      }
    }
    ++i;
  }
  m_indexValid = false;
  return eOk;
}

OdDbObjectId oddbRecordByName(const OdDbObjectId& tableId, const OdString& name) {
  OdDbObject* o = oddbRawObject(tableId);
  if (!o || name.isEmpty() || !o->isKindOf(OdDbSymbolTable::desc())) return OdDbObjectId();
  return static_cast<OdDbSymbolTable*>(o)->getAt(name, false);
}

OdString oddbRecordName(const OdDbObjectId& id) {
  OdDbObject* o = oddbRawObject(id);
  if (!o || !o->isKindOf(OdDbSymbolTableRecord::desc())) return OdString();
  return static_cast<OdDbSymbolTableRecord*>(o)->getName();
}
