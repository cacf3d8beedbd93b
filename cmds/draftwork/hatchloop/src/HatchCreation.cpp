// Hatches made from everything the builder recorded (picked loops, selected
// objects, drawn boundaries), or an existing hatch rebuilt from it: loops
// nested into groups, the caller's settings, the origin, the density check,
// explosion and the draw order against the boundaries.
#include "HatchLoopBuilder.h"

#include <algorithm>

#include "BoundLoop.h"
#include "DbAnnotationScale.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbSortentsTable.h"
#include "DbTransactionManager.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "HatchLoopGeometry.h"
#include "HxApDocManager.h"
#include "LoopNesting.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

OdDbDatabase* hostDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdDbSortentsTablePtr currentSortentsTable() {
  OdDbDatabase* db = hostDatabase();
  if (!db) return OdDbSortentsTablePtr();
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForRead));
  if (space.isNull()) return OdDbSortentsTablePtr();
  return space->getSortentsTable(OdDb::kForRead, false);
}

// Puts the objects under (3) or over (4) the reference, or to the bottom
// (1) or the top (2) of their space, through the space's draw-order table.
void inheritDrawOrder(const OdDbObjectId& reference, const OdDbObjectIdArray& ids, int kind) {
  if (ids.isEmpty() || kind < 1 || kind > 4) return;
  if ((kind == 3 || kind == 4) && reference.isNull()) return;
  OdDbEntityPtr first = OdDbEntity::cast(ids[0].openObject(OdDb::kForRead));
  if (first.isNull()) return;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(first->ownerId().openObject(OdDb::kForWrite));
  first.release();
  if (block.isNull()) return;
  OdDbObjectIdArray current;
  OdDbSortentsTablePtr table = block->getSortentsTable(OdDb::kForRead, false);
  if (!table.isNull())
    table->getFullDrawOrder(current);
  else
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) current.append(it->objectId());
  OdDbObjectIdArray moving, wanted;
  for (const OdDbObjectId& id : current)
    if (ids.contains(id)) moving.append(id);
  for (const OdDbObjectId& id : current) {
    if (ids.contains(id)) continue;
    if (kind == 3 && id == reference) wanted.append(moving);
    wanted.append(id);
    if (kind == 4 && id == reference) wanted.append(moving);
  }
  if (kind == 1) wanted.insert(wanted.begin(), moving.begin(), moving.end());
  if (kind == 2) wanted.append(moving);
  if (wanted == current) return;
  table.release();
  table = block->getSortentsTable(OdDb::kForWrite, true);
  if (!table.isNull()) table->setRelativeDrawOrder(wanted);
}

}  // namespace

int drawOrderRelation(const OdDbObjectId& a, const OdDbObjectId& b) {
  OdDbSortentsTablePtr table = currentSortentsTable();
  if (!table.isNull()) return table->firstEntityIsDrawnBeforeSecond(a, b) ? 3 : 4;
  return a < b ? 3 : 4;
}

bool findDrawOrderReference(const OdDbObjectIdArray& ids, int mode, OdDbObjectId& out) {
  if (ids.isEmpty()) return false;
  out = ids[0];
  if (ids.size() == 1) return true;
  if (mode != 3 && mode != 4) return false;
  OdDbSortentsTablePtr table = currentSortentsTable();
  for (unsigned i = 1; i < ids.size(); ++i) {
    if (!table.isNull()) {
      if (drawOrderRelation(out, ids[i]) != mode) out = ids[i];
    } else if ((mode == 3 && ids[i] < out) || (mode == 4 && ids[i] > out)) {
      out = ids[i];
    }
  }
  return true;
}

bool hatchLoopFromHatch(const OdDbHatch* hatch, int index, CHxBoundLoop*& out) {
  out = nullptr;
  OdInt32 type = 0;
  OdGeCurve2dPtrArray edges;
  OdIntArray codes;
  bool asEdges = false;
  try {
    hatch->getLoopAt(index, type, edges, codes);
    asEdges = !(type & OdDbHatch::kPolyline);
  } catch (const OdError&) {
  }
  if (asEdges) {
    auto* e = new OdGeCurve2dPtrArray(edges);
    out = new CHxBoundLoop(type, e, new OdIntArray(codes));
  } else {
    deleteCurves(edges);
    auto* v = new OdGePoint2dArray;
    auto* b = new OdGeDoubleArray;
    try {
      hatch->getLoopAt(index, type, *v, *b);
    } catch (const OdError&) {
      delete v;
      delete b;
      return false;
    }
    out = new CHxBoundLoop(type, v, b);
  }
  out->m_assocIds = hatch->getAssocObjIdsAt(index);
  int seed = -1;
  if ((type & OdDbHatch::kDerived) && hatch->getSeepPointIndex(index, seed) == eOk && seed < hatch->numSeedPoints())
    out->m_seedPoint = hatch->getSeedPointAt(seed);
  out->m_closed = (type & OdDbHatch::kNotClosed) ? 0 : 1;
  return true;
}

