#include "BtnST.h"

#include "AfxGdi.h"

IMPLEMENT_DYNAMIC(CButtonST, CButton)

CButtonST::~CButtonST() { freeBitmaps(); }

void CButtonST::freeBitmaps() {
  if (m_ownsBitmaps) {
    if (m_bmpIn) ::DeleteObject(m_bmpIn);
    if (m_bmpOut && m_bmpOut != m_bmpIn) ::DeleteObject(m_bmpOut);
  }
  m_bmpIn = m_bmpOut = nullptr;
  m_ownsBitmaps = false;
}

void CButtonST::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

DWORD CButtonST::SetBitmaps(int bitmapIn, COLORREF transparentIn, int bitmapOut, COLORREF transparentOut) {
  HINSTANCE inst = AfxGetResourceHandle();
  HBITMAP in = bitmapIn ? ::LoadBitmapW(inst, MAKEINTRESOURCEW(bitmapIn)) : nullptr;
  HBITMAP out = bitmapOut ? ::LoadBitmapW(inst, MAKEINTRESOURCEW(bitmapOut)) : nullptr;
  DWORD r = SetBitmaps(in, transparentIn, out, transparentOut);
  m_ownsBitmaps = true;
  m_idIn = UINT(bitmapIn);
  return r;
}

DWORD CButtonST::SetBitmaps(HBITMAP bitmapIn, COLORREF transparentIn, HBITMAP bitmapOut, COLORREF transparentOut) {
  freeBitmaps();
  m_idIn = 0;
  m_bmpIn = bitmapIn;
  m_bmpOut = bitmapOut ? bitmapOut : bitmapIn;
  m_transparentIn = transparentIn;
  m_transparentOut = bitmapOut ? transparentOut : transparentIn;
  if (m_hWnd) Invalidate();
  return 0;
}

DWORD CButtonST::SetFlat(BOOL flat, BOOL repaint) {
  m_flat = flat;
  if (repaint && m_hWnd) Invalidate();
  return 0;
}

DWORD CButtonST::DrawBorder(BOOL draw, BOOL repaint) {
  m_border = draw;
  if (repaint && m_hWnd) Invalidate();
  return 0;
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  bool pressed = (dis->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
  if (m_border && (!m_flat || pressed)) dc->Draw3dRect(rc, ::GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                                                        ::GetSysColor(pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
  HBITMAP bmp = pressed ? m_bmpOut : m_bmpIn;
  if (bmp) {
    SIZE s = hxBitmapSize(bmp);
    int x = rc.left + (rc.Width() - s.cx) / 2, y = rc.top + (rc.Height() - s.cy) / 2;
    CDC mem;
    mem.CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(mem.GetSafeHdc(), bmp);
    ::TransparentBlt(dc->GetSafeHdc(), x, y, s.cx, s.cy, mem.GetSafeHdc(), 0, 0, s.cx, s.cy,
                     pressed ? m_transparentOut : m_transparentIn);
    ::SelectObject(mem.GetSafeHdc(), old);
    return;
  }
  CString text;
  GetWindowText(text);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(::GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  dc->DrawText(text, rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}
