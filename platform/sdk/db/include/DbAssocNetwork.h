// The association network of a drawing: actions that keep objects up to
// date with the objects they depend on. The network lives in the named
// objects dictionary under "ACAD_ASSOCNETWORK" (a dictionary holding the
// network under the same key); it owns its actions, each action owns its
// body, which does the action's work when the action is evaluated. An
// action whose inputs changed is marked (its status) and brought up to date
// by OdDbAssocManager::evaluateTopLevelNetwork.
//
// The geometry references name what an action's parameters point at: a
// vertex (a point, possibly on an object) or an edge (a curve, possibly of
// an object), the object given as a compound id (a path of block
// references down to the object).
#pragma once

#include "DbObject.h"
#include "DbObjectId.h"
#include "GeCurve3d.h"
#include "GePoint3d.h"
#include "OdArray.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbAssocActionBody;
class OdDbDatabase;

enum OdDbAssocStatus {
  kIsUpToDateAssocStatus = 0,
  kChangedDirectlyAssocStatus = 1,
  kChangedTransitivelyAssocStatus = 2,
  kChangedNoDifferenceAssocStatus = 3,
  kFailedToEvaluateAssocStatus = 4,
  kErasedAssocStatus = 5,
  kSuppressedAssocStatus = 6,
  kUnresolvedAssocStatus = 7
};

// An object reached through a path of block references (the last id is
// the object itself; the others are the references leading to it).
class OdDbCompoundObjectId : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbCompoundObjectId);
  OdDbCompoundObjectId() = default;
  // Lives on the stack as often as on the heap: counted, and deleted at
  // the last release only once something took a reference.
  void addRef() override { ++m_refs; }
  void release() override {
    if (--m_refs == 0) delete this;
  }
  long numRefs() const override { return m_refs; }

  OdResult set(const OdDbObjectId& id, OdDbDatabase* hostDatabase = nullptr);
  OdResult setFullPath(const OdDbObjectIdArray& path, OdDbDatabase* hostDatabase = nullptr);
  OdDbObjectId topId() const { return m_path.isEmpty() ? OdDbObjectId() : m_path.first(); }
  OdDbObjectId leafId() const { return m_path.isEmpty() ? OdDbObjectId() : m_path.last(); }
  const OdDbObjectIdArray& fullPath() const { return m_path; }
  bool isEmpty() const { return m_path.isEmpty(); }
  bool isValid() const;
  void setEmpty() { m_path.clear(); }
  void copyFrom(const OdRxObject* source) override;

 private:
  OdDbObjectIdArray m_path;
  long m_refs = 0;
};
typedef OdSmartPtr<OdDbCompoundObjectId> OdDbCompoundObjectIdPtr;

// What an action refers to in the geometry.
class OdDbGeomRef : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbGeomRef);
  // Lives on the stack as often as on the heap: counted, and deleted at
  // the last release only once something took a reference.
  void addRef() override { ++m_refs; }
  void release() override {
    if (--m_refs == 0) delete this;
  }
  long numRefs() const override { return m_refs; }
  virtual void reset() {}
  virtual bool isValid() const { return true; }
  virtual bool isEmpty() const { return true; }

 private:
  long m_refs = 0;
};
typedef OdSmartPtr<OdDbGeomRef> OdDbGeomRefPtr;

// A point, on an object or free (world coordinates).
class OdDbVertexRef : public OdDbGeomRef {
 public:
  ODRX_DECLARE_MEMBERS(OdDbVertexRef);
  OdDbVertexRef() = default;
  explicit OdDbVertexRef(const OdGePoint3d& point) : m_point(point), m_hasPoint(true) {}

  void reset() override;
  bool isEmpty() const override { return !m_hasPoint && m_entity.isEmpty(); }
  OdGePoint3d point() const { return m_point; }
  void setPoint(const OdGePoint3d& point);
  const OdDbCompoundObjectId& entity() const { return m_entity; }
  void setEntity(const OdDbCompoundObjectId& entity) { m_entity.copyFrom(&entity); }
  void copyFrom(const OdRxObject* source) override;

 private:
  OdGePoint3d m_point;
  bool m_hasPoint = false;
  OdDbCompoundObjectId m_entity;
};
typedef OdSmartPtr<OdDbVertexRef> OdDbVertexRefPtr;

