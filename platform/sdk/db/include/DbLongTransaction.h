// The record of an in-place reference edit: the block whose objects are
// edited in place, the block they are edited in, and the working set of
// the objects that belong to the edit. It lives in the drawing while the
// edit runs and is never written to a file.
#pragma once

#include "DbObject.h"

class OdDbLongTransaction : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLongTransaction);
  OdDbLongTransaction();

  OdDbObjectId originBlock() const { return m_origin; }
  OdDbObjectId destinationBlock() const { return m_destination; }
  void setOriginBlock(const OdDbObjectId& id);
  void setDestinationBlock(const OdDbObjectId& id);

  // Whether the object belongs to the working set (erased members only
  // with includeErased).
  bool workSetHas(const OdDbObjectId& id, bool includeErased = false) const;
  // eOk when added (or already a member), eInvalidInput for a null id.
  OdResult addToWorkSet(const OdDbObjectId& id);
  // eOk when removed, eNotInGroup when it was no member.
  OdResult removeFromWorkSet(const OdDbObjectId& id);
  const OdDbObjectIdArray& workSet() const { return m_workSet; }

  // The record stays out of saved drawings.
  OdResult dxfOut(OdDbDxfFiler* pFiler, bool allXdata = true, const OdChar* regapps = nullptr) const override;

 private:
  OdDbObjectId m_origin;
  OdDbObjectId m_destination;
  OdDbObjectIdArray m_workSet;
};
typedef OdSmartPtr<OdDbLongTransaction> OdDbLongTransactionPtr;
