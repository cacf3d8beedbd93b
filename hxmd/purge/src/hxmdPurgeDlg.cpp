#include "hxmdPurgeDlg.h"

#include <utility>
#include <vector>

#include "AfxMenu.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbGroup.h"
#include "DbHostAppServices.h"
#include "DbSymbolTable.h"
#include "DbVisualStyle.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdDialogTemplates.h"
#include "hxmdTexts.h"
#include "hxui.h"

namespace {

// Passes of one click.
const int kMaxPasses = 100;
// The images of the tree: the root, then kinds 2 to 15 (index kind - 1).
const wchar_t* const kImageNames[] = {L"PURGEROOT", L"DINSER",     L"DIMSTY",     L"LAYERS",       L"LINETYPE",
                                      L"SHAPE",     L"TXTSTYLE",   L"MLINESTYLE", L"PLOTSTYLE",    L"TABLESTYLE",
                                      L"REGAPP",    L"SPHERE",     L"GOUREDGES",  L"MLEADERSTYLE", L"NEWGROUP"};


// The general text of a kind in the not-purgeable view.
CString kindReason(int kind) {
  switch (kind) {
    case kPurgeBlocks: { ResText t(32450, L"A block definition cannot be purged if:\r\n-- It is nested inside another block.\r\n-- It is inserted in the drawing.\r\n-- It is an attached xref drawing."); return t.load(); }
    case kPurgeDimStyles: { ResText t(32444, L"A dimension style cannot be purged if:\r\n-- It is the default dimension style, STANDARD.\r\n-- It is the current dimension style.\r\n-- It is used in the drawing."); return t.load(); }
    case kPurgeLayers: { ResText t(32452, L"A layer cannot be purged if:\r\n-- It is one of the default layers, Layer 0 or DEFPOINTS.\r\n-- It is the current layer.\r\n-- It contains objects."); return t.load(); }
    case kPurgeLinetypes: { ResText t(32454, L"A linetype cannot be purged if:\r\n-- It is one of the default linetypes, BYLAYER, BYBLOCK, or CONTINUOUS.\r\n-- It is the current linetype.\r\n-- It is assigned to a layer.\r\n-- It is used in the drawing."); return t.load(); }
    case kPurgeShapes: { ResText t(32455, L"A shape cannot be purged if:\r\n-- It is a component of a complex linetype.\r\n-- It is used in the drawing."); return t.load(); }
    case kPurgeTextStyles: { ResText t(32453, L"A text style cannot be purged if:\r\n-- It is the default text style, STANDARD.\r\n-- It is the current text style.\r\n-- It is used by text in the drawing.\r\n-- It is used by a dimension style."); return t.load(); }
    case kPurgeMlineStyles: { ResText t(32448, L"An mline style cannot be purged if:\r\n-- It is the default mline style, STANDARD.\r\n-- It is used by an mline object in the drawing."); return t.load(); }
    case kPurgePlotStyles: { ResText t(32447, L"A plot style cannot be purged if:\r\n-- It is the default plot style, NORMAL.\r\n-- It is the current plot style.\r\n-- It is assigned to objects and layouts in the drawing."); return t.load(); }
    case kPurgeTableStyles: { ResText t(32445, L"The table style cannot be purged if:\r\n-- It is the default table style, STANDARD.\r\n-- It is the current table style.\r\n-- It is used in the drawing."); return t.load(); }
    case kPurgeMaterials: { ResText t(32446, L"A material cannot be purged if:\r\n-- It is one of the default materials, BYLAYER, BYBLOCK, or GLOBAL.\r\n-- It is the current material.\r\n-- It is used in the drawing."); return t.load(); }
    case kPurgeVisualStyles: { ResText t(32451, L"A visual style cannot be purged if:\r\n-- It is one of the default visual styles, 2D WIREFRAME, 3D WIREFRAME, 3D HIDDEN, REALISTIC, or CONCEPTUAL. \r\n-- It is in use by INTERFEREOBJVS, INTERFEREVPVS, or DRAGVS. \r\n-- It is used in the drawing."); return t.load(); }
    case kPurgeMleaderStyles: { ResText t(32449, L"An mleader style cannot be purged if:\r\n-- It is the default mleader style, STANDARD.\r\n-- It is used by an mleader object in the drawing."); return t.load(); }
    case kPurgeGroups: { ResText t(32456, L"A group cannot be purged if:\r\n-- It is not empty.\r\n-- It is used by any object in the drawing."); return t.load(); }
  }
  return CString();
}

// The id of a named entry of a dictionary of the named-object dictionary.
OdDbObjectId entryOf(OdDbDatabase* db, const OdDbObjectId& dictionaryId, const wchar_t* name) {
  OdDbObjectPtr object = dictionaryId.openObject();
  OdDbDictionary* dictionary = OdDbDictionary::cast(object.get()).get();
  (void)db;
  return dictionary ? dictionary->getAt(OdString(name)) : OdDbObjectId();
}

OdDbObjectId recordOf(const OdDbObjectId& tableId, const wchar_t* name) {
  OdDbObjectPtr object = tableId.openObject();
  OdDbSymbolTable* table = OdDbSymbolTable::cast(object.get()).get();
  OdDbObjectId id;
  if (table) table->getAt(OdString(name), id, false);
  return id;
}

}  // namespace

