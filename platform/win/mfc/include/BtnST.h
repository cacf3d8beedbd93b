// The owner-drawn bitmap button kit that dialogs use for image buttons: a
// push button that draws a bitmap (drawn with a transparent colour), a
// second bitmap while pressed, or its text when it has none.
#pragma once

#include "AfxCtrls.h"

class CButtonST : public CButton {
  DECLARE_DYNAMIC(CButtonST)
 public:
  CButtonST() = default;
  ~CButtonST() override;
  // A bitmap resource (of the resource chain) for the normal state and one
  // for the pressed state (0: the same); the colour drawn transparent.
  DWORD SetBitmaps(int bitmapIn, COLORREF transparentIn, int bitmapOut = 0, COLORREF transparentOut = 0);
  DWORD SetBitmaps(HBITMAP bitmapIn, COLORREF transparentIn, HBITMAP bitmapOut = nullptr, COLORREF transparentOut = 0);
  DWORD SetFlat(BOOL flat = TRUE, BOOL repaint = TRUE);
  DWORD DrawBorder(BOOL draw = TRUE, BOOL repaint = TRUE);
  void SetTooltipText(LPCWSTR text, BOOL activate = TRUE) { m_tooltip = text ? text : L""; }
  const CString& GetTooltipText() const { return m_tooltip; }
  // The resource id of the bitmap shown now (0 when given by handle or none).
  UINT GetBitmapId() const { return m_idIn; }
  HBITMAP GetBitmapIn() const { return m_bmpIn; }
  COLORREF GetTransparentColor() const { return m_transparentIn; }
  void DrawItem(LPDRAWITEMSTRUCT dis) override;

 protected:
  void PreSubclassWindow() override;

 private:
  void freeBitmaps();
  HBITMAP m_bmpIn = nullptr, m_bmpOut = nullptr;
  bool m_ownsBitmaps = false;
  UINT m_idIn = 0;
  COLORREF m_transparentIn = 0, m_transparentOut = 0;
  BOOL m_flat = TRUE, m_border = TRUE;
  CString m_tooltip;
};
