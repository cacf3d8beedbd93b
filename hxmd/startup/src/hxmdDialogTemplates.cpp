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

// 42650: APPLOAD; its pages 42651 and 42652 hold one list each.
const DWORD kListView = WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;
const HxDlgItem kApploadItems[] = {
    {WC_TABCONTROLW, 42656, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 440, 220, 0},
    {L"Button", 42657, L"加载(&L)", kPush, 460, 30, 100, 24, 0},
    {L"Button", 42658, L"卸载(&U)", kPush, 460, 60, 100, 24, 0},
    {L"Button", 42659, L"删除(&R)", kPush & ~DWORD(WS_VISIBLE), 460, 60, 100, 24, 0},
    {L"Button", 42660, L"添加到历史记录(&A)", kCheck, 460, 94, 140, 20, 0},
    {L"Button", 42665, L"启动组", WS_VISIBLE | BS_GROUPBOX, 460, 130, 140, 100, 0},
    {L"Button", 42666, L"", kPush, 470, 150, 40, 40, 0},
    {L"Button", 42661, L"内容(&O)...", kPush, 520, 196, 70, 24, 0},
    {L"Static", 42667, L"", WS_VISIBLE, 10, 238, 440, 18, 0},
    {L"Button", 42655, L"关闭(&C)", kPush, 400, 264, 90, 24, 0},
    {L"Button", 9, L"帮助(&H)", kPush, 500, 264, 90, 24, 0},
};
const HxDlgItem kApploadLoadedItems[] = {{WC_LISTVIEWW, 42662, L"", kListView, 6, 6, 420, 180, 0}};
const HxDlgItem kApploadHistoryItems[] = {{WC_LISTVIEWW, 42663, L"", kListView, 6, 6, 420, 180, 0}};
// 42653: the startup suite.
const HxDlgItem kStartupItems[] = {
    {WC_LISTVIEWW, 42668, L"", kListView, 10, 10, 380, 200, 0},
    {L"Button", 42669, L"添加(&D)...", kPush, 10, 220, 90, 24, 0},
    {L"Button", 42670, L"删除(&R)", kPush, 110, 220, 90, 24, 0},
    {L"Button", 42671, L"关闭(&C)", kPush, 210, 220, 90, 24, 0},
    {L"Button", 9, L"帮助(&H)", kPush, 310, 220, 80, 24, 0},
};

