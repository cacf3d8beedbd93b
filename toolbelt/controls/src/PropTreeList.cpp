#include "PropTree.h"

#include <algorithm>

#include "AfxGdi.h"

// ---- the list window -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTreeList, CWnd)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_KEYDOWN()
  ON_WM_GETDLGCODE()
  ON_WM_VSCROLL()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CPropTreeList::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  LPCWSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), nullptr);
  return CWnd::CreateEx(0, cls, L"", style, rect, parent, id);
}

CFont* CPropTreeList::GetFont() { return m_pProp ? CPropTree::GetNormalFont() : nullptr; }

bool CPropTreeList::inputIgnored() const {
  return !m_pProp || m_pProp->IsDisableInput() || !m_pProp->m_hWnd || !m_pProp->IsWindowEnabled();
}

void CPropTreeList::UpdateResize() {
  if (!m_pProp || !m_hWnd) return;
  CRect rc;
  GetClientRect(&rc);
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_RANGE | SIF_PAGE;
  si.nMin = 0;
  si.nMax = m_pProp->GetRootItem()->GetTotalHeight() + m_pProp->GetRootItem()->GetHeight();
  si.nPage = UINT(rc.Height() + 1);
  if (int(si.nPage) > si.nMax) m_pProp->SetOriginOffset(0);
  SetScrollInfo(SB_VERT, &si, TRUE);
  m_pProp->SetColumn(m_pProp->GetColumn());
}

void CPropTreeList::RecreateBackBuffer(int cx, int cy) {
  if (cx <= m_nBackBufferWidth && cy <= m_nBackBufferHeight) return;
  m_nBackBufferWidth = std::max(cx, m_nBackBufferWidth);
  m_nBackBufferHeight = std::max(cy, m_nBackBufferHeight);
  CWindowDC screen(nullptr);
  m_backBuffer.DeleteObject();
  m_backBuffer.CreateBitmap(m_nBackBufferWidth, m_nBackBufferHeight, UINT(screen.GetDeviceCaps(PLANES)),
                            UINT(screen.GetDeviceCaps(BITSPIXEL)), nullptr);
}

void CPropTreeList::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  RecreateBackBuffer(cx, cy);
  UpdateResize();
  Invalidate();
  UpdateWindow();
  if (m_pProp) m_pProp->UpdateMoveAllItems();
}

BOOL CPropTreeList::OnEraseBkgnd(CDC*) { return TRUE; }

UINT CPropTreeList::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS; }

void CPropTreeList::OnPaint() {
  CPaintDC dc(this);
  if (!m_pProp) return;
  m_pProp->ClearVisibleList();
  CRect rc;
  GetClientRect(&rc);
  if (!m_backBuffer.GetSafeHandle()) RecreateBackBuffer(rc.Width(), rc.Height());
  CDC mem;
  mem.CreateCompatibleDC(&dc);
  CBitmap* oldBmp = mem.SelectObject(&m_backBuffer);
  mem.FillRect(rc, mem.GetCurrentBrush());
  CRect R = rc;
  R.DeflateRect(2, 2);
  CRgn clip;
  clip.CreateRectRgnIndirect(&R);
  mem.SelectClipRgn(&clip);
  LONG y = 0;
  for (CPropTreeItem* item = m_pProp->GetRootItem()->GetChild(); item; item = item->GetSibling())
    y += item->DrawItem(&mem, R, 0, y);
  mem.SelectClipRgn(nullptr);
  CRect box;
  dc.GetClipBox(&box);
  dc.BitBlt(box.left, box.top, box.Width(), box.Height(), &mem, box.left, box.top, SRCCOPY);
  mem.SelectObject(oldBmp);
}

