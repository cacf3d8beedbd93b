// Subentities: a part of an entity (face, edge, vertex) named by its kind
// and index, and the full path to it through nested block references.
#pragma once

#include "DbObjectId.h"

// The graphics marker of a subentity (its index).
typedef OdInt64 OdGsMarker;

namespace OdDb {
enum SubentType {
  kNullSubentType = 0,
  kFaceSubentType = 1,
  kEdgeSubentType = 2,
  kVertexSubentType = 3,
  kMlineSubentCache = 4,
  kClassSubentType = 5,
  kAxisSubentType = 6
};
}  // namespace OdDb

class OdDbSubentId {
 public:
  OdDbSubentId() = default;
  OdDbSubentId(OdDb::SubentType type, OdGsMarker index) : m_type(type), m_index(index) {}
  OdDb::SubentType type() const { return m_type; }
  void setType(OdDb::SubentType type) { m_type = type; }
  OdGsMarker index() const { return m_index; }
  void setIndex(OdGsMarker index) { m_index = index; }
  bool operator==(const OdDbSubentId& o) const { return m_type == o.m_type && m_index == o.m_index; }
  bool operator!=(const OdDbSubentId& o) const { return !(*this == o); }

 private:
  OdDb::SubentType m_type = OdDb::kNullSubentType;
  OdGsMarker m_index = 0;
};

// The ids from the outermost container (a block reference) to the entity
// itself, which is the last, and the subentity of that entity.
class OdDbFullSubentPath {
 public:
  OdDbFullSubentPath() = default;
  OdDbFullSubentPath(OdDb::SubentType type, OdGsMarker index) : m_subent(type, index) {}
  OdDbFullSubentPath(const OdDbObjectId& entity, OdDb::SubentType type, OdGsMarker index) : m_subent(type, index) {
    m_ids.append(entity);
  }
  OdDbFullSubentPath(const OdDbObjectIdArray& ids, const OdDbSubentId& subent) : m_ids(ids), m_subent(subent) {}

  OdDbObjectIdArray& objectIds() { return m_ids; }
  const OdDbObjectIdArray& objectIds() const { return m_ids; }
  void objectIds(OdDbObjectIdArray& ids) const { ids = m_ids; }
  OdDbSubentId& subentId() { return m_subent; }
  const OdDbSubentId& subentId() const { return m_subent; }
  bool operator==(const OdDbFullSubentPath& o) const { return m_ids == o.m_ids && m_subent == o.m_subent; }
  bool operator!=(const OdDbFullSubentPath& o) const { return !(*this == o); }

 private:
  OdDbObjectIdArray m_ids;
  OdDbSubentId m_subent;
};
