// Selection results and methods of the drawings SDK: how an object was
// selected (a visual selection: a shape in a view), and a selection set of
// ids and sub-entity paths.
#pragma once

#include "DbObjectId.h"
#include "DbSubentId.h"
#include "GePoint3dArray.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbDatabase;
class OdGiViewport;

class OdDbSelectionMethod : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSelectionMethod);
};
typedef OdSmartPtr<OdDbSelectionMethod> OdDbSelectionMethodPtr;

class OdDbVisualSelection : public OdDbSelectionMethod {
 public:
  ODRX_DECLARE_MEMBERS(OdDbVisualSelection);
  enum Mode { kPoint = 0, kBox = 1, kWindow = 2, kCrossing = 3, kFence = 4, kWPoly = 5, kCPoly = 6 };
  enum SubentSelectionMode { kDisableSubents = 0, kEnableSubents = 1 };
  virtual const OdGiViewport* viewport() const { return nullptr; }
  virtual OdGePoint3dArray points() const { return OdGePoint3dArray(); }
  virtual Mode mode() const = 0;
  virtual SubentSelectionMode subentSelection() const { return kDisableSubents; }
};
typedef OdSmartPtr<OdDbVisualSelection> OdDbVisualSelectionPtr;

class OdDbSelectionSetIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSelectionSetIterator);
  virtual bool done() const = 0;
  virtual bool next() = 0;
  virtual OdDbObjectId objectId() const = 0;
  virtual OdDbSelectionMethodPtr method() const = 0;
  virtual OdUInt32 subentCount() const = 0;
  virtual bool getSubentity(OdUInt32 index, OdDbFullSubentPath& path) const = 0;
};
typedef OdSmartPtr<OdDbSelectionSetIterator> OdDbSelectionSetIteratorPtr;

class OdDbSelectionSet : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSelectionSet);
  // An empty set of the drawing's objects.
  static OdSmartPtr<OdDbSelectionSet> createObject(OdDbDatabase* pDb);
  virtual OdDbDatabase* database() const = 0;
  virtual OdDbSelectionSetIteratorPtr newIterator() const = 0;
  virtual OdUInt32 numEntities() const = 0;
  virtual void clear() = 0;
  virtual OdDbObjectIdArray objectIdArray() const = 0;
  virtual void append(const OdDbObjectId& id, OdDbSelectionMethod* pMethod = nullptr) = 0;
  virtual void append(const OdDbFullSubentPath& path, OdDbSelectionMethod* pMethod = nullptr) = 0;
  virtual void remove(const OdDbObjectId& id) = 0;
  virtual void remove(const OdDbFullSubentPath& path) = 0;
  virtual bool isMember(const OdDbObjectId& id) const = 0;
  virtual bool isMember(const OdDbFullSubentPath& path) const = 0;
};
typedef OdSmartPtr<OdDbSelectionSet> OdDbSelectionSetPtr;
