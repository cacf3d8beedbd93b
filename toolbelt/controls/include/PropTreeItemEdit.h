// Rows of the property tree edited in a text field: an edit, a static text
// (read-only, taking the keyboard without showing an editor), an edit with
// a button and an edit with a spin control (containers holding an in-place
// edit). Each editor is created on the row's first activation as a child
// of the tree's list window with the item's control id, and reused.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "PropTree.h"

class AFX_EXT_CLASS CPropTreeItemEdit : public CEdit, public CPropTreeItem {
 public:
  enum ValueFormat { ValueFormatNumber = 0, ValueFormatText = 1, ValueFormatFloatPointer = 2 };

  CPropTreeItemEdit();
  ~CPropTreeItemEdit() override;

  BOOL IsReadOnly() override { return m_bEditReadOnly; }
  void ReadOnly(BOOL readOnly = TRUE) override { m_bEditReadOnly = readOnly; }
  // Takes the typed text: a number format refuses characters other than
  // digits, '.' and '-' (the old text comes back, the editor stays open);
  // an unchanged text or the mixed-value text only closes the editor.
  void CommitChanges() override;
  void SetItemMul() override;
  void DrawAttribute(CDC* dc, const RECT& rc) override;
  // The address of the edit text.
  LONG_PTR GetItemValue() override;
  void SetItemValue(const char* text) override;
  // Appends the number in the drawing's units.
  void SetItemValue(double value) override;
  // Integer: the number; real: the address of a double; text: the address
  // of a wide text.
  void SetItemValue(LONG_PTR value) override;
  void OnMove() override;
  void OnRefresh() override;
  void OnCommit() override;
  void OnActivate() override;

  void SetValueFormat(ValueFormat format) { m_nFormat = format; }
  void SetFloatValuePoint(int places) { m_nFloatPoint = places; }
  void SetAsPassword(BOOL password) { m_bPassword = password; }
  virtual void SetEditReadOnly(BOOL readOnly) { m_bEditReadOnly = readOnly; }
  const CString& GetEditText() const { return m_sEdit; }
  double GetRealValue() const { return m_dValue; }

 protected:
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKillfocus();
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
  void place(UINT flags);

  CString m_sEdit;
  double m_dValue = 0.0;
  int m_nFloatPoint = 4;
  ValueFormat m_nFormat = ValueFormatText;
  BOOL m_bPassword = FALSE;
  BOOL m_bEditReadOnly = FALSE;
};

class AFX_EXT_CLASS CPropTreeItemStatic : public CEdit, public CPropTreeItem {
 public:
  CPropTreeItemStatic();
  ~CPropTreeItemStatic() override;

  void CommitChanges() override;
  void SetItemMul() override;
  void DrawAttribute(CDC* dc, const RECT& rc) override;
  LONG_PTR GetItemValue() override { return LONG_PTR(m_sAttribute.GetString()); }
  void SetItemValue(const char* text) override;
  void SetItemValue(double value) override;
  void SetItemValue(LONG_PTR value) override;
  void OnActivate() override;
  const CString& GetText() const { return m_sAttribute; }

 protected:
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnKillfocus();
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

  CString m_sAttribute;
};

// The edit inside the two container rows: Enter and Tab go to the
// container (WM_PROPTREE_EDITKEY, lParam 0 for Enter, 1 for Tab).
class AFX_EXT_CLASS CPropTreeInPlaceEdit : public CEdit {
 public:
  // Stores the narrow text (converted).
  void SetItemValue(const char* text);
  // The address of the stored text.
  virtual LONG_PTR GetItemValue() { return LONG_PTR(m_sText.GetString()); }
  virtual void SetEditReadOnly(BOOL readOnly) { m_bReadOnly = readOnly; }
  virtual BOOL IsReadOnly() { return m_bReadOnly; }
  CString m_sText;

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
  BOOL m_bReadOnly = FALSE;
};

class AFX_EXT_CLASS CPropTreeItemEditButtonWnd : public CWnd, public CPropTreeItem {
 public:
  CPropTreeItemEditButtonWnd();
  ~CPropTreeItemEditButtonWnd() override;

  // Values are taken only when the owner calls OnCommit.
  void CommitChanges() override {}
  void SetItemMul() override;
  BOOL DestroyWindow() override;
  void DrawAttribute(CDC* dc, const RECT& rc) override;
  LONG_PTR GetItemValue() override { return m_edit.GetItemValue(); }
  void SetItemValue(const char* text) override;
  void OnMove() override;
  void OnCommit() override;
  void OnActivate() override;

  virtual void SetEditReadOnly(BOOL readOnly) { m_edit.SetEditReadOnly(readOnly); }
  void SetButtonBmp(UINT id) { m_nBmpId = id; }
  CPropTreeInPlaceEdit& GetInPlaceEdit() { return m_edit; }
  CButton& GetButton() { return m_button; }
  const CString& GetText() const { return m_sText; }

 protected:
  void PreSubclassWindow() override { CWnd::PreSubclassWindow(); }
  void layout(UINT flags);
  afx_msg void OnEditKillFocus();
  afx_msg void OnButtonKillFocus();
  afx_msg void OnButtonClicked();
  afx_msg LRESULT OnEditKey(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CPropTreeInPlaceEdit m_edit;
  CButton m_button;
  CRect m_rcEdit;
  CRect m_rcButton;
  UINT m_nBmpId = 0;
  CString m_sText;
};

class AFX_EXT_CLASS CPropTreeItemEditSpinWnd : public CWnd, public CPropTreeItem {
 public:
  CPropTreeItemEditSpinWnd();
  ~CPropTreeItemEditSpinWnd() override;

  // Values are taken only when the owner calls OnCommit.
  void CommitChanges() override {}
  void SetItemMul() override;
  BOOL DestroyWindow() override;
  void DrawAttribute(CDC* dc, const RECT& rc) override;
  LONG_PTR GetItemValue() override { return 0; }
  void SetItemValue(const char* text) override;
  void SetItemValue(int) {}
  void OnMove() override;
  void OnCommit() override;
  void OnActivate() override;

  void SetSpinRange(int lower, int upper) {
    m_nLower = lower;
    m_nUpper = upper;
  }
  CPropTreeInPlaceEdit& GetInPlaceEdit() { return m_edit; }
  CSpinButtonCtrl& GetSpin() { return m_spin; }
  const CString& GetText() const { return m_sText; }

 protected:
  void PreSubclassWindow() override { CWnd::PreSubclassWindow(); }
  void layout(UINT flags);
  afx_msg void OnEditKillFocus();
  afx_msg void OnDeltaPos(NMHDR* nm, LRESULT* result);
  afx_msg LRESULT OnEditKey(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CPropTreeInPlaceEdit m_edit;
  CSpinButtonCtrl m_spin;
  CRect m_rcEdit;
  CRect m_rcSpin;
  CString m_sText;
  int m_nLower = 0;
  int m_nUpper = 0;
};

#pragma GCC visibility pop
