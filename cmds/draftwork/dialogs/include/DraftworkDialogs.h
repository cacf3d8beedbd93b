// The dialog templates of the module's resource library draftworkres.dll:
// registered with the window system while the module is loaded, under the
// library's handle (or for any module when the library is missing, so a
// missing library still leaves every dialog usable).
#pragma once

// The handle dialogs of the module take their templates from.
void* draftworkDialogResources();
// Called by the module start-up and unload.
void registerDraftworkDialogTemplates();
void unregisterDraftworkDialogTemplates();
