// Command targets, message maps and routing, CWnd over the headless window
// system, the application object and module state.
#include "AfxWin.h"

#include <cwctype>
#include <deque>
#include <set>
#include <unordered_map>

#include "AfxCtrls.h"
#include "AfxDialog.h"
#include "WinInternal.h"

// ---- window object maps --------------------------------------------------------------------

struct AfxWndMaps {
  std::unordered_map<HWND, CWnd*> permanent;
  std::unordered_map<HWND, CWnd*> temp;

  static AfxWndMaps& get() {
    static AfxWndMaps* m = new AfxWndMaps();
    return *m;
  }
  // A destroyed window: its temporary object goes, a permanent object
  // that the framework did not detach forgets its handle.
  static void onDestroy(HWND h) {
    AfxWndMaps& m = get();
    auto t = m.temp.find(h);
    if (t != m.temp.end()) {
      CWnd* w = t->second;
      m.temp.erase(t);
      w->m_hWnd = nullptr;
      delete w;
    }
    auto p = m.permanent.find(h);
    if (p != m.permanent.end()) {
      p->second->m_hWnd = nullptr;
      m.permanent.erase(p);
    }
  }
  static void setSuper(CWnd* w, WNDPROC p) { w->m_pfnSuper = p; }
};

namespace {

thread_local CWnd* t_wndInit = nullptr;
thread_local MSG t_lastMsg{};

void createHook(HWND h) {
  CWnd* w = t_wndInit;
  if (!w) return;
  t_wndInit = nullptr;
  w->Attach(h);
  w->PreSubclassWindow();
  WNDPROC old = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  if (old != &AfxWndProc) AfxWndMaps::setSuper(w, old);
}

std::deque<AfxModalHandler>& modalQueue() {
  static auto* q = new std::deque<AfxModalHandler>();
  return *q;
}

AfxModalHandler& standingHandler() {
  static auto* h = new AfxModalHandler();
  return *h;
}

const wchar_t kAfxWndClass[] = L"AfxWnd";

}  // namespace

void AfxInitializeWindowing() {
  static bool done = false;
  if (done) return;
  done = true;
  AfxWndMaps::get();
  hxSetCreateHook(&createHook);
  hxSetDestroyHook(&AfxWndMaps::onDestroy);
  hxSetPreTranslateHook(&AfxPreTranslateMessage);
  WNDCLASSW wc{CS_DBLCLKS, &DefWindowProcW, 0, 0, nullptr, nullptr, LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr,
               kAfxWndClass};
  RegisterClassW(&wc);
}

void AfxHookWindowCreate(CWnd* wnd) {
  AfxInitializeWindowing();
  t_wndInit = wnd;
}

