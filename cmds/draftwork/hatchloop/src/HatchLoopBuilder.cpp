#include "RxClass.h"
#include "HatchLoopBuilder.h"

#include <algorithm>
#include <cmath>

#include "BoundLoop.h"
#include "Db2dPolyline.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbPolyline.h"
#include "DbSubentId.h"
#include "GeCircArc2d.h"
#include "GeEllipArc2d.h"
#include "GeHatchBuilder.h"
#include "GeKnotVector.h"
#include "GeLineSeg2d.h"
#include "GeNurbCurve2d.h"
#include "HatchLoopGeometry.h"
#include "ResText.h"
#include "hxed.h"
#include "hxut.h"
#include "lmutadsDb.h"
#include "lmutadsSysVar.h"

CHxHatchLoopBuilder::CHxHatchLoopBuilder(bool textOutlineFlag) : CHxBoundLoopBuilder(textOutlineFlag, true) {
  installDefaultCalls();
}

CHxHatchLoopBuilder::CHxHatchLoopBuilder(bool textOutlineFlag, bool hatchMode, Light)
    : CHxBoundLoopBuilder(textOutlineFlag, hatchMode), m_light(true) {}

CHxHatchLoopBuilder::~CHxHatchLoopBuilder() {
  if (!m_light) {
    clearAll();
    deleteCalls();
  }
  deleteDeferred();
}

void CHxHatchLoopBuilder::deleteDeferred() {
  for (BLDeferredEntity* d : m_deferredEntities) delete d;
  m_deferredEntities.clear();
}

void CHxHatchLoopBuilder::reset() {
  CHxBoundLoopBuilder::reset();
  deleteDeferred();
}

OdGeHatchBuilder* CHxHatchLoopBuilder::createHatchBuilder(bool unused) {
  OdGeHatchBuilder* b = CHxBoundLoopBuilder::createHatchBuilder(unused);
  deleteDeferred();
  return b;
}

bool CHxHatchLoopBuilder::addCurve2d(const OdGeCurve2d* curve, void* tag) {
  if (!m_geBuilder || !curve) return true;
  switch (curve->type()) {
    case OdGe::kCircArc2d: {
      const auto* a = static_cast<const OdGeCircArc2d*>(curve);
      if (a->isClosed()) {
        m_geBuilder->addCircle(a->center(), a->radius(), tag);
      } else {
        OdGePoint2d mid = a->evalPoint((a->startAng() + a->endAng()) / 2.0);
        m_geBuilder->addCirArc(a->startPoint(), mid, a->endPoint(), tag);
      }
      break;
    }
    case OdGe::kEllipArc2d: {
      const auto* e = static_cast<const OdGeEllipArc2d*>(curve);
      m_geBuilder->addEllipArc(e->center(), e->majorAxis(), e->minorAxis(), e->majorRadius(), e->minorRadius(),
                               e->startAng(), e->endAng(), tag);
      break;
    }
    case OdGe::kLineSeg2d: {
      const auto* l = static_cast<const OdGeLineSeg2d*>(curve);
      m_geBuilder->addLineSeg(l->startPoint(), l->endPoint(), tag);
      break;
    }
    case OdGe::kNurbCurve2d: {
      const auto* n = static_cast<const OdGeNurbCurve2d*>(curve);
      int degree = 0;
      bool rational = false, periodic = false;
      OdGeKnotVector knots(1e-9);
      OdGePoint2dArray ctrl;
      OdGeDoubleArray weights;
      n->getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
      m_geBuilder->addNurb(degree, rational, n->isClosed(), periodic, ctrl, weights, knots, tag);
      break;
    }
    default: break;
  }
  return true;
}

// ---- stored calls

OdDbObjectId CHxHatchLoopBuilder::defaultPostEntity(OdDbEntity* entity) {
  if (!entity) return OdDbObjectId();
  OdDbEntity* e = entity;
  OdDbObjectId id = lmutads::postToDb(e, nullptr, nullptr, true);
  if (!id.isValid()) return id;
  short plinetype = 2;
  if (lmutads::getVar(L"PLINETYPE", plinetype, true) != RTNORM) return id;
  if (plinetype == 0 && id.objectClass() && id.objectClass()->isDerivedFrom(OdDbPolyline::desc())) {
    OdDbPolylinePtr light = OdDbPolyline::cast(id.openObject(OdDb::kForWrite));
    if (!light.isNull()) {
      OdDb2dPolylinePtr heavy;
      if (light->convertTo(heavy, true) != eOk || heavy.isNull())
        hxutPrintf(L"%s", L"\n   --- convert Polyline To 2dPolyline Failed, create Ent as Polyline.");
    }
  } else if (plinetype > 0 && id.objectClass() && id.objectClass()->isDerivedFrom(OdDb2dPolyline::desc())) {
    OdDbPolylinePtr light = OdDbPolyline::createObject();
    OdDb2dPolylinePtr heavy = OdDb2dPolyline::cast(id.openObject(OdDb::kForWrite));
    if (!heavy.isNull()) {
      OdDbEntity* source = heavy.get();
      if (light->convertFrom(source, true) != eOk)
        hxutPrintf(L"%s", L"\n   --- convert 2dPolyline To Polyline Failed, create Ent as 2dPolyline.");
    }
  }
  return id;
}

