// The two-column property list: an owner-drawn list box of category rows
// (collapsible) and property rows, each property row drawn and edited by
// its sub-item (PropListSubItem.h). It keeps its own thin scroll bar beside
// itself, lets the user drag the column divider, routes the in-place
// controls' keys, and posts its owner (the parent window) 0x7301 with the
// display-property record of every committed change.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "HxPropertiesScrollBar.h"
#include "HxUiControls.h"
#include "OdArray.h"
#include "PropListSubItem.h"

class CHyUiTextTip;

// Messages to the owner.
#define WM_PROPLIST_CATEGORYDRAWN (WM_USER + 100)  // 0x0464, wParam: row index (0 from DrawItem)
#define WM_PROPLIST_VALUECHANGED 0x7301           // posted, wParam: the _CHxDisplayProperty*

class AFX_EXT_CLASS CPropListItem {
 public:
  // Non-zero: a category row.
  explicit CPropListItem(int root = 1);
  ~CPropListItem();
  CPropListItem(const CPropListItem&) = delete;
  CPropListItem& operator=(const CPropListItem&) = delete;

  int isRootItem() const { return m_nRoot; }
  const CString& getHeadTitle() const { return m_title; }
  int isCollapsed() const { return m_nCollapsed; }
  void setCollapsed(int collapsed) { m_nCollapsed = collapsed; }
  // Category rows: the title and the properties (the category owns them).
  int generateSubItem(const CString& title, OdArray<CPropListSubItem*>& subs);
  // Property rows: the sub-item (not owned).
  int setSubItem(CPropListSubItem* sub);
  CPropListSubItem* getSubItem() const { return m_nRoot ? nullptr : m_pSubItem; }
  CPropListSubItem* getSubItem(int index) const;
  int getSubItemCount() const { return m_nRoot ? int(m_subItems.size()) : 0; }
  // Hides and deletes the category's sub-items.
  void releaseItems();
  void SetParentData(CPropListItem* parent);
  CPropListItem* GetParentData() const { return m_pParent; }
  int GetItemLayer() const { return m_nLayer; }
  void setParent(CWnd* wnd) { m_pWnd = wnd; }
  CWnd* getParent() const { return m_pWnd; }
  void setBackColor(COLORREF color) { m_backColor = color; }
  COLORREF getBackColor() const { return m_backColor; }
  int getItemHeight() const;
  CRect getItemRect() const;
  const CRect& getButtonRect() const { return m_rcButton; }
  int setFocused(int focused);
  CString GetTipText() const;
  void drawItem(CDC* dc, CRect rc);

  static int getHeadHeight() { return m_nHeadHeight; }
  static void setHeadHeight(int v) { m_nHeadHeight = v; }
  static int getGapSpace() { return m_nGapSpace; }
  static void setGapSpace(int v) { m_nGapSpace = v; }
  static int getLeftSpace() { return m_nLeftSpace; }
  static void setLeftSpace(int v) { m_nLeftSpace = v; }
  static int getLeftTitleSpace() { return m_nLeftTitleSpace; }
  static void setLeftTitleSpace(int v) { m_nLeftTitleSpace = v; }
  static int getFirstColWidth() { return m_nFirstColWidth; }
  static void setFirstColWidth(int v) { m_nFirstColWidth = v; }
  static int getArrowLength() { return m_nArrowLength; }
  static void setArrowLength(int v) { m_nArrowLength = v; }
  // The x of the column divider.
  static int getFirstColX() { return m_nFirstColWidth + m_nLeftSpace; }
  static int m_nHeadHeight, m_nGapSpace, m_nLeftSpace, m_nLeftTitleSpace, m_nFirstColWidth, m_nArrowLength;

 private:
  CString m_title;
  CRect m_rcButton, m_rcItem;
  int m_nCollapsed = 0;
  int m_nRoot;
  OdArray<CPropListSubItem*> m_subItems;
  CPropListSubItem* m_pSubItem = nullptr;
  CPropListItem* m_pParent = nullptr;
  int m_nLayer = 0;
  CWnd* m_pWnd = nullptr;
  COLORREF m_backColor = 0x7D7D7D;
};

class AFX_EXT_CLASS CPropListBox : public CHyUiListBox {
 public:
  CPropListBox();
  ~CPropListBox() override;

