#include "PropListComboEditors.h"

#include "AfxGdi.h"
#include "PropListBox.h"
#include "ToolbeltTexts.h"

#include <initializer_list>

namespace {

const int kStaticId = 0xFFFF;
const INT_PTR kExtraCargo = -1;

// The static of a row that is not being edited: inside the value column.
void placeStatic(CWnd& st, const CRect& v, bool focusedDisabled) {
  if (!st.m_hWnd) return;
  st.MoveWindow(v.left + 1, v.top + 1, v.Width() - 2, v.Height() - (focusedDisabled ? 2 : 1));
  st.ShowWindow(SW_SHOW);
  st.Invalidate();
}

// Appends the extra entry of a stored value that the list does not have.
int addExtra(CComboBox& combo, const CString& text) {
  int index = combo.InsertString(-1, text);
  if (index >= 0) combo.SetItemData(index, DWORD_PTR(kExtraCargo));
  return index;
}

void dropExtra(CComboBox& combo, int& extra) {
  if (extra >= 0 && combo.m_hWnd && extra < combo.GetCount()) combo.DeleteString(UINT(extra));
  extra = -1;
}

// The common showing of a drop-down editor (all but the light colours).
template <class Static>
void showCombo(CPropListSubItem& item, CComboBox& combo, Static& st, bool& focusPending) {
  CRect v = item.getValueRect();
  if (!combo.m_hWnd) return;
  if (item.isFocused() && item.isEnableEdit()) {
    if (st.m_hWnd) st.ShowWindow(SW_HIDE);
    combo.SetItemHeight(-1, UINT(std::max(v.Height() - 6, 1)));
    combo.MoveWindow(v);
    combo.ShowWindow(SW_SHOW);
    return;
  }
  bool focused = item.isFocused() != 0;
  st.setBackColor(focused ? ::GetSysColor(COLOR_MENU) : item.isEnableEdit() ? item.GetEditColor() : ::GetSysColor(COLOR_MENU));
  focusPending = true;
  combo.ShowWindow(SW_HIDE);
  placeStatic(st, v, focused);
}

// Whether a control id is one of the row's.
bool owns(const OdArray<int>& ids, UINT id) {
  for (int c : ids)
    if (UINT(c) == id) return true;
  return false;
}

// Writes an integer into a new value unless it holds it already; whether
// it changed.
int writeLong(OdGiVariant* nv, OdInt32 v) {
  if (!nv) return 0;
  if (nv->type() == OdGiVariant::kLong && nv->asLong() == v) return 0;
  nv->set(v);
  return 1;
}

int writeString(OdGiVariant* nv, const CString& s) {
  if (!nv) return 0;
  OdString text(s.GetString());
  if (nv->type() == OdGiVariant::kString && nv->asString() == text) return 0;
  nv->set(text);
  return 1;
}

CString entryText(const CComboBox& combo, int index) {
  CString s;
  if (index >= 0 && index < combo.GetCount()) combo.GetLBText(index, s);
  return s;
}

// The windows of a row go with it and hide together.
void destroyWindows(std::initializer_list<CWnd*> windows) {
  for (CWnd* w : windows)
    if (w->m_hWnd) w->DestroyWindow();
}

void hideWindows(std::initializer_list<CWnd*> windows) {
  for (CWnd* w : windows)
    if (w->m_hWnd) w->ShowWindow(SW_HIDE);
}

// The drop-down takes the focus that waited for its showing.
void focusCombo(CComboBox& combo, bool& focusPending) {
  if (focusPending && combo.m_hWnd) {
    combo.SetFocus();
    focusPending = false;
  }
}

// The showing of a drop-down editor: the controls are made and filled, the
// value read, and a focused, enabled row's drop-down takes the focus.
template <class Editor, class Static>
int showComboEditor(Editor& editor, CComboBox& combo, Static& st, bool& focusPending) {
  editor.CreateControl();
  editor.InitMultiComboBox();
  editor.InitValue();
  showCombo(editor, combo, st, focusPending);
  if (editor.isFocused() && editor.isEnableEdit()) editor.SetFocus();
  return 1;
}

// A choice in the row's drop-down is read, unless it is the extra entry.
int takeComboChoice(CPropListSubItem& item, const CComboBox& combo, int extra, UINT id) {
  if (!owns(item.getControlIds(), id) || !combo.m_hWnd || UINT(combo.GetDlgCtrlID()) != id) return 0;
  if (extra >= 0 && combo.GetCurSel() == extra) return 0;
  return item.GetValue();
}

}  // namespace

