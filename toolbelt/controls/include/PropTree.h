// The property tree: a scrolling column of labelled rows arranged as a
// tree. Top-level rows are category captions; the rows under them are
// properties whose value column gets an in-place editor when the row is
// activated. The owner (the parent window) creates the tree, inserts items
// (PropTreeItem.h and the kinds in PropTreeItemEdit.h, PropTreeItemCombo.h)
// and hears of the user's actions through WM_NOTIFY records.
//
// Four windows: the tree (focus, scroll origin, splitter, fonts,
// notifications), its list window (paints through a back buffer, scrolls,
// takes keys and the mouse; the editors are its children), the title tip
// (shows a value too wide for its column) and an information pane the tree
// keeps but never creates.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AfxCtrls.h"
#include "PropTreeItem.h"

// The tree's window style bit that lets it notify its owner.
#define PTS_NOTIFY 0x00000001

// Notification codes (WM_NOTIFY to the tree's parent, with NMPROPTREE).
enum : int {
  PTN_ITEMINSERTED = -1101,
  PTN_ITEMDELETING = -1102,   // non-zero reply: the owner keeps the item
  PTN_ITEMCOMMITTED = -1105,
  PTN_BUTTONCLICKED = -1106,
  PTN_FOCUSCHANGED = -1107,
  PTN_EXPANDQUERY = -1108,    // non-zero reply vetoes
  PTN_SPLITTERQUERY = -1109,  // non-zero reply vetoes
  PTN_ACTIVATEQUERY = -1110,  // non-zero reply vetoes
  PTN_CHECKTOGGLED = -1112,
  PTN_COMBOCOMMITTED = -1113,
  PTN_SPINACTIVATED = -1115,
  PTN_EDITORLEFT = -1116,
};

struct NMPROPTREE {
  NMHDR hdr;
  CPropTreeItem* pItem;
};

// The private message an editor's in-place edit sends its container for
// Enter (lParam 0) and Tab (lParam 1).
#define WM_PROPTREE_EDITKEY (WM_USER + 300)
// The message a multi-column item sends its notify window on commit.
#define WM_PROPTREE_MULCOMMIT (WM_USER + 200)

class CPropTree;

class AFX_EXT_CLASS CPropTreeInfo : public CStatic {
 public:
  void SetPropOwner(CPropTree* tree) { m_pProp = tree; }

 protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
  CPropTree* m_pProp = nullptr;
};

class AFX_EXT_CLASS CPropTreeList : public CWnd {
 public:
  CPropTreeList() = default;
  ~CPropTreeList() override = default;
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetPropOwner(CPropTree* tree) { m_pProp = tree; }
  CFont* GetFont();
  // Recomputes the scroll range from the rows' total height.
  void UpdateResize();
  // Grows the back buffer to at least cx x cy.
  void RecreateBackBuffer(int cx, int cy);
  // After a collapse: a focused row no longer drawn loses the focus.
  void CheckVisibleFocus();
  void SaveCurItem();
  int GetBackBufferWidth() const { return m_nBackBufferWidth; }
  int GetBackBufferHeight() const { return m_nBackBufferHeight; }
  BOOL IsTrackingSplitter() const { return m_bTracking; }

  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnLButtonDown(UINT flags, CPoint pt);
  afx_msg void OnLButtonUp(UINT flags, CPoint pt);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint pt);
  afx_msg void OnMouseMove(UINT flags, CPoint pt);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg UINT OnGetDlgCode();
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  DECLARE_MESSAGE_MAP()

 private:
  bool inputIgnored() const;
  void toggleExpand(CPropTreeItem* item);
  void drawSplitterBar(int x);
  CPropTree* m_pProp = nullptr;
  CBitmap m_backBuffer;
  int m_nBackBufferWidth = 0;
  int m_nBackBufferHeight = 0;
  int m_nTrackPos = 0;
  BOOL m_bTracking = FALSE;
};

class AFX_EXT_CLASS CPropTreeTitleTip : public CWnd {
 public:
  CPropTreeTitleTip();
  ~CPropTreeTitleTip() override = default;
  virtual BOOL Create(CPropTree* tree);
  BOOL PreTranslateMessage(MSG* msg) override;
  void Show(CPropTreeItem* item);
  void Hide();
  CPropTreeItem* GetShownItem() const { return m_pItem; }

 protected:
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  CPropTreeItem* m_pItem = nullptr;
  CPropTree* m_pProp = nullptr;
  DWORD m_dwLastLButtonDown = 0xFFFFFFFF;
  UINT m_nDblClickTime;
  CString m_sText;
};

