// The association records of dimension input points: which object snap
// gave a point and on what, so that a new dimension or leader can be tied
// to that geometry (an OdDbDimAssoc) when DIMASSOC is 2.
#pragma once

#include "DbDimAssoc.h"
#include "DbSubentId.h"
#include "GePoint3d.h"
#include "OdArray.h"
#include "OdResult.h"
#include "SmartPtr.h"

// One input point: the snap mode (OdDb::OsnapMode, 0 none), the snapped
// object's path, the second object of an intersection, the point (WCS),
// and whether the point is to be associated.
struct DimAssocPointInfo {
  int osnapType = 0;
  OdDbFullSubentPath path;
  OdDbFullSubentPath intPath;
  OdGePoint3d point;
  bool associated = false;
  // Which point of the association the record stands for (0..3).
  int pointIndex = 0;
  // Where a nearest snap lies on the curve (see OdDbOsnapPointRef).
  double nearParam = 0.0;
};
typedef OdArray<DimAssocPointInfo> DimAssocPointInfoArray;

// Opens the id as a dimension association: 0 with the object, 16 for a
// null id, 46 for another class, the open's error otherwise.
OdResult openDimAssoc(OdSmartPtr<OdDbDimAssoc>& dimAssoc, const OdDbObjectId& id, OdDb::OpenMode mode);

// Records the object snap of the last point input (the host's snap record)
// as point pointIndex of the list; a point input without a snap records an
// unassociated point. pointFlag 1 marks the point to be associated, kind 2
// is the leader's kind. RTNORM when the point was snapped to an object,
// RTNONE when it was not, RTERROR for no list.
int getDimPointOsnapRef(DimAssocPointInfoArray* points, int pointIndex, int pointFlag, int kind);

// When DIMASSOC is 2, ties the entity (a dimension or a leader) to the
// geometry of the records whose point bit is in mask (bit 0 point 0 ...):
// an association object in its extension dictionary. RTNORM when one was
// made, RTNONE when nothing was to be associated (DIMASSOC not 2, no
// associated record), RTERROR when it could not be made.
int createDimAssociation(int mask, const DimAssocPointInfoArray* points, const OdDbObjectId& entityId,
                         const OdDbObjectId& other);