IMPLEMENT_DYNAMIC(HxadPurgeDlg, CHxUiDialog)

BEGIN_MESSAGE_MAP(HxadPurgeDlg, CHxUiDialog)
  ON_WM_DESTROY()
  ON_BN_CLICKED(kPurgeViewPurgeable, OnViewPurgeable)
  ON_BN_CLICKED(kPurgeViewNotPurgeable, OnViewNotPurgeable)
  ON_BN_CLICKED(kPurgeConfirm, OnConfirm)
  ON_BN_CLICKED(kPurgeNested, OnNested)
  ON_BN_CLICKED(kPurgeZeroEmpty, OnZeroEmpty)
  ON_BN_CLICKED(kPurgeOrphaned, OnOrphaned)
  ON_BN_CLICKED(kPurgeButton, OnPurge)
  ON_BN_CLICKED(kPurgeAllButton, OnPurgeAll)
  ON_BN_CLICKED(kPurgeClose, OnCloseButton)
  ON_BN_CLICKED(kPurgeHelp, OnHelpButton)
  ON_NOTIFY(TVN_SELCHANGED, kPurgeTree, OnPurgeTreeSelChanged)
  ON_NOTIFY(TVN_SELCHANGED, kPurgeNotTree, OnNotTreeSelChanged)
  ON_NOTIFY(NM_RCLICK, kPurgeTree, OnPurgeTreeRightClick)
  ON_MESSAGE(kPurgeContextMenuMessage, OnContextMenuMessage)
END_MESSAGE_MAP()

HxadPurgeDlg::HxadPurgeDlg(CWnd* parent) : CHxUiDialog(kHxmdPurgeDialog, parent) { SetDialogName(L"PurgeDialog"); }

HxadPurgeDlg::~HxadPurgeDlg() = default;

void HxadPurgeDlg::DoDataExchange(CDataExchange* dx) {
  CHxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kPurgeTree, m_purgeTree);
  DDX_Control(dx, kPurgeNotTree, m_notTree);
  DDX_Control(dx, kPurgeExplain, m_explain);
  DDX_Control(dx, kPurgeConfirm, m_confirmBox);
  DDX_Control(dx, kPurgeNested, m_nestedBox);
  DDX_Control(dx, kPurgeZeroEmpty, m_zeroEmptyBox);
  DDX_Control(dx, kPurgeOrphaned, m_orphanedBox);
  DDX_Control(dx, kPurgeButton, m_purgeButton);
  DDX_Control(dx, kPurgeAllButton, m_purgeAllButton);
}

