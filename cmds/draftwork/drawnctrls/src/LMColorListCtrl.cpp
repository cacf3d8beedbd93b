#include "LMColorListCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CLMColorListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CLMColorListCtrl, CListCtrl)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_NOTIFY_EX(HDN_ENDTRACK, 0, OnHeaderChange)
  ON_NOTIFY_EX(HDN_ITEMCHANGING, 0, OnHeaderChange)
  ON_WM_VSCROLL()
  ON_MESSAGE(CLMColorListCtrl::WM_PASS_ON, OnPassOn)
END_MESSAGE_MAP()

namespace {

const int kMaxColumn = 1000000;
const COLORREF kSelectedText = 0xFFFFFF;
const COLORREF kSelectedBack = 0xDF6F00;  // RGB(0, 111, 223)

}  // namespace

bool hxFitLastColumn(int clientWidth, std::vector<int>& widths, int width) {
  if (widths.empty()) return false;
  int rest = clientWidth;
  for (size_t i = 0; i + 1 < widths.size(); ++i) rest -= widths[i];
  if (rest == width) return false;
  if (rest > 2) {
    widths.back() = rest;
  } else {
    if (widths.size() > 1) widths[widths.size() - 2] -= 3;
    widths.back() = 3;
  }
  return true;
}

CLMColorListCtrl::CLMColorListCtrl() = default;
CLMColorListCtrl::~CLMColorListCtrl() = default;

void CLMColorListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  ModifyStyle(0, LVS_REPORT | LVS_OWNERDRAWFIXED);
}

int CLMColorListCtrl::columnCount() const {
  CHeaderCtrl* header = GetHeaderCtrl();
  return header ? header->GetItemCount() : 0;
}

int CLMColorListCtrl::InsertItem(int row, LPCWSTR text) {
  const size_t columns = size_t(std::max(columnCount(), 0));
  m_textColors[row] = std::vector<COLORREF>(columns, m_defaultTextColor);
  m_backColors[row] = std::vector<COLORREF>(columns, m_defaultBackColor);
  return CListCtrl::InsertItem(row, text);
}

BOOL CLMColorListCtrl::DeleteItem(int row) {
  // The colour rows below move up by one.
  for (Colors* colors : {&m_textColors, &m_backColors}) {
    auto it = colors->find(row);
    if (it == colors->end()) continue;
    for (auto next = std::next(it); next != colors->end(); ++it, ++next) it->second = next->second;
    colors->erase(std::prev(colors->end()));
  }
  m_selectionActive = false;
  m_frameInactive = true;
  return CListCtrl::DeleteItem(row);
}

BOOL CLMColorListCtrl::DeleteAllItems() {
  m_textColors.clear();
  m_backColors.clear();
  m_selected.clear();
  m_selectionActive = false;
  m_frameInactive = true;
  return CListCtrl::DeleteAllItems();
}

BOOL CLMColorListCtrl::GetSubItemRect(int row, int column, int area, CRect& rect) const {
  if (!CListCtrl::GetSubItemRect(row, column, area, rect)) return FALSE;
  if (column == 0) rect.left = 0;
  else rect.left += 1;
  return TRUE;
}

COLORREF CLMColorListCtrl::setCellColor(int row, int column, COLORREF color, ColorMap map) {
  if (column < 0 || column > kMaxColumn) return defaultOf(map);
  std::vector<COLORREF>& cells = colorsOf(map)[row];
  if (size_t(column) < cells.size()) {
    COLORREF old = cells[size_t(column)];
    cells[size_t(column)] = color;
    return old;
  }
  cells.resize(size_t(column), defaultOf(map));
  cells.push_back(color);
  return defaultOf(map);
}

COLORREF CLMColorListCtrl::storedColor(const Colors& colors, int row, int column, COLORREF fallback) const {
  auto it = colors.find(row);
  if (it == colors.end() || column < 0 || size_t(column) >= it->second.size()) return fallback;
  return it->second[size_t(column)];
}

COLORREF CLMColorListCtrl::getCellTextColor(int row, int column) const {
  return storedColor(m_textColors, row, column, m_defaultTextColor);
}

COLORREF CLMColorListCtrl::getCellBackColor(int row, int column) const {
  return storedColor(m_backColors, row, column, m_defaultBackColor);
}

COLORREF CLMColorListCtrl::selectCell(int row, int column) {
  // A cell beyond the rows or columns of the list is refused (also the one
  // just past the end, which has no row to colour).
  if (row < 0 || column < 0 || row >= GetItemCount() || column >= columnCount()) return COLORREF(-1);
  setCellColor(row, column, kSelectedText, kTextColors);
  COLORREF r = setCellColor(row, column, kSelectedBack, kBackColors);
  Invalidate();
  return r;
}

COLORREF CLMColorListCtrl::setCurrentCell(int row, int column) {
  clearSelection();
  const bool none = row == -1 && column == -1;
  m_selectionActive = !none;
  m_frameInactive = none;
  m_anchor = LVHITTESTINFO{};
  m_anchor.iItem = row;
  m_anchor.iSubItem = column;
  m_last = m_anchor;
  if (none) return COLORREF(-1);
  m_selected.emplace_back(row, column);
  return selectCell(row, column);
}

void CLMColorListCtrl::resetColors() {
  for (auto& row : m_textColors) std::fill(row.second.begin(), row.second.end(), m_defaultTextColor);
  for (auto& row : m_backColors) std::fill(row.second.begin(), row.second.end(), m_defaultBackColor);
}

void CLMColorListCtrl::clearSelection() {
  m_selected.clear();
  resetColors();
  if (m_hWnd) Invalidate();
}

int CLMColorListCtrl::getSelectedTexts(std::vector<CString>& texts) const {
  for (const Cell& c : m_selected) texts.push_back(GetItemText(c.first, c.second));
  return int(m_selected.size());
}

void CLMColorListCtrl::getSelectedCells(std::set<Cell>& cells) const {
  cells.insert(m_selected.begin(), m_selected.end());
}

void CLMColorListCtrl::setFocusFrame(bool on) {
  m_focusFrame = on;
  if (on)
    for (const Cell& c : m_selected) selectCell(c.first, c.second);
}

bool CLMColorListCtrl::cellHitTest(CPoint screen, LVHITTESTINFO& hit) {
  CPoint p = screen;
  ScreenToClient(&p);
  if (CHeaderCtrl* header = GetHeaderCtrl()) {
    CRect hr;
    header->GetWindowRect(&hr);
    if (p.y < hr.Height()) return false;
  }
  hit = LVHITTESTINFO{};
  hit.pt = p;
  SubItemHitTest(&hit);
  return hit.iItem >= 0 && hit.iSubItem >= 0;
}

void CLMColorListCtrl::selectRange(const LVHITTESTINFO& from, const LVHITTESTINFO& to) {
  const int r0 = std::min(from.iItem, to.iItem), r1 = std::max(from.iItem, to.iItem);
  const int c0 = std::min(from.iSubItem, to.iSubItem), c1 = std::max(from.iSubItem, to.iSubItem);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      m_selected.emplace_back(r, c);
      selectCell(r, c);
    }
}

