#include "HxUiMRUCombo.h"

#include <sys/stat.h>

#include <algorithm>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLinetypeTable.h"
#include "HxApDocManager.h"
#include "OdString.h"
#include "hxui.h"

IMPLEMENT_DYNAMIC(CHxUiMRUComboBox, CHxUiComboBox)
IMPLEMENT_DYNAMIC(CHxUiColorComboBox, CHxUiMRUComboBox)
IMPLEMENT_DYNAMIC(CHxUiTrueColorComboBox, CHxUiMRUComboBox)
IMPLEMENT_DYNAMIC(CHxUiLineTypeComboBox, CHxUiMRUComboBox)
IMPLEMENT_DYNAMIC(CHxUiLineWeightComboBox, CHxUiMRUComboBox)
IMPLEMENT_DYNAMIC(CHxUiPlotStyleNamesComboBox, CHxUiMRUComboBox)
IMPLEMENT_DYNAMIC(CHxUiArrowHeadComboBox, CHxUiMRUComboBox)
IMPLEMENT_DYNAMIC(CHxUiPredefBlockComboBox, CHxUiMRUComboBox)

namespace {

COLORREF colorRefOf(OdUInt32 rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

COLORREF colorRefOfIndex(int index) {
  if (index < 1 || index > 255) index = 7;
  return colorRefOf(OdCmEntityColor::lookUpRGB(OdUInt8(index)));
}

void drawSwatch(CDC& dc, const CRect& rect, COLORREF color) {
  dc.FillSolidRect(&rect, color);
  dc.Draw3dRect(&rect, RGB(0, 0, 0), RGB(0, 0, 0));
}

HxUiColorChooser& colorChooser() {
  static HxUiColorChooser chooser;
  return chooser;
}

std::vector<OdCmColor>& recentColors() {
  static std::vector<OdCmColor> colors;
  return colors;
}

const wchar_t* const kColorNames[] = {L"", L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"White"};

}  // namespace

// ---------------------------------------------------------------------------
// The recent-use list

BEGIN_MESSAGE_MAP(CHxUiMRUComboBox, CHxUiComboBox)
  ON_WM_CREATE()
  ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDownReflect)
  ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseUpReflect)
  ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelEndOkReflect)
END_MESSAGE_MAP()

CHxUiMRUComboBox::CHxUiMRUComboBox() = default;

void CHxUiMRUComboBox::SetUseOther(BOOL use) {
  if (m_useOther == use) return;
  m_useOther = use;
  refill();
}

void CHxUiMRUComboBox::SetUseByLayer(BOOL use) {
  if (m_useByLayer == use) return;
  m_useByLayer = use;
  refill();
}

void CHxUiMRUComboBox::SetUseByBlock(BOOL use) {
  if (m_useByBlock == use) return;
  m_useByBlock = use;
  refill();
}

void CHxUiMRUComboBox::refill() {
  if (!m_filled || !::IsWindow(m_hWnd)) return;
  CString current;
  int sel = GetCurSel();
  if (sel >= 0) GetLBString(sel, current);
  AddItems();
  if (sel >= 0) SetCurSel(FindStringExact(-1, current));
  m_lastSel = GetCurSel();
}

void CHxUiMRUComboBox::AddItems() {
  if (!::IsWindow(m_hWnd)) return;
  m_filling = true;
  ResetContent();
  m_fixed = 0;
  m_mru = 0;
  OnAddItems();
  // The remembered recent entries come back in their order.
  std::vector<Recent> recent;
  recent.swap(m_recent);
  for (auto it = recent.rbegin(); it != recent.rend(); ++it)
    if (FindItemByCargo(it->cargo) < 0) AddItemToMRU(it->text, it->cargo);
  addOther();
  m_filling = false;
  m_filled = true;
}

void CHxUiMRUComboBox::addOther() {
  if (!m_useOther || FindItemByCargo(HXUI_MRU_OTHER) >= 0) return;
  int at = InsertString(m_fixed + m_mru, GetOtherText());
  if (at >= 0) SetItemData(at, DWORD_PTR(HXUI_MRU_OTHER));
}

int CHxUiMRUComboBox::AddItemToList(LPCWSTR text, int /*image*/, INT_PTR cargo) {
  if (!::IsWindow(m_hWnd)) return -1;
  int at = InsertString(m_fixed, text ? text : L"");
  if (at < 0) return -1;
  SetItemData(at, DWORD_PTR(cargo));
  ++m_fixed;
  return at;
}

int CHxUiMRUComboBox::AddItemToMRU(LPCWSTR text, INT_PTR cargo) {
  if (!::IsWindow(m_hWnd) || m_maxMru == 0) return -1;
  int sel = GetCurSel();
  INT_PTR selCargo = sel >= 0 ? GetItemCargo(sel) : 0;
  for (int i = m_fixed; i < m_fixed + m_mru; ++i)
    if (GetItemCargo(i) == cargo) {
      DeleteString(i);
      --m_mru;
      break;
    }
  int at = InsertString(m_fixed, text ? text : L"");
  if (at < 0) return -1;
  SetItemData(at, DWORD_PTR(cargo));
  ++m_mru;
  if (m_mru > m_maxMru) {
    DeleteString(m_fixed + m_mru - 1);
    --m_mru;
  }
  auto old = std::find_if(m_recent.begin(), m_recent.end(), [&](const Recent& r) { return r.cargo == cargo; });
  if (old != m_recent.end()) m_recent.erase(old);
  m_recent.insert(m_recent.begin(), Recent{text ? text : L"", cargo});
  if (int(m_recent.size()) > m_maxMru) m_recent.resize(size_t(m_maxMru));
  // The selected entry stays selected.
  if (sel >= 0 && !m_filling) {
    int again = FindItemByCargo(selCargo);
    if (again >= 0) SetCurSel(again);
  }
  return at;
}

int CHxUiMRUComboBox::FindItemByCargo(INT_PTR cargo) const {
  if (!::IsWindow(m_hWnd)) return -1;
  int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (GetItemCargo(i) == cargo) return i;
  return -1;
}

INT_PTR CHxUiMRUComboBox::GetItemCargo(int index) const {
  if (!::IsWindow(m_hWnd) || index < 0 || index >= GetCount()) return CB_ERR;
  return INT_PTR(GetItemData(index));
}

int CHxUiMRUComboBox::GetOtherIndex() const { return FindItemByCargo(HXUI_MRU_OTHER); }

BOOL CHxUiMRUComboBox::GetLBString(int index, CString& text) const {
  if (!::IsWindow(m_hWnd) || index < 0 || index >= GetCount()) return FALSE;
  GetLBText(index, text);
  return TRUE;
}

void CHxUiMRUComboBox::PreSubclassWindow() {
  CHxUiComboBox::PreSubclassWindow();
  // A control of a dialog template already has its window: fill it now.
  if (::SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0) == 0) AddItems();
}

int CHxUiMRUComboBox::OnCreate(LPCREATESTRUCT cs) {
  if (CHxUiComboBox::OnCreate(cs) == -1) return -1;
  if (GetCount() == 0) AddItems();
  return 0;
}

BOOL CHxUiMRUComboBox::OnDropDownReflect() {
  m_lastSel = GetCurSel();
  return FALSE;
}

BOOL CHxUiMRUComboBox::OnSelectOther(int oldSel, int, int& newSel) {
  newSel = oldSel;
  return FALSE;
}

BOOL CHxUiMRUComboBox::OnCloseUp() {
  int cur = GetCurSel();
  if (cur >= 0 && cur == GetOtherIndex() && !m_inOther) {
    m_inOther = true;
    INT_PTR before = GetItemCargo(m_lastSel);
    int newSel = m_lastSel;
    if (!OnSelectOther(m_lastSel, cur, newSel)) newSel = FindItemByCargo(before);
    if (!::IsWindow(m_hWnd)) return TRUE;
    if (newSel == GetOtherIndex()) newSel = -1;
    SetCurSel(newSel);
    m_inOther = false;
    // The owner learns of the entry that replaces "Other...".
    if (GetItemCargo(newSel) != before && GetParent())
      GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE), LPARAM(m_hWnd));
  }
  if (::IsWindow(m_hWnd)) m_lastSel = GetCurSel();
  return FALSE;
}

