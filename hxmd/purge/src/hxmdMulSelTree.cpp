#include "hxmdMulSelTree.h"

#include "WinUser.h"

IMPLEMENT_DYNAMIC(HxadMulSelTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(HxadMulSelTreeCtrl, CTreeCtrl)
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
END_MESSAGE_MAP()

void HxadMulSelTreeCtrl::setSelected(HTREEITEM item, bool on) {
  SetItemState(item, on ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

void HxadMulSelTreeCtrl::collectSelected(HTREEITEM item, CArray<HTREEITEM, HTREEITEM>& selected) const {
  if (!item) return;
  if (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) selected.Add(item);
  for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) collectSelected(child, selected);
}

void HxadMulSelTreeCtrl::clearSelectionBelow(HTREEITEM item) {
  for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) {
    clearSelectionBelow(child);
    setSelected(child, false);
  }
}

void HxadMulSelTreeCtrl::sortAllChildren(HTREEITEM item) {
  for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
    if (ItemHasChildren(child)) sortAllChildren(child);
  SortChildren(item);
}

bool HxadMulSelTreeCtrl::selectRangeFrom(HTREEITEM item, HTREEITEM anchor, HTREEITEM clicked, bool& started,
                                         HTREEITEM& end) {
  for (; item; item = GetNextSiblingItem(item)) {
    if (!started && (item == anchor || item == clicked)) {
      started = true;
      end = item == anchor ? clicked : anchor;
    }
    if (started) {
      setSelected(item, true);
      if (item == end) return true;
    }
    // Only what is shown takes part: the children of expanded items.
    if ((GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) && GetChildItem(item))
      if (selectRangeFrom(GetChildItem(item), anchor, clicked, started, end)) return true;
  }
  return false;
}

void HxadMulSelTreeCtrl::selectRange(HTREEITEM item, HTREEITEM anchor, HTREEITEM clicked, bool& started,
                                     HTREEITEM& end) {
  selectRangeFrom(item, anchor, clicked, started, end);
}

void HxadMulSelTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
  if (!multiSelect) {
    CTreeCtrl::OnLButtonDown(flags, point);
    return;
  }
  bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
  bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  HTREEITEM root = GetRootItem();
  CArray<HTREEITEM, HTREEITEM> before;
  collectSelected(root, before);
  CTreeCtrl::OnLButtonDown(flags, point);
  UINT hit = 0;
  HTREEITEM clicked = HitTest(point, &hit);
  if (!clicked || !(hit & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON))) return;
  if (!anchorItem) anchorItem = root;
  SetRedraw(FALSE);
  if (root) {
    setSelected(root, false);
    clearSelectionBelow(root);
  }
  if (shift) {
    if (clicked == anchorItem) {
      setSelected(clicked, true);
    } else {
      bool started = false;
      HTREEITEM end = nullptr;
      selectRange(root, anchorItem, clicked, started, end);
    }
  } else if (ctrl) {
    bool removed = false;
    for (INT_PTR i = 0; i < before.GetSize(); ++i)
      if (before[i] == clicked) {
        before.RemoveAt(i);
        removed = true;
        break;
      }
    if (!removed) before.Add(clicked);
    for (INT_PTR i = 0; i < before.GetSize(); ++i) setSelected(before[i], true);
  } else {
    anchorItem = clicked;
    setSelected(clicked, true);
  }
  SetRedraw(TRUE);
  Invalidate();
  UpdateWindow();
}

void HxadMulSelTreeCtrl::OnItemExpanded(NMHDR* header, LRESULT* result) {
  const NMTREEVIEW* tv = reinterpret_cast<const NMTREEVIEW*>(header);
  if (tv && tv->action == TVE_COLLAPSE) {
    clearSelectionBelow(tv->itemNew.hItem);
    anchorItem = tv->itemNew.hItem;
  }
  if (result) *result = 0;
}
