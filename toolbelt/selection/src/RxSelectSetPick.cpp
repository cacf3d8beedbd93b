// Pick details of the entries of a selection: the host's record of each
// selected object and the selection information list of one entry.
#include "RxSelectSet.h"

#include "DbEntity.h"
#include "HxEdSelection.h"
#include "hxed.h"
#include "lmutadsView.h"

namespace {

// The pool record of a held set; null is read as a record with no entries.
CLmSelectSetRecord* recordOf(const ads_name set) {
  CLmSelectSetPool* pool = zOvSSPool();
  return pool ? pool->find(set) : nullptr;
}

bool sameInfo(const RxSelectObjInfo& a, const OdDbObjectIdArray& path, const OdGeMatrix3d& xform) {
  return a.xform == xform && a.path == path;
}

// The integer value of an item of the information list.
int intValue(const resbuf* rb) {
  switch (rb->restype) {
    case RTSHORT: return rb->resval.rint;
    case RTLONG: return int(rb->resval.rlong);
    default: return int(rb->resval.rlong);
  }
}

// The marker of a selection entry (the fourth item of its list); the
// list is released.
bool takeMarker(resbuf* list, int& marker) {
  bool ok = false;
  const resbuf* rb = list;
  for (int i = 0; rb && i < 3; ++i) rb = rb->rbnext;
  if (rb) {
    marker = intValue(rb);
    ok = true;
  }
  odutRelRb(list);
  return ok;
}

}  // namespace

resbuf* RxSelectSet::entryList(long index, int flags) const {
  resbuf* list = nullptr;
  if (hxedSSNameX(&list, ssName, OdInt32(index), flags) != RTNORM) {
    odutRelRb(list);
    return nullptr;
  }
  return list;
}

void RxSelectSet::AsInfoArray(OdArray<RxSelectObjInfo>& out) const {
  out.clear();
  if (!isInited()) return;
  CLmSelectSetRecord* rec = recordOf(ssName);
  if (!rec) return;
  OdDbObjectId lastPlain;
  bool haveNested = false;
  OdDbObjectIdArray lastPath;
  OdGeMatrix3d lastXform;
  for (int i = 0; i < rec->count(); ++i) {
    unsigned char nested = 0, reserved = 0;
    rec->selectionMethod(i, nested, reserved);
    if (!nested) {
      OdDbObjectId id;
      if (rec->objectId(i, id) == RTNORM && id != lastPlain) {
        RxSelectObjInfo info;
        info.path.append(id);
        out.append(info);
        lastPlain = id;
      }
    } else {
      OdDbObjectIdArray path;
      OdGeMatrix3d xform;
      if (!rec->containerPath(i, path, xform) || path.isEmpty()) continue;
      if (haveNested) {
        RxSelectObjInfo last;
        last.path = lastPath;
        last.xform = lastXform;
        if (sameInfo(last, path, xform)) continue;
      }
      RxSelectObjInfo info;
      info.path = path;
      info.xform = xform;
      out.append(info);
      lastPath = path;
      lastXform = xform;
      haveNested = true;
    }
  }
}

void RxSelectSet::GetBlockRefInfo(const OdDbObjectId& blockRef, OdArray<RxSelectObjInfo>& out) const {
  out.clear();
  if (!isInited()) return;
  CLmSelectSetRecord* rec = recordOf(ssName);
  if (!rec) return;
  for (int i = 0; i < rec->count(); ++i) {
    unsigned char nested = 0, reserved = 0;
    rec->selectionMethod(i, nested, reserved);
    if (!nested) continue;
    RxSelectObjInfo info;
    if (!rec->containerPath(i, info.path, info.xform)) continue;
    if (info.path.size() >= 2 && info.path.last() == blockRef) out.append(info);
  }
}

bool RxSelectSet::getSelEntMode(int index, int& method) const {
  if (!isInited() || index < 0) return false;
  CLmSelectSetRecord* rec = recordOf(ssName);
  if (!rec || index >= rec->count()) return false;
  unsigned char nested = 0, reserved = 0;
  method = rec->selectionMethod(index, nested, reserved);
  return true;
}

bool RxSelectSet::pickPointArrayAt(int index, OdGePoint3dArray& points, OdGeVector3dArray& directions) const {
  if (!isInited() || index < 0) return false;
  CLmSelectSetRecord* rec = recordOf(ssName);
  if (!rec || index >= rec->count()) return false;
  return rec->pickPoints(index, points, directions);
}

bool RxSelectSet::gsMarkAt(long index, int& marker) const {
  if (!isInited() || index < 0) return false;
  return takeMarker(entryList(index, 0), marker);
}

