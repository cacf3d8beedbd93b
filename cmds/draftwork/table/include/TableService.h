// The table service that draftwork.hxm publishes.
#pragma once

#include "CLmSystem.h"

class CLmTableService : public CLmUnknown {};

class CLmTableServiceImpl : public CLmTableService {
 public:
  CLmTableServiceImpl() = default;
};
