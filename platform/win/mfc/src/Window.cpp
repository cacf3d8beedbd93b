// The window manager: window records, creation and destruction, relations,
// positions, visibility, focus, capture, messages and the queue, timers on
// the manual clock, scroll bars of windows, and the input drivers.
#include "WinUser.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <deque>
#include <unordered_map>

#include "HxWinDriver.h"
#include "Win32Clipboard.h"
#include "WinInternal.h"

using namespace hxw;

namespace {

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  TIMERPROC proc;
  DWORD due;
  uint64_t order;
};

struct DeferBatch {
  std::vector<WINDOWPOS> entries;
};

struct State {
  std::unordered_map<uintptr_t, std::unique_ptr<Window>> windows;
  std::vector<HWND> topLevels;  // Z order: first is the top
  uintptr_t nextHandle = 0x10000;
  std::map<std::wstring, std::unique_ptr<WndClass>> classes;  // by lower-case name
  std::deque<MSG> queue;
  DWORD clock = 0;
  std::vector<Timer> timers;
  uint64_t timerOrder = 0;
  HWND focus = nullptr;
  HWND capture = nullptr;
  HWND active = nullptr;
  POINT cursor{0, 0};
  HCURSOR cursorHandle = nullptr;
  std::map<std::wstring, UINT> registeredMessages;
  UINT nextRegisteredMessage = 0xC000;
  std::map<uintptr_t, std::unique_ptr<DeferBatch>> defers;
  uintptr_t nextDefer = 0x7000;
  int deferCount = 0;
  HxPreTranslateHook preTranslate = nullptr;
  HxIdleHook idle = nullptr;
  HxMessageBoxHandler messageBox;
  SHORT keyState[256] = {};
  // Mouse tracking
  HWND leaveTrack = nullptr;
  HWND hoverTrack = nullptr;
  DWORD hoverDue = 0;
  HWND lastMouseTarget = nullptr;
  DWORD lastMessageTime = 0;
  bool quitPosted = false;
};

State& S() {
  static State* s = new State();  // lives for the process; windows are destroyed by hxWinReset
  return *s;
}

std::wstring lowerName(const wchar_t* s) {
  std::wstring r = s ? s : L"";
  for (auto& c : r) c = wchar_t(std::towlower(wint_t(c)));
  return r;
}

WndClass* findClass(const wchar_t* name) {
  if (!name) return nullptr;
  if (IS_INTRESOURCE(name)) return nullptr;
  registerBuiltinClasses();
  auto it = S().classes.find(lowerName(name));
  return it == S().classes.end() ? nullptr : it->second.get();
}

std::vector<HWND>& siblingsOf(Window& w) { return w.parent ? winRef(w.parent).children : S().topLevels; }

void unlink(Window& w) {
  auto& sib = siblingsOf(w);
  sib.erase(std::remove(sib.begin(), sib.end(), w.handle), sib.end());
}

int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

bool isTopLevel(const Window& w) { return !(w.style & WS_CHILD) || !w.parent; }

void removeMessagesFor(HWND hwnd) {
  auto& q = S().queue;
  q.erase(std::remove_if(q.begin(), q.end(), [&](const MSG& m) { return m.hwnd == hwnd; }), q.end());
}

bool isDescendantOrSelf(HWND ancestor, HWND hwnd) {
  for (HWND h = hwnd; h; h = GetParent(h))
    if (h == ancestor) return true;
  return false;
}

void defaultNcCalc(Window& w, RECT& rc) {
  int b = 0;
  if (w.style & WS_THICKFRAME) b = 4;
  else if (w.style & (WS_BORDER | WS_DLGFRAME)) b = 1;
  if (w.exStyle & WS_EX_CLIENTEDGE) b += 2;
  else if (w.exStyle & WS_EX_STATICEDGE) b += 1;
  rc.left += b;
  rc.top += b;
  rc.right -= b;
  rc.bottom -= b;
  if ((w.style & WS_CAPTION) == WS_CAPTION)
    rc.top += (w.exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
  if ((w.style & WS_VSCROLL) && w.vscroll.shown) rc.right -= GetSystemMetrics(SM_CXVSCROLL);
  if ((w.style & WS_HSCROLL) && w.hscroll.shown) rc.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  if (rc.right < rc.left) rc.right = rc.left;
  if (rc.bottom < rc.top) rc.bottom = rc.top;
}

void sendSize(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return;
  UINT type = (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
  SendMessageW(hwnd, WM_SIZE, type, MAKELPARAM(width(w->rcClient), height(w->rcClient)));
}

DWORD timeNow() { return S().clock; }

void postInput(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MSG m{hwnd, msg, wParam, lParam, timeNow(), S().cursor};
  S().queue.push_back(m);
}

HWND deepestChildAt(HWND parent, POINT screen) {
  Window* p = win(parent);
  if (!p) return parent;
  for (HWND c : p->children) {
    Window* w = win(c);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    RECT r;
    GetWindowRect(c, &r);
    if (!PtInRect(&r, screen)) continue;
    if (w->style & WS_DISABLED) return parent;
    LRESULT hit = SendMessageW(c, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (hit == HTTRANSPARENT) continue;
    return deepestChildAt(c, screen);
  }
  return parent;
}

HWND mouseTarget(POINT screen) {
  if (S().capture && isLive(S().capture)) return S().capture;
  return WindowFromPoint(screen);
}

void simMouse(HWND hwnd, int x, int y, UINT msg, UINT keys, WPARAM extra = 0) {
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  S().cursor = pt;
  HWND target = mouseTarget(pt);
  if (!target) return;
  if (S().leaveTrack && S().leaveTrack != target) {
    HWND t = S().leaveTrack;
    S().leaveTrack = nullptr;
    postInput(t, WM_MOUSELEAVE, 0, 0);
  }
  if (msg == WM_MOUSEMOVE && S().hoverTrack) {
    if (S().hoverTrack != target) S().hoverTrack = nullptr;
    else S().hoverDue = timeNow() + 400;
  }
  LRESULT hit = HTCLIENT;
  if (!S().capture) hit = SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  if (msg != WM_MOUSEWHEEL && !S().capture) SendMessageW(target, WM_SETCURSOR, (WPARAM)target, MAKELPARAM(hit, msg));
  if (msg == WM_MOUSEWHEEL) {
    HWND f = S().focus ? S().focus : target;
    postInput(f, msg, extra, MAKELPARAM(pt.x, pt.y));
    return;
  }
  if (hit != HTCLIENT && !S().capture && msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) {
    UINT nc = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    postInput(target, nc, WPARAM(hit), MAKELPARAM(pt.x, pt.y));
    return;
  }
  POINT c = pt;
  ScreenToClient(target, &c);
  postInput(target, msg, keys, MAKELPARAM(c.x, c.y));
}

UINT charOfKey(UINT vk, UINT modifiers) {
  if (vk >= 'A' && vk <= 'Z') return (modifiers & MK_SHIFT) ? vk : vk + 32;
  if (vk >= '0' && vk <= '9') return vk;
  switch (vk) {
    case VK_SPACE: return L' ';
    case VK_RETURN: return L'\r';
    case VK_TAB: return L'\t';
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 8;
  }
  return 0;
}

}  // namespace

// ---- records -------------------------------------------------------------------

namespace hxw {

Window* win(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto it = S().windows.find(reinterpret_cast<uintptr_t>(hwnd));
  return it == S().windows.end() ? nullptr : it->second.get();
}

Window& winRef(HWND hwnd) { return *win(hwnd); }
bool isLive(HWND hwnd) { return win(hwnd) != nullptr; }

POINT clientOrigin(HWND hwnd) {
  POINT o{0, 0};
  for (Window* w = win(hwnd); w; w = win(w->parent)) {
    o.x += w->rcWindow.left + w->rcClient.left;
    o.y += w->rcWindow.top + w->rcClient.top;
    if (isTopLevel(*w)) break;
  }
  return o;
}

void recalcClient(HWND hwnd, bool send) {
  Window* w = win(hwnd);
  if (!w) return;
  RECT before = w->rcClient;
  NCCALCSIZE_PARAMS p{};
  p.rgrc[0] = w->rcWindow;
  SendMessageW(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&p.rgrc[0]));
  if (!(w = win(hwnd))) return;
  RECT c = p.rgrc[0];
  w->rcClient = {c.left - w->rcWindow.left, c.top - w->rcWindow.top, c.right - w->rcWindow.left,
                 c.bottom - w->rcWindow.top};
  if (send && (width(before) != width(w->rcClient) || height(before) != height(w->rcClient))) sendSize(hwnd);
}

LRESULT notifyParentCommand(HWND ctl, UINT code) {
  Window* w = win(ctl);
  if (!w || !w->parent) return 0;
  return SendMessageW(w->parent, WM_COMMAND, MAKEWPARAM(UINT(w->id), code), reinterpret_cast<LPARAM>(ctl));
}

LRESULT notifyParent(HWND ctl, NMHDR* hdr) {
  Window* w = win(ctl);
  if (!w || !w->parent) return 0;
  hdr->hwndFrom = ctl;
  hdr->idFrom = UINT_PTR(w->id);
  return SendMessageW(w->parent, WM_NOTIFY, WPARAM(w->id), reinterpret_cast<LPARAM>(hdr));
}

std::wstring lower(const std::wstring& s) { return lowerName(s.c_str()); }

int compareNoCase(const std::wstring& a, const std::wstring& b) {
  std::wstring x = lower(a), y = lower(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

bool startsWithNoCase(const std::wstring& s, const std::wstring& prefix) {
  if (prefix.size() > s.size()) return false;
  return lower(s.substr(0, prefix.size())) == lower(prefix);
}

LRESULT copyText(const std::wstring& s, WPARAM maxCount, LPARAM buffer) {
  wchar_t* out = reinterpret_cast<wchar_t*>(buffer);
  if (!out || maxCount == 0) return 0;
  size_t n = std::min<size_t>(s.size(), size_t(maxCount) - 1);
  std::wmemcpy(out, s.c_str(), n);
  out[n] = 0;
  return LRESULT(n);
}

}  // namespace hxw

// ---- classes -------------------------------------------------------------------

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  registerBuiltinClasses();
  std::wstring key = lowerName(wc->lpszClassName);
  auto& classes = S().classes;
  if (classes.count(key)) {
    SetLastError(1410);  // ERROR_CLASS_ALREADY_EXISTS
    return 0;
  }
  auto c = std::make_unique<WndClass>();
  c->name = wc->lpszClassName;
  c->wc = *wc;
  c->wc.lpszClassName = c->name.c_str();
  classes[key] = std::move(c);
  return ATOM(0xC000 + classes.size());
}

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc) return 0;
  WNDCLASSEXW ex{sizeof(WNDCLASSEXW), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance,
                 wc->hIcon, wc->hCursor, wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName, nullptr};
  return RegisterClassExW(&ex);
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  WndClass* c = findClass(className);
  if (!c || c->builtin) return FALSE;
  for (auto& [h, w] : S().windows)
    if (w->cls == c) return FALSE;
  S().classes.erase(lowerName(className));
  return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* wc) {
  WndClass* c = findClass(className);
  if (!c || !wc) return FALSE;
  *wc = c->wc;
  return TRUE;
}

