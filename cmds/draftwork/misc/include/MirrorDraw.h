// The mirror-draw service and its reactors.
#pragma once

#include "CLmSystem.h"
#include "Editor.h"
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

// Editor reactor of the mirror-draw service. The module makes it at
// start-up and deletes it at unload, so it counts no references. Following
// the watched commands comes with the mirror-draw commands.
class CHxEditor4MirrorMgr : public OdEditorReactor {
 public:
  CHxEditor4MirrorMgr() = default;
  ~CHxEditor4MirrorMgr() override = default;
  void addRef() override {}
  void release() override {}
};