// ---- colour ----------------------------------------------------------------------------------

CHxPropertyColorComboBox::CHxPropertyColorComboBox() = default;

CHxPropertyColorComboBox::CHxPropertyColorComboBox(CWnd* ownerList) : CPropListSubItem(ownerList) {}

CHxPropertyColorComboBox::~CHxPropertyColorComboBox() { destroyWindows({&m_combo, &m_static}); }

void CHxPropertyColorComboBox::CreateControl() {
  if (m_combo.m_hWnd || !m_pOwnerList || !m_pOwnerList->m_hWnd) return;
  DWORD style = WS_CHILD | WS_VSCROLL | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
  if (!m_combo.Create(style, m_rcValue, m_pOwnerList, newControlId())) return;
  m_combo.SetFont(listFont());
  m_combo.SetExtendedUI(TRUE);
  m_combo.RecalcHeight();
  if (!m_static.m_hWnd) {
    m_static.Create(m_value, WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, m_rcValue, m_pOwnerList, kStaticId);
    m_static.SetFont(listFont());
  }
  m_static.setDrawControl(&m_combo);
}

void CHxPropertyColorComboBox::SetFocus() { focusCombo(m_combo, m_bFocusPending); }

void CHxPropertyColorComboBox::InitMultiComboBox() {
  if (!m_bValueInit) dropExtra(m_combo, m_nExtra);
}

void CHxPropertyColorComboBox::InitValue() {
  if (!m_pProperty || m_bValueInit || !m_combo.m_hWnd) return;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur) switch (cur->type()) {
      case OdGiVariant::kColor: {
        OdCmColor c(cur->asColor());
        if (c.colorIndex() == 257) c.setNames(tbLoadText(20079, L"无"));
        int index = m_combo.FindItemByColor(c);
        if (index < 0) {
          index = m_combo.AddColorToMRU(c);
          hxuiAddColor(c);
        }
        m_combo.SetCurSel(index);
        break;
      }
      case OdGiVariant::kLong: m_combo.SetCurSel(cur->asLong() + 1); break;
      case OdGiVariant::kString: {
        CString text(cur->asString().c_str());
        int index = m_combo.FindStringExact(-1, text);
        if (index < 0) index = m_nExtra = addExtra(m_combo, text);
        m_combo.SetCurSel(index);
        break;
      }
      default: break;
    }
  OdCmColor byDefault;
  m_combo.setLayerColor(byDefault, false);
  m_static.setBackColor(m_editColor);
  m_nEnabled = m_pProperty->readOnly ? 0 : 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  m_bValueInit = true;
}

int CHxPropertyColorComboBox::GetValue() {
  if (!m_pProperty || m_pProperty->newValues.empty() || !m_combo.m_hWnd) return 0;
  int sel = m_combo.GetCurSel();
  if (sel < 0 || m_combo.GetItemCargo(sel) == HXUI_MRU_OTHER) return 0;
  OdGiVariant* nv = m_pProperty->newValue(m_nValueIndex);
  if (!nv) return 0;
  switch (nv->type()) {
    case OdGiVariant::kColor: {
      OdCmEntityColor c = m_combo.GetItemColor(sel).entityColor();
      if (nv->asColor().color() == c.color()) return 0;
      nv->set(c);
      return 1;
    }
    case OdGiVariant::kLong:
      // Entry v + 1 shows the integer colour v; the first entry stands for 257.
      return writeLong(nv, sel == 0 ? 257 : sel - 1);
    default: return 0;
  }
}

void CHxPropertyColorComboBox::HideSubControl() { hideWindows({&m_combo, &m_static}); }

int CHxPropertyColorComboBox::showSubControl() { return showComboEditor(*this, m_combo, m_static, m_bFocusPending); }

int CHxPropertyColorComboBox::processSubControl(UINT id) { return takeComboChoice(*this, m_combo, m_nExtra, id); }

CHxPropertyBkgColorComboBox::CHxPropertyBkgColorComboBox() { m_combo.setHatchBkgColor(true); }

CHxPropertyBkgColorComboBox::CHxPropertyBkgColorComboBox(CWnd* ownerList) : CHxPropertyColorComboBox(ownerList) {
  m_combo.setHatchBkgColor(true);
  CreateControl();
  if (m_combo.m_hWnd && m_combo.GetCount() > 0) m_combo.SetCurSel(0);
}

