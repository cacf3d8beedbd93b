#include "nonuniformcopy.h"

#include <map>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbAttribute.h"
#include "DbBlockReference.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "GeMatrix3d.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "RxObjectImpl.h"
#include "appendAttributesWithPrompt.h"

namespace {

// The protocol class while it is registered.
OdRxClass* g_protocol = nullptr;

// The SDK's invalid-input result.
const OdResult kNotHandled = eInvalidInput;

// A run-time class by name (kinds this drawing library may not have).
OdRxClass* classNamed(const wchar_t* name) {
  return OdRxClass::cast(odrxClassDictionary()->getAt(name)).get();
}

OdResult transformedCopy(const OdDbEntity* e, const OdGeMatrix3d& x, OdRxObjectPtrArray& out) {
  OdDbEntityPtr copy;
  OdResult r = e->getTransformedCopy(x, copy);
  if (r != eOk) return r;
  if (copy.isNull()) return kNotHandled;
  out.append(OdRxObjectPtr(copy.get()));
  return eOk;
}

// The light-weight polyline rule: each exploded segment transformed.
OdResult polylineSegments(const OdDbEntity* e, const OdGeMatrix3d& x, OdRxObjectPtrArray& pieces) {
  OdRxObjectPtrArray segments;
  OdResult r = e->explode(segments);
  if (r != eOk) return r;
  OdRxObjectPtrArray made;
  for (OdRxObjectPtr& s : segments) {
    const OdDbEntity* seg = OdDbEntity::cast(s.get()).get();
    if (!seg) return kNotHandled;
    r = transformedCopy(seg, x, made);
    if (r != eOk) return r;  // the copies made so far go with 'made'
  }
  pieces.append(made);
  return eOk;
}

// The block-reference rule.
OdResult blockReferenceCopy(const OdDbBlockReference* ref, const OdGeMatrix3d& x, OdRxObjectPtrArray& pieces) {
  const OdGeMatrix3d combined = x * ref->blockTransform();
  if (blockHasAttributeDefinitions(ref)) {
    OdDbBlockReferencePtr fresh = OdDbBlockReference::createObject();
    fresh->setPropertiesFrom(ref);
    fresh->setBlockTableRecord(ref->blockTableRecord());
    OdResult r = fresh->setBlockTransform(combined);
    if (r != eOk) return r;
    appendAttributesWithPrompt(fresh.get(), true);
    // The attributes keep the values the reference holds, tag by tag;
    // only tags it lacks show the definitions' defaults.
    std::map<OdString, OdString> values;
    for (OdDbEntity* sub : ref->subEntities())
      if (const OdDbAttribute* a = OdDbAttribute::cast(sub).get()) values[a->tag()] = a->textString();
    for (OdDbEntity* sub : fresh->subEntities())
      if (OdDbAttribute* a = OdDbAttribute::cast(sub).get()) {
        auto it = values.find(a->tag());
        if (it != values.end()) a->setTextString(it->second);
      }
    pieces.append(OdRxObjectPtr(fresh.get()));
    return eOk;
  }
  OdDbBlockReferencePtr copy = OdDbBlockReference::cast(ref->clone());
  if (copy.isNull()) return kNotHandled;
  OdResult r = copy->setBlockTransform(combined);
  if (r != eOk) return r;
  pieces.append(OdRxObjectPtr(copy.get()));
  return eOk;
}

// The multiline-text rule: the transformed copies of its texts.
OdResult textPieces(const OdDbEntity* e, const OdGeMatrix3d& x, OdRxObjectPtrArray& pieces) {
  OdRxObjectPtrArray parts;
  OdResult r = e->explode(parts);
  if (r != eOk) return r;
  OdRxObjectPtrArray made;
  for (OdRxObjectPtr& p : parts) {
    const OdDbEntity* part = OdDbEntity::cast(p.get()).get();
    if (!part) return kNotHandled;
    r = transformedCopy(part, x, made);
    if (r != eOk) return r;
  }
  pieces.append(made);
  return eOk;
}

// The objects attached while the protocol is registered, in the order of
// attachment.
struct Attached {
  const wchar_t* className;
  OdRxObjectPtr object;
};

Attached* attachments(size_t& n) {
  static Attached s[] = {{L"OdDbEntity", {}},     {L"OdDbPolyline", {}}, {L"OdDb2dPolyline", {}},
                         {L"OdDb3dPolyline", {}}, {L"OdDbLeader", {}},   {L"OdDbMLeader", {}},
                         {L"OdDbMText", {}},      {L"OdDbBlockReference", {}}};
  n = sizeof(s) / sizeof(s[0]);
  return s;
}

OdRxObjectPtr makeRule(size_t index) {
  switch (index) {
    case 0: return OdRxObjectPtr(OdRxObjectImpl<CHxEntityNonUniformCopyPE>::createObject().get());
    case 1: return OdRxObjectPtr(OdRxObjectImpl<CHxPolylineNonUniformCopyPE>::createObject().get());
    case 2: return OdRxObjectPtr(OdRxObjectImpl<CHx2dPolylineNonUniformCopyPE>::createObject().get());
    case 3: return OdRxObjectPtr(OdRxObjectImpl<CHx3dPolylineNonUniformCopyPE>::createObject().get());
    case 4: return OdRxObjectPtr(OdRxObjectImpl<CHxLeaderNonUniformCopyPE>::createObject().get());
    case 5: return OdRxObjectPtr(OdRxObjectImpl<CHxMleaderUniformCopyPE>::createObject().get());
    case 6: return OdRxObjectPtr(OdRxObjectImpl<CHxExplodedAndNonUniformCopyPE>::createObject().get());
    default: return OdRxObjectPtr(OdRxObjectImpl<CHxBlockRefenceNonUniformCopyPE>::createObject().get());
  }
}

}  // namespace

