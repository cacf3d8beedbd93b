// Rows of the property tree that choose their value from a list: an
// owner-drawn drop-down whose entries carry their value as item data (with
// ready-made two-choice lists), and one on the multi-column combo box. The
// combo box itself is the row's editor, a child of the tree's list window
// with the item's control id; the item must be inserted in a tree before
// its combo window is created.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "MultiColumnComboBox.h"
#include "PropTree.h"

class AFX_EXT_CLASS CPropTreeItemCombo : public CComboBox, public CPropTreeItem {
 public:
  // The two-choice lists of CreateComboBoxBool.
  enum TextType { kYesNo = 1, kOnOff = 2, kVisibleHidden = 3, kYesNoInverse = 4, kOffOn = 5 };

  CPropTreeItemCombo();
  ~CPropTreeItemCombo() override;

  TreeItemClass GetTreeItemClass() const override { return TreeItemClass(m_dwItemClass); }
  void CommitChanges() override;
  void SetItemMul() override;
  void DrawAttribute(CDC* dc, const RECT& rc) override;
  LONG_PTR GetItemValue() override { return m_lComboItem; }
  void SetItemValue(LONG_PTR value) override;
  void SetItemValue(const char* text) override {}
  void SetItemValue(double value) override {}
  void OnMove() override;
  void OnRefresh() override;
  void OnCommit() override;
  void OnActivate() override;

  BOOL CreateComboBox(DWORD style = WS_CHILD | WS_VSCROLL | CBS_SORT | CBS_DROPDOWNLIST);
  BOOL CreateComboBoxBool(TextType type = kYesNo);
  LONG GetDropDownHeight() const { return m_lDropDownHeight; }
  void SetDropDownHeight(LONG height) { m_lDropDownHeight = height; }
  // The first entry whose item data is data, or -1.
  LONG FindCBData(LONG_PTR data);

  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return -1; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKillfocus();
  afx_msg void OnSelchange() {}
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

  LONG_PTR m_lComboItem = 0;
  LONG m_lDropDownHeight = 100;
};

class AFX_EXT_CLASS CPropTreeItemMulCombo : public CMultiColumnComboBox, public CPropTreeItem {
 public:
  CPropTreeItemMulCombo();
  explicit CPropTreeItemMulCombo(CWnd* notify);
  ~CPropTreeItemMulCombo() override;

  // Values are taken only when the owner calls OnCommit.
  void CommitChanges() override {}
  void SetItemMul() override;
  void DrawAttribute(CDC* dc, const RECT& rc) override;
  // The address of the item's text (kept as the value too).
  LONG_PTR GetItemValue() override;
  void SetItemValue(LONG_PTR value) override;
  void SetItemValue(const char* text) override {}
  void SetItemValue(double value) override {}
  void OnMove() override;
  void OnRefresh() override;
  void OnCommit() override;
  void OnActivate() override;

  BOOL CreateComboBox(DWORD style);
  LONG FindCBData(LONG_PTR data, LONG start = 0);
  int GetItemSelect();
  LONG GetDropDownHeight() const { return m_lDropDownHeight; }
  void SetDropDownHeight(LONG height) { m_lDropDownHeight = height; }
  virtual void SetWindowTextW(LPCWSTR text);
  const CString& GetText() const { return m_sText; }

 protected:
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKillfocus();
  afx_msg void OnSelchange();
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

  CString m_sText;
  LONG m_lDropDownHeight = 200;
  CWnd* m_pNotify = nullptr;
};

#pragma GCC visibility pop
