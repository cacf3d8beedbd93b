#include "HxPropertiesScrollBar.h"

#include <algorithm>
#include <cmath>

#include "AfxDocking.h"
#include "BufferedPaint.h"
#include "hxui.h"

IMPLEMENT_DYNAMIC(CHxPropertiesScrollBar, CStatic)

BEGIN_MESSAGE_MAP(CHxPropertiesScrollBar, CStatic)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEHOVER()
  ON_WM_MOUSELEAVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

int CHxPropertiesScrollBar::clientHeight() const {
  CRect rc;
  GetClientRect(&rc);
  return rc.Height();
}

int CHxPropertiesScrollBar::GetListBoxItemLens(int n) const {
  if (!m_pListBox || !m_pListBox->m_hWnd) return 0;
  int count = m_pListBox->GetCount();
  int sum = 0;
  for (int i = 0; i <= n && i < count; ++i) sum += m_pListBox->GetItemHeight(i);
  return sum;
}

bool CHxPropertiesScrollBar::isShow(int h) const {
  if (!m_pListBox || !m_pListBox->m_hWnd) return false;
  return GetListBoxItemLens(m_pListBox->GetCount() - 1) >= h;
}

bool CHxPropertiesScrollBar::isInCore(CPoint pt) const {
  CRect rc;
  GetClientRect(&rc);
  return CRect(0, m_nCoreTop, rc.Width(), m_nCoreTop + m_nCoreLen).PtInRect(pt);
}

void CHxPropertiesScrollBar::InitScroll() {
  m_nCoreTop = 0;
  if (m_pListBox && m_pListBox->m_hWnd) m_pListBox->SetTopIndex(0);
}

void CHxPropertiesScrollBar::SetScrollCoreLen() {
  if (!m_pListBox || !m_pListBox->m_hWnd) return;
  int h = clientHeight();
  int count = m_pListBox->GetCount();
  int total = GetListBoxItemLens(count - 1);
  if (total <= 0) return;
  m_nCoreLen = int((long long)h * h / total);
  int k = count, sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += m_pListBox->GetItemHeight(i);
    if (sum >= h) {
      k = i;
      break;
    }
  }
  int rows = count - k;
  m_nMaxTopIndex = std::max(rows, 0);
  if (rows <= 0) {
    // Everything fits: there is nothing to scroll, so no thumb.
    m_nCoreLen = 0;
    m_dPixelsPerRow = 1.0;
    return;
  }
  if (m_nCoreLen < 10) {
    if (h <= 50) {
      m_nCoreLen = 0;
      m_dPixelsPerRow = 1.0;
      return;
    }
    m_nCoreLen = 10;
  }
  m_dPixelsPerRow = double(h - m_nCoreLen) / rows;
  m_nCoreLen = int(h - m_dPixelsPerRow * rows);
}

int CHxPropertiesScrollBar::rowsFromPixels(double pixels) const {
  // With content exactly as high as the bar each row is worth no pixel; a
  // move then goes to the nearest end instead of dividing by zero.
  if (m_dPixelsPerRow <= 0) return pixels > 0 ? m_nMaxTopIndex : (pixels < 0 ? -m_nMaxTopIndex : 0);
  return int(std::trunc(pixels / m_dPixelsPerRow));
}

void CHxPropertiesScrollBar::InitScrollCore() {
  SetScrollCoreLen();
  if (!m_pListBox || !m_pListBox->m_hWnd) return;
  int top = m_pListBox->GetTopIndex();
  if (top > m_nMaxTopIndex) {
    top = m_nMaxTopIndex;
    m_pListBox->SetTopIndex(top);
  }
  m_nCoreTop = int(top * m_dPixelsPerRow);
}

void CHxPropertiesScrollBar::SetScrollCoreBegin(int top) {
  if (top > m_nMaxTopIndex) {
    top = m_nMaxTopIndex;
    if (m_pListBox && m_pListBox->m_hWnd && m_pListBox->GetTopIndex() > top) m_pListBox->SetTopIndex(top);
  }
  m_nCoreTop = int(top * m_dPixelsPerRow);
}

