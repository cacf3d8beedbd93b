#include "lmutadsObject.h"

#include <cmath>
#include <cwchar>

#include "DbArc.h"
#include "RxClass.h"
#include "DbBlockReference.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "Db2dPolyline.h"
#include "DbVertex.h"
#include "hxdbTables.h"
#include "lmutadsView.h"

namespace lmutads {

namespace {

OdDbObjectId idOfName(const ads_name name) {
  OdDbObjectId id;
  if (name) oddbGetObjectId(id, name);
  return id;
}

// The layer of an open entity, opened for read; null when there is none.
OdDbLayerTableRecordPtr layerOf(const OdDbObject* object) {
  const OdDbEntity* e = object ? OdDbEntity::cast(object).get() : nullptr;
  if (!e || e->layerId().isNull()) return OdDbLayerTableRecordPtr();
  return OdDbLayerTableRecord::cast(e->layerId().openObject(OdDb::kForRead));
}

template <class F>
int layerTest(const OdDbObject* object, int fallback, F test) {
  OdDbLayerTableRecordPtr layer = layerOf(object);
  if (layer.isNull()) return fallback;
  return test(layer.get()) ? 1 : 0;
}

template <class F>
int layerTestById(const OdDbObjectId& id, int fallback, F test) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
  if (obj.isNull()) return fallback;
  int r = layerTest(obj.get(), fallback, test);
  obj->close();
  return r;
}

bool locked(const OdDbLayerTableRecord* l) { return l->isLocked(); }
bool off(const OdDbLayerTableRecord* l) { return l->isOff(); }
bool frozen(const OdDbLayerTableRecord* l) { return l->isFrozen(); }

}  // namespace

int isObjLocked(const OdDbObjectId& id, int d) { return layerTestById(id, d, locked); }
int isObjLocked(const OdDbObject* o, int d) { return layerTest(o, d, locked); }
int isObjLocked(const ads_name n, int d) { return isObjLocked(idOfName(n), d); }
int isObjFrozened(const OdDbObjectId& id) { return layerTestById(id, 0, frozen); }
int isObjFrozened(const OdDbObject* o) { return layerTest(o, 0, frozen); }
int isObjFrozened(const ads_name n) { return isObjFrozened(idOfName(n)); }
int isObjOffed(const OdDbObjectId& id) { return layerTestById(id, 0, off); }
int isObjOffed(const OdDbObject* o) { return layerTest(o, 0, off); }
int isObjOffed(const ads_name n) { return isObjOffed(idOfName(n)); }

int isObjInWorkset(const OdDbObjectId&, int defaultValue) {
  // The host has no in-place reference editor, so no working set exists.
  return defaultValue;
}
int isObjInWorkset(const OdDbObject* o, int d) { return o ? isObjInWorkset(o->objectId(), d) : d; }
int isObjInWorkset(const ads_name n, int d) { return isObjInWorkset(idOfName(n), d); }

OdDbObjectId layerName2Id(const wchar_t* name) {
  if (!name || !name[0]) return OdDbObjectId();
  OdDbDatabase* db = curDocDatabase();
  if (!db) return OdDbObjectId();
  OdDbLayerTablePtr table = db->getLayerTable(OdDb::kForRead);
  if (table.isNull()) return OdDbObjectId();
  OdDbObjectId id;
  if (table->getAt(name, id, false) != eOk) id.setNull();
  table->close();
  return id;
}

int isLayerFrozened(const OdDbObjectId& layer) {
  OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::cast(layer.openObject(OdDb::kForRead));
  return (l.get() && l->isFrozen()) ? 1 : 0;
}

int isLayerFrozened(const wchar_t* name) { return isLayerFrozened(layerName2Id(name)); }

int isObjInCurrentSpace(const OdDbObjectId& id) {
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
  OdDbDatabase* db = curDocDatabase();
  if (e.isNull() || !db) return 0;
  return e->ownerId() == db->currentSpaceId() ? 1 : 0;
}

bool isKindOfEntitys(const OdRxClass* cls, const OdArray<OdRxClass*>& classes) {
  if (!cls) return false;
  if (classes.isEmpty()) return true;
  for (OdRxClass* c : classes)
    if (c && cls->isDerivedFrom(c)) return true;
  return false;
}

bool isKindOfEntitys(const OdDbEntity* entity, const OdArray<OdRxClass*>& classes) {
  return entity && isKindOfEntitys(entity->isA(), classes);
}

bool isKindOfEntitys(const OdDbObjectId& id, const OdArray<OdRxClass*>& classes) {
  if (!id.isValid() || id.isErased()) return false;
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
  return e.get() && isKindOfEntitys(e.get(), classes);
}

int IsObjKindof(const OdArray<OdRxClass*>& classes) {
  int bits = 0;
  for (OdRxClass* c : classes) {
    if (!c) continue;
    if (OdDbLine::desc()->isDerivedFrom(c)) bits |= 1;
    else if (OdDbArc::desc()->isDerivedFrom(c)) bits |= 2;
  }
  return bits;
}

int isNoSameScaleBlockRef(OdDbObjectId id, bool& flag) {
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
  if (e.isNull()) return RTERROR;
  flag = false;
  if (OdDbBlockReferencePtr br = OdDbBlockReference::cast(e)) {
    OdGeScale3d s = br->scaleFactors();
    double a = std::fabs(s.sx), b = std::fabs(s.sy), c = std::fabs(s.sz);
    flag = std::fabs(a - b) >= 1e-12 || std::fabs(a - c) >= 1e-12 || std::fabs(b - c) >= 1e-12;
  }
  return RTNORM;
}

bool isPolylineHasWidth(const OdDb2dPolyline* polyline) {
  if (!polyline) return false;
  OdDbObjectIteratorPtr it = polyline->vertexIterator();
  for (; it.get() && !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity(OdDb::kForRead));
    if (v.isNull()) continue;
    if (v->startWidth() != 0.0 || v->endWidth() != 0.0) return true;
  }
  return false;
}

bool hxIsAnnotative(resbuf* xdata) {
  struct Item {
    int type;
    const wchar_t* text;
    int value;
  } expected[] = {{1001, L"AcadAnnotative", 0}, {1000, L"AnnotativeData", 0}, {1002, L"{", 0},
                  {1070, nullptr, 1},           {1070, nullptr, 1},          {1002, L"}", 0}};
  const resbuf* rb = xdata;
  for (const Item& e : expected) {
    if (!rb || rb->restype != e.type) return false;
    if (e.text) {
      if (!rb->resval.rstring || std::wcscmp(rb->resval.rstring, e.text) != 0) return false;
    } else if (rb->resval.rint != e.value) {
      return false;
    }
    rb = rb->rbnext;
  }
  return true;
}

bool addAnnotative(OdDbObject* object) {
  if (!object) return false;
  hxdbRegApp(L"AcadAnnotative");
  // The mark carries 1 in both places: that is what a reader recognises.
  resbuf* list = odutBuildList(1001, L"AcadAnnotative", 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, 1,
                               1002, L"}", 0);
  if (!list) return false;
  bool ok = false;
  try {
    ok = object->setXData(list) == eOk;
  } catch (const OdError&) {
    ok = false;
  }
  odutRelRb(list);
  return ok;
}

}  // namespace lmutads
