#include "MultiColumnComboBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMultiColumnComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CMultiColumnComboBox, CComboBox)
  ON_WM_CREATE()
END_MESSAGE_MAP()

void CMultiColumnComboBox::clearRows() {
  for (INT_PTR i = 0; i < m_rows.GetSize(); ++i) delete m_rows[i];
  m_rows.RemoveAll();
}

int CMultiColumnComboBox::OnCreate(LPCREATESTRUCT cs) {
  if (CComboBox::OnCreate(cs) == -1) return -1;
  LOGFONTW lf{};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
  UINT h = UINT(std::abs(int(lf.lfHeight)) + 2);
  SetItemHeight(-1, h);
  SetItemHeight(0, h);
  return 0;
}

int CMultiColumnComboBox::GetStringSize(const CString& text) {
  CClientDC dc(this);
  CFont* font = GetFont();
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  int w = dc.GetTextExtent(text + L"  ").cx;
  if (old) dc.SelectObject(old);
  return w;
}

int CMultiColumnComboBox::GetStringHigh(const CString& text) {
  CClientDC dc(this);
  CFont* font = GetFont();
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  int h = dc.GetTextExtent(text).cy;
  if (old) dc.SelectObject(old);
  return h;
}

int CMultiColumnComboBox::GetColumnWidth(int column) const {
  return (column >= 0 && column < m_columnWidths.GetSize()) ? m_columnWidths[column] : 0;
}

void CMultiColumnComboBox::updateDroppedWidth() {
  int sum = 0;
  for (INT_PTR i = 0; i < m_columnWidths.GetSize(); ++i) sum += m_columnWidths[i];
  SetDroppedWidth(UINT(sum + ::GetSystemMetrics(SM_CXVSCROLL)));
}

int CMultiColumnComboBox::AddString(CStringArray& row) {
  if (m_nColumnCount == -1) {
    m_nColumnCount = int(row.GetSize());
    m_columnWidths.RemoveAll();
    for (int i = 0; i < m_nColumnCount; ++i) m_columnWidths.Add(0);
    if (m_nColumnCount == 0) return -1;
  }
  if (m_nColumnCount == 0 || row.GetSize() != m_nColumnCount) return -1;
  m_scratch.Copy(row);
  auto* copy = new CStringArray;
  copy->Copy(row);
  m_rows.Add(copy);
  for (int i = 0; i < m_nColumnCount; ++i) m_columnWidths[i] = std::max(m_columnWidths[i], GetStringSize((*copy)[i]));
  updateDroppedWidth();
  return CComboBox::AddString((*copy)[0]);
}

int CMultiColumnComboBox::InsertString(int index, CStringArray& row) {
  if (m_nColumnCount == -1 || row.GetSize() == 0) return -1;
  // A row shorter than the column count is refused (it would leave cells
  // that drawing reads missing).
  if (row.GetSize() < m_nColumnCount) return -1;
  if (index < 0 || index >= m_rows.GetSize()) return -1;
  auto* copy = new CStringArray;
  for (int i = 0; i < m_nColumnCount; ++i) copy->Add(row[i]);
  m_rows.InsertAt(index, copy);
  for (int i = 0; i < m_nColumnCount; ++i) m_columnWidths[i] = std::max(m_columnWidths[i], GetStringSize((*copy)[i]));
  updateDroppedWidth();
  return CComboBox::InsertString(index, (*copy)[0]);
}

int CMultiColumnComboBox::DeleteString(UINT index) {
  if (m_nColumnCount == -1 || INT_PTR(index) >= m_rows.GetSize()) return -1;
  delete m_rows[INT_PTR(index)];
  m_rows.RemoveAt(INT_PTR(index));
  for (int i = 0; i < m_nColumnCount; ++i) {
    m_columnWidths[i] = 0;
    for (INT_PTR r = 0; r < m_rows.GetSize(); ++r) m_columnWidths[i] = std::max(m_columnWidths[i], GetStringSize((*m_rows[r])[i]));
  }
  updateDroppedWidth();
  return CComboBox::DeleteString(index);
}

void CMultiColumnComboBox::ResetContent() {
  clearRows();
  m_nColumnCount = -1;
  m_columnWidths.RemoveAll();
  CComboBox::ResetContent();
}

CString CMultiColumnComboBox::GetItemText(int index) const {
  if (index < 0 || index >= GetCount()) return CString();
  if (index < m_rows.GetSize() && m_rows[index]->GetSize() > 0) return (*m_rows[index])[0];
  // An entry added to the box directly has no row: its own string.
  CString text;
  GetLBText(index, text);
  return text;
}

CString CMultiColumnComboBox::GetCurText() const {
  int sel = GetCurSel();
  return sel < 0 ? CString() : GetItemText(sel);
}

int CMultiColumnComboBox::DrawThisText(CDC* dc, CRect rect, int column, int row) {
  rect.top += 1;
  CString text;
  if (column >= 0 && row >= 0 && row < m_rows.GetSize() && column < m_rows[row]->GetSize()) text = (*m_rows[row])[column];
  if (text.IsEmpty()) return 0;
  dc->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
  return GetColumnWidth(column);
}

CRect CMultiColumnComboBox::OnDrawThisText(CDC* dc, CRect rc, int itemId) {
  CRect running(rc.left, rc.top, rc.left + 1, rc.bottom);
  for (int col = 0; col < m_nColumnCount; ++col) {
    if (col + 1 < m_nColumnCount) {
      int x = running.right + 2;
      int w = DrawThisText(dc, CRect(x, rc.top, x + GetColumnWidth(col), rc.bottom), col, itemId);
      running = CRect(running.right, rc.top, running.right + w, rc.bottom);
      dc->MoveTo(running.right, rc.top);
      dc->LineTo(running.right, rc.bottom);
    } else {
      int x = running.right + 4;
      DrawThisText(dc, CRect(x, rc.top, x + 300, rc.bottom), col, itemId);
      running = CRect(running.right, rc.top, rc.right - 1, rc.bottom);
    }
  }
  return running;
}

void CMultiColumnComboBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!dis || int(dis->itemID) < 0 || int(dis->itemID) > GetCount()) return;
  CDC* dc = CDC::FromHandle(dis->hDC);
  CRect rc(dis->rcItem);
  if (dis->itemState & ODS_SELECTED) {
    dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
    CRect fill(rc.left + 1, rc.top, rc.right - 2, rc.bottom);
    dc->FillRect(fill, CBrush::FromHandle(::GetSysColorBrush(COLOR_HIGHLIGHT)));
  } else {
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc->FillRect(rc, CBrush::FromHandle(::GetSysColorBrush(COLOR_WINDOW)));
  }
  int item = int(dis->itemID);
  if (item < m_rows.GetSize()) {
    OnDrawThisText(dc, rc, item);
  } else {
    // An entry without a row (a text the box was given directly) shows its
    // string in the first column.
    CRect cell(rc.left + 3, rc.top + 1, rc.right, rc.bottom);
    dc->DrawText(GetItemText(item), cell, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
  }
}

void CMultiColumnComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CMultiColumnComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return -1; }
