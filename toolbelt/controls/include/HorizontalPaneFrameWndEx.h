// The frame in which a palette set floats: no caption across the top, a
// strip down each side with the caption buttons stacked in the right one, a
// dotted gripper at the top left, rounded corners, and no sizing from the
// border.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxDocking.h"

class AFX_EXT_CLASS CHorizontalPaneFrameWndEx : public CMultiPaneFrameWnd {
  DECLARE_SERIAL(CHorizontalPaneFrameWndEx)
 public:
  CHorizontalPaneFrameWndEx();
  ~CHorizontalPaneFrameWndEx() override = default;
  int GetStripSize() const { return m_nCaptionHeight; }
  int GetMinTrackWidth() const { return m_nMinTrackWidth; }
  int GetMinTrackHeight() const { return m_nMinTrackHeight; }

  void CalcBorderSize(CRect& border) const override;
  void CalcMinSize(CSize& sizeBase, MINMAXINFO* mmi) override;
  void OnDrawCaptionButtons(CDC* dc) override;
  void RecalcCaptionHeight() override;
  void CloseMiniFrame() override;

 protected:
  afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnNcHitTest(CPoint pt);
  afx_msg void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  // The caption button under a point of the window (window coordinates).
  CMFCCaptionButton* buttonAt(CPoint windowPoint) const;
  BOOL m_bFlag = FALSE;
  int m_nMinTrackWidth;
  int m_nMinTrackHeight;
};

#pragma GCC visibility pop
