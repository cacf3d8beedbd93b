// The edit control as a state machine: text, selection, limits, read-only,
// password masking, modification flag, undo, clipboard, notifications.
#include <algorithm>
#include <cwctype>

#include "HxWinDriver.h"
#include "WinInternal.h"

using namespace hxw;

namespace {

struct EditState : ControlState {
  int selStart = 0;
  int selEnd = 0;
  int anchor = 0;
  int limit = 0x7FFFFFFE;
  bool modified = false;
  wchar_t password = 0;
  std::wstring undo;
  bool canUndo = false;
  HFONT font = nullptr;
  bool focused = false;
  int leftMargin = 0, rightMargin = 0;
  bool passwordInit = false;
};

EditState& es(HWND h) {
  auto& s = controlState<EditState>(h);
  if (!s.passwordInit) {
    s.passwordInit = true;
    if (winRef(h).style & ES_PASSWORD) s.password = L'*';
  }
  return s;
}

bool readOnly(HWND h) { return winRef(h).style & ES_READONLY; }
bool multiline(HWND h) { return winRef(h).style & ES_MULTILINE; }

void clampSel(HWND h) {
  EditState& s = es(h);
  int n = int(winRef(h).text.size());
  s.selStart = std::clamp(s.selStart, 0, n);
  s.selEnd = std::clamp(s.selEnd, 0, n);
  if (s.selStart > s.selEnd) std::swap(s.selStart, s.selEnd);
}

void changed(HWND h) {
  es(h).modified = true;
  InvalidateRect(h, nullptr, TRUE);
  notifyParentCommand(h, EN_UPDATE);
  if (isLive(h)) notifyParentCommand(h, EN_CHANGE);
}

// Replaces the selection by text, within the limit; true when something
// changed.
bool replaceSel(HWND h, std::wstring text, bool keepUndo) {
  Window& w = winRef(h);
  EditState& s = es(h);
  clampSel(h);
  DWORD style = w.style;
  if (style & ES_UPPERCASE)
    for (auto& c : text) c = wchar_t(std::towupper(wint_t(c)));
  if (style & ES_LOWERCASE)
    for (auto& c : text) c = wchar_t(std::towlower(wint_t(c)));
  if (!multiline(h)) {
    std::wstring one;
    for (wchar_t c : text)
      if (c != L'\r' && c != L'\n') one += c;
    text = one;
  }
  int room = s.limit - (int(w.text.size()) - (s.selEnd - s.selStart));
  if (room < int(text.size())) {
    text = text.substr(0, size_t(std::max(room, 0)));
    notifyParentCommand(h, EN_MAXTEXT);
  }
  if (text.empty() && s.selStart == s.selEnd) return false;
  if (keepUndo) {
    s.undo = w.text;
    s.canUndo = true;
  }
  w.text.replace(size_t(s.selStart), size_t(s.selEnd - s.selStart), text);
  s.selStart = s.selEnd = s.anchor = s.selStart + int(text.size());
  return true;
}

std::wstring shown(HWND h) {
  EditState& s = es(h);
  const std::wstring& t = winRef(h).text;
  return s.password ? std::wstring(t.size(), s.password) : t;
}

int charFromX(HWND h, int x) {
  std::wstring t = shown(h);
  HFONT f = controlFont(h);
  int pos = 0, acc = es(h).leftMargin + 1;
  for (wchar_t c : t) {
    int cw = hxTextExtent(f, &c, 1).cx;
    if (x < acc + cw / 2) break;
    acc += cw;
    ++pos;
  }
  return pos;
}

void paintEdit(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT rc;
  GetClientRect(h, &rc);
  HWND parent = GetParent(h);
  UINT ctl = (readOnly(h) || !IsWindowEnabled(h)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  HBRUSH br = reinterpret_cast<HBRUSH>(
      parent ? SendMessageW(parent, ctl, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)) : 0);
  if (!br) br = GetSysColorBrush(ctl == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE);
  FillRect(dc, &rc, br);
  HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
  if (!IsWindowEnabled(h)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  RECT tr = rc;
  tr.left += es(h).leftMargin + 1;
  std::wstring t = shown(h);
  DrawTextW(dc, t.c_str(), -1, &tr, multiline(h) ? DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL : DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

std::vector<std::pair<int, int>> lines(const std::wstring& t) {
  std::vector<std::pair<int, int>> out;  // start, length
  size_t start = 0;
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i == t.size() || t[i] == L'\n') {
      size_t end = i;
      if (end > start && t[end - 1] == L'\r') --end;
      out.push_back({int(start), int(end - start)});
      start = i + 1;
    }
  }
  return out;
}

}  // namespace

namespace hxw {

LRESULT EditWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  EditState& s = es(h);
  switch (msg) {
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (multiline(h)) {
        code |= DLGC_WANTALLKEYS;
        // A multi-line edit without ES_WANTRETURN lets Enter reach the
        // dialog's default button; Escape always reaches the dialog.
        const MSG* m = reinterpret_cast<const MSG*>(lParam);
        if (m && m->message == WM_KEYDOWN &&
            ((m->wParam == VK_RETURN && !(w->style & ES_WANTRETURN)) || m->wParam == VK_ESCAPE))
          code &= ~LRESULT(DLGC_WANTALLKEYS);
      }
      return code;
    }
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SETTEXT: {
      const wchar_t* t = reinterpret_cast<const wchar_t*>(lParam);
      std::wstring text = t ? t : L"";
      if (int(text.size()) > s.limit) text.resize(size_t(s.limit));
      w->text = text;
      s.selStart = s.selEnd = s.anchor = 0;
      s.modified = false;
      s.canUndo = false;
      InvalidateRect(h, nullptr, TRUE);
      if (!multiline(h)) {
        notifyParentCommand(h, EN_UPDATE);
        if (isLive(h)) notifyParentCommand(h, EN_CHANGE);
      }
      return TRUE;
    }
    case WM_CHAR: {
      wchar_t c = wchar_t(wParam);
      if (c == 3) return SendMessageW(h, WM_COPY, 0, 0);
      if (c == 0x16) return SendMessageW(h, WM_PASTE, 0, 0);
      if (c == 0x18) return SendMessageW(h, WM_CUT, 0, 0);
      if (c == 0x1A) return SendMessageW(h, WM_UNDO, 0, 0);
      if (c == 1) return SendMessageW(h, EM_SETSEL, 0, -1);
      if (readOnly(h)) return 0;
      if (c == 8) {
        clampSel(h);
        if (s.selStart == s.selEnd) {
          if (s.selStart == 0) return 0;
          s.selStart--;
        }
        if (replaceSel(h, L"", true)) changed(h);
        return 0;
      }
      if (c == L'\r') {
        if (!multiline(h)) return 0;
        if (replaceSel(h, L"\r\n", true)) changed(h);
        return 0;
      }
      if (c == L'\t' && !multiline(h)) return 0;
      if (c < 0x20 && c != L'\t') return 0;
      if ((w->style & ES_NUMBER) && !(c >= L'0' && c <= L'9')) {
        MessageBeep(0);
        return 0;
      }
      if (replaceSel(h, std::wstring(1, c), true)) changed(h);
      return 0;
    }
    case WM_KEYDOWN: {
      clampSel(h);
      int n = int(w->text.size());
      bool shift = GetKeyState(VK_SHIFT) < 0;
      int caret = (s.anchor == s.selStart) ? s.selEnd : s.selStart;
      auto moveTo = [&](int pos) {
        pos = std::clamp(pos, 0, n);
        if (shift) {
          s.selStart = std::min(s.anchor, pos);
          s.selEnd = std::max(s.anchor, pos);
        } else {
          s.selStart = s.selEnd = s.anchor = pos;
        }
      };
      switch (wParam) {
        case VK_LEFT: moveTo((s.selStart != s.selEnd && !shift) ? s.selStart : caret - 1); break;
        case VK_RIGHT: moveTo((s.selStart != s.selEnd && !shift) ? s.selEnd : caret + 1); break;
        case VK_HOME: moveTo(0); break;
        case VK_END: moveTo(n); break;
        case VK_DELETE:
          if (readOnly(h)) break;
          if (s.selStart == s.selEnd) {
            if (s.selEnd >= n) break;
            s.selEnd++;
          }
          if (replaceSel(h, L"", true)) changed(h);
          break;
      }
      return 0;
    }
    case EM_GETSEL: {
      clampSel(h);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(s.selStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(s.selEnd);
      return MAKELRESULT(std::min(s.selStart, 0xFFFF), std::min(s.selEnd, 0xFFFF));
    }
    case EM_SETSEL: {
      int a = int(INT_PTR(wParam)), b = int(lParam);
      int n = int(w->text.size());
      if (a == -1) {
        s.selStart = s.selEnd = s.anchor = std::clamp(s.selEnd, 0, n);
        return 0;
      }
      if (b < 0 || b > n) b = n;
      a = std::clamp(a, 0, n);
      s.anchor = a;
      s.selStart = std::min(a, b);
      s.selEnd = std::max(a, b);
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    }
    case EM_REPLACESEL: {
      const wchar_t* t = reinterpret_cast<const wchar_t*>(lParam);
      if (replaceSel(h, t ? t : L"", wParam != 0)) changed(h);
      return 0;
    }
    case EM_SETREADONLY:
      if (wParam) w->style |= ES_READONLY;
      else w->style &= ~DWORD(ES_READONLY);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case EM_SETPASSWORDCHAR:
      s.password = wchar_t(wParam);
      if (wParam) w->style |= ES_PASSWORD;
      else w->style &= ~DWORD(ES_PASSWORD);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case EM_GETPASSWORDCHAR: return s.password;
    case EM_LIMITTEXT:
      s.limit = wParam ? int(std::min<WPARAM>(wParam, 0x7FFFFFFE)) : 0x7FFFFFFE;
      return 0;
    case EM_GETLIMITTEXT: return s.limit;
    case EM_GETMODIFY: return s.modified ? TRUE : FALSE;
    case EM_SETMODIFY: s.modified = wParam != 0; return 0;
    case EM_SCROLLCARET: return TRUE;
    case EM_SETMARGINS:
      if (wParam & 1) s.leftMargin = LOWORD(lParam);
      if (wParam & 2) s.rightMargin = HIWORD(lParam);
      return 0;
    case EM_GETLINECOUNT: return multiline(h) ? LRESULT(lines(w->text).size()) : 1;
    case EM_LINEINDEX: {
      auto ls = lines(w->text);
      int line = int(INT_PTR(wParam));
      if (line < 0) {
        int caret = s.selStart, i = 0;
        for (; i + 1 < int(ls.size()) && ls[size_t(i + 1)].first <= caret; ++i) {
        }
        line = i;
      }
      return line < int(ls.size()) ? ls[size_t(line)].first : -1;
    }
    case EM_LINEFROMCHAR: {
      auto ls = lines(w->text);
      int pos = int(INT_PTR(wParam)) < 0 ? s.selStart : int(wParam);
      int i = 0;
      for (; i + 1 < int(ls.size()) && ls[size_t(i + 1)].first <= pos; ++i) {
      }
      return i;
    }
    case EM_LINELENGTH: {
      auto ls = lines(w->text);
      int pos = int(INT_PTR(wParam));
      if (pos < 0) return 0;
      for (auto& l : ls)
        if (pos >= l.first && pos <= l.first + l.second) return l.second;
      return 0;
    }
    case EM_GETLINE: {
      auto ls = lines(w->text);
      size_t line = multiline(h) ? size_t(wParam) : 0;
      if (line >= ls.size() || !lParam) return 0;
      wchar_t* buf = reinterpret_cast<wchar_t*>(lParam);
      WORD cap = *reinterpret_cast<WORD*>(buf);
      int n = std::min(int(cap), ls[line].second);
      std::wmemcpy(buf, w->text.c_str() + ls[line].first, size_t(n));
      return n;
    }
    case EM_CANUNDO: return s.canUndo ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER: s.canUndo = false; return 0;
    case EM_UNDO:
    case WM_UNDO:
      if (!s.canUndo || readOnly(h)) return FALSE;
      std::swap(w->text, s.undo);
      s.selStart = s.selEnd = s.anchor = int(w->text.size());
      changed(h);
      return TRUE;
    case EM_POSFROMCHAR: {
      int pos = std::clamp(int(wParam), 0, int(w->text.size()));
      std::wstring t = shown(h).substr(0, size_t(pos));
      int x = s.leftMargin + 1 + hxTextExtent(controlFont(h), t.c_str()).cx;
      return MAKELRESULT(x, 1);
    }
    case EM_CHARFROMPOS: return MAKELRESULT(charFromX(h, GET_X_LPARAM(lParam)), 0);
    case WM_COPY: {
      clampSel(h);
      if (s.password || s.selStart == s.selEnd) return 0;
      hxSetClipboardText(w->text.substr(size_t(s.selStart), size_t(s.selEnd - s.selStart)));
      return 0;
    }
    case WM_CUT:
      if (readOnly(h)) return 0;
      SendMessageW(h, WM_COPY, 0, 0);
      [[fallthrough]];
    case WM_CLEAR:
      if (readOnly(h)) return 0;
      if (replaceSel(h, L"", true)) changed(h);
      return 0;
    case WM_PASTE: {
      if (readOnly(h)) return 0;
      std::wstring t = hxClipboardText();
      if (w->style & ES_NUMBER)
        for (wchar_t c : t)
          if (c < L'0' || c > L'9') return 0;
      if (replaceSel(h, t, true)) changed(h);
      return 0;
    }
    case WM_SETFOCUS:
      s.focused = true;
      InvalidateRect(h, nullptr, FALSE);
      notifyParentCommand(h, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      InvalidateRect(h, nullptr, FALSE);
      notifyParentCommand(h, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      if (!isLive(h)) return 0;
      EditState& st = es(h);
      int p = charFromX(h, GET_X_LPARAM(lParam));
      st.selStart = st.selEnd = st.anchor = p;
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      int p = charFromX(h, GET_X_LPARAM(lParam));
      const std::wstring& t = w->text;
      int a = p, b = p;
      while (a > 0 && !std::iswspace(wint_t(t[size_t(a - 1)]))) --a;
      while (b < int(t.size()) && !std::iswspace(wint_t(t[size_t(b)]))) ++b;
      s.selStart = s.anchor = a;
      s.selEnd = b;
      return 0;
    }
    case WM_ENABLE: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_PAINT: paintEdit(h); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw
