#include "DbAssocNetwork.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbFiler.h"
#include "OdError.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbCompoundObjectId, OdRxObject, RXIMPL_CONSTR(OdDbCompoundObjectId))
ODRX_CONS_DEFINE_MEMBERS(OdDbGeomRef, OdRxObject, RXIMPL_CONSTR(OdDbGeomRef))
ODRX_CONS_DEFINE_MEMBERS(OdDbVertexRef, OdDbGeomRef, RXIMPL_CONSTR(OdDbVertexRef))
ODRX_CONS_DEFINE_MEMBERS(OdDbEdgeRef, OdDbGeomRef, RXIMPL_CONSTR(OdDbEdgeRef))
ODDB_CONS_DEFINE(OdDbAssocAction, OdDbObject, L"ACDBASSOCACTION")
ODDB_CONS_DEFINE(OdDbAssocNetwork, OdDbAssocAction, L"ACDBASSOCNETWORK")
ODDB_CONS_DEFINE(OdDbAssocActionBody, OdDbObject, L"ACDBASSOCACTIONBODY")

namespace {

const wchar_t* const kNetworkKey = L"ACAD_ASSOCNETWORK";
const OdInt32 kVersion = 2;

}  // namespace

// ---------------------------------------------------------------------------
// Compound ids and geometry references

OdResult OdDbCompoundObjectId::set(const OdDbObjectId& id, OdDbDatabase*) {
  m_path.clear();
  if (!id.isNull()) m_path.append(id);
  return eOk;
}

OdResult OdDbCompoundObjectId::setFullPath(const OdDbObjectIdArray& path, OdDbDatabase*) {
  m_path = path;
  return eOk;
}

bool OdDbCompoundObjectId::isValid() const {
  if (m_path.isEmpty()) return false;
  for (const OdDbObjectId& id : m_path)
    if (!id.isValid() || id.isErased()) return false;
  return true;
}

void OdDbCompoundObjectId::copyFrom(const OdRxObject* source) {
  const OdDbCompoundObjectId* o = dynamic_cast<const OdDbCompoundObjectId*>(source);
  if (o) m_path = o->m_path;
}

void OdDbVertexRef::reset() {
  m_point = OdGePoint3d();
  m_hasPoint = false;
  m_entity.setEmpty();
}

void OdDbVertexRef::setPoint(const OdGePoint3d& point) {
  m_point = point;
  m_hasPoint = true;
}

void OdDbVertexRef::copyFrom(const OdRxObject* source) {
  const OdDbVertexRef* o = dynamic_cast<const OdDbVertexRef*>(source);
  if (!o) return;
  m_point = o->m_point;
  m_hasPoint = o->m_hasPoint;
  m_entity.copyFrom(&o->m_entity);
}

OdDbEdgeRef::OdDbEdgeRef(const OdDbCompoundObjectId& entity, const OdGeCurve3d* curve) {
  m_entity.copyFrom(&entity);
  setCurve(curve);
}

OdDbEdgeRef::~OdDbEdgeRef() { delete m_curve; }

void OdDbEdgeRef::reset() {
  m_entity.setEmpty();
  setCurve(nullptr);
}

void OdDbEdgeRef::setCurve(const OdGeCurve3d* curve) {
  delete m_curve;
  m_curve = curve ? static_cast<OdGeCurve3d*>(curve->copy()) : nullptr;
}

void OdDbEdgeRef::copyFrom(const OdRxObject* source) {
  const OdDbEdgeRef* o = dynamic_cast<const OdDbEdgeRef*>(source);
  if (!o) return;
  m_entity.copyFrom(&o->m_entity);
  setCurve(o->m_curve);
}

// ---------------------------------------------------------------------------
// Actions

OdDbAssocAction::OdDbAssocAction() = default;

OdResult OdDbAssocAction::setStatus(OdDbAssocStatus status, bool notifyOwningNetwork, bool) {
  assertWriteEnabled();
  m_status = status;
  if (notifyOwningNetwork && status != kIsUpToDateAssocStatus && !ownerId().isNull()) {
    OdDbAssocActionPtr owner = OdDbAssocAction::cast(ownerId().openObject(OdDb::kForWrite));
    if (!owner.isNull() && owner->status() == kIsUpToDateAssocStatus)
      owner->setStatus(kChangedTransitivelyAssocStatus, true, false);
  }
  return eOk;
}

OdResult OdDbAssocAction::setActionBody(const OdDbObjectId& bodyId) {
  assertWriteEnabled();
  m_body = bodyId;
  return eOk;
}

OdResult OdDbAssocAction::addDependency(const OdDbObjectId& id) {
  if (id.isNull()) return eNullObjectId;
  assertWriteEnabled();
  if (!m_dependencies.contains(id)) m_dependencies.append(id);
  // The object tells the action when it changes.
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  if (!o.isNull() && !objectId().isNull()) o->addPersistentReactor(objectId());
  return eOk;
}

OdResult OdDbAssocAction::removeDependency(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_dependencies.remove(id);
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  if (!o.isNull()) o->removePersistentReactor(objectId());
  return eOk;
}

void OdDbAssocAction::clearDependencies() {
  const OdDbObjectIdArray ids = m_dependencies;
  for (const OdDbObjectId& id : ids) removeDependency(id);
}

void OdDbAssocAction::evaluate() {
  OdDbAssocActionBodyPtr body = OdDbAssocActionBody::cast(m_body.openObject(OdDb::kForWrite));
  const bool ok = !body.isNull() && body->evaluateOverride();
  assertWriteEnabled();
  m_status = ok ? kIsUpToDateAssocStatus : kFailedToEvaluateAssocStatus;
}

namespace {

// A dependency changed: the action (told without being open) is marked
// for the next evaluation. Nothing is marked while the drawing puts back
// an earlier state (the action then comes back as it was) or when the
// action cannot be opened.
void markChanged(OdDbAssocAction* action) {
  if (action->status() != kIsUpToDateAssocStatus || action->objectId().isNull()) return;
  try {
    OdDbAssocActionPtr self = OdDbAssocAction::cast(action->objectId().openObject(OdDb::kForWrite));
    if (!self.isNull()) self->setStatus(kChangedDirectlyAssocStatus, true, false);
  } catch (const OdError&) {
  }
}

}  // namespace

void OdDbAssocAction::modified(const OdDbObject* pObject) {
  if (pObject && m_dependencies.contains(pObject->objectId())) markChanged(this);
}

void OdDbAssocAction::erased(const OdDbObject* pObject, bool) {
  if (pObject && m_dependencies.contains(pObject->objectId())) markChanged(this);
}

OdResult OdDbAssocAction::subErase(bool erasing) {
  // The body goes and comes back with its action.
  OdDbObjectPtr body = m_body.openObject(OdDb::kForWrite, true);
  if (!body.isNull() && body->isErased() != erasing) body->erase(erasing);
  return eOk;
}

void OdDbAssocAction::dxfOutActionFields(OdDbDxfFiler* f) const {
  f->wrSubclassMarker(OdString(L"AcDbAssocAction"));
  f->wrInt32(90, kVersion);
  f->wrInt32(91, OdInt32(m_status));
  f->wrObjectId(360, m_body);
  f->wrInt32(92, OdInt32(m_dependencies.size()));
  for (const OdDbObjectId& id : m_dependencies) f->wrObjectId(330, id);
}

OdResult OdDbAssocAction::dxfInActionFields(OdDbDxfFiler* f) {
  if (!f->atSubclassData(OdString(L"AcDbAssocAction"))) return eOk;
  m_dependencies.clear();
  m_body = OdDbObjectId();
  while (!f->atEOF()) {
    const int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 91: {
        const int s = f->rdInt32();
        m_status = (s >= 0 && s <= 7) ? OdDbAssocStatus(s) : kIsUpToDateAssocStatus;
        break;
      }
      case 360: m_body = f->rdObjectId(); break;
      case 330: {
        const OdDbObjectId id = f->rdObjectId();
        if (!id.isNull()) m_dependencies.append(id);
        break;
      }
      default: break;
    }
  }
  return eOk;
}

void OdDbAssocAction::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  dxfOutActionFields(f);
}

OdResult OdDbAssocAction::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  return dxfInActionFields(f);
}

// ---------------------------------------------------------------------------
// The network

OdDbAssocNetwork::OdDbAssocNetwork() = default;

OdResult OdDbAssocNetwork::addAction(const OdDbObjectId& actionId, bool alsoSetAsDatabaseOwner) {
  if (actionId.isNull()) return eNullObjectId;
  assertWriteEnabled();
  if (!m_actions.contains(actionId)) m_actions.append(actionId);
  if (alsoSetAsDatabaseOwner) {
    OdDbObjectPtr action = actionId.openObject(OdDb::kForWrite);
    if (!action.isNull()) action->setOwnerId(objectId());
  }
  return eOk;
}

OdResult OdDbAssocNetwork::removeAction(const OdDbObjectId& actionId, bool alsoEraseIt) {
  assertWriteEnabled();
  m_actions.remove(actionId);
  if (alsoEraseIt) {
    OdDbObjectPtr action = actionId.openObject(OdDb::kForWrite);
    if (!action.isNull()) action->erase(true);
  }
  return eOk;
}

