// Dimension helpers that the command framework lends out: opening
// dimensions, leaders and block references by id with a class check, and the
// dimension association hooks of the dimension-association service.
#pragma once

#include "DbObjectId.h"
// The association records of input points and the association of new
// dimensions and leaders.
#include "DimAssocPoint.h"
#include "OdResult.h"
#include "SmartPtr.h"

class OdDbDimension;
class OdDbBlockReference;
class OdDbLeader;

// Opens the id as a dimension: 16 (eNullObjectId) for a null id, 46
// (eNotThatKindOfClass) for another class, the open error otherwise.
OdResult openDimension(OdSmartPtr<OdDbDimension>& dimension, const OdDbObjectId& id, OdDb::OpenMode mode);
// Opens the id as a leader for writing, with the same answers.
OdResult openLeader(OdSmartPtr<OdDbLeader>& leader, const OdDbObjectId& id);
// Opens the id as a block reference; null for a null id or another class.
OdSmartPtr<OdDbBlockReference> openBlockReference(const OdDbObjectId& id, OdDb::OpenMode mode);
