// Saving and restoring a dialog control's items, value, visibility and
// enabled state as texts below a dialog's profile key, shared by the
// command dialog bases. Values live in the subkeys "Items", "Values",
// "Visible" and "Enable"; a missing value leaves the control as it is.
#pragma once

#include "HxEdRegistry.h"
#include "HxUiCmdDialog.h"

BOOL hxLoadControlItems(CWnd* owner, CHxEdRegistry& key, int id);
BOOL hxLoadControlValue(CWnd* owner, CHxEdRegistry& key, int id);
BOOL hxLoadControlVisual(CWnd* owner, CHxEdRegistry& key, int id);
BOOL hxLoadControlEnable(CWnd* owner, CHxEdRegistry& key, int id);
// lastChoice: also keep a combo box's current text as the dialog's last
// choice and as the box's own.
BOOL hxSaveControlItems(CWnd* owner, CHxEdRegistry& key, int id, bool lastChoice);
BOOL hxSaveControlValue(CWnd* owner, CHxEdRegistry& key, int id);
BOOL hxSaveControlVisual(CWnd* owner, CHxEdRegistry& key, int id);
BOOL hxSaveControlEnable(CWnd* owner, CHxEdRegistry& key, int id);
// All aspects the flags name, in the order items, value, visibility,
// enabled state.
BOOL hxLoadControlStatus(CWnd* owner, CHxEdRegistry& key, int id, int stateFlags);
BOOL hxSaveControlStatus(CWnd* owner, CHxEdRegistry& key, int id, int stateFlags, bool lastChoice);
