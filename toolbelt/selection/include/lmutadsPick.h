// Picking one object of accepted classes on the command line, and, when the
// picked object itself is not accepted, the accepted piece under the pick:
// one segment of a polyline or an entity nested in a block reference,
// handed out as a new standalone entity. Yes/no questions and raw angles.
//
// Entities handed out hold one reference the caller releases.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint3dArray.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "resbuf.h"

class OdDbEntity;
class OdDbFullSubentPath;
class OdRxClass;
class RxSelectSet;

namespace lmutads {

// path: subentity paths are not kept by this drawing library; pass null.
int hxSelSubPathEntity(const wchar_t* prompt, const OdArray<OdRxClass*>& classes, const wchar_t* rejected,
                       const wchar_t* missed, OdDbEntity*& entity, OdGePoint3d& pick, OdDbObjectId& id,
                       int& gsMarker, bool& throughViewport, double& viewportScale, OdDbFullSubentPath* path,
                       bool reportRays);
int hxSelSubPathEntity(const RxSelectSet& set, const OdArray<OdRxClass*>& classes, OdDbObjectId& id,
                       OdDbEntity*& entity, OdGePoint3d& pick, OdGeVector3d& direction, int& gsMarker,
                       OdDbObjectIdArray* containers);
int hxGetSubEntityByGsMark(OdDbEntity* picked, OdDbEntity*& entity, int gsMarker, const OdGePoint3d& pick,
                           const OdArray<OdRxClass*>& classes);
OdDbEntity* ConstructObj(OdDbEntity* polyline, OdGePoint3d pick, const OdArray<OdRxClass*>& classes);
int pickEntitys(const wchar_t* const* prompts, const wchar_t* rejected, int count, const OdArray<OdRxClass*>& classes,
                OdDbObjectIdArray& ids, OdGePoint3dArray& points);
int pickSubEntity(wchar_t* prompt, const wchar_t* rejected, const OdArray<OdRxClass*>& classes, OdDbObjectId& id,
                  OdGePoint3d& pick, OdGeMatrix3d& transform, resbuf*& containers);
int pickSubEntitys(wchar_t* const* prompts, wchar_t* rejected, int count, const OdArray<OdRxClass*>& classes,
                   OdDbObjectIdArray& ids, OdGePoint3dArray& points);
int getAngle(const wchar_t* prompt, const wchar_t* keywords, double& angle);
int getAngle(const wchar_t* prompt, double& angle);
int hxedGetYesOrNoString(const wchar_t* prompt, int& answer, int promptAsIs, int stopOnWrongAnswer);

}  // namespace lmutads

#pragma GCC visibility pop
