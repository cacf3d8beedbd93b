// What happens to an entity before or instead of a curve conversion: the
// three dispatchers, transformed copies and explosion, block references
// with their attributes, text-like entities kept aside, and regions turned
// into ready loops.
#include "RxClass.h"
#include "BoundLoopBuilder.h"

#include <cmath>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbFcf.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbPolyline.h"
#include "DbRasterImage.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbViewport.h"
#include "DbXline.h"
#include "GeCurve3d.h"
#include "GeHatchBuilder.h"
#include "RxDictionary.h"
#include "hxdbUcs.h"
#include "lmutadsObject.h"

namespace {

const OdRxClass* tableClass() {
  OdRxDictionaryPtr dict = odrxClassDictionary();
  return dict.isNull() ? nullptr : OdRxClass::cast(dict->getAt(L"OdDbTable")).get();
}

bool isA(const OdDbEntity* e, const OdRxClass* c) { return e && c && e->isKindOf(c); }

}  // namespace

bool CHxBoundLoopBuilder::addCurveEntity(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (!e) return false;
  // Construction lines are rays here: test them first.
  if (const OdDbLine* l = OdDbLine::cast(e).get()) return addLine(l, tag, xf), true;
  if (const OdDbArc* a = OdDbArc::cast(e).get()) return addArc(a, tag, xf), true;
  if (const OdDbXline* x = OdDbXline::cast(e).get()) return addXline(x, tag, xf), true;
  if (const OdDbRay* r = OdDbRay::cast(e).get()) return addRay(r, tag, xf), true;
  if (const OdDbCircle* c = OdDbCircle::cast(e).get()) return addCircle(c, tag, xf), true;
  if (const OdDbEllipse* el = OdDbEllipse::cast(e).get()) return addEllipse(el, tag, xf), true;
  if (const OdDbSpline* s = OdDbSpline::cast(e).get()) return addSpline(s, tag, xf), true;
  if (const OdDbPolyline* p = OdDbPolyline::cast(e).get()) return addPolyline(p, tag, xf), true;
  if (const OdDbViewport* v = OdDbViewport::cast(e).get()) return addViewport(v, tag, xf), true;
  if (const OdDbRasterImage* i = OdDbRasterImage::cast(e).get()) return addRasterImage(i, tag, xf), true;
  if (const OdDbFace* f = OdDbFace::cast(e).get()) return addFace(f, tag, xf), true;
  if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(e).get()) return add2dPolyline(p2, tag, xf), true;
  if (const OdDb3dPolyline* p3 = OdDb3dPolyline::cast(e).get()) return add3dPolyline(p3, tag, xf), true;
  if (const OdDbBlockReference* b = OdDbBlockReference::cast(e).get()) {
    if (!e->isKindOf(OdDbMInsertBlock::desc()) && !isA(e, tableClass())) return addBlockReference(b, tag, xf), true;
  }
  return false;
}

bool CHxBoundLoopBuilder::addAnnotationEntity(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (!e) return false;
  if (const OdDbText* t = OdDbText::cast(e).get()) return addText(t, tag, xf), true;
  if (const OdDbMText* m = OdDbMText::cast(e).get()) return addMText(m, tag, xf), true;
  OdRxDictionaryPtr dict = odrxClassDictionary();
  const OdRxClass* arcText = dict.isNull() ? nullptr : OdRxClass::cast(dict->getAt(L"OdDbArcAlignedText")).get();
  if (isA(e, arcText)) return addArcAlignedText(e, tag, xf), true;
  if (const OdDbFcf* f = OdDbFcf::cast(e).get()) return addFcf(f, tag, xf), true;
  if (const OdDbDimension* d = OdDbDimension::cast(e).get()) return addDimension(d, tag, xf), true;
  if (const OdDbTrace* tr = OdDbTrace::cast(e).get()) return addTrace(tr, tag, xf), true;
  if (const OdDbSolid* s = OdDbSolid::cast(e).get()) return addSolid(s, tag, xf), true;
  return false;
}

void CHxBoundLoopBuilder::explodeEntity(const OdDbEntity* e, OdRxObjectPtrArray& pieces) const {
  if (!e || isExcluded(e)) return;
  e->explode(pieces);
}

