#include "HxUiAnswers.h"

#include <cwctype>

#include "AfxCtrls.h"
#include "CLmSystem.h"
#include "CommCtrl.h"
#include "hxed.h"
#include "hxedAnswers.h"

namespace {

struct Installed {
  HxUiPeekAnswer peek;
  HxUiTakeAnswer take;
  HxUiAnswerEcho echo;
  HxUiMessageBoxFallback fallback;
};
Installed* g_installed = nullptr;

std::wstring upper(std::wstring s) {
  for (auto& c : s) c = wchar_t(std::towupper(wint_t(c)));
  return s;
}

std::wstring className(HWND h) {
  wchar_t buf[64] = {};
  ::GetClassNameW(h, buf, 64);
  return upper(buf);
}

bool parseIndex(const std::wstring& v, int& index) {
  if (v.size() < 2 || v[0] != L'@') return false;
  wchar_t* end = nullptr;
  long n = std::wcstol(v.c_str() + 1, &end, 10);
  if (!end || *end || n < 0) return false;
  index = int(n);
  return true;
}

int checkValue(const std::wstring& v) {
  std::wstring u = upper(v);
  if (u == L"1" || u == L"ON" || u == L"YES" || u == L"TRUE" || u == L"X") return BST_CHECKED;
  if (u == L"0" || u == L"OFF" || u == L"NO" || u == L"FALSE" || u.empty()) return BST_UNCHECKED;
  if (u == L"2") return BST_INDETERMINATE;
  return -1;
}

HWND findControl(CWnd* dialog, int id) {
  HWND h = ::GetDlgItem(dialog->m_hWnd, id);
  if (h) return h;
  // Controls of pages (child dialogs) answer too.
  CWnd* w = dialog->GetDescendantWindow(id);
  return w ? w->m_hWnd : nullptr;
}

void typeText(HWND edit, const std::wstring& text) {
  hxSimFocus(edit);
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  if (text.empty()) {
    hxSimKey(VK_DELETE);
    hxSimKey(VK_BACK);
  } else {
    hxSimType(text.c_str());
  }
}

int findEntry(HWND h, bool combo, const std::wstring& value) {
  int index;
  if (parseIndex(value, index)) {
    LRESULT n = ::SendMessageW(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    return index < n ? index : -1;
  }
  LPARAM text = reinterpret_cast<LPARAM>(value.c_str());
  LRESULT r = ::SendMessageW(h, combo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT, WPARAM(-1), text);
  if (r < 0) r = ::SendMessageW(h, combo ? CB_FINDSTRING : LB_FINDSTRING, WPARAM(-1), text);
  return int(r);
}

// The button of a message box of this type that the next answer names, 0
// when it names none.
int scriptedButton(UINT type) {
  Installed* in = g_installed;
  std::wstring next;
  if (!in || !in->peek || !in->peek(next) || next.size() < 2 || next[0] != L'#') return 0;
  int id = hxuiButtonIdOfName(next.substr(1));
  static const int buttons[][3] = {{IDOK, 0, 0},           {IDOK, IDCANCEL, 0}, {IDABORT, IDRETRY, IDIGNORE},
                                   {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, 0},    {IDRETRY, IDCANCEL, 0},
                                   {IDCANCEL, IDTRYAGAIN, IDCONTINUE}};
  UINT kind = type & MB_TYPEMASK;
  if (kind > 6) kind = 0;
  for (int b : buttons[kind])
    if (b && b == id) return id;
  return 0;
}

bool fail(std::wstring* error, const std::wstring& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

int hxuiButtonIdOfName(const std::wstring& name) {
  static const struct {
    const wchar_t* name;
    int id;
  } names[] = {{L"OK", IDOK},         {L"CANCEL", IDCANCEL}, {L"YES", IDYES},   {L"NO", IDNO},
               {L"ABORT", IDABORT},   {L"RETRY", IDRETRY},   {L"IGNORE", IDIGNORE}, {L"CLOSE", IDCLOSE}};
  std::wstring u = upper(name);
  for (auto& n : names)
    if (u == n.name) return n.id;
  return 0;
}

HxUiDialogAnswer hxuiParseDialogAnswer(const std::wstring& answer) {
  HxUiDialogAnswer a;
  if (answer.size() < 2 || answer[0] != L'#') {
    a.error = L"Not a dialog answer: " + answer;
    return a;
  }
  std::wstring body = answer.substr(1);
  size_t eq = body.find(L'=');
  std::wstring head = eq == std::wstring::npos ? body : body.substr(0, eq);
  int id = 0;
  bool numeric = !head.empty() && std::all_of(head.begin(), head.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
  if (numeric) {
    if (head.size() > 9) {
      a.error = L"Control id out of range: " + head;
      return a;
    }
    id = int(std::wcstol(head.c_str(), nullptr, 10));
  } else {
    id = hxuiButtonIdOfName(head);
    if (!id || eq != std::wstring::npos) {
      a.error = L"Unknown dialog answer: " + answer;
      return a;
    }
  }
  a.id = id;
  if (eq == std::wstring::npos) {
    a.kind = HxUiDialogAnswer::kClick;
  } else {
    a.kind = HxUiDialogAnswer::kSet;
    a.value = body.substr(eq + 1);
  }
  return a;
}

bool hxuiApplyDialogAnswer(CWnd* dialog, const HxUiDialogAnswer& answer, std::wstring* error) {
  if (!dialog || !dialog->m_hWnd) return fail(error, L"No dialog is open.");
  if (answer.kind == HxUiDialogAnswer::kInvalid) return fail(error, answer.error);
  HWND h = findControl(dialog, answer.id);
  if (!h) {
    if (answer.kind == HxUiDialogAnswer::kClick && (answer.id == IDOK || answer.id == IDCANCEL)) {
      // A dialog without the button still takes OK and Cancel.
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(UINT(answer.id), BN_CLICKED), 0);
      hxPumpMessages();
      return true;
    }
    return fail(error, L"The dialog has no control " + std::to_wstring(answer.id) + L".");
  }
  if (!::IsWindowEnabled(h)) return fail(error, L"Control " + std::to_wstring(answer.id) + L" is disabled.");
  std::wstring cls = className(h);
  if (answer.kind == HxUiDialogAnswer::kClick) {
    if (cls == L"BUTTON") ::SendMessageW(h, BM_CLICK, 0, 0);
    else hxSimClickWindow(h);
    hxPumpMessages();
    return true;
  }
  const std::wstring& v = answer.value;
  if (cls == L"EDIT") {
    typeText(h, v);
  } else if (cls == L"BUTTON") {
    int want = checkValue(v);
    if (want < 0) return fail(error, L"Not a check state: " + v);
    LRESULT code = ::SendMessageW(h, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_RADIOBUTTON) {
      if (want == BST_CHECKED && ::SendMessageW(h, BM_GETCHECK, 0, 0) != BST_CHECKED) ::SendMessageW(h, BM_CLICK, 0, 0);
    } else {
      for (int i = 0; i < 3 && ::IsWindow(h) && ::SendMessageW(h, BM_GETCHECK, 0, 0) != LRESULT(want); ++i)
        ::SendMessageW(h, BM_CLICK, 0, 0);
      if (::IsWindow(h) && ::SendMessageW(h, BM_GETCHECK, 0, 0) != LRESULT(want)) {
        // A check box that does not check itself is set, and its owner told.
        ::SendMessageW(h, BM_SETCHECK, WPARAM(want), 0);
        ::SendMessageW(::GetParent(h), WM_COMMAND, MAKEWPARAM(UINT(answer.id), BN_CLICKED), reinterpret_cast<LPARAM>(h));
      }
    }
  } else if (cls == L"COMBOBOX") {
    int i = findEntry(h, true, v);
    if (i >= 0) {
      hxSimComboChoose(h, i);
    } else if ((::GetWindowLongW(h, GWL_STYLE) & 3) != CBS_DROPDOWNLIST) {
      hxSimFocus(h);
      ::SendMessageW(h, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
      hxSimType(v.c_str());
    } else {
      return fail(error, L"Control " + std::to_wstring(answer.id) + L" has no entry " + v + L".");
    }
  } else if (cls == L"LISTBOX") {
    int i = findEntry(h, false, v);
    if (i < 0) return fail(error, L"Control " + std::to_wstring(answer.id) + L" has no entry " + v + L".");
    ::SendMessageW(h, LB_SETTOPINDEX, WPARAM(i), 0);
    RECT r;
    ::SendMessageW(h, LB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
    hxSimClick(h, r.left + 1, r.top + 1);
  } else if (cls == L"SYSTABCONTROL32") {
    int i = -1;
    if (!parseIndex(v, i)) {
      int n = int(::SendMessageW(h, TCM_GETITEMCOUNT, 0, 0));
      for (int k = 0; k < n && i < 0; ++k) {
        wchar_t buf[256] = {};
        TCITEMW it{TCIF_TEXT, 0, 0, buf, 256};
        ::SendMessageW(h, TCM_GETITEMW, WPARAM(k), reinterpret_cast<LPARAM>(&it));
        if (upper(buf) == upper(v)) i = k;
      }
    }
    RECT r;
    if (i < 0 || !::SendMessageW(h, TCM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r)))
      return fail(error, L"Control " + std::to_wstring(answer.id) + L" has no tab " + v + L".");
    hxSimClick(h, r.left + 2, r.top + 2);
  } else if (cls == L"SYSLISTVIEW32") {
    int i = -1;
    if (!parseIndex(v, i)) {
      LVFINDINFOW fi{LVFI_STRING, v.c_str()};
      i = int(::SendMessageW(h, LVM_FINDITEMW, WPARAM(-1), reinterpret_cast<LPARAM>(&fi)));
    }
    if (i < 0 || i >= ::SendMessageW(h, LVM_GETITEMCOUNT, 0, 0))
      return fail(error, L"Control " + std::to_wstring(answer.id) + L" has no row " + v + L".");
    ::SendMessageW(h, LVM_ENSUREVISIBLE, WPARAM(i), FALSE);
    RECT r{LVIR_BOUNDS};
    ::SendMessageW(h, LVM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
    hxSimClick(h, r.left + 20, r.top + 2);
  } else if (cls == L"MSCTLS_TRACKBAR32" || cls == L"MSCTLS_UPDOWN32") {
    wchar_t* end = nullptr;
    long n = std::wcstol(v.c_str(), &end, 10);
    if (!end || *end || v.empty()) return fail(error, L"Not a number: " + v);
    bool slider = cls == L"MSCTLS_TRACKBAR32";
    ::SendMessageW(h, slider ? TBM_SETPOS : UDM_SETPOS32, slider ? TRUE : 0, n);
    bool vert = (::GetWindowLongW(h, GWL_STYLE) & (slider ? TBS_VERT : 0)) != 0 || (!slider && !(::GetWindowLongW(h, GWL_STYLE) & UDS_HORZ));
    int pos = int(slider ? ::SendMessageW(h, TBM_GETPOS, 0, 0) : ::SendMessageW(h, UDM_GETPOS32, 0, 0));
    ::SendMessageW(::GetParent(h), vert ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(pos)), reinterpret_cast<LPARAM>(h));
  } else {
    ::SetWindowTextW(h, v.c_str());
  }
  hxPumpMessages();
  return true;
}

void hxuiInstallScriptAnswers(HxUiPeekAnswer peek, HxUiTakeAnswer take, HxUiAnswerEcho echo,
                              HxUiMessageBoxFallback fallback) {
  delete g_installed;
  g_installed = new Installed{std::move(peek), std::move(take), std::move(echo), std::move(fallback)};
  AfxSetModalHandler([](CWnd* dialog) {
    Installed* in = g_installed;
    if (!in || !in->peek) return;
    std::wstring next;
    while (dialog->m_hWnd && dialog->ContinueModal() && in->peek(next) && !next.empty() && next[0] == L'#') {
      in->take();
      std::wstring error;
      if (!hxuiApplyDialogAnswer(dialog, hxuiParseDialogAnswer(next), &error) && in->echo) in->echo(error);
      in = g_installed;
      if (!in) return;
    }
  });
  hxSetMessageBoxHandler([](HWND, const std::wstring& text, const std::wstring& caption, UINT type) {
    Installed* in = g_installed;
    if (int id = scriptedButton(type)) {
      // The text first, then the answer that closes the box.
      if (in->echo) in->echo(text);
      if (in->take) in->take();
      return id;
    }
    if (in && in->fallback) return in->fallback(caption.c_str(), text.c_str(), type);
    if (in && in->echo) in->echo(text);
    return hxMessageBoxDefaultAnswer(type);
  });
}

int hxuiTakeMessageBoxAnswer(unsigned int type) {
  int id = scriptedButton(type);
  if (id && g_installed->take) g_installed->take();
  return id;
}

void hxuiRemoveScriptAnswers() {
  delete g_installed;
  g_installed = nullptr;
  AfxSetModalHandler(nullptr);
  hxSetMessageBoxHandler(nullptr);
}

void hxuiInstallHostAnswers() {
  hxuiInstallScriptAnswers([](std::wstring& next) { return hxedPeekAnswer(next); }, [] { hxedTakeAnswer(); },
                           [](const std::wstring& text) { hxutPrintf(L"%s\n", text.c_str()); },
                           [](const wchar_t* caption, const wchar_t* text, unsigned type) {
                             return CLmSystem::instance()->messageBox(caption, text, type);
                           });
}

namespace {
// Every session of the host answers its dialogs from its input. The hook
// goes with the library: a host that unloads it (with the module that
// brought it) must not call into it at its next session.
struct HostAnswersAtSessionStart {
  HostAnswersAtSessionStart() { hxedAddSessionStartHook(&hxuiInstallHostAnswers); }
  ~HostAnswersAtSessionStart() { hxedRemoveSessionStartHook(&hxuiInstallHostAnswers); }
} g_hostAnswersAtSessionStart;
}  // namespace