class AFX_EXT_CLASS CPropTree : public CWnd {
 public:
  enum { HitNowhere = 1, HitLabel = 50, HitSplitter = 51, HitExpandArea = 52, HitValue = 53, HitCheckBox = 54 };
  typedef BOOL (*ENUMPROPITEMPROC)(CPropTree*, CPropTreeItem*, LPARAM);

  CPropTree();
  ~CPropTree() override;
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  CPropTreeItem* InsertItem(CPropTreeItem* item, CPropTreeItem* parent = nullptr);
  void DeleteItem(CPropTreeItem* item);
  void DeleteAllItems();
  BOOL EnumItems(CPropTreeItem* item, ENUMPROPITEMPROC proc, LPARAM lParam = 0);
  static BOOL EnumFindItem(CPropTree* tree, CPropTreeItem* item, LPARAM lParam);
  static BOOL EnumMoveAll(CPropTree* tree, CPropTreeItem* item, LPARAM lParam);
  static BOOL EnumRefreshAll(CPropTree* tree, CPropTreeItem* item, LPARAM lParam);
  static BOOL EnumSelectAll(CPropTree* tree, CPropTreeItem* item, LPARAM lParam);
  CPropTreeItem* FindItem(UINT ctrlId);
  CPropTreeItem* FindItem(const POINT& pt);
  LONG HitTest(const POINT& pt);
  void SelectItems(CPropTreeItem* item, BOOL select = TRUE);
  void RefreshItems(CPropTreeItem* item = nullptr);
  void UpdateMoveAllItems();
  void UpdatedItems();
  void EnsureVisible(CPropTreeItem* item);
  void SetFocusedItem(CPropTreeItem* item);
  CPropTreeItem* GetFocusedItem() const { return m_pFocus; }
  CPropTreeItem* GetRootItem() { return &m_Root; }
  CPropTreeItem* GetVisibleList() const { return m_pVisbleList; }
  CPropTreeTitleTip* GetTitleTip() { return &m_wndTitleTip; }
  CPropTreeList* GetListWindow() { return &m_wndList; }
  CWnd* GetCtrlParent() { return &m_wndList; }
  CPropTreeItem* FocusFirst();
  CPropTreeItem* FocusLast();
  CPropTreeItem* FocusNext();
  CPropTreeItem* FocusPrev();
  // The advance that Tab and the editors' keys make to the target row.
  void AdvanceTo(CPropTreeItem* target, CWnd* keyWindow);
  void AddToVisibleList(CPropTreeItem* item);
  void RemoveFromVisibleList(CPropTreeItem* item);
  void ClearVisibleList();
  BOOL IsItemVisible(CPropTreeItem* item);
  const POINT& GetOrigin() const { return m_Origin; }
  LONG GetColumn() const { return m_Origin.x; }
  void SetColumn(LONG x);
  void SetOriginOffset(LONG y) { m_Origin.y = y; }
  LRESULT SendNotify(UINT code, CPropTreeItem* item = nullptr);
  void DisableInput(BOOL disable = TRUE);
  BOOL IsDisableInput() const { return m_bDisableInput; }
  BOOL IsSingleSelection() const { return TRUE; }
  void SaveCurItem();
  void ShowInfoText(BOOL show = TRUE);
  UINT GetNextCtrlID() const { return m_nLastUID; }

  static CFont* GetFont() { return s_pNormalFont; }
  static CFont* GetNormalFont() { return s_pNormalFont; }
  static CFont* GetBoldFont() { return s_pBoldFont; }
  static CFont* GetThinFont() { return s_pThinFont; }
  static UINT GetInstanceCount() { return s_nInstanceCount; }

 protected:
  void Delete(CPropTreeItem* item);
  void ResizeChildWindows(int cx, int cy);
  static void InitGlobalResources();
  static void FreeGlobalResources();
  // Moves the focus (the focus moves' common end); the item moved to.
  CPropTreeItem* moveFocus(CPropTreeItem* item, bool keepWhenNull);
  bool notifies() const;

  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnEnable(BOOL enable);
  afx_msg void OnSysColorChange();
  afx_msg void OnSetFocus(CWnd* old);
  DECLARE_MESSAGE_MAP()

  CPropTreeList m_wndList;
  CPropTreeInfo m_wndInfo;
  CPropTreeTitleTip m_wndTitleTip;
  BOOL m_bShowInfo = FALSE;
  CPropTreeItem m_Root;
  CPropTreeItem* m_pVisbleList = nullptr;
  CPropTreeItem* m_pFocus = nullptr;
  POINT m_Origin{160, 0};
  UINT m_nLastUID = 300;
  BOOL m_bDisableInput = FALSE;

  static UINT s_nInstanceCount;
  static CFont* s_pNormalFont;
  static CFont* s_pBoldFont;
  static CFont* s_pThinFont;
  static CPropTreeItem* s_pFound;
};

#pragma GCC visibility pop