BOOL AfxUnhookWindowCreate() {
  if (t_wndInit) {
    t_wndInit = nullptr;
    return FALSE;
  }
  return TRUE;
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* w = CWnd::FromHandlePermanent(hwnd);
  if (!w || w->m_hWnd != hwnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  MSG saved = t_lastMsg;
  t_lastMsg = MSG{hwnd, message, wParam, lParam, ::GetMessageTime(), {0, 0}};
  LRESULT r = w->WindowProc(message, wParam, lParam);
  t_lastMsg = saved;
  return r;
}

BOOL AfxPreTranslateMessage(MSG* msg) {
  if (CWinApp* app = AfxGetApp()) return app->PreTranslateMessage(msg);
  return CWnd::WalkPreTranslateTree(nullptr, msg);
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  static auto* names = new std::set<std::wstring>();
  wchar_t buf[128];
  swprintf(buf, 128, L"Afx:%x:%lx:%lx:%lx", classStyle, (unsigned long)reinterpret_cast<uintptr_t>(cursor),
           (unsigned long)reinterpret_cast<uintptr_t>(background), (unsigned long)reinterpret_cast<uintptr_t>(icon));
  auto it = names->insert(buf).first;
  WNDCLASSW wc{};
  if (!GetClassInfoW(nullptr, buf, &wc)) {
    wc = WNDCLASSW{classStyle, &DefWindowProcW, 0, 0, nullptr, icon, cursor, background, nullptr, it->c_str()};
    RegisterClassW(&wc);
  }
  return it->c_str();
}

BOOL AfxRegisterClass(WNDCLASSW* wc) {
  if (!wc) return FALSE;
  WNDCLASSW existing;
  if (GetClassInfoW(wc->hInstance, wc->lpszClassName, &existing)) return TRUE;
  return RegisterClassW(wc) != 0;
}

void AfxPushModalHandler(AfxModalHandler handler) { modalQueue().push_back(std::move(handler)); }

AfxModalHandler AfxSetModalHandler(AfxModalHandler handler) {
  AfxModalHandler old = std::move(standingHandler());
  standingHandler() = std::move(handler);
  return old;
}

int AfxPendingModalHandlers() { return int(modalQueue().size()); }
void AfxClearModalHandlers() { modalQueue().clear(); }

// ---- command targets --------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID, UINT_PTR kind) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
      switch (kind) {
        case AfxSig_msg:
          if ((e->nSig == AfxSig_msg && e->nMessage == nMessage) ||
              (e->nSig == AfxSig_regmsg && e->pRegistered && *e->pRegistered == nMessage && nMessage != 0))
            return e;
          break;
        case AfxSig_cmd:
        case AfxSig_notify:
          if (e->nSig == kind && WORD(e->nCode) == WORD(nCode) && nID >= e->nID && nID <= e->nLastID) return e;
          break;
        case AfxSig_reflectCmd:
        case AfxSig_reflectNotify:
          if (e->nSig == kind && WORD(e->nCode) == WORD(nCode)) return e;
          break;
        case AfxSig_reflectMsg:
          if (e->nSig == AfxSig_reflectMsg && e->nMessage == nMessage) return e;
          break;
      }
    }
    if (map->pfnGetBaseMap && map->pfnGetBaseMap() == map) break;
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  UINT nMsg = 0;
  if (UINT(nCode) != CN_UPDATE_COMMAND_UI) {
    nMsg = HIWORD(UINT(nCode));
    nCode = LOWORD(UINT(nCode));
  }
  if (nMsg == 0) nMsg = WM_COMMAND;
  UINT_PTR kind;
  if (nMsg == WM_COMMAND) kind = AfxSig_cmd;
  else if (nMsg == WM_NOTIFY) kind = AfxSig_notify;
  else if (nMsg == WM_REFLECT_BASE + WM_COMMAND) kind = AfxSig_reflectCmd;
  else if (nMsg == WM_REFLECT_BASE + WM_NOTIFY) kind = AfxSig_reflectNotify;
  else return FALSE;
  const AFX_MSGMAP_ENTRY* e = FindMessageEntry(nMsg, UINT(nCode), nID, kind);
  if (!e) return FALSE;
  if (pHandlerInfo) {
    pHandlerInfo->pTarget = this;
    return TRUE;
  }
  AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(pExtra);
  LRESULT dummy = 0;
  AFX_MSGCALL c{nMsg, 0, 0, 0, nID, notify ? notify->pNMHDR : nullptr, notify && notify->pResult ? notify->pResult : &dummy};
  return e->pfn(this, c);
}

// ---- CWnd ----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_NCDESTROY()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_COMPAREITEM()
  ON_WM_DELETEITEM()
  ON_WM_CTLCOLOR()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_VKEYTOITEM()
  ON_WM_CHARTOITEM()
END_MESSAGE_MAP()

CWnd::CWnd() { AfxInitializeWindowing(); }
CWnd::CWnd(HWND hwnd) : m_hWnd(hwnd) {}

CWnd::~CWnd() {
  if (!m_hWnd || m_temporary) return;
  if (FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
  if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd || !::IsWindow(hwnd)) return nullptr;
  AfxWndMaps& m = AfxWndMaps::get();
  auto p = m.permanent.find(hwnd);
  if (p != m.permanent.end()) return p->second;
  auto t = m.temp.find(hwnd);
  if (t != m.temp.end()) return t->second;
  // A temporary object has the framework class of its window class, so
  // that the usual casts of GetDlgItem results to control classes hold.
  wchar_t cls[64] = {};
  ::GetClassNameW(hwnd, cls, 64);
  std::wstring name = cls;
  for (auto& c : name) c = wchar_t(std::towlower(wint_t(c)));
  CWnd* w;
  if (name == L"button") w = new CButton;
  else if (name == L"edit") w = new CEdit;
  else if (name == L"combobox") w = new CComboBox;
  else if (name == L"listbox" || name == L"combolbox") w = new CListBox;
  else if (name == L"static") w = new CStatic;
  else if (name == L"scrollbar") w = new CScrollBar;
  else if (name == L"syslistview32") w = new CListCtrl;
  else if (name == L"sysheader32") w = new CHeaderCtrl;
  else if (name == L"systreeview32") w = new CTreeCtrl;
  else if (name == L"systabcontrol32") w = new CTabCtrl;
  else if (name == L"msctls_updown32") w = new CSpinButtonCtrl;
  else if (name == L"msctls_trackbar32") w = new CSliderCtrl;
  else if (name == L"msctls_progress32") w = new CProgressCtrl;
  else if (name == L"tooltips_class32") w = new CToolTipCtrl;
  else w = new CWnd;
  w->m_hWnd = hwnd;
  w->m_temporary = true;
  m.temp[hwnd] = w;
  return w;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  if (!hwnd) return nullptr;
  AfxWndMaps& m = AfxWndMaps::get();
  auto p = m.permanent.find(hwnd);
  return p == m.permanent.end() ? nullptr : p->second;
}