BOOL GetClassInfoW(HINSTANCE inst, LPCWSTR className, WNDCLASSW* wc) {
  WNDCLASSEXW ex;
  if (!wc || !GetClassInfoExW(inst, className, &ex)) return FALSE;
  *wc = WNDCLASSW{ex.style, ex.lpfnWndProc, ex.cbClsExtra, ex.cbWndExtra, ex.hInstance, ex.hIcon, ex.hCursor,
                  ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
  return TRUE;
}

int GetClassNameW(HWND hwnd, LPWSTR name, int maxCount) {
  Window* w = win(hwnd);
  if (!w) return 0;
  return int(copyText(w->className, WPARAM(std::max(maxCount, 0)), reinterpret_cast<LPARAM>(name)));
}

ULONG_PTR GetClassLongPtrW(HWND hwnd, int index) {
  Window* w = win(hwnd);
  if (!w || !w->cls) return 0;
  switch (index) {
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(w->cls->wc.hbrBackground);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(w->cls->wc.hCursor);
    case GCL_STYLE: return w->cls->wc.style;
  }
  return 0;
}

// ---- creation and destruction ------------------------------------------------

// The framework hooks creation so that its window object is attached before
// the first message (WM_NCCREATE) arrives.
static HxWindowHook g_createHook = nullptr;
static HxWindowHook g_destroyHook = nullptr;
HxWindowHook hxSetCreateHook(HxWindowHook hook) {
  HxWindowHook old = g_createHook;
  g_createHook = hook;
  return old;
}
HxWindowHook hxSetDestroyHook(HxWindowHook hook) {
  HxWindowHook old = g_destroyHook;
  g_destroyHook = hook;
  return old;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int cx,
                     int cy, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  WndClass* cls = findClass(className);
  if (!cls) {
    SetLastError(1407);  // ERROR_CANNOT_FIND_WND_CLASS
    return nullptr;
  }
  if ((style & WS_CHILD) && !isLive(parent)) {
    SetLastError(1406);  // ERROR_TLW_WITH_WSCHILD
    return nullptr;
  }
  if (parent == HWND_MESSAGE) parent = nullptr;
  if (parent && !isLive(parent)) parent = nullptr;
  if (x == CW_USEDEFAULT) x = 0, y = 0;
  if (cx == CW_USEDEFAULT) cx = 400, cy = 300;
  State& s = S();
  auto rec = std::make_unique<Window>();
  HWND hwnd = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 4;
  Window& w = *rec;
  w.handle = hwnd;
  w.cls = cls;
  w.className = cls->name;
  w.proc = cls->wc.lpfnWndProc;
  w.style = style & ~WS_VISIBLE;
  w.exStyle = exStyle;
  w.instance = instance;
  w.text = windowName ? windowName : L"";
  if (style & WS_CHILD) {
    w.parent = parent;
    w.id = reinterpret_cast<LONG_PTR>(menu);
  } else {
    w.owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    w.parent = nullptr;
  }
  if (style & WS_VSCROLL) w.vscroll.shown = true;
  if (style & WS_HSCROLL) w.hscroll.shown = true;
  w.rcWindow = {x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
  s.windows[reinterpret_cast<uintptr_t>(hwnd)] = std::move(rec);
  if (w.parent) winRef(w.parent).children.push_back(hwnd);
  else s.topLevels.push_back(hwnd);
  if (g_createHook) g_createHook(hwnd);

  CREATESTRUCTW cs{param, instance, menu, parent, cy, cx, y, x, LONG(style), windowName, className, exStyle};
  if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!isLive(hwnd)) return nullptr;
  recalcClient(hwnd, false);
  if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  Window* pw = win(hwnd);
  if (!pw) return nullptr;
  pw->created = true;
  sendSize(hwnd);
  if (!isLive(hwnd)) return nullptr;
  SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(pw->rcWindow.left + pw->rcClient.left, pw->rcWindow.top + pw->rcClient.top));
  if (!isLive(hwnd)) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return isLive(hwnd) ? hwnd : nullptr;
}

static void destroyRecursive(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return;
  State& s = S();
  // Owned pop-ups go first.
  std::vector<HWND> owned;
  for (HWND t : s.topLevels)
    if (win(t) && win(t)->owner == hwnd) owned.push_back(t);
  for (HWND o : owned) DestroyWindow(o);
  if (!(w = win(hwnd))) return;
  if (s.capture && isDescendantOrSelf(hwnd, s.capture)) {
    HWND c = s.capture;
    s.capture = nullptr;
    SendMessageW(c, WM_CAPTURECHANGED, 0, 0);
  }
  if (s.focus && isDescendantOrSelf(hwnd, s.focus)) {
    HWND f = s.focus;
    s.focus = nullptr;
    SendMessageW(f, WM_KILLFOCUS, 0, 0);
  }
  SendMessageW(hwnd, WM_DESTROY, 0, 0);
  if (!(w = win(hwnd))) return;
  std::vector<HWND> kids = w->children;
  for (HWND c : kids) destroyRecursive(c);
  s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                 s.timers.end());
  SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
  if (!(w = win(hwnd))) return;
  if (w->region) DeleteObject(w->region);
  destroyWindowMenus(*w);
  unlink(*w);
  removeMessagesFor(hwnd);
  if (s.active == hwnd) s.active = nullptr;
  if (s.leaveTrack == hwnd) s.leaveTrack = nullptr;
  if (s.hoverTrack == hwnd) s.hoverTrack = nullptr;
  if (s.lastMouseTarget == hwnd) s.lastMouseTarget = nullptr;
  if (g_destroyHook) g_destroyHook(hwnd);
  hxGdiWindowDestroyed(hwnd);
  s.windows.erase(reinterpret_cast<uintptr_t>(hwnd));
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (w->destroying) return TRUE;
  w->destroying = true;
  for (HWND c : std::vector<HWND>(w->children))
    if (win(c)) win(c)->destroying = true;
  if (w->style & WS_VISIBLE) {
    w->style &= ~WS_VISIBLE;
  }
  destroyRecursive(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return isLive(hwnd) ? TRUE : FALSE; }

// ---- relations -------------------------------------------------------------------

BOOL IsChild(HWND parent, HWND hwnd) {
  if (!isLive(parent) || !isLive(hwnd) || parent == hwnd) return FALSE;
  for (Window* w = win(hwnd); w && (w->style & WS_CHILD); w = win(w->parent))
    if (w->parent == parent) return TRUE;
  return FALSE;
}

HWND GetParent(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  if (w->style & WS_CHILD) return w->parent;
  return w->owner;
}