BOOL CLMColorListCtrl::PreTranslateMessage(MSG* msg) {
  if (msg->hwnd != m_hWnd) return CListCtrl::PreTranslateMessage(msg);
  switch (msg->message) {
    case WM_KEYDOWN:
      if (msg->wParam == VK_SHIFT) m_shift = true;
      break;
    case WM_KEYUP:
      if (msg->wParam == VK_SHIFT) m_shift = false;
      break;
    case WM_LBUTTONDOWN: {
      m_buttonDown = true;
      CPoint screen(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
      ClientToScreen(&screen);
      const bool shift = m_shift || (msg->wParam & MK_SHIFT);
      LVHITTESTINFO hit;
      if (cellHitTest(screen, hit)) {
        if (shift && m_selectionActive) {
          clearSelection();
          if (CWnd* parent = GetParent()) parent->SendMessage(WM_RANGE_SELECTED, 0, 0);
          m_last = hit;
          selectRange(m_anchor, m_last);
          m_shift = true;
          m_selectionActive = true;
          m_frameInactive = false;
          return TRUE;
        }
        clearSelection();
        m_anchor = hit;
        m_last = hit;
        m_selectionActive = true;
        m_selected.emplace_back(hit.iItem, hit.iSubItem);
        selectCell(hit.iItem, hit.iSubItem);
      } else {
        if (m_selectionActive) {
          clearSelection();
          m_anchor = m_last;
          Invalidate();
        }
        m_frameInactive = true;
      }
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      m_buttonDown = false;
      break;
    case WM_RBUTTONDOWN: {
      m_buttonDown = true;
      CPoint screen(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
      ClientToScreen(&screen);
      LVHITTESTINFO hit;
      // A right click on a selected cell keeps the selection.
      if (cellHitTest(screen, hit) && getCellTextColor(hit.iItem, hit.iSubItem) != kSelectedText) {
        clearSelection();
        m_anchor = hit;
        m_last = hit;
        m_selectionActive = true;
        m_frameInactive = false;
        m_selected.emplace_back(hit.iItem, hit.iSubItem);
        selectCell(hit.iItem, hit.iSubItem);
      }
      break;
    }
    default:
      break;
  }
  return CListCtrl::PreTranslateMessage(msg);
}

void CLMColorListCtrl::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  const int saved = dc->SaveDC();
  const int row = int(dis->itemID);
  const int columns = columnCount();
  for (int col = 0; col < columns; ++col) {
    COLORREF text = m_coloring ? getCellTextColor(row, col) : m_defaultTextColor;
    COLORREF back = m_coloring ? getCellBackColor(row, col) : m_defaultBackColor;
    CRect cell;
    if (!GetSubItemRect(row, col, LVIR_LABEL, cell)) continue;
    CRect textRect = cell;
    textRect.left = cell.left + 5;
    dc->FillSolidRect(&cell, back);
    dc->SetTextColor(text);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(GetItemText(row, col), &textRect, m_textFormat);
    if (m_coloring && m_focusFrame && m_selectionActive && row == m_anchor.iItem && col == m_anchor.iSubItem) {
      // A dotted frame: red while active, black while inactive.
      const COLORREF frame = m_frameInactive ? RGB(0, 0, 0) : RGB(255, 0, 0);
      for (int y = cell.top; y < cell.bottom; y += 2) {
        dc->SetPixel(cell.left, y, frame);
        dc->SetPixel(cell.right - 1, y, frame);
      }
      for (int x = cell.left; x < cell.right; x += 2) dc->SetPixel(x, cell.top, frame);
    }
  }
  dc->RestoreDC(saved);
}

void CLMColorListCtrl::fitLastColumn(int column, int width) {
  const int columns = columnCount();
  if (columns == 0 || column != columns - 1) return;
  CRect client;
  GetClientRect(&client);
  std::vector<int> widths;
  for (int i = 0; i < columns; ++i) widths.push_back(GetColumnWidth(i));
  if (!hxFitLastColumn(client.Width(), widths, width)) return;
  if (columns > 1) SetColumnWidth(columns - 2, widths[size_t(columns) - 2]);
  SetColumnWidth(columns - 1, widths.back());
}

void CLMColorListCtrl::OnPaint() {
  fitLastColumn(columnCount() - 1, -1);
  // Double-buffered: the rows are drawn into a white memory bitmap and the
  // part below the header is copied to the screen.
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CDC mem;
  mem.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  CBitmap* old = mem.SelectObject(&bitmap);
  mem.FillSolidRect(&client, RGB(255, 255, 255));
  if (CFont* font = GetFont()) mem.SelectObject(font);
  const int top = std::max(GetTopIndex(), 0);
  const int last = std::min(GetItemCount(), top + GetCountPerPage() + 1);
  for (int i = top; i < last; ++i) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTVIEW;
    dis.CtlID = UINT(GetDlgCtrlID());
    dis.itemID = UINT(i);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = m_hWnd;
    dis.hDC = mem.m_hDC;
    CRect r;
    CListCtrl::GetItemRect(i, &r, LVIR_BOUNDS);
    dis.rcItem = r;
    DrawItem(&dis);
  }
  int headerHeight = 0;
  if (CHeaderCtrl* header = GetHeaderCtrl()) {
    CRect hr;
    header->GetWindowRect(&hr);
    headerHeight = hr.Height();
  }
  dc.BitBlt(0, headerHeight, client.Width(), client.Height() - headerHeight, &mem, 0, headerHeight, SRCCOPY);
  mem.SelectObject(old);
}

BOOL CLMColorListCtrl::OnHeaderChange(UINT, NMHDR* nm, LRESULT* result) {
  NMHEADER* h = reinterpret_cast<NMHEADER*>(nm);
  int width = -1;
  if (h->pitem && (h->pitem->mask & HDI_WIDTH)) width = h->pitem->cxy;
  fitLastColumn(h->iItem, width);
  Invalidate();
  *result = 0;
  return FALSE;
}

void CLMColorListCtrl::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  if (CWnd* parent = GetParent())
    if (parent->SendMessage(WM_BEFORE_VSCROLL, MAKEWPARAM(code, pos), 0)) return;
  CListCtrl::OnVScroll(code, pos, bar);
}

LRESULT CLMColorListCtrl::OnPassOn(WPARAM wParam, LPARAM lParam) {
  CWnd* parent = GetParent();
  return parent ? parent->SendMessage(WM_PASS_ON, wParam, lParam) : 0;
}