BOOL CWnd::Attach(HWND hwnd) {
  if (!hwnd) return FALSE;
  m_hWnd = hwnd;
  m_temporary = false;
  AfxWndMaps::get().permanent[hwnd] = this;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h) {
    auto& p = AfxWndMaps::get().permanent;
    auto it = p.find(h);
    if (it != p.end() && it->second == this) p.erase(it);
  }
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!::IsWindow(hwnd) || !Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  WNDPROC old = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  if (old != &AfxWndProc) m_pfnSuper = old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND h = ::GetDlgItem(parent->m_hWnd, int(id));
  return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper) ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) {
    AfxInitializeWindowing();
    cs.lpszClass = kAfxWndClass;
  }
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU idOrMenu, LPVOID param) {
  CREATESTRUCT cs{param, AfxGetInstanceHandle(), idOrMenu, parent, cy, cx, y, x, LONG(style), windowName, className, exStyle};
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  AfxHookWindowCreate(this);
  HWND h = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                             cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  if (!AfxUnhookWindowCreate()) PostNcDestroy();  // the window never came to be
  return h != nullptr;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(uintptr_t(id)), param);
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // This object may be gone after the call (PostNcDestroy of a
  // self-deleting window, or a temporary object).
  return ::DestroyWindow(m_hWnd);
}

void CWnd::CalcWindowRect(LPRECT clientRect, UINT) { ::AdjustWindowRectEx(clientRect, GetStyle(), FALSE, GetExStyle()); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT result = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    result = 1;
  } else if (message == WM_NOTIFY) {
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr || !OnNotify(wParam, lParam, &result)) return FALSE;
  } else {
    const AFX_MSGMAP_ENTRY* e =
        FindMessageEntry(message, 0, 0, message >= WM_REFLECT_BASE && message < WM_REFLECT_BASE + 0x400 ? AfxSig_reflectMsg : AfxSig_msg);
    if (!e) return FALSE;
    AFX_MSGCALL c{message, wParam, lParam, 0, 0, nullptr, nullptr};
    if (!e->pfn(this, c)) return FALSE;
    result = c.result;
  }
  if (pResult) *pResult = result;
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(t_lastMsg.message, t_lastMsg.wParam, t_lastMsg.lParam); }
const MSG* CWnd::GetCurrentMessage() { return &t_lastMsg; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  HWND ctrl = reinterpret_cast<HWND>(lParam);
  int nCode = HIWORD(wParam);
  if (!ctrl) {
    nCode = CN_COMMAND;
  } else {
    LRESULT r = 0;
    if (ReflectMessage(ctrl, WM_COMMAND, wParam, lParam, &r)) return TRUE;  // the control handled it
    if (nID == 0) return FALSE;
  }
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
  HWND ctrl = hdr->hwndFrom;
  UINT nID = ctrl && ::IsWindow(ctrl) ? UINT(WORD(::GetDlgCtrlID(ctrl))) : UINT(hdr->idFrom);
  if (ctrl && ReflectMessage(ctrl, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
  AFX_NOTIFY notify{pResult, hdr};
  return OnCmdMsg(nID, int(MAKELONG(WORD(hdr->code), WM_NOTIFY)), &notify, nullptr);
}

BOOL CWnd::ReflectMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  CWnd* w = FromHandlePermanent(child);
  return w ? w->OnChildNotify(message, wParam, lParam, pResult) : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_COMMAND:
      if (CCmdTarget::OnCmdMsg(0, int(MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND)), nullptr, nullptr)) {
        if (pResult) *pResult = 1;
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY: {
      NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
      AFX_NOTIFY notify{pResult, hdr};
      return CCmdTarget::OnCmdMsg(0, int(MAKELONG(WORD(hdr->code), WM_REFLECT_BASE + WM_NOTIFY)), &notify, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
      return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0, AfxSig_reflectMsg);
      if (!e) return FALSE;
      AFX_MSGCALL c{message, wParam, lParam, 0, message - WM_CTLCOLORMSGBOX, nullptr, nullptr};
      if (!e->pfn(this, c)) return FALSE;
      if (pResult) *pResult = c.result;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
    CWnd* w = FromHandlePermanent(h);
    if (w && w->PreTranslateMessage(msg)) return TRUE;
    if (h == stop) break;
  }
  return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL permanentOnly) {
  for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (permanentOnly) {
      if (CWnd* w = FromHandlePermanent(c)) w->SendMessage(message, wParam, lParam);
    } else {
      ::SendMessageW(c, message, wParam, lParam);
    }
    if (deep && ::GetWindow(c, GW_CHILD)) CWnd(c).SendMessageToDescendants(message, wParam, lParam, deep, permanentOnly);
  }
}

