// Frames, docking panes and floating pane frames as records: a pane is
// created in a frame, docked at a side of it (its window positioned along
// that side), floated in a pane frame made from its frame class, shown,
// hidden and sized; every such step is kept in the pane's event record.
// Nothing is dragged by a mouse here; code docks and floats panes.
#pragma once

#include <string>
#include <vector>

#include "AfxCtrls.h"

class CBasePane;
class CPaneFrameWnd;
struct CCreateContext;

#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F

#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_FLOAT_MULTI 0x0004L
#define CBRS_SIZE_DYNAMIC 0x0040L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT)

#define AFX_CBRS_FLOAT 0x1
#define AFX_CBRS_AUTOHIDE 0x2
#define AFX_CBRS_RESIZE 0x4
#define AFX_CBRS_CLOSE 0x8
#define AFX_CBRS_AUTO_ROLLUP 0x10
#define AFX_CBRS_REGULAR_TABS 0x20
#define AFX_CBRS_OUTLOOK_TABS 0x40
#define AFX_DEFAULT_DOCKING_PANE_STYLE (AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE)

enum AFX_DOCK_METHOD { DM_UNKNOWN, DM_MOUSE, DM_DBL_CLICK, DM_SHOW, DM_RECT, DM_STANDARD };

// Colours and fonts of the framework's visual style.
struct AFX_GLOBAL_DATA {
  COLORREF clrBtnFace, clrBtnShadow, clrBtnHilite, clrBtnText, clrBtnDkShadow, clrBtnLight;
  COLORREF clrWindow, clrWindowText, clrWindowFrame, clrHilite, clrTextHilite, clrGrayedText;
  COLORREF clrBarFace, clrBarShadow, clrBarHilite, clrBarText, clrBarDkShadow, clrBarLight;
  COLORREF clrActiveCaption, clrInactiveCaption, clrCaptionText, clrInactiveCaptionText;
  COLORREF clrActiveCaptionGradient, clrInactiveCaptionGradient, clrActiveBorder, clrInactiveBorder;
  COLORREF clrHotLinkNormalText, clrHotLinkHoveredText, clrInfoBk, clrInfoText;
  CBrush brBtnFace, brBarFace, brWindow, brHilite, brLight, brBlack;
  CPen penBarShadow;
  CFont fontRegular, fontBold, fontSmall, fontTooltip;
  AFX_GLOBAL_DATA();
  int GetTextHeight(BOOL horz = TRUE) const;
  void UpdateSysColors();
};
AFX_GLOBAL_DATA& AfxGetGlobalData();
#define afxGlobalData AfxGetGlobalData()

class CMenuImages {
 public:
  static CSize Size() { return CSize(9, 9); }
};

// A caption button of a pane frame: close (HTCLOSE), pin (HTMAXBUTTON),
// menu (HTMINBUTTON).
class CMFCCaptionButton : public CObject {
  DECLARE_DYNCREATE(CMFCCaptionButton)
 public:
  CMFCCaptionButton() = default;
  explicit CMFCCaptionButton(UINT hit, BOOL leftAlign = FALSE) : m_nHit(hit), m_bLeftAlign(leftAlign) {}
  UINT GetHit() const { return m_nHit; }
  void SetOrigin(CPoint pt) { m_ptOrg = pt; }
  CRect GetRect() const { return CRect(m_ptOrg, GetSize()); }
  static CSize GetSize();
  virtual void OnDraw(CDC* dc, BOOL active, BOOL horz = TRUE, BOOL maximized = TRUE, BOOL disabled = FALSE);
  UINT m_nHit = HTCLOSE;
  BOOL m_bLeftAlign = FALSE;
  BOOL m_bPushed = FALSE;
  BOOL m_bFocused = FALSE;
  BOOL m_bHidden = FALSE;
  BOOL m_bEnabled = TRUE;
  CPoint m_ptOrg;
  COLORREF m_clrForeground = CLR_DEFAULT;
  static int m_nButtonMargin;
  static int m_nButtonMarginVert;
};

class CMFCVisualManager : public CObject {
  DECLARE_DYNCREATE(CMFCVisualManager)
 public:
  static CMFCVisualManager* GetInstance();
  virtual CSize GetCaptionButtonExtraBorder() const { return CSize(2, 2); }
  virtual void OnFillBarBackground(CDC* dc, CBasePane* bar, CRect rectClient, CRect rectClip, BOOL ncArea = FALSE);
  virtual void OnDrawCaptionButton(CDC* dc, CMFCCaptionButton* button, BOOL active, BOOL horz, BOOL maximized,
                                   BOOL disabled, int imageId = -1);
  virtual COLORREF GetToolbarButtonTextColor() const { return afxGlobalData.clrBtnText; }
};

struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
};

// The frame whose sides panes dock at.
class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
  DECLARE_MESSAGE_MAP()
 public:
  CFrameWnd();
  ~CFrameWnd() override;
  virtual BOOL Create(LPCWSTR className, LPCWSTR title, DWORD style = WS_OVERLAPPEDWINDOW, const RECT& rect = CRect(0, 0, 800, 600),
                      CWnd* parent = nullptr, LPCWSTR menuName = nullptr, DWORD exStyle = 0, CCreateContext* context = nullptr);
  // Lays the docked panes along the sides: left and right panes take the
  // client height, their width each; top and bottom panes the width left.
  virtual void RecalcLayout(BOOL notify = TRUE);
  int GetRecalcLayoutCount() const { return m_recalcCount; }
  void EnableDocking(DWORD alignment) { m_dockAlignment = alignment; }
  DWORD GetEnabledDocking() const { return m_dockAlignment; }
  // Docks a pane at a side (nDockBarID: AFX_IDW_DOCKBAR_LEFT ...; 0: the
  // first side the pane allows); false when the pane cannot dock there.
  BOOL DockPane(CBasePane* pane, UINT nDockBarID = 0, LPCRECT rect = nullptr);
  void AddPane(CBasePane* pane);
  void RemovePaneFromDockManager(CBasePane* pane);
  CBasePane* GetPane(UINT id);
  const std::vector<CBasePane*>& GetPanes() const { return m_panes; }
  // The client area left to the view after the docked panes.
  CRect GetViewRect() const { return m_viewRect; }
  virtual CWnd* GetActiveView() const { return nullptr; }
  virtual CFrameWnd* GetActiveFrame() { return this; }

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  std::vector<CBasePane*> m_panes;
  DWORD m_dockAlignment = 0;
  int m_recalcCount = 0;
  CRect m_viewRect;
  friend class CBasePane;
};

class CFrameWndEx : public CFrameWnd {
  DECLARE_DYNCREATE(CFrameWndEx)
};
class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)
};
class CMDIFrameWndEx : public CMDIFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWndEx)
};

class CBasePane : public CWnd {
  DECLARE_DYNAMIC(CBasePane)
  DECLARE_MESSAGE_MAP()
 public:
  ~CBasePane() override;
  enum DockState { kUndocked, kDocked, kFloating };
  DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
  void SetControlBarStyle(DWORD style) { m_dwControlBarStyle = style; }
  DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
  virtual void EnableDocking(DWORD alignment) { m_dwEnabledAlignment = alignment & CBRS_ALIGN_ANY; }
  virtual void GetMinSize(CSize& size) const { size = m_sizeMin; }
  void SetMinSize(const CSize& size) { m_sizeMin = size; }
  virtual BOOL IsDocked() const { return m_dockState == kDocked; }
  virtual BOOL IsFloating() const { return m_dockState == kFloating; }
  UINT GetCurrentDockBarID() const { return m_dockBarId; }
  CPaneFrameWnd* GetParentMiniFrame(BOOL = FALSE) const { return m_pMiniFrame; }
  CFrameWnd* GetDockSiteFrameWnd() const { return m_pDockSite; }
  void SetDockSiteFrameWnd(CFrameWnd* site) { m_pDockSite = site; }
  virtual BOOL CanFloat() const { return (m_dwControlBarStyle & AFX_CBRS_FLOAT) != 0; }
  // Floats the pane in a pane frame of its frame class at the rectangle
  // (screen); the frame is shown only when show is true.
  virtual BOOL FloatPane(CRect rect, AFX_DOCK_METHOD method = DM_UNKNOWN, bool show = true);
  virtual void ShowPane(BOOL show, BOOL delay, BOOL activate);
  // Shown: the pane's window (and its pane frame while floating) is visible.
  virtual BOOL IsVisible() const;
  BOOL IsPaneVisible() const { return IsVisible(); }
  virtual void OnPressCloseButton();
  virtual void OnAfterFloat() {}
  virtual void OnAfterDock(CBasePane* bar, LPCRECT rect, AFX_DOCK_METHOD method) {}
  void SetMiniFrameRTC(CRuntimeClass* rtc) { m_pMiniFrameRTC = rtc; }
  // The pane's control-bar id, given before its window is made.
  void SetPaneId(UINT id) { m_nPaneId = id; }
  UINT GetPaneId() const { return m_nPaneId; }
  CRuntimeClass* GetMiniFrameRTC() const { return m_pMiniFrameRTC; }
  // What happened to the pane, in order: "create", "dock:left", "dock:right",
  // "dock:top", "dock:bottom", "float", "show", "hide", "size:WxH", "close".
  const std::vector<std::wstring>& GetPaneEvents() const { return m_events; }
  void RecordPaneEvent(const std::wstring& e) { m_events.push_back(e); }