void removeAllHatchLoops(OdDbHatch* hatch) {
  for (int i = hatch->numLoops(); i-- > 0;) hatch->removeLoopAt(i);
  hatch->removeAssocObjIds();
  for (int i = hatch->numSeedPoints(); i-- > 0;) hatch->removeSeedPointAt(i);
}

void reportHatchEvaluation(int result) {
  if (result == 420)
    hxedPrompt(ResText(20906, L"\n填充图案太密，将显示为SOLID填充，请调整填充比例或调整HPMAXLINES的数值。").load());
  else if (result != 0)
    hxedPrompt(ResText(20907, L"\n无法对边界进行图案填充。").load());
}

bool makeHatchAnnotative(OdDbHatch* hatch) {
  if (!hatch) return false;
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(hatch->queryX(OdDbAnnotativeObjectPE::desc()));
  if (pe.isNull()) return false;
  return pe->setAnnotative(hatch, true) == eOk;
}

OdDbObjectIdArray CHxHatchLoopBuilder::loadHatchLoops(OdDbObjectIdArray& out, OdDbHatch* hatch, bool highlight,
                                                      double elevation) {
  OdDbObjectIdArray result;
  if (m_recordMark != 0 || !m_loops.empty() || !hatch) return result;
  std::vector<CHxBoundLoop*> kept;
  for (int i = 0; i < hatch->numLoops(); ++i) {
    CHxBoundLoop* loop = nullptr;
    if (!hatchLoopFromHatch(hatch, i, loop)) continue;
    OdDbObjectIdArray ids = loopBoundaryEntities(loop, hatch->normal(), false, elevation);
    attachLoopEntities(loop, ids);
    result.append(ids);
    kept.push_back(loop);
  }
  ILoopRecord* r = new CDerivedLoopRecord(1, this, kept);
  r->apply();
  m_addRecords.push_back(r);
  m_recordMark = OdInt32(m_addRecords.size());
  if (highlight) highlightIds(result);
  out.append(result);
  return result;
}

bool CHxHatchLoopBuilder::placeHatchOrigin(OdDbHatch* hatch, OdInt32 originMode, OdGePoint2d* origin) {
  if (!hatch || hatch->numLoops() == 0) return false;
  OdGePoint2d o = origin ? *origin : OdGePoint2d();
  if (originMode >= 1 && originMode <= 5) {
    OdGeVector3d normal = hatch->normal();
    double elevation = hatch->elevation();
    hatch->setNormal(OdGeVector3d::kZAxis);
    hatch->setElevation(0.0);
    OdGeExtents3d ext;
    hatch->getGeomExtents(ext);
    hatch->setNormal(normal);
    hatch->setElevation(elevation);
    OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
    OdGePoint3d lo = toWorld * ext.minPoint(), hi = toWorld * ext.maxPoint();
    double a[3] = {lo.x, lo.y, lo.z}, b[3] = {hi.x, hi.y, hi.z}, ua[3], ub[3];
    hxdbWcs2Ucs(a, ua, false);
    hxdbWcs2Ucs(b, ub, false);
    switch (originMode) {
      case 1: o.set(ua[0], ua[1]); break;
      case 2: o.set(ub[0], ua[1]); break;
      case 3: o.set(ub[0], ub[1]); break;
      case 4: o.set(ua[0], ub[1]); break;
      default: o.set((ua[0] + ub[0]) / 2.0, (ua[1] + ub[1]) / 2.0); break;
    }
    if (origin) *origin = o;
  }
  hatch->setOriginPoint(o);
  return m_hatchSettingsCall ? m_hatchSettingsCall->invoke(hatch) : true;
}

