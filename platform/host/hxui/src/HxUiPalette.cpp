#include "HxUiPalette.h"

IMPLEMENT_DYNAMIC(CHyUiDockControlBar, CDockablePane)
IMPLEMENT_DYNAMIC(CHyUiPaletteSet, CHyUiDockControlBar)

BEGIN_MESSAGE_MAP(CHyUiDockControlBar, CDockablePane)
END_MESSAGE_MAP()

void CHyUiDockControlBar::setVisible(bool visible) { ShowPane(visible ? TRUE : FALSE, FALSE, visible ? TRUE : FALSE); }

void CHyUiDockControlBar::OnPressCloseButton() { CDockablePane::OnPressCloseButton(); }

BEGIN_MESSAGE_MAP(CHyUiPaletteSet, CHyUiDockControlBar)
  ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CHyUiPaletteSet::Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent, DWORD paletteSetStyle) {
  SetPaletteSetStyle(paletteSetStyle);
  return CDockablePane::CreateEx(0, title, parent, rect, (style & CBRS_GRIPPER) != 0, GetPaneId(), style,
                                 AFX_CBRS_REGULAR_TABS, AFX_DEFAULT_DOCKING_PANE_STYLE);
}

int CHyUiPaletteSet::OnCreate(LPCREATESTRUCT cs) { return CHyUiDockControlBar::OnCreate(cs); }