void CPropTreeList::OnVScroll(UINT code, UINT pos, CScrollBar*) {
  if (!m_pProp) return;
  SetFocus();
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_RANGE;
  GetScrollInfo(SB_VERT, &si);
  CRect rc;
  GetClientRect(&rc);
  int page = rc.Height() + 1;
  int offset = m_pProp->GetOrigin().y;
  switch (code) {
    case SB_LINEUP: offset -= 20; break;
    case SB_LINEDOWN: offset += 20; break;
    case SB_PAGEUP: offset -= page; break;
    case SB_PAGEDOWN: offset += page; break;
    case SB_THUMBTRACK: offset = int(pos); break;
    default: break;
  }
  offset = std::max(offset, si.nMin);
  offset = std::min(offset, si.nMax - page);
  if (offset < si.nMin) offset = si.nMin;
  m_pProp->SetOriginOffset(offset);
  SetScrollPos(SB_VERT, offset, TRUE);
  Invalidate();
}

BOOL CPropTreeList::OnMouseWheel(UINT, short delta, CPoint) {
  if (!m_pProp) return TRUE;
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_RANGE;
  GetScrollInfo(SB_VERT, &si);
  CRect rc;
  GetClientRect(&rc);
  if (si.nMax - si.nMin >= rc.Height()) {
    SetFocus();
    OnVScroll(delta >= 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
  }
  return TRUE;
}

void CPropTreeList::CheckVisibleFocus() {
  if (!m_pProp) return;
  CPropTreeItem* focus = m_pProp->GetFocusedItem();
  if (!focus || m_pProp->IsItemVisible(focus)) return;
  focus->Select(FALSE);
  m_pProp->SetFocusedItem(nullptr);
  m_pProp->SendNotify(UINT(PTN_FOCUSCHANGED), nullptr);
  Invalidate();
}

void CPropTreeList::SaveCurItem() {
  if (m_pProp) m_pProp->SaveCurItem();
}

void CPropTreeList::toggleExpand(CPropTreeItem* item) {
  if (m_pProp->SendNotify(UINT(PTN_EXPANDQUERY), item)) return;
  item->Expand(!item->IsExpanded());
  UpdateResize();
  Invalidate();
  UpdateWindow();
  CheckVisibleFocus();
}

void CPropTreeList::OnKeyDown(UINT key, UINT, UINT) {
  if (inputIgnored()) return;
  CPropTreeItem* focus = m_pProp->GetFocusedItem();
  if (focus && focus->IsActivated()) focus->CommitChanges();
  switch (key) {
    case VK_TAB: {
      if (!focus) break;
      CPropTreeItem* t = m_pProp->FocusNext();
      if (!t) return;
      if (t->IsRootLevel()) {
        m_pProp->SetFocusedItem(t);
        return;
      }
      SetFocus();
      m_pProp->SelectItems(nullptr, FALSE);
      t->Select();
      m_pProp->SendNotify(UINT(PTN_FOCUSCHANGED), t);
      if (!m_pProp->SendNotify(UINT(PTN_ACTIVATEQUERY), t)) t->Activate();
      m_pProp->SetFocusedItem(t);
      break;
    }
    case VK_RETURN:
      if (focus && !focus->IsRootLevel() && !focus->IsReadOnly()) focus->Activate();
      return;
    case VK_END:
      if (m_pProp->FocusLast()) Invalidate();
      return;
    case VK_HOME:
      if (m_pProp->FocusFirst()) Invalidate();
      return;
    case VK_LEFT:
    case VK_RIGHT: {
      bool left = key == VK_LEFT;
      if (focus && !m_pProp->SendNotify(UINT(PTN_EXPANDQUERY), focus) && focus->GetChild() &&
          (left ? focus->IsExpanded() : !focus->IsExpanded())) {
        focus->Expand(!left);
        UpdateResize();
        Invalidate();
        UpdateWindow();
        CheckVisibleFocus();
        return;
      }
      if ((left ? m_pProp->FocusPrev() : m_pProp->FocusNext())) Invalidate();
      return;
    }
    case VK_UP:
      if (m_pProp->FocusPrev()) Invalidate();
      return;
    case VK_DOWN:
      if (m_pProp->FocusNext()) Invalidate();
      return;
    default:
      return;
  }
  Default();
}

void CPropTreeList::drawSplitterBar(int x) {
  CClientDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  CBrush* old = dc.SelectObject(CBrush::FromHandle(reinterpret_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH))));
  dc.PatBlt(x - 1, rc.top, 2, rc.Height(), PATINVERT);
  dc.SelectObject(old);
}