OdDbObject* CHxHatchLoopBuilder::defaultOpenForRead(const OdDbObjectId& id) {
  OdDbObjectPtr o;
  if (oddbOpenObject(o, id, OdDb::kForRead, false) != eOk || o.isNull()) return nullptr;
  return o.detach();
}

OdDbObject* CHxHatchLoopBuilder::defaultOpenForWrite(const OdDbObjectId& id) {
  if (id.isNull() || id.isErased()) return nullptr;
  try {
    return id.safeOpenObject(OdDb::kForWrite).detach();
  } catch (const OdError&) {
    return nullptr;
  }
}

void CHxHatchLoopBuilder::defaultCloseObject(OdDbObject* object) {
  if (!object) return;
  object->close();
  object->release();
}

void CHxHatchLoopBuilder::installDefaultCalls() {
  m_postEntityCall = new InvokerImp2<OdDbObjectId, OdDbEntity*>(&CHxHatchLoopBuilder::defaultPostEntity);
  m_eraseObjectCall =
      new InvokerImp<CHxHatchLoopUtils, void, const OdDbObjectId&>(this, &CHxHatchLoopUtils::eraseObject);
  m_openForReadCall = new InvokerImp2<OdDbObject*, const OdDbObjectId&>(&CHxHatchLoopBuilder::defaultOpenForRead);
  m_openForWriteCall = new InvokerImp2<OdDbObject*, const OdDbObjectId&>(&CHxHatchLoopBuilder::defaultOpenForWrite);
  m_closeObjectCall = new InvokerImp2<void, OdDbObject*>(&CHxHatchLoopBuilder::defaultCloseObject);
}

void CHxHatchLoopBuilder::deleteCalls() {
  delete m_postEntityCall;
  delete m_eraseObjectCall;
  delete m_openForReadCall;
  delete m_openForWriteCall;
  delete m_closeObjectCall;
  delete m_hatchSettingsCall;
  m_postEntityCall = nullptr;
  m_eraseObjectCall = nullptr;
  m_openForReadCall = nullptr;
  m_openForWriteCall = nullptr;
  m_closeObjectCall = nullptr;
  m_hatchSettingsCall = nullptr;
}

void CHxHatchLoopBuilder::setPostEntityCall(PostCall* call) {
  delete m_postEntityCall;
  m_postEntityCall = call;
}
void CHxHatchLoopBuilder::setEraseObjectCall(EraseCall* call) {
  delete m_eraseObjectCall;
  m_eraseObjectCall = call;
}
void CHxHatchLoopBuilder::setOpenForReadCall(OpenCall* call) {
  delete m_openForReadCall;
  m_openForReadCall = call;
}
void CHxHatchLoopBuilder::setOpenForWriteCall(OpenCall* call) {
  delete m_openForWriteCall;
  m_openForWriteCall = call;
}
void CHxHatchLoopBuilder::setCloseObjectCall(CloseCall* call) {
  delete m_closeObjectCall;
  m_closeObjectCall = call;
}
void CHxHatchLoopBuilder::setHatchSettingsCall(SettingsCall* call) {
  delete m_hatchSettingsCall;
  m_hatchSettingsCall = call;
}

OdDbObjectId CHxHatchLoopBuilder::postEntity(OdDbEntity* entity) {
  if (m_postEntityCall) return m_postEntityCall->invoke(entity);
  return defaultPostEntity(entity);
}

void CHxHatchLoopBuilder::eraseObject(const OdDbObjectId& id) {
  OdDbObject* o = openForWrite(id);
  if (!o) return;
  o->erase(true);
  closeObject(o);
}

OdDbObject* CHxHatchLoopBuilder::openForRead(const OdDbObjectId& id) {
  return m_openForReadCall ? m_openForReadCall->invoke(id) : defaultOpenForRead(id);
}

OdDbObject* CHxHatchLoopBuilder::openForWrite(const OdDbObjectId& id) {
  return m_openForWriteCall ? m_openForWriteCall->invoke(id) : defaultOpenForWrite(id);
}

void CHxHatchLoopBuilder::closeObject(OdDbObject* object) {
  if (m_closeObjectCall)
    m_closeObjectCall->invoke(object);
  else
    defaultCloseObject(object);
}

// ---- clearing

