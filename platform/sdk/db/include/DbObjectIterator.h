// Iteration over lists of entities (block contents, vertices, attributes).
#pragma once

#include <vector>

#include "DbEntity.h"

// Walks the entities of a block table record (or any list of entity ids).
class OdDbObjectIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectIterator);
  OdDbObjectIterator() = default;
  explicit OdDbObjectIterator(const OdDbObjectIdArray& ids, bool atBeginning = true, bool skipErased = true);
  void addRef() override { ++m_nRefs; }
  void release() override { if (--m_nRefs == 0) delete this; }

  void start(bool atBeginning = true, bool skipErased = true);
  bool done() const;
  void step(bool forward = true, bool skipErased = true);
  OdDbObjectId objectId() const;
  OdDbEntityPtr entity(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedEntity = false);
  // Moves to the entity; false when it is not in the list.
  bool seek(const OdDbObjectId& id);
  bool seek(const OdDbEntity* pEntity);
  // An entity without an id (one kept with an owner outside any database),
  // walked after what came before it: its id is null and entity() gives
  // the object itself.
  void appendEntity(OdDbEntity* pEntity);

 private:
  long m_nRefs = 0;
  OdDbObjectIdArray m_ids;
  std::vector<OdDbEntityPtr> m_objects;  // by position; set for entities without an id
  int m_pos = 0;
  bool m_skipErased = true;
  void skip(bool forward);
};
typedef OdSmartPtr<OdDbObjectIterator> OdDbObjectIteratorPtr;
