#include "HxLWListBox.h"

#include <cmath>

#include "ResText.h"
#include "hxut.h"
#include "resbuf.h"

IMPLEMENT_DYNAMIC(CHxLWListBox, CListBox)

BEGIN_MESSAGE_MAP(CHxLWListBox, CListBox)
END_MESSAGE_MAP()

namespace {

// The character a virtual key types: letters and digits type themselves
// (their key codes are their characters), the number pad its digits;
// other keys type nothing.
wchar_t charOfKey(UINT key) {
  const UINT kNumPad0 = 0x60;
  if ((key >= L'A' && key <= L'Z') || (key >= L'0' && key <= L'9')) return wchar_t(key);
  if (key >= kNumPad0 && key <= kNumPad0 + 9) return wchar_t(L'0' + (key - kNumPad0));
  return 0;
}

}  // namespace

int hxLineweightBarThickness(int lineweight, double displayScale) {
  int t = 1;
  if (lineweight >= 1) {
    double x = (lineweight * displayScale / 100.0 + 0.5) * 14.0 / 42.0;
    if (x >= 1.0) t = int(std::floor(x));
  }
  return t;
}

void hxLineweightBarRows(int itemTop, int thickness, int& top, int& bottom) {
  if (thickness == 1) {
    top = itemTop + 7;
    bottom = itemTop + 8;
  } else {
    int h = (thickness + 1) / 2;
    top = itemTop - h + 8;
    bottom = itemTop + h + 8;
  }
}

CString hxLineweightText(int lineweight, bool metric) {
  CString s;
  if (metric) s.Format(L"%.2f mm", lineweight / 100.0);
  else s.Format(L"%.3f\"", lineweight / 2540.0);
  return s;
}

int CHxLWListBox::addLineweight(int lineweight) {
  int index = AddString(L"");
  if (index == LB_ERR || index == LB_ERRSPACE) return index;
  SetItemData(index, DWORD_PTR(lineweight));
  return index;
}

int CHxLWListBox::setDefaultLineweight(int lineweight) { return SetItemData(2, DWORD_PTR(lineweight)); }

CString CHxLWListBox::itemLabel(int index) const {
  if (index == 0) return L"ByLayer";
  if (index == 1) return L"ByBlock";
  if (index == 2) return ResText(27438, L"默认").load();
  return hxLineweightText(int(GetItemData(index)), m_metric);
}

void CHxLWListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  const CRect item(dis->rcItem);
  const bool selected = (dis->itemState & ODS_SELECTED) != 0;
  dc->FillSolidRect(&item, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int index = int(dis->itemID);
  if (index == -1) return;
  const int lineweight = int(GetItemData(index));
  const COLORREF ink = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
  int top = 0, bottom = 0;
  hxLineweightBarRows(item.top, hxLineweightBarThickness(lineweight, m_displayScale), top, bottom);
  CRect bar(3, top, 42, bottom);
  dc->FillSolidRect(&bar, ink);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(ink);
  dc->TextOut(46, item.top + 1, itemLabel(index));
}

int CHxLWListBox::VKeyToItem(UINT key, UINT caret) {
  const wchar_t ch = wchar_t(charOfKey(key) & 0xFF);
  // A key that types nothing matches no label: default key handling.
  if (!ch) return -1;
  CString pattern;
  pattern.Format(L"%c*", int(ch));
  const int count = GetCount();
  for (int i = int(caret) + 1; i < count; ++i)
    if (hxutWcMatchEx(itemLabel(i), pattern, 1) == RTNORM) return i;
  for (int i = 0; i < count; ++i)
    if (hxutWcMatchEx(itemLabel(i), pattern, 1) == RTNORM) return i;
  return -1;
}
