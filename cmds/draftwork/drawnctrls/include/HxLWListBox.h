// A list box of lineweights: each entry shows a black bar as thick as the
// lineweight would be displayed, then its label (ByLayer, ByBlock, the
// default entry, or the width in millimetres or inches). Entries 0, 1 and
// 2 are always ByLayer, ByBlock and the default lineweight; every entry's
// item data is a lineweight in hundredths of a millimetre. Typing a
// character moves to the next entry whose label begins with it.
#pragma once

#include "AfxCtrls.h"

class CHxLWListBox : public CListBox {
  DECLARE_DYNAMIC(CHxLWListBox)
  DECLARE_MESSAGE_MAP()

 public:
  // Percentage that scales the bar thickness.
  double m_displayScale = 100.0;
  // Millimetres (true) or inches.
  bool m_metric = true;

  // Appends an entry for the lineweight; its index, or the list's error.
  int addLineweight(int lineweight);
  int setDefaultLineweight(int lineweight);
  CString itemLabel(int index) const;

  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  int VKeyToItem(UINT key, UINT caret) override;
};

// The bar thickness in pixels of a lineweight at a display scale.
int hxLineweightBarThickness(int lineweight, double displayScale);
// The bar's rows for an item whose top is itemTop: [top, bottom).
void hxLineweightBarRows(int itemTop, int thickness, int& top, int& bottom);
// A lineweight's label in millimetres ("0.25 mm") or inches ("0.010"").
CString hxLineweightText(int lineweight, bool metric);
