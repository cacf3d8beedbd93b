// The mirror-draw service and its reactors.
#pragma once

#include "CLmSystem.h"
#include "HxApDocManager.h"

class CLmMirrDrawSerivce : public CLmUnknown {};

class CHxMirDrawSerivceImpl : public CLmMirrDrawSerivce {
 public:
  CHxMirDrawSerivceImpl() = default;
};

// Document-manager reactor of the mirror-draw service.
class CHxDocReactor4MirrorMgr : public HxApDocManagerReactor {
 public:
  CHxDocReactor4MirrorMgr() = default;
};

// Editor reactor of the mirror-draw service.
class CHxEditor4MirrorMgr {
 public:
  CHxEditor4MirrorMgr() = default;
  virtual ~CHxEditor4MirrorMgr() = default;
};