// 45053: OCMP, the source (two files or two selections) and the output.
const DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
const HxDlgItem kOverlapItems[] = {
    {L"Button", 45054, L"比较两个文件(&F)", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 10, 10, 200, 20, 0},
    {L"Button", 45055, L"比较两个选择集(&S)", WS_VISIBLE | BS_AUTORADIOBUTTON, 220, 10, 200, 20, 0},
    {L"Button", 45056, L"文件", WS_VISIBLE | BS_GROUPBOX, 10, 36, 420, 86, 0},
    {L"Edit", 45057, L"", kEdit, 20, 56, 320, 22, 0},
    {L"Button", 45058, L"...", kPush, 350, 56, 70, 22, 0},
    {L"Static", 45059, L"比较文件:", WS_VISIBLE, 20, 82, 100, 16, 0},
    {L"Edit", 45060, L"", kEdit, 20, 98, 320, 22, 0},
    {L"Button", 45061, L"...", kPush, 350, 98, 70, 22, 0},
    {L"Button", 45062, L"选择基准对象(&B)", kPush, 10, 132, 140, 24, 0},
    {L"Static", 45063, L"!", WS_VISIBLE, 156, 136, 10, 16, 0},
    {L"Static", 45064, L"", WS_VISIBLE, 170, 136, 260, 16, 0},
    {L"Button", 45065, L"选择比较对象(&C)", kPush, 10, 162, 140, 24, 0},
    {L"Static", 45066, L"!", WS_VISIBLE, 156, 166, 10, 16, 0},
    {L"Static", 45067, L"", WS_VISIBLE, 170, 166, 260, 16, 0},
    {L"Button", 45068, L"输出到文件(&O)", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 10, 196, 200, 20, 0},
    {L"Button", 45069, L"插入到图形(&I)", WS_VISIBLE | BS_AUTORADIOBUTTON, 220, 196, 200, 20, 0},
    {L"Static", 45071, L"输出文件:", WS_VISIBLE, 10, 222, 100, 16, 0},
    {L"ComboBox", 45072, L"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 10, 240, 330, 160, 0},
    {L"Button", 45073, L"...", kPush, 350, 240, 70, 22, 0},
    {L"Button", 45070, L"设置(&T)...", kPush, 10, 276, 100, 24, 0},
    {L"Button", IDOK, L"确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 230, 276, 90, 24, 0},
    {L"Button", IDCANCEL, L"取消", kPush, 330, 276, 90, 24, 0},
};
// 45040: the colour, linetype and layer of each class.
const DWORD kOwnerDrawList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
const DWORD kList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
const HxDlgItem kOverlapSettingsItems[] = {
    {L"Static", -1, L"仅基准", WS_VISIBLE, 10, 14, 80, 16, 0},
    {L"ComboBox", 45041, L"", kOwnerDrawList, 100, 10, 120, 200, 0},
    {L"ComboBox", 45042, L"", kOwnerDrawList, 230, 10, 120, 200, 0},
    {L"ComboBox", 45043, L"", kList, 360, 10, 120, 200, 0},
    {L"Static", -1, L"仅比较", WS_VISIBLE, 10, 44, 80, 16, 0},
    {L"ComboBox", 45044, L"", kOwnerDrawList, 100, 40, 120, 200, 0},
    {L"ComboBox", 45045, L"", kOwnerDrawList, 230, 40, 120, 200, 0},
    {L"ComboBox", 45046, L"", kList, 360, 40, 120, 200, 0},
    {L"Static", -1, L"共有", WS_VISIBLE, 10, 74, 80, 16, 0},
    {L"ComboBox", 45047, L"", kOwnerDrawList, 100, 70, 120, 200, 0},
    {L"ComboBox", 45048, L"", kOwnerDrawList, 230, 70, 120, 200, 0},
    {L"ComboBox", 45049, L"", kList, 360, 70, 120, 200, 0},
    {L"Button", IDOK, L"确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 290, 110, 90, 24, 0},
    {L"Button", IDCANCEL, L"取消", kPush, 390, 110, 90, 24, 0},
};

// 42850: REFEDIT; its pages 42851 (identify) and 42852 (settings).
const HxDlgItem kRefEditItems[] = {
    {WC_TABCONTROLW, 42853, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 460, 300, 0},
    {L"Button", IDOK, L"确定", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 190, 320, 90, 24, 0},
    {L"Button", IDCANCEL, L"取消", kPush, 285, 320, 90, 24, 0},
    {L"Button", 9, L"帮助(&H)", kPush, 380, 320, 90, 24, 0},
};
const HxDlgItem kRefEditIdentifyItems[] = {
    {L"Static", 42863, L"参照名(&R):", WS_VISIBLE, 6, 6, 200, 16, 0},
    {WC_TREEVIEWW, 42854, L"", kTree, 6, 24, 260, 180, 0},
    {L"Static", 42862, L"预览:", WS_VISIBLE, 276, 6, 160, 16, 0},
    {L"Static", 42858, L"", WS_VISIBLE | SS_BITMAP | WS_BORDER, 276, 24, 160, 160, 0},
    {L"Static", 42855, L"", WS_VISIBLE, 6, 210, 430, 16, 0},
    {L"Button", 42856, L"自动选择所有嵌套的对象(&A)", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 6, 232, 300, 20, 0},
    {L"Button", 42857, L"提示选择嵌套的对象(&P)", WS_VISIBLE | BS_AUTORADIOBUTTON, 6, 254, 300, 20, 0},
};
const HxDlgItem kRefEditSettingsItems[] = {
    {L"Button", 42859, L"创建唯一图层、样式和块名(&C)", kCheck, 6, 10, 400, 20, 0},
    {L"Button", 42860, L"显示属性定义以供编辑(&D)", kCheck, 6, 36, 400, 20, 0},
    {L"Button", 42861, L"锁定不在工作集中的对象(&L)", kCheck, 6, 62, 400, 20, 0},
};

const HxDlgTemplate kTemplates[] = {
    {kHxmdRefEditDialog, L"参照编辑", 0, 480, 354, kRefEditItems, int(std::size(kRefEditItems))},
    {kHxmdRefEditIdentifyPage, L"", 0, 444, 280, kRefEditIdentifyItems, int(std::size(kRefEditIdentifyItems))},
    {kHxmdRefEditSettingsPage, L"", 0, 444, 280, kRefEditSettingsItems, int(std::size(kRefEditSettingsItems))},
    {kHxmdOverlapDialog, L"重叠比较", 0, 430, 310, kOverlapItems, int(std::size(kOverlapItems))},
    {kHxmdOverlapSettingsDialog, L"重叠比较设置", 0, 490, 144, kOverlapSettingsItems, int(std::size(kOverlapSettingsItems))},
    {kHxmdApploadDialog, L"加载/卸载应用程序", 0, 610, 296, kApploadItems, int(std::size(kApploadItems))},
    {kHxmdApploadLoadedPage, L"", 0, 432, 192, kApploadLoadedItems, int(std::size(kApploadLoadedItems))},
    {kHxmdApploadHistoryPage, L"", 0, 432, 192, kApploadHistoryItems, int(std::size(kApploadHistoryItems))},
    {kHxmdStartupSuiteDialog, L"启动组", 0, 400, 254, kStartupItems, int(std::size(kStartupItems))},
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