// ---- relations, text, geometry ------------------------------------------------------------

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr)); }
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }
void CWnd::SetOwner(CWnd* owner) { m_hWndOwner = owner ? owner->m_hWnd : nullptr; }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
CWnd* CWnd::GetTopLevelOwner() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOTOWNER)); }

CWnd* CWnd::GetDescendantWindow(int id, BOOL onlyPermanent) const {
  for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(c) == id) {
      CWnd* w = onlyPermanent ? FromHandlePermanent(c) : FromHandle(c);
      if (w) return w;
    }
    CWnd probe(c);
    if (CWnd* w = probe.GetDescendantWindow(id, onlyPermanent)) return w;
  }
  return nullptr;
}

CWnd* CWnd::GetSafeOwner(CWnd* parent, HWND* topLevel) {
  HWND h = parent ? parent->m_hWnd : nullptr;
  if (!h) {
    CWnd* main = AfxGetMainWnd();
    h = main ? main->m_hWnd : nullptr;
  }
  if (h) h = ::GetAncestor(h, GA_ROOT);
  if (topLevel) *topLevel = h;
  return FromHandle(h);
}

BOOL CWnd::ModifyStyle(HWND hwnd, DWORD remove, DWORD add, UINT swpFlags) {
  DWORD style = DWORD(::GetWindowLongPtrW(hwnd, GWL_STYLE));
  DWORD now = (style & ~remove) | add;
  if (style == now) return FALSE;
  ::SetWindowLongPtrW(hwnd, GWL_STYLE, LONG_PTR(now));
  if (swpFlags) ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(HWND hwnd, DWORD remove, DWORD add, UINT swpFlags) {
  DWORD style = DWORD(::GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  DWORD now = (style & ~remove) | add;
  if (style == now) return FALSE;
  ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, LONG_PTR(now));
  if (swpFlags) ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

void CWnd::GetWindowText(CString& text) const {
  int n = ::GetWindowTextLengthW(m_hWnd);
  ::GetWindowTextW(m_hWnd, text.GetBufferSetLength(n), n + 1);
  text.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  HWND h = ::GetDlgItem(m_hWnd, id);
  text.Empty();
  if (!h) return 0;
  int n = ::GetWindowTextLengthW(h);
  ::GetWindowTextW(h, text.GetBufferSetLength(n), n + 1);
  text.ReleaseBuffer();
  return text.GetLength();
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
  for (int id = first; id <= last; ++id)
    if (::IsDlgButtonChecked(m_hWnd, id)) return id;
  return 0;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::ClientToScreen(LPRECT rc) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rc->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rc->right));
}

