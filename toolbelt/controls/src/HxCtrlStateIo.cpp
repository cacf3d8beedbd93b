#include "HxCtrlStateIo.h"

namespace {

const wchar_t kNone[] = L"***NONE***";
const DWORD kCapacity = 260;

// The stored text at path; false when it is missing (or does not fit).
bool readText(CHxEdRegistry& key, const CString& path, CString& text) {
  wchar_t buffer[kCapacity] = {0};
  key.GetValueS(path, buffer, kNone, kCapacity);
  if (CString(buffer).CompareNoCase(kNone) == 0) return false;
  text = buffer;
  return true;
}

bool readFlag(CHxEdRegistry& key, const CString& path, bool& on) {
  CString text;
  if (!readText(key, path, text)) return false;
  on = text.CompareNoCase(L"True") == 0;
  return true;
}

CString className(CWnd* wnd) {
  wchar_t name[64] = {0};
  ::GetClassNameW(wnd->m_hWnd, name, 64);
  return name;
}

CString format(const wchar_t* pattern, int a, int b = 0) {
  CString s;
  s.Format(pattern, a, b);
  return s;
}

}  // namespace

BOOL hxLoadControlItems(CWnd* owner, CHxEdRegistry& key, int id) {
  CWnd* ctrl = owner->GetDlgItem(id);
  CString cls = className(ctrl);
  bool combo = cls.CompareNoCase(L"ComboBox") == 0;
  if (!combo && cls.CompareNoCase(L"ListBox") != 0) return FALSE;
  const wchar_t* pattern = combo ? L"Items\\ComBox#%d_Item#%d" : L"Items\\ListBox#%d_Item#%d";
  CString text;
  for (int i = 0; readText(key, format(pattern, id, i), text); ++i)
    ctrl->SendMessage(combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
  return TRUE;
}

BOOL hxLoadControlValue(CWnd* owner, CHxEdRegistry& key, int id) {
  CWnd* ctrl = owner->GetDlgItem(id);
  CString cls = className(ctrl);
  if (cls.CompareNoCase(L"Button") == 0) {
    bool on = false;
    if (!readFlag(key, format(L"Values\\Button#%d_Checked", id), on)) return FALSE;
    ctrl->SendMessage(BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
  }
  CString text;
  if (!readText(key, format(L"Values\\Control#%d_WindowText", id), text)) return FALSE;
  LPARAM lp = reinterpret_cast<LPARAM>(text.GetString());
  // An empty text is a prefix of every item: it chooses none of them.
  if (cls.CompareNoCase(L"ComboBox") == 0) {
    LRESULT at = text.IsEmpty() ? CB_ERR : ctrl->SendMessage(CB_FINDSTRING, WPARAM(-1), lp);
    if (at >= 0) ctrl->SendMessage(CB_SETCURSEL, WPARAM(at));
    else ctrl->SetWindowText(text);
    return TRUE;
  }
  if (cls.CompareNoCase(L"ListBox") == 0) {
    LRESULT at = text.IsEmpty() ? LB_ERR : ctrl->SendMessage(LB_FINDSTRING, WPARAM(-1), lp);
    if (at < 0) return FALSE;
    ctrl->SendMessage(LB_SETCURSEL, WPARAM(at));
    return TRUE;
  }
  ctrl->SetWindowText(text);
  return TRUE;
}

BOOL hxLoadControlVisual(CWnd* owner, CHxEdRegistry& key, int id) {
  bool on = false;
  if (!readFlag(key, format(L"Visible\\Control#%d_Visible", id), on)) return FALSE;
  owner->GetDlgItem(id)->ShowWindow(on ? SW_SHOW : SW_HIDE);
  return TRUE;
}

BOOL hxLoadControlEnable(CWnd* owner, CHxEdRegistry& key, int id) {
  bool on = false;
  if (!readFlag(key, format(L"Enable\\Control#%d_Enable", id), on)) return FALSE;
  owner->GetDlgItem(id)->EnableWindow(on);
  return TRUE;
}

BOOL hxSaveControlItems(CWnd* owner, CHxEdRegistry& key, int id, bool lastChoice) {
  CWnd* ctrl = owner->GetDlgItem(id);
  CString cls = className(ctrl);
  bool combo = cls.CompareNoCase(L"ComboBox") == 0;
  if (!combo && cls.CompareNoCase(L"ListBox") != 0) return FALSE;
  const wchar_t* pattern = combo ? L"Items\\ComBox#%d_Item#%d" : L"Items\\ListBox#%d_Item#%d";
  int count = int(ctrl->SendMessage(combo ? CB_GETCOUNT : LB_GETCOUNT));
  for (int i = 0; i < count; ++i) {
    int length = int(ctrl->SendMessage(combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, WPARAM(i)));
    CString text;
    if (length > 0) {
      ctrl->SendMessage(combo ? CB_GETLBTEXT : LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
      text.ReleaseBuffer(length);
    }
    key.SetValueS(format(pattern, id, i), text);
  }
  // Items of an earlier, longer list would come back on the next load.
  CHxEdRegistry items;
  if (key.openSubKey(L"Items", items) == 0) {
    const wchar_t* name = combo ? L"ComBox#%d_Item#%d" : L"ListBox#%d_Item#%d";
    for (int i = count; items.DeleteValue(format(name, id, i)) == ERROR_SUCCESS; ++i) {
    }
  }
  if (combo && lastChoice) {
    CString current;
    ctrl->GetWindowText(current);
    // The last text chosen in any of the dialog's lists, and each list's own.
    key.SetValueS(L"Items\\ComBoxGetCurSel", current);
    key.SetValueS(format(L"Items\\ComBox#%d_GetCurSel", id), current);
  }
  return TRUE;
}

BOOL hxSaveControlValue(CWnd* owner, CHxEdRegistry& key, int id) {
  CWnd* ctrl = owner->GetDlgItem(id);
  if (className(ctrl).CompareNoCase(L"Button") == 0) {
    bool on = ctrl->SendMessage(BM_GETCHECK) != BST_UNCHECKED;
    key.SetValueS(format(L"Values\\Button#%d_Checked", id), on ? L"True" : L"False");
    return TRUE;
  }
  CString text;
  if (className(ctrl).CompareNoCase(L"ListBox") == 0) {
    // A list box has no text of its own: its value is the selected item.
    LRESULT sel = ctrl->SendMessage(LB_GETCURSEL);
    LRESULT length = sel >= 0 ? ctrl->SendMessage(LB_GETTEXTLEN, WPARAM(sel)) : 0;
    if (length > 0) {
      ctrl->SendMessage(LB_GETTEXT, WPARAM(sel), reinterpret_cast<LPARAM>(text.GetBuffer(int(length) + 1)));
      text.ReleaseBuffer(int(length));
    }
  } else {
    ctrl->GetWindowText(text);
  }
  key.SetValueS(format(L"Values\\Control#%d_WindowText", id), text);
  return TRUE;
}

BOOL hxSaveControlVisual(CWnd* owner, CHxEdRegistry& key, int id) {
  key.SetValueS(format(L"Visible\\Control#%d_Visible", id), owner->GetDlgItem(id)->IsWindowVisible() ? L"True" : L"False");
  return TRUE;
}

BOOL hxSaveControlEnable(CWnd* owner, CHxEdRegistry& key, int id) {
  key.SetValueS(format(L"Enable\\Control#%d_Enable", id), owner->GetDlgItem(id)->IsWindowEnabled() ? L"True" : L"False");
  return TRUE;
}

BOOL hxLoadControlStatus(CWnd* owner, CHxEdRegistry& key, int id, int stateFlags) {
  if (stateFlags & kHxCtrlStateItems) hxLoadControlItems(owner, key, id);
  if (stateFlags & kHxCtrlStateValue) hxLoadControlValue(owner, key, id);
  if (stateFlags & kHxCtrlStateVisible) hxLoadControlVisual(owner, key, id);
  if (stateFlags & kHxCtrlStateEnabled) hxLoadControlEnable(owner, key, id);
  return TRUE;
}

BOOL hxSaveControlStatus(CWnd* owner, CHxEdRegistry& key, int id, int stateFlags, bool lastChoice) {
  if (stateFlags & kHxCtrlStateItems) hxSaveControlItems(owner, key, id, lastChoice);
  if (stateFlags & kHxCtrlStateValue) hxSaveControlValue(owner, key, id);
  if (stateFlags & kHxCtrlStateVisible) hxSaveControlVisual(owner, key, id);
  if (stateFlags & kHxCtrlStateEnabled) hxSaveControlEnable(owner, key, id);
  return TRUE;
}