void HxadPurgeDlg::loadImages(CImageList& list, UINT flags) {
  int size = HyUiGetCtrlDPISize(16);
  list.Create(size, size, flags, int(std::size(kImageNames)), 1);
  for (const wchar_t* name : kImageNames) {
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;
    if (!hxadLoadImage(nullptr, name, true, &icon, &bitmap) || !icon) {
      if (bitmap) ::DeleteObject(bitmap);
      icon = nullptr;
      bitmap = nullptr;
      hxadLoadImage(nullptr, L"DEFAULTICON", true, &icon, &bitmap);
      if (bitmap) ::DeleteObject(bitmap);
    }
    if (icon) list.Add(icon);
  }
}

BOOL HxadPurgeDlg::OnInitDialog() {
  CHxUiDialog::OnInitDialog();
  loadImages(m_purgeImages, ILC_COLOR24 | ILC_MASK);
  loadImages(m_notImages, ILC_COLOR4 | ILC_MASK);
  m_purgeTree.SetImageList(&m_purgeImages, 0);
  m_notTree.SetImageList(&m_notImages, 0);

  const struct {
    int id, property;
    long percent;
  } rules[] = {{kPurgeFrame, 16, 100},        {kPurgeFrame, 32, 100},      {kPurgeLine, 16, 100},
               {kPurgeLine, 2, 100},          {kPurgeTree, 16, 100},       {kPurgeTree, 32, 100},
               {kPurgeNotTree, 16, 100},      {kPurgeNotTree, 32, 70},     {kPurgeExplain, 16, 100},
               {kPurgeExplain, 32, 30},       {kPurgeExplain, 2, 70},      {kPurgeConfirm, 2, 100},
               {kPurgeNested, 2, 100},        {kPurgeZeroEmpty, 2, 100},   {kPurgeOrphaned, 2, 100},
               {kPurgeButton, 1, 100},        {kPurgeButton, 2, 100},      {kPurgeAllButton, 1, 100},
               {kPurgeAllButton, 2, 100},     {kPurgeClose, 1, 100},       {kPurgeClose, 2, 100},
               {kPurgeHelp, 1, 100},          {kPurgeHelp, 2, 100}};
  for (const auto& r : rules) SetControlProperty(r.id, r.property, r.percent);
  m_purgeTree.multiSelect = true;

  int stored = 0;
  if (GetDialogData(L"Confirm", stored)) m_confirm = stored == 1;
  if (GetDialogData(L"Nested", stored)) m_nested = stored == 1;
  if (GetDialogData(L"EmptyObj", stored)) m_emptyObjects = stored == 1;
  if (GetDialogData(L"Orphaned", stored)) m_orphaned = stored == 1;

  m_engine.reset(new HxadPurgeEngine(oddbHostApplicationServices()->workingDatabase(), L"All", L"*"));
  if (m_orphaned) m_engine->purgeOrphanedDgnData();

  refreshTrees();
  if (HTREEITEM root = m_purgeTree.GetRootItem()) {
    m_purgeTree.SetItemState(root, 0, TVIS_SELECTED);
    m_purgeTree.clearSelectionBelow(root);
  }
  CheckRadioButton(kPurgeViewPurgeable, kPurgeViewNotPurgeable,
                   m_viewPurgeable ? kPurgeViewPurgeable : kPurgeViewNotPurgeable);
  m_confirmBox.SetCheck(m_confirm ? BST_CHECKED : BST_UNCHECKED);
  m_nestedBox.SetCheck(m_nested ? BST_CHECKED : BST_UNCHECKED);
  m_zeroEmptyBox.SetCheck(m_emptyObjects ? BST_CHECKED : BST_UNCHECKED);
  m_orphanedBox.SetCheck(m_orphaned ? BST_CHECKED : BST_UNCHECKED);
  updateControls();
  focusFirstEnabled(false);

  m_toolTips.Create(this);
  const struct {
    int id;
    OdInt32 textId;
  } tips[] = {{kPurgeViewPurgeable, 32434}, {kPurgeViewNotPurgeable, 32435}, {kPurgeTree, 32436},
              {kPurgeNotTree, 32437},       {kPurgeExplain, 32438},         {kPurgeConfirm, 32439},
              {kPurgeNested, 32440},        {kPurgeZeroEmpty, 32441},       {kPurgeButton, 32442},
              {kPurgeAllButton, 32443}};
  for (const auto& tip : tips) {
    CString tipText;
    switch (tip.textId) {
      case 32434: { ResText t(32434, L"Switches the tree view to display a summary of named objects in the current drawing that you can purge."); tipText = t.load(); break; }
      case 32435: { ResText t(32435, L"Switches the tree view to display a summary of named objects in the current drawing that you can't purge."); tipText = t.load(); break; }
      case 32436: { ResText t(32436, L"Lists the named objects that are not used in the current drawing and that can be purged."); tipText = t.load(); break; }
      case 32437: { ResText t(32437, L"Lists named objects that cannot be removed from the drawing."); tipText = t.load(); break; }
      case 32438: { ResText t(32438, L"Displays information detailing why you can't purge the selected item. "); tipText = t.load(); break; }
      case 32439: { ResText t(32439, L"Displays the Confirm Purge dialog box when you purge an item."); tipText = t.load(); break; }
      case 32440: { ResText t(32440, L"Removes all unused named objects from the drawing even if they are contained within or refrenced by other unused named objects."); tipText = t.load(); break; }
      case 32441: { ResText t(32441, L"Deletes geometry of zero length(lines,arcs,polylines and so on) in non-block objectes. Also deletes mtext and text that contains only spaces(no text) in non-block objects."); tipText = t.load(); break; }
      case 32442: { ResText t(32442, L"Purges the selected items."); tipText = t.load(); break; }
      case 32443: { ResText t(32443, L"Purges all unused items."); tipText = t.load(); break; }
    }
    if (CWnd* control = GetDlgItem(tip.id)) m_toolTips.AddTool(control, tipText);
  }
  return FALSE;
}

void HxadPurgeDlg::fillPurgeTree(HxadMulSelTreeCtrl& tree, const OdArray<PurgeItem*>& items) {
  ResText rootText(32422, L"所有项目");
  HTREEITEM root = tree.InsertItem(rootText.load(), 0, 0, TVI_ROOT, TVI_LAST);
  for (int kind = kPurgeBlocks; kind < kPurgeKindCount; ++kind) {
    if (kind == kPurgeRegApps) continue;
    OdString name;
    purgeKindDisplayName(kind, name);
    HTREEITEM node = tree.InsertItem(name.c_str(), kind - 1, kind - 1, root, TVI_LAST);
    tree.SetItemData(node, DWORD_PTR(kind));
    for (const PurgeItem* item : items)
      if (item->kind == kind) {
        HTREEITEM leaf = tree.InsertItem(item->name.c_str(), kind - 1, kind - 1, node, TVI_LAST);
        tree.SetItemData(leaf, DWORD_PTR(kind));
      }
  }
  tree.sortAllChildren(root);
  tree.Expand(root, TVE_EXPAND);
}

void HxadPurgeDlg::refreshTrees() {
  m_purgeTree.DeleteAllItems();
  m_notTree.DeleteAllItems();
  m_purgeTree.anchorItem = nullptr;
  m_notTree.anchorItem = nullptr;
  m_engine->collect();
  fillPurgeTree(m_purgeTree, m_engine->purgeable());
  fillPurgeTree(m_notTree, m_engine->notPurgeable());
  m_purgeTree.SelectItem(m_purgeTree.GetRootItem());
  m_notTree.SelectItem(m_notTree.GetRootItem());
}

