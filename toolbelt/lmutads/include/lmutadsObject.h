// Tests of one object before a command touches it: layer states, the
// reference-edit working set, the current space, accepted classes, unequal
// block scaling, polyline widths and the annotative mark in extended data.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbObjectId.h"
#include "OdArray.h"
#include "resbuf.h"

class OdDbObject;
class OdDbEntity;
class OdDb2dPolyline;
class OdRxClass;

namespace lmutads {

int isObjLocked(const OdDbObjectId& id, int defaultValue);
int isObjLocked(const OdDbObject* object, int defaultValue);
int isObjLocked(const ads_name name, int defaultValue);
int isObjFrozened(const OdDbObjectId& id);
int isObjFrozened(const OdDbObject* object);
int isObjFrozened(const ads_name name);
int isObjOffed(const OdDbObjectId& id);
int isObjOffed(const OdDbObject* object);
int isObjOffed(const ads_name name);
int isObjInWorkset(const OdDbObjectId& id, int defaultValue);
int isObjInWorkset(const OdDbObject* object, int defaultValue);
int isObjInWorkset(const ads_name name, int defaultValue);

OdDbObjectId layerName2Id(const wchar_t* name);
int isLayerFrozened(const OdDbObjectId& layer);
int isLayerFrozened(const wchar_t* name);
int isObjInCurrentSpace(const OdDbObjectId& id);

// An empty class list accepts every class.
bool isKindOfEntitys(const OdDbObjectId& id, const OdArray<OdRxClass*>& classes);
bool isKindOfEntitys(const OdDbEntity* entity, const OdArray<OdRxClass*>& classes);
bool isKindOfEntitys(const OdRxClass* cls, const OdArray<OdRxClass*>& classes);
// Bit 1: some listed class accepts a line; bit 2: some class that does not
// accept a line accepts an arc.
int IsObjKindof(const OdArray<OdRxClass*>& classes);
int isNoSameScaleBlockRef(OdDbObjectId id, bool& flag);
bool isPolylineHasWidth(const OdDb2dPolyline* polyline);

// The annotative mark: (1001 "AcadAnnotative") (1000 "AnnotativeData")
// (1002 "{") (1070 1) (1070 1) (1002 "}").
bool hxIsAnnotative(resbuf* xdata);
bool addAnnotative(OdDbObject* object);

}  // namespace lmutads

#pragma GCC visibility pop
