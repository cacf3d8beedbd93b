// Data object of block breaking, a run-time class the command module
// registers (DXF name "CHXBLOCKBREAKDATA", application "OMVARBLOCKBREAK").
#pragma once

#include "DbObject.h"

class CHxBlockBreakReactorData : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(CHxBlockBreakReactorData);
  CHxBlockBreakReactorData() = default;
};

class OdDbSymbolTableRecord;
// Whether a symbol table record is annotative (its annotative protocol
// extension says so); false for a null record or one without it.
bool isAnnotativeRecord(const OdDbSymbolTableRecord* record);
