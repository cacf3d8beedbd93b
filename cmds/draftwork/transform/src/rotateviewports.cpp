#include "rotateviewports.h"

#include <cmath>

#include "Db2dPolyline.h"
#include "DbVertex.h"
#include "DbViewport.h"
#include "RxClass.h"
#include "RxSelectSet.h"
#include "lmutadsDb.h"
#include "lmutadsSysVar.h"

namespace {

const double kRightAngleTol = 1e-11;

short vpRotateAssoc() {
  short value = 0;
  if (lmutads::getVar(L"VPROTATEASSOC", value) != RTNORM) return 0;
  return value;
}

OdDbEntity* boundaryFor(const OdDbViewport* vp) {
  OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
  pl->setPropertiesFrom(vp);
  const OdGePoint3d c = vp->centerPoint();
  const double w = vp->width() / 2.0, h = vp->height() / 2.0;
  const OdGePoint3d corners[] = {{c.x - w, c.y - h, 0}, {c.x + w, c.y - h, 0}, {c.x + w, c.y + h, 0}, {c.x - w, c.y + h, 0}};
  for (const OdGePoint3d& p : corners) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(p);
    pl->appendVertexPending(v);
  }
  pl->makeClosed();
  OdDbEntity* raw = pl.get();
  raw->addRef();
  return raw;
}

}  // namespace

bool isRightAngle(double angle) {
  double a = std::fmod(angle, 2.0 * M_PI);
  if (a < 0) a += 2.0 * M_PI;
  for (double r : {0.0, M_PI / 2.0, M_PI, 3.0 * M_PI / 2.0, 2.0 * M_PI})
    if (std::fabs(a - r) < kRightAngleTol) return true;
  return false;
}

void clipRectViewports(RxSelectSet& selection, ViewportClipMap& clips) {
  const long n = selection.length();
  for (long i = 0; i < n; ++i) {
    OdDbEntity* entity = nullptr;
    if (!selection.getEntityAt(i, entity, OdDb::kForWrite) || !entity) continue;
    OdDbViewport* vp = OdDbViewport::cast(entity).get();
    if (vp && !vp->isNonRectClipOn()) {
      OdDbEntity* boundary = boundaryFor(vp);
      OdDbObjectId id = lmutads::postToDb(boundary, nullptr, vp->database(), true);
      if (!id.isNull()) {
        vp->setNonRectClipEntityId(id);
        vp->setNonRectClipOn();
        OdDbObjectPtr b;
        if (id.openObject(b, OdDb::kForRead) == eOk) OdDbEntity::cast(b.get())->highlight();
        selection.add(id);
        selection.updateObjIds();
        clips[vp->objectId()] = id;
      } else if (boundary) {
        boundary->release();
      }
    }
    entity->close();
    entity->release();
  }
}

void removeViewportClips(const ViewportClipMap& clips) {
  for (const auto& c : clips) {
    OdDbObjectPtr vpObj;
    if (c.first.openObject(vpObj, OdDb::kForWrite) == eOk) {
      if (OdDbViewport* vp = OdDbViewport::cast(vpObj.get()).get()) {
        vp->setNonRectClipOff();
        vp->setNonRectClipEntityId(OdDbObjectId());
      }
      vpObj->close();
    }
    OdDbObjectPtr b;
    if (c.second.openObject(b, OdDb::kForWrite) == eOk) {
      b->erase(true);
      b->close();
    }
  }
}

void twistRotatedViewports(double angle, const OdDbObjectIdArray& ids) {
  if (vpRotateAssoc() == 0) return;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o;
    if (id.openObject(o, OdDb::kForWrite) != eOk) continue;
    if (OdDbViewport* vp = OdDbViewport::cast(o.get()).get()) vp->setTwistAngle(vp->twistAngle() + angle);
    o->close();
  }
}

void releaseSquaredViewportClips(double angle, const OdDbObjectIdArray& ids,
                                 const std::set<OdDbObjectId>& temporaryBoundaries) {
  const short assoc = vpRotateAssoc();
  ViewportClipMap squared;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o;
    if (id.openObject(o, OdDb::kForRead) != eOk) continue;
    const OdDbViewport* vp = OdDbViewport::cast(o.get()).get();
    if (vp && vp->isNonRectClipOn()) {
      const OdDbObjectId clip = vp->nonRectClipEntityId();
      OdRxClass* cls = clip.objectClass();
      double a = vp->twistAngle() + (assoc == 0 ? angle : 0.0);
      if (cls && cls->isDerivedFrom(OdDb2dPolyline::desc()) && temporaryBoundaries.count(clip) && isRightAngle(a))
        squared[id] = clip;
    }
    o->close();
  }
  removeViewportClips(squared);
}