bool CHxBoundLoopBuilder::addExploded(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdRxObjectPtrArray pieces;
  explodeEntity(e, pieces);
  for (const OdRxObjectPtr& o : pieces) {
    const OdDbEntity* piece = OdDbEntity::cast(o).get();
    if (!piece || isExcluded(piece)) continue;
    if (!addCurveEntity(piece, tag, xf))
      if (!addAnnotationEntity(piece, tag, xf)) addExploded(piece, tag, xf);
  }
  return true;
}

bool CHxBoundLoopBuilder::feedTransformedCopy(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (!xf) return addEntity(e, tag, nullptr);
  OdDbEntityPtr copy;
  if (e->getTransformedCopy(*xf, copy) == eOk && !copy.isNull()) {
    addEntity(copy.get(), tag, nullptr);
    return true;
  }
  OdRxObjectPtrArray pieces;
  explodeEntity(e, pieces);
  for (const OdRxObjectPtr& o : pieces) {
    const OdDbEntity* piece = OdDbEntity::cast(o).get();
    if (!piece || isExcluded(piece)) continue;
    feedTransformedCopy(piece, tag, xf);
  }
  return false;
}

void CHxBoundLoopBuilder::makeCurves(const OdDbEntity* e, HxCurve3dArray& out) {
  OdGeCurve3d* c = nullptr;
  if (const OdDbLine* l = OdDbLine::cast(e).get())
    convertLine(l, nullptr, c, nullptr, false);
  else if (const OdDbXline* x = OdDbXline::cast(e).get())
    convertXline(x, nullptr, c, nullptr, false);
  else if (const OdDbRay* r = OdDbRay::cast(e).get())
    convertRay(r, nullptr, c, nullptr, false);
  else if (const OdDbArc* a = OdDbArc::cast(e).get())
    convertArc(a, nullptr, c, nullptr, false);
  else if (const OdDbCircle* ci = OdDbCircle::cast(e).get())
    convertCircle(ci, nullptr, c, nullptr, false);
  else if (const OdDbEllipse* el = OdDbEllipse::cast(e).get())
    convertEllipse(el, nullptr, c, nullptr, false);
  else if (const OdDbSpline* s = OdDbSpline::cast(e).get())
    convertSpline(s, nullptr, c, nullptr, false, true);
  else if (const OdDbPolyline* p = OdDbPolyline::cast(e).get())
    convertPolyline(p, nullptr, out, nullptr, false);
  if (c) out.append(c);
}

void CHxBoundLoopBuilder::deferEntity(const OdDbObjectId* tag, const OdDbEntity* e, const OdGeMatrix3d* xf) {
  OdDbEntityPtr copy = OdDbEntity::cast(e->clone());
  if (copy.isNull()) return;
  if (xf) copy->transformBy(*xf);
  m_deferredEntities.push_back(new BLDeferredEntity(tag ? boundTagOf(*tag) : nullptr, copy.detach()));
}

bool CHxBoundLoopBuilder::addBlockReference(const OdDbBlockReference* e, const OdDbObjectId* tag,
                                            const OdGeMatrix3d* xf) {
  OdGeMatrix3d entityXf = e->blockTransform();
  if (xf) entityXf = (*xf) * entityXf;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(e->blockTableRecord().openObject(OdDb::kForRead));
  if (!block.isNull()) {
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
      const OdDbObjectId id = it->objectId();
      if (isExcluded(id.objectClass())) continue;
      if (id.objectClass() && id.objectClass()->isDerivedFrom(OdDbAttributeDefinition::desc())) continue;
      OdDbEntityPtr sub = OdDbEntity::cast(id.openObject(OdDb::kForRead));
      if (sub.isNull()) continue;
      if (m_hatchMode && (lmutads::isObjFrozened(sub.get()) || lmutads::isObjOffed(sub.get()))) continue;
      if (sub->visibility() == OdDb::kInvisible) continue;
      addEntity(sub.get(), tag, &entityXf);
    }
  }
  if (m_attMode != 0) {
    for (OdDbObjectIteratorPtr it = e->attributeIterator(); !it->done(); it->step()) {
      OdDbAttributePtr att = OdDbAttribute::cast(it->objectId().openObject(OdDb::kForRead));
      if (att.isNull()) continue;
      if (m_attMode == 1 && att->isInvisible()) continue;
      if (lmutads::isObjFrozened(att.get()) || lmutads::isObjOffed(att.get())) continue;
      addEntity(att.get(), tag, xf);
    }
  }
  return true;
}

