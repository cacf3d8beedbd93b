// Opening a spline by id with a class check, for the commands that edit
// splines.
#pragma once

#include "DbEnums.h"
#include "DbObjectId.h"
#include "OdResult.h"
#include "SmartPtr.h"

class OdDbSpline;

// Opens the id as a spline in mode, erased objects not opened. eOk with the
// spline in the out pointer (the caller closes it); otherwise the out
// pointer stays null and the answer is eNullObjectId (16) for a null id,
// eNotThatKindOfClass (46) for an object of another class, or the open
// error.
OdResult openSpline(OdSmartPtr<OdDbSpline>& spline, const OdDbObjectId& id, OdDb::OpenMode mode);
