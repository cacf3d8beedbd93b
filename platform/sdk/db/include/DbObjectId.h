// Identity of a drawing object. Ids live in one process-wide table, so an id
// fits in 32 bits (asOldId/setFromOldId), tells its database, and survives
// the object being erased or unloaded. An id from outside (a number typed by
// a user or stored by a script) is checked against the table before use.
#pragma once

#include <functional>

#include "DbEnums.h"
#include "DbHandle.h"
#include "OdArray.h"
#include "SmartPtr.h"
#include "resbuf.h"

class OdDbDatabase;
class OdDbObject;
class OdRxClass;
struct OdDbStub;
typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;

class OdDbObjectId {
 public:
  OdDbObjectId() = default;
  static const OdDbObjectId kNull;

  // True for the null id.
  bool isNull() const { return m_id == 0; }
  void setNull() { m_id = 0; }
  // True when the id is in the table and belongs to a live database.
  bool isValid() const;
  // True when the object exists in memory.
  bool isResident() const;
  bool isErased() const;
  // True when the object was erased or its database is gone.
  bool isEffectivelyErased() const { return isErased() || !isValid(); }
  OdDbDatabase* database() const;
  OdDbDatabase* originalDatabase() const { return database(); }
  OdDbHandle getHandle() const;
  const OdDbHandle& handle() const;
  // Class of the object, null when it has none (no object).
  OdRxClass* objectClass() const;

  // The 32-bit value of the id, and back. setFromOldId checks the value:
  // a value that is not a live id gives the null id.
  OdInt32 asOldId() const { return OdInt32(m_id); }
  OdDbObjectId& setFromOldId(OdInt32 oldId);
  static OdDbObjectId fromOldId(OdInt32 oldId) { OdDbObjectId id; id.setFromOldId(oldId); return id; }

  // Opens the object. The null pointer when the id is null or invalid, the
  // object is erased (unless openErasedOne), or the open mode is refused.
  OdDbObjectPtr openObject(OdDb::OpenMode openMode = OdDb::kForRead, bool openErasedOne = false) const;
  OdResult openObject(OdDbObjectPtr& pObj, OdDb::OpenMode openMode = OdDb::kForRead,
                      bool openErasedOne = false) const;
  // As openObject, but throws OdError with the reason on failure.
  OdDbObjectPtr safeOpenObject(OdDb::OpenMode openMode = OdDb::kForRead, bool openErasedOne = false) const;

  bool operator==(const OdDbObjectId& id) const { return m_id == id.m_id; }
  bool operator!=(const OdDbObjectId& id) const { return m_id != id.m_id; }
  bool operator<(const OdDbObjectId& id) const { return m_id < id.m_id; }
  bool operator>(const OdDbObjectId& id) const { return m_id > id.m_id; }
  bool operator!() const { return isNull(); }
  explicit operator bool() const { return !isNull(); }

  // Raw table slot (internal use).
  OdUInt32 rawValue() const { return m_id; }
  static OdDbObjectId fromRaw(OdUInt32 v) { OdDbObjectId id; id.m_id = v; return id; }

 private:
  OdUInt32 m_id = 0;
};

typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

// Hard and soft ownership and pointer ids carry the same identity; the
// kinds only say how references are followed when copying and purging.
typedef OdDbObjectId OdDbHardOwnershipId;
typedef OdDbObjectId OdDbSoftOwnershipId;
typedef OdDbObjectId OdDbHardPointerId;
typedef OdDbObjectId OdDbSoftPointerId;

// Entity names of the host's C interface: two 32-bit words. The first word
// carries the id, the second the id again, so a name can be told apart from
// stray numbers; a name with a zero word is the null name.
OdResult oddbGetAdsName(ads_name& objName, const OdDbObjectId& objId);
OdResult oddbGetObjectId(OdDbObjectId& objId, const ads_name objName);

namespace std {
template <> struct hash<OdDbObjectId> {
  size_t operator()(const OdDbObjectId& id) const noexcept { return id.rawValue(); }
};
}  // namespace std
