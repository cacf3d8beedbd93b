// The point of an entity that travels along the circle when a polar array
// does not turn its copies: a protocol extension per entity class, found
// through the entity's class (the most derived class that has one wins;
// every entity has at least the default, its first grip point). It is not
// installed at module start: its users register it for one use and
// remove it again.
#pragma once

#include "GePoint3d.h"
#include "RxObject.h"

class OdDbEntity;

class CEntityBasePointPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CEntityBasePointPE);
  // The objects live from registration to unregistration.
  void addRef() override {}
  void release() override {}
  // The base point of an open entity in the current UCS; false for a null
  // entity, an entity of another class than the extension expects, and
  // (default) an entity without grip points.
  virtual bool getBasePoint(const OdDbEntity* entity, OdGePoint3d& point) const;
};

// Makes the run-time class (again) and attaches one extension object to
// OdDbEntity and to each of the fifteen classes with a base point of their
// own.
void registerEntityBasePointPE();
// Detaches and deletes them and removes the run-time class.
void unregisterEntityBasePointPE();
