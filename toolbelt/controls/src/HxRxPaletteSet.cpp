#include "HxRxPaletteSet.h"

#include "HorizontalPaneFrameWndEx.h"

IMPLEMENT_DYNAMIC(CHxRxPaletteSet, CHyUiPaletteSet)

BEGIN_MESSAGE_MAP(CHxRxPaletteSet, CHyUiPaletteSet)
END_MESSAGE_MAP()

void CHxRxPaletteSet::GetMinSize(CSize& size) const {
  size = CSize(150, 200);
  if (CPane::m_bHandleMinSize && m_hWnd && IsDocked()) CHyUiPaletteSet::GetMinSize(size);
}

int CHxRxPaletteSet::CreateFloat(const wchar_t* title, DWORD style, const RECT& rect, CWnd* parent, DWORD paletteStyle) {
  SetPaletteSetStyle(paletteStyle);
  CSize minSize;
  GetMinSize(minSize);
  CRect r(rect);
  if (r.Width() < minSize.cx) r.right = r.left + minSize.cx;
  if (r.Height() < minSize.cy) r.bottom = r.top + minSize.cy;
  DWORD windowStyle = parent ? (style | WS_CHILD) : style;
  if (!CDockablePane::CreateEx(0, title, parent, r, TRUE, GetPaneId(), windowStyle, AFX_CBRS_REGULAR_TABS, 0xF))
    return 0;
  SetMiniFrameRTC(RUNTIME_CLASS(CHorizontalPaneFrameWndEx));
  return 1;
}