HWND SetParent(HWND hwnd, HWND parent) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  HWND old = w->parent;
  if (parent && !isLive(parent)) return nullptr;
  POINT origin{w->rcWindow.left, w->rcWindow.top};
  if (old) {
    POINT o = clientOrigin(old);
    origin.x += o.x;
    origin.y += o.y;
  }
  unlink(*w);
  w->parent = parent;
  if (parent) {
    POINT o = clientOrigin(parent);
    origin.x -= o.x;
    origin.y -= o.y;
    winRef(parent).children.push_back(hwnd);
  } else {
    S().topLevels.push_back(hwnd);
  }
  OffsetRect(&w->rcWindow, origin.x - w->rcWindow.left, origin.y - w->rcWindow.top);
  return old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return (w->style & WS_CHILD) ? nullptr : w->owner;
  auto& sib = siblingsOf(*w);
  auto it = std::find(sib.begin(), sib.end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST: return sib.empty() ? nullptr : sib.front();
    case GW_HWNDLAST: return sib.empty() ? nullptr : sib.back();
    case GW_HWNDNEXT: return (it == sib.end() || it + 1 == sib.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == sib.end() || it == sib.begin()) ? nullptr : *(it - 1);
  }
  return nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  if (flags == GA_PARENT) return (w->style & WS_CHILD) ? w->parent : nullptr;
  HWND h = hwnd;
  while (win(h) && (win(h)->style & WS_CHILD) && win(h)->parent) h = win(h)->parent;
  if (flags == GA_ROOTOWNER)
    while (win(h) && win(h)->owner) h = win(h)->owner;
  return h;
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return S().topLevels.empty() ? nullptr : S().topLevels.front();
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetDesktopWindow() { return nullptr; }

HWND GetDlgItem(HWND dlg, int id) {
  Window* w = win(dlg);
  if (!w) return nullptr;
  for (HWND c : w->children)
    if (win(c) && int(win(c)->id) == id) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = win(hwnd);
  return w ? int(w->id) : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC fn, LPARAM lParam) {
  if (!fn) return FALSE;
  std::vector<HWND> all;
  std::function<void(HWND)> collect = [&](HWND p) {
    Window* w = win(p);
    if (!w) return;
    for (HWND c : w->children) {
      all.push_back(c);
      collect(c);
    }
  };
  if (parent) collect(parent);
  else all = S().topLevels;
  for (HWND h : all)
    if (isLive(h) && !fn(h, lParam)) break;
  return TRUE;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  for (HWND h : S().topLevels) {
    Window* w = win(h);
    if (!w) continue;
    if (className && !IS_INTRESOURCE(className) && compareNoCase(w->className, className) != 0) continue;
    if (windowName && w->text != windowName) continue;
    return h;
  }
  return nullptr;
}

// ---- long values -------------------------------------------------------------------

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  Window* w = win(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case GWLP_ID: return w->id;
    case GWL_STYLE: return LONG_PTR(w->style);
    case GWL_EXSTYLE: return LONG_PTR(w->exStyle);
    case GWLP_USERDATA: return w->userData;
  }
  auto it = w->extra.find(index);
  return it == w->extra.end() ? 0 : it->second;
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  Window* w = win(hwnd);
  if (!w) return 0;
  LONG_PTR old = GetWindowLongPtrW(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWLP_ID: w->id = value; break;
    case GWL_STYLE: {
      DWORD newStyle = DWORD(value);
      SendMessageW(hwnd, WM_STYLECHANGING, WPARAM(GWL_STYLE), 0);
      if ((w = win(hwnd))) {
        w->style = (newStyle & ~WS_VISIBLE) | (w->style & WS_VISIBLE);
        if (newStyle & WS_VISIBLE) w->style |= WS_VISIBLE;
        SendMessageW(hwnd, WM_STYLECHANGED, WPARAM(GWL_STYLE), 0);
      }
      break;
    }
    case GWL_EXSTYLE: w->exStyle = DWORD(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    case GWLP_HWNDPARENT: w->owner = reinterpret_cast<HWND>(value); break;
    default: w->extra[index] = value;
  }
  return old;
}

LONG GetWindowLongW(HWND hwnd, int index) { return LONG(GetWindowLongPtrW(hwnd, index)); }
LONG SetWindowLongW(HWND hwnd, int index, LONG value) { return LONG(SetWindowLongPtrW(hwnd, index, value)); }

