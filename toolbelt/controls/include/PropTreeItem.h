// One row of the property tree: its label, info text, value bookkeeping
// and tree links; it paints itself and its expanded descendants, and the
// tree drives every kind of row through its virtual operations. A plain
// item is a row without an editor (category captions, the invisible root);
// the editing kinds derive from it together with a control class.
//
// Values that an item hands out as the address of its text (the edit
// kinds' GetItemValue, the combo kinds' text) are pointer-sized.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxWin.h"

class CDC;
class CPropTree;

class AFX_EXT_CLASS CPropTreeItem {
 public:
  enum TreeItemClass { kPlain = 1, kEdit = 2, kStatic = 3, kCombo = 4, kMulCombo = 5, kEditButton = 11, kEditSpin = 12, kComboBool = 17 };
  // State bits.
  enum { kSelected = 0x01, kExpanded = 0x02, kCheckBox = 0x04, kChecked = 0x08, kReadOnly = 0x20 };

  CPropTreeItem();
  CPropTreeItem(const CPropTreeItem& other);
  CPropTreeItem& operator=(const CPropTreeItem& other);
  virtual ~CPropTreeItem();

  virtual TreeItemClass GetTreeItemClass() const { return kPlain; }
  virtual BOOL IsReadOnly() { return (m_dwState & kReadOnly) != 0; }
  virtual void ReadOnly(BOOL readOnly = TRUE);
  // Closes the activation; the owner hears of the value (ItemCommitted)
  // once per activation and never for a read-only item.
  virtual void CommitChanges();
  // The item stands for several different values.
  virtual void SetItemMul();
  virtual BOOL DestroyWindow() { return TRUE; }
  virtual void DrawAttribute(CDC* dc, const RECT& rc);
  virtual LONG GetHeight() { return 20; }
  virtual LONG_PTR GetItemValue() { return m_lValue; }
  virtual void SetItemValue(const char* text) {}
  virtual void SetItemValue(double value) {}
  virtual void SetItemValue(LONG_PTR value) { m_lValue = value; }
  virtual LONG_PTR GetItemExtendData() { return m_lExtendData; }
  virtual void SetItemExtendData(LONG_PTR data) { m_lExtendData = data; }
  virtual void OnMove() {}
  virtual void OnRefresh() {}
  virtual void OnCommit() {}
  virtual void OnActivate() {}
  virtual BOOL IsNeedTip() { return m_bNeedTip; }

  void Activate();
  void Check(BOOL checked = TRUE);
  void Expand(BOOL expand = TRUE);
  void Select(BOOL select = TRUE);
  void HasCheckBox(BOOL has = TRUE);
  BOOL IsChecked() const { return (m_dwState & kChecked) != 0; }
  BOOL IsExpanded() const { return (m_dwState & kExpanded) != 0; }
  BOOL IsSelected() const { return (m_dwState & kSelected) != 0; }
  BOOL IsCheckBox() const { return (m_dwState & kCheckBox) != 0; }
  BOOL IsActivated() const { return m_bActivated; }
  // A category caption: a child of the tree's root.
  BOOL IsRootLevel() const;
  // Points in content coordinates.
  BOOL HitExpand(const POINT& pt) const;
  BOOL HitCheckBox(const POINT& pt) const;

  LPCWSTR GetLabelText() const { return m_sLabel; }
  void SetLabelText(LPCWSTR text) { m_sLabel = text ? text : L""; }
  LPCWSTR GetInfoText() const { return m_sInfo; }
  void SetInfoText(LPCWSTR text) { m_sInfo = text ? text : L""; }
  const CString& GetMulChar() const { return m_sMulChar; }
  CString GetAttribText() const { return m_sAttribText; }
  CRect GetAttribTextShowRect() const { return m_rcAttribute; }
  const RECT& GetRect() const { return m_rcAttribute; }
  const POINT& GetLocation() const { return m_loc; }
  UINT GetCtrlID() const { return m_nCtrlID; }
  void SetCtrlID(UINT id) { m_nCtrlID = id; }
  DWORD GetItemClass() const { return m_dwItemClass; }
  BOOL IsMul() const { return m_bMul; }

  CPropTreeItem* GetParent() const { return m_pParent; }
  void SetParent(CPropTreeItem* item) { m_pParent = item; }
  CPropTreeItem* GetSibling() const { return m_pSibling; }
  void SetSibling(CPropTreeItem* item) { m_pSibling = item; }
  CPropTreeItem* GetChild() const { return m_pChild; }
  void SetChild(CPropTreeItem* item) { m_pChild = item; }
  CPropTreeItem* GetNextVisible() const { return m_pVis; }
  // Also links the item back to this one.
  void SetNextVisible(CPropTreeItem* item);
  CPropTreeItem* GetPreVisible() const { return m_pPreVis; }
  void SetPreVisible(CPropTreeItem* item) { m_pPreVis = item; }
  CPropTree* GetPropOwner() const { return m_pProp; }
  void SetPropOwner(CPropTree* tree) { m_pProp = tree; }

  // This row and its expanded descendants.
  LONG GetTotalHeight();
  // Paints the row (rc: the list's client area less 2; x the indent; y the
  // row's top in content coordinates) and its expanded descendants; adds
  // them to the tree's visible list; the height used.
  LONG DrawItem(CDC* dc, const RECT& rc, LONG x, LONG y);

 protected:
  CPropTree* m_pProp = nullptr;
  CString m_sLabel;
  CString m_sInfo;
  POINT m_loc{0, 0};
  RECT m_rcAttribute{0, 0, 0, 0};
  CString m_sAttribText;
  BOOL m_bNeedTip = FALSE;
  LONG_PTR m_lValue = 0;
  UINT m_nCtrlID = 0;
  DWORD m_dwItemClass = kPlain;
  LONG_PTR m_lExtendData = 0;
  CString m_sMulChar;
  BOOL m_bMul = FALSE;
  DWORD m_dwState = 0;
  BOOL m_bActivated = FALSE;
  BOOL m_bCommitted = FALSE;
  RECT m_rcExpand{0, 0, 0, 0};
  RECT m_rcCheckbox{0, 0, 0, 0};
  CPropTreeItem* m_pParent = nullptr;
  CPropTreeItem* m_pSibling = nullptr;
  CPropTreeItem* m_pChild = nullptr;
  CPropTreeItem* m_pVis = nullptr;
  CPropTreeItem* m_pPreVis = nullptr;
};

#pragma GCC visibility pop
