// The name of a block table record, for names built from it.
#pragma once

#include "DbObjectId.h"
#include "OdString.h"

// Empty when the record cannot be opened for read.
OdString blockRecordName(const OdDbObjectId& recordId);
