#include "DbGroup.h"

#include "DbAudit.h"
#include "DbClassMacros.h"
#include "DbDictionary.h"
#include "DbEntity.h"
#include "DbImpl.h"

ODDB_NO_CONS_DEFINE(OdDbGroupIterator, OdRxObject)
ODDB_CONS_DEFINE(OdDbGroup, OdDbObject, L"GROUP")

OdDbGroup::OdDbGroup() = default;

OdString OdDbGroup::name() const {
  OdDbObject* dict = oddbRawObject(ownerId());
  return dict ? oddbDictionaryNameAt(dict, objectId()) : OdString();
}

OdResult OdDbGroup::setName(const OdString& newName) {
  OdDbDictionary* dict = OdDbDictionary::cast(oddbRawObject(ownerId())).get();
  if (!dict) return eNotInDatabase;
  if (newName.isEmpty()) return eInvalidInput;
  OdDbInternalWrite w(dict);
  return dict->setName(name(), newName) ? eOk : eDuplicateKey;
}

OdResult OdDbGroup::checkMember(const OdDbObjectId& id) const {
  OdDbObject* o = oddbRawObject(id);
  if (!o || !o->isKindOf(OdDbEntity::desc())) return eInvalidInput;
  if (database() && id.database() != database()) return eWrongDatabase;
  if (m_ids.contains(id)) return eAlreadyInGroup;
  return eOk;
}

static void linkMember(const OdDbObjectId& memberId, const OdDbObjectId& groupId, bool link) {
  OdDbObjectPtr e = memberId.openObject(OdDb::kForWrite, true);
  if (e.isNull()) {
    // A member on a locked layer is linked all the same.
    OdDbObject* o = oddbRawObject(memberId);
    if (!o) return;
    OdDbInternalWrite w(o);
    if (link) o->addPersistentReactor(groupId);
    else o->removePersistentReactor(groupId);
    return;
  }
  if (link) e->addPersistentReactor(groupId);
  else e->removePersistentReactor(groupId);
}

OdResult OdDbGroup::insertAt(OdUInt32 index, const OdDbObjectId& id) {
  OdResult res = checkMember(id);
  if (res != eOk) return res;
  if (index > m_ids.size()) return eInvalidIndex;
  assertWriteEnabled();
  m_ids.insertAt(index, id);
  if (isDBRO()) linkMember(id, objectId(), true);
  return eOk;
}

OdResult OdDbGroup::append(const OdDbObjectId& id) { return insertAt(m_ids.size(), id); }
OdResult OdDbGroup::prepend(const OdDbObjectId& id) { return insertAt(0, id); }

OdResult OdDbGroup::append(const OdDbObjectIdArray& ids) {
  for (const auto& id : ids) {
    OdResult res = checkMember(id);
    if (res != eOk) return res;
  }
  for (const auto& id : ids) append(id);
  return eOk;
}

OdResult OdDbGroup::remove(const OdDbObjectId& id) {
  if (!m_ids.contains(id)) return eNotInGroup;
  assertWriteEnabled();
  m_ids.remove(id);
  if (isDBRO()) linkMember(id, objectId(), false);
  return eOk;
}

OdResult OdDbGroup::removeAt(OdUInt32 index) {
  if (index >= m_ids.size()) return eInvalidIndex;
  return remove(m_ids[index]);
}

OdResult OdDbGroup::replace(const OdDbObjectId& oldId, const OdDbObjectId& newId) {
  unsigned i;
  if (!m_ids.find(oldId, i)) return eNotInGroup;
  OdResult res = checkMember(newId);
  if (res != eOk) return res;
  remove(oldId);
  return insertAt(i, newId);
}

void OdDbGroup::clear() {
  assertWriteEnabled();
  OdDbObjectIdArray old = m_ids;
  m_ids.clear();
  if (isDBRO())
    for (const auto& id : old) linkMember(id, objectId(), false);
}

OdUInt32 OdDbGroup::numEntities() const {
  OdUInt32 n = 0;
  for (const auto& id : m_ids)
    if (!id.isErased()) ++n;
  return n;
}

OdUInt32 OdDbGroup::allEntityIds(OdDbObjectIdArray& ids) const {
  ids.clear();
  for (const auto& id : m_ids)
    if (!id.isErased()) ids.append(id);
  return ids.size();
}