OdRxClass* CHxNonUniformCopyPE::desc() { return g_protocol; }
OdRxClass* CHxNonUniformCopyPE::isA() const { return g_protocol; }

OdResult CHxEntityNonUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                   OdRxObjectPtrArray& pieces, OdDbObjectIdArray& failedIds) const {
  if (!entity) return kNotHandled;
  if (transformedCopy(entity, xform, pieces) == eOk) return eOk;
  OdRxClass* helix = classNamed(L"OdDbHelix");
  if (helix && entity->isKindOf(helix)) {
    OdRxObjectPtr clone = entity->clone();
    if (!clone.isNull()) pieces.append(clone);
  } else {
    failedIds.append(entity->objectId());
  }
  return eOk;
}

OdResult CHxPolylineNonUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                     OdRxObjectPtrArray& pieces, OdDbObjectIdArray&) const {
  if (!entity || !entity->isKindOf(OdDbPolyline::desc())) return kNotHandled;
  return polylineSegments(entity, xform, pieces);
}

OdResult CHx2dPolylineNonUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                       OdRxObjectPtrArray& pieces, OdDbObjectIdArray&) const {
  const OdDb2dPolyline* pl = OdDb2dPolyline::cast(entity).get();
  if (!pl) return kNotHandled;
  if (pl->polyType() == OdDb::k2dSimplePoly) return polylineSegments(pl, xform, pieces);
  OdDb2dPolylinePtr clone = OdDb2dPolyline::cast(pl->clone());
  if (clone.isNull()) return kNotHandled;
  for (OdDbEntity* sub : clone->subEntities()) {
    OdDb2dVertex* v = OdDb2dVertex::cast(sub).get();
    if (!v) continue;
    OdGePoint3d p = v->position();
    p.transformBy(xform);
    v->setPosition(p);
  }
  pieces.append(OdRxObjectPtr(clone.get()));
  return eOk;
}

OdResult CHx3dPolylineNonUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                       OdRxObjectPtrArray& pieces, OdDbObjectIdArray&) const {
  const OdDb3dPolyline* pl = OdDb3dPolyline::cast(entity).get();
  if (!pl) return kNotHandled;
  OdDbEntityPtr clone = OdDbEntity::cast(pl->clone());
  if (clone.isNull()) return kNotHandled;
  OdResult r = clone->transformBy(xform);
  if (r != eOk) return r;
  pieces.append(OdRxObjectPtr(clone.get()));
  return eOk;
}

