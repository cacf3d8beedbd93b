// The deep-clone service used by copying and drag-and-drop, published by
// draftwork.hxm.
#pragma once

#include "CLmSystem.h"

class CLmDeepCloneEntity : public CLmUnknown {};

class CLmDeepCloneEntityImpl : public CLmDeepCloneEntity {
 public:
  CLmDeepCloneEntityImpl() = default;
};
