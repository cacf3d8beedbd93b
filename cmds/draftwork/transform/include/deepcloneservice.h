// The module's deep-clone service, published in the host's service
// registry as "CLmDeepCloneEntity" from start-up to unload: copies the
// objects of a host selection set into a block with a transformation, the
// way COPY does, but without COPY's working-set and extended-data
// corrections.
#pragma once

#include "CLmDeepCloneEntity.h"

class CLmDeepCloneEntityImpl : public CLmDeepCloneEntity {
 public:
  CLmDeepCloneEntityImpl() = default;
  ~CLmDeepCloneEntityImpl() override = default;
  // Wraps the set (which stays the caller's), clones its objects into the
  // owner block, transforms the clones by the matrix when it is not the
  // identity and adds them to the working set of a running in-place
  // reference edit. False for an empty set or an owner that does not open.
  bool deepClone(OdDbObjectId& ownerBlockId, const OdInt32* selectionSet, const OdGeMatrix3d& xform) override;
};
