// ERASE (also registered as DELETE): erases the selected objects, stores
// the list of what it erased for the working drawing (outside the block
// editor), refuses to erase faces picked on solids, and detaches large
// numbers of dimensions from their styles before erasing them so that a
// style is not told once per dimension.
#pragma once

#include "DbObjectId.h"
#include "DbSubentId.h"
#include "RxCommand.h"

class OdDbDatabase;
class OdDbEntity;

class CEraseCmd : public RxCommand {
  DW_DECLARE_COMMAND(CEraseCmd)
 public:
  CEraseCmd() = default;
  ~CEraseCmd() override = default;

  OdUInt32 commandFlags() const override { return 6; }
  const wchar_t* idString() const override { return L"EraseCmd"; }
  // 5100 when objects were selected, otherwise the status of the
  // selection.
  int execute() override;
};

// Detaches the selected dimensions from the persistent reactors of their
// styles when the selection holds at least 100 objects and the styles
// carry at least 300 reactors in all; only styles used by two or more of
// the selected dimensions are touched. True when it ran.
bool detachDimensionsFromStyles(OdDbDatabase* db, const ads_name selection);

// Erases the selected entity at the index (open for write). An entity
// selected by its subentities is not erased: a face among them is refused
// with the modelling message. True when the entity was erased.
bool eraseSelectedEntity(const ads_name selection, OdInt32 index, OdDbEntity* entity);

// What is refused for an entity picked by its subentities: true when a
// face (a subentity that is a region) is among the paths; a solid's
// history recording is switched off first.
bool subentitySelectionHoldsFace(OdDbEntity* entity, const OdDbFullSubentPathArray& paths);
