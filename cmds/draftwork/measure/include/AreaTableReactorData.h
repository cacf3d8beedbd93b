// Data object of area tables, a run-time class the command module
// registers (DXF name "CHXAREATABLEDATA", application "OMVARAREATABLE").
#pragma once

#include "DbObject.h"

class CHxAreaTableReactorData : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(CHxAreaTableReactorData);
  CHxAreaTableReactorData() = default;
};
