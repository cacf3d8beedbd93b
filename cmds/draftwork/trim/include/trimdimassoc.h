// Associative dimensions across a trim: the points of dimension
// associations that refer to a trimmed curve are captured before the trim
// and reattached afterwards to the piece each still lies on.
#pragma once

#include <map>
#include <vector>

#include "DbObjectId.h"
#include "DbSubentId.h"
#include "GePoint3d.h"
#include "OdResult.h"

struct DimAssocCapture {
  OdInt32 pointIndex = -1;
  OdGePoint3d point;
  OdDbFullSubentPath path;
};

// By the association's id, its captured points.
typedef std::map<OdDbObjectId, std::vector<DimAssocCapture>> DimAssocCaptureMap;

// The dimension's definition points by kind (up to four; the others stay
// at the origin).
void dimensionDefinitionPoints(const OdDbObjectId& dimensionId, OdGePoint3d points[4]);
// Captures every association point that refers to the object; the object's
// open status.
OdResult captureDimAssocPoints(const OdDbObjectId& objectId, DimAssocCaptureMap& captures);
// Ties each captured point to the piece it lies on (the trimmed object's id
// is now its first piece's).
void reattachDimAssocPoints(const OdDbObjectIdArray& pieceIds, const OdDbObjectId& trimmedId,
                            const DimAssocCaptureMap& captures);
class OdDbObject;
// Removes the object's association reactors whose points no longer refer
// to it.
void dropStaleDimAssocReactors(OdDbObject* object);