void CHxHatchLoopBuilder::clearAll() {
  reset();
  for (ILoopRecord* r : m_addRecords) delete r;
  m_addRecords.clear();
  m_recordMark = 0;
  for (ILoopRecord* r : m_removeRecords) delete r;
  m_removeRecords.clear();
  for (DrawnBoundaryInfo* d : m_drawnBoundaries) {
    if (!m_keepDrawnBoundaries && m_eraseObjectCall) m_eraseObjectCall->invoke(d->id);
    delete d;
  }
  m_drawnBoundaries.clear();
  unhighlightObjectSet(m_selectedObjects);
  m_selectedObjects.clear();
  while (!m_loops.empty()) {
    CHxBoundLoop* loop = m_loops.front();
    m_loops.pop_front();
    for (const OdDbObjectId& id : loop->m_boundaryEntityIds)
      if (m_eraseObjectCall) m_eraseObjectCall->invoke(id);
    delete loop;
  }
  if (!m_light) {
    deleteCalls();
    installDefaultCalls();
  }
}

// ---- boundary sources and records

bool CHxHatchLoopBuilder::addBoundaryObjects(const OdDbObjectIdArray& ids) {
  std::set<OdDbObjectId> fresh;
  for (const OdDbObjectId& id : ids)
    if (!m_selectedObjects.count(id)) fresh.insert(id);
  if (fresh.empty()) return false;
  ILoopRecord* r = new CEntityLoopRecord(1, this, fresh);
  r->apply();
  m_addRecords.push_back(r);
  return true;
}

void CHxHatchLoopBuilder::addDrawnBoundaries(const OdDbObjectIdArray& ids, bool keep) {
  std::vector<DrawnBoundaryInfo*> entries;
  for (const OdDbObjectId& id : ids) {
    bool present = false;
    for (DrawnBoundaryInfo* d : m_drawnBoundaries)
      if (d->active && d->id == id) present = true;
    for (DrawnBoundaryInfo* d : entries)
      if (d->id == id) present = true;
    if (present) continue;
    auto* d = new DrawnBoundaryInfo;
    d->id = id;
    d->active = 1;
    entries.push_back(d);
  }
  if (!entries.empty()) {
    ILoopRecord* r = new CDrawEntLoopRecord(1, this, entries);
    r->apply();
    m_addRecords.push_back(r);
  }
  m_keepDrawnBoundaries = keep;
}

bool CHxHatchLoopBuilder::removeBoundary(const OdDbObjectId& id) {
  ILoopRecord* r = nullptr;
  if (m_selectedObjects.count(id)) {
    r = new CEntityLoopRecord(0, this, std::set<OdDbObjectId>{id});
  } else {
    for (DrawnBoundaryInfo* d : m_drawnBoundaries)
      if (d->active && d->id == id) {
        r = new CDrawEntLoopRecord(0, this, std::vector<DrawnBoundaryInfo*>{d});
        break;
      }
    if (!r)
      if (CHxBoundLoop* loop = findLoopByBoundaryEntity(id))
        r = new CDerivedLoopRecord(0, this, std::vector<CHxBoundLoop*>{loop});
  }
  if (!r) return false;
  r->apply();
  m_removeRecords.push_back(r);
  return true;
}

int CHxHatchLoopBuilder::undoLastAdd() {
  if (int(m_addRecords.size()) <= m_recordMark) return 0;
  ILoopRecord* r = m_addRecords.back();
  m_addRecords.pop_back();
  int result = r->revert();
  delete r;
  return result;
}

int CHxHatchLoopBuilder::undoAddsToMark() {
  while (int(m_addRecords.size()) > m_recordMark) {
    ILoopRecord* r = m_addRecords.back();
    m_addRecords.pop_back();
    r->revert();
    delete r;
  }
  return int(m_addRecords.size());
}

int CHxHatchLoopBuilder::undoLastRemove() {
  if (m_removeRecords.empty()) return 0;
  ILoopRecord* r = m_removeRecords.back();
  m_removeRecords.pop_back();
  int result = r->revert();
  delete r;
  return result;
}

void CHxHatchLoopBuilder::undoAllRemoves() {
  while (!m_removeRecords.empty()) undoLastRemove();
}

void CHxHatchLoopBuilder::discardRemoves() {
  for (ILoopRecord* r : m_removeRecords) delete r;
  m_removeRecords.clear();
}

void CHxHatchLoopBuilder::clearSelectedObjects() {
  unhighlightObjectSet(m_selectedObjects);
  m_selectedObjects.clear();
}

