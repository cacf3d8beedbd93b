// The deep-clone service a command module may publish under
// "CLmDeepCloneEntity": copies the objects of a host selection set into a
// block (typically the current space) with a transformation. A consumer
// (dropping objects as a copy) looks the name up and goes without the
// feature when nothing is registered; the selection set stays the caller's.
#pragma once

#include "CLmSystem.h"

class OdDbObjectId;
class OdGeMatrix3d;

class CLmDeepCloneEntity : public CLmUnknown {
 public:
  ~CLmDeepCloneEntity() override = default;
  // True when clones were made.
  virtual bool deepClone(OdDbObjectId& ownerBlockId, const OdInt32* selectionSet, const OdGeMatrix3d& xform) = 0;
};
