// A collapsible information panel: a header strip with a caption and, below
// it, a heading and a word-wrapped explanation. A click at the right end of
// the header strip collapses or expands the body.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxWin.h"

class AFX_EXT_CLASS CHxInforCtrl : public CWnd {
  DECLARE_DYNAMIC(CHxInforCtrl)
 public:
  CHxInforCtrl();
  ~CHxInforCtrl() override;
  BOOL Create(const RECT& rect, CWnd* parent);
  CString m_strCaption;
  CString m_strHeading;
  CString m_strText;
  BOOL m_bExpanded = TRUE;
  int GetHeaderHeight() const { return m_nHeaderHeight; }

 protected:
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint pt);
  DECLARE_MESSAGE_MAP()
  int m_nHeaderHeight = 0;
  CFont m_normalFont;
  CFont m_boldFont;
  CFont m_headingFont;
};

#pragma GCC visibility pop
