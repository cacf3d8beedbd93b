// A combo box that shows a tip with the full text of an entry whenever the
// text does not fit (in the closed combo, in its edit part and over each
// entry of the dropped list), or a tip text of the caller's choosing. It
// can mark entries as not selectable and align the dropped list to the
// right or the centre of the combo. All combo boxes of this kind share one
// tip window, one tip font and the maps of their subclassed parts.
#pragma once

#include <unordered_map>
#include <vector>

#include "AfxCtrls.h"

class CLMTipComboBox : public CComboBox {
  DECLARE_DYNAMIC(CLMTipComboBox)
  DECLARE_MESSAGE_MAP()

 public:
  enum { kTipTimer = 1, kTipMilliseconds = 9000 };
  CLMTipComboBox();
  ~CLMTipComboBox() override;

  // 0 left, 1 right-aligned with the combo, 2 centred on it.
  int m_listAlignment = 0;
  // Parts are subclassed and tips shown only while this is 1.
  int m_tipsEnabled = 1;
  // Entries that cannot be chosen.
  std::vector<unsigned> m_disabledEntries;
  // Tip texts of chosen entries.
  std::unordered_map<int, CString> m_tipTexts;

  // Subclasses the list and edit parts the combo has (the headless window
  // system's combo boxes have none of their own) and takes the drop
  // button's rectangle.
  void subclassParts();
  // Subclasses given part windows (null for a part the combo lacks).
  void attachParts(HWND list, HWND edit, const RECT& dropButton);
  // Places the dropped list as the alignment says.
  void positionDropList();
  bool isDisabledEntry(int index) const;

  // The shared tip window and its state (for the owner and tests).
  static HWND tipWindow();
  static int lastTipEntry();
  static size_t subclassedWindowCount();
  // Destroys the tip window and empties the maps when only the tip window
  // is left in them.
  static void destroyTipWindowIfLast();

  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}

 protected:
  void PreSubclassWindow() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override { return CComboBox::PreCreateWindow(cs); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    return CComboBox::WindowProc(message, wParam, lParam);
  }
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnMouseMove(UINT flags, CPoint pt);
  afx_msg void OnLButtonDown(UINT flags, CPoint pt);
  afx_msg BOOL OnDropDown() { return TRUE; }
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
  afx_msg void OnDestroy() { CComboBox::OnDestroy(); }
  afx_msg void OnMouseHover(UINT flags, CPoint pt);
  afx_msg void OnMouseLeave();

 private:
  static LRESULT CALLBACK listProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK tipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static void createTipWindow();
  static bool showTip(HWND over, const CString& text, const RECT& area, bool ownTip, bool keepBottom);
  static void hideTip();
  static void trackMouse(HWND hwnd, LPARAM lParam);
  void showListTip(HWND list, CPoint pt);

  RECT m_dropButton{0, 0, 0, 0};
  HWND m_list = nullptr;
  HWND m_edit = nullptr;
};