void CPropTreeList::OnLButtonDown(UINT, CPoint pt) {
  if (inputIgnored()) return;
  SetFocus();
  LONG hit = m_pProp->HitTest(pt);
  CPropTreeItem* focus = m_pProp->GetFocusedItem();
  if (focus && focus->IsActivated()) focus->CommitChanges();
  CPropTreeItem* item = m_pProp->FindItem(pt);
  switch (hit) {
    case CPropTree::HitSplitter:
      if (m_pProp->SendNotify(UINT(PTN_SPLITTERQUERY), nullptr)) return;
      m_bTracking = TRUE;
      SetCapture();
      m_nTrackPos = m_pProp->GetOrigin().x;
      drawSplitterBar(m_nTrackPos);
      return;
    case CPropTree::HitExpandArea:
      if (item && item->GetChild() && !m_pProp->SendNotify(UINT(PTN_EXPANDQUERY), item)) {
        item->Expand(!item->IsExpanded());
        UpdateResize();
        Invalidate();
        UpdateWindow();
        CheckVisibleFocus();
      }
      break;
    case CPropTree::HitCheckBox:
      if (item) {
        item->Check(!item->IsChecked());
        m_pProp->SendNotify(UINT(PTN_CHECKTOGGLED), item);
        Invalidate();
      }
      return;
    default: break;
  }
  // A click on a row.
  m_pProp->SelectItems(nullptr, FALSE);
  if (!item) {
    m_pProp->SetFocusedItem(nullptr);
    m_pProp->SendNotify(UINT(PTN_FOCUSCHANGED), nullptr);
    Invalidate();
    return;
  }
  CPropTreeItem* before = m_pProp->GetFocusedItem();
  m_pProp->SetFocusedItem(item);
  item->Select();
  if (item != before) m_pProp->SendNotify(UINT(PTN_FOCUSCHANGED), item);
  Invalidate();
  if (item->IsRootLevel()) return;
  if (!m_pProp->SendNotify(UINT(PTN_ACTIVATEQUERY), item) && !item->IsReadOnly()) item->Activate();
}

void CPropTreeList::OnLButtonUp(UINT, CPoint pt) {
  if (!m_bTracking) return;
  drawSplitterBar(m_nTrackPos);
  m_bTracking = FALSE;
  ReleaseCapture();
  m_pProp->SetColumn(pt.x);
  m_pProp->UpdateMoveAllItems();
  Invalidate();
}

void CPropTreeList::OnLButtonDblClk(UINT, CPoint pt) {
  if (inputIgnored()) return;
  CPropTreeItem* item = m_pProp->FindItem(pt);
  if (!item || !item->GetChild()) return;
  switch (m_pProp->HitTest(pt)) {
    case CPropTree::HitSplitter: return;
    case CPropTree::HitExpandArea: toggleExpand(item); return;
    case CPropTree::HitCheckBox:
      item->Check(!item->IsChecked());
      m_pProp->SendNotify(UINT(PTN_CHECKTOGGLED), item);
      Invalidate();
      return;
    case CPropTree::HitValue:
      if (!item->IsRootLevel()) return;
      [[fallthrough]];
    default: {
      CPropTreeItem* before = m_pProp->GetFocusedItem();
      m_pProp->SelectItems(nullptr, FALSE);
      m_pProp->SetFocusedItem(item);
      item->Select();
      if (item != before) m_pProp->SendNotify(UINT(PTN_FOCUSCHANGED), item);
      toggleExpand(item);
    }
  }
}

void CPropTreeList::OnMouseMove(UINT, CPoint pt) {
  if (!m_pProp) return;
  if (m_bTracking) {
    drawSplitterBar(m_nTrackPos);
    drawSplitterBar(pt.x);
    m_nTrackPos = pt.x;
    return;
  }
  CPropTreeItem* item = m_pProp->FindItem(pt);
  if (!item) return;
  if (item->IsNeedTip()) m_pProp->GetTitleTip()->Show(item);
  else m_pProp->GetTitleTip()->Hide();
}