BOOL CHxUiMRUComboBox::OnCloseUpReflect() { return OnCloseUp(); }

BOOL CHxUiMRUComboBox::OnSelEndOkReflect() {
  // Chosen by keyboard without the list dropped down.
  if (GetCurSel() >= 0 && GetCurSel() == GetOtherIndex()) return OnCloseUp();
  m_lastSel = GetCurSel();
  return FALSE;
}

void CHxUiMRUComboBox::SetupForImageDraw(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  if (CFont* font = GetFont()) dc->SelectObject(font);
  dc->SetBkMode(TRANSPARENT);
}

void CHxUiMRUComboBox::GetItemColors(LPDRAWITEMSTRUCT dis, COLORREF& text, COLORREF& back, COLORREF& selection) const {
  bool selected = (dis->itemState & ODS_SELECTED) != 0;
  bool disabled = (dis->itemState & ODS_DISABLED) != 0 || !IsWindowEnabled();
  text = GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  back = GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW);
  selection = GetSysColor(COLOR_HIGHLIGHT);
}

void CHxUiMRUComboBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  COLORREF text, back, selection;
  SetupForImageDraw(dis);
  GetItemColors(dis, text, back, selection);
  dc->FillSolidRect(&rc, back);
  int index = int(dis->itemID);
  CString s;
  if (!GetLBString(index, s)) return;
  INT_PTR cargo = GetItemCargo(index);
  int image = cargo == HXUI_MRU_OTHER ? 0 : ImageWidth();
  if (image > 0) DrawItemImage(*dc, CRect(rc.left + 2, rc.top + 2, rc.left + image - 2, rc.bottom - 2), cargo);
  CRect textRect(rc.left + image, rc.top, rc.right, rc.bottom);
  if (dis->itemState & ODS_SELECTED) dc->FillSolidRect(&textRect, selection);
  dc->SetTextColor(text);
  textRect.left += 2;
  dc->DrawText(s, &textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  if ((dis->itemState & ODS_FOCUS) && !(dis->itemState & ODS_NOFOCUSRECT)) dc->DrawFocusRect(&rc);
}