// ---- text ---------------------------------------------------------------------------

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  if (!isLive(hwnd)) return FALSE;
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR text, int maxCount) {
  if (!isLive(hwnd) || !text || maxCount <= 0) return 0;
  return int(SendMessageW(hwnd, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND hwnd) { return isLive(hwnd) ? int(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0; }

BOOL SetDlgItemTextW(HWND dlg, int id, LPCWSTR text) { return SetWindowTextW(GetDlgItem(dlg, id), text); }

UINT GetDlgItemTextW(HWND dlg, int id, LPWSTR text, int maxCount) {
  HWND h = GetDlgItem(dlg, id);
  if (!h) {
    if (text && maxCount > 0) text[0] = 0;
    return 0;
  }
  return UINT(GetWindowTextW(h, text, maxCount));
}

BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned) {
  wchar_t buf[32];
  if (isSigned) swprintf(buf, 32, L"%d", int(value));
  else swprintf(buf, 32, L"%u", value);
  return SetDlgItemTextW(dlg, id, buf);
}

UINT GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL isSigned) {
  wchar_t buf[64];
  GetDlgItemTextW(dlg, id, buf, 64);
  wchar_t* end = nullptr;
  const wchar_t* p = buf;
  while (*p == L' ') ++p;
  long long v = std::wcstoll(p, &end, 10);
  bool ok = end && end != p;
  while (ok && *end == L' ') ++end;
  ok = ok && *end == 0 && (isSigned || v >= 0);
  if (translated) *translated = ok ? TRUE : FALSE;
  return ok ? UINT(v) : 0;
}

BOOL CheckDlgButton(HWND dlg, int id, UINT check) {
  HWND h = GetDlgItem(dlg, id);
  if (!h) return FALSE;
  SendMessageW(h, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dlg, int id) {
  HWND h = GetDlgItem(dlg, id);
  return h ? UINT(SendMessageW(h, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dlg, int first, int last, int check) {
  for (int id = first; id <= last; ++id) {
    HWND h = GetDlgItem(dlg, id);
    if (h) SendMessageW(h, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

LRESULT SendDlgItemMessageW(HWND dlg, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND h = GetDlgItem(dlg, id);
  return h ? SendMessageW(h, msg, wParam, lParam) : 0;
}

// ---- visibility, enabling, focus, capture --------------------------------------------

BOOL ShowWindow(HWND hwnd, int cmd) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  bool show = cmd != SW_HIDE;
  if (cmd == SW_MAXIMIZE) w->style |= WS_MAXIMIZE;
  if (cmd == SW_RESTORE) w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
  if (show == bool(wasVisible)) return wasVisible;
  SendMessageW(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (!(w = win(hwnd))) return wasVisible;
  if (show) w->style |= WS_VISIBLE;
  else w->style &= ~WS_VISIBLE;
  WINDOWPOS wp{hwnd, nullptr, w->rcWindow.left, w->rcWindow.top, width(w->rcWindow), height(w->rcWindow),
               UINT(SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW))};
  SendMessageW(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  if (show) {
    InvalidateRect(hwnd, nullptr, TRUE);
    if (isTopLevel(winRef(hwnd)) && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWMINNOACTIVE &&
        !(winRef(hwnd).exStyle & WS_EX_NOACTIVATE))
      SetActiveWindow(hwnd);
  } else if (S().active == hwnd) {
    S().active = nullptr;
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
  for (Window* w = win(hwnd); w; w = win(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return FALSE;
    if (!(w->style & WS_CHILD)) break;
  }
  return isLive(hwnd) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (bool(enable) == !wasDisabled) return wasDisabled;
  if (enable) w->style &= ~WS_DISABLED;
  else w->style |= WS_DISABLED;
  if (!enable && S().focus && isDescendantOrSelf(hwnd, S().focus)) SetFocus(nullptr);
  if (!enable && S().capture && isDescendantOrSelf(hwnd, S().capture)) ReleaseCapture();
  SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = win(hwnd);
  return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  Window* w = win(hwnd);
  return (w && (w->style & WS_MINIMIZE)) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = win(hwnd);
  return (w && (w->style & WS_MAXIMIZE)) ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd) {
  State& s = S();
  HWND old = s.focus;
  if (hwnd && !isLive(hwnd)) return nullptr;
  if (hwnd == old) return old;
  if (old && !isLive(old)) old = nullptr;
  // The focus moves first: while the old window handles WM_KILLFOCUS,
  // GetFocus already answers the window that receives it.
  s.focus = hwnd;
  if (hwnd) {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (root && s.active != root) {
      HWND prev = s.active;
      s.active = root;
      if (prev && isLive(prev)) SendMessageW(prev, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(root));
      SendMessageW(root, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(prev));
    }
  }
  if (old) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && s.focus == hwnd && isLive(hwnd)) SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return isLive(S().focus) ? S().focus : nullptr; }

HWND SetCapture(HWND hwnd) {
  State& s = S();
  HWND old = s.capture;
  if (!isLive(hwnd)) return old;
  s.capture = hwnd;
  if (old && old != hwnd && isLive(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

HWND GetCapture() { return isLive(S().capture) ? S().capture : nullptr; }

BOOL ReleaseCapture() {
  HWND old = S().capture;
  S().capture = nullptr;
  if (old && isLive(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND SetActiveWindow(HWND hwnd) {
  State& s = S();
  HWND old = s.active;
  if (hwnd && !isLive(hwnd)) return nullptr;
  hwnd = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
  if (hwnd == old) return old;
  s.active = hwnd;
  if (old && isLive(old)) SendMessageW(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
  if (hwnd) {
    SendMessageW(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    // Z order: the active top-level window comes to the top.
    auto& tl = s.topLevels;
    auto it = std::find(tl.begin(), tl.end(), hwnd);
    if (it != tl.end()) {
      tl.erase(it);
      tl.insert(tl.begin(), hwnd);
    }
  }
  return old;
}

HWND GetActiveWindow() { return isLive(S().active) ? S().active : nullptr; }
BOOL SetForegroundWindow(HWND hwnd) { return SetActiveWindow(hwnd) != hwnd || isLive(hwnd) ? TRUE : FALSE; }
HWND GetForegroundWindow() { return GetActiveWindow(); }

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// ---- positions ----------------------------------------------------------------------

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags};
  if (flags & SWP_NOMOVE) wp.x = w->rcWindow.left, wp.y = w->rcWindow.top;
  if (flags & SWP_NOSIZE) wp.cx = width(w->rcWindow), wp.cy = height(w->rcWindow);
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessageW(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!(w = win(hwnd))) return FALSE;
  }
  if (wp.cx < 0) wp.cx = 0;
  if (wp.cy < 0) wp.cy = 0;
  bool moved = wp.x != w->rcWindow.left || wp.y != w->rcWindow.top;
  bool sized = wp.cx != width(w->rcWindow) || wp.cy != height(w->rcWindow);
  if (!moved) wp.flags |= SWP_NOMOVE;
  if (!sized) wp.flags |= SWP_NOSIZE;
  if (!(wp.flags & SWP_NOZORDER)) {
    auto& sib = siblingsOf(*w);
    auto it = std::find(sib.begin(), sib.end(), hwnd);
    if (it != sib.end()) {
      sib.erase(it);
      if (wp.hwndInsertAfter == HWND_BOTTOM) sib.push_back(hwnd);
      else if (wp.hwndInsertAfter == HWND_TOP || wp.hwndInsertAfter == HWND_TOPMOST ||
               wp.hwndInsertAfter == HWND_NOTOPMOST)
        sib.insert(sib.begin(), hwnd);
      else {
        auto after = std::find(sib.begin(), sib.end(), wp.hwndInsertAfter);
        sib.insert(after == sib.end() ? sib.end() : after + 1, hwnd);
      }
    }
  }
  RECT oldClient = w->rcClient;
  w->rcWindow = {wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
  if (sized || (wp.flags & SWP_FRAMECHANGED)) recalcClient(hwnd, false);
  if (!(w = win(hwnd))) return FALSE;
  bool clientSized = width(oldClient) != width(w->rcClient) || height(oldClient) != height(w->rcClient);
  if (clientSized && w->cls && (w->cls->wc.style & (CS_HREDRAW | CS_VREDRAW))) InvalidateRect(hwnd, nullptr, TRUE);
  if (wp.flags & SWP_SHOWWINDOW && !(w->style & WS_VISIBLE)) {
    w->style |= WS_VISIBLE;
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  if (wp.flags & SWP_HIDEWINDOW && (w->style & WS_VISIBLE)) {
    w->style &= ~WS_VISIBLE;
  }
  if (!(wp.flags & SWP_NOSIZE) || clientSized) wp.flags &= ~UINT(SWP_NOSIZE);
  SendMessageW(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  if (!(w = win(hwnd))) return TRUE;
  if ((wp.flags & SWP_SHOWWINDOW) && isTopLevel(*w) && !(wp.flags & SWP_NOACTIVATE)) SetActiveWindow(hwnd);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

HDWP BeginDeferWindowPos(int) {
  State& s = S();
  uintptr_t h = s.nextDefer++;
  s.defers[h] = std::make_unique<DeferBatch>();
  return reinterpret_cast<HDWP>(h);
}

HDWP DeferWindowPos(HDWP info, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  auto it = S().defers.find(reinterpret_cast<uintptr_t>(info));
  if (it == S().defers.end() || !isLive(hwnd)) return nullptr;
  it->second->entries.push_back(WINDOWPOS{hwnd, insertAfter, x, y, cx, cy, flags});
  return info;
}

BOOL EndDeferWindowPos(HDWP info) {
  auto it = S().defers.find(reinterpret_cast<uintptr_t>(info));
  if (it == S().defers.end()) return FALSE;
  std::unique_ptr<DeferBatch> batch = std::move(it->second);
  S().defers.erase(it);
  S().deferCount++;
  for (const WINDOWPOS& wp : batch->entries)
    if (isLive(wp.hwnd)) SetWindowPos(wp.hwnd, wp.hwndInsertAfter, wp.x, wp.y, wp.cx, wp.cy, wp.flags);
  return TRUE;
}

int hxDeferredBatchCount() { return S().deferCount; }

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  Window probe;
  probe.style = style & ~(WS_VSCROLL | WS_HSCROLL);
  probe.exStyle = exStyle;
  RECT inner{0, 0, 1000, 1000};
  defaultNcCalc(probe, inner);
  rect->left -= inner.left;
  rect->top -= inner.top;
  rect->right += 1000 - inner.right;
  rect->bottom += 1000 - inner.bottom;
  return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = win(hwnd);
  if (!w || !rect) return FALSE;
  *rect = w->rcWindow;
  if (w->parent && (w->style & WS_CHILD)) {
    POINT o = clientOrigin(w->parent);
    OffsetRect(rect, o.x, o.y);
  }
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = win(hwnd);
  if (!w || !rect) return FALSE;
  *rect = {0, 0, width(w->rcClient), height(w->rcClient)};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT pt) {
  if (!isLive(hwnd) || !pt) return FALSE;
  POINT o = clientOrigin(hwnd);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT pt) {
  if (!isLive(hwnd) || !pt) return FALSE;
  POINT o = clientOrigin(hwnd);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT count) {
  POINT a = from ? clientOrigin(from) : POINT{0, 0};
  POINT b = to ? clientOrigin(to) : POINT{0, 0};
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    pts[i].x += dx;
    pts[i].y += dy;
  }
  return MAKELONG(WORD(dx), WORD(dy));
}

HWND WindowFromPoint(POINT pt) {
  for (HWND t : S().topLevels) {
    Window* w = win(t);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    if (!PtInRect(&w->rcWindow, pt)) continue;
    LRESULT hit = SendMessageW(t, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    if (hit == HTTRANSPARENT) continue;
    return deepestChildAt(t, pt);
  }
  return nullptr;
}

HWND ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags) {
  Window* p = win(parent);
  if (!p) return nullptr;
  RECT rc;
  GetClientRect(parent, &rc);
  if (!PtInRect(&rc, pt)) return nullptr;
  POINT screen = pt;
  ClientToScreen(parent, &screen);
  for (HWND c : p->children) {
    Window* w = win(c);
    if (!w) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(w->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (w->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (w->exStyle & WS_EX_TRANSPARENT)) continue;
    RECT r;
    GetWindowRect(c, &r);
    if (PtInRect(&r, screen)) return c;
  }
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) { return ChildWindowFromPointEx(parent, pt, CWP_ALL); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* wp) {
  Window* w = win(hwnd);
  if (!w || !wp) return FALSE;
  wp->flags = 0;
  wp->showCmd = !(w->style & WS_VISIBLE) ? SW_HIDE : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  wp->ptMinPosition = {-1, -1};
  wp->ptMaxPosition = {-1, -1};
  wp->rcNormalPosition = w->rcWindow;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* wp) {
  if (!isLive(hwnd) || !wp) return FALSE;
  const RECT& r = wp->rcNormalPosition;
  SetWindowPos(hwnd, nullptr, r.left, r.top, width(r), height(r), SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(hwnd, int(wp->showCmd));
  return TRUE;
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
  Window* w = win(hwnd);
  if (!w) return 0;
  if (w->region && w->region != rgn) DeleteObject(w->region);
  w->region = rgn;
  if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN rgn) {
  Window* w = win(hwnd);
  if (!w || !w->region || !rgn) return ERROR;
  CombineRgn(rgn, w->region, nullptr, RGN_COPY);
  return SIMPLEREGION;
}

// ---- painting ------------------------------------------------------------------------

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  RECT r = rect ? *rect : RECT{0, 0, width(w->rcClient), height(w->rcClient)};
  if (w->invalid) UnionRect(&w->invalidRect, &w->invalidRect, &r);
  else w->invalidRect = r;
  w->invalid = true;
  if (erase) w->eraseNeeded = true;
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  w->invalid = false;
  w->eraseNeeded = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->invalid ? w->invalidRect : RECT{0, 0, 0, 0};
  return w->invalid ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  if (w->invalid && !w->redrawOff && IsWindowVisible(hwnd)) SendMessageW(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(hwnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  if (flags & RDW_FRAME) SendMessageW(hwnd, WM_NCPAINT, 1, 0);
  if (flags & RDW_ALLCHILDREN) {
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) RedrawWindow(c, nullptr, nullptr, flags & ~RDW_UPDATENOW);
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    UpdateWindow(hwnd);
    if (flags & RDW_ALLCHILDREN)
      if (Window* pw = win(hwnd))
        for (HWND c : std::vector<HWND>(pw->children)) UpdateWindow(c);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  Window* w = win(hwnd);
  if (!w || !ps) return nullptr;
  std::memset(ps, 0, sizeof *ps);
  ps->rcPaint = w->invalid ? w->invalidRect : RECT{0, 0, width(w->rcClient), height(w->rcClient)};
  bool erase = w->eraseNeeded;
  w->invalid = false;
  w->eraseNeeded = false;
  HDC dc = makeWindowDC(hwnd, true);
  ps->hdc = dc;
  if (erase) ps->fErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  Window* w = win(hwnd);
  if (w) w->paintCount++;
  releaseWindowDC(ps->hdc, w != nullptr);
  return TRUE;
}

HDC GetDC(HWND hwnd) { return makeWindowDC(hwnd, false); }
HDC GetWindowDC(HWND hwnd) { return makeWindowDC(hwnd, false); }
HDC GetDCEx(HWND hwnd, HRGN, DWORD) { return makeWindowDC(hwnd, false); }
int ReleaseDC(HWND, HDC dc) {
  releaseWindowDC(dc, false);
  return 1;
}

int hxPaintCount(HWND hwnd) {
  Window* w = win(hwnd);
  return w ? w->paintCount : 0;
}

const std::vector<HxGdiOp>& hxLastPaint(HWND hwnd) {
  static const std::vector<HxGdiOp> none;
  Window* w = win(hwnd);
  return w ? w->lastPaint : none;
}

// ---- messages ------------------------------------------------------------------------

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, msg, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !isLive(hwnd)) return FALSE;
  S().queue.push_back(MSG{hwnd, msg, wParam, lParam, timeNow(), S().cursor});
  return TRUE;
}

void PostQuitMessage(int exitCode) { PostMessageW(nullptr, WM_QUIT, WPARAM(exitCode), 0); }

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  auto& q = S().queue;
  for (auto it = q.begin(); it != q.end(); ++it) {
    if (hwnd && it->hwnd != hwnd && !IsChild(hwnd, it->hwnd)) continue;
    if ((filterMin || filterMax) && (it->message < filterMin || it->message > filterMax)) continue;
    if (msg) *msg = *it;
    if (removeMsg & PM_REMOVE) q.erase(it);
    return TRUE;
  }
  return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  UINT mods = 0;
  if (GetKeyState(VK_SHIFT) < 0) mods |= MK_SHIFT;
  UINT ch = charOfKey(UINT(msg->wParam), mods);
  if (!ch || GetKeyState(VK_CONTROL) < 0) return FALSE;
  // The character comes right after its key, ahead of later input.
  auto& q = S().queue;
  q.push_front(MSG{msg->hwnd, msg->message == WM_SYSKEYDOWN ? UINT(WM_SYSCHAR) : UINT(WM_CHAR), ch, msg->lParam,
                   msg->time, msg->pt});
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  S().lastMessageTime = msg->time;
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, UINT_PTR(msg->wParam), msg->time);
    return 0;
  }
  if (!msg->hwnd) return 0;
  if (msg->message == WM_PAINT) {
    UpdateWindow(msg->hwnd);
    return 0;
  }
  return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

UINT RegisterWindowMessageW(LPCWSTR name) {
  if (!name) return 0;
  auto& m = S().registeredMessages;
  std::wstring key = lowerName(name);
  auto it = m.find(key);
  if (it != m.end()) return it->second;
  UINT id = S().nextRegisteredMessage++;
  m[key] = id;
  return id;
}

DWORD GetMessageTime() { return S().lastMessageTime; }
DWORD GetMessagePos() { return DWORD(MAKELONG(WORD(S().cursor.x), WORD(S().cursor.y))); }

// ---- default window procedure -----------------------------------------------------

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: return TRUE;
    case WM_NCCALCSIZE: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (wParam) rc = &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
      if (rc) defaultNcCalc(*w, *rc);
      return 0;
    }
    case WM_NCHITTEST: {
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT wr;
      GetWindowRect(hwnd, &wr);
      if (!PtInRect(&wr, pt)) return HTNOWHERE;
      POINT c = pt;
      ScreenToClient(hwnd, &c);
      RECT cr;
      GetClientRect(hwnd, &cr);
      if (PtInRect(&cr, c)) return HTCLIENT;
      if ((w->style & WS_VSCROLL) && w->vscroll.shown && c.x >= cr.right) return HTVSCROLL;
      if ((w->style & WS_HSCROLL) && w->hscroll.shown && c.y >= cr.bottom) return HTHSCROLL;
      if ((w->style & WS_CAPTION) == WS_CAPTION && c.y < 0) return HTCAPTION;
      return HTBORDER;
    }
    case WM_SETTEXT: {
      const wchar_t* t = reinterpret_cast<const wchar_t*>(lParam);
      w->text = t ? t : L"";
      return TRUE;
    }
    case WM_GETTEXT: return copyText(w->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETREDRAW:
      w->redrawOff = !wParam;
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH br = w->cls ? w->cls->wc.hbrBackground : nullptr;
      if (!br) return 0;
      if (reinterpret_cast<uintptr_t>(br) <= 31) br = GetSysColorBrush(int(reinterpret_cast<uintptr_t>(br)) - 1);
      RECT rc;
      GetClientRect(hwnd, &rc);
      FillRect(reinterpret_cast<HDC>(wParam), &rc, br);
      return 1;
    }
    case WM_SETCURSOR: {
      HWND parent = (w->style & WS_CHILD) ? w->parent : nullptr;
      if (parent && SendMessageW(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (LOWORD(lParam) == HTCLIENT && w->cls && w->cls->wc.hCursor) {
        SetCursor(w->cls->wc.hCursor);
        return TRUE;
      }
      return FALSE;
    }
    case WM_MOUSEWHEEL: {
      HWND parent = (w->style & WS_CHILD) ? w->parent : nullptr;
      return parent ? SendMessageW(parent, msg, wParam, lParam) : 0;
    }
    case WM_WINDOWPOSCHANGED: {
      const WINDOWPOS* wp = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (wp && !(wp->flags & SWP_NOSIZE)) sendSize(hwnd);
      if (wp && !(wp->flags & SWP_NOMOVE) && (w = win(hwnd)))
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(w->rcWindow.left + w->rcClient.left, w->rcWindow.top + w->rcClient.top));
      return 0;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageW(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window, as its system menu's Close
      // item does: not when that item is grey or gone.
      if (wParam == VK_F4 && (lParam & 0x20000000)) {
        HWND top = GetAncestor(hwnd, GA_ROOT);
        if (top && systemCloseEnabled(top)) PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    case WM_GETMINMAXINFO: return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return -1;  // the list box's own handling of the key
    case WM_MOUSEACTIVATE: return 1;  // MA_ACTIVATE
    case WM_NOTIFYFORMAT: return 2;   // NFR_UNICODE
    case WM_QUERYDRAGICON: return 0;
    case WM_CONTEXTMENU: {
      HWND parent = (w->style & WS_CHILD) ? w->parent : nullptr;
      if (parent) SendMessageW(parent, msg, wParam, lParam);
      return 0;
    }
    case WM_PRINTCLIENT:
    case WM_PRINT: return 0;
  }
  return 0;
}

// ---- timers and the clock ----------------------------------------------------------

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !isLive(hwnd)) return 0;
  State& s = S();
  if (elapse < 10) elapse = 10;
  if (!hwnd && id == 0) id = 0x8000 + s.timers.size();
  for (Timer& t : s.timers)
    if (t.hwnd == hwnd && t.id == id) {
      t.elapse = elapse;
      t.proc = proc;
      t.due = s.clock + elapse;
      return hwnd ? id : id;
    }
  s.timers.push_back(Timer{hwnd, id, elapse, proc, s.clock + elapse, s.timerOrder++});
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& t = S().timers;
  auto n = t.size();
  t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; }), t.end());
  // A WM_TIMER already waiting is dropped too.
  auto& q = S().queue;
  q.erase(std::remove_if(q.begin(), q.end(),
                         [&](const MSG& m) { return m.message == WM_TIMER && m.hwnd == hwnd && m.wParam == id; }),
          q.end());
  return t.size() != n ? TRUE : FALSE;
}

DWORD GetTickCount() { return S().clock; }
ULONGLONG GetTickCount64() { return S().clock; }
UINT GetDoubleClickTime() { return 500; }
DWORD hxClockNow() { return S().clock; }

void hxClockAdvance(DWORD ms) {
  State& s = S();
  DWORD target = s.clock + ms;
  for (;;) {
    // The next due timer within the step, in due order.
    Timer* next = nullptr;
    for (Timer& t : s.timers)
      if (t.due <= target && (!next || t.due < next->due || (t.due == next->due && t.order < next->order)))
        next = &t;
    DWORD hoverDue = (s.hoverTrack && s.hoverDue <= target) ? s.hoverDue : DWORD(-1);
    if (!next && hoverDue == DWORD(-1)) break;
    if (hoverDue != DWORD(-1) && (!next || hoverDue <= next->due)) {
      s.clock = std::max(s.clock, hoverDue);
      HWND h = s.hoverTrack;
      s.hoverTrack = nullptr;
      POINT c = s.cursor;
      ScreenToClient(h, &c);
      PostMessageW(h, WM_MOUSEHOVER, 0, MAKELPARAM(c.x, c.y));
      hxPumpMessages();
      continue;
    }
    s.clock = std::max(s.clock, next->due);
    next->due = s.clock + next->elapse;
    HWND h = next->hwnd;
    UINT_PTR id = next->id;
    TIMERPROC proc = next->proc;
    bool pending = false;
    for (const MSG& m : s.queue)
      if (m.message == WM_TIMER && m.hwnd == h && m.wParam == id) pending = true;
    if (!pending) S().queue.push_back(MSG{h, WM_TIMER, id, reinterpret_cast<LPARAM>(proc), s.clock, s.cursor});
    hxPumpMessages();
  }
  s.clock = target;
  hxPumpMessages();
}

// ---- queue and input drivers -----------------------------------------------------------

HxPreTranslateHook hxSetPreTranslateHook(HxPreTranslateHook hook) {
  HxPreTranslateHook old = S().preTranslate;
  S().preTranslate = hook;
  return old;
}

HxIdleHook hxSetIdleHook(HxIdleHook hook) {
  HxIdleHook old = S().idle;
  S().idle = hook;
  return old;
}

int hxQueueLength() { return int(S().queue.size()); }

int hxPumpMessages() {
  State& s = S();
  int n = 0;
  for (int guard = 0; guard < 100000; ++guard) {
    if (s.queue.empty()) {
      if (s.idle) s.idle();
      if (s.queue.empty()) break;
      continue;
    }
    MSG m = s.queue.front();
    if (m.message == WM_QUIT) break;
    s.queue.pop_front();
    ++n;
    if (m.hwnd && !isLive(m.hwnd)) continue;
    if (s.preTranslate && s.preTranslate(&m)) continue;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return n;
}

// A key with Alt held (and without Ctrl) is a system key; its message
// carries the context bit.
const LPARAM kAltContext = 0x20000000;

void hxSimKeyDown(UINT vk, UINT modifiers) {
  State& s = S();
  if (modifiers & MK_SHIFT) s.keyState[VK_SHIFT] = SHORT(0x8000);
  if (modifiers & MK_CONTROL) s.keyState[VK_CONTROL] = SHORT(0x8000);
  if (modifiers & MK_ALT) s.keyState[VK_MENU] = SHORT(0x8000);
  s.keyState[vk & 0xFF] = SHORT(0x8000);
  bool system = (modifiers & MK_ALT) && !(modifiers & MK_CONTROL);
  HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
  if (target) postInput(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, system ? kAltContext | 1 : 1);
  hxPumpMessages();
  s.keyState[vk & 0xFF] = 0;
  s.keyState[VK_SHIFT] = 0;
  s.keyState[VK_CONTROL] = 0;
  s.keyState[VK_MENU] = 0;
}

void hxSimKeyUp(UINT vk, UINT modifiers) {
  State& s = S();
  if (modifiers & MK_SHIFT) s.keyState[VK_SHIFT] = SHORT(0x8000);
  if (modifiers & MK_CONTROL) s.keyState[VK_CONTROL] = SHORT(0x8000);
  if (modifiers & MK_ALT) s.keyState[VK_MENU] = SHORT(0x8000);
  bool system = (modifiers & MK_ALT) && !(modifiers & MK_CONTROL);
  HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
  if (target) postInput(target, system ? WM_SYSKEYUP : WM_KEYUP, vk, LPARAM(0xC0000001) | (system ? kAltContext : 0));
  hxPumpMessages();
  s.keyState[VK_SHIFT] = 0;
  s.keyState[VK_CONTROL] = 0;
  s.keyState[VK_MENU] = 0;
}

void hxSimKey(UINT vk, UINT modifiers) {
  hxSimKeyDown(vk, modifiers);
  hxSimKeyUp(vk, modifiers);
}

void hxSimType(const wchar_t* text) {
  if (!text) return;
  for (const wchar_t* p = text; *p; ++p) {
    HWND target = GetFocus();
    if (!target) break;
    postInput(target, WM_CHAR, WPARAM(*p), 1);
    hxPumpMessages();
  }
}

namespace {

// While a simulated mouse message with MK_SHIFT or MK_CONTROL is
// delivered, the key state says those keys are held, as it does for a
// user who holds them while clicking.
class HeldMouseKeys {
 public:
  explicit HeldMouseKeys(UINT keys) {
    SHORT* k = S().keyState;
    if ((keys & MK_SHIFT) && !k[VK_SHIFT]) k[VK_SHIFT] = SHORT(0x8000), m_shift = true;
    if ((keys & MK_CONTROL) && !k[VK_CONTROL]) k[VK_CONTROL] = SHORT(0x8000), m_control = true;
  }
  ~HeldMouseKeys() {
    if (m_shift) S().keyState[VK_SHIFT] = 0;
    if (m_control) S().keyState[VK_CONTROL] = 0;
  }
  HeldMouseKeys(const HeldMouseKeys&) = delete;
  HeldMouseKeys& operator=(const HeldMouseKeys&) = delete;

 private:
  bool m_shift = false, m_control = false;
};

}  // namespace

void hxSimMouseMove(HWND hwnd, int x, int y, UINT keys) {
  HeldMouseKeys held(keys);
  simMouse(hwnd, x, y, WM_MOUSEMOVE, keys);
  hxPumpMessages();
}

void hxSimLButtonDown(HWND hwnd, int x, int y, UINT keys) {
  HeldMouseKeys held(keys);
  simMouse(hwnd, x, y, WM_LBUTTONDOWN, keys | MK_LBUTTON);
  hxPumpMessages();
}

void hxSimLButtonUp(HWND hwnd, int x, int y, UINT keys) {
  HeldMouseKeys held(keys);
  simMouse(hwnd, x, y, WM_LBUTTONUP, keys);
  hxPumpMessages();
}

void hxSimClick(HWND hwnd, int x, int y, UINT keys) {
  if (!isLive(hwnd)) return;
  // The pointer comes to the point before it is pressed there.
  simMouse(hwnd, x, y, WM_MOUSEMOVE, keys);
  hxPumpMessages();
  if (!isLive(hwnd)) return;
  hxSimLButtonDown(hwnd, x, y, keys);
  if (!isLive(hwnd)) return;
  hxSimLButtonUp(hwnd, x, y, keys);
}

void hxSimDoubleClick(HWND hwnd, int x, int y, UINT keys) {
  if (!isLive(hwnd)) return;
  hxSimClick(hwnd, x, y, keys);
  if (!isLive(hwnd)) return;
  POINT pt{x, y};
  ClientToScreen(hwnd, &pt);
  HWND target = mouseTarget(pt);
  bool dbl = target && win(target) && win(target)->cls && (win(target)->cls->wc.style & CS_DBLCLKS);
  simMouse(hwnd, x, y, dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys | MK_LBUTTON);
  hxPumpMessages();
  if (isLive(hwnd)) hxSimLButtonUp(hwnd, x, y, keys);
}

void hxSimRightClick(HWND hwnd, int x, int y, UINT keys) {
  simMouse(hwnd, x, y, WM_RBUTTONDOWN, keys | MK_RBUTTON);
  hxPumpMessages();
  if (!isLive(hwnd)) return;
  simMouse(hwnd, x, y, WM_RBUTTONUP, keys);
  hxPumpMessages();
}

void hxSimWheel(HWND hwnd, int x, int y, int delta, UINT keys) {
  WORD hi = WORD(SHORT(delta));
  simMouse(hwnd, x, y, WM_MOUSEWHEEL, keys, WPARAM((DWORD(hi) << 16) | (keys & 0xFFFF)));
  hxPumpMessages();
}

void hxSimClickWindow(HWND hwnd) {
  RECT rc;
  if (!GetClientRect(hwnd, &rc)) return;
  hxSimClick(hwnd, rc.right / 2, rc.bottom / 2);
}

void hxSimResize(HWND hwnd, UINT side, int dx, int dy) {
  if (!isLive(hwnd)) return;
  SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  RECT r;
  GetWindowRect(hwnd, &r);
  bool left = side == WMSZ_LEFT || side == WMSZ_TOPLEFT || side == WMSZ_BOTTOMLEFT;
  bool right = side == WMSZ_RIGHT || side == WMSZ_TOPRIGHT || side == WMSZ_BOTTOMRIGHT;
  bool top = side == WMSZ_TOP || side == WMSZ_TOPLEFT || side == WMSZ_TOPRIGHT;
  bool bottom = side == WMSZ_BOTTOM || side == WMSZ_BOTTOMLEFT || side == WMSZ_BOTTOMRIGHT;
  if (left) r.left += dx;
  if (right) r.right += dx;
  if (top) r.top += dy;
  if (bottom) r.bottom += dy;
  SendMessageW(hwnd, WM_SIZING, side, reinterpret_cast<LPARAM>(&r));
  if (!isLive(hwnd)) return;
  MINMAXINFO mmi{};
  mmi.ptMinTrackSize = {GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
  if (winRef(hwnd).style & WS_CHILD) mmi.ptMinTrackSize = {0, 0};
  mmi.ptMaxTrackSize = {GetSystemMetrics(SM_CXSCREEN) + 12, GetSystemMetrics(SM_CYSCREEN) + 12};
  SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  if (!isLive(hwnd)) return;
  if (r.right - r.left < mmi.ptMinTrackSize.x) {
    if (left) r.left = r.right - mmi.ptMinTrackSize.x;
    else r.right = r.left + mmi.ptMinTrackSize.x;
  }
  if (r.bottom - r.top < mmi.ptMinTrackSize.y) {
    if (top) r.top = r.bottom - mmi.ptMinTrackSize.y;
    else r.bottom = r.top + mmi.ptMinTrackSize.y;
  }
  POINT origin{r.left, r.top};
  if (HWND p = GetParent(hwnd); p && (winRef(hwnd).style & WS_CHILD)) ScreenToClient(p, &origin);
  SetWindowPos(hwnd, nullptr, origin.x, origin.y, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (isLive(hwnd)) SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
  hxPumpMessages();
}

bool hxSimSystemCommand(HWND hwnd, UINT command) {
  HWND top = GetAncestor(hwnd, GA_ROOT);
  if (!top || !systemCommandEnabled(top, command & 0xFFF0)) return false;
  RECT wr;
  GetWindowRect(top, &wr);
  postInput(top, WM_SYSCOMMAND, command, MAKELPARAM(wr.right - 8, wr.top + 8));
  hxPumpMessages();
  return true;
}

bool hxSimCloseBox(HWND hwnd) { return hxSimSystemCommand(hwnd, SC_CLOSE); }

void hxSimFocus(HWND hwnd) {
  SetFocus(hwnd);
  hxPumpMessages();
}

void hxWinReset() {
  State& s = S();
  for (int guard = 0; guard < 1000 && !s.topLevels.empty(); ++guard) {
    HWND h = s.topLevels.back();
    DestroyWindow(h);
    if (isLive(h)) s.topLevels.erase(std::remove(s.topLevels.begin(), s.topLevels.end(), h), s.topLevels.end());
  }
  s.queue.clear();
  s.timers.clear();
  s.clock = 0;
  s.focus = s.capture = s.active = nullptr;
  s.leaveTrack = s.hoverTrack = s.lastMouseTarget = nullptr;
  hxResetClipboard();
  s.deferCount = 0;
  std::fill(std::begin(s.keyState), std::end(s.keyState), SHORT(0));
}

int hxTopLevelWindows(HWND* out, int max) {
  int n = 0;
  for (HWND h : S().topLevels) {
    if (out && n < max) out[n] = h;
    ++n;
  }
  return n;
}

// The edit controls' text goes through the one clipboard of the window
// system, as Unicode text.
std::wstring hxClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HGLOBAL h = GetClipboardData(CF_UNICODETEXT)) {
    const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(h));
    size_t n = GlobalSize(h) / sizeof(wchar_t);
    size_t len = 0;
    while (p && len < n && p[len]) ++len;
    if (p) text.assign(p, len);
    GlobalUnlock(h);
  }
  CloseClipboard();
  return text;
}

void hxSetClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  if (HGLOBAL h = GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t))) {
    std::wmemcpy(static_cast<wchar_t*>(GlobalLock(h)), text.c_str(), text.size() + 1);
    GlobalUnlock(h);
    SetClipboardData(CF_UNICODETEXT, h);
  }
  CloseClipboard();
}

HxMessageBoxHandler hxSetMessageBoxHandler(HxMessageBoxHandler handler) {
  HxMessageBoxHandler old = std::move(S().messageBox);
  S().messageBox = std::move(handler);
  return old;
}

int hxMessageBoxDefaultAnswer(UINT type) {
  static const int buttons[][3] = {{IDOK, 0, 0},        {IDOK, IDCANCEL, 0},  {IDABORT, IDRETRY, IDIGNORE},
                                   {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, 0}, {IDRETRY, IDCANCEL, 0},
                                   {IDCANCEL, IDTRYAGAIN, IDCONTINUE}};
  UINT kind = type & MB_TYPEMASK;
  if (kind > 6) kind = 0;
  int def = int((type & MB_DEFMASK) >> 8);
  if (def > 2 || buttons[kind][def] == 0) def = 0;
  return buttons[kind][def];
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  std::wstring t = text ? text : L"", c = caption ? caption : L"";
  if (S().messageBox) return S().messageBox(owner, t, c, type);
  return hxMessageBoxDefaultAnswer(type);
}

// ---- cursor, keys, tracking ----------------------------------------------------------

BOOL GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  *pt = S().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  S().cursor = {x, y};
  return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = S().cursorHandle;
  S().cursorHandle = cursor;
  return old;
}

HCURSOR GetCursor() { return S().cursorHandle; }
namespace {

HxKeyStateHook g_keyStateHook = nullptr;

// The left and right keys of a modifier count as the modifier, and the
// other way round.
SHORT heldState(int vk) {
  const SHORT* k = S().keyState;
  SHORT st = k[vk & 0xFF];
  switch (vk & 0xFF) {
    case VK_SHIFT: st |= k[VK_LSHIFT] | k[VK_RSHIFT]; break;
    case VK_CONTROL: st |= k[VK_LCONTROL] | k[VK_RCONTROL]; break;
    case VK_MENU: st |= k[VK_LMENU] | k[VK_RMENU]; break;
    case VK_LSHIFT: st |= k[VK_SHIFT]; break;
    case VK_LCONTROL: st |= k[VK_CONTROL]; break;
    case VK_LMENU: st |= k[VK_MENU]; break;
  }
  if (!(st & SHORT(0x8000)) && g_keyStateHook && g_keyStateHook(vk) < 0) st |= SHORT(0x8000);
  return st;
}

}  // namespace

HxKeyStateHook hxSetKeyStateHook(HxKeyStateHook hook) {
  HxKeyStateHook old = g_keyStateHook;
  g_keyStateHook = hook;
  return old;
}

SHORT GetKeyState(int vk) { return heldState(vk); }
SHORT GetAsyncKeyState(int vk) { return heldState(vk); }

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT tme) {
  if (!tme) return FALSE;
  State& s = S();
  if (tme->dwFlags & TME_CANCEL) {
    if (tme->dwFlags & TME_LEAVE && s.leaveTrack == tme->hwndTrack) s.leaveTrack = nullptr;
    if (tme->dwFlags & TME_HOVER && s.hoverTrack == tme->hwndTrack) s.hoverTrack = nullptr;
    return TRUE;
  }
  if (!isLive(tme->hwndTrack)) return FALSE;
  if (tme->dwFlags & TME_LEAVE) s.leaveTrack = tme->hwndTrack;
  if (tme->dwFlags & TME_HOVER) {
    s.hoverTrack = tme->hwndTrack;
    s.hoverDue = s.clock + (tme->dwHoverTime == HOVER_DEFAULT ? 400 : tme->dwHoverTime);
  }
  return TRUE;
}

BOOL CreateCaret(HWND, HBITMAP, int, int) { return TRUE; }
BOOL ShowCaret(HWND) { return TRUE; }
BOOL HideCaret(HWND) { return TRUE; }
BOOL DestroyCaret() { return TRUE; }
BOOL SetCaretPos(int, int) { return TRUE; }
BOOL MessageBeep(UINT) { return TRUE; }

// ---- cursors and icons: handles that name their resource id -------------------------

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) return reinterpret_cast<HCURSOR>(uintptr_t(0x5000));
  return reinterpret_cast<HCURSOR>(uintptr_t(0x10000000) + reinterpret_cast<uintptr_t>(name));
}

HICON LoadIconW(HINSTANCE inst, LPCWSTR name) { return LoadCursorW(inst, name); }

UINT hxCursorId(HCURSOR cursor) {
  uintptr_t v = reinterpret_cast<uintptr_t>(cursor);
  return v > 0x10000000 && v < 0x10010000 ? UINT(v - 0x10000000) : 0;
}

BOOL DestroyIcon(HICON) { return TRUE; }
BOOL DestroyCursor(HCURSOR) { return TRUE; }

// ---- properties -------------------------------------------------------------------

BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data) {
  Window* w = win(hwnd);
  if (!w || !name) return FALSE;
  w->props[IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<uintptr_t>(name)) : lowerName(name)] = data;
  return TRUE;
}

HANDLE GetPropW(HWND hwnd, LPCWSTR name) {
  Window* w = win(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->props.find(IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<uintptr_t>(name)) : lowerName(name));
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemovePropW(HWND hwnd, LPCWSTR name) {
  Window* w = win(hwnd);
  if (!w || !name) return nullptr;
  auto key = IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<uintptr_t>(name)) : lowerName(name);
  auto it = w->props.find(key);
  if (it == w->props.end()) return nullptr;
  HANDLE h = it->second;
  w->props.erase(it);
  return h;
}

// ---- window scroll bars -------------------------------------------------------------

static ScrollBarState* barOf(HWND hwnd, int bar) {
  Window* w = win(hwnd);
  if (!w) return nullptr;
  if (bar == SB_CTL) return nullptr;
  return bar == SB_VERT ? &w->vscroll : &w->hscroll;
}

static void updateBarVisibility(HWND hwnd, int bar) {
  Window* w = win(hwnd);
  ScrollBarState* sb = barOf(hwnd, bar);
  if (!w || !sb) return;
  bool needed = sb->nPage == 0 ? sb->nMax > sb->nMin : sb->nPage <= sb->nMax - sb->nMin;
  bool show = needed || sb->disabledNoScroll;
  DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
  if (show == sb->shown && bool(w->style & bit) == show) return;
  sb->shown = show;
  if (show) w->style |= bit;
  else w->style &= ~bit;
  recalcClient(hwnd, true);
}

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO si, BOOL) {
  if (bar == SB_CTL) return int(SendMessageW(hwnd, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(si)));
  ScrollBarState* sb = barOf(hwnd, bar);
  if (!sb || !si) return 0;
  if (si->fMask & SIF_RANGE) sb->nMin = si->nMin, sb->nMax = si->nMax;
  if (si->fMask & SIF_PAGE) sb->nPage = int(si->nPage);
  if (si->fMask & SIF_POS) sb->nPos = si->nPos;
  sb->disabledNoScroll = (si->fMask & SIF_DISABLENOSCROLL) != 0;
  int range = sb->nMax - sb->nMin + 1;
  if (sb->nPage > range) sb->nPage = std::max(range, 0);
  int maxPos = sb->nMax - std::max(sb->nPage - 1, 0);
  sb->nPos = std::clamp(sb->nPos, sb->nMin, std::max(sb->nMin, maxPos));
  updateBarVisibility(hwnd, bar);
  return sb->nPos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO si) {
  if (bar == SB_CTL) return SendMessageW(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(si)) ? TRUE : FALSE;
  ScrollBarState* sb = barOf(hwnd, bar);
  if (!sb || !si) return FALSE;
  if (si->fMask & SIF_RANGE) si->nMin = sb->nMin, si->nMax = sb->nMax;
  if (si->fMask & SIF_PAGE) si->nPage = UINT(sb->nPage);
  if (si->fMask & SIF_POS) si->nPos = sb->nPos;
  if (si->fMask & SIF_TRACKPOS) si->nTrackPos = sb->nTrackPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  if (bar == SB_CTL) return int(SendMessageW(hwnd, SBM_SETPOS, WPARAM(pos), redraw));
  ScrollBarState* sb = barOf(hwnd, bar);
  if (!sb) return 0;
  int old = sb->nPos;
  SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hwnd, bar, &si, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  if (bar == SB_CTL) return int(SendMessageW(hwnd, SBM_GETPOS, 0, 0));
  ScrollBarState* sb = barOf(hwnd, bar);
  return sb ? sb->nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  if (bar == SB_CTL) return SendMessageW(hwnd, SBM_SETRANGE, WPARAM(minPos), LPARAM(maxPos)) ? TRUE : TRUE;
  SCROLLINFO si{sizeof si, SIF_RANGE, minPos, maxPos, 0, 0, 0};
  SetScrollInfo(hwnd, bar, &si, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
  SCROLLINFO si{sizeof si, SIF_RANGE, 0, 0, 0, 0, 0};
  if (!GetScrollInfo(hwnd, bar, &si)) return FALSE;
  if (minPos) *minPos = si.nMin;
  if (maxPos) *maxPos = si.nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  auto apply = [&](ScrollBarState& sb, DWORD bit) {
    sb.shown = show;
    if (show) w->style |= bit;
    else w->style &= ~bit;
  };
  if (bar == SB_VERT || bar == SB_BOTH) apply(w->vscroll, WS_VSCROLL);
  if (bar == SB_HORZ || bar == SB_BOTH) apply(w->hscroll, WS_HSCROLL);
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  recalcClient(hwnd, true);
  return TRUE;
}

BOOL EnableScrollBar(HWND, UINT, UINT) { return TRUE; }

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT*, const RECT*) {
  Window* w = win(hwnd);
  if (!w) return FALSE;
  for (HWND c : w->children)
    if (Window* cw = win(c)) OffsetRect(&cw->rcWindow, dx, dy);
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

// ---- rectangles -----------------------------------------------------------------------

BOOL SetRect(LPRECT rc, int left, int top, int right, int bottom) {
  if (!rc) return FALSE;
  *rc = {left, top, right, bottom};
  return TRUE;
}
BOOL SetRectEmpty(LPRECT rc) { return SetRect(rc, 0, 0, 0, 0); }
BOOL CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}
BOOL InflateRect(LPRECT rc, int dx, int dy) {
  if (!rc) return FALSE;
  rc->left -= dx;
  rc->top -= dy;
  rc->right += dx;
  rc->bottom += dy;
  return TRUE;
}
BOOL OffsetRect(LPRECT rc, int dx, int dy) {
  if (!rc) return FALSE;
  rc->left += dx;
  rc->right += dx;
  rc->top += dy;
  rc->bottom += dy;
  return TRUE;
}
BOOL IsRectEmpty(const RECT* rc) { return !rc || rc->right <= rc->left || rc->bottom <= rc->top; }
BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *dst = {0, 0, 0, 0};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}
BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  if (IsRectEmpty(a)) {
    *dst = *b;
    return !IsRectEmpty(b);
  }
  if (IsRectEmpty(b)) {
    *dst = *a;
    return TRUE;
  }
  *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
          std::max(a->bottom, b->bottom)};
  return TRUE;
}
BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  *dst = *a;
  RECT i;
  if (!IntersectRect(&i, a, b)) return !IsRectEmpty(a);
  if (i.top == a->top && i.bottom == a->bottom) {
    if (i.left == a->left) dst->left = i.right;
    else if (i.right == a->right) dst->right = i.left;
  } else if (i.left == a->left && i.right == a->right) {
    if (i.top == a->top) dst->top = i.bottom;
    else if (i.bottom == a->bottom) dst->bottom = i.top;
  }
  return !IsRectEmpty(dst);
}
BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
BOOL PtInRect(const RECT* rc, POINT pt) {
  return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long p = (long long)number * numerator;
  long long q = p / denominator;
  long long r = p % denominator;
  // Rounds half away from zero.
  if (2 * std::llabs(r) >= std::llabs((long long)denominator)) q += ((p < 0) != (denominator < 0)) ? -1 : 1;
  if (q > INT_MAX || q < INT_MIN) return -1;
  return int(q);
}

