// Block definitions made from entities of the drawing, for commands that
// carry entities through a block.
#pragma once

#include "DbEnums.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "OdString.h"

// A new block definition holding copies of the entities, placed relative
// to the base point (UCS); the name "*U" gives an anonymous block. Runs
// inside the caller's transaction; the sources stay in place. The null id
// on failure (no drawing, an entity that does not copy).
OdDbObjectId createBlockFromEntities(const OdString& name, const OdDbObjectIdArray& ids,
                                     const OdGePoint3d& basePointUcs, const OdString& description);
// Sets the insertion units of a block definition.
void setBlockInsertUnits(const OdDbObjectId& blockId, OdDb::UnitsValue units);
