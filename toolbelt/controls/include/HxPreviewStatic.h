// Statics that show a preview: one that paints without flicker through an
// off-screen bitmap, and one that draws its bitmap scaled to the display
// with one colour transparent.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxCtrls.h"

class AFX_EXT_CLASS CHxPreviewStatic : public CStatic {
  DECLARE_DYNAMIC(CHxPreviewStatic)
 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};

class AFX_EXT_CLASS CHxPreviewBitmapCtrlDPI : public CStatic {
  DECLARE_DYNAMIC(CHxPreviewBitmapCtrlDPI)
 public:
  virtual void DrawPreview(CDC* dc, CRect& rect) = 0;
  COLORREF m_clrTransparent = 0;

 protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};

class AFX_EXT_CLASS CHxPreviewBitmapCtrlDPIImpl : public CHxPreviewBitmapCtrlDPI {
  DECLARE_DYNAMIC(CHxPreviewBitmapCtrlDPIImpl)
 public:
  void DrawPreview(CDC* dc, CRect& rect) override;
  void SetTranColor(const COLORREF& color) { m_clrTransparent = color; }
};

#pragma GCC visibility pop