void CHxPropertiesScrollBar::redrawNow() {
  if (m_hWnd) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CHxPropertiesScrollBar::LButtonDownAction(int y) {
  if (m_nCoreLen <= 0 || !m_pListBox || !m_pListBox->m_hWnd) return;
  int top = rowsFromPixels(double(y - m_nCoreLen / 2 - m_nCoreTop)) + m_pListBox->GetTopIndex();
  top = std::clamp(top, 0, m_nMaxTopIndex);
  m_pListBox->SetTopIndex(top);
  m_pListBox->Invalidate();
  m_nCoreTop = int(top * m_dPixelsPerRow);
  redrawNow();
}

void CHxPropertiesScrollBar::MouseMoveAction(int y) {
  if (m_nCoreLen <= 0 || !m_pListBox || !m_pListBox->m_hWnd || y == m_nLastPointY) return;
  m_nCoreTop += y - m_nLastPointY;
  int h = clientHeight();
  if (m_nCoreTop < 0) {
    if (m_pListBox->GetTopIndex() != 0) {
      m_pListBox->SetTopIndex(0);
      m_pListBox->Invalidate();
    }
    SetScrollCoreBegin(0);
  } else if (m_nCoreTop + m_nCoreLen > h) {
    if (m_pListBox->GetTopIndex() != m_nMaxTopIndex) {
      m_pListBox->SetTopIndex(m_nMaxTopIndex);
      m_pListBox->Invalidate();
    }
    SetScrollCoreBegin(m_nMaxTopIndex);
  } else {
    int top = std::clamp(rowsFromPixels(double(m_nCoreTop)), 0, m_nMaxTopIndex);
    if (top != m_pListBox->GetTopIndex()) {
      m_pListBox->SetTopIndex(top);
      m_pListBox->Invalidate();
    }
  }
  redrawNow();
}

void CHxPropertiesScrollBar::MouseWheelAction(int rows) {
  if (m_nCoreLen <= 0 || !m_pListBox || !m_pListBox->m_hWnd) return;
  int top = std::clamp(m_pListBox->GetTopIndex() + rows, 0, m_nMaxTopIndex);
  m_pListBox->SetTopIndex(top);
  m_nCoreTop = int(top * m_dPixelsPerRow);
  redrawNow();
}

void CHxPropertiesScrollBar::trackMouse() {
  TRACKMOUSEEVENT tme{sizeof tme, TME_HOVER | TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  ::TrackMouseEvent(&tme);
}

void CHxPropertiesScrollBar::OnLButtonDown(UINT, CPoint pt) {
  SetCapture();
  if (isInCore(pt)) m_bMoveCore = TRUE;
  else LButtonDownAction(pt.y);
  m_nLastPointY = pt.y;
}

void CHxPropertiesScrollBar::OnMouseMove(UINT, CPoint pt) {
  if (m_bMoveCore) MouseMoveAction(pt.y);
  else trackMouse();
  m_nLastPointY = pt.y;
}

void CHxPropertiesScrollBar::OnLButtonUp(UINT, CPoint) {
  ::ReleaseCapture();
  m_bMoveCore = FALSE;
  int top = 0;
  if (m_pListBox && m_pListBox->m_hWnd) {
    top = std::min(m_pListBox->GetTopIndex(), m_nMaxTopIndex);
    if (top != m_pListBox->GetTopIndex()) m_pListBox->SetTopIndex(top);
  }
  trackMouse();
  m_nCoreTop = int(top * m_dPixelsPerRow);
}

void CHxPropertiesScrollBar::OnMouseHover(UINT, CPoint) {
  m_nHover = 2;
  Invalidate();
}

void CHxPropertiesScrollBar::OnMouseLeave() {
  m_nHover = 0;
  Invalidate();
}

BOOL CHxPropertiesScrollBar::OnMouseWheel(UINT flags, short delta, CPoint pt) { return CStatic::OnMouseWheel(flags, delta, pt); }

void CHxPropertiesScrollBar::OnSize(UINT type, int cx, int cy) {
  CStatic::OnSize(type, cx, cy);
  if (m_pListBox && m_pListBox->m_hWnd) InitScrollCore();
}

BOOL CHxPropertiesScrollBar::OnEraseBkgnd(CDC*) { return FALSE; }

void CHxPropertiesScrollBar::OnPaint() {
  paintBuffered(*this, [this](CDC& mem, const CRect& rc) {
    mem.FillSolidRect(rc, afxGlobalData.clrBarFace);
    DRAWITEMSTRUCT dis{ODT_STATIC, UINT(GetDlgCtrlID()), 0, ODA_DRAWENTIRE, 0, m_hWnd, mem.m_hDC, rc, 0};
    DrawItem(&dis);
  });
}

void CHxPropertiesScrollBar::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  dc->SetBkMode(TRANSPARENT);
  dc->FillSolidRect(rc, afxGlobalData.clrBarFace);
  if (m_nCoreLen <= 0) return;
  CRect core(rc.left, rc.top + m_nCoreTop, rc.right, rc.top + m_nCoreTop + m_nCoreLen);
  CBrush border(afxGlobalData.clrBarShadow);
  if (m_nHover == 2) {
    dc->FrameRect(rc, &border);
    dc->FillSolidRect(core, afxGlobalData.clrBarShadow);
    dc->FrameRect(core, &afxGlobalData.brBarFace);
    CPen* oldPen = dc->SelectObject(&afxGlobalData.penBarShadow);
    int x = core.CenterPoint().x;
    dc->MoveTo(x, core.top + HyUiGetCtrlDPISize(4));
    dc->LineTo(x, core.bottom - HyUiGetCtrlDPISize(4));
    dc->SelectObject(oldPen);
  } else {
    dc->FillSolidRect(core, ::GetSysColor(COLOR_GRAYTEXT));
    dc->FrameRect(core, &border);
    dc->FrameRect(rc, &border);
  }
}
