// A tree control that selects several items at once: a plain click selects
// one item and makes it the anchor, Ctrl-click adds or removes an item,
// Shift-click selects the range from the anchor in display order. The
// control keeps the selected state of the items (TVIS_SELECTED) itself.
#pragma once

#include "AfxColl.h"
#include "AfxCtrls.h"
#include "AfxMsgMap.h"

class HxadMulSelTreeCtrl : public CTreeCtrl {
  DECLARE_DYNAMIC(HxadMulSelTreeCtrl)
  DECLARE_MESSAGE_MAP()
 public:
  HxadMulSelTreeCtrl() = default;
  ~HxadMulSelTreeCtrl() override = default;

  // Appends item and, depth first, its descendants that are selected.
  void collectSelected(HTREEITEM item, CArray<HTREEITEM, HTREEITEM>& selected) const;
  // Clears the selected state of every descendant of item (not of item).
  void clearSelectionBelow(HTREEITEM item);
  // Sorts the children of every item below item, deepest first, then
  // item's own children.
  void sortAllChildren(HTREEITEM item);
  // The walk of a Shift-click: from item on, in display order, selects
  // from the first of anchor and clicked it meets to the other.
  void selectRange(HTREEITEM item, HTREEITEM anchor, HTREEITEM clicked, bool& started, HTREEITEM& end);

  bool multiSelect = false;
  HTREEITEM anchorItem = nullptr;

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnItemExpanded(NMHDR* header, LRESULT* result);

 private:
  void setSelected(HTREEITEM item, bool on);
  bool selectRangeFrom(HTREEITEM item, HTREEITEM anchor, HTREEITEM clicked, bool& started, HTREEITEM& end);
};