bool RxSelectSet::gsMarkAtEx(long index, int& marker) const {
  if (!isInited() || index < 0) return false;
  return takeMarker(entryList(index, 2), marker);
}

bool RxSelectSet::pickPointAt(long index, OdGePoint3d& point) const {
  if (!isInited() || index < 0) return false;
  resbuf* list = entryList(index, 0);
  bool ok = false;
  for (const resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == RT3DPOINT) {
      point.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
      ok = true;
      break;
    }
  odutRelRb(list);
  return ok;
}

int RxSelectSet::pickDirAt(int index, OdGeVector3d& direction) const {
  resbuf* list = nullptr;
  int r = hxedSSNameX(&list, ssName, index, 0);
  if (r != RTNORM) {
    odutRelRb(list);
    return r;
  }
  direction = OdGeVector3d::kZAxis;
  int result = RTNONE;
  for (const resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == RT3DPOINT) {
      if (rb->rbnext && rb->rbnext->restype == RT3DPOINT) {
        const double* v = rb->rbnext->resval.rpoint;
        direction.set(v[0], v[1], v[2]);
      }
      result = RTNORM;
      break;
    }
  odutRelRb(list);
  return result;
}

bool RxSelectSet::pickPointAndDirAt(long index, OdGePoint3d& point, OdGeVector3d& direction) {
  if (!isInited() || index < 0) return false;
  resbuf* list = entryList(index, 0);
  bool ok = false;
  for (const resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == RT3DPOINT) {
      point.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
      if (!rb->rbnext) break;
      if (rb->rbnext->restype == RT3DPOINT) {
        const double* v = rb->rbnext->resval.rpoint;
        direction.set(v[0], v[1], v[2]);
      } else {
        direction = OdGeVector3d::kZAxis;
      }
      ok = true;
      break;
    }
  odutRelRb(list);
  return ok;
}

bool RxSelectSet::getSubEntityAt(long index, OdDbObjectId& id, OdGeMatrix3d& xform, OdDbObjectIdArray& path) const {
  if (!isInited() || index < 0) return false;
  resbuf* list = entryList(index, 0);
  bool haveXform = false;
  bool ok = true;
  for (const resbuf* rb = list; rb && ok; rb = rb->rbnext) {
    if (rb->restype == RTENAME) {
      OdDbObjectId e;
      if (oddbGetObjectId(e, rb->resval.rlname) != eOk) ok = false; else path.append(e);
    } else if (rb->restype == RT3DPOINT) {
      const resbuf* r2 = rb->rbnext;
      const resbuf* r3 = r2 ? r2->rbnext : nullptr;
      const resbuf* r4 = r3 ? r3->rbnext : nullptr;
      if (r2 && r3 && r4 && r2->restype == RT3DPOINT && r3->restype == RT3DPOINT && r4->restype == RT3DPOINT) {
        auto vec = [](const resbuf* r) {
          return OdGeVector3d(r->resval.rpoint[0], r->resval.rpoint[1], r->resval.rpoint[2]);
        };
        const double* o = r4->resval.rpoint;
        xform.setCoordSystem(OdGePoint3d(o[0], o[1], o[2]), vec(rb), vec(r2), vec(r3));
        haveXform = true;
        rb = r4;
      }
    }
  }
  odutRelRb(list);
  if (!ok || path.size() < 2) return false;
  id = path[0];
  return haveXform;
}

int RxSelectSet::getEntitySubPaths(long index, const unsigned long& subentType, OdArray<OdDbFullSubentPath>& paths) {
  int marker = 0;
  OdGePoint3d pick;  // the origin until the pick gives its point
  OdGeMatrix3d view;
  OdDbEntity* entity = nullptr;
  // A type the drawing library does not know is refused like any the
  // entity has no subentities of.
  if (subentType > static_cast<unsigned long>(OdDb::kAxisSubentType)) return RTERROR;
  if (!gsMarkAt(index, marker) || !pickPointAt(index, pick) || !lmutads::getCurViewWcs2DcsMatrix(view) ||
      !getEntityAt(index, entity, OdDb::kForRead))
    return RTERROR;
  OdDbFullSubentPathArray found;
  OdResult r = entity->getSubentPathsAtGsMarker(OdDb::SubentType(subentType), OdGsMarker(marker), pick, view, found,
                                                nullptr);
  entity->close();
  entity->release();
  if (r != eOk) return RTERROR;
  if (found.isEmpty()) return RTNONE;
  paths.append(found);
  return RTNORM;
}
