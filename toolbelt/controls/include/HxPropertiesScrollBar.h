// The thin scroll bar of the property list: a static beside the list box
// whose thumb maps to the list box's top index.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxCtrls.h"

class AFX_EXT_CLASS CHxPropertiesScrollBar : public CStatic {
  DECLARE_DYNAMIC(CHxPropertiesScrollBar)
 public:
  CHxPropertiesScrollBar() = default;
  void SetListBox(CListBox* list) { m_pListBox = list; }
  CListBox* GetListBox() const { return m_pListBox; }
  BOOL GetShowState() const { return m_bShow; }
  void SetShowState(BOOL show) { m_bShow = show; }
  BOOL isMoveCore() const { return m_bMoveCore; }
  void MoveCore(BOOL move) { m_bMoveCore = move; }
  int GetMoveLastPointY() const { return m_nLastPointY; }
  void SetMoveLastPointY(int y) { m_nLastPointY = y; }

  // The heights of rows 0 to n, inclusive.
  int GetListBoxItemLens(int n) const;
  // The rows are at least h pixels high together.
  bool isShow(int h) const;
  bool isInCore(CPoint pt) const;
  void InitScroll();
  void SetScrollCoreLen();
  void InitScrollCore();
  void SetScrollCoreBegin(int top);
  void LButtonDownAction(int y);
  void MouseMoveAction(int y);
  void MouseWheelAction(int rows);

  int GetCoreTop() const { return m_nCoreTop; }
  int GetCoreLength() const { return m_nCoreLen; }
  double GetPixelsPerRow() const { return m_dPixelsPerRow; }
  int GetMaxTopIndex() const { return m_nMaxTopIndex; }
  int GetHoverState() const { return m_nHover; }

  void DrawItem(LPDRAWITEMSTRUCT dis) override;

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint pt);
  afx_msg void OnLButtonUp(UINT flags, CPoint pt);
  afx_msg void OnMouseMove(UINT flags, CPoint pt);
  afx_msg void OnMouseHover(UINT flags, CPoint pt);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  DECLARE_MESSAGE_MAP()

 private:
  int clientHeight() const;
  int rowsFromPixels(double pixels) const;
  void trackMouse();
  void redrawNow();
  CListBox* m_pListBox = nullptr;
  BOOL m_bShow = FALSE;
  BOOL m_bMoveCore = FALSE;
  int m_nLastPointY = 0;
  int m_nCoreTop = 0;
  int m_nCoreLen = 0;
  double m_dPixelsPerRow = 1.0;
  int m_nMaxTopIndex = 0;
  int m_nHover = 0;
};

#pragma GCC visibility pop