void HxadPurgeDlg::updateControls() {
  // The trees tell of their items going while the window is destroyed.
  if (!m_engine || !m_hWnd) return;
  auto show = [&](int id, bool on) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
  };
  show(kPurgeTree, m_viewPurgeable);
  show(kPurgeConfirm, m_viewPurgeable);
  show(kPurgeNested, m_viewPurgeable);
  show(kPurgeOnlyPurgeable, m_viewPurgeable);
  show(kPurgeNotTree, !m_viewPurgeable);
  show(kPurgeExplain, !m_viewPurgeable);
  show(kPurgeOnlyNotPurgeable, !m_viewPurgeable);
  if (!m_viewPurgeable) {
    m_zeroEmptyBox.EnableWindow(FALSE);
    m_purgeButton.EnableWindow(FALSE);
    m_purgeAllButton.EnableWindow(FALSE);
    return;
  }
  bool zeroOrEmpty = m_engine->zeroLengthFound() || m_engine->emptyTextFound();
  m_zeroEmptyBox.EnableWindow(zeroOrEmpty);
  if (zeroOrEmpty && m_zeroEmptyBox.GetCheck() == BST_CHECKED) {
    m_purgeButton.EnableWindow(TRUE);
    m_purgeAllButton.EnableWindow(TRUE);
    return;
  }
  bool named = false;
  for (const PurgeItem* item : m_engine->purgeable())
    if (item->kind >= kPurgeBlocks) named = true;
  m_purgeAllButton.EnableWindow(named);
  bool selected = false;
  if (named) {
    HTREEITEM root = m_purgeTree.GetRootItem();
    CArray<HTREEITEM, HTREEITEM> items;
    m_purgeTree.collectSelected(root, items);
    for (INT_PTR i = 0; i < items.GetSize() && !selected; ++i) {
      HTREEITEM item = items[i];
      HTREEITEM parent = m_purgeTree.GetParentItem(item);
      if (item == root || parent != root || m_purgeTree.ItemHasChildren(item)) selected = true;
    }
  }
  m_purgeButton.EnableWindow(selected);
}

void HxadPurgeDlg::focusFirstEnabled(bool purgeAllFirst) {
  CWnd* first = purgeAllFirst ? static_cast<CWnd*>(&m_purgeAllButton) : static_cast<CWnd*>(&m_purgeButton);
  CWnd* second = purgeAllFirst ? static_cast<CWnd*>(&m_purgeButton) : static_cast<CWnd*>(&m_purgeAllButton);
  if (first->IsWindowEnabled())
    GotoDlgCtrl(first);
  else if (second->IsWindowEnabled())
    GotoDlgCtrl(second);
  else if (CWnd* close = GetDlgItem(kPurgeClose))
    GotoDlgCtrl(close);
}

void HxadPurgeDlg::purgeSelection() {
  HTREEITEM root = m_purgeTree.GetRootItem();
  if (root && (m_purgeTree.GetItemState(root, TVIS_SELECTED) & TVIS_SELECTED)) {
    purgeEverything();
    return;
  }
  bool confirm = m_confirm;
  CArray<HTREEITEM, HTREEITEM> selected;
  m_purgeTree.collectSelected(root, selected);
  std::vector<std::pair<OdString, OdString>> pairs;
  while (selected.GetSize() > 0) {
    HTREEITEM item = selected[0];
    selected.RemoveAt(0);
    HTREEITEM parent = m_purgeTree.GetParentItem(item);
    if (parent == root) {
      if (!m_purgeTree.ItemHasChildren(item)) continue;
      OdString keyword;
      purgeKindKeyword(int(m_purgeTree.GetItemData(item)), keyword);
      pairs.emplace_back(keyword, OdString(L"*"));
      // The whole kind is purged once; its objects need no pair of their own.
      for (INT_PTR i = selected.GetSize() - 1; i >= 0; --i)
        if (m_purgeTree.GetParentItem(selected[i]) == item) selected.RemoveAt(i);
    } else {
      OdString keyword;
      purgeKindKeyword(int(m_purgeTree.GetItemData(parent)), keyword);
      CString name = m_purgeTree.GetItemText(item);
      pairs.emplace_back(keyword, purgeExactPattern(OdString(name.GetString())));
    }
  }
  if (m_emptyObjects) {
    OdDbObjectIdArray ownSkipped;
    m_engine->purgeByKeyword(L"", L"", confirm, false, true, ownSkipped, nullptr);
  }
  OdDbObjectIdArray skipped;
  if (!pairs.empty() && !m_engine->purgeable().isEmpty()) {
    bool cancelled = false;
    for (int pass = 0; pass < kMaxPasses && !cancelled; ++pass) {
      for (const auto& pair : pairs)
        if (!m_engine->purgeByKeyword(pair.first.c_str(), pair.second.c_str(), confirm, false, false, skipped,
                                      nullptr)) {
          cancelled = true;
          break;
        }
      if (cancelled) break;
      m_engine->collect();
      m_engine->dropItems(skipped);
      if (m_engine->purgeable().isEmpty()) break;
    }
  }
  if (m_orphaned) m_engine->reportOrphanedDgnData(true);
  refreshTrees();
  updateControls();
  SetFocus();
  focusFirstEnabled(false);
}