 protected:
  CBasePane() = default;
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnShowWindow(BOOL show, UINT status);
  DWORD m_dwControlBarStyle = 0;
  DWORD m_dwEnabledAlignment = 0;
  DockState m_dockState = kUndocked;
  UINT m_dockBarId = 0;
  CFrameWnd* m_pDockSite = nullptr;
  CPaneFrameWnd* m_pMiniFrame = nullptr;
  CRuntimeClass* m_pMiniFrameRTC = nullptr;
  CSize m_sizeMin{0, 0};
  CSize m_sizeDocked{200, 200};
  UINT m_nPaneId = 0;
  std::vector<std::wstring> m_events;
  friend class CFrameWnd;
  friend class CPaneFrameWnd;
};

class CPane : public CBasePane {
  DECLARE_DYNAMIC(CPane)
 public:
  // Whether panes keep to their minimum size while docked.
  static BOOL m_bHandleMinSize;
};

class CDockablePane : public CPane {
  DECLARE_DYNAMIC(CDockablePane)
 public:
  CDockablePane();
  virtual BOOL Create(LPCWSTR caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                      DWORD tabbedStyle = AFX_CBRS_REGULAR_TABS, DWORD controlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE,
                      CCreateContext* context = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCWSTR caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id,
                        DWORD style, DWORD tabbedStyle = AFX_CBRS_REGULAR_TABS,
                        DWORD controlBarStyle = AFX_DEFAULT_DOCKING_PANE_STYLE, CCreateContext* context = nullptr);
  DWORD GetTabbedStyle() const { return m_tabbedStyle; }
  BOOL HasGripper() const { return m_hasGripper; }

 protected:
  DWORD m_tabbedStyle = 0;
  BOOL m_hasGripper = FALSE;
};

// The frame in which panes float.
class CPaneFrameWnd : public CWnd {
  DECLARE_SERIAL(CPaneFrameWnd)
  DECLARE_MESSAGE_MAP()
 public:
  CPaneFrameWnd();
  ~CPaneFrameWnd() override;
  virtual BOOL Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent);
  virtual void AddPane(CBasePane* pane);
  virtual void RemovePane(CBasePane* pane);
  int GetPaneCount() const { return int(m_panes.size()); }
  CBasePane* GetPane(int index = 0) const { return index < int(m_panes.size()) ? m_panes[size_t(index)] : nullptr; }
  const std::vector<CBasePane*>& GetPanes() const { return m_panes; }
  virtual int GetCaptionHeight() const { return m_nCaptionHeight; }
  // The frame's caption buttons for a style of AFX_CBRS_ flags.
  virtual void SetCaptionButtons(DWORD buttons);
  std::vector<CMFCCaptionButton*>& CaptionButtons() { return m_lstCaptionButtons; }
  virtual void CalcBorderSize(CRect& border) const { border.SetRect(1, 1, 1, 1); }
  virtual void CalcMinSize(CSize& sizeBase, MINMAXINFO* mmi);
  virtual void OnDrawBorder(CDC* dc) {}
  virtual void OnDrawCaptionButtons(CDC* dc);
  virtual void RecalcCaptionHeight();
  virtual void AdjustLayout();
  virtual void CloseMiniFrame();
  void OnCloseMiniFrame();
  virtual BOOL IsCustModeAndNotFloatingToolbar() const { return FALSE; }
  // A pane frame deletes itself with its window.
  void PostNcDestroy() override { delete this; }
  BOOL GetPinState() const { return m_bPinned; }
  void SetPinState(BOOL pinned) { m_bPinned = pinned; }
  CRect m_rectRedraw;
  // Whether the framework's toolbar customisation mode is on (it never is here).
  static BOOL IsCustomizeMode() { return FALSE; }

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* mmi);
  int m_nCaptionHeight;
  BOOL m_bPinned = FALSE;
  std::vector<CBasePane*> m_panes;
  std::vector<CMFCCaptionButton*> m_lstCaptionButtons;
};

class CMultiPaneFrameWnd : public CPaneFrameWnd {
  DECLARE_SERIAL(CMultiPaneFrameWnd)
};