bool CHxHatchLoopBuilder::finishHatch(OdDbHatch** hatchPtr, OdInt32 originMode, OdGePoint2d* origin, bool annotative,
                                      OdDbObjectIdArray& created, bool explode) {
  OdDbHatch* hatch = *hatchPtr;
  if (!placeHatchOrigin(hatch, originMode, origin)) return true;
  if (annotative) makeHatchAnnotative(hatch);
  bool hasAssoc = false;
  for (int i = 0; i < hatch->numLoops(); ++i)
    if (!hatch->getAssocObjIdsAt(i).isEmpty()) hasAssoc = true;
  if (hatch->associative() && !hasAssoc) hatch->setAssociative(false);
  if (!hatch->associative() && hasAssoc) hatch->setAssociative(true);
  if (hatch->hatchObjectType() == OdDbHatch::kHatchObject) {
    int result = hatch->evaluateHatch(true);
    if (result == 420) {
      reportHatchEvaluation(result);
    } else if (result != 0) {
      reportHatchEvaluation(result);
      if (hatch->isPersistent())
        hatch->close();
      hatch->release();
      *hatchPtr = nullptr;
      return false;
    }
  }
  if (!explode) {
    bool resident = hatch->isPersistent();
    OdDbObjectId id = resident ? hatch->objectId() : postEntity(hatch);
    if (resident) {
      hatch->close();
      hatch->release();
    }
    *hatchPtr = nullptr;
    if (id.isValid()) created.append(id);
    return true;
  }
  OdRxObjectPtrArray pieces;
  if (hatch->explode(pieces) != eOk) {
    OdDbObjectId id = hatch->isPersistent() ? hatch->objectId() : postEntity(hatch);
    *hatchPtr = nullptr;
    if (id.isValid()) created.append(id);
    return true;
  }
  for (const OdRxObjectPtr& o : pieces) {
    OdDbEntityPtr e = OdDbEntity::cast(o);
    if (e.isNull()) continue;
    OdDbObjectId id = postEntity(e.detach());
    if (id.isValid()) created.append(id);
  }
  if (hatch->objectId().isValid()) {
    if (hatch->isWriteEnabled() || hatch->upgradeOpen() == eOk) hatch->erase(true);
    hatch->close();
  }
  hatch->release();
  *hatchPtr = nullptr;
  return true;
}

