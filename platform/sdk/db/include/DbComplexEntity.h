// Entities that own a sequence of sub-entities (vertices of polylines,
// attributes of block references) closed by a sequence end.
#pragma once

#include <vector>

#include "DbObject.h"

class OdDbEntity;
class OdDbObjectIterator;

// The file reader and writer reach the sequence through this interface.
class OdDbComplexEntitySupport {
 public:
  virtual ~OdDbComplexEntitySupport() = default;
  // Sub-entities in file order.
  virtual void subEntityIds(OdDbObjectIdArray& ids) const = 0;
  virtual OdDbObjectId seqEndId() const = 0;
  virtual void appendSubEntityId(const OdDbObjectId& id) = 0;
  virtual void setSeqEndId(const OdDbObjectId& id) = 0;
  // True for the DXF name of the sub-entities this entity owns.
  virtual bool acceptsSubEntity(const OdString& dxfName) const = 0;
  // The class every sub-entity is of; others are not taken.
  virtual OdRxClass* subEntityClass() const = 0;
  // Whether the sequence is written (an insert without attributes has none).
  virtual bool hasSequence() const = 0;
};

// The sequence itself: ids of sub-entities in the database, and
// sub-entities kept with an owner that is not in a database yet (they join
// the database with it).
class OdDbSequenceOwner : public OdDbComplexEntitySupport {
 public:
  void subEntityIds(OdDbObjectIdArray& ids) const override { ids = m_subIds; }
  OdDbObjectId seqEndId() const override { return m_seqEnd; }
  void appendSubEntityId(const OdDbObjectId& id) override;
  void setSeqEndId(const OdDbObjectId& id) override { m_seqEnd = id; }
  bool hasSequence() const override;
  // Sub-entities in order (database ones not erased, then pending ones).
  std::vector<OdDbEntity*> subEntities() const;

 protected:
  // Adds a sub-entity: into the owner's database, or kept until the owner
  // joins one. The id when it was added.
  OdDbObjectId appendSub(OdDbEntity* owner, OdDbEntity* sub);
  OdDbObjectId insertSub(OdDbEntity* owner, unsigned index, OdDbEntity* sub);
  // The insertion index right after a sub-entity of this owner (0 for
  // null): in the id list for one in a database, among the pending ones
  // otherwise. OdError(eInvalidInput) for an entity the owner does not hold.
  unsigned indexAfterSub(const OdDbEntity* before) const;
  // A walk over the sub-entities: the ids, then the pending objects.
  void appendPendingTo(OdDbObjectIterator* it) const;
  void flushPending(OdDbEntity* owner);
  // Copies of the sub-entities of another owner become pending ones.
  void copySubsFrom(const OdDbSequenceOwner& src);
  // An owner in a database that takes another's shape (copyFrom): its own
  // sub-entities are erased and copies of the source's join the database
  // under it; the sequence end stays. Outside a database as copySubsFrom.
  // kept: the sub-entity ids and sequence end before the copy of the fields.
  void replaceSubsFrom(OdDbEntity* owner, const OdDbSequenceOwner& src, const OdDbObjectIdArray& keptIds,
                       const OdDbObjectId& keptSeqEnd);
  void writeSubIds(OdDbDxfFiler* pFiler) const;
  bool readSubId(OdDbDxfFiler* pFiler, int code);
  void eraseSubs(bool erasing);
  // The sub-entity ids and the sequence end, for the owner's owned ids.
  void appendSequenceIds(OdDbObjectIdArray& ids) const;
  void clearSubs() { m_subIds.clear(); m_pending.clear(); }
  // Forgets the sub-entity ids and the sequence end (an undo record restores them).
  void clearSequenceIds() { m_subIds.clear(); m_seqEnd = OdDbObjectId(); }

  OdDbObjectIdArray m_subIds;
  OdDbObjectId m_seqEnd;
  std::vector<OdDbObjectPtr> m_pending;
};
