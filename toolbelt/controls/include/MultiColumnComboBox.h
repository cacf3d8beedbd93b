// A combo box whose entries are rows of text columns: every row has the
// same number of cells, each column is as wide as its widest cell, and the
// open list shows the columns side by side with separator lines. The
// entry's own string is the row's first cell.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxCtrls.h"

class AFX_EXT_CLASS CMultiColumnComboBox : public CComboBox {
  DECLARE_DYNAMIC(CMultiColumnComboBox)
 public:
  CMultiColumnComboBox() = default;
  ~CMultiColumnComboBox() override { clearRows(); }
  CMultiColumnComboBox(const CMultiColumnComboBox&) = delete;
  CMultiColumnComboBox& operator=(const CMultiColumnComboBox&) = delete;

  // Appends a row; the index of the new entry, or -1 for a row whose size
  // is not the column count (the first row fixes it; an empty first row
  // leaves the box without columns until ResetContent).
  int AddString(CStringArray& row);
  // Inserts a row before an existing entry; -1 when the index is not that
  // of a row or the row has fewer cells than the box has columns.
  int InsertString(int index, CStringArray& row);
  // Removes a row; the remaining entry count, or -1.
  int DeleteString(UINT index);
  void ResetContent();
  // The first cell of a row; an entry added without a row gives its own
  // string; empty outside the entries.
  CString GetItemText(int index) const;
  CString GetCurText() const;
  int GetColumnCount() const { return m_nColumnCount; }
  int GetColumnWidth(int column) const;

  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
  int CompareItem(LPCOMPAREITEMSTRUCT cis) override;

 protected:
  // Draws one cell; the column's width, 0 for an empty cell or one outside
  // the rows.
  int DrawThisText(CDC* dc, CRect rect, int column, int row);
  // Draws a row's cells with separators; the rectangle up to the last one.
  CRect OnDrawThisText(CDC* dc, CRect rc, int itemId);
  int GetStringSize(const CString& text);
  int GetStringHigh(const CString& text);
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  DECLARE_MESSAGE_MAP()

 private:
  void updateDroppedWidth();
  CArray<int, int> m_columnWidths;
  int m_nColumnCount = -1;
  CArray<CStringArray*, CStringArray*> m_rows;
  CStringArray m_scratch;
  void clearRows();
};

#pragma GCC visibility pop