bool CHxBoundLoopBuilder::addText(const OdDbText* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (const OdDbAttribute* att = OdDbAttribute::cast(e).get()) {
    // A single-line attribute is outlined as the text it shows.
    OdDbTextPtr t = OdDbText::createObject();
    if (e->database()) t->setPropertiesFrom(e, false);
    t->setNormal(att->normal());
    t->setPosition(att->position());
    t->setTextString(att->textString());
    t->setTextStyle(att->textStyle());
    t->setHeight(att->height());
    t->setRotation(att->rotation());
    t->setWidthFactor(att->widthFactor());
    t->setOblique(att->oblique());
    t->setHorizontalMode(att->horizontalMode());
    t->setVerticalMode(att->verticalMode());
    t->setAlignmentPoint(att->alignmentPoint());
    t->mirrorInX(att->isMirroredInX());
    t->mirrorInY(att->isMirroredInY());
    t->setThickness(att->thickness());
    deferEntity(tag, t.get(), xf);
    return true;
  }
  deferEntity(tag, e, xf);
  return true;
}

bool CHxBoundLoopBuilder::addMText(const OdDbMText* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  if (!e->database()) {
    OdDbMTextPtr copy = OdDbMText::cast(e->clone());
    if (copy.isNull()) return false;
    copy->setDatabaseDefaults();
    deferEntity(tag, copy.get(), xf);
    return true;
  }
  deferEntity(tag, e, xf);
  return true;
}

bool CHxBoundLoopBuilder::addDimension(const OdDbDimension* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  OdRxObjectPtrArray pieces;
  explodeEntity(e, pieces);
  for (const OdRxObjectPtr& o : pieces) {
    if (const OdDbMText* m = OdDbMText::cast(o).get())
      addMText(m, tag, xf);
    else if (const OdDbText* t = OdDbText::cast(o).get())
      deferEntity(tag, t, xf);
  }
  return true;
}

bool CHxBoundLoopBuilder::addArcAlignedText(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  // Arc-aligned text is outlined through the single-line texts it explodes
  // into.
  OdRxObjectPtrArray pieces;
  explodeEntity(e, pieces);
  for (const OdRxObjectPtr& o : pieces)
    if (const OdDbText* t = OdDbText::cast(o).get()) deferEntity(tag, t, xf);
  return true;
}

bool CHxBoundLoopBuilder::addFcf(const OdDbFcf* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  deferEntity(tag, e, xf);
  return true;
}

bool CHxBoundLoopBuilder::addSolid(const OdDbSolid* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  deferEntity(tag, e, xf);
  return true;
}

bool CHxBoundLoopBuilder::addTrace(const OdDbTrace* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf) {
  deferEntity(tag, e, xf);
  return true;
}

// ---- regions

namespace {

OdGePoint3d startOf(const OdGeCurve3d* c) {
  OdGePoint3d p;
  c->hasStartPoint(p);
  return p;
}

OdGePoint3d endOf(const OdGeCurve3d* c) {
  OdGePoint3d p;
  c->hasEndPoint(p);
  return p;
}

bool meets(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b); }

// Orders open pieces into one chain by their nearest ends.
void orientByNearestEnds(OdGeCurve3dPtrArray& curves) {
  if (curves.size() < 2) return;
  OdGeCurve3d* a = curves[0];
  OdGeCurve3d* b = curves[1];
  OdGePoint3d as = startOf(a), ae = endOf(a), bs = startOf(b), be = endOf(b);
  if (meets(ae, bs)) {
  } else if (meets(ae, be)) {
    b->reverseParam();
  } else if (meets(as, bs)) {
    a->reverseParam();
  } else if (meets(as, be)) {
    a->reverseParam();
    b->reverseParam();
  } else {
    double ee = ae.distanceTo(be), es = ae.distanceTo(bs), ss = as.distanceTo(bs), se = as.distanceTo(be);
    if (ee < es && ee < ss && ee < se) {
      b->reverseParam();
    } else if (es < ss && es < se) {
    } else if (se < ss) {
      a->reverseParam();
      b->reverseParam();
    } else {
      a->reverseParam();
    }
  }
  OdGePoint3d p = endOf(b);
  for (unsigned i = 2; i < curves.size(); ++i) {
    OdGeCurve3d* c = curves[i];
    OdGePoint3d s = startOf(c), e = endOf(c);
    if (meets(s, p)) {
      p = e;
    } else if (meets(e, p)) {
      c->reverseParam();
      p = endOf(c);
    } else {
      if (s.distanceTo(p) > e.distanceTo(p)) c->reverseParam();
      p = endOf(c);
    }
  }
}

}  // namespace

