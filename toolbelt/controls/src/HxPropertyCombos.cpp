#include "HxPropertyCombos.h"

#include "HxUiTextTip.h"
#include "ToolbeltTexts.h"

CString hxPropertyVariesText() { return tbLoadText(20078, L"*多种*").c_str(); }
CString hxPropertyNoneText() { return tbLoadText(20079, L"无").c_str(); }
CString hxPropertyBackgroundText() { return tbLoadText(20081, L"背景").c_str(); }

namespace {

const UINT kEntryText = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

CString entryText(const CHxUiMRUComboBox* box, LPDRAWITEMSTRUCT dis) {
  CString text;
  box->GetLBString(int(dis->itemID), text);
  return text;
}

// Draws an entry as text alone: after the image space (keepImageSpace) or
// across the whole entry, with a focus mark when asked.
void drawAsText(CHxUiMRUComboBox* box, LPDRAWITEMSTRUCT dis, bool keepImageSpace, bool focusMark) {
  box->SetupForImageDraw(dis);
  COLORREF text, back, selection;
  box->GetItemColors(dis, text, back, selection);
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  dc->FillSolidRect(&rc, back);
  CRect area = rc;
  if (keepImageSpace) area.left += box->ImageWidth();
  if (dis->itemState & ODS_SELECTED) dc->FillSolidRect(&area, selection ? selection : ::GetSysColor(COLOR_HIGHLIGHT));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(text);
  dc->DrawText(entryText(box, dis), &area, kEntryText);
  if (focusMark && (dis->itemState & ODS_FOCUS)) dc->DrawFocusRect(&rc);
}

// The entries every property list draws as text: "ByLayer" of a multiple
// selection, "*VARIES*" and the given further texts. True when drawn.
bool drawSpecial(CHxUiMRUComboBox* box, LPDRAWITEMSTRUCT dis, bool multiple, std::initializer_list<CString> others) {
  CString text;
  if (!box->GetLBString(int(dis->itemID), text)) return false;
  if (multiple && text.CompareNoCase(L"ByLayer") == 0) {
    drawAsText(box, dis, true, false);
    return true;
  }
  bool special = text == hxPropertyVariesText();
  for (const CString& other : others) special = special || text == other;
  if (!special) return false;
  drawAsText(box, dis, false, true);
  return true;
}

void fillSwatch(CDC& dc, const CRect& r, COLORREF color) {
  dc.FillSolidRect(&r, color);
  dc.Draw3dRect(&r, RGB(0, 0, 0), RGB(0, 0, 0));
}

COLORREF colorRefOf(const OdCmColor& c) {
  if (c.isByColor()) return RGB(c.red(), c.green(), c.blue());
  int index = c.colorIndex();
  OdUInt32 rgb = OdCmEntityColor::lookUpRGB(OdUInt8(index >= 1 && index <= 255 ? index : 7));
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

CString lightColorName(const OdCmColor& c) { return c.hasColorName() ? CString(c.colorName().c_str()) : hxuiColorText(c); }

// A left click on a value static goes to the parent, at the same place.
BOOL forwardClick(CWnd* self, MSG* msg) {
  if (msg->hwnd != self->m_hWnd || (msg->message != WM_LBUTTONDOWN && msg->message != WM_LBUTTONDBLCLK)) return FALSE;
  CWnd* parent = self->GetParent();
  if (!parent) return FALSE;
  CPoint p(short(LOWORD(msg->lParam)), short(HIWORD(msg->lParam)));
  self->ClientToScreen(&p);
  parent->ScreenToClient(&p);
  parent->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(p.x, p.y));
  return TRUE;
}

void drawSingleLine(CDC& dc, const CRect& rect, const CString& text) {
  CRect area = rect;
  area.left += 3;
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(text, &area, DT_SINGLELINE | DT_VCENTER);
}

// Draws a static's value as the linked list draws its selected entry.
void drawThroughList(CHxUiComboBox* list, LPDRAWITEMSTRUCT dis, const CRect& rect) {
  if (!list || !list->m_hWnd) return;
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_COMBOBOX;
  item.CtlID = UINT(list->GetDlgCtrlID());
  item.itemID = UINT(list->GetCurSel());
  item.itemAction = ODA_FOCUS;
  item.itemState = ODS_NOFOCUSRECT;
  item.hwndItem = list->m_hWnd;
  item.hDC = dis->hDC;
  item.rcItem = rect;
  item.itemData = list->GetCurSel() >= 0 ? list->GetItemData(list->GetCurSel()) : 0;
  list->DrawItem(&item);
}

}  // namespace

void CHxPropertyIndexColorCombobox::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!drawSpecial(this, dis, m_multiple, {hxPropertyNoneText(), CString(tbLoadText(20080, L"背景").c_str())}))
    CHxUiColorComboBox::DrawItem(dis);
}

void CHxPropertyTrueColorCombobox::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!drawSpecial(this, dis, m_multiple, {hxPropertyNoneText(), hxPropertyBackgroundText()}))
    CHxUiTrueColorComboBox::DrawItem(dis);
}

void CHxPropertyTrueColorCombobox::OnAddItems() {
  CHxUiTrueColorComboBox::OnAddItems();
  OdArray<OdCmColor> recent;
  hxuiGetColors(recent);
  for (const OdCmColor& c : recent) {
    if (m_hatchBackground && c.isByACI() && (c.colorIndex() == 0 || c.colorIndex() == 256)) continue;
    if (m_hatchBackground && (c.isByLayer() || c.isByBlock())) continue;
    AddColorToMRU(c);
  }
}