void CHxPropertyBkgColorComboBox::InitValue() {
  if (!m_pProperty || m_bValueInit || !m_combo.m_hWnd) return;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur) switch (cur->type()) {
      case OdGiVariant::kColor: {
        OdUInt32 packed = cur->asColor().color();
        OdCmColor c(OdCmEntityColor::ColorMethod(packed >> 24));
        c.setColor(packed);
        int index = m_combo.FindItemByColor(c);
        if (index < 0) index = m_combo.AddColorToMRU(c);
        m_combo.SetCurSel(index);
        break;
      }
      case OdGiVariant::kLong: m_combo.SetCurSel(cur->asLong() + 1); break;
      case OdGiVariant::kString: {
        CString text(cur->asString().c_str());
        int index = m_combo.SelectString(-1, text);
        if (index < 0) {
          m_nExtra = addExtra(m_combo, text);
          m_combo.SetCurSel(m_nExtra);
        }
        break;
      }
      default: break;
    }
  OdCmColor byDefault;
  m_combo.setLayerColor(byDefault, false);
  m_static.setBackColor(m_editColor);
  m_nEnabled = m_pProperty->readOnly ? 0 : 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  m_bValueInit = true;
}

int CHxPropertyBkgColorComboBox::GetValue() {
  if (!m_pProperty || !m_combo.m_hWnd) return 0;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  int sel = m_combo.GetCurSel();
  if (!cur || cur->type() != OdGiVariant::kLong || sel < 0) return 0;
  return writeLong(m_pProperty->newValue(m_nValueIndex), sel == 0 ? 257 : sel - 1);
}

// ---- generic text list -------------------------------------------------------------------------

CHxPropertyGenComboBox::CHxPropertyGenComboBox() = default;

CHxPropertyGenComboBox::CHxPropertyGenComboBox(CWnd* ownerList) : CPropListSubItem(ownerList) { CreateControl(); }

CHxPropertyGenComboBox::~CHxPropertyGenComboBox() { destroyWindows({&m_combo, &m_static}); }

void CHxPropertyGenComboBox::CreateControl() {
  if (m_combo.m_hWnd || !m_pOwnerList || !m_pOwnerList->m_hWnd) return;
  if (!m_combo.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST, m_rcValue, m_pOwnerList, newControlId())) return;
  m_combo.SetFont(listFont());
  m_combo.SetItemHeight(-1, UINT(std::max(m_rcValue.Height() - 6, 1)));
  if (!m_static.m_hWnd) {
    m_static.Create(m_value, WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, m_rcValue, m_pOwnerList, kStaticId);
    m_static.SetFont(listFont());
  }
}

void CHxPropertyGenComboBox::AddOleVariant(CString text) {
  if (m_combo.m_hWnd) m_combo.AddString(text);
}

void CHxPropertyGenComboBox::SetFocus() { focusCombo(m_combo, m_bFocusPending); }

void CHxPropertyGenComboBox::InitMultiComboBox() {
  if (m_bRefill && m_combo.m_hWnd) {
    m_combo.SetRedraw(FALSE);
    getAllInfo();
    m_combo.SetRedraw(TRUE);
    m_bRefill = false;
  }
  if (!m_bValueInit) dropExtra(m_combo, m_nExtra);
}

void CHxPropertyGenComboBox::InitValue() {
  if (!m_pProperty || m_bValueInit || !m_combo.m_hWnd) return;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur && cur->type() == OdGiVariant::kString) {
    CString text(cur->asString().c_str());
    int index = m_combo.FindStringExact(-1, text);
    if (index < 0) index = m_nExtra = addExtra(m_combo, text);
    m_combo.SetCurSel(index);
  }
  m_static.setValue(entryText(m_combo, m_combo.GetCurSel()));
  m_static.setBackColor(m_editColor);
  m_nEnabled = m_pProperty->readOnly ? 0 : 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  m_bValueInit = true;
}

int CHxPropertyGenComboBox::GetValue() {
  if (!m_pProperty || !m_combo.m_hWnd || m_combo.GetCurSel() < 0) return 0;
  CString text = entryText(m_combo, m_combo.GetCurSel());
  m_static.setValue(text);
  return writeString(m_pProperty->newValue(m_nValueIndex), text);
}

void CHxPropertyGenComboBox::HideSubControl() { hideWindows({&m_combo, &m_static}); }

int CHxPropertyGenComboBox::showSubControl() { return showComboEditor(*this, m_combo, m_static, m_bFocusPending); }

