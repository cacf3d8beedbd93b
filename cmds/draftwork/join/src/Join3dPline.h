// The joiner of 3D polylines: any curve touching an end of an open 3D
// polyline source adds its points to the source as vertices; curved
// objects come as chains of straight segments.
#pragma once

#include "JoinFactory.h"

class OdDb3dPolyline;
class OdDbEntity;

class CJoin3dPline : public CJoinFactory {
 public:
  explicit CJoin3dPline(JoinKind kind);
  ~CJoin3dPline() override;

  // The whole run: selection, join, closing when the ends met.
  int selectAndJoin(const OdDbObjectId& source);
  int joinObjects();
  // 5100 (joined, or skipped), -5001 (not a valid id) or -5002 (touches no
  // end of the source).
  int joinObject(const OdDbObjectId& id, int& counter);

  OdDbObjectIdArray m_joinIds;
};

bool appendLightweightTo3d(OdDb3dPolyline* target, OdDbEntity* other);
bool append2dPolylineTo3d(OdDb3dPolyline* target, OdDbEntity* other);
bool append3dPolylineTo3d(OdDb3dPolyline* target, OdDbEntity* other);
bool appendLineTo3d(OdDb3dPolyline* target, OdDbEntity* other);
bool appendArcTo3d(OdDb3dPolyline* target, OdDbEntity* other);
bool appendEllipseTo3d(OdDb3dPolyline* target, OdDbEntity* other);
bool appendSplineTo3d(OdDb3dPolyline* target, OdDbEntity* other);
OdResult open3dPolylineForWrite(OdSmartPtr<OdDb3dPolyline>& polyline, const OdDbObjectId& id);
