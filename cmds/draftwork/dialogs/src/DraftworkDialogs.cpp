#include "DraftworkDialogs.h"

#include <iterator>

#include "ModuleRegistry.h"
#include "ResText.h"
#include "WinUser.h"

namespace {

// 268: the module's message dialog. Its layout is made when it paints;
// these are the positions before that. The hidden button only holds the
// default style until a visible button takes it.
const HxDlgItem kMessageItems[] = {
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 230, 88, 75, 23, 0},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 315, 88, 75, 23, 0},
    {L"Button", 177, L"", WS_TABSTOP | BS_CHECKBOX, 10, 90, 200, 20, 0},
    {L"Button", 606, L"", BS_DEFPUSHBUTTON, 0, 0, 1, 1, 0},
};

// 342: the user arrowhead dialog: the blocks of the drawing in a list.
const HxDlgItem kUserArrowItems[] = {
    {L"Static", -1, L"从图形块中选择:", WS_VISIBLE, 10, 12, 220, 18, 0},
    {L"ComboBox", 1000, L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 34, 220, 160, 0},
    {L"Button", IDOK, L"确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 70, 70, 75, 23, 0},
    {L"Button", IDCANCEL, L"取消", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 155, 70, 75, 23, 0},
};

const HxDlgTemplate kTemplates[] = {
    {268, L"", 0, 400, 120, kMessageItems, int(std::size(kMessageItems))},
    {342, L"选择自定义箭头块", 0, 240, 103, kUserArrowItems, int(std::size(kUserArrowItems))},
};

HINSTANCE g_registeredUnder = nullptr;
bool g_registered = false;

}  // namespace

void* draftworkDialogResources() { return loadDraftworkRes(); }

void registerDraftworkDialogTemplates() {
  if (g_registered) return;
  g_registeredUnder = static_cast<HINSTANCE>(draftworkDialogResources());
  for (const HxDlgTemplate& t : kTemplates) hxRegisterDialogTemplate(g_registeredUnder, &t);
  g_registered = true;
}

void unregisterDraftworkDialogTemplates() {
  if (!g_registered) return;
  for (const HxDlgTemplate& t : kTemplates) hxUnregisterDialogTemplate(g_registeredUnder, t.id);
  g_registered = false;
  g_registeredUnder = nullptr;
}

// The dialogs of the module find their templates from the first start-up
// step to the last unload step.
DW_ON_START(kStartDialogTemplates, registerDraftworkDialogTemplates)
DW_ON_UNLOAD(kUnloadDialogTemplates, unregisterDraftworkDialogTemplates)
