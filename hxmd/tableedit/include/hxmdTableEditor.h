// The in-place table editor of the library, installed in the host's
// table-editor slot at load when the host has none, with its window-message
// filter, its idle callback and its editor reactor.
#pragma once

#include "CLmSystem.h"
#include "Editor.h"

struct MSG;

class HxEdTableInplaceEditor : public CLmTableEditor {
 public:
  ~HxEdTableInplaceEditor() override = default;
  // The console opens no cell window: ending the editing empties the range.
  void endEdit() override { CLmTableEditor::endEdit(); }
};

// The table editor's filter of window messages: true when it consumed the
// message (keys meant for an open cell window).
bool tableEditorMessageFilter(MSG* message);
// The table editor's idle callback.
void tableEditorIdle();

// The table editor's editor reactor (no state of its own).
class CTableMsgEditorReactor : public OdEditorReactor {
 public:
  CTableMsgEditorReactor() = default;
};
