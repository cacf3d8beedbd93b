#include "HxUiTextTip.h"

#include "AfxGdi.h"

IMPLEMENT_DYNAMIC(CHyUiTextTip, CWnd)

namespace {
const UINT_PTR kWatchTimer = 1;
const UINT kWatchMs = 100;
const DWORD kShowMs = 5000;
}  // namespace

UINT HyUiNotifyMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"HyUiNotify");
  return message;
}

LRESULT HyUiNotify(HWND target, UINT id, int code, LPARAM data) {
  if (!target || !::IsWindow(target)) return 0;
  return ::SendMessageW(target, HyUiNotifyMessage(), MAKEWPARAM(WORD(id), WORD(code)), data);
}

LRESULT HyUiNotify(CWnd* target, UINT id, int code, LPARAM data) {
  return HyUiNotify(target ? target->m_hWnd : nullptr, id, code, data);
}

int HyUiNotification(WPARAM wParam, LPARAM) { return int(HIWORD(wParam)); }
UINT HyUiNotifyId(WPARAM wParam, LPARAM) { return UINT(LOWORD(wParam)); }

bool HyUiAnswerTextTip(CWnd* control, const CString& text, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result) {
  if (message != HyUiNotifyMessage() || !control || !control->m_hWnd) return false;
  CRect client;
  control->GetClientRect(&client);
  switch (HyUiNotification(wParam, lParam)) {
    case kHyUiTipHitTest: {
      CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
      bool wider = false;
      if (!text.IsEmpty() && client.PtInRect(pt)) {
        CClientDC dc(control);
        CFont* font = control->GetFont();
        CFont* old = font ? dc.SelectObject(font) : nullptr;
        wider = dc.GetTextExtent(text).cx > client.Width();
        if (old) dc.SelectObject(old);
      }
      result = wider ? 4 : 0;
      return true;
    }
    case kHyUiTipEnabled: result = control->IsWindowVisible() ? 1 : 0; return true;
    case kHyUiTipRect:
      if (RECT* out = reinterpret_cast<RECT*>(lParam)) *out = client;
      result = 1;
      return true;
    case kHyUiTipText:
      if (CString* out = reinterpret_cast<CString*>(lParam)) *out = text;
      result = 1;
      return true;
  }
  result = 0;
  return true;
}

BEGIN_MESSAGE_MAP(CHyUiTextTip, CWnd)
  ON_WM_PAINT()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CHyUiTextTip::CHyUiTextTip() = default;

CHyUiTextTip::~CHyUiTextTip() {
  if (m_hWnd) DestroyWindow();
}

BOOL CHyUiTextTip::Create(CWnd* owner) {
  if (m_hWnd) return TRUE;
  LPCWSTR cls = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_INFOBK));
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, cls, L"", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0),
                  owner, 0);
}

void CHyUiTextTip::Show(const CRect& screenRect) {
  if (!m_hWnd) return;
  m_shownAt = ::GetTickCount();
  SetWindowPos(&wndTopMost, screenRect.left, screenRect.top, screenRect.Width(), screenRect.Height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Invalidate();
  SetTimer(kWatchTimer, kWatchMs, nullptr);
}

void CHyUiTextTip::Hide() {
  if (!m_hWnd) return;
  KillTimer(kWatchTimer);
  if (IsWindowVisible()) ShowWindow(SW_HIDE);
}

LRESULT CHyUiTextTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A click on the tip never takes the activation from the owner.
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return CWnd::WindowProc(message, wParam, lParam);
}

void CHyUiTextTip::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  dc.FillSolidRect(&rc, ::GetSysColor(COLOR_INFOBK));
  CString text;
  GetWindowText(text);
  if (!text.IsEmpty()) {
    CWnd* control = m_control ? CWnd::FromHandle(m_control) : nullptr;
    CFont* font = control ? control->GetFont() : nullptr;
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
    CRect area = rc;
    area.left += 2;
    dc.DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (old) dc.SelectObject(old);
  } else if (m_control && ::IsWindow(m_control)) {
    HyUiNotify(m_control, UINT(::GetDlgCtrlID(m_control)), kHyUiTipDraw, reinterpret_cast<LPARAM>(dc.m_hDC));
  }
}

void CHyUiTextTip::OnTimer(UINT_PTR id) {
  if (id != kWatchTimer) {
    CWnd::OnTimer(id);
    return;
  }
  // The tip goes with its control's pointer, and after its time.
  bool over = false;
  if (m_control && ::IsWindow(m_control) && ::IsWindowVisible(m_control)) {
    POINT pt;
    ::GetCursorPos(&pt);
    RECT wr;
    ::GetWindowRect(m_control, &wr);
    over = ::PtInRect(&wr, pt) != FALSE;
  }
  if (!over || ::GetTickCount() - m_shownAt >= kShowMs) Hide();
}
