// A report list in which every cell has its own text and background
// colour, and in which the user selects single cells or rectangular ranges
// of cells (like a small spreadsheet) instead of whole rows. Selected cells
// show white text on blue; the anchor cell gets a dotted frame. The parent
// learns of range selections (message 1125) and may veto vertical
// scrolling (message 1126: a non-zero reply cancels it); message 2025 is
// passed on to it unchanged.
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "AfxCtrls.h"

class CLMColorListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CLMColorListCtrl)
  DECLARE_MESSAGE_MAP()

 public:
  enum { WM_RANGE_SELECTED = WM_USER + 101, WM_BEFORE_VSCROLL = WM_USER + 102, WM_PASS_ON = WM_USER + 1001 };
  enum ColorMap { kTextColors, kBackColors };
  typedef std::pair<int, int> Cell;  // row, column

  CLMColorListCtrl();
  ~CLMColorListCtrl() override;

  int InsertItem(int row, LPCWSTR text);
  BOOL DeleteItem(int row);
  BOOL DeleteAllItems();
  BOOL GetSubItemRect(int row, int column, int area, CRect& rect) const;

  // Shows one cell as selected; -1 for a cell outside the list.
  COLORREF selectCell(int row, int column);
  // Clears the selection and selects one cell as the anchor; (-1, -1)
  // leaves no selection.
  COLORREF setCurrentCell(int row, int column);
  void clearSelection();
  void resetColors();
  // Stores one colour of a cell; the old colour, or the map's default.
  COLORREF setCellColor(int row, int column, COLORREF color, ColorMap map);
  COLORREF getCellTextColor(int row, int column) const;
  COLORREF getCellBackColor(int row, int column) const;
  // Appends the texts of the selected cells in selection order; the
  // number of selected cells.
  int getSelectedTexts(std::vector<CString>& texts) const;
  void getSelectedCells(std::set<Cell>& cells) const;
  const std::vector<Cell>& selectedCells() const { return m_selected; }
  void setColoring(bool on) { m_coloring = on; }
  void setFocusFrame(bool on);
  bool isSelectionActive() const { return m_selectionActive; }
  bool isFrameInactive() const { return m_frameInactive; }
  const LVHITTESTINFO& anchorCell() const { return m_anchor; }
  // The cell under a screen point (below the header): false when none.
  bool cellHitTest(CPoint screen, LVHITTESTINFO& hit);
  // Makes the last column fill the rest of the client width.
  void fitLastColumn(int column, int width);

  BOOL PreTranslateMessage(MSG* msg) override;
  void DrawItem(LPDRAWITEMSTRUCT dis) override;

  COLORREF m_defaultTextColor = 0;
  COLORREF m_defaultBackColor = 0xFFFFFF;

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg BOOL OnHeaderChange(UINT id, NMHDR* nm, LRESULT* result);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg LRESULT OnPassOn(WPARAM wParam, LPARAM lParam);

 private:
  typedef std::map<int, std::vector<COLORREF>> Colors;
  Colors& colorsOf(ColorMap map) { return map == kTextColors ? m_textColors : m_backColors; }
  const Colors& colorsOf(ColorMap map) const { return map == kTextColors ? m_textColors : m_backColors; }
  COLORREF defaultOf(ColorMap map) const { return map == kTextColors ? m_defaultTextColor : m_defaultBackColor; }
  COLORREF storedColor(const Colors& colors, int row, int column, COLORREF fallback) const;
  int columnCount() const;
  void selectRange(const LVHITTESTINFO& from, const LVHITTESTINFO& to);

  Colors m_textColors;
  Colors m_backColors;
  bool m_shift = false;
  bool m_selectionActive = false;
  bool m_frameInactive = true;
  LVHITTESTINFO m_anchor{};
  LVHITTESTINFO m_last{};
  UINT m_textFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
  bool m_buttonDown = false;
  bool m_focusFrame = true;
  bool m_coloring = true;
  std::vector<Cell> m_selected;
};

// The widths fitLastColumn gives: the last column takes the rest of the
// client width; a rest of 2 pixels or less narrows the column before it by
// 3 and makes the last one 3 wide. False when nothing changes.
bool hxFitLastColumn(int clientWidth, std::vector<int>& widths, int width);
