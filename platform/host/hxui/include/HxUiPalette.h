// The host's dockable bars and palette sets: panes of the host's main frame
// that dock at its sides or float, with the host's own visibility calls.
#pragma once

#include "AfxDocking.h"
#include "hxui.h"

class CHyUiDockControlBar : public CDockablePane {
  DECLARE_DYNAMIC(CHyUiDockControlBar)
  DECLARE_MESSAGE_MAP()
 public:
  // Shows or hides the bar where it is (docked or floating).
  void setVisible(bool visible);
  bool isVisible() const { return IsVisible() != FALSE; }
  BOOL IsFloating() const override { return CDockablePane::IsFloating(); }
  void OnPressCloseButton() override;
};

class CHyUiPaletteSet : public CHyUiDockControlBar {
  DECLARE_DYNAMIC(CHyUiPaletteSet)
  DECLARE_MESSAGE_MAP()
 public:
  explicit CHyUiPaletteSet(int flags = 0) : m_flags(flags) {}
  // Creates the palette set's window as a pane of parent (the host's main
  // frame) with the window style, the rectangle and the palette-set style.
  virtual BOOL Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent, DWORD paletteSetStyle);
  void SetPaletteSetStyle(DWORD style) { m_paletteSetStyle = style; }
  DWORD GetPaletteSetStyle() const { return m_paletteSetStyle; }
  // The smallest size the host lets a palette set have while docked.
  void GetMinSize(CSize& size) const override { size = CSize(HyUiGetCtrlDPISize(100), HyUiGetCtrlDPISize(100)); }
  void SetName(LPCWSTR name) { SetWindowText(name); }
  int GetFlags() const { return m_flags; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  int m_flags;
  DWORD m_paletteSetStyle = 0;
};
