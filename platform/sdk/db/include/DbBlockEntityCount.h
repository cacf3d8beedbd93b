// The number of entities a block definition holds.
#pragma once

#include "DbObjectId.h"

class OdDbBlockTableRecord;

// Entities of the block record (erased ones not counted); 0 for a null
// record or an id that does not open as a block record.
int oddbEntCountInBlockTable(const OdDbBlockTableRecord* record);
int oddbEntCountInBlockTable(const OdDbObjectId& blockRecordId);
