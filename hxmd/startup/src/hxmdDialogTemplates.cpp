#include "hxmdDialogTemplates.h"

#include <iterator>

#include "CommCtrl.h"
#include "WinUser.h"

namespace {

const DWORD kTree = WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                    TVS_SHOWSELALWAYS;
const DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const DWORD kPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// 40020: PURGE. The two trees share their place; one of them is shown.
const HxDlgItem kPurgeItems[] = {
    {L"Button", 40022, L"查看能清理的项目(&V)", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 10, 8, 210, 20, 0},
    {L"Button", 40023, L"查看不能清理的项目(&W)", WS_VISIBLE | BS_AUTORADIOBUTTON, 230, 8, 210, 20, 0},
    {L"Button", 40021, L"图形中未使用的项目", WS_VISIBLE | BS_GROUPBOX, 10, 32, 430, 270, 0},
    {L"Static", 40034, L"可清理的项目：", WS_VISIBLE, 20, 48, 300, 16, 0},
    {L"Static", 40035, L"不能清理的项目：", 0, 20, 48, 300, 16, 0},
    {WC_TREEVIEWW, 40024, L"", kTree, 20, 66, 410, 226, 0},
    {WC_TREEVIEWW, 40032, L"", kTree & ~DWORD(WS_VISIBLE), 20, 66, 410, 150, 0},
    {L"Edit", 40033, L"", WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 20, 222, 410, 70, 0},
    {L"Static", 40036, L"", WS_VISIBLE, 10, 306, 430, 2, 0},
    {L"Button", 40025, L"确认要清理的每个项目(&C)", kCheck, 20, 312, 400, 20, 0},
    {L"Button", 40026, L"清理嵌套项目(&N)", kCheck, 20, 334, 400, 20, 0},
    {L"Button", 40027, L"清理零长度几何图形和空文字对象(&Z)", kCheck, 20, 356, 400, 20, 0},
    {L"Button", 40037, L"自动清理孤立的数据(&O)", kCheck, 20, 378, 400, 20, 0},
    {L"Button", 40028, L"清理(&P)", kPush, 10, 410, 100, 24, 0},
    {L"Button", 40029, L"全部清理(&A)", kPush, 120, 410, 100, 24, 0},
    {L"Button", 40030, L"关闭", kPush, 230, 410, 100, 24, 0},
    {L"Button", 40031, L"帮助(&H)", kPush, 340, 410, 100, 24, 0},
};

// 42700: the about box; its texts are filled when it opens.
const HxDlgItem kAboutItems[] = {
    {L"Static", 42701, L"", WS_VISIBLE, 20, 16, 340, 20, 0},
    {L"Static", 42706, L"", WS_VISIBLE, 20, 40, 340, 40, 0},
    {L"Static", 42707, L"", WS_VISIBLE, 20, 86, 340, 20, 0},
    {L"Static", 42708, L"", WS_VISIBLE, 20, 110, 340, 20, 0},
    {L"Static", 42704, L"", WS_VISIBLE, 20, 134, 340, 20, 0},
    {L"Button", IDOK, L"确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 140, 166, 100, 24, 0},
};

const HxDlgTemplate kTemplates[] = {
    {kHxmdAboutDialog, L"", 0, 380, 200, kAboutItems, int(std::size(kAboutItems))},
    {kHxmdPurgeDialog, L"清理", 0, 450, 444, kPurgeItems, int(std::size(kPurgeItems))},
};

bool g_registered = false;

}  // namespace

void hxmdRegisterDialogTemplates() {
  if (g_registered) return;
  for (const HxDlgTemplate& t : kTemplates) hxRegisterDialogTemplate(nullptr, &t);
  g_registered = true;
}

void hxmdUnregisterDialogTemplates() {
  if (!g_registered) return;
  for (const HxDlgTemplate& t : kTemplates) hxUnregisterDialogTemplate(nullptr, t.id);
  g_registered = false;
}