bool CHxHatchLoopBuilder::hasLoopChanges() const {
  int index = 0;
  for (ILoopRecord* r : m_addRecords) {
    if (index < m_recordMark) {
      if (r->type() == 1)
        for (CHxBoundLoop* loop : static_cast<CDerivedLoopRecord*>(r)->loops())
          if (!loop->m_active) return true;
    } else if (r->type() == 1) {
      for (CHxBoundLoop* loop : static_cast<CDerivedLoopRecord*>(r)->loops())
        if (loop->m_active) return true;
    }
    ++index;
  }
  if (!m_selectedObjects.empty()) return true;
  for (DrawnBoundaryInfo* d : m_drawnBoundaries)
    if (d->active) return true;
  return false;
}

int CHxHatchLoopBuilder::boundaryCount() const {
  int n = 0;
  for (CHxBoundLoop* loop : m_loops)
    if (loop->m_active) ++n;
  for (DrawnBoundaryInfo* d : m_drawnBoundaries)
    if (d->active) ++n;
  return n + int(m_selectedObjects.size());
}

CHxBoundLoop* CHxHatchLoopBuilder::findLoopByBoundaryEntity(const OdDbObjectId& id) const {
  for (CHxBoundLoop* loop : m_loops)
    if (loop->m_active && loop->m_boundaryEntityIds.contains(id)) return loop;
  return nullptr;
}

bool CHxHatchLoopBuilder::canConvertToPolylines() const {
  for (CHxBoundLoop* loop : m_loops) {
    if (!loop->m_active || !loop->m_edges) continue;
    for (const OdGeCurve2d* c : *loop->m_edges)
      if (!c || (c->type() != OdGe::kLineSeg2d && c->type() != OdGe::kCircArc2d)) return false;
  }
  return true;
}

// ---- highlighting and visibility

void CHxHatchLoopBuilder::highlightId(const OdDbObjectId& id) {
  OdDbObject* o = openForRead(id);
  if (!o) return;
  if (OdDbEntity* e = OdDbEntity::cast(o).get()) e->highlight(OdDbFullSubentPath(), false);
  closeObject(o);
}

void CHxHatchLoopBuilder::unhighlightId(const OdDbObjectId& id) {
  OdDbObject* o = openForRead(id);
  if (!o) return;
  if (OdDbEntity* e = OdDbEntity::cast(o).get()) e->unhighlight(OdDbFullSubentPath(), false);
  closeObject(o);
}

void CHxHatchLoopBuilder::highlightIds(const OdDbObjectIdArray& ids) {
  for (const OdDbObjectId& id : ids) highlightId(id);
}

void CHxHatchLoopBuilder::unhighlightIds(const OdDbObjectIdArray& ids) {
  for (const OdDbObjectId& id : ids) unhighlightId(id);
}

void CHxHatchLoopBuilder::highlightObjectSet(const std::set<OdDbObjectId>& set) {
  for (const OdDbObjectId& id : set) highlightId(id);
}

void CHxHatchLoopBuilder::unhighlightObjectSet(const std::set<OdDbObjectId>& set) {
  for (const OdDbObjectId& id : set) unhighlightId(id);
}

void CHxHatchLoopBuilder::setIdsVisible(const OdDbObjectIdArray& ids, bool visible) {
  for (const OdDbObjectId& id : ids) {
    OdDbObject* o = openForWrite(id);
    if (!o) continue;
    if (OdDbEntity* e = OdDbEntity::cast(o).get()) e->setVisibility(visible ? OdDb::kVisible : OdDb::kInvisible, true);
    closeObject(o);
  }
}

void CHxHatchLoopBuilder::eraseIds(const OdDbObjectIdArray& ids) {
  for (const OdDbObjectId& id : ids)
    if (m_eraseObjectCall) m_eraseObjectCall->invoke(id);
}

bool CHxHatchLoopBuilder::highlightBoundary(const OdDbObjectId& id, bool on) {
  bool drawn = false;
  for (DrawnBoundaryInfo* d : m_drawnBoundaries)
    if (d->active && d->id == id) drawn = true;
  if (drawn || m_selectedObjects.count(id)) {
    if (on)
      highlightId(id);
    else
      unhighlightId(id);
    return true;
  }
  CHxBoundLoop* loop = findLoopByBoundaryEntity(id);
  if (!loop) return false;
  if (on)
    highlightIds(loop->m_boundaryEntityIds);
  else
    unhighlightIds(loop->m_boundaryEntityIds);
  return true;
}

double getCurrentUcsWithElevation() {
  OdGeMatrix3d ucs;
  double elevation = 0.0;
  lmutads::getVar(L"ELEVATION", elevation, true);
  if (!hxedGetCurrentUCS(ucs)) return elevation;
  OdGePoint3d origin = ucs.getCsOrigin();
  OdGeVector3d z = ucs.getCsZAxis();
  if (z.isZeroLength()) return elevation;
  return (origin - OdGePoint3d::kOrigin).dotProduct(z.normal()) + elevation;
}