int CHxPropertyGenComboBox::processSubControl(UINT id) { return takeComboChoice(*this, m_combo, m_nExtra, id); }

// ---- linetype --------------------------------------------------------------------------------

CHxPropertyLineTypeComboBox::CHxPropertyLineTypeComboBox() = default;

CHxPropertyLineTypeComboBox::CHxPropertyLineTypeComboBox(CWnd* ownerList) : CPropListSubItem(ownerList) {
  CreateControl();
}

CHxPropertyLineTypeComboBox::~CHxPropertyLineTypeComboBox() { destroyWindows({&m_combo, &m_static}); }

void CHxPropertyLineTypeComboBox::CreateControl() {
  if (m_combo.m_hWnd || !m_pOwnerList || !m_pOwnerList->m_hWnd) return;
  m_combo.SetUseOther1(FALSE);
  DWORD style = WS_CHILD | WS_VSCROLL | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
  if (!m_combo.Create(style, m_rcValue, m_pOwnerList, newControlId())) return;
  m_combo.SetFont(listFont());
  m_combo.SetExtendedUI(TRUE);
  m_combo.RecalcHeight();
  if (!m_static.m_hWnd) {
    m_static.Create(m_value, WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, m_rcValue, m_pOwnerList, kStaticId);
    m_static.SetFont(listFont());
  }
  m_static.setDrawControl(&m_combo);
}

void CHxPropertyLineTypeComboBox::SetFocus() { focusCombo(m_combo, m_bFocusPending); }

void CHxPropertyLineTypeComboBox::InitMultiComboBox() {
  if (!m_bValueInit) dropExtra(m_combo, m_nExtra);
}

void CHxPropertyLineTypeComboBox::InitValue() {
  if (!m_pProperty || m_bValueInit || !m_combo.m_hWnd) return;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur && cur->type() == OdGiVariant::kString) {
    CString text(cur->asString().c_str());
    int index = m_combo.FindStringExact(-1, text);
    if (index < 0) index = m_nExtra = addExtra(m_combo, text);
    m_combo.SetCurSel(index);
  }
  m_static.setBackColor(m_editColor);
  m_nEnabled = m_pProperty->readOnly ? 0 : 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  m_bValueInit = true;
}

int CHxPropertyLineTypeComboBox::GetValue() {
  if (!m_pProperty || !m_combo.m_hWnd || m_combo.GetCurSel() < 0) return 0;
  return writeString(m_pProperty->newValue(m_nValueIndex), entryText(m_combo, m_combo.GetCurSel()));
}

void CHxPropertyLineTypeComboBox::HideSubControl() { hideWindows({&m_combo, &m_static}); }

int CHxPropertyLineTypeComboBox::showSubControl() { return showComboEditor(*this, m_combo, m_static, m_bFocusPending); }

int CHxPropertyLineTypeComboBox::processSubControl(UINT id) { return takeComboChoice(*this, m_combo, m_nExtra, id); }

// ---- lineweight ------------------------------------------------------------------------------

CHxPropertyLineWeightComboBox::CHxPropertyLineWeightComboBox() = default;

CHxPropertyLineWeightComboBox::CHxPropertyLineWeightComboBox(CWnd* ownerList) : CPropListSubItem(ownerList) {
  CreateControl();
}

CHxPropertyLineWeightComboBox::~CHxPropertyLineWeightComboBox() { destroyWindows({&m_combo, &m_static}); }

void CHxPropertyLineWeightComboBox::CreateControl() {
  if (m_combo.m_hWnd || !m_pOwnerList || !m_pOwnerList->m_hWnd) return;
  m_combo.SetUseDefault(TRUE);
  DWORD style = WS_CHILD | WS_VSCROLL | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
  if (!m_combo.Create(style, m_rcValue, m_pOwnerList, newControlId())) return;
  m_combo.SetFont(listFont());
  if (!m_static.m_hWnd) {
    m_static.Create(m_value, WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, m_rcValue, m_pOwnerList, kStaticId);
    m_static.SetFont(listFont());
  }
  m_static.setDrawControl(&m_combo);
}

void CHxPropertyLineWeightComboBox::SetFocus() { focusCombo(m_combo, m_bFocusPending); }

void CHxPropertyLineWeightComboBox::InitMultiComboBox() {
  if (!m_bValueInit) dropExtra(m_combo, m_nExtra);
}

