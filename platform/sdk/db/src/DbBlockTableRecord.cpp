#include "DbBlockTableRecord.h"

#include "DbXrefMan.h"

#include <algorithm>

#include "DbAttributeDefinition.h"
#include "DbAudit.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbImpl.h"
#include "DbLayerTable.h"
#include "DbSortentsTable.h"

ODDB_NO_CONS_DEFINE(OdDbObjectIterator, OdRxObject)
ODDB_CONS_DEFINE(OdDbBlockTableRecord, OdDbSymbolTableRecord, L"BLOCK_RECORD")
ODDB_CONS_DEFINE(OdDbBlockTable, OdDbSymbolTable, L"TABLE")
ODDB_CONS_DEFINE(OdDbBlockBegin, OdDbEntity, L"BLOCK")
ODDB_CONS_DEFINE(OdDbBlockEnd, OdDbEntity, L"ENDBLK")

// ---- entity iterator -------------------------------------------------------

OdDbObjectIterator::OdDbObjectIterator(const OdDbObjectIdArray& ids, bool atBeginning, bool skipErased) : m_ids(ids) {
  start(atBeginning, skipErased);
}

void OdDbObjectIterator::skip(bool forward) {
  if (!m_skipErased) return;
  while (m_pos >= 0 && m_pos < int(m_ids.size()) && m_ids[unsigned(m_pos)].isErased()) m_pos += forward ? 1 : -1;
}

void OdDbObjectIterator::start(bool atBeginning, bool skipErased) {
  m_skipErased = skipErased;
  m_pos = atBeginning ? 0 : int(m_ids.size()) - 1;
  skip(atBeginning);
}

bool OdDbObjectIterator::done() const { return m_pos < 0 || m_pos >= int(m_ids.size()); }

void OdDbObjectIterator::step(bool forward, bool skipErased) {
  m_skipErased = skipErased;
  m_pos += forward ? 1 : -1;
  skip(forward);
}

OdDbObjectId OdDbObjectIterator::objectId() const { return done() ? OdDbObjectId() : m_ids[unsigned(m_pos)]; }

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode mode, bool openErased) {
  if (!done() && unsigned(m_pos) < m_objects.size() && !m_objects[unsigned(m_pos)].isNull())
    return m_objects[unsigned(m_pos)];
  return OdDbEntity::cast(objectId().openObject(mode, openErased).get());
}

bool OdDbObjectIterator::seek(const OdDbObjectId& id) {
  if (id.isNull()) return false;
  for (unsigned i = 0; i < m_ids.size(); ++i)
    if (m_ids[i] == id) { m_pos = int(i); return true; }
  return false;
}

bool OdDbObjectIterator::seek(const OdDbEntity* pEntity) {
  if (!pEntity) return false;
  for (size_t i = 0; i < m_objects.size(); ++i)
    if (m_objects[i].get() == pEntity) { m_pos = int(i); return true; }
  return seek(pEntity->objectId());
}

void OdDbObjectIterator::appendEntity(OdDbEntity* pEntity) {
  if (!pEntity) return;
  m_objects.resize(m_ids.size());
  m_ids.append(OdDbObjectId());
  m_objects.push_back(OdDbEntityPtr(pEntity));
}

// ---- block table record ------------------------------------------------------

OdDbBlockTableRecord::OdDbBlockTableRecord() = default;
OdDbBlockTableRecord::~OdDbBlockTableRecord() = default;

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity* pEntity) {
  if (!pEntity) throw OdError(eNullEntityPointer);
  OdDbDatabase* db = database();
  if (!db) throw OdError(eMustFirstAddBlockToDb);
  if (pEntity->isDBRO()) throw OdError(eAlreadyInDb);
  assertWriteEnabled();
  if (pEntity->layerId().isNull()) pEntity->setDatabaseDefaults(db);
  OdDbObjectId id = db->addOdDbObject(pEntity, objectId());
  m_entities.append(id);
  return id;
}

void OdDbBlockTableRecord::appendEntityId(const OdDbObjectId& id) { m_entities.append(id); }
void OdDbBlockTableRecord::removeEntityId(const OdDbObjectId& id) { m_entities.remove(id); }