void HxadPurgeDlg::purgeEverything() {
  bool confirm = m_confirm;
  OdDbObjectIdArray skipped;
  if (!m_engine->purgeable().isEmpty()) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      if (!m_engine->purgeByKeyword(L"All", L"*", confirm, false, m_emptyObjects, skipped, nullptr)) break;
      if (!m_nested) break;
      m_engine->collect();
      m_engine->dropItems(skipped);
      if (m_engine->purgeable().isEmpty()) break;
    }
  }
  if (m_orphaned) m_engine->reportOrphanedDgnData(true);
  refreshTrees();
  updateControls();
  SetFocus();
  focusFirstEnabled(true);
}

void HxadPurgeDlg::OnOK() {
  CWnd* focus = GetFocus();
  CWnd* close = GetDlgItem(kPurgeClose);
  if (m_purgeButton.IsWindowEnabled()) {
    if (focus && focus->m_hWnd == m_purgeButton.m_hWnd) purgeSelection();
  } else if (m_purgeAllButton.IsWindowEnabled()) {
    if (focus && focus->m_hWnd == m_purgeAllButton.m_hWnd) purgeEverything();
  } else if (focus && close && focus->m_hWnd == close->m_hWnd) {
    EndDialog(IDCANCEL);
  }
}

void HxadPurgeDlg::OnDestroy() {
  SetDialogData(L"EmptyObj", m_zeroEmptyBox.GetCheck() == BST_CHECKED ? 1 : 0);
  SetDialogData(L"Nested", m_nestedBox.GetCheck() == BST_CHECKED ? 1 : 0);
  SetDialogData(L"Confirm", m_confirmBox.GetCheck() == BST_CHECKED ? 1 : 0);
  SetDialogData(L"Orphaned", m_orphanedBox.GetCheck() == BST_CHECKED ? 1 : 0);
  StorePixelData();
  m_engine.reset();
  CHxUiDialog::OnDestroy();
}

void HxadPurgeDlg::OnViewPurgeable() {
  m_viewPurgeable = true;
  updateControls();
  GotoDlgCtrl(&m_purgeTree);
}

void HxadPurgeDlg::OnViewNotPurgeable() {
  m_viewPurgeable = false;
  updateControls();
  GotoDlgCtrl(&m_notTree);
}

void HxadPurgeDlg::OnConfirm() { m_confirm = m_confirmBox.GetCheck() == BST_CHECKED; }
void HxadPurgeDlg::OnNested() { m_nested = m_nestedBox.GetCheck() == BST_CHECKED; }
void HxadPurgeDlg::OnOrphaned() { m_orphaned = m_orphanedBox.GetCheck() == BST_CHECKED; }

void HxadPurgeDlg::OnZeroEmpty() {
  m_emptyObjects = m_zeroEmptyBox.GetCheck() == BST_CHECKED;
  updateControls();
  GotoDlgCtrl(&m_zeroEmptyBox);
}

void HxadPurgeDlg::OnPurge() { purgeSelection(); }
void HxadPurgeDlg::OnPurgeAll() { purgeEverything(); }
void HxadPurgeDlg::OnCloseButton() { EndDialog(IDCANCEL); }
void HxadPurgeDlg::OnHelpButton() { hxedFunHelp(nullptr, nullptr, 0); }

void HxadPurgeDlg::OnPurgeTreeSelChanged(NMHDR*, LRESULT* result) {
  updateControls();
  if (result) *result = 0;
}

void HxadPurgeDlg::OnNotTreeSelChanged(NMHDR*, LRESULT* result) {
  m_explain.SetWindowText(reasonText());
  if (result) *result = 0;
}