BOOL CHxPropertyTrueColorCombobox::OnCloseUp() {
  BOOL result = CHxUiTrueColorComboBox::OnCloseUp();
  if (::IsWindow(m_hWnd) && GetCurSel() >= 0 && GetCurSel() != GetOtherIndex()) hxuiAddColor(GetCurrentItemColor());
  return result;
}

void CHxUiPropertyLineTypeCombobox::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (int(dis->itemID) < 0) return;
  if (!drawSpecial(this, dis, m_multiple, {})) CHxUiLineTypeComboBox::DrawItem(dis);
}

void CHxUiPropertyLineWeightCombobox::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!drawSpecial(this, dis, m_multiple, {})) CHxUiLineWeightComboBox::DrawItem(dis);
}

void CHxDimStyleCombobox::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  CRect area(rc.left + rc.Height(), rc.top, rc.right, rc.bottom);
  bool selected = (dis->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&area, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : dc->GetBkColor());
  dc->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  CString text;
  if (int(dis->itemID) >= 0 && int(dis->itemID) < GetCount()) GetLBText(int(dis->itemID), text);
  dc->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER);
}

void CHxLightColorCombobox::AddColor(OdCmColor& color) {
  m_colors.push_back(color);
  AddString(lightColorName(color));
}

void CHxLightColorCombobox::DeleteColor(int index) {
  if (index < 0 || index >= int(m_colors.size())) return;
  m_colors.removeAt(unsigned(index));
  DeleteString(UINT(index));
}

OdCmColor CHxLightColorCombobox::GetCurColor() {
  int sel = GetCurSel();
  if (sel < 0 || sel >= int(m_colors.size())) return OdCmColor();
  return m_colors[unsigned(sel)];
}

int CHxLightColorCombobox::SetCurSelByColor(OdCmColor& color) {
  for (int i = 0; i < int(m_colors.size()); ++i)
    if (m_colors[unsigned(i)] == color) return SetCurSel(i);
  return -1;
}

int CHxLightColorCombobox::SetCurSelByName(OdString& name) {
  for (int i = 0; i < int(m_colors.size()); ++i)
    if (lightColorName(m_colors[unsigned(i)]).CompareNoCase(name.c_str()) == 0) return SetCurSel(i);
  return -1;
}

void CHxLightColorCombobox::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  int index = int(dis->itemID);
  if (index < 0 || index >= GetCount()) return;
  int h = rc.Height();
  // Entries beyond the colours (such as a "Select..." entry) have no swatch.
  if (index < int(m_colors.size()))
    fillSwatch(*dc, CRect(rc.left + 2, rc.top + 2, rc.left + h - 2, rc.bottom - 2), colorRefOf(m_colors[unsigned(index)]));
  CRect area(rc.left + h + 1, rc.top, rc.right, rc.bottom);
  bool selected = (dis->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&area, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : dc->GetBkColor());
  dc->SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  CString text;
  GetLBText(index, text);
  dc->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER);
}

void CHxCStringStatic::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  dc->FillSolidRect(&rc, RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  CRect area = rc;
  if (m_type == kStaticSwatch || m_type == kStaticSwatchAndText) {
    fillSwatch(*dc, CRect(rc.left + 3, rc.top + 3, rc.left + rc.Height() - 3, rc.bottom - 3), m_color);
    area.left = rc.left + rc.Height();
  }
  if (m_type == kStaticText || m_type == kStaticSwatchAndText) drawSingleLine(*dc, area, m_value);
}

BOOL CHxCStringStatic::PreTranslateMessage(MSG* msg) { return forwardClick(this, msg) || CStatic::PreTranslateMessage(msg); }

LRESULT CHxCStringStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = 0;
  if (HyUiAnswerTextTip(this, m_value, message, wParam, lParam, answer)) return answer;
  if (message == WM_MOUSEMOVE)
    if (CWnd* parent = GetParent())
      HyUiNotify(parent, UINT(GetDlgCtrlID()), kHyUiTipUpdate, reinterpret_cast<LPARAM>(m_hWnd));
  return CStatic::WindowProc(message, wParam, lParam);
}

void CHxDimStyleStatic::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  dc->FillSolidRect(&rc, m_backColor);
  drawSingleLine(*dc, rc, m_value);
}

void CHxGenStatic::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  dc->FillSolidRect(&rc, m_backColor);
  if (!m_list || !m_list->m_hWnd || m_list->GetCount() == 0) return;
  int sel = m_list->GetCurSel();
  CString text;
  m_list->GetLBText(sel >= 0 ? sel : 0, text);
  drawSingleLine(*dc, rc, text);
}

BOOL CHxGenStatic::PreTranslateMessage(MSG* msg) { return forwardClick(this, msg) || CStatic::PreTranslateMessage(msg); }

void CHxColorStatic::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!m_list || !m_list->m_hWnd) return;
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  dc->FillSolidRect(&rc, m_backColor);
  int itemHeight = m_list->GetItemHeight(0);
  int shrink = std::max(0, (rc.Height() - itemHeight) / 2);
  drawThroughList(m_list, dis, CRect(rc.left + 2, rc.top + shrink, rc.right, rc.bottom - shrink));
}

void CHxLineTypeStatic::DrawItem(LPDRAWITEMSTRUCT dis) { drawThroughList(m_list, dis, CRect(dis->rcItem)); }

void CHxLineWeightStatic::DrawItem(LPDRAWITEMSTRUCT dis) { drawThroughList(m_list, dis, CRect(dis->rcItem)); }