void CHxUiMRUComboBox::RecalcHeight() {
  if (!::IsWindow(m_hWnd)) return;
  int line = 0;
  {
    CClientDC dc(this);
    CFont* font = GetFont();
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    TEXTMETRICW tm{};
    if (dc.GetTextMetrics(&tm)) line = int(tm.tmHeight);
    if (old) dc.SelectObject(old);
  }
  int height = std::max(line + HyUiGetCtrlDPISize(4), HyUiGetCtrlDPISize(16));
  SetItemHeight(-1, UINT(height));
  SetItemHeight(0, UINT(height));
  int visible = int(SendMessage(CB_GETMINVISIBLE));
  if (visible <= 0) visible = 30;
  int rows = std::clamp(GetCount(), 1, visible);
  CRect rc;
  GetWindowRect(&rc);
  // The window's height includes the dropped list; the field keeps its own.
  SetWindowPos(nullptr, 0, 0, rc.Width(), GetItemHeight(-1) + 2 + rows * height + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHxUiMRUComboBox::MeasureItem(LPMEASUREITEMSTRUCT mis) {
  if (mis->itemHeight == 0) mis->itemHeight = UINT(HyUiGetCtrlDPISize(16));
}

// ---------------------------------------------------------------------------
// Colours

HxUiColorChooser hxuiSetColorChooser(HxUiColorChooser chooser) {
  HxUiColorChooser old = colorChooser();
  colorChooser() = std::move(chooser);
  return old;
}

CString hxuiColorText(const OdCmColor& color) {
  if (color.isByLayer()) return L"ByLayer";
  if (color.isByBlock()) return L"ByBlock";
  if (color.isNone()) return L"None";
  if (color.hasColorName()) {
    return color.hasBookName() ? CString(color.bookName().c_str()) + L"$" + color.colorName().c_str()
                               : CString(color.colorName().c_str());
  }
  if (color.isByACI()) {
    int i = color.colorIndex();
    if (i >= 1 && i <= 7) return kColorNames[i];
    CString s;
    s.Format(L"Color %d", i);
    return s;
  }
  if (color.isForeground()) return L"Foreground";
  CString s;
  s.Format(L"%d,%d,%d", color.red(), color.green(), color.blue());
  return s;
}

CHxUiColorComboBox::CHxUiColorComboBox() { m_imageWidth = HyUiGetCtrlDPISize(20); }

OdUInt32 CHxUiColorComboBox::GetCurrentLayerColorIndex() {
  OdCmColor white;
  white.setColorIndex(7);
  return white.color();
}

int CHxUiColorComboBox::GetItemColor(int index) const {
  INT_PTR c = GetItemCargo(index);
  return c >= 0 && c <= 256 ? int(c) : -1;
}

int CHxUiColorComboBox::GetCurrentItemColor() const { return GetItemColor(GetCurSel()); }

void CHxUiColorComboBox::OnAddItems() {
  if (GetUseByLayer()) AddItemToList(L"ByLayer", 0, 256);
  if (GetUseByBlock()) AddItemToList(L"ByBlock", 0, 0);
  for (int i = 1; i <= 7; ++i) AddItemToList(kColorNames[i], 0, i);
}

int CHxUiColorComboBox::AddColorToMRU(int colorIndex) {
  if (colorIndex < 0 || colorIndex > 256) return -1;
  int at = FindItemByColor(colorIndex);
  if (at >= 0) return at;
  OdCmColor c;
  c.setColorIndex(OdInt16(colorIndex));
  return AddItemToMRU(hxuiColorText(c), colorIndex);
}

int CHxUiColorComboBox::SetCurSelByColor(int colorIndex) {
  int at = AddColorToMRU(colorIndex);
  SetCurSel(at);
  m_lastSel = GetCurSel();
  return at;
}

BOOL CHxUiColorComboBox::OnSelectOther(int oldSel, int, int& newSel) {
  OdCmColor c;
  int old = GetItemColor(oldSel);
  c.setColorIndex(OdInt16(old < 0 ? 7 : old));
  if (!colorChooser() || !colorChooser()(c, true)) return FALSE;
  int index = c.isByLayer() ? 256 : c.isByBlock() ? 0 : c.isByACI() ? c.colorIndex() : -1;
  if (index < 0) index = OdCmEntityColor::lookUpACI(c.red(), c.green(), c.blue());
  newSel = AddColorToMRU(index);
  return newSel >= 0;
}

void CHxUiColorComboBox::DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) {
  if (cargo < 0 || cargo > 256) return;
  COLORREF c;
  if (cargo == 256) {
    OdCmColor layer;
    layer.setColor(GetCurrentLayerColorIndex());
    c = layer.isByColor() ? RGB(layer.red(), layer.green(), layer.blue()) : colorRefOfIndex(layer.colorIndex());
  } else {
    c = colorRefOfIndex(int(cargo));
  }
  drawSwatch(dc, rect, c);
}

CHxUiTrueColorComboBox::CHxUiTrueColorComboBox() {
  m_imageWidth = HyUiGetCtrlDPISize(20);
  m_blockColor.setColorIndex(7);
}

INT_PTR CHxUiTrueColorComboBox::cargoOf(const OdCmColor& color) {
  for (size_t i = 0; i < m_colors.size(); ++i)
    if (m_colors[i] == color) return INT_PTR(i);
  m_colors.push_back(color);
  return INT_PTR(m_colors.size() - 1);
}

OdCmColor CHxUiTrueColorComboBox::GetItemColor(int index) const {
  INT_PTR c = GetItemCargo(index);
  if (c >= 0 && size_t(c) < m_colors.size()) return m_colors[size_t(c)];
  return OdCmColor();
}

int CHxUiTrueColorComboBox::FindItemByColor(const OdCmColor& color) const {
  for (size_t i = 0; i < m_colors.size(); ++i)
    if (m_colors[i] == color) return FindItemByCargo(INT_PTR(i));
  return -1;
}

void CHxUiTrueColorComboBox::OnAddItems() {
  if (GetUseByLayer()) AddItemToList(L"ByLayer", 0, cargoOf(OdCmColor(OdCmEntityColor::kByLayer)));
  if (GetUseByBlock()) AddItemToList(L"ByBlock", 0, cargoOf(OdCmColor(OdCmEntityColor::kByBlock)));
  for (int i = 1; i <= 7; ++i) {
    OdCmColor c;
    c.setColorIndex(OdInt16(i));
    AddItemToList(kColorNames[i], 0, cargoOf(c));
  }
}

int CHxUiTrueColorComboBox::AddColorToMRU(const OdCmColor& color) {
  int at = FindItemByColor(color);
  if (at >= 0) return at;
  return AddItemToMRU(hxuiColorText(color), cargoOf(color));
}

int CHxUiTrueColorComboBox::SetCurSelByColor(const OdCmColor& color) {
  int at = AddColorToMRU(color);
  SetCurSel(at);
  m_lastSel = GetCurSel();
  return at;
}

BOOL CHxUiTrueColorComboBox::OnSelectOther(int oldSel, int, int& newSel) {
  OdCmColor c = GetItemColor(oldSel);
  if (!colorChooser() || !colorChooser()(c, false)) return FALSE;
  newSel = AddColorToMRU(c);
  return newSel >= 0;
}

void CHxUiTrueColorComboBox::DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) {
  if (cargo < 0 || size_t(cargo) >= m_colors.size()) return;
  OdCmColor c = m_colors[size_t(cargo)];
  if (c.isByLayer()) {
    OdCmColor layer;
    if (!GetCurrentLayerColor(layer)) layer.setColorIndex(7);
    c = layer;
  } else if (c.isByBlock()) {
    c = m_blockColor;
  }
  if (c.isNone() || c.isByLayer() || c.isByBlock()) return;
  drawSwatch(dc, rect, c.isByColor() ? RGB(c.red(), c.green(), c.blue()) : colorRefOfIndex(c.colorIndex()));
}

