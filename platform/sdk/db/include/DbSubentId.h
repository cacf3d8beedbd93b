// Subentities: a part of an entity (face, edge, vertex) named by its kind
// and index, and the full path to it through nested block references.
//
// Graphics markers name the drawn parts of an entity; the subentity
// protocol of OdDbEntity turns markers into paths and back:
// - polylines: segment i (from 0) is edge i + 1 and draws with marker
//   i + 1; its vertices are vertex subentities with the same numbers;
// - regions, 3D solids and bodies: face k is marker 4k + 1, edge k marker
//   4k + 2, vertex k marker 4k + 3 (k from 1, in the order of the body);
// - block references and dimensions: the entity drawn k-th (from 1) draws
//   with marker k;
// - other curves are their own edge 1 (marker 1).
#pragma once

#include "DbObjectId.h"
#include "OdArray.h"

class OdRxClass;

// The graphics marker of a subentity (its index).
typedef OdInt64 OdGsMarker;
typedef OdArray<OdGsMarker> OdGsMarkerArray;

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
  OdDbSubentId(OdRxClass* typeClass, OdGsMarker index)
      : m_type(OdDb::kClassSubentType), m_index(index), m_typeClass(typeClass) {}
  OdDb::SubentType type() const { return m_type; }
  void setType(OdDb::SubentType type) { m_type = type; }
  OdGsMarker index() const { return m_index; }
  void setIndex(OdGsMarker index) { m_index = index; }
  // The class named by a class subentity (kClassSubentType); null else.
  OdRxClass* typeClass() const { return m_typeClass; }
  void setTypeClass(OdRxClass* typeClass) { m_typeClass = typeClass; }
  bool operator==(const OdDbSubentId& o) const {
    return m_type == o.m_type && m_index == o.m_index && m_typeClass == o.m_typeClass;
  }
  bool operator!=(const OdDbSubentId& o) const { return !(*this == o); }

  static const OdDbSubentId kNull;

 private:
  OdDb::SubentType m_type = OdDb::kNullSubentType;
  OdGsMarker m_index = 0;
  OdRxClass* m_typeClass = nullptr;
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
  OdDbFullSubentPath(const OdDbObjectId& entity, const OdDbSubentId& subent) : m_subent(subent) { m_ids.append(entity); }
  OdDbFullSubentPath(const OdDbObjectIdArray& ids, const OdDbSubentId& subent) : m_ids(ids), m_subent(subent) {}

  OdDbObjectIdArray& objectIds() { return m_ids; }
  const OdDbObjectIdArray& objectIds() const { return m_ids; }
  void objectIds(OdDbObjectIdArray& ids) const { ids = m_ids; }
  OdDbSubentId& subentId() { return m_subent; }
  const OdDbSubentId& subentId() const { return m_subent; }
  bool operator==(const OdDbFullSubentPath& o) const { return m_ids == o.m_ids && m_subent == o.m_subent; }
  bool operator!=(const OdDbFullSubentPath& o) const { return !(*this == o); }

  // No ids and the null subentity: the whole entity.
  static const OdDbFullSubentPath kNull;

 private:
  OdDbObjectIdArray m_ids;
  OdDbSubentId m_subent;
};
typedef OdArray<OdDbFullSubentPath> OdDbFullSubentPathArray;
