// The dialog manager: dialogs built from templates, the default dialog
// procedure, keyboard navigation (Tab, arrows, Enter, Escape) and the
// registry of dialog templates.
#include "WinUser.h"

#include <algorithm>
#include <map>

#include "HxWinDriver.h"
#include "Win32Module.h"
#include "WinInternal.h"

using namespace hxw;

namespace {

struct TemplateKey {
  HINSTANCE module;
  UINT id;
  bool operator<(const TemplateKey& o) const {
    return module != o.module ? std::less<HINSTANCE>()(module, o.module) : id < o.id;
  }
};

std::map<TemplateKey, const HxDlgTemplate*>& templates() {
  static auto* t = new std::map<TemplateKey, const HxDlgTemplate*>();
  return *t;
}

struct DialogState : ControlState {
  int defId = -1;  // set by DM_SETDEFID; -1: the first default push button
};

DialogState& dlgState(HWND dlg) {
  return controlState<DialogState>(dlg);
}

bool isTabCandidate(HWND h) {
  Window* w = win(h);
  return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

// Controls of a dialog in Z order, descending into child dialogs that take
// part in the navigation (WS_EX_CONTROLPARENT).
void collectControls(HWND parent, std::vector<HWND>& out) {
  Window* p = win(parent);
  if (!p) return;
  for (HWND c : p->children) {
    Window* w = win(c);
    if (!w) continue;
    if (w->exStyle & WS_EX_CONTROLPARENT) {
      if (isTabCandidate(c)) collectControls(c, out);
      continue;
    }
    out.push_back(c);
  }
}

HWND buttonWithDefStyle(HWND dlg) {
  std::vector<HWND> all;
  collectControls(dlg, all);
  for (HWND h : all) {
    Window* w = win(h);
    if (w && compareNoCase(w->className, L"Button") == 0 && (w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return h;
  }
  return nullptr;
}

HWND findDescendantById(HWND dlg, int id) {
  HWND h = GetDlgItem(dlg, id);
  if (h) return h;
  std::vector<HWND> all;
  collectControls(dlg, all);
  for (HWND c : all)
    if (GetDlgCtrlID(c) == id) return c;
  return nullptr;
}

void selectAllIfEdit(HWND h) {
  LRESULT code = SendMessageW(h, WM_GETDLGCODE, 0, 0);
  if (code & DLGC_HASSETSEL) SendMessageW(h, EM_SETSEL, 0, -1);
}

void pressButton(HWND dlg, int id, HWND button) {
  SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(UINT(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

}  // namespace

void hxRegisterDialogTemplate(HINSTANCE module, const HxDlgTemplate* tmpl) {
  if (tmpl) templates()[TemplateKey{module, tmpl->id}] = tmpl;
}

void hxUnregisterDialogTemplate(HINSTANCE module, UINT id) { templates().erase(TemplateKey{module, id}); }

const HxDlgTemplate* hxFindDialogTemplate(HINSTANCE module, UINT id) {
  auto& t = templates();
  auto it = t.find(TemplateKey{module, id});
  if (it != t.end()) return it->second;
  if (module) {
    if (auto fn = reinterpret_cast<HxResourceDialogsFn>(GetProcAddress(module, "hxResourceDialogs"))) {
      UINT count = 0;
      const HxDlgTemplate* table = fn(&count);
      for (UINT i = 0; table && i < count; ++i)
        if (table[i].id == id) return &table[i];
    }
  }
  it = t.find(TemplateKey{nullptr, id});
  return it != t.end() ? it->second : nullptr;
}

namespace hxw {

LRESULT DialogWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(hwnd);
  if (!w) return 0;
  if (w->dlgProc) {
    INT_PTR r = w->dlgProc(hwnd, msg, wParam, lParam);
    if (!isLive(hwnd)) return r;
    switch (msg) {
      case WM_CTLCOLORMSGBOX:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLORDLG:
      case WM_CTLCOLORSCROLLBAR:
      case WM_CTLCOLORSTATIC:
      case WM_COMPAREITEM:
      case WM_VKEYTOITEM:
      case WM_CHARTOITEM:
      case WM_QUERYDRAGICON:
        if (r) return r;
        break;
      case WM_INITDIALOG:
        // The dialog procedure's answer is the answer: TRUE asks for the
        // focus on the first tab stop, FALSE says the dialog placed the
        // focus itself.
        return r;
      default:
        if (r) return GetWindowLongPtrW(hwnd, DWLP_MSGRESULT);
    }
  }
  return DefDlgProcW(hwnd, msg, wParam, lParam);
}

}  // namespace hxw

LRESULT DefDlgProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(hwnd);
  if (!w) return 0;
  switch (msg) {
    case DM_GETDEFID: {
      DialogState& st = dlgState(hwnd);
      if (st.defId >= 0) return MAKELRESULT(st.defId, DC_HASDEFID);
      HWND b = buttonWithDefStyle(hwnd);
      return b ? MAKELRESULT(GetDlgCtrlID(b), DC_HASDEFID) : 0;
    }
    case DM_SETDEFID: {
      DialogState& st = dlgState(hwnd);
      HWND old = buttonWithDefStyle(hwnd);
      if (old && GetDlgCtrlID(old) != int(wParam)) SendMessageW(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      st.defId = int(wParam);
      HWND b = findDescendantById(hwnd, int(wParam));
      if (b && (SendMessageW(b, WM_GETDLGCODE, 0, 0) & (DLGC_UNDEFPUSHBUTTON | DLGC_DEFPUSHBUTTON)))
        SendMessageW(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      return TRUE;
    }
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      if (!cancel || IsWindowEnabled(cancel)) pressButton(hwnd, IDCANCEL, cancel);
      return 0;
    }
    case WM_SETFOCUS: {
      HWND target = w->dlgLastFocus;
      if (!target || !isLive(target) || !IsChild(hwnd, target)) target = GetNextDlgTabItem(hwnd, nullptr, FALSE);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_NEXTDLGCTL: {
      HWND target;
      if (LOWORD(lParam)) target = reinterpret_cast<HWND>(wParam);
      else target = GetNextDlgTabItem(hwnd, GetFocus(), wParam ? TRUE : FALSE);
      if (target) {
        SetFocus(target);
        selectAllIfEdit(target);
      }
      return 0;
    }
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      FillRect(reinterpret_cast<HDC>(wParam), &rc, GetSysColorBrush(COLOR_BTNFACE));
      return TRUE;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->dlgFont);
    case WM_SETFONT: w->dlgFont = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETDLGCODE: return 0;
    case WM_INITDIALOG: return TRUE;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return -1;  // a dialog procedure that did not answer: the default action
    case WM_COMMAND:
    case WM_NOTIFY: return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

HWND CreateDialogIndirectParamW(HINSTANCE instance, const HxDlgTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM initParam) {
  HxDlgTemplate empty{0, L"", 0, 300, 200, nullptr, 0};
  if (!tmpl) tmpl = &empty;
  DWORD style = tmpl->style ? tmpl->style : (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
  bool visible = style & WS_VISIBLE;
  style &= ~WS_VISIBLE;
  if (style & DS_CONTROL) style = (style & ~(WS_POPUP | WS_CAPTION)) | WS_CHILD;
  HWND dlg = CreateWindowExW((style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0, L"#32770", tmpl->caption, style, 0, 0,
                             tmpl->cx, tmpl->cy, parent, nullptr, instance, nullptr);
  if (!dlg) return nullptr;
  Window& w = winRef(dlg);
  w.isDialog = true;
  w.dlgProc = proc;
  w.dlgFont = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // The template gives the client size; the frame comes around it.
  RECT wr, cr;
  GetWindowRect(dlg, &wr);
  GetClientRect(dlg, &cr);
  int fx = (wr.right - wr.left) - cr.right, fy = (wr.bottom - wr.top) - cr.bottom;
  if (fx || fy) SetWindowPos(dlg, nullptr, 0, 0, tmpl->cx + fx, tmpl->cy + fy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int i = 0; i < tmpl->itemCount; ++i) {
    const HxDlgItem& it = tmpl->items[i];
    HWND c = CreateWindowExW(it.exStyle, it.className, it.text ? it.text : L"", it.style | WS_CHILD, it.x, it.y, it.cx,
                             it.cy, dlg, reinterpret_cast<HMENU>(intptr_t(it.id)), instance, nullptr);
    if (c) SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(winRef(dlg).dlgFont), FALSE);
    if (!isLive(dlg)) return nullptr;
  }
  HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
  if (SendMessageW(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam)) {
    if (!isLive(dlg)) return nullptr;
    first = GetNextDlgTabItem(dlg, nullptr, FALSE);
    if (first) {
      SetFocus(first);
      selectAllIfEdit(first);
    }
  }
  if (!isLive(dlg)) return nullptr;
  if (visible) ShowWindow(dlg, SW_SHOW);
  return isLive(dlg) ? dlg : nullptr;
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM initParam) {
  const HxDlgTemplate* t = IS_INTRESOURCE(name) ? hxFindDialogTemplate(instance, UINT(reinterpret_cast<uintptr_t>(name))) : nullptr;
  return CreateDialogIndirectParamW(instance, t, parent, proc, initParam);
}

BOOL EndDialog(HWND dlg, INT_PTR result) {
  Window* w = win(dlg);
  if (!w) return FALSE;
  w->dlgEnded = true;
  w->dlgResult = result;
  return TRUE;
}

BOOL hxDialogEnded(HWND dlg, INT_PTR* result) {
  Window* w = win(dlg);
  if (!w || !w->dlgEnded) return FALSE;
  if (result) *result = w->dlgResult;
  return TRUE;
}

HWND GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous) {
  std::vector<HWND> all;
  collectControls(dlg, all);
  std::vector<HWND> tabs;
  for (HWND h : all)
    if (isTabCandidate(h) && (winRef(h).style & WS_TABSTOP)) tabs.push_back(h);
  if (tabs.empty()) return nullptr;
  auto it = ctl ? std::find(all.begin(), all.end(), ctl) : all.end();
  if (it == all.end()) return previous ? tabs.back() : tabs.front();
  size_t pos = size_t(it - all.begin());
  size_t n = all.size();
  for (size_t step = 1; step <= n; ++step) {
    size_t i = previous ? (pos + n - step) % n : (pos + step) % n;
    HWND h = all[i];
    if (isTabCandidate(h) && (winRef(h).style & WS_TABSTOP)) return h;
  }
  return ctl;
}

HWND GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous) {
  std::vector<HWND> all;
  collectControls(dlg, all);
  auto it = std::find(all.begin(), all.end(), ctl);
  if (it == all.end()) return nullptr;
  // The group: from the nearest control with WS_GROUP at or before ctl, up
  // to the next one with WS_GROUP.
  size_t pos = size_t(it - all.begin());
  size_t start = pos;
  while (start > 0 && !(winRef(all[start]).style & WS_GROUP)) --start;
  size_t end = pos + 1;
  while (end < all.size() && !(winRef(all[end]).style & WS_GROUP)) ++end;
  size_t n = end - start;
  for (size_t step = 1; step <= n; ++step) {
    size_t i = previous ? start + (pos - start + n - step) % n : start + (pos - start + step) % n;
    if (isTabCandidate(all[i])) return all[i];
  }
  return ctl;
}

BOOL MapDialogRect(HWND, LPRECT rect) { return rect ? TRUE : FALSE; }
LONG GetDialogBaseUnits() { return MAKELONG(6, 13); }

BOOL IsDialogMessageW(HWND dlg, LPMSG msg) {
  if (!msg || !isLive(dlg)) return FALSE;
  if (msg->hwnd != dlg && !IsChild(dlg, msg->hwnd)) return FALSE;
  HWND target = msg->hwnd;
  if (msg->message == WM_KEYDOWN) {
    UINT vk = UINT(msg->wParam);
    LRESULT code = SendMessageW(target, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(msg));
    if (!isLive(dlg)) return TRUE;
    bool wantsAll = code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
    switch (vk) {
      case VK_TAB:
        if (!(code & DLGC_WANTTAB) && !wantsAll) {
          HWND next = GetNextDlgTabItem(dlg, target, GetKeyState(VK_SHIFT) < 0);
          if (next) {
            SetFocus(next);
            selectAllIfEdit(next);
          }
          return TRUE;
        }
        break;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (!(code & DLGC_WANTARROWS) && !wantsAll) {
          HWND next = GetNextDlgGroupItem(dlg, target, vk == VK_LEFT || vk == VK_UP);
          if (next && next != target) {
            SetFocus(next);
            LRESULT c2 = SendMessageW(next, WM_GETDLGCODE, 0, 0);
            if (c2 & DLGC_RADIOBUTTON) SendMessageW(next, BM_CLICK, 0, 0);
          }
          return TRUE;
        }
        break;
      case VK_RETURN:
        if (!wantsAll) {
          int id = IDOK;
          HWND button = nullptr;
          if (code & DLGC_DEFPUSHBUTTON || code & DLGC_UNDEFPUSHBUTTON) {
            button = target;
            id = GetDlgCtrlID(target);
          } else {
            LRESULT def = SendMessageW(dlg, DM_GETDEFID, 0, 0);
            if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
            button = findDescendantById(dlg, id);
          }
          if (button && !IsWindowEnabled(button)) return TRUE;
          pressButton(dlg, id, button);
          return TRUE;
        }
        break;
      case VK_ESCAPE:
        if (!wantsAll) {
          HWND cancel = GetDlgItem(dlg, IDCANCEL);
          if (cancel && !IsWindowEnabled(cancel)) return TRUE;
          pressButton(dlg, IDCANCEL, cancel);
          return TRUE;
        }
        break;
    }
  }
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}

// ---- built-in classes ----------------------------------------------------------------------

namespace hxw {

void registerBuiltinClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  struct B {
    const wchar_t* name;
    WNDPROC proc;
    UINT style;
    int cursor;
  };
  const B builtins[] = {
      {L"#32770", DialogWndProc, CS_DBLCLKS | CS_SAVEBITS, 32512},
      {L"Button", ButtonWndProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 32512},
      {L"Static", StaticWndProc, CS_DBLCLKS, 32512},
      {L"Edit", EditWndProc, CS_DBLCLKS, 32513},
      {L"ListBox", ListBoxWndProc, CS_DBLCLKS, 32512},
      {L"ComboBox", ComboBoxWndProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 32512},
      {L"ComboLBox", ComboLBoxWndProc, CS_DBLCLKS | CS_SAVEBITS, 32512},
      {L"ScrollBar", ScrollBarWndProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 32512},
      {L"msctls_updown32", UpDownWndProc, CS_HREDRAW | CS_VREDRAW, 32512},
      {L"msctls_trackbar32", TrackBarWndProc, CS_DBLCLKS, 32512},
      {L"msctls_progress32", ProgressWndProc, CS_HREDRAW | CS_VREDRAW, 32512},
      {L"SysListView32", ListViewWndProc, CS_DBLCLKS, 32512},
      {L"SysHeader32", HeaderWndProc, CS_DBLCLKS, 32512},
      {L"SysTreeView32", TreeViewWndProc, CS_DBLCLKS, 32512},
      {L"SysTabControl32", TabWndProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 32512},
      {L"tooltips_class32", ToolTipWndProc, CS_DBLCLKS | CS_SAVEBITS, 32512},
  };
  for (const B& b : builtins) {
    WNDCLASSEXW wc{sizeof wc, b.style, b.proc, 0, 0, nullptr, nullptr,
                   LoadCursorW(nullptr, MAKEINTRESOURCEW(b.cursor)), nullptr, nullptr, b.name, nullptr};
    if (std::wstring(b.name) == L"#32770") wc.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
    RegisterClassExW(&wc);
  }
}

}  // namespace hxw
