#include "DbComplexEntity.h"

#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbImpl.h"
#include "DbObjectIterator.h"
#include "DbSequenceEnd.h"

bool OdDbSequenceOwner::hasSequence() const {
  if (!m_pending.empty()) return true;
  for (const auto& id : m_subIds)
    if (!id.isErased()) return true;
  return false;
}

void OdDbSequenceOwner::appendSubEntityId(const OdDbObjectId& id) {
  OdDbObject* o = oddbRawObject(id);
  if (o && o->isKindOf(subEntityClass())) m_subIds.append(id);
}

std::vector<OdDbEntity*> OdDbSequenceOwner::subEntities() const {
  std::vector<OdDbEntity*> out;
  OdRxClass* cls = subEntityClass();
  for (const auto& id : m_subIds) {
    OdDbObject* o = oddbRawObject(id);
    if (o && !id.isErased() && o->isKindOf(cls)) out.push_back(static_cast<OdDbEntity*>(o));
  }
  for (const auto& p : m_pending)
    if (p->isKindOf(cls)) out.push_back(static_cast<OdDbEntity*>(p.get()));
  return out;
}

OdDbObjectId OdDbSequenceOwner::insertSub(OdDbEntity* owner, unsigned index, OdDbEntity* sub) {
  if (!sub) throw OdError(eNullObjectPointer);
  if (sub->isDBRO()) throw OdError(eAlreadyInDb);
  owner->assertWriteEnabled();
  if (sub->layerId().isNull()) sub->setPropertiesFrom(owner);
  OdDbDatabase* db = owner->database();
  if (!db) {
    if (index > m_pending.size()) index = unsigned(m_pending.size());
    m_pending.insert(m_pending.begin() + index, OdDbObjectPtr(sub));
    return OdDbObjectId();
  }
  OdDbObjectId id = db->addOdDbObject(sub, owner->objectId());
  if (index > m_subIds.size()) index = m_subIds.size();
  m_subIds.insertAt(index, id);
  if (m_seqEnd.isNull()) {
    OdDbSequenceEndPtr seq = OdDbSequenceEnd::createObject();
    seq->setPropertiesFrom(owner);
    m_seqEnd = db->addOdDbObject(seq, owner->objectId());
  }
  return id;
}

unsigned OdDbSequenceOwner::indexAfterSub(const OdDbEntity* before) const {
  if (!before) return 0;
  if (before->isDBRO()) {
    unsigned idx = m_subIds.size();
    if (m_subIds.find(before->objectId(), idx)) return idx + 1;
  } else {
    for (size_t i = 0; i < m_pending.size(); ++i)
      if (m_pending[i].get() == before) return unsigned(i + 1);
  }
  throw OdError(eInvalidInput);
}

void OdDbSequenceOwner::appendPendingTo(OdDbObjectIterator* it) const {
  OdRxClass* cls = subEntityClass();
  for (const auto& p : m_pending)
    if (p->isKindOf(cls)) it->appendEntity(static_cast<OdDbEntity*>(p.get()));
}

OdDbObjectId OdDbSequenceOwner::appendSub(OdDbEntity* owner, OdDbEntity* sub) {
  return insertSub(owner, owner->database() ? m_subIds.size() : unsigned(m_pending.size()), sub);
}

void OdDbSequenceOwner::flushPending(OdDbEntity* owner) {
  OdDbDatabase* db = owner->database();
  if (!db) return;
  std::vector<OdDbObjectPtr> pending;
  pending.swap(m_pending);
  for (auto& p : pending) m_subIds.append(db->addOdDbObject(p, owner->objectId()));
  if (m_seqEnd.isNull() && !m_subIds.isEmpty()) {
    OdDbSequenceEndPtr seq = OdDbSequenceEnd::createObject();
    seq->setPropertiesFrom(owner);
    m_seqEnd = db->addOdDbObject(seq, owner->objectId());
  }
}

void OdDbSequenceOwner::copySubsFrom(const OdDbSequenceOwner& src) {
  m_subIds.clear();
  m_seqEnd = OdDbObjectId();
  m_pending.clear();
  for (OdDbEntity* e : src.subEntities()) {
    OdDbObjectPtr c = OdDbObject::cast(e->clone().get());
    if (!c.isNull()) m_pending.push_back(c);
  }
}

void OdDbSequenceOwner::replaceSubsFrom(OdDbEntity* owner, const OdDbSequenceOwner& src,
                                        const OdDbObjectIdArray& keptIds, const OdDbObjectId& keptSeqEnd) {
  OdDbDatabase* db = owner->database();
  if (!db || owner->objectId().isNull()) {
    copySubsFrom(src);
    return;
  }
  std::vector<OdDbObjectPtr> copies;
  for (OdDbEntity* e : src.subEntities()) {
    OdDbObjectPtr c = OdDbObject::cast(e->clone().get());
    if (!c.isNull()) copies.push_back(c);
  }
  m_subIds = keptIds;
  m_seqEnd = keptSeqEnd;
  m_pending.clear();
  eraseSubs(true);
  m_subIds.clear();
  for (auto& c : copies) m_subIds.append(db->addOdDbObject(c, owner->objectId()));
  if (m_seqEnd.isNull() && !m_subIds.isEmpty()) {
    OdDbSequenceEndPtr seq = OdDbSequenceEnd::createObject();
    seq->setPropertiesFrom(owner);
    m_seqEnd = db->addOdDbObject(seq, owner->objectId());
  }
}

void OdDbSequenceOwner::writeSubIds(OdDbDxfFiler* f) const {
  for (const auto& id : m_subIds) f->wrObjectId(331, id);
  f->wrObjectId(340, m_seqEnd);
}

bool OdDbSequenceOwner::readSubId(OdDbDxfFiler* f, int code) {
  if (code == 331) { m_subIds.append(f->rdObjectId()); return true; }
  if (code == 340) { m_seqEnd = f->rdObjectId(); return true; }
  return false;
}

void OdDbSequenceOwner::appendSequenceIds(OdDbObjectIdArray& ids) const {
  ids.append(m_subIds);
  if (!m_seqEnd.isNull()) ids.append(m_seqEnd);
}

void OdDbSequenceOwner::eraseSubs(bool erasing) {
  for (const auto& id : m_subIds) {
    OdDbStub* s = oddb::stubOf(id);
    if (s && s->obj && s->erased != erasing) {
      OdDbObjectPtr o = id.openObject(OdDb::kForWrite, true);
      if (!o.isNull()) o->erase(erasing);
    }
  }
}
