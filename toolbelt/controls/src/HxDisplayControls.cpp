// The small display controls: information panel, preview statics, the
// self-drawing list and the command tooltip.
#include "HxInforCtrl.h"
#include "HxPreviewStatic.h"
#include "HxSelfDrawingListCtrl.h"
#include "HxUiCmdToolTipCtrl.h"

#include "AfxDocking.h"
#include "BufferedPaint.h"
#include "hxui.h"

// ---- information panel -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHxInforCtrl, CWnd)

BEGIN_MESSAGE_MAP(CHxInforCtrl, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CHxInforCtrl::CHxInforCtrl() {
  LOGFONTW lf;
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  m_normalFont.CreateFontIndirect(&lf);
  LOGFONTW bold = lf;
  bold.lfWeight = 560;
  m_boldFont.CreateFontIndirect(&bold);
  bold.lfHeight = HyUiGetCtrlDPISize(18);
  m_headingFont.CreateFontIndirect(&bold);
}

CHxInforCtrl::~CHxInforCtrl() = default;

BOOL CHxInforCtrl::Create(const RECT& rect, CWnd* parent) {
  return CWnd::Create(AfxRegisterWndClass(0), L"", WS_CHILD, rect, parent, 0);
}

void CHxInforCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  COLORREF oldText = dc.GetTextColor(), oldBk = dc.GetBkColor();
  int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(afxGlobalData.clrCaptionText);
  int h = HyUiGetCtrlDPISize(20);
  m_nHeaderHeight = h;
  dc.FillSolidRect(CRect(rc.left, rc.top, rc.right, rc.top + h), afxGlobalData.clrActiveCaption);
  CFont* old = dc.SelectObject(&m_boldFont);
  CRect caption(rc.left + HyUiGetCtrlDPISize(4), rc.top, rc.right, rc.top + h);
  dc.DrawText(m_strCaption, caption, DT_SINGLELINE | DT_VCENTER);
  if (m_bExpanded) {
    CBrush frame(::GetSysColor(COLOR_WINDOWFRAME));
    dc.FrameRect(CRect(rc.left, rc.top + h, rc.right, rc.bottom - 1), &frame);
    int y = rc.top + h + HyUiGetCtrlDPISize(5);
    dc.SelectObject(&m_headingFont);
    CRect heading(rc.left + HyUiGetCtrlDPISize(8), y, rc.right, rc.bottom);
    int hh = dc.DrawText(m_strHeading, heading, DT_SINGLELINE);
    dc.SelectObject(&m_normalFont);
    CRect text(rc.left + HyUiGetCtrlDPISize(4), y + hh + HyUiGetCtrlDPISize(5), rc.right, rc.bottom);
    dc.DrawText(m_strText, text, DT_WORDBREAK);
  }
  dc.SelectObject(old);
  dc.SetTextColor(oldText);
  dc.SetBkColor(oldBk);
  dc.SetBkMode(oldMode);
}

void CHxInforCtrl::OnLButtonDown(UINT flags, CPoint pt) {
  CWnd::OnLButtonDown(flags, pt);
  if (m_nHeaderHeight <= 0) return;
  CRect rc;
  GetClientRect(&rc);
  CRect toggle(rc.right - 2 * m_nHeaderHeight, rc.top, rc.right, rc.top + m_nHeaderHeight);
  if (!toggle.PtInRect(pt)) return;
  m_bExpanded = !m_bExpanded;
  ShowWindow(SW_HIDE);
  ShowWindow(SW_SHOW);
}

// ---- preview statics ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHxPreviewStatic, CStatic)
IMPLEMENT_DYNAMIC(CHxPreviewBitmapCtrlDPI, CStatic)
IMPLEMENT_DYNAMIC(CHxPreviewBitmapCtrlDPIImpl, CHxPreviewBitmapCtrlDPI)

BEGIN_MESSAGE_MAP(CHxPreviewStatic, CStatic)
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CHxPreviewStatic::OnEraseBkgnd(CDC*) { return TRUE; }

void CHxPreviewStatic::OnPaint() {
  paintBuffered(*this,
                [this](CDC& mem, const CRect&) { DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(mem.m_hDC), 0); });
}

BEGIN_MESSAGE_MAP(CHxPreviewBitmapCtrlDPI, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CHxPreviewBitmapCtrlDPI::OnPaint() {
  if (!GetBitmap()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  DrawPreview(&dc, rc);
}

void CHxPreviewBitmapCtrlDPIImpl::DrawPreview(CDC* dc, CRect& rect) {
  HBITMAP bitmap = GetBitmap();
  if (!dc || !bitmap) return;
  int w = rect.Width(), h = rect.Height();
  CDC image;
  image.CreateCompatibleDC(dc);
  CBitmap* oldImage = image.SelectObject(CBitmap::FromHandle(bitmap));
  image.SetBkColor(m_clrTransparent);
  CDC mask;
  mask.CreateCompatibleDC(dc);
  CBitmap maskBits;
  maskBits.CreateBitmap(w, h, 1, 1, nullptr);
  CBitmap* oldMask = mask.SelectObject(&maskBits);
  mask.BitBlt(0, 0, w, h, &image, 0, 0, SRCCOPY);
  int dw = HyUiGetCtrlDPISize(w), dh = HyUiGetCtrlDPISize(h);
  dc->StretchBlt(0, 0, dw, dh, &image, 0, 0, w, h, SRCINVERT);
  dc->StretchBlt(0, 0, dw, dh, &mask, 0, 0, w, h, SRCAND);
  dc->StretchBlt(0, 0, dw, dh, &image, 0, 0, w, h, SRCINVERT);
  mask.SelectObject(oldMask);
  image.SelectObject(oldImage);
}

// ---- self-drawing list ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHxSelfDrawingListCtrl, CListCtrl)

void CHxSelfDrawingListCtrl::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!dis) return;
  int item = int(dis->itemID);
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect bounds;
  GetItemRect(item, &bounds, LVIR_BOUNDS);
  UINT state = GetItemState(item, UINT(-1));
  int saved = dc->SaveDC();
  bool selected = (state & (LVIS_SELECTED | LVIS_DROPHILITED)) != 0;
  if (selected && m_bShowSelection) {
    dc->FillRect(bounds, CBrush::FromHandle(::GetSysColorBrush(COLOR_HIGHLIGHT)));
    dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else {
    dc->FillRect(bounds, CBrush::FromHandle(::GetSysColorBrush(COLOR_WINDOW)));
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  }
  for (int col = 0;; ++col) {
    LVCOLUMN column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_ORDER;
    if (!GetColumn(col, &column)) break;
    CRect cell;
    GetSubItemRect(item, col, LVIR_LABEL, cell);
    DrawSubItem(item, col, column, cell, dc);
  }
  if (m_bShowSelection && (state & LVIS_FOCUSED)) dc->DrawFocusRect(bounds);
  dc->RestoreDC(saved);
}

// ---- command tooltip ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHxUiCmdToolTipCtrl, CHyToolTipCtrl)

BEGIN_MESSAGE_MAP(CHxUiCmdToolTipCtrl, CHyToolTipCtrl)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int CHxUiCmdToolTipCtrl::OnCreate(LPCREATESTRUCT cs) {
  if (CHyToolTipCtrl::OnCreate(cs) == -1) return -1;
  SetTipBkColor(afxGlobalData.clrInfoBk);
  SetTipTextColor(afxGlobalData.clrInfoText);
  CRect margin(5, 5, 5, 5);
  SetMargin(&margin);
  SetDelayTime(TTDT_INITIAL, 300);
  return 0;
}