int hxuiGetColors(OdArray<OdCmColor>& colors) {
  colors.clear();
  for (const OdCmColor& c : recentColors()) colors.push_back(c);
  return int(colors.size());
}

void hxuiAddColor(const OdCmColor& color) {
  auto& list = recentColors();
  list.erase(std::remove(list.begin(), list.end(), color), list.end());
  list.insert(list.begin(), color);
  if (list.size() > 16) list.resize(16);
}

void hxuiClearColors() { recentColors().clear(); }

HBITMAP hxuiGetThumbnail(LPCWSTR path, int width, int height) {
  if (!path || width < 1 || height < 1) return nullptr;
  struct stat st {};
  if (::stat(odToUtf8(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  return ::CreateBitmap(width, height, 1, 32, nullptr);
}

// ---------------------------------------------------------------------------
// Linetypes

CHxUiLineTypeComboBox::CHxUiLineTypeComboBox() { m_imageWidth = HyUiGetCtrlDPISize(60); }

void CHxUiLineTypeComboBox::SetDatabase(OdDbDatabase* database) {
  m_database = database;
  m_refill = true;
  if (::IsWindow(m_hWnd)) AddItems();
}

OdDbDatabase* CHxUiLineTypeComboBox::GetDatabase() const {
  if (m_database) return m_database;
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* doc = docs ? docs->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdDbObjectId CHxUiLineTypeComboBox::GetItemOID(int index) const {
  INT_PTR c = GetItemCargo(index);
  if (c >= 0 && c < INT_PTR(m_records.size())) return m_records[size_t(c)];
  return OdDbObjectId();
}

int CHxUiLineTypeComboBox::setCurSelByOID(const OdDbObjectId& id) {
  for (size_t i = 0; i < m_records.size(); ++i)
    if (m_records[i] == id) {
      int at = FindItemByCargo(INT_PTR(i));
      SetCurSel(at);
      m_lastSel = GetCurSel();
      return at;
    }
  return -1;
}

void CHxUiLineTypeComboBox::emptyLTypeLocalList() {
  if (::IsWindow(m_hWnd))
    for (int i = GetCount() - 1; i >= 0; --i) {
      INT_PTR c = GetItemCargo(i);
      if (c >= 0 && c < INT_PTR(m_records.size())) DeleteString(i);
    }
  m_records.clear();
  m_refill = false;
}

void CHxUiLineTypeComboBox::OnAddItems() {
  m_records.clear();
  if (!m_refill) return;
  OdDbDatabase* db = GetDatabase();
  if (!db) return;
  auto add = [&](const OdDbObjectId& id, const CString& text) {
    m_records.push_back(id);
    AddItemToList(text, 0, INT_PTR(m_records.size() - 1));
  };
  OdDbObjectId byLayer = db->getLinetypeByLayerId(), byBlock = db->getLinetypeByBlockId();
  if (GetUseByLayer() && !byLayer.isNull()) add(byLayer, L"ByLayer");
  if (GetUseByBlock() && !byBlock.isNull()) add(byBlock, L"ByBlock");
  OdDbLinetypeTablePtr table = db->getLinetypeTable();
  if (table.isNull()) return;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbObjectId id = it->getRecordId();
    if (id == byLayer || id == byBlock) continue;
    OdDbSymbolTableRecordPtr rec = it->getRecord();
    if (!rec.isNull()) add(id, rec->getName().c_str());
  }
}

void CHxUiLineTypeComboBox::DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) {
  if (cargo < 0 || cargo >= INT_PTR(m_records.size())) return;
  OdDbLinetypeTableRecordPtr rec = OdDbLinetypeTableRecord::cast(m_records[size_t(cargo)].openObject().get());
  if (rec.isNull()) return;
  int y = (rect.top + rect.bottom) / 2;
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  double length = rec->patternLength();
  if (rec->numDashes() == 0 || length <= 0) {
    dc.MoveTo(rect.left, y);
    dc.LineTo(rect.right, y);
  } else {
    // One pattern repeat spans a third of the sample.
    double scale = rect.Width() / 3.0 / length;
    double x = rect.left;
    for (int repeat = 0; x < rect.right && repeat < 1000; ++repeat)
      for (int i = 0; i < rec->numDashes() && x < rect.right; ++i) {
        double d = rec->dashLengthAt(i) * scale;
        double w = std::max(1.0, std::abs(d));
        if (d >= 0) {
          dc.MoveTo(int(x), y);
          dc.LineTo(int(std::min<double>(x + w, rect.right)), y);
        }
        x += w;
      }
  }
  dc.SelectObject(old);
}

// ---------------------------------------------------------------------------
// Lineweights

namespace {
const OdDb::LineWeight kWeights[] = {OdDb::kLnWt000, OdDb::kLnWt005, OdDb::kLnWt009, OdDb::kLnWt013, OdDb::kLnWt015,
                                     OdDb::kLnWt018, OdDb::kLnWt020, OdDb::kLnWt025, OdDb::kLnWt030, OdDb::kLnWt035,
                                     OdDb::kLnWt040, OdDb::kLnWt050, OdDb::kLnWt053, OdDb::kLnWt060, OdDb::kLnWt070,
                                     OdDb::kLnWt080, OdDb::kLnWt090, OdDb::kLnWt100, OdDb::kLnWt106, OdDb::kLnWt120,
                                     OdDb::kLnWt140, OdDb::kLnWt158, OdDb::kLnWt200, OdDb::kLnWt211};
}

CHxUiLineWeightComboBox::CHxUiLineWeightComboBox() {
  m_imageWidth = HyUiGetCtrlDPISize(40);
  SetUseOther(FALSE);
}

CString CHxUiLineWeightComboBox::LineWeightText(OdDb::LineWeight weight) {
  switch (weight) {
    case OdDb::kLnWtByLayer:
      return L"ByLayer";
    case OdDb::kLnWtByBlock:
      return L"ByBlock";
    case OdDb::kLnWtByLwDefault:
      return L"Default";
    default: {
      CString s;
      s.Format(L"%.2f mm", int(weight) / 100.0);
      return s;
    }
  }
}

OdDb::LineWeight CHxUiLineWeightComboBox::GetItemLineWeight(int index) const {
  INT_PTR c = GetItemCargo(index);
  if (c == CB_ERR || c == HXUI_MRU_OTHER) return OdDb::kLnWtByLwDefault;
  return OdDb::LineWeight(c);
}

int CHxUiLineWeightComboBox::SetCurSelByLineWeight(OdDb::LineWeight weight) {
  int at = FindItemByLineWeight(weight);
  SetCurSel(at);
  m_lastSel = GetCurSel();
  return at;
}

void CHxUiLineWeightComboBox::OnAddItems() {
  if (GetUseByLayer()) AddItemToList(L"ByLayer", 0, OdDb::kLnWtByLayer);
  if (GetUseByBlock()) AddItemToList(L"ByBlock", 0, OdDb::kLnWtByBlock);
  if (m_useDefault) AddItemToList(L"Default", 0, OdDb::kLnWtByLwDefault);
  for (OdDb::LineWeight w : kWeights) AddItemToList(LineWeightText(w), 0, w);
}

void CHxUiLineWeightComboBox::DrawItemImage(CDC& dc, CRect rect, INT_PTR cargo) {
  OdDb::LineWeight w = OdDb::LineWeight(cargo);
  if (w == OdDb::kLnWtByLayer) w = GetCurrentLayerLineWeight();
  if (w < 0) w = OdDb::kLnWt025;  // the default lineweight
  int h = std::clamp(int(int(w) * m_scale + 0.5), 1, std::max(1, rect.Height()));
  int y = (rect.top + rect.bottom - h) / 2;
  dc.FillSolidRect(rect.left, y, rect.Width(), h, RGB(0, 0, 0));
}

// ---------------------------------------------------------------------------
// Plot-style names

CHxUiPlotStyleNamesComboBox::CHxUiPlotStyleNamesComboBox() = default;

void CHxUiPlotStyleNamesComboBox::SetPlotStyleNames(const CStringArray& names) {
  m_names.RemoveAll();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) m_names.Add(names[i]);
  m_namesGiven = true;
  if (::IsWindow(m_hWnd)) AddItems();
}

CString CHxUiPlotStyleNamesComboBox::GetCurrentItemName() const {
  CString s;
  int sel = GetCurSel();
  if (GetItemCargo(sel) != HXUI_MRU_OTHER) GetLBString(sel, s);
  return s;
}

void CHxUiPlotStyleNamesComboBox::OnAddItems() {
  if (GetUseByLayer()) AddItemToList(L"ByLayer", 0, 0);
  if (GetUseByBlock()) AddItemToList(L"ByBlock", 0, 1);
  CStringArray names;
  if (m_namesGiven) {
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i) names.Add(m_names[i]);
  } else if (m_database) {
    OdDbDictionaryPtr dict = OdDbDictionary::cast(m_database->getPlotStyleNameDictionaryId(false).openObject().get());
    if (!dict.isNull())
      for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) names.Add(it->name().c_str());
  }
  bool normal = false;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) normal = normal || names[i].CompareNoCase(L"Normal") == 0;
  if (!normal) AddItemToList(L"Normal", 0, 2);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) AddItemToList(names[i], 0, 3 + i);
}

BOOL CHxUiPlotStyleNamesComboBox::OnSelectOther(int oldSel, int otherIndex, int& newSel) {
  return CHxUiMRUComboBox::OnSelectOther(oldSel, otherIndex, newSel);
}

CHxUiArrowHeadComboBox::CHxUiArrowHeadComboBox() { m_imageWidth = HyUiGetCtrlDPISize(20); }
CHxUiPredefBlockComboBox::CHxUiPredefBlockComboBox() { m_imageWidth = HyUiGetCtrlDPISize(20); }
