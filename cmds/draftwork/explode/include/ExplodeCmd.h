// The explode engine of the module: explodes one entity (a block
// reference into its owner, any other entity through its pieces), lets a
// derived command change the pieces, and keeps the ids it added. XPLODE
// derives from it; the EXPLODE command body comes with EXPLODE.
#pragma once

#include "DbObjectId.h"
#include "OdArray.h"
#include "RxCommand.h"

class OdDbEntity;
class OdDbBlockReference;
typedef OdArray<OdSmartPtr<OdRxObject>> OdRxObjectPtrArray;

class CHxExplodeCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxExplodeCmd)
 public:
  CHxExplodeCmd() = default;
  ~CHxExplodeCmd() override = default;

  OdUInt32 commandFlags() const override { return 6; }
  const wchar_t* idString() const override { return L"ExplodeCmd"; }
  int execute() override;

  // Called with the pieces (not yet in the drawing) of an entity that is no
  // block reference; a result other than 5100 cancels that explode.
  virtual int afterExplode(OdDbEntity* source, OdRxObjectPtrArray& pieces);
  // Called with the ids of the objects a block reference was exploded into,
  // while its owner is still open; the result is not used.
  virtual int afterBlockExplode(OdDbBlockReference* blockReference, const OdDbObjectIdArray& newIds);

  // Explodes an entity open for write. 5100 on success (also for a block
  // reference whose definition may not be exploded: explodable is then
  // false), -5003 for no entity, 0 when a block definition does not open,
  // -5001 otherwise. The caller erases the source on 5100 with explodable.
  int explodeEntity(OdDbEntity* entity, bool& explodable);
  int explodeBlockReference(OdDbBlockReference* blockReference);

  // Print the width-loss message of old-style 2D polylines with widths.
  bool reportWidthLoss = true;
  // Every object this engine added to a drawing, in order.
  OdDbObjectIdArray createdIds;
};
