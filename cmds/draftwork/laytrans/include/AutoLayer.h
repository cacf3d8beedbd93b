// The auto-layer manager: an editor and document-manager reactor that puts
// new objects on the layers the auto-layer settings name. One per process,
// made by its instance function on first use.
#pragma once

#include "Editor.h"
#include "HxApDocManager.h"

class CHxAutoLayerMgr : public OdEditorReactor, public HxApDocManagerReactor {
 public:
  // A static object: no references are counted.
  void addRef() override {}
  void release() override {}

  static CHxAutoLayerMgr* instance();
  // The manager when it has been made, else null.
  static CHxAutoLayerMgr* instancePtr();

 private:
  CHxAutoLayerMgr() = default;
};