void CWnd::ScreenToClient(LPRECT rc) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rc->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rc->right));
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  CRect wr;
  GetWindowRect(&wr);
  CRect area(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
  HWND center = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
  if (center && ::IsWindowVisible(center)) ::GetWindowRect(center, &area);
  int x = area.left + (area.Width() - wr.Width()) / 2;
  int y = area.top + (area.Height() - wr.Height()) / 2;
  if (GetStyle() & WS_CHILD) {
    POINT p{x, y};
    ::ScreenToClient(::GetParent(m_hWnd), &p);
    x = p.x, y = p.y;
  }
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }
CDC* CWnd::BeginPaint(LPPAINTSTRUCT ps) { return CDC::FromHandle(::BeginPaint(m_hWnd, ps)); }
void CWnd::EndPaint(LPPAINTSTRUCT ps) { ::EndPaint(m_hWnd, ps); }

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO si, UINT mask) {
  if (!si) return FALSE;
  si->cbSize = sizeof(SCROLLINFO);
  si->fMask = mask;
  return ::GetScrollInfo(m_hWnd, bar, si);
}

int CWnd::GetScrollLimit(int bar) {
  SCROLLINFO si{};
  GetScrollInfo(bar, &si, SIF_RANGE | SIF_PAGE);
  return si.nMax - std::max(int(si.nPage) - 1, 0);
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
  CWinApp* app = AfxGetApp();
  return ::MessageBoxW(m_hWnd, text, caption ? caption : (app && app->m_pszAppName ? app->m_pszAppName : L""), type);
}

// ---- data exchange and modal loops ----------------------------------------------------------

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

void CWnd::EndModalLoop(int result) {
  m_nModalResult = result;
  m_nFlags &= ~WF_CONTINUEMODAL;
}

int CWnd::RunModalLoop(DWORD) {
  HWND h = m_hWnd;
  m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
  auto running = [&] { return ::IsWindow(h) && ContinueModal(); };
  if (running() && !IsWindowVisible()) {
    ShowWindow(SW_SHOWNORMAL);
    ::UpdateWindow(h);
  }
  hxPumpMessages();
  if (running()) {
    AfxModalHandler handler;
    if (!modalQueue().empty()) {
      handler = std::move(modalQueue().front());
      modalQueue().pop_front();
    } else {
      handler = standingHandler();
    }
    if (handler) handler(this);
    hxPumpMessages();
  }
  if (running()) {
    LRESULT def = ::SendMessageW(h, DM_GETDEFID, 0, 0);
    int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    HWND button = ::GetDlgItem(h, id);
    if (!button || ::IsWindowEnabled(button))
      ::SendMessageW(h, WM_COMMAND, MAKEWPARAM(UINT(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
    hxPumpMessages();
  }
  if (running()) {
    ::SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(h, IDCANCEL)));
    hxPumpMessages();
  }
  if (running()) EndModalLoop(IDCANCEL);
  m_nFlags &= ~WF_MODALLOOP;
  return m_nModalResult;
}

// ---- default handlers --------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
UINT CWnd::OnGetDlgCode() { return UINT(Default()); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCWSTR) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }

void CWnd::OnNcDestroy() {
  HWND h = m_hWnd;
  LONG_PTR proc = ::GetWindowLongPtrW(h, GWLP_WNDPROC);
  Default();
  if (m_pfnSuper && ::IsWindow(h) && ::GetWindowLongPtrW(h, GWLP_WNDPROC) == proc)
    ::SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  Detach();
  PostNcDestroy();
}

void CWnd::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  LRESULT r = 0;
  if (dis && dis->CtlType != ODT_MENU && ReflectMessage(dis->hwndItem, WM_DRAWITEM, WPARAM(id), reinterpret_cast<LPARAM>(dis), &r))
    return;
  Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
  LRESULT r = 0;
  if (mis && mis->CtlType != ODT_MENU &&
      ReflectMessage(::GetDlgItem(m_hWnd, int(mis->CtlID)), WM_MEASUREITEM, WPARAM(id), reinterpret_cast<LPARAM>(mis), &r))
    return;
  Default();
}

int CWnd::OnCompareItem(int id, LPCOMPAREITEMSTRUCT cis) {
  LRESULT r = 0;
  if (cis && ReflectMessage(cis->hwndItem, WM_COMPAREITEM, WPARAM(id), reinterpret_cast<LPARAM>(cis), &r)) return int(r);
  return int(Default());
}

