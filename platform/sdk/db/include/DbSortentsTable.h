// Draw order of the entities of a block: each entity may carry a sort
// handle; entities are drawn in the order of their sort handles (their own
// handle when they have none).
#pragma once

#include <vector>

#include "DbObject.h"

class OdDbSortentsTable : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSortentsTable);
  OdDbSortentsTable();

  OdDbObjectId blockId() const { return m_blockId; }
  void setBlockId(const OdDbObjectId& id) { assertWriteEnabled(); m_blockId = id; }
  // Entities in draw order (the block's entities when ids is empty).
  void getFullDrawOrder(OdDbObjectIdArray& ids) const;
  // The given entities in their draw order.
  void getRelativeDrawOrder(OdDbObjectIdArray& ids) const;
  // Gives the entities, in the order listed, the draw positions they hold
  // among themselves.
  OdResult setRelativeDrawOrder(const OdDbObjectIdArray& ids);
  bool firstEntityIsDrawnBeforeSecond(const OdDbObjectId& first, const OdDbObjectId& second) const;
  OdResult moveToBottom(const OdDbObjectIdArray& ids);
  OdResult moveToTop(const OdDbObjectIdArray& ids);
  OdResult moveBelow(const OdDbObjectIdArray& ids, const OdDbObjectId& target);
  OdResult moveAbove(const OdDbObjectIdArray& ids, const OdDbObjectId& target);
  OdResult swapOrder(const OdDbObjectId& first, const OdDbObjectId& second);
  // Sorts ids into draw order.
  void sortIds(OdDbObjectIdArray& ids) const;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdDbObjectId m_blockId;
  std::vector<std::pair<OdDbObjectId, OdUInt64>> m_sortHandles;  // entity, sort handle
  OdUInt64 sortKey(const OdDbObjectId& id) const;
  void setOrder(const OdDbObjectIdArray& ordered);
};
typedef OdSmartPtr<OdDbSortentsTable> OdDbSortentsTablePtr;