// A curve, of an object or free (world coordinates; the reference owns a
// copy of the curve).
class OdDbEdgeRef : public OdDbGeomRef {
 public:
  ODRX_DECLARE_MEMBERS(OdDbEdgeRef);
  OdDbEdgeRef() = default;
  OdDbEdgeRef(const OdDbCompoundObjectId& entity, const OdGeCurve3d* curve);
  ~OdDbEdgeRef() override;

  void reset() override;
  bool isEmpty() const override { return m_entity.isEmpty() && !m_curve; }
  const OdDbCompoundObjectId& entity() const { return m_entity; }
  // The curve as last seen; null without one.
  const OdGeCurve3d* curve() const { return m_curve; }
  void setCurve(const OdGeCurve3d* curve);
  void copyFrom(const OdRxObject* source) override;

 private:
  OdDbCompoundObjectId m_entity;
  OdGeCurve3d* m_curve = nullptr;
};
typedef OdSmartPtr<OdDbEdgeRef> OdDbEdgeRefPtr;

// One action of a network: its status, its body and the objects it
// depends on (a change of one of them marks the action changed).
class OdDbAssocAction : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAssocAction);
  OdDbAssocAction();

  OdDbAssocStatus status() const { return m_status; }
  // Marks the action; with notifyOwningNetwork the network that owns it
  // is marked changed transitively as well.
  OdResult setStatus(OdDbAssocStatus status, bool notifyOwningNetwork = true, bool setInOwnedActions = false);
  OdDbObjectId actionBody() const { return m_body; }
  OdResult setActionBody(const OdDbObjectId& bodyId);
  OdDbObjectId owningNetwork() const { return ownerId(); }
  // The objects the action depends on.
  const OdDbObjectIdArray& dependencies() const { return m_dependencies; }
  OdResult addDependency(const OdDbObjectId& id);
  OdResult removeDependency(const OdDbObjectId& id);
  void clearDependencies();
  // Runs the body; the status becomes up to date, or failed.
  virtual void evaluate();

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  void erased(const OdDbObject* pObject, bool erasing) override;
  void modified(const OdDbObject* pObject) override;

 protected:
  OdResult dxfInActionFields(OdDbDxfFiler* pFiler);
  void dxfOutActionFields(OdDbDxfFiler* pFiler) const;
  OdResult subErase(bool erasing) override;

 private:
  OdDbAssocStatus m_status = kIsUpToDateAssocStatus;
  OdDbObjectId m_body;
  OdDbObjectIdArray m_dependencies;
};
typedef OdSmartPtr<OdDbAssocAction> OdDbAssocActionPtr;

// The network: an action that owns actions.
class OdDbAssocNetwork : public OdDbAssocAction {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAssocNetwork);
  OdDbAssocNetwork();

  const OdDbObjectIdArray& getActions() const { return m_actions; }
  OdResult addAction(const OdDbObjectId& actionId, bool alsoSetAsDatabaseOwner = true);
  OdResult removeAction(const OdDbObjectId& actionId, bool alsoEraseIt = true);
  // Evaluates every action that is not up to date.
  void evaluate() override;

  // The drawing's top network; made (with its dictionary) when asked to
  // and missing. The null id without a database or a network.
  static OdDbObjectId getInstanceFromDatabase(OdDbDatabase* db, bool createIfDoesNotExist,
                                             const OdString& dictionaryKey = OdString());

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdDbObjectIdArray m_actions;
};
typedef OdSmartPtr<OdDbAssocNetwork> OdDbAssocNetworkPtr;

// The work of an action; owned by the action.
class OdDbAssocActionBody : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAssocActionBody);
  OdDbObjectId parentAction() const { return ownerId(); }
  // Brings what the action controls up to date; false when it cannot.
  virtual bool evaluateOverride() { return true; }
  // Makes a new action with this body (a new object) in the drawing's top
  // network; the ids of both come back.
  static OdResult createActionAndActionBodyAndPostToDatabase(OdRxClass* bodyClass, OdDbDatabase* db,
                                                             OdDbObjectId& actionId, OdDbObjectId& bodyId);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDbAssocActionBody> OdDbAssocActionBodyPtr;

class OdDbAssocEvaluationCallback;

class OdDbAssocManager {
 public:
  // Evaluates the drawing's top network (the actions that changed); true
  // when everything evaluated.
  static bool evaluateTopLevelNetwork(OdDbDatabase* db, OdDbAssocEvaluationCallback* callback = nullptr,
                                      int callbackOrder = 0);
};
