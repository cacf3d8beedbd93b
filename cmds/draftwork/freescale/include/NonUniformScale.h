// FREESCALE's base-point and rectangle modes apply their transformation
// through a block: the targets go into a new anonymous block, one
// reference of it is inserted at the base point with the scale factors and
// position of the transformation, and the reference is exploded into
// scaled copies. All in one transaction: a step that fails leaves the
// drawing as it was.
#pragma once

#include "DbObjectId.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"

class OdDbBlockReference;

// True when the targets were replaced by their scaled copies.
bool applyNonUniformTransform(OdDbObjectIdArray& ids, const OdGeMatrix3d& matrix, const OdGePoint3d& basePointUcs);
// 0, or 30 when an entity cannot be opened or has no extents.
int entitiesExtents(const OdDbObjectIdArray& ids, OdGeExtents3d& extents);
OdDbObjectId makeAnonymousBlockFromEntities(const OdDbObjectIdArray& ids, const OdGePoint3d& basePointUcs);
OdDbObjectId insertAnonymousBlockReference(const OdDbObjectId& blockId, const OdGePoint3d& basePointUcs);
void scaleBlockReferenceNonUniform(OdDbBlockReference* reference, const OdGeMatrix3d& matrix);
void scaleBlockReferenceFactors(OdDbBlockReference* reference, const OdGeMatrix3d& matrix);