void CHxBoundLoopBuilder::explodeRegion(const OdDbRegion* region, const OdDbObjectId& id,
                                        OdArray<HxCurve3dArray>& loops, OdArray<OdVoidPtrArray>& tags) {
  OdRxObjectPtrArray pieces;
  if (region->explode(pieces) != eOk || pieces.isEmpty()) return;
  void* tag = boundTagOf(id);
  OdGeCurve3dPtrArray pending;
  for (const OdRxObjectPtr& o : pieces) {
    if (const OdDbRegion* sub = OdDbRegion::cast(o).get()) {
      explodeRegion(sub, id, loops, tags);
      continue;
    }
    const OdDbCurve* curve = OdDbCurve::cast(o).get();
    if (!curve) continue;
    CHxBoundLoopBuilder maker(true, false);
    maker.setPlaneNormal(ucsXDir().crossProduct(ucsYDir()).normal());
    HxCurve3dArray made;
    maker.makeCurves(curve, made);
    for (OdGeCurve3d* c : made) {
      if (c->isClosed()) {
        HxCurve3dArray one;
        one.append(c);
        OdVoidPtrArray t;
        t.append(tag);
        loops.append(one);
        tags.append(t);
      } else {
        pending.append(c);
      }
    }
  }
  // Chain the open pieces into closed loops, at most one per pass.
  std::vector<bool> placed(pending.size(), false);
  for (unsigned pass = 0; pass < pending.size(); ++pass) {
    int first = -1;
    for (unsigned i = 0; i < pending.size(); ++i)
      if (!placed[i]) {
        first = int(i);
        break;
      }
    if (first < 0) break;
    std::vector<unsigned> chain{unsigned(first)};
    std::vector<bool> used = placed;
    used[unsigned(first)] = true;
    OdGePoint3d freeEnd = endOf(pending[unsigned(first)]);
    OdGePoint3d chainStart = startOf(pending[unsigned(first)]);
    bool closed = false;
    std::vector<bool> reversed(pending.size(), false);
    while (true) {
      int next = -1;
      for (unsigned i = 0; i < pending.size() && next < 0; ++i)
        if (!used[i] && meets(startOf(pending[i]), freeEnd)) next = int(i);
      bool rev = false;
      if (next < 0)
        for (unsigned i = 0; i < pending.size() && next < 0; ++i)
          if (!used[i] && meets(endOf(pending[i]), freeEnd)) {
            next = int(i);
            rev = true;
          }
      if (next < 0) break;
      used[unsigned(next)] = true;
      reversed[unsigned(next)] = rev;
      chain.push_back(unsigned(next));
      freeEnd = rev ? startOf(pending[unsigned(next)]) : endOf(pending[unsigned(next)]);
      if (chain.size() >= 2 && meets(freeEnd, chainStart)) {
        closed = true;
        break;
      }
    }
    if (!closed) break;
    HxCurve3dArray loop;
    OdVoidPtrArray t;
    for (unsigned k : chain) {
      if (reversed[k]) pending[k]->reverseParam();
      placed[k] = true;
      loop.append(pending[k]);
      t.append(tag);
    }
    loops.append(loop);
    tags.append(t);
  }
  HxCurve3dArray rest;
  OdVoidPtrArray restTags;
  for (unsigned i = 0; i < pending.size(); ++i)
    if (!placed[i]) {
      rest.append(pending[i]);
      restTags.append(tag);
    }
  if (!rest.isEmpty()) {
    orientByNearestEnds(rest);
    loops.append(rest);
    tags.append(restTags);
  }
}

void CHxBoundLoopBuilder::addRegionLoops() {
  if (!m_geBuilder) return;
  OdArray<HxCurve3dArray> loops;
  OdArray<OdVoidPtrArray> tags;
  for (const OdDbObjectId& id : m_regions) {
    OdDbRegionPtr region = OdDbRegion::cast(id.openObject(OdDb::kForRead));
    if (region.isNull()) continue;
    explodeRegion(region.get(), id, loops, tags);
  }
  m_geBuilder->addLoops(loops, tags);
  for (HxCurve3dArray& loop : loops)
    for (OdGeCurve3d* c : loop) delete c;
}