OdDbObjectIteratorPtr OdDbBlockTableRecord::newIterator(bool atBeginning, bool skipErased, bool sorted) const {
  OdDbObjectIdArray ids = m_entities;
  if (sorted) {
    OdDbObjectId dictId = extensionDictionary();
    OdDbDictionary* dict = oddbRaw<OdDbDictionary>(dictId);
    if (dict) {
      OdDbObject* st = oddbRawObject(dict->getAt(OdString(L"ACAD_SORTENTS")));
      if (st && st->isKindOf(OdDbSortentsTable::desc())) static_cast<OdDbSortentsTable*>(st)->sortIds(ids);
    }
  }
  return OdDbObjectIteratorPtr(new OdDbObjectIterator(ids, atBeginning, skipErased));
}

void OdDbBlockTableRecord::getEntityIds(OdDbObjectIdArray& ids, bool includeErased) const {
  ids.clear();
  for (const auto& id : m_entities)
    if (includeErased || !id.isErased()) ids.append(id);
}

bool OdDbBlockTableRecord::isEmpty() const {
  for (const auto& id : m_entities)
    if (!id.isErased()) return false;
  return true;
}

void OdDbBlockTableRecord::setOrigin(const OdGePoint3d& p) { assertWriteEnabled(); m_origin = p; }
void OdDbBlockTableRecord::setComments(const OdString& s) { assertWriteEnabled(); m_comments = s; }
void OdDbBlockTableRecord::setPathName(const OdString& s) { assertWriteEnabled(); m_pathName = s; }
void OdDbBlockTableRecord::setLayoutId(const OdDbObjectId& id) { assertWriteEnabled(); m_layoutId = id; }

// Whether name starts with prefix (ASCII letters of any case), without
// making copies: asked for every entity a drawing writes.
static bool startsNoCase(const OdString& name, const wchar_t* prefix, bool whole) {
  const wchar_t* n = name.c_str();
  size_t i = 0;
  for (; prefix[i]; ++i) {
    wchar_t a = n[i], b = prefix[i];
    if (a >= L'a' && a <= L'z') a = wchar_t(a - 32);
    if (b >= L'a' && b <= L'z') b = wchar_t(b - 32);
    if (a != b) return false;
  }
  return !whole || n[i] == 0;
}

bool OdDbBlockTableRecord::isModelSpace() const { return startsNoCase(m_name, ODDB_MODEL_SPACE, true); }
bool OdDbBlockTableRecord::isPaperSpace() const { return startsNoCase(m_name, ODDB_PAPER_SPACE, false); }
bool OdDbBlockTableRecord::isLayout() const { return isModelSpace() || isPaperSpace() || !m_layoutId.isNull(); }

bool OdDbBlockTableRecord::hasAttributeDefinitions() const {
  for (const auto& id : m_entities) {
    OdDbObject* o = oddbRawObject(id);
    if (o && o->isKindOf(OdDbAttributeDefinition::desc()) && !id.isErased()) return true;
  }
  return false;
}

OdDb::XrefStatus OdDbBlockTableRecord::xrefStatus() const {
  if (!isFromExternalReference()) return OdDb::kXrfNotAnXref;
  if (m_unloaded) return OdDb::kXrfUnloaded;
  if (oddbXrefIsResolved(this)) return OdDb::kXrfResolved;
  return OdDb::kXrfUnresolved;
}

OdResult OdDbBlockTableRecord::setName(const OdString& name) {
  if (isModelSpace() || isPaperSpace()) {
    if (name.compareNoCase(m_name.c_str()) != 0 && !m_name.isEmpty()) return eInvalidInput;
  }
  return OdDbSymbolTableRecord::setName(name);
}

void OdDbBlockTableRecord::getBlockReferenceIds(OdDbObjectIdArray& ids, bool, bool) const {
  ids.clear();
  OdDbDatabase* db = database();
  if (!db) return;
  OdDbObjectIdArray all;
  db->getAllObjectIds(all);
  for (const auto& id : all) {
    OdDbObject* o = oddbRawObject(id);
    if (!o) continue;
    OdString n = o->dxfClassName();
    if (n != L"INSERT") continue;
    OdDbObjectId blk = oddbBlockReferenceBlockId(o);
    if (blk == objectId()) ids.append(id);
  }
}

