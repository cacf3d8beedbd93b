#include "HorizontalPaneFrameWndEx.h"

#include "HxUiPalette.h"

IMPLEMENT_SERIAL(CHorizontalPaneFrameWndEx, CMultiPaneFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CHorizontalPaneFrameWndEx, CMultiPaneFrameWnd)
  ON_WM_NCCALCSIZE()
  ON_WM_NCPAINT()
  ON_WM_NCHITTEST()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CHorizontalPaneFrameWndEx::CHorizontalPaneFrameWndEx()
    : m_nMinTrackWidth(HyUiGetCtrlDPISize(200)), m_nMinTrackHeight(HyUiGetCtrlDPISize(22)) {
  m_nCaptionHeight = ::GetSystemMetrics(SM_CYSMCAPTION) + CMFCVisualManager::GetInstance()->GetCaptionButtonExtraBorder().cy;
}

void CHorizontalPaneFrameWndEx::RecalcCaptionHeight() {
  m_nCaptionHeight = ::GetSystemMetrics(SM_CYSMCAPTION) + CMFCVisualManager::GetInstance()->GetCaptionButtonExtraBorder().cy;
  m_nMinTrackWidth = HyUiGetCtrlDPISize(200);
  m_nMinTrackHeight = HyUiGetCtrlDPISize(22);
}

void CHorizontalPaneFrameWndEx::CalcBorderSize(CRect& border) const {
  int d = HyUiGetCtrlDPISize(1);
  border.SetRect(d, d, d, d);
}

void CHorizontalPaneFrameWndEx::CalcMinSize(CSize& sizeBase, MINMAXINFO* mmi) {
  int buttons = 0;
  for (CMFCCaptionButton* b : m_lstCaptionButtons)
    if (!b->m_bHidden) buttons += CMFCCaptionButton::GetSize().cx;
  CRect border;
  CalcBorderSize(border);
  int width = std::max(int(sizeBase.cx), buttons) + border.left + border.right;
  width = std::max(width, m_nMinTrackWidth);
  if (mmi) {
    mmi->ptMinTrackSize.x = width;
    mmi->ptMinTrackSize.y = m_nMinTrackHeight;
  }
}

void CHorizontalPaneFrameWndEx::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params) {
  if (!params) return;
  params->rgrc[0].left += m_nCaptionHeight;
  params->rgrc[0].right -= m_nCaptionHeight;
}

void CHorizontalPaneFrameWndEx::OnDrawCaptionButtons(CDC* dc) {
  CSize extra = CMFCVisualManager::GetInstance()->GetCaptionButtonExtraBorder();
  CSize images = CMenuImages::Size();
  int bw = extra.cx + images.cx + 2 * CMFCCaptionButton::m_nButtonMargin;
  int bh = images.cy + extra.cy + 2 * CMFCCaptionButton::m_nButtonMarginVert;
  CRect wr;
  GetWindowRect(&wr);
  int x = wr.Width() - (m_nCaptionHeight - bw) / 2 - bw;
  int y = HyUiGetCtrlDPISize(1);
  for (CMFCCaptionButton* b : m_lstCaptionButtons) {
    bool visible = !(IsCustomizeMode() && b->GetHit() != HTCLOSE && b->GetHit() != HTOBJECT);
    b->m_bHidden = !visible;
    b->SetOrigin(CPoint(x, y));
    BOOL maximized = !(b->GetHit() == HTMAXBUTTON && GetPinState());
    if (dc) b->OnDraw(dc, TRUE, TRUE, maximized, !visible);
    if (visible) y += HyUiGetCtrlDPISize(1) + bh;
  }
}