  void addItem(CPropListItem* category);
  // Toggles a category row (the second argument is not used).
  void collapseItem(int index, int = 0);
  // Deletes the row at that list index: a category with its property rows.
  void deleteItem(int index);
  void deleteAllItems();
  void RefurbishItem();

  CPropListItem* getItem(int index) const;
  int getItemByPoint(const CPoint& pt) const;
  CPropListSubItem* getSubItem(const CPoint& pt) const;
  CPropListItem* getFocusedItem() const;
  CPropListSubItem* getFocusedSubItem() const;
  CString getItemTipText(int index) const;
  CHxPropertiesScrollBar* getScrollBar() const { return m_pScrollBar; }
  bool isShowScroll() const;
  int GetScrollBarWidth() const;
  OdArray<CPropListItem*> GetAllItemDatas() const { return m_items; }
  int getItemCountEx() const { return int(m_items.size()); }
  COLORREF getBackGrdColor() const { return m_backColor; }
  void setBackGrdColor(COLORREF color) { m_backColor = color; }
  UINT GenerateSubControlID() { return m_nSubControlId++; }
  int getFocusednIndex() const { return m_nFocused; }
  int GetAllItemIndex() const { return m_nAllItemIndex; }
  void setAllItemIndex(int index) { m_nAllItemIndex = index; }

  void setFocused(int index, int flag);
  void setFocusednIndex();
  void SetTabFocused(int index);
  void setFirstColWidth(int x);
  void adjustFirstColWidth(int& x);
  void SetWindowPosEx(CRect rc, bool = true);
  virtual bool ShowVertScroll();
  void ReDrawScroll(bool = true) { m_bLayoutDirty = true; }
  // Hides the text tip when there is one.
  void stopTextTip();
  // The host's tip protocol: a control under the pointer asks for its
  // tip; 1 when a tip is shown for it.
  int OnNotifyUpdateTip(CWnd* control);
  CHyUiTextTip* getTextTip() const { return m_pTextTip; }
  // Drops locked and out-of-working-set entities from the pickfirst set;
  // the number dropped.
  int isObjInLockLayer();
  // Asks the rows' sub-items in order; the first that took a new value is
  // reported to the owner.
  int processSubControl(UINT id);

  static CFont* GetFont() { return m_s_pNormalFont; }
  static CFont* GetNormalFont() { return m_s_pNormalFont; }
  static CFont* GetBoldFont() { return m_s_pBoldFont; }
  static CFont* GetThinFont() { return m_s_pThinFont; }

  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT) override {}
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PreSubclassWindow() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnPaint();
  afx_msg void OnLButtonDown(UINT flags, CPoint pt);
  afx_msg void OnLButtonUp(UINT flags, CPoint pt);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint pt);
  afx_msg void OnRButtonDown(UINT flags, CPoint pt);
  afx_msg void OnMouseMove(UINT flags, CPoint pt);
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
  afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  // The host library's notifications: only the tip update (12) is taken.
  LRESULT OnGdUiMessage(WPARAM wParam, LPARAM lParam);
  virtual LRESULT DoGdUiMessage(int code, UINT id, LPARAM data);
  DECLARE_MESSAGE_MAP()

  static void InitGlobalResources();
  static void FreeGlobalResources();

 private:
  void createScrollBar();
  bool hitColumn(int index, int x) const;
  void redrawNow();
  int rowHeightFor(CPropListItem* category, int subIndex) const;
  void eraseItem(CPropListItem* item);
  // The sub-item of the focused row when it is an editor of the edit kind.
  CPropListSubItem* focusedEditKind() const;

  OdArray<CPropListItem*> m_items;
  COLORREF m_backColor = 0xFFFFFF;
  UINT m_nSubControlId = 1024;
  int m_nFocused = -1;
  int m_nLastChangedEdit = -1;
  CHxPropertiesScrollBar* m_pScrollBar = nullptr;
  CHyUiTextTip* m_pTextTip = nullptr;  // made on first use
  bool m_bLayoutDirty = true;
  int m_nAllItemIndex = -1;
  bool m_bColumnDrag = false;

  static CFont* m_s_pNormalFont;
  static CFont* m_s_pBoldFont;
  static CFont* m_s_pThinFont;
  static int m_s_nInstanceCount;
};

#pragma GCC visibility pop