bool CHxHatchLoopBuilder::createHatch(HatchCreateOptions& o) {
  OdDbDatabase* db = hostDatabase();
  if (!db) return false;
  db->startTransaction();
  OdGeVector3d normal;
  double elevation = 0.0;
  OdDbObjectIdArray refs;
  int startIndex = 0;
  int rememberedRelation = 0;
  OdDbObjectIdArray oldAssoc;
  if (o.hatch) {
    normal = o.hatch->normal();
    elevation = o.hatch->elevation();
    if (!o.hatch->isWriteEnabled() && o.hatch->upgradeOpen() != eOk) {
      db->abortTransaction();
      return false;
    }
    for (int i = 0; i < o.hatch->numLoops(); ++i) oldAssoc.append(o.hatch->getAssocObjIdsAt(i));
    if (o.separate) {
      if (o.drawOrder == 0 && !oldAssoc.isEmpty()) rememberedRelation = drawOrderRelation(o.hatch->objectId(), oldAssoc[0]);
      if (m_recordMark == 0) {
        OdDbObjectIdArray shown;
        loadHatchLoops(shown, o.hatch, false, o.hatch->elevation());
      }
      removeAllHatchLoops(o.hatch);
      startIndex = 0;
    } else if (hasLoopChanges()) {
      removeAllHatchLoops(o.hatch);
      startIndex = 0;
    } else {
      if (o.drawOrder == 3 || o.drawOrder == 4) refs.append(oldAssoc);
      startIndex = m_recordMark;
    }
    o.hatch->setAssociative(o.associative);
    if (o.transparency) o.hatch->setTransparency(*o.transparency, true);
    if (o.layer) o.hatch->setLayer(o.layer, true);
  } else {
    elevation = getCurrentUcsWithElevation();
    normal = ucsXDir().crossProduct(ucsYDir()).normal();
  }
  // Objects evaluated afresh.
  OdDbObjectIdArray S;
  if (!m_selectedObjects.empty()) {
    for (const OdDbObjectId& id : m_selectedObjects) {
      if (findLoopByBoundaryEntity(id)) continue;
      S.append(id);
      if (o.associative && !m_keepDrawnBoundaries)
        for (DrawnBoundaryInfo* d : m_drawnBoundaries)
          if (d->id == id) o.associative = false;
    }
  } else {
    for (DrawnBoundaryInfo* d : m_drawnBoundaries)
      if (d->active) S.append(d->id);
    if (!S.isEmpty() && !m_keepDrawnBoundaries) o.associative = false;
  }
  std::vector<CHxBoundLoop*> L;
  int index = 0;
  for (ILoopRecord* r : m_addRecords) {
    if (index++ < startIndex || r->type() != 1) continue;
    for (CHxBoundLoop* loop : static_cast<CDerivedLoopRecord*>(r)->loops())
      if (loop->m_active && std::find(m_loops.begin(), m_loops.end(), loop) != m_loops.end()) L.push_back(loop);
  }
  if (!S.isEmpty()) {
    CHxBoundLoopBuilder fresh(false, false);
    fresh.CHxBoundLoopBuilder::createHatchBuilder(true);
    fresh.setPlaneNormal(normal);
    fresh.setCurveCount(0);
    fresh.addEntities(S, false);
    if (fresh.evaluate(false) == RTNORM) {
      std::vector<CHxBoundLoop*> got;
      fresh.collectLoops(got);
      fresh.collectTextLoops(got);
      for (CHxBoundLoop* loop : got) {
        // Objects fed as a set make loops of their own, closed ones only.
        if (!loop->m_closed) {
          delete loop;
          continue;
        }
        L.push_back(loop);
        m_loops.push_back(loop);
      }
    }
  }
  CHxLoopNesting nesting(normal, L);
  nesting.sort();
  OdDbObjectIdArray created;
  OdDbHatch* current = o.hatch;
  bool first = true;
  auto newHatch = [&]() {
    OdDbHatchPtr h = OdDbHatch::createObject();
    h->setDatabaseDefaults(db);
    h->setNormal(normal);
    h->setElevation(elevation);
    h->setAssociative(o.associative);
    if (o.transparency) h->setTransparency(*o.transparency, true);
    if (o.layer) h->setLayer(o.layer, true);
    return h.detach();
  };
  auto writeGroup = [&](const std::vector<CHxBoundLoop*>& group) -> bool {
    for (CHxBoundLoop* loop : group) {
      if (!current) current = first && o.hatch ? o.hatch : newHatch();
      first = false;
      OdDbObjectIdArray ids;
      if (loop->writeToHatch(current, this, current->numLoops(), &o.retainMode, ids)) refs.append(ids);
    }
    if (!current) return true;
    OdDbHatch* h = current;
    if (o.hatch == h) h->addRef();
    bool ok = finishHatch(&h, o.originMode, o.origin, o.annotative, created, o.explode);
    if (h) {
      // Refused by the settings call: a new hatch is dropped.
      if (h != o.hatch) h->release();
      else h->release();
    }
    current = nullptr;
    return ok;
  };
  if (o.separate) {
    for (int p = 0; p < nesting.externalCount(); ++p) {
      std::vector<CHxBoundLoop*> group;
      if (!nesting.nestOne(p, group)) continue;
      writeGroup(group);
    }
  } else {
    std::vector<CHxBoundLoop*> all;
    nesting.nestAll(all);
    if (!all.empty() && !writeGroup(all)) {
      db->abortTransaction();
      return false;
    }
  }
  if (o.drawOrder == 0) {
    if (o.hatch && o.separate && created.size() >= 2) {
      OdDbObjectIdArray others(created);
      others.removeAt(0);
      inheritDrawOrder(created[0], others, 3);
      OdDbObjectId reference;
      if (rememberedRelation && findDrawOrderReference(oldAssoc, rememberedRelation, reference))
        inheritDrawOrder(reference, others, rememberedRelation);
    }
  } else if (o.drawOrder == 1 || o.drawOrder == 2) {
    if (!created.isEmpty()) inheritDrawOrder(OdDbObjectId(), created, o.drawOrder);
  } else if (o.drawOrder == 3 || o.drawOrder == 4) {
    OdDbObjectId reference;
    if (findDrawOrderReference(refs, o.drawOrder, reference)) inheritDrawOrder(reference, created, o.drawOrder);
  }
  if (created.isEmpty()) {
    db->abortTransaction();
    return false;
  }
  db->endTransaction();
  return true;
}
