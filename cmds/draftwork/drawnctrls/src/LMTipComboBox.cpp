#include "LMTipComboBox.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNAMIC(CLMTipComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CLMTipComboBox, CComboBox)
  ON_WM_CREATE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDown)
  ON_WM_MOUSEWHEEL()
  ON_WM_DESTROY()
  ON_WM_MOUSEHOVER()
  ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

namespace {

const wchar_t kTipClass[] = L"LMTipComboBoxTip";
const UINT kMeasure = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// What all tip combo boxes of the process share.
struct Shared {
  HWND tip = nullptr;
  HFONT font = nullptr;
  std::map<HWND, WNDPROC> procs;              // subclassed window -> its previous procedure
  std::map<HWND, CLMTipComboBox*> owners;     // list or edit -> its combo
  bool tracking = false;
  HWND tracked = nullptr;  // the window the tracking was requested for
  int lastTipEntry = -1;
  int instances = 0;
};
Shared& shared() {
  static Shared s;
  return s;
}

LRESULT callPrevious(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto it = shared().procs.find(hwnd);
  if (it == shared().procs.end()) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  return ::CallWindowProcW(it->second, hwnd, message, wParam, lParam);
}

void subclass(HWND hwnd, WNDPROC proc) {
  if (!hwnd || shared().procs.count(hwnd)) return;
  shared().procs[hwnd] = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

CString textOf(HWND hwnd) {
  int n = ::GetWindowTextLengthW(hwnd);
  std::wstring buf(size_t(n) + 1, L'\0');
  ::GetWindowTextW(hwnd, buf.data(), n + 1);
  return CString(buf.c_str());
}

}  // namespace

// ---------------------------------------------------------------------------
// The shared tip window

void CLMTipComboBox::createTipWindow() {
  Shared& s = shared();
  if (!s.font) {
    // The status-bar font of the system's non-client metrics; the size
    // given is that of the structure filled, so nothing is written past it.
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof ncm;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    s.font = ::CreateFontIndirectW(&ncm.lfStatusFont);
  }
  if (s.tip && ::IsWindow(s.tip)) return;
  // Windows that went without their combo (a reset window system) are
  // forgotten with the old tip window.
  for (auto it = s.procs.begin(); it != s.procs.end();) it = ::IsWindow(it->first) ? std::next(it) : s.procs.erase(it);
  for (auto it = s.owners.begin(); it != s.owners.end();) it = ::IsWindow(it->first) ? std::next(it) : s.owners.erase(it);
  WNDCLASSW wc{};
  if (!::GetClassInfoW(nullptr, kTipClass, &wc)) {
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = kTipClass;
    ::RegisterClassW(&wc);
  }
  s.tip = ::CreateWindowExW(WS_EX_TOOLWINDOW, kTipClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  subclass(s.tip, &CLMTipComboBox::tipProc);
}

HWND CLMTipComboBox::tipWindow() { return shared().tip; }
int CLMTipComboBox::lastTipEntry() { return shared().lastTipEntry; }
size_t CLMTipComboBox::subclassedWindowCount() { return shared().procs.size(); }

void CLMTipComboBox::destroyTipWindowIfLast() {
  Shared& s = shared();
  // Only the tip window is left, and no combo box of this kind lives on
  // (a combo without part windows leaves no trace in the map).
  if (s.instances > 0 || s.procs.size() != 1 || s.procs.begin()->first != s.tip) return;
  HWND tip = s.tip;
  s.tip = nullptr;
  s.procs.clear();
  s.owners.clear();
  if (::IsWindow(tip)) ::DestroyWindow(tip);
}

void CLMTipComboBox::hideTip() {
  if (shared().tip && ::IsWindowVisible(shared().tip)) ::ShowWindow(shared().tip, SW_HIDE);
}

bool CLMTipComboBox::showTip(HWND over, const CString& text, const RECT& area, bool ownTip, bool keepBottom) {
  createTipWindow();
  Shared& s = shared();
  HDC dc = ::GetDC(s.tip);
  HGDIOBJ old = ::SelectObject(dc, s.font);
  RECT measured = area;
  ::DrawTextW(dc, text, text.GetLength(), &measured, kMeasure | DT_CALCRECT);
  ::SelectObject(dc, old);
  ::ReleaseDC(s.tip, dc);
  if (!ownTip && measured.right <= area.right) {
    hideTip();
    return false;
  }
  RECT rc = measured;
  if (keepBottom) rc.bottom = area.bottom;
  ::InflateRect(&rc, 2, 2);
  ::MapWindowPoints(over, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  ::SetWindowTextW(s.tip, text);
  ::ShowWindow(s.tip, SW_HIDE);
  if (::GetCapture() != over) ::SetCapture(over);
  ::SetWindowPos(s.tip, HWND_TOPMOST, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
  ::SetTimer(s.tip, kTipTimer, kTipMilliseconds, nullptr);
  return true;
}

LRESULT CALLBACK CLMTipComboBox::tipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      RECT rc;
      ::GetClientRect(hwnd, &rc);
      ::FillRect(dc, &rc, ::GetSysColorBrush(COLOR_INFOBK));
      ::FrameRect(dc, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
      HGDIOBJ old = ::SelectObject(dc, shared().font);
      ::SetBkMode(dc, TRANSPARENT);
      CString text = textOf(hwnd);
      ::DrawTextW(dc, text, text.GetLength(), &rc, kMeasure);
      ::SelectObject(dc, old);
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_TIMER:
      ::KillTimer(hwnd, wParam);
      ::ShowWindow(hwnd, SW_HIDE);
      break;
    case WM_SHOWWINDOW:
      if (!wParam) ::ReleaseCapture();
      break;
    default:
      break;
  }
  return callPrevious(hwnd, message, wParam, lParam);
}

void CLMTipComboBox::trackMouse(HWND hwnd, LPARAM lParam) {
  RECT client;
  ::GetClientRect(hwnd, &client);
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (!::PtInRect(&client, pt)) ::SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
  // A tracked window that is gone never sends its leave message: the flag
  // it left set would stop every tip combo from tracking again.
  if (shared().tracking && !::IsWindow(shared().tracked)) shared().tracking = false;
  if (!shared().tracking) {
    TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, hwnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&tme);
    shared().tracking = true;
    shared().tracked = hwnd;
  }
}

// ---------------------------------------------------------------------------
// The combo box

CLMTipComboBox::CLMTipComboBox() {
  ++shared().instances;
  createTipWindow();
}

CLMTipComboBox::~CLMTipComboBox() {
  Shared& s = shared();
  --s.instances;
  // The parts are gone by now: they are only forgotten.
  for (HWND part : {m_list, m_edit}) {
    if (!part) continue;
    s.procs.erase(part);
    s.owners.erase(part);
  }
  destroyTipWindowIfLast();
  m_disabledEntries.clear();
  m_tipTexts.clear();
}

void CLMTipComboBox::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  if (m_tipsEnabled == 1) subclassParts();
}

void CLMTipComboBox::subclassParts() {
  // The drop button is the right end of the combo, a scroll bar wide; the
  // headless combo box has no list or edit windows to subclass.
  RECT client;
  GetClientRect(&client);
  RECT button{client.right - ::GetSystemMetrics(SM_CXVSCROLL), client.top, client.right, client.bottom};
  attachParts(nullptr, nullptr, button);
}

void CLMTipComboBox::attachParts(HWND list, HWND edit, const RECT& dropButton) {
  m_dropButton = dropButton;
  if (list) {
    m_list = list;
    subclass(list, &CLMTipComboBox::listProc);
    shared().owners[list] = this;
  }
  if (edit) {
    m_edit = edit;
    subclass(edit, &CLMTipComboBox::editProc);
    shared().owners[edit] = this;
  }
}

bool CLMTipComboBox::isDisabledEntry(int index) const {
  return index >= 0 && std::find(m_disabledEntries.begin(), m_disabledEntries.end(), unsigned(index)) != m_disabledEntries.end();
}

void CLMTipComboBox::positionDropList() {
  if (!m_list) return;
  CRect client;
  GetClientRect(&client);
  const int extra = GetDroppedWidth() - client.Width();
  const int offset = m_listAlignment == 1 ? extra : m_listAlignment == 2 ? extra / 2 : 0;
  POINT origin{0, 0};
  ::ClientToScreen(m_list, &origin);
  RECT window;
  ::GetWindowRect(m_list, &window);
  ::SetWindowPos(m_list, nullptr, origin.x - offset, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CLMTipComboBox::OnCreate(LPCREATESTRUCT cs) { return CComboBox::OnCreate(cs) == -1 ? -1 : 0; }

void CLMTipComboBox::OnMouseMove(UINT flags, CPoint pt) {
  trackMouse(m_hWnd, MAKELPARAM(pt.x, pt.y));
  CComboBox::OnMouseMove(flags, pt);
}

void CLMTipComboBox::OnMouseHover(UINT, CPoint) {
  if (m_tipsEnabled != 1) return;
  CRect area;
  GetClientRect(&area);
  area.DeflateRect(2, 2);
  area.right -= m_dropButton.right - m_dropButton.left;
  const int sel = GetCurSel();
  auto own = m_tipTexts.find(sel);
  const bool hasOwn = sel >= 0 && own != m_tipTexts.end();
  CString text;
  if (hasOwn) text = own->second;
  else GetWindowText(text);
  showTip(m_hWnd, text, area, hasOwn, true);
}

void CLMTipComboBox::OnMouseLeave() {
  shared().tracking = false;
  hideTip();
}

void CLMTipComboBox::OnLButtonDown(UINT flags, CPoint pt) {
  if (shared().tip && ::IsWindowVisible(shared().tip)) ::ReleaseCapture();
  CComboBox::OnLButtonDown(flags, pt);
}

BOOL CLMTipComboBox::OnMouseWheel(UINT flags, short delta, CPoint pt) {
  BOOL r = CComboBox::OnMouseWheel(flags, delta, pt);
  // A disabled entry is stepped over, in the direction of the wheel.
  for (size_t i = 0; i < m_disabledEntries.size(); ++i) {
    const int cur = GetCurSel();
    if (!isDisabledEntry(cur)) break;
    SetCurSel(cur + (delta < 0 ? 1 : -1));
  }
  return r;
}

void CLMTipComboBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  const int index = int(dis->itemID);
  if (index < 0 || index >= GetCount()) return;
  CDC* dc = CDC::FromHandle(dis->hDC);
  CString text;
  GetLBText(index, text);
  const COLORREF oldText = dc->GetTextColor();
  const COLORREF oldBack = dc->GetBkColor();
  if ((dis->itemState & ODS_SELECTED) && !isDisabledEntry(index)) {
    dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
  }
  CRect rc(dis->rcItem);
  dc->FillSolidRect(&rc, dc->GetBkColor());
  if (dis->itemState & ODS_DISABLED) dc->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
  dc->DrawText(text, &rc, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
}

// ---------------------------------------------------------------------------
// The subclassed parts

void CLMTipComboBox::showListTip(HWND list, CPoint pt) {
  LRESULT hit = ::SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
  const int index = LOWORD(hit);
  if (HIWORD(hit) || index < 0 || index >= int(::SendMessageW(list, LB_GETCOUNT, 0, 0))) return;
  if (index == shared().lastTipEntry) return;
  shared().lastTipEntry = index;
  auto own = m_tipTexts.find(index);
  const bool hasOwn = own != m_tipTexts.end();
  CString text;
  if (hasOwn) {
    text = own->second;
  } else {
    int n = int(::SendMessageW(list, LB_GETTEXTLEN, WPARAM(index), 0));
    std::wstring buf(size_t(std::max(n, 0)) + 1, L'\0');
    ::SendMessageW(list, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(buf.data()));
    text = buf.c_str();
  }
  RECT area{};
  ::SendMessageW(list, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&area));
  showTip(list, text, area, hasOwn, false);
}

LRESULT CALLBACK CLMTipComboBox::listProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto owner = shared().owners.find(hwnd);
  CLMTipComboBox* combo = owner == shared().owners.end() ? nullptr : owner->second;
  switch (message) {
    case WM_MOUSEMOVE:
      trackMouse(hwnd, lParam);
      if (combo) combo->showListTip(hwnd, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      break;
    case WM_MOUSELEAVE:
      shared().tracking = false;
      hideTip();
      shared().lastTipEntry = -1;
      break;
    case WM_SHOWWINDOW:
      if (wParam && combo) combo->positionDropList();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      LRESULT hit = ::SendMessageW(hwnd, LB_ITEMFROMPOINT, 0, lParam);
      if (combo && !HIWORD(hit) && combo->isDisabledEntry(LOWORD(hit))) return 0;
      break;
    }
    case WM_CAPTURECHANGED:
      return 0;
    default:
      break;
  }
  return callPrevious(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CLMTipComboBox::editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      trackMouse(hwnd, lParam);
      break;
    case WM_MOUSEHOVER: {
      RECT area;
      ::GetClientRect(hwnd, &area);
      showTip(hwnd, textOf(hwnd), area, false, true);
      break;
    }
    case WM_MOUSELEAVE:
      shared().tracking = false;
      hideTip();
      break;
    default:
      break;
  }
  return callPrevious(hwnd, message, wParam, lParam);
}