void OdDbAssocNetwork::evaluate() {
  bool ok = true;
  for (const OdDbObjectId& id : OdDbObjectIdArray(m_actions)) {
    if (id.isErased()) continue;
    OdDbAssocActionPtr action = OdDbAssocAction::cast(id.openObject(OdDb::kForWrite));
    if (action.isNull() || action->status() == kIsUpToDateAssocStatus) continue;
    if (action->status() == kSuppressedAssocStatus || action->status() == kErasedAssocStatus) continue;
    action->evaluate();
    if (action->status() != kIsUpToDateAssocStatus) ok = false;
  }
  assertWriteEnabled();
  // The network is up to date when each of its actions is.
  setStatus(ok ? kIsUpToDateAssocStatus : kFailedToEvaluateAssocStatus, false, false);
}

OdDbObjectId OdDbAssocNetwork::getInstanceFromDatabase(OdDbDatabase* db, bool create, const OdString& key) {
  if (!db) return OdDbObjectId();
  const OdString name = key.isEmpty() ? OdString(kNetworkKey) : key;
  OdDbDictionaryPtr nod = OdDbDictionary::cast(db->getNamedObjectsDictionaryId().openObject(OdDb::kForRead));
  if (nod.isNull()) return OdDbObjectId();
  OdDbObjectId dictId = nod->getAt(OdString(kNetworkKey));
  if (dictId.isNull() || dictId.isErased()) {
    if (!create) return OdDbObjectId();
    nod = OdDbDictionary::cast(db->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite));
    OdDbDictionaryPtr dict = OdDbDictionary::createObject();
    dictId = nod->setAt(OdString(kNetworkKey), dict.get());
  }
  OdDbDictionaryPtr dict = OdDbDictionary::cast(dictId.openObject(OdDb::kForRead));
  if (dict.isNull()) return OdDbObjectId();
  OdDbObjectId networkId = dict->getAt(name);
  if ((networkId.isNull() || networkId.isErased()) && create) {
    dict = OdDbDictionary::cast(dictId.openObject(OdDb::kForWrite));
    OdDbAssocNetworkPtr network = OdDbAssocNetwork::createObject();
    networkId = dict->setAt(name, network.get());
  }
  return networkId.isErased() ? OdDbObjectId() : networkId;
}

void OdDbAssocNetwork::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbAssocAction::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbAssocNetwork"));
  f->wrInt32(90, kVersion);
  f->wrInt32(91, OdInt32(m_actions.size()));
  for (const OdDbObjectId& id : m_actions) f->wrObjectId(360, id);
}

OdResult OdDbAssocNetwork::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbAssocAction::dxfInFields(f);
  if (res != eOk) return res;
  if (!f->atSubclassData(OdString(L"AcDbAssocNetwork"))) return eOk;
  m_actions.clear();
  while (!f->atEOF()) {
    const int code = f->nextItem();
    if (code == -9999) break;
    if (code == 360) {
      const OdDbObjectId id = f->rdObjectId();
      if (!id.isNull()) m_actions.append(id);
    }
  }
  return eOk;
}

// ---------------------------------------------------------------------------
// Bodies and the manager

OdResult OdDbAssocActionBody::createActionAndActionBodyAndPostToDatabase(OdRxClass* bodyClass, OdDbDatabase* db,
                                                                         OdDbObjectId& actionId,
                                                                         OdDbObjectId& bodyId) {
  actionId = bodyId = OdDbObjectId();
  if (!bodyClass || !db || !bodyClass->isDerivedFrom(OdDbAssocActionBody::desc())) return eInvalidInput;
  const OdDbObjectId networkId = OdDbAssocNetwork::getInstanceFromDatabase(db, true);
  OdDbAssocNetworkPtr network = OdDbAssocNetwork::cast(networkId.openObject(OdDb::kForWrite));
  if (network.isNull()) return eNullObjectId;
  OdDbAssocActionPtr action = OdDbAssocAction::createObject();
  actionId = db->addOdDbObject(action.get(), networkId);
  network->addAction(actionId, true);
  OdDbObjectPtr body = OdDbObject::cast(bodyClass->create());
  if (body.isNull()) return eInvalidInput;
  bodyId = db->addOdDbObject(body.get(), actionId);
  action->setActionBody(bodyId);
  return eOk;
}

void OdDbAssocActionBody::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbAssocActionBody"));
  f->wrInt32(90, 1);
}

OdResult OdDbAssocActionBody::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  if (!f->atSubclassData(OdString(L"AcDbAssocActionBody"))) return eOk;
  while (!f->atEOF() && f->nextItem() != -9999) {
  }
  return eOk;
}

bool OdDbAssocManager::evaluateTopLevelNetwork(OdDbDatabase* db, OdDbAssocEvaluationCallback*, int) {
  const OdDbObjectId networkId = OdDbAssocNetwork::getInstanceFromDatabase(db, false);
  if (networkId.isNull()) return true;
  OdDbAssocNetworkPtr network = OdDbAssocNetwork::cast(networkId.openObject(OdDb::kForWrite));
  if (network.isNull()) return false;
  network->evaluate();
  return network->status() == kIsUpToDateAssocStatus;
}