BOOL CPropTreeList::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  if (hitTest == HTCLIENT && m_pProp) {
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    switch (m_pProp->HitTest(pt)) {
      case CPropTree::HitSplitter: ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE)); return TRUE;
      case CPropTree::HitExpandArea:
      case CPropTree::HitCheckBox: ::SetCursor(::LoadCursorW(nullptr, IDC_HAND)); return TRUE;
      default: break;
    }
  }
  return CWnd::OnSetCursor(wnd, hitTest, message);
}

// ---- the title tip ---------------------------------------------------------------------------

namespace {
const wchar_t kTitleTipClass[] = L"Lm_PropTree_TitleTip";
}

BEGIN_MESSAGE_MAP(CPropTreeTitleTip, CWnd)
  ON_WM_TIMER()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CPropTreeTitleTip::CPropTreeTitleTip() : m_nDblClickTime(::GetDoubleClickTime()) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSW wc{};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
  wc.lpszClassName = kTitleTipClass;
  if (!AfxRegisterClass(&wc)) AfxThrowResourceException();
  registered = true;
}

BOOL CPropTreeTitleTip::Create(CPropTree* tree) {
  m_pProp = tree;
  return CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kTitleTipClass, L"", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0),
                        nullptr, 0);
}

void CPropTreeTitleTip::Show(CPropTreeItem* item) {
  if (item == m_pItem && m_hWnd && IsWindowVisible()) return;
  Hide();
  m_pItem = item;
  if (!m_hWnd || !item || !m_pProp) return;
  CRect rc = item->GetAttribTextShowRect();
  if (rc.IsRectEmpty() || !::GetFocus()) return;
  m_pProp->GetCtrlParent()->ClientToScreen(&rc);
  m_sText = item->GetAttribText();
  CClientDC dc(this);
  CFont* old = dc.SelectObject(CPropTree::GetNormalFont());
  CSize size = dc.GetTextExtent(m_sText);
  dc.SelectObject(old);
  int x = rc.left - 1;
  int y = rc.top + size.cy + 1;
  int cx = size.cx + 2, cy = size.cy + 2;
  CRect desk;
  ::GetWindowRect(::GetDesktopWindow(), &desk);
  if (x + cx > desk.right) x = desk.right - cx;
  if (x < desk.left) x = desk.left;
  SetWindowPos(&CWnd::wndTopMost, x, y, cx, cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Invalidate();
  UpdateWindow();
  SetTimer(1, 5000, nullptr);
}

void CPropTreeTitleTip::OnPaint() {
  CPaintDC dc(this);
  CFont* old = dc.SelectObject(CPropTree::GetNormalFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(65, 65, 65));
  dc.TextOut(0, 0, m_sText);
  dc.SelectObject(old);
}

void CPropTreeTitleTip::Hide() {
  if (!m_hWnd) return;
  KillTimer(1);
  ShowWindow(SW_HIDE);
}

void CPropTreeTitleTip::OnTimer(UINT_PTR) { Hide(); }

BOOL CPropTreeTitleTip::PreTranslateMessage(MSG* msg) {
  if (!m_pProp || !m_hWnd || msg->hwnd != m_hWnd) return CWnd::PreTranslateMessage(msg);
  CWnd* list = m_pProp->GetCtrlParent();
  switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      Hide();
      list->PostMessage(msg->message, msg->wParam, msg->lParam);
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN: {
      Hide();
      // The position arrives in the tip's coordinates; the list wants its
      // own (the tree's): always converted, through the screen.
      CPoint pt(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
      ClientToScreen(&pt);
      list->ScreenToClient(&pt);
      UINT message = msg->message;
      if (message == WM_LBUTTONDOWN) {
        DWORD now = msg->time;
        if (m_dwLastLButtonDown != 0xFFFFFFFF && now - m_dwLastLButtonDown <= m_nDblClickTime)
          message = WM_LBUTTONDBLCLK;
        m_dwLastLButtonDown = now;
      }
      list->PostMessage(message, msg->wParam, MAKELPARAM(pt.x, pt.y));
      return TRUE;
    }
    case WM_MOUSEMOVE:
      Hide();
      break;
    default: break;
  }
  if (!::GetFocus()) {
    Hide();
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}
