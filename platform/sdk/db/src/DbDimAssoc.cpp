#include "DbDimAssoc.h"

#include "DbClassMacros.h"
#include "DbCurve.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbFiler.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "GeMatrix3d.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbOsnapPointRef, OdRxObject, RXIMPL_CONSTR(OdDbOsnapPointRef))
ODDB_CONS_DEFINE(OdDbDimAssoc, OdDbObject, L"DIMASSOC")

namespace {

OdDbObjectId mainEntity(const OdDbFullSubentPath& path) {
  const OdDbObjectIdArray& ids = path.objectIds();
  return ids.isEmpty() ? OdDbObjectId() : ids[ids.size() - 1];
}

// The definition point of a dimension that a reference index stands for.
// Null when the kind has no such point.
struct DimPoint {
  OdGePoint3d (*get)(const OdDbDimension*);
  void (*set)(OdDbDimension*, const OdGePoint3d&);
};

template <class D, OdGePoint3d (D::*Get)() const, void (D::*Set)(const OdGePoint3d&)>
DimPoint dimPoint() {
  return {[](const OdDbDimension* d) { return (static_cast<const D*>(d)->*Get)(); },
          [](OdDbDimension* d, const OdGePoint3d& p) { (static_cast<D*>(d)->*Set)(p); }};
}

bool dimensionPoint(const OdDbDimension* dim, int index, DimPoint& out) {
  if (OdDbAlignedDimension::cast(dim).get()) {
    if (index == 0) out = dimPoint<OdDbAlignedDimension, &OdDbAlignedDimension::xLine1Point, &OdDbAlignedDimension::setXLine1Point>();
    else if (index == 1) out = dimPoint<OdDbAlignedDimension, &OdDbAlignedDimension::xLine2Point, &OdDbAlignedDimension::setXLine2Point>();
    else return false;
  } else if (OdDbRotatedDimension::cast(dim).get()) {
    if (index == 0) out = dimPoint<OdDbRotatedDimension, &OdDbRotatedDimension::xLine1Point, &OdDbRotatedDimension::setXLine1Point>();
    else if (index == 1) out = dimPoint<OdDbRotatedDimension, &OdDbRotatedDimension::xLine2Point, &OdDbRotatedDimension::setXLine2Point>();
    else return false;
  } else if (OdDbRadialDimension::cast(dim).get()) {
    if (index == 0) out = dimPoint<OdDbRadialDimension, &OdDbRadialDimension::chordPoint, &OdDbRadialDimension::setChordPoint>();
    else if (index == 1) out = dimPoint<OdDbRadialDimension, &OdDbRadialDimension::center, &OdDbRadialDimension::setCenter>();
    else return false;
  } else if (OdDbDiametricDimension::cast(dim).get()) {
    if (index == 0) out = dimPoint<OdDbDiametricDimension, &OdDbDiametricDimension::chordPoint, &OdDbDiametricDimension::setChordPoint>();
    else if (index == 1) out = dimPoint<OdDbDiametricDimension, &OdDbDiametricDimension::farChordPoint, &OdDbDiametricDimension::setFarChordPoint>();
    else return false;
  } else if (OdDb2LineAngularDimension::cast(dim).get()) {
    switch (index) {
      case 0: out = dimPoint<OdDb2LineAngularDimension, &OdDb2LineAngularDimension::xLine1Start, &OdDb2LineAngularDimension::setXLine1Start>(); break;
      case 1: out = dimPoint<OdDb2LineAngularDimension, &OdDb2LineAngularDimension::xLine1End, &OdDb2LineAngularDimension::setXLine1End>(); break;
      case 2: out = dimPoint<OdDb2LineAngularDimension, &OdDb2LineAngularDimension::xLine2Start, &OdDb2LineAngularDimension::setXLine2Start>(); break;
      case 3: out = dimPoint<OdDb2LineAngularDimension, &OdDb2LineAngularDimension::xLine2End, &OdDb2LineAngularDimension::setXLine2End>(); break;
      default: return false;
    }
  } else if (OdDb3PointAngularDimension::cast(dim).get()) {
    switch (index) {
      case 0: out = dimPoint<OdDb3PointAngularDimension, &OdDb3PointAngularDimension::xLine1Point, &OdDb3PointAngularDimension::setXLine1Point>(); break;
      case 1: out = dimPoint<OdDb3PointAngularDimension, &OdDb3PointAngularDimension::xLine2Point, &OdDb3PointAngularDimension::setXLine2Point>(); break;
      case 2: out = dimPoint<OdDb3PointAngularDimension, &OdDb3PointAngularDimension::centerPoint, &OdDb3PointAngularDimension::setCenterPoint>(); break;
      default: return false;
    }
  } else if (OdDbOrdinateDimension::cast(dim).get()) {
    if (index == 0) out = dimPoint<OdDbOrdinateDimension, &OdDbOrdinateDimension::origin, &OdDbOrdinateDimension::setOrigin>();
    else if (index == 1) out = dimPoint<OdDbOrdinateDimension, &OdDbOrdinateDimension::definingPoint, &OdDbOrdinateDimension::setDefiningPoint>();
    else return false;
  } else {
    return false;
  }
  return true;
}

void writePath(OdDbDxfFiler* f, const OdDbFullSubentPath& path, int idCode, int typeCode, int markerCode) {
  for (const auto& id : path.objectIds()) f->wrObjectId(idCode, id);
  f->wrInt16(typeCode, OdInt16(path.subentId().type()));
  f->wrInt32(markerCode, OdInt32(path.subentId().index()));
}

}  // namespace