OdDbGroupIteratorPtr OdDbGroup::newIterator() const {
  OdDbGroupIteratorPtr it(new OdDbGroupIterator);
  allEntityIds(it->m_ids);
  return it;
}

template <class F>
OdResult OdDbGroup::forEach(F f) {
  OdResult result = eOk;
  for (const auto& id : m_ids) {
    if (id.isErased()) continue;
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
    if (e.isNull()) { result = eOnLockedLayer; continue; }
    OdResult r = f(e.get());
    if (r != eOk) result = r;
  }
  return result;
}

OdResult OdDbGroup::setColor(const OdCmColor& c) { return forEach([&](OdDbEntity* e) { return e->setColor(c); }); }
OdResult OdDbGroup::setColorIndex(OdUInt16 i) { return forEach([&](OdDbEntity* e) { return e->setColorIndex(i); }); }
OdResult OdDbGroup::setLayer(const OdString& n) { return forEach([&](OdDbEntity* e) { return e->setLayer(n); }); }
OdResult OdDbGroup::setLayer(const OdDbObjectId& id) { return forEach([&](OdDbEntity* e) { return e->setLayer(id); }); }
OdResult OdDbGroup::setLinetype(const OdString& n) { return forEach([&](OdDbEntity* e) { return e->setLinetype(n); }); }
OdResult OdDbGroup::setLinetype(const OdDbObjectId& id) { return forEach([&](OdDbEntity* e) { return e->setLinetype(id); }); }
OdResult OdDbGroup::setLinetypeScale(double s) { return forEach([&](OdDbEntity* e) { return e->setLinetypeScale(s); }); }
OdResult OdDbGroup::setVisibility(OdDb::Visibility v) { return forEach([&](OdDbEntity* e) { return e->setVisibility(v); }); }
OdResult OdDbGroup::setHighlight(bool on) {
  for (const auto& id : m_ids) {
    OdDbObject* o = oddbRawObject(id);
    if (o && o->isKindOf(OdDbEntity::desc())) static_cast<OdDbEntity*>(o)->highlight(on);
  }
  return eOk;
}

OdResult OdDbGroup::subErase(bool erasing) {
  // Members stop (or start again) naming the group as their reactor.
  for (const auto& id : m_ids) linkMember(id, objectId(), !erasing);
  return eOk;
}

void OdDbGroup::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbGroup"));
  pFiler->wrString(300, m_description);
  pFiler->wrInt16(70, OdInt16(m_anonymous ? 1 : 0));
  pFiler->wrInt16(71, OdInt16(m_selectable ? 1 : 0));
  bool file = pFiler->filerType() == OdDb::kFileFiler;
  for (const auto& id : m_ids)
    if (!file || (id.isValid() && !id.isErased())) pFiler->wrObjectId(340, id);
}

OdResult OdDbGroup::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbGroup"));
  m_ids.clear();
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 300: pFiler->rdString(m_description); break;
      case 70: m_anonymous = pFiler->rdInt16() != 0; break;
      case 71: m_selectable = pFiler->rdInt16() != 0; break;
      case 340: {
        OdDbObjectId id = pFiler->rdObjectId();
        if (!id.isNull() && !m_ids.contains(id)) m_ids.append(id);
        break;
      }
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbGroup::audit(OdDbAuditInfo* pAuditInfo) {
  OdDbObject::audit(pAuditInfo);
  if (!pAuditInfo) return eOk;
  for (unsigned i = 0; i < m_ids.size();) {
    OdDbObject* o = oddbRawObject(m_ids[i]);
    if (!o || !o->isKindOf(OdDbEntity::desc())) {
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(this, name(), L"Member is not an entity", L"Removed");
      if (pAuditInfo->fixErrors()) {
        m_ids.removeAt(i);
        pAuditInfo->errorsFixed(1);
        continue;
      }
    } else if (!o->hasPersistentReactor(objectId()) && pAuditInfo->fixErrors()) {
      OdDbInternalWrite w(o);
      OdDbObjectInternals::persReactors(o).append(objectId());
    }
    ++i;
  }
  return eOk;
}