void CWnd::OnDeleteItem(int id, LPDELETEITEMSTRUCT dis) {
  LRESULT r = 0;
  if (dis && ReflectMessage(dis->hwndItem, WM_DELETEITEM, WPARAM(id), reinterpret_cast<LPARAM>(dis), &r)) return;
  Default();
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT) {
  LRESULT r = 0;
  if (wnd && ReflectMessage(wnd->m_hWnd, t_lastMsg.message, reinterpret_cast<WPARAM>(dc ? dc->m_hDC : nullptr),
                            reinterpret_cast<LPARAM>(wnd->m_hWnd), &r))
    return reinterpret_cast<HBRUSH>(r);
  return reinterpret_cast<HBRUSH>(Default());
}

int CWnd::OnVKeyToItem(UINT key, CListBox* list, UINT index) {
  LRESULT r = 0;
  HWND h = list ? list->m_hWnd : nullptr;
  if (h && ReflectMessage(h, WM_VKEYTOITEM, MAKEWPARAM(key, index), reinterpret_cast<LPARAM>(h), &r)) return int(r);
  return int(Default());
}

int CWnd::OnCharToItem(UINT ch, CListBox* list, UINT index) {
  LRESULT r = 0;
  HWND h = list ? list->m_hWnd : nullptr;
  if (h && ReflectMessage(h, WM_CHARTOITEM, MAKEWPARAM(ch, index), reinterpret_cast<LPARAM>(h), &r)) return int(r);
  return int(Default());
}

void CWnd::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  LRESULT r = 0;
  HWND h = bar ? reinterpret_cast<CWnd*>(bar)->m_hWnd : nullptr;
  if (h && ReflectMessage(h, WM_VSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(h), &r)) return;
  Default();
}

void CWnd::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  LRESULT r = 0;
  HWND h = bar ? reinterpret_cast<CWnd*>(bar)->m_hWnd : nullptr;
  if (h && ReflectMessage(h, WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(h), &r)) return;
  Default();
}

// ---- application, module state -------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)
IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;
AFX_MODULE_STATE g_moduleState;
std::vector<CDynLinkLibrary*>& libraries() {
  static auto* v = new std::vector<CDynLinkLibrary*>();
  return *v;
}
}  // namespace

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
  CWnd* main = GetMainWnd();
  return CWnd::WalkPreTranslateTree(main ? main->m_hWnd : nullptr, msg);
}

CWinApp::CWinApp(LPCWSTR appName) {
  if (appName) {
    m_appName = appName;
    m_pszAppName = m_appName.c_str();
  }
  m_hInstance = AfxGetInstanceHandle();
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

int CWinApp::DoMessageBox(LPCWSTR text, UINT type, UINT) {
  CWnd* main = GetMainWnd();
  return ::MessageBoxW(main ? main->m_hWnd : nullptr, text, m_pszAppName ? m_pszAppName : L"", type);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->GetMainWnd() : nullptr; }

HINSTANCE AfxFindResourceHandle(LPCWSTR, LPCWSTR) {
  if (HINSTANCE h = AfxGetResourceHandle()) return h;
  return libraries().empty() ? nullptr : libraries().front()->m_hResource;
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, helpId);
  return ::MessageBoxW(nullptr, text, L"", type);
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT helpId) {
  CString text;
  text.LoadString(idPrompt);
  return AfxMessageBox(text, type, helpId == UINT(-1) ? idPrompt : helpId);
}

BOOL AfxExtractSubString(CString& out, LPCWSTR full, int subString, wchar_t sep) {
  out.Empty();
  if (!full) return FALSE;
  const wchar_t* p = full;
  while (subString-- > 0) {
    p = std::wcschr(p, sep);
    if (!p) return FALSE;
    ++p;
  }
  const wchar_t* end = std::wcschr(p, sep);
  out = end ? CString(p, int(end - p)) : CString(p);
  return TRUE;
}

AFX_MODULE_STATE* AfxGetModuleState() { return &g_moduleState; }
AFX_MODULE_STATE* AfxGetStaticModuleState() { return &g_moduleState; }
AFX_MODULE_STATE* AfxGetAppModuleState() { return &g_moduleState; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  auto& libs = libraries();
  for (auto it = libs.begin(); it != libs.end();) {
    if ((*it)->m_hModule == state.hModule) {
      CDynLinkLibrary* lib = *it;
      it = libs.erase(it);
      delete lib;
    } else {
      ++it;
    }
  }
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL) : m_hModule(state.hModule), m_hResource(state.hResource) {
  libraries().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& libs = libraries();
  libs.erase(std::remove(libs.begin(), libs.end(), this), libs.end());
}