// ---- system metrics and colours ----------------------------------------------------------

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: case SM_CXVIRTUALSCREEN: return 1920;
    case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: return 1080;
    case SM_CYFULLSCREEN: return 1040;
    case SM_XVIRTUALSCREEN: case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 17;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CYSMCAPTION: return 19;
    case SM_CXSMSIZE: case SM_CYSMSIZE: return 17;
    case SM_CXSIZE: case SM_CYSIZE: return 22;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXMIN: return 136;
    case SM_CYMIN: return 39;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CMONITORS: return 1;
  }
  return 0;
}

DWORD GetSysColor(int index) {
  static const COLORREF colors[31] = {
      RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
      RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
      RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
      RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
      RGB(240, 240, 240)};
  return (index >= 0 && index < 31) ? colors[index] : 0;
}

BOOL SystemParametersInfoW(UINT action, UINT, PVOID data, UINT) {
  if (!data) return FALSE;
  if (action == SPI_GETICONTITLELOGFONT) {
    return GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTW), data) ? TRUE : FALSE;
  }
  if (action == SPI_GETWORKAREA) {
    *static_cast<RECT*>(data) = {0, 0, 1920, 1040};
    return TRUE;
  }
  if (action == SPI_GETNONCLIENTMETRICS) {
    auto* m = static_cast<NONCLIENTMETRICSW*>(data);
    m->iBorderWidth = 1;
    m->iScrollWidth = m->iScrollHeight = 17;
    m->iCaptionWidth = m->iCaptionHeight = 22;
    m->iSmCaptionWidth = m->iSmCaptionHeight = 19;
    m->iMenuWidth = m->iMenuHeight = 19;
    LOGFONTW lf;
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    m->lfCaptionFont = m->lfSmCaptionFont = m->lfMenuFont = m->lfStatusFont = m->lfMessageFont = lf;
    return TRUE;
  }
  return FALSE;
}

HMONITOR MonitorFromWindow(HWND, DWORD) { return reinterpret_cast<HMONITOR>(uintptr_t(1)); }
HMONITOR MonitorFromPoint(POINT, DWORD) { return reinterpret_cast<HMONITOR>(uintptr_t(1)); }
BOOL GetMonitorInfoW(HMONITOR, MONITORINFO* info) {
  if (!info) return FALSE;
  info->rcMonitor = {0, 0, 1920, 1080};
  info->rcWork = {0, 0, 1920, 1040};
  info->dwFlags = 1;
  return TRUE;
}