void HxadPurgeDlg::OnPurgeTreeRightClick(NMHDR*, LRESULT* result) {
  PostMessage(kPurgeContextMenuMessage, 0, 0);
  if (result) *result = 0;
}

void HxadPurgeDlg::buildContextMenu(CMenu& menu) {
  menu.CreatePopupMenu();
  CString purgeAllCaption, purgeCaption;
  m_purgeAllButton.GetWindowText(purgeAllCaption);
  m_purgeButton.GetWindowText(purgeCaption);
  menu.AppendMenu(MF_STRING | (m_purgeAllButton.IsWindowEnabled() ? 0 : MF_GRAYED | MF_DISABLED), kPurgeAllButton,
                  purgeAllCaption);
  menu.AppendMenu(MF_STRING | (m_purgeButton.IsWindowEnabled() ? 0 : MF_GRAYED | MF_DISABLED), kPurgeButton,
                  purgeCaption);
}

LRESULT HxadPurgeDlg::OnContextMenuMessage(WPARAM, LPARAM) {
  // The console has no pointer to choose from a pop-up menu with: the menu
  // is built and nothing is chosen.
  CMenu menu;
  buildContextMenu(menu);
  return 0;
}

CString HxadPurgeDlg::reasonText() {
  HTREEITEM item = m_notTree.GetSelectedItem();
  HTREEITEM root = m_notTree.GetRootItem();
  if (!item || item == root) {
    ResText tip(32423, L"提示: 选择上面的项目，以显示其不能被清理的可能原因。");
    return tip.load();
  }
  HTREEITEM parent = m_notTree.GetParentItem(item);
  if (parent == root) return kindReason(int(m_notTree.GetItemData(item)));
  OdDbDatabase* db = m_engine ? m_engine->database() : nullptr;
  if (!db) return CString();
  int kind = int(m_notTree.GetItemData(parent));
  CString itemText = m_notTree.GetItemText(item);
  const PurgeItem* found = nullptr;
  for (const PurgeItem* p : m_engine->notPurgeable())
    if (p->kind == kind && p->name == OdString(itemText.GetString())) {
      found = p;
      break;
    }
  if (!found) return CString();
  OdString kindName;
  purgeKindDisplayName(kind, kindName);
  OdString lower = kindName;
  lower.makeLower();
  OdString upperName = found->name;
  upperName.makeUpper();
  ResText defaultText(32457, L"The default %s, %s, cannot be purged."),
      currentText(32458, L"This %s cannot be purged because it is the current %s."),
      usedText(32459, L"This %s cannot be purged if it is used in the drawing.");
  CString isDefault = odFormatWide(defaultText.load(), lower.c_str(), upperName.c_str()).c_str();
  CString isCurrent = odFormatWide(currentText.load(), lower.c_str(), lower.c_str()).c_str();
  CString isUsed = odFormatWide(usedText.load(), lower.c_str()).c_str();
  const OdDbObjectId& id = found->id;
  switch (kind) {
    case kPurgeBlocks: {
      if (found->name.left(12).iCompare(L"*PAPER_SPACE") == 0) {
        ResText t(32472, L"This block definition cannot be purged because it represents a layout.");
        return t.load();
      }
      ResText t(32470, L"This block definition cannot be purged if:\r\n-- It is nested inside another block.\r\n-- It is inserted in the drawing.\r\n-- It is an attached xref drawing.");
      return t.load();
    }
    case kPurgeDimStyles:
      if (id == db->getDimStyleStandardId()) return isDefault;
      if (id == db->getDIMSTYLE()) return isCurrent;
      return isUsed;
    case kPurgeLayers: {
      if (id == db->getLayerZeroId() || id == recordOf(db->getLayerTableId(), L"Defpoints")) {
        ResText t(32463, L"Layers 0 and DEFPOINTS cannot be purged.");
        return t.load();
      }
      if (id == db->getCLAYER()) return isCurrent;
      return isUsed;
    }
    case kPurgeLinetypes: {
      if (id == db->getLinetypeByBlockId() || id == db->getLinetypeByLayerId() ||
          id == db->getLinetypeContinuousId()) {
        ResText t(32464, L"The default linetypes, BYBLOCK, BYLAYER, and CONTINUOUS, cannot be purged.");
        return t.load();
      }
      if (id == db->getCELTYPE()) return isCurrent;
      ResText t(32465, L"This linetype cannot be purged if:\r\n-- It is assigned to a layer.\r\n-- It is used in the drawing.");
      return t.load();
    }
    case kPurgeShapes: {
      ResText t(32468, L"This shape cannot be purged if:\r\n-- It is a component of a complex linetype.\r\n-- It is used in the drawing.");
      return t.load();
    }
    case kPurgeTextStyles: {
      if (id == db->getTextStyleStandardId()) return isDefault;
      if (id == db->getTEXTSTYLE()) return isCurrent;
      ResText t(32469, L"This text style cannot be purged if:\r\n-- It is used by text in the drawing.\r\n-- It is used by a dimension style.");
      return t.load();
    }
    case kPurgeMlineStyles:
      if (id == entryOf(db, db->getMLStyleDictionaryId(false), L"Standard")) return isDefault;
      return isUsed;
    case kPurgePlotStyles: {
      if (found->name.iCompare(L"Normal") == 0) return isDefault;
      if (found->name.iCompare(db->getCPLOTSTYLE().c_str()) == 0) return isCurrent;
      ResText t(32461, L"This plot style cannot be purged if it is assigned to objects and layouts in the drawing.");
      return t.load();
    }
    case kPurgeTableStyles:
      if (found->name.iCompare(L"Standard") == 0) return isDefault;
      if (id == db->getCTABLESTYLE()) return isCurrent;
      return isUsed;
    case kPurgeMaterials: {
      if (found->name.iCompare(L"ByLayer") == 0 || found->name.iCompare(L"ByBlock") == 0 ||
          found->name.iCompare(L"Global") == 0) {
        ResText t(32460, L"The default materials, BYBLOCK, BYLAYER, and GLOBAL, cannot be purged.");
        return t.load();
      }
      if (id == db->getCMATERIAL()) return isCurrent;
      return isUsed;
    }
    case kPurgeVisualStyles: {
      OdDbObjectPtr object = id.openObject();
      OdDbVisualStyle* style = OdDbVisualStyle::cast(object.get()).get();
      if (!style) return CString();
      int type = int(style->type());
      if (type == 10 || type == 31) {
        ResText t(32471, L"This visual style is in use by a viewport.");
        return t.load();
      }
      ResText t(32462, L"The default %s cannot be purged.");
      return odFormatWide(t.load(), lower.c_str()).c_str();
    }
    case kPurgeMleaderStyles:
      if (found->name.iCompare(L"Standard") == 0) return isDefault;
      if (id == db->getCMLEADERSTYLE()) return isCurrent;
      return isUsed;
    case kPurgeGroups: {
      OdDbObjectPtr object = id.openObject();
      OdDbGroup* group = OdDbGroup::cast(object.get()).get();
      if (!group) return CString();
      if (group->numEntities() > 0) {
        ResText t(32466, L"This group cannot be purged because it is not empty.");
        return t.load();
      }
      ResText t(32467, L"This group cannot be purged because it is used by any object in the drawing.");
      return t.load();
    }
  }
  return CString();
}

BOOL HxadPurgeDlg::PreTranslateMessage(MSG* msg) {
  if (m_toolTips.m_hWnd) {
    m_toolTips.Activate(TRUE);
    m_toolTips.RelayEvent(msg);
  }
  // A plain key works as the mnemonic of a control.
  if (msg && msg->message == WM_CHAR) msg->message = WM_SYSCHAR;
  return CHxUiDialog::PreTranslateMessage(msg);
}

void hxmdCmdPurge() {
  if (!hxedIsDialogInteractive()) {
    hxmdCmdDashPurge();
    return;
  }
  pushResourceOverride(nullptr);
  {
    HxadPurgeDlg dialog;
    dialog.DoModal();
  }
  popResourceOverride();
}
