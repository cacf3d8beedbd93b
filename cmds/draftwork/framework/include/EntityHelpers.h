// Small functions the drawing and modifying commands share: appending a
// new entity to the current space, highlighting a selection, unlocking the
// current layer for the span of a command, turning a selection into ids,
// regenerating changed entities, the record of the last entity drawn
// (LASTPOINT and LASTANGLE) and moving points within the current UCS.
#pragma once

#include "AfxColl.h"
#include "AtlStr.h"
#include "DbObjectId.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "SmartPtr.h"
#include "resbuf.h"

class OdDbEntity;

// 5100 and the new id; 5000 for a null entity; -5001 when the current
// space cannot be opened or the append fails (the entity then stays with
// the caller). The entity is closed (the pointer cleared) on success.
int edAppendToCurrentSpace(OdDbObjectId& id, OdSmartPtr<OdDbEntity>& entity);
int edHighlightSelection(const ads_name name, bool highlight);
int edHighlightId(const OdDbObjectId& id, bool highlight);
int edHighlightIds(const OdDbObjectIdArray& ids, bool highlight);
// Unlocks the current layer when it is locked; wasLocked tells whether it
// has to be locked again.
int edUnlockCurrentLayer(int& wasLocked);
int edRelockCurrentLayer(int wasLocked);
int selectionToIds(const ads_name name, OdDbObjectIdArray& ids);
// LASTPOINT from the pick of member 0 of a set selected by picking.
int setLastPointFromPick(const ads_name set);
void regenerateEntities(int mode, const OdDbObjectIdArray& ids, int count, bool message);
// The last entity drawn, kept per document.
int edGetLastEntityPoint(OdGePoint3d& point, OdGeVector3d& direction, bool& isArc);
int edSetLastEntityPoint(const OdGePoint3d& point, const OdGeVector3d& direction, bool isArc, bool setVariables);
bool wcsToEcs2d(const OdGePoint3d& point, OdGePoint2d& out, const OdGeVector3d& normal);
// Coordinate replacement in the current UCS; points are WCS.
OdGePoint3d copyUcsZ(OdGePoint3d source, OdGePoint3d& target);
OdGePoint3d copyUcsX(OdGePoint3d source, OdGePoint3d& target);
OdGePoint3d copyUcsY(OdGePoint3d source, OdGePoint3d& target);
OdGePoint3d setUcsZ(OdGePoint3d& target, double value);
OdGePoint3d setUcsXOrY(OdGePoint3d& target, double value, bool x);
double ucsAngleBetween(const OdGePoint3d& p, const OdGePoint3d& q);
double ucsDistanceBetween(const OdGePoint3d& p, const OdGePoint3d& q);
void growBounds(const OdGePoint3d& point, OdGePoint3d& largest, OdGePoint3d& smallest);
int splitText(const wchar_t* text, const wchar_t* separator, CStringArray& parts);
void eraseIds(const OdDbObjectIdArray& ids);
void makeEntityVisible(const OdDbObjectId& id);
bool isOnHiddenLayer(const ads_name entity);
bool isModelSpaceActive();
