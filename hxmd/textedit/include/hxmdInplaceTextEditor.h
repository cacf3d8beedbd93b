// The in-place text editor of the library, installed in the host's
// text-editor slot at load when the host has none.
#pragma once

#include "CLmSystem.h"

class HxEdInplaceTextEditor : public CLmTextEditor {
 public:
  ~HxEdInplaceTextEditor() override = default;
};

// The host's in-place text editor; when the host has none, a new
// HxEdInplaceTextEditor is installed and answered. Null without the host's
// system object.
CLmTextEditor* inplaceTextEditor();
