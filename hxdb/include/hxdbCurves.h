// Regeneration queue, annotative style matching, curve conversion between
// database entities and geometry curves, and swapping the entities of two
// block definitions.
#pragma once

#include "DbObjectId.h"
#include "GeTol.h"
#include "OdResult.h"
#include "hxdbExport.h"

class OdDbBlockTableRecord;
class OdDbCurve;
class OdDbEntity;
class OdGeCurve3d;
class OdGeVector3d;

// Number of the entities (of the working database) that were queued.
HXDB_API int hxdbQueueForRegen(const OdDbObjectId* ids, int count);
// Brings the entity's annotative state in line with its style. Always true.
HXDB_API bool hxdbPutStyle2Annotative(const OdDbObjectId& styleId, OdDbEntity* entity);
HXDB_API OdResult hxdbConvertHxDbCurveToGelibCurve(const OdDbCurve* curve, OdGeCurve3d*& geCurve,
                                                   const OdGeTol& tol = OdGeContext::gTol);
HXDB_API OdResult hxdbConvertGelibCurveToHxDbCurve(const OdGeCurve3d& geCurve, OdDbCurve*& dbCurve,
                                                   OdGeVector3d* normal = nullptr,
                                                   const OdGeTol& tol = OdGeContext::gTol);
HXDB_API OdResult hxdbAssignGelibCurveToHxDbCurve(const OdGeCurve3d& geCurve, OdDbCurve* dbCurve,
                                                  OdGeVector3d* normal = nullptr,
                                                  const OdGeTol& tol = OdGeContext::gTol);
HXDB_API OdResult hxdbSwapBlockEntities(OdDbBlockTableRecord* first, OdDbBlockTableRecord* second);