OdDbSortentsTablePtr OdDbBlockTableRecord::getSortentsTable(OdDb::OpenMode mode, bool createIfNotFound) {
  OdDbObjectId dictId = extensionDictionary();
  if (dictId.isNull()) {
    if (!createIfNotFound) return OdDbSortentsTablePtr();
    if (!isWriteEnabled()) upgradeOpen();
    createExtensionDictionary();
    dictId = extensionDictionary();
  }
  OdDbDictionaryPtr dict = OdDbDictionary::cast(dictId.openObject(OdDb::kForRead).get());
  if (dict.isNull()) return OdDbSortentsTablePtr();
  OdDbObjectId stId = dict->getAt(OdString(L"ACAD_SORTENTS"));
  if (stId.isNull()) {
    if (!createIfNotFound) return OdDbSortentsTablePtr();
    dict->upgradeOpen();
    OdDbSortentsTablePtr st = OdDbSortentsTable::createObject();
    st->setBlockId(objectId());
    dict->setAt(OdString(L"ACAD_SORTENTS"), st);
    return st;
  }
  return OdDbSortentsTable::cast(stId.openObject(mode).get());
}

void OdDbBlockTableRecord::setBlockBeginEnd(const OdDbObjectId& b, const OdDbObjectId& e) {
  m_beginId = b;
  m_endId = e;
}

void OdDbBlockTableRecord::ensureBeginEnd() {
  OdDbDatabase* db = database();
  if (!db) return;
  if (m_beginId.isNull() || !m_beginId.isResident()) {
    OdDbBlockBeginPtr b = OdDbBlockBegin::createObject();
    b->setLayer(db->getLayerZeroId(), false);
    m_beginId = db->addOdDbObject(b, objectId());
  }
  if (m_endId.isNull() || !m_endId.isResident()) {
    OdDbBlockEndPtr e = OdDbBlockEnd::createObject();
    e->setLayer(db->getLayerZeroId(), false);
    m_endId = db->addOdDbObject(e, objectId());
  }
}

OdDbBlockBeginPtr OdDbBlockTableRecord::openBlockBegin(OdDb::OpenMode mode) {
  ensureBeginEnd();
  return OdDbBlockBegin::cast(m_beginId.openObject(mode).get());
}

OdDbBlockEndPtr OdDbBlockTableRecord::openBlockEnd(OdDb::OpenMode mode) {
  ensureBeginEnd();
  return OdDbBlockEnd::cast(m_endId.openObject(mode).get());
}

void OdDbBlockTableRecord::getOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbObject::getOwnedIds(ids);
  ids.append(m_entities);
  if (!m_beginId.isNull()) ids.append(m_beginId);
  if (!m_endId.isNull()) ids.append(m_endId);
}

OdResult OdDbBlockTableRecord::subErase(bool erasing) {
  if (erasing && (isModelSpace() || isPaperSpace())) return eCannotBeErasedByCaller;
  // The entities follow their block.
  for (const auto& id : m_entities) {
    OdDbStub* s = oddb::stubOf(id);
    if (s && s->obj && s->erased != erasing) {
      OdDbObjectPtr e = id.openObject(OdDb::kForWrite, true);
      if (!e.isNull()) e->erase(erasing);
    }
  }
  return OdDbSymbolTableRecord::subErase(erasing);
}

void OdDbBlockTableRecord::subHandOverTo(OdDbObject* pNewObject) {
  OdDbBlockTableRecord* n = OdDbBlockTableRecord::cast(pNewObject).get();
  if (!n) return;
  // The old definition's entities are dropped; the block keeps its begin
  // and end objects when the new record has none.
  if (n->m_beginId.isNull()) n->m_beginId = m_beginId;
  if (n->m_endId.isNull()) n->m_endId = m_endId;
  if (n->m_layoutId.isNull()) n->m_layoutId = m_layoutId;
  for (const auto& id : m_entities) {
    OdDbObjectPtr e = id.openObject(OdDb::kForWrite, false);
    if (!e.isNull()) e->erase(true);
  }
}

void OdDbBlockTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbBlockTableRecord"));
  pFiler->wrString(2, m_name);
  bool file = pFiler->filerType() == OdDb::kFileFiler || pFiler->filerType() == OdDb::kBagFiler;
  if (!file) {
    pFiler->wrInt16(70, m_flags);
    pFiler->wrPoint3d(10, m_origin);
    pFiler->wrString(4, m_comments);
    pFiler->wrString(1, m_pathName);
    pFiler->wrObjectId(360, m_beginId);
    pFiler->wrObjectId(361, m_endId);
    for (const auto& id : m_entities) pFiler->wrObjectId(331, id);
    pFiler->wrObjectId(340, m_layoutId);
    pFiler->wrInt16(71, OdInt16(m_units));
  } else {
    pFiler->wrObjectId(340, m_layoutId.isValid() && !m_layoutId.isErased() ? m_layoutId : OdDbObjectId());
    if (pFiler->dwgVersion() >= OdDb::vAC21) {
      pFiler->wrInt16(70, OdInt16(m_units));
      pFiler->wrInt16(280, OdInt16(m_explodable ? 1 : 0));
      pFiler->wrInt16(281, OdInt16(m_scaling));
    }
  }
  if (!m_preview.isEmpty()) {
    // Preview bytes go in chunks of at most 127 bytes per group.
    OdUInt32 n = m_preview.size();
    for (OdUInt32 pos = 0; pos < n; pos += 127)
      pFiler->wrBinaryChunk(310, m_preview.asArrayPtr() + pos, std::min<OdUInt32>(127, n - pos));
  }
  if (!file) {
    pFiler->wrInt16(280, OdInt16(m_explodable ? 1 : 0));
    pFiler->wrInt16(281, OdInt16(m_scaling));
    pFiler->wrBool(290, m_unloaded);
  }
}

OdResult OdDbBlockTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbBlockTableRecord"));
  bool file = pFiler->filerType() == OdDb::kFileFiler || pFiler->filerType() == OdDb::kBagFiler;
  if (!file) m_entities.clear();
  m_preview.clear();
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 2: pFiler->rdString(m_name); break;
      case 70:
        if (file) m_units = oddbEnum(pFiler->rdInt16(), 0, 24, OdDb::kUnitsUndefined);
        else m_flags = pFiler->rdInt16();
        break;
      case 71: m_units = oddbEnum(pFiler->rdInt16(), 0, 24, OdDb::kUnitsUndefined); break;
      case 10: pFiler->rdPoint3d(m_origin); break;
      case 4: pFiler->rdString(m_comments); break;
      case 1: pFiler->rdString(m_pathName); break;
      case 360: m_beginId = pFiler->rdObjectId(); break;
      case 361: m_endId = pFiler->rdObjectId(); break;
      case 331:
        // Files list the references to the block here ("{BLKREFS"), never
        // its entities: those come from the block's own section.
        if (!file) m_entities.append(pFiler->rdObjectId());
        break;
      case 340: m_layoutId = pFiler->rdObjectId(); break;
      case 280: m_explodable = pFiler->rdInt16() != 0; break;
      case 281: m_scaling = oddbEnum(pFiler->rdInt16(), 0, 1, kAny); break;
      case 290: m_unloaded = pFiler->rdBool(); break;
      case 310: {
        OdBinaryData chunk;
        pFiler->rdBinaryChunk(chunk);
        m_preview.append(chunk);
        break;
      }
      default: break;
    }
  }
  if (OdDbSymbolTable* t = OdDbSymbolTable::cast(oddbRawObject(ownerId())).get()) t->recordChanged(objectId());
  return eOk;
}

void OdDbBlockTableRecord::copyFrom(const OdRxObject* pSource) {
  OdDbSymbolTableRecord::copyFrom(pSource);
  // A copy owns no entities of the original; it gets its own begin, end
  // and layout links when it joins a database.
  m_entities.clear();
  m_beginId = m_endId = m_layoutId = OdDbObjectId();
}

OdResult OdDbBlockTableRecord::audit(OdDbAuditInfo* pAuditInfo) {
  OdDbSymbolTableRecord::audit(pAuditInfo);
  if (!pAuditInfo) return eOk;
  for (unsigned i = 0; i < m_entities.size();) {
    OdDbStub* s = oddb::stubOf(m_entities[i]);
    bool bad = !s || !s->obj || !s->obj->isKindOf(OdDbEntity::desc());
    if (!bad && s->obj->ownerId() != objectId()) {
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(s->obj, L"Owner", L"Entity owned by another block", L"Fixed");
      if (pAuditInfo->fixErrors()) {
        OdDbObjectInternals::setOwnerRaw(s->obj, objectId());
        pAuditInfo->errorsFixed(1);
      }
    }
    if (bad) {
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(this, L"Entity", L"Missing entity", L"Removed");
      if (pAuditInfo->fixErrors()) {
        m_entities.removeAt(i);
        pAuditInfo->errorsFixed(1);
        continue;
      }
    }
    ++i;
  }
  return eOk;
}