void CHorizontalPaneFrameWndEx::OnNcPaint() {
  CWindowDC window(this);
  CRect wr;
  GetWindowRect(&wr);
  CRect local(0, 0, wr.Width(), wr.Height());
  CDC mem;
  CBitmap bmp;
  bool buffered = mem.CreateCompatibleDC(&window) && bmp.CreateCompatibleBitmap(&window, wr.Width(), wr.Height());
  CDC* dc = buffered ? &mem : &window;
  CBitmap* old = buffered ? mem.SelectObject(&bmp) : nullptr;
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  client.OffsetRect(-wr.left, -wr.top);
  window.ExcludeClipRect(client);
  if (!m_rectRedraw.IsRectEmpty()) {
    CRgn rgn;
    rgn.CreateRectRgnIndirect(m_rectRedraw);
    window.SelectClipRgn(&rgn);
  }
  OnDrawBorder(dc);
  for (CBasePane* pane : m_panes)
    if (DYNAMIC_DOWNCAST(CHyUiDockControlBar, pane)) CMFCVisualManager::GetInstance()->OnFillBarBackground(dc, pane, local, local, TRUE);
  // The gripper: a column of dots at the top left.
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(afxGlobalData.clrCaptionText);
  CFont* oldFont = dc->SelectObject(&afxGlobalData.fontRegular);
  CRect grip(HyUiGetCtrlDPISize(3), HyUiGetCtrlDPISize(-5), wr.Width(), wr.Height());
  for (int i = 0; i < 5; ++i) {
    dc->DrawText(L"..", grip, 0x8000);
    grip.top += HyUiGetCtrlDPISize(3);
  }
  dc->SelectObject(oldFont);
  window.SelectClipRgn(nullptr);
  OnDrawCaptionButtons(dc);
  if (buffered) {
    CRect clip;
    int kind = window.GetClipBox(&clip);
    if (kind == COMPLEXREGION) clip = local;
    if (kind != NULLREGION) window.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &mem, clip.left, clip.top, SRCCOPY);
    mem.SelectObject(old);
  }
  Default();
}

CMFCCaptionButton* CHorizontalPaneFrameWndEx::buttonAt(CPoint windowPoint) const {
  for (CMFCCaptionButton* b : m_lstCaptionButtons)
    if (!b->m_bHidden && b->GetRect().PtInRect(windowPoint)) return b;
  return nullptr;
}

LRESULT CHorizontalPaneFrameWndEx::OnNcHitTest(CPoint pt) {
  CRect w;
  GetWindowRect(&w);
  if (IsCustModeAndNotFloatingToolbar() || !w.PtInRect(pt)) return HTNOWHERE;
  int bx = HyUiGetCtrlDPISize(5), by = HyUiGetCtrlDPISize(5);
  CRect c;
  GetClientRect(&c);
  ClientToScreen(&c);
  c.DeflateRect(bx, by);
  if (c.PtInRect(pt)) return HTCLIENT;
  CRect left(w.left + bx, w.top + by, w.left + m_nCaptionHeight + bx, w.bottom - by);
  CRect right(c.right, w.top + by, c.right + m_nCaptionHeight + bx, w.bottom - by);
  if (left.PtInRect(pt) || right.PtInRect(pt)) {
    // The buttons sit where the last painting put them.
    const_cast<CHorizontalPaneFrameWndEx*>(this)->OnDrawCaptionButtons(nullptr);
    if (CMFCCaptionButton* b = buttonAt(CPoint(pt.x - w.left, pt.y - w.top))) return b->GetHit();
    return HTCLIENT;
  }
  return HTNOWHERE;
}

void CHorizontalPaneFrameWndEx::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  CRect wr;
  GetWindowRect(&wr);
  int corner = HyUiGetCtrlDPISize(2);
  HRGN rgn = ::CreateRoundRectRgn(0, 0, wr.Width(), wr.Height(), corner, corner);
  SetWindowRgn(rgn, FALSE);
  AdjustLayout();
  SendMessage(WM_NCPAINT);
}

void CHorizontalPaneFrameWndEx::CloseMiniFrame() {
  std::vector<CBasePane*> panes = m_panes;
  for (CBasePane* pane : panes)
    if (CHyUiDockControlBar* bar = DYNAMIC_DOWNCAST(CHyUiDockControlBar, pane)) bar->OnPressCloseButton();
  CPaneFrameWnd::OnCloseMiniFrame();
}