OdResult CHxLeaderNonUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                   OdRxObjectPtrArray& pieces, OdDbObjectIdArray&) const {
  if (!entity || !entity->isKindOf(OdDbLeader::desc())) return kNotHandled;
  OdRxObjectPtrArray parts;
  OdResult r = entity->explode(parts);
  if (r != eOk) return r;
  OdRxObjectPtrArray made;
  for (OdRxObjectPtr& p : parts) {
    const OdDbEntity* part = OdDbEntity::cast(p.get()).get();
    if (!part) return kNotHandled;
    if (part->isKindOf(OdDbSolid::desc()) || part->isKindOf(OdDbSpline::desc()))
      r = transformedCopy(part, xform, made);
    else if (part->isKindOf(OdDbPolyline::desc()))
      r = polylineSegments(part, xform, made);
    else
      r = kNotHandled;
    if (r != eOk) return r;
  }
  pieces.append(made);
  return eOk;
}

OdResult CHxMleaderUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                 OdRxObjectPtrArray& pieces, OdDbObjectIdArray&) const {
  OdRxClass* mleader = classNamed(L"OdDbMLeader");
  if (!entity || !mleader || !entity->isKindOf(mleader)) return kNotHandled;
  OdRxObjectPtrArray parts;
  OdResult r = entity->explode(parts);
  if (r != eOk) return r;
  OdRxObjectPtrArray made;
  for (OdRxObjectPtr& p : parts) {
    const OdDbEntity* part = OdDbEntity::cast(p.get()).get();
    if (!part) return kNotHandled;
    if (part->isKindOf(OdDbSolid::desc()) || part->isKindOf(OdDbSpline::desc()) || part->isKindOf(OdDbLine::desc()))
      r = transformedCopy(part, xform, made);
    else if (part->isKindOf(OdDbPolyline::desc()))
      r = polylineSegments(part, xform, made);
    else if (part->isKindOf(OdDbMText::desc()))
      r = textPieces(part, xform, made);
    else if (const OdDbBlockReference* ref = OdDbBlockReference::cast(part).get())
      r = blockReferenceCopy(ref, xform, made);
    else
      r = kNotHandled;
    if (r != eOk) return r;
  }
  pieces.append(made);
  return eOk;
}

OdResult CHxExplodedAndNonUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                        OdRxObjectPtrArray& pieces, OdDbObjectIdArray&) const {
  if (!entity || !entity->isKindOf(OdDbMText::desc())) return kNotHandled;
  return textPieces(entity, xform, pieces);
}

OdResult CHxBlockRefenceNonUniformCopyPE::nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform,
                                                         OdRxObjectPtrArray& pieces, OdDbObjectIdArray&) const {
  const OdDbBlockReference* ref = OdDbBlockReference::cast(entity).get();
  if (!ref) return kNotHandled;
  return blockReferenceCopy(ref, xform, pieces);
}

void registerNonUniformCopyPE() {
  if (!g_protocol) g_protocol = newOdRxClass(ODDB_NON_UNIFORM_COPY_PROTOCOL, OdRxObject::desc());
  odrxBuildClassHierarchy();
  size_t n = 0;
  Attached* a = attachments(n);
  for (size_t i = 0; i < n; ++i) {
    OdRxClass* cls = classNamed(a[i].className);
    if (!cls) continue;  // a kind this drawing library does not have
    a[i].object = makeRule(i);
    cls->addX(g_protocol, a[i].object.get());
  }
}

void unregisterNonUniformCopyPE() {
  size_t n = 0;
  Attached* a = attachments(n);
  for (size_t i = 0; i < n; ++i) {
    OdRxClass* cls = classNamed(a[i].className);
    if (cls && g_protocol) cls->delX(g_protocol);
    a[i].object.release();
  }
  if (g_protocol) deleteOdRxClass(g_protocol);
  g_protocol = nullptr;
}
