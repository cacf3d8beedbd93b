// An owner-drawn list control that paints each item's background and
// selection and leaves each cell to a derived class.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxCtrls.h"

class AFX_EXT_CLASS CHxSelfDrawingListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CHxSelfDrawingListCtrl)
 public:
  CHxSelfDrawingListCtrl() = default;
  ~CHxSelfDrawingListCtrl() override = default;
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  virtual void DrawSubItem(int item, int subItem, LVCOLUMN& column, CRect& rect, CDC* dc) {}
  BOOL m_bShowSelection = TRUE;
};

#pragma GCC visibility pop