void CHxPropertyLineWeightComboBox::InitValue() {
  if (!m_pProperty || m_bValueInit || !m_combo.m_hWnd) return;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur && cur->type() == OdGiVariant::kLong) {
    int v = cur->asLong();
    int index = -1;
    if (v == -3) {
      index = 2;
    } else {
      for (int i = 0; i < m_combo.GetCount() && index < 0; ++i)
        if (i != 2 && int(INT_PTR(m_combo.GetItemData(i))) == v) index = i;
      // A weight the list does not have shows as the extra entry.
      if (index < 0) index = m_nExtra = addExtra(m_combo, CHxUiLineWeightComboBox::LineWeightText(OdDb::LineWeight(v)));
    }
    m_combo.SetCurSel(index);
  } else if (cur && cur->type() == OdGiVariant::kString) {
    m_nExtra = addExtra(m_combo, CString(cur->asString().c_str()));
    m_combo.SetCurSel(m_nExtra);
  }
  m_combo.setCurLineWeight(OdDb::kLnWt000, false);
  m_static.setBackColor(m_editColor);
  m_nEnabled = m_pProperty->readOnly ? 0 : 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  m_bValueInit = true;
}

int CHxPropertyLineWeightComboBox::GetValue() {
  if (!m_pProperty || !m_combo.m_hWnd || m_combo.GetCurSel() < 0) return 0;
  int sel = m_combo.GetCurSel();
  OdInt32 v = sel == 2 ? -3 : OdInt32(m_combo.GetCurrentItemLineWeight());
  return writeLong(m_pProperty->newValue(m_nValueIndex), v);
}

void CHxPropertyLineWeightComboBox::HideSubControl() { hideWindows({&m_combo, &m_static}); }

int CHxPropertyLineWeightComboBox::showSubControl() { return showComboEditor(*this, m_combo, m_static, m_bFocusPending); }

int CHxPropertyLineWeightComboBox::processSubControl(UINT id) { return takeComboChoice(*this, m_combo, m_nExtra, id); }

// ---- light colour ----------------------------------------------------------------------------

CHxPropertyComboboxButton::CHxPropertyComboboxButton() = default;

CHxPropertyComboboxButton::CHxPropertyComboboxButton(CWnd* ownerList) : CPropListSubItem(ownerList) {
  CreateControl();
  if (m_combo.m_hWnd) {
    InitMultiComboBox();
    if (m_combo.GetCount() > 0) m_combo.SetCurSel(0);
    showSelected();
  }
  m_static.SetStaticExType(kStaticSwatchAndText);
}

CHxPropertyComboboxButton::~CHxPropertyComboboxButton() { destroyWindows({&m_combo, &m_button, &m_static}); }

void CHxPropertyComboboxButton::CreateControl() {
  if (m_combo.m_hWnd || !m_pOwnerList || !m_pOwnerList->m_hWnd) return;
  DWORD style = WS_CHILD | WS_VSCROLL | CBS_OWNERDRAWFIXED | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
  if (!m_combo.Create(style, m_rcValue, m_pOwnerList, newControlId())) return;
  m_combo.SetFont(listFont());
  m_combo.SetItemHeight(-1, UINT(std::max(m_rcValue.Height() - 6, 1)));
  m_button.Create(L"", WS_CHILD | BS_OWNERDRAW, m_rcValue, m_pOwnerList, newControlId());
  if (!m_static.m_hWnd) {
    m_static.Create(L"", WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, m_rcValue, m_pOwnerList, kStaticId);
    m_static.SetFont(listFont());
  }
}

int CHxPropertyComboboxButton::getAllInfo() {
  struct Light {
    unsigned id;
    const wchar_t* name;
    OdUInt8 r, g, b;
  };
  static const Light kLights[] = {
      {0, L"D65White", 255, 255, 255},     {20056, L"萤光灯", 255, 253, 229},   {20057, L"冷白光", 255, 253, 229},
      {20058, L"白荧光", 255, 249, 221},   {20059, L"日光色荧光灯", 248, 255, 248}, {20060, L"白炽光", 255, 244, 214},
      {20061, L"氙灯", 255, 252, 255},     {20062, L"卤素灯", 255, 247, 219},   {20063, L"石英灯", 255, 247, 219},
      {20064, L"金属卤素灯", 255, 250, 225}, {20065, L"水银灯", 233, 255, 233},   {20066, L"磷光水银灯", 222, 255, 222},
      {20067, L"高压钠灯", 255, 236, 204}, {20068, L"低压钠灯", 255, 230, 204}};
  for (const Light& l : kLights) {
    OdCmColor c;
    c.setRGB(l.r, l.g, l.b);
    c.setNames(l.id ? tbLoadText(l.id, l.name) : OdString(l.name));
    m_combo.AddColor(c);
  }
  return 1;
}