// ---- point references

bool OdDbOsnapPointRef::evaluatePoint(OdGePoint3d& point) const {
  OdDbObjectPtr obj = mainEntity(m_path).openObject();
  OdDbEntityPtr ent = OdDbEntity::cast(obj.get());
  if (ent.isNull()) return false;
  if (m_osnapType == OdDb::kOsModeNear || m_osnapType == OdDb::kOsModeStart) {
    const OdDbCurve* curve = OdDbCurve::cast(ent.get()).get();
    if (!curve) return false;
    if (m_osnapType == OdDb::kOsModeStart) return curve->getStartPoint(point) == eOk;
    if (const OdDbLine* line = OdDbLine::cast(curve).get()) {
      point = line->startPoint() + (line->endPoint() - line->startPoint()) * m_nearParam;
      return true;
    }
    return curve->getPointAtParam(m_nearParam, point) == eOk;
  }
  OdGePoint3dArray points;
  if (ent->getOsnapPoints(m_osnapType, OdInt32(m_path.subentId().index()), m_point, m_point, OdGeMatrix3d::kIdentity,
                          points) != eOk ||
      points.isEmpty())
    return false;
  point = points[0];
  for (const auto& p : points)
    if (p.distanceTo(m_point) < point.distanceTo(m_point)) point = p;
  return true;
}

void OdDbOsnapPointRef::copyFrom(const OdRxObject* source) {
  const OdDbOsnapPointRef* src = OdDbOsnapPointRef::cast(source).get();
  if (!src) throw OdError(eNotThatKindOfClass);
  m_osnapType = src->m_osnapType;
  m_path = src->m_path;
  m_intPath = src->m_intPath;
  m_xrefHandles = src->m_xrefHandles;
  m_nearParam = src->m_nearParam;
  m_point = src->m_point;
  m_hasLast = src->m_hasLast;
}

// ---- associations

OdDbDimAssoc::OdDbDimAssoc() = default;

void OdDbDimAssoc::setDimObjId(const OdDbObjectId& dimId) {
  assertWriteEnabled();
  m_dimId = dimId;
}

int OdDbDimAssoc::assocFlag() const {
  int flags = 0;
  for (int i = 0; i < 4; ++i)
    if (!m_refs[i].isNull()) flags |= 1 << i;
  return flags;
}

void OdDbDimAssoc::setAssocFlag(int flags) {
  assertWriteEnabled();
  for (int i = 0; i < 4; ++i)
    if (!(flags & (1 << i))) m_refs[i].release();
}

OdDbOsnapPointRefPtr OdDbDimAssoc::pointRef(int pointIndex) const {
  if (pointIndex < 0 || pointIndex > 3 || m_refs[pointIndex].isNull()) return OdDbOsnapPointRefPtr();
  OdDbOsnapPointRefPtr copy = OdDbOsnapPointRef::createObject();
  copy->copyFrom(m_refs[pointIndex].get());
  return copy;
}

OdResult OdDbDimAssoc::setPointRef(int pointIndex, const OdDbOsnapPointRef* pointRef) {
  if (pointIndex < 0 || pointIndex > 3) return eInvalidIndex;
  assertWriteEnabled();
  if (!pointRef) {
    m_refs[pointIndex].release();
    return eOk;
  }
  OdDbOsnapPointRefPtr copy = OdDbOsnapPointRef::createObject();
  copy->copyFrom(pointRef);
  m_refs[pointIndex] = copy;
  return eOk;
}

OdResult OdDbDimAssoc::removePointRef(int pointIndex) { return setPointRef(pointIndex, nullptr); }

void OdDbDimAssoc::setRotatedDimType(RotatedDimType type) {
  assertWriteEnabled();
  m_rotatedType = type;
}

void OdDbDimAssoc::setTransSpatial(bool on) {
  assertWriteEnabled();
  m_transSpatial = on;
}

void OdDbDimAssoc::getDimAssocGeomIds(OdDbObjectIdArray& geomIds) const {
  geomIds.clear();
  for (const auto& ref : m_refs) {
    if (ref.isNull()) continue;
    OdDbFullSubentPath paths[2];
    ref->getIdPath(paths[0]);
    ref->getIntIdPath(paths[1]);
    for (const auto& path : paths) {
      OdDbObjectId id = mainEntity(path);
      if (!id.isNull() && !geomIds.contains(id)) geomIds.append(id);
    }
  }
}

bool OdDbDimAssoc::isAllGeomErased() const {
  OdDbObjectIdArray ids;
  getDimAssocGeomIds(ids);
  for (const auto& id : ids)
    if (id.isValid() && !id.isErased()) return false;
  return true;
}

OdResult OdDbDimAssoc::post(const OdDbObjectId& dimId, OdDbObjectId& dimAssocId, bool isActive) {
  dimAssocId = OdDbObjectId();
  if (!objectId().isNull()) return eAlreadyInDb;
  if (dimId.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr obj;
    OdResult res = dimId.openObject(obj, OdDb::kForWrite);
    if (res != eOk) return res;
    // A leader is tied the same way, by its first vertex.
    OdDbEntityPtr dim = OdDbEntity::cast(obj.get());
    if (dim.isNull() || (!dim->isKindOf(OdDbDimension::desc()) && !dim->isKindOf(OdDbLeader::desc())))
      return eNotThatKindOfClass;
    if (dim->extensionDictionary().isNull()) dim->createExtensionDictionary();
    OdDbDictionaryPtr dict = OdDbDictionary::cast(dim->extensionDictionary().openObject(OdDb::kForWrite).get());
    if (dict.isNull()) return eNotThatKindOfClass;
    // One association per dimension: an older one is untied first.
    OdDbObjectId old = dict->getAt(kOdDbDimAssocKey);
    if (!old.isNull()) {
      OdDbDimAssocPtr previous = OdDbDimAssoc::cast(old.openObject(OdDb::kForWrite).get());
      dict->remove(kOdDbDimAssocKey);
      dim->removePersistentReactor(old);
      if (!previous.isNull()) {
        OdDbObjectIdArray geom;
        previous->getDimAssocGeomIds(geom);
        for (const auto& g : geom) {
          OdDbObjectPtr o = g.openObject(OdDb::kForWrite);
          if (!o.isNull() && o->hasPersistentReactor(old)) o->removePersistentReactor(old);
        }
        previous->erase();
      }
    }
    m_dimId = dimId;
    dimAssocId = dict->setAt(kOdDbDimAssocKey, this);
    dict->close();
    dim->addPersistentReactor(dimAssocId);
    dim->close();
    if (isActive) {
      OdDbObjectIdArray geom;
      getDimAssocGeomIds(geom);
      for (const auto& g : geom) {
        OdDbObjectPtr o = g.openObject(OdDb::kForWrite);
        if (!o.isNull() && !o->hasPersistentReactor(dimAssocId)) o->addPersistentReactor(dimAssocId);
      }
    }
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbDimAssoc::updateDimension(bool update, bool /*skipReactors*/) {
  if (m_dimId.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr obj;
    OdResult res = m_dimId.openObject(obj, OdDb::kForWrite);
    if (res != eOk) return res;
    OdDbDimensionPtr dim = OdDbDimension::cast(obj.get());
    if (dim.isNull()) return eNotThatKindOfClass;
    bool moved = false;
    for (int i = 0; i < 4; ++i) {
      if (m_refs[i].isNull()) continue;
      DimPoint slot;
      OdGePoint3d p;
      if (!dimensionPoint(dim.get(), i, slot) || !m_refs[i]->evaluatePoint(p)) continue;
      if (!slot.get(dim.get()).isEqualTo(p)) {
        slot.set(dim.get(), p);
        moved = true;
      }
      if (isWriteEnabled()) m_refs[i]->setPoint(p);
    }
    if (update && moved) res = dim->recomputeDimensionBlock(true);
    return res;
  } catch (const OdError& e) {
    return e.code();
  }
}

OdResult OdDbDimAssoc::removeAssociativity(bool /*force*/) {
  if (!isWriteEnabled()) return eNotOpenForWrite;
  OdDbObjectId self = objectId();
  try {
    OdDbObjectIdArray ids;
    getDimAssocGeomIds(ids);
    ids.append(m_dimId);
    for (const auto& id : ids) {
      OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
      if (!o.isNull() && o->hasPersistentReactor(self)) o->removePersistentReactor(self);
    }
    if (!self.isNull()) erase();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

// Groups: 330 dimension, 90 flags, 70 trans-space, 71 rotated type; then
// per reference (in point order) 1 class name, 72 snap type, 331 path ids,
// 73 subentity type, 91 marker, 301 xref handles, 40 near parameter, 10
// point, an intersection path as 332/74/92/302, and 75 last-point flag.
void OdDbDimAssoc::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbDimAssoc"));
  f->wrObjectId(330, m_dimId);
  f->wrInt32(90, assocFlag());
  f->wrBool(70, m_transSpatial);
  f->wrInt16(71, OdInt16(m_rotatedType));
  for (const auto& ref : m_refs) {
    if (ref.isNull()) continue;
    f->wrString(1, OdString(L"AcDbOsnapPointRef"));
    f->wrInt16(72, OdInt16(ref->osnapType()));
    OdDbFullSubentPath path;
    ref->getIdPath(path);
    writePath(f, path, 331, 73, 91);
    for (const auto& h : ref->xrefHandles()) f->wrString(301, h);
    f->wrDouble(40, ref->nearPointParam());
    f->wrPoint3d(10, ref->point());
    ref->getIntIdPath(path);
    if (!path.objectIds().isEmpty()) writePath(f, path, 332, 74, 92);
    f->wrBool(75, ref->hasLastPointRef());
  }
}

OdResult OdDbDimAssoc::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbDimAssoc"));
  for (auto& r : m_refs) r.release();
  m_dimId = OdDbObjectId();
  int flags = 0, slot = -1;
  OdDbOsnapPointRef* cur = nullptr;
  OdDbFullSubentPath path, intPath;
  OdStringArray handles;
  auto finish = [&]() {
    if (!cur) return;
    cur->setIdPath(path);
    cur->setIntIdPath(intPath);
    cur->setXrefHandles(handles);
    cur = nullptr;
  };
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 330: m_dimId = f->rdObjectId(); break;
      case 90: flags = f->rdInt32(); break;
      case 70: m_transSpatial = f->rdBool(); break;
      case 71: m_rotatedType = RotatedDimType(f->rdInt16()); break;
      case 1: {
        OdString name;
        f->rdString(name);
        finish();
        // The next point whose bit is set takes the reference.
        do ++slot;
        while (slot < 4 && !(flags & (1 << slot)));
        if (slot >= 4) break;
        m_refs[slot] = OdDbOsnapPointRef::createObject();
        cur = m_refs[slot].get();
        path = OdDbFullSubentPath();
        intPath = OdDbFullSubentPath();
        handles.clear();
        break;
      }
      case 72: { OdInt16 v = f->rdInt16(); if (cur) cur->setOsnapType(OdDb::OsnapMode(v)); break; }
      case 331: path.objectIds().append(f->rdObjectId()); break;
      case 73: path.subentId().setType(OdDb::SubentType(f->rdInt16())); break;
      case 91: path.subentId().setIndex(f->rdInt32()); break;
      case 301: { OdString h; f->rdString(h); handles.append(h); break; }
      case 40: { double v = f->rdDouble(); if (cur) cur->setNearPointParam(v); break; }
      case 10: { OdGePoint3d p; f->rdPoint3d(p); if (cur) cur->setPoint(p); break; }
      case 332: intPath.objectIds().append(f->rdObjectId()); break;
      case 74: intPath.subentId().setType(OdDb::SubentType(f->rdInt16())); break;
      case 92: intPath.subentId().setIndex(f->rdInt32()); break;
      case 75: { bool v = f->rdBool(); if (cur) cur->setHasLastPointRef(v); break; }
      default: break;
    }
  }
  finish();
  return eOk;
}
