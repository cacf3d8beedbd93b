// The transmittal service that draftwork.hxm publishes.
#pragma once

#include "CLmSystem.h"

class IHxEtransmitService : public CLmUnknown {};

class CHxEtransmitSeviceImp : public IHxEtransmitService {
 public:
  CHxEtransmitSeviceImp() = default;
};