OdDbBlockTable::OdDbBlockTable() = default;

OdDbObjectId OdDbBlockTable::add(OdDbSymbolTableRecord* pRecord) {
  OdDbObjectId id = OdDbSymbolTable::add(pRecord);
  OdDbBlockTableRecord* btr = static_cast<OdDbBlockTableRecord*>(pRecord);
  btr->ensureBeginEnd();
  return id;
}

// ---- block begin and end -------------------------------------------------------

OdDbBlockBegin::OdDbBlockBegin() = default;
OdDbBlockEnd::OdDbBlockEnd() = default;

static OdDbBlockTableRecord* ownerBlock(const OdDbObject* o) {
  OdDbObject* owner = oddbRawObject(o->ownerId());
  return owner ? OdDbBlockTableRecord::cast(owner).get() : nullptr;
}

static void writeBlockBegin(const OdDbBlockBegin* b, OdDbDxfFiler* f, bool r12) {
  OdDbBlockTableRecord* btr = ownerBlock(b);
  OdString name = btr ? btr->getName() : OdString();
  if (r12) {
    // Release 12 names model and paper space with a leading "$".
    if (name.compareNoCase(ODDB_MODEL_SPACE) == 0) name = L"$MODEL_SPACE";
    else if (name.left(12).compareNoCase(ODDB_PAPER_SPACE) == 0) name = L"$PAPER_SPACE" + name.mid(12);
  }
  f->wrString(2, name);
  f->wrInt16(70, OdInt16(btr ? (btr->flags() | (btr->hasAttributeDefinitions() ? 2 : 0)) : 0));
  f->wrPoint3d(10, btr ? btr->origin() : OdGePoint3d());
  f->wrString(3, name);
  f->wrString(1, btr ? btr->pathName() : OdString());
  if (!r12 && btr && !btr->comments().isEmpty()) f->wrString(4, btr->comments());
}

void OdDbBlockBegin::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbEntity::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbBlockBegin"));
  writeBlockBegin(this, pFiler, false);
}

void OdDbBlockBegin::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbEntity::dxfOutFields_R12(pFiler);
  writeBlockBegin(this, pFiler, true);
}

// The groups of a BLOCK are the block's own data; they go to the owning
// block record when the begin object has one.
static OdResult readBlockBegin(OdDbBlockBegin* b, OdDbDxfFiler* f) {
  OdDbBlockTableRecord* btr = ownerBlock(b);
  OdString name;
  OdInt16 flags = 0;
  OdGePoint3d origin;
  OdString path, comments;
  bool haveName = false, haveFlags = false, haveOrigin = false, havePath = false, haveComments = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 2: case 3: { OdString s; f->rdString(s); if (!s.isEmpty()) { name = s; haveName = true; } break; }
      case 70: flags = f->rdInt16(); haveFlags = true; break;
      case 10: f->rdPoint3d(origin); haveOrigin = true; break;
      case 1: f->rdString(path); havePath = true; break;
      case 4: f->rdString(comments); haveComments = true; break;
      default: break;
    }
  }
  if (btr) {
    OdDbInternalWrite w(btr);
    if (haveOrigin) btr->setOrigin(origin);
    if (haveFlags) btr->setFlags(OdInt16(flags & ~2 & 0x7F));
    if (havePath) btr->setPathName(path);
    if (haveComments) btr->setComments(comments);
    (void)haveName;
  }
  return eOk;
}

OdResult OdDbBlockBegin::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbEntity::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbBlockBegin"));
  return readBlockBegin(this, pFiler);
}

OdResult OdDbBlockBegin::dxfInFields_R12(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbEntity::dxfInFields_R12(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbBlockBegin"));
  return readBlockBegin(this, pFiler);
}

void OdDbBlockEnd::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbEntity::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbBlockEnd"));
}

void OdDbBlockEnd::dxfOutFields_R12(OdDbDxfFiler* pFiler) const { OdDbEntity::dxfOutFields_R12(pFiler); }

OdResult OdDbBlockEnd::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbEntity::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbBlockEnd"));
  return eOk;
}

OdResult OdDbBlockEnd::dxfInFields_R12(OdDbDxfFiler* pFiler) { return OdDbEntity::dxfInFields_R12(pFiler); }