void CHxPropertyComboboxButton::InitMultiComboBox() {
  if (m_bRefill && m_combo.m_hWnd) {
    m_combo.SetRedraw(FALSE);
    getAllInfo();
    m_combo.SetRedraw(TRUE);
    m_bRefill = false;
  }
  if (!m_bValueInit) dropExtra(m_combo, m_nExtra);
}

void CHxPropertyComboboxButton::showSelected() {
  int sel = m_combo.GetCurSel();
  if (sel < 0) return;
  OdCmColor c = m_combo.GetCurColor();
  // An entry without a colour of its own (a stored name the list lacks)
  // shows its text.
  CString name = sel < m_combo.GetColorCount() ? CString(c.colorName().c_str()) : entryText(m_combo, sel);
  m_static.setValue(name);
  m_static.setColor(RGB(c.red(), c.green(), c.blue()));
  m_value = name;
}

void CHxPropertyComboboxButton::InitValue() {
  if (!m_pProperty || m_bValueInit || !m_combo.m_hWnd) return;
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur && cur->type() == OdGiVariant::kString) {
    OdString name = cur->asString();
    if (m_combo.SetCurSelByName(name) < 0) {
      m_nExtra = addExtra(m_combo, CString(name.c_str()));
      m_combo.SetCurSel(m_nExtra);
    }
  }
  showSelected();
  m_static.setBackColor(m_editColor);
  m_nEnabled = m_pProperty->readOnly ? 0 : 1;
  m_name = m_pProperty->name(m_nValueIndex).c_str();
  m_bValueInit = true;
}

int CHxPropertyComboboxButton::GetValue() {
  if (!m_pProperty || !m_combo.m_hWnd || m_combo.GetCurSel() < 0) return 0;
  int sel = m_combo.GetCurSel();
  CString name = sel < m_combo.GetColorCount() ? CString(m_combo.GetCurColor().colorName().c_str()) : entryText(m_combo, sel);
  const OdGiVariant* cur = m_pProperty->current(m_nValueIndex);
  if (cur && cur->type() == OdGiVariant::kString && OdString(name.GetString()) == cur->asString()) return 0;
  OdGiVariant* nv = m_pProperty->newValue(m_nValueIndex);
  if (!nv) return 0;
  nv->set(OdString(name.GetString()));
  showSelected();
  return 1;
}

void CHxPropertyComboboxButton::OnSize(CRect r) {
  int h = r.Height();
  if (m_combo.m_hWnd) {
    m_combo.MoveWindow(r.left, r.top, r.Width() - h - 1, h);
    m_combo.SetItemHeight(-1, UINT(std::max(h - 6, 1)));
    m_combo.ShowWindow(SW_SHOW);
  }
  if (m_button.m_hWnd) {
    m_button.MoveWindow(r.right - h + 1, r.top + 1, h - 2, h - 2);
    m_button.ShowWindow(SW_SHOW);
  }
}

void CHxPropertyComboboxButton::SetFocus() { focusCombo(m_combo, m_bFocusPending); }

void CHxPropertyComboboxButton::HideSubControl() { hideWindows({&m_combo, &m_button, &m_static}); }

int CHxPropertyComboboxButton::showSubControl() {
  CreateControl();
  InitMultiComboBox();
  InitValue();
  if (m_nFocused) {
    if (m_static.m_hWnd) m_static.ShowWindow(SW_HIDE);
    OnSize(m_rcValue);
    SetFocus();
  } else {
    m_bFocusPending = true;
    if (m_button.m_hWnd) m_button.ShowWindow(SW_HIDE);
    if (m_combo.m_hWnd) m_combo.ShowWindow(SW_HIDE);
    if (m_static.m_hWnd) {
      CRect r = m_rcValue;
      r.DeflateRect(1, 1);
      m_static.MoveWindow(r);
      m_static.ShowWindow(SW_SHOW);
      m_static.Invalidate();
    }
  }
  return 1;
}

int CHxPropertyComboboxButton::processSubControl(UINT id) {
  if (!owns(m_controlIds, id)) return 0;
  if (m_button.m_hWnd && UINT(m_button.GetDlgCtrlID()) == id) return OnButton1Clk();
  if (!m_combo.m_hWnd || UINT(m_combo.GetDlgCtrlID()) != id) return 0;
  return GetValue();
}
