#include "AfxDocking.h"

#include <algorithm>

// ---- visual style ------------------------------------------------------------------------

AFX_GLOBAL_DATA::AFX_GLOBAL_DATA() {
  UpdateSysColors();
  LOGFONTW lf;
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  fontRegular.CreateFontIndirect(&lf);
  fontTooltip.CreateFontIndirect(&lf);
  LOGFONTW bold = lf;
  bold.lfWeight = FW_BOLD;
  fontBold.CreateFontIndirect(&bold);
  LOGFONTW small = lf;
  small.lfHeight = -9;
  fontSmall.CreateFontIndirect(&small);
}

void AFX_GLOBAL_DATA::UpdateSysColors() {
  clrBtnFace = clrBarFace = ::GetSysColor(COLOR_BTNFACE);
  clrBtnShadow = clrBarShadow = ::GetSysColor(COLOR_BTNSHADOW);
  clrBtnHilite = clrBarHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  clrBtnText = clrBarText = ::GetSysColor(COLOR_BTNTEXT);
  clrBtnDkShadow = clrBarDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
  clrBtnLight = clrBarLight = ::GetSysColor(COLOR_3DLIGHT);
  clrWindow = ::GetSysColor(COLOR_WINDOW);
  clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
  clrWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
  clrHilite = ::GetSysColor(COLOR_HIGHLIGHT);
  clrTextHilite = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  clrGrayedText = ::GetSysColor(COLOR_GRAYTEXT);
  clrActiveCaption = ::GetSysColor(COLOR_ACTIVECAPTION);
  clrInactiveCaption = ::GetSysColor(COLOR_INACTIVECAPTION);
  clrCaptionText = ::GetSysColor(COLOR_CAPTIONTEXT);
  clrInactiveCaptionText = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
  clrActiveCaptionGradient = ::GetSysColor(COLOR_GRADIENTACTIVECAPTION);
  clrInactiveCaptionGradient = ::GetSysColor(COLOR_GRADIENTINACTIVECAPTION);
  clrActiveBorder = ::GetSysColor(COLOR_ACTIVEBORDER);
  clrInactiveBorder = ::GetSysColor(COLOR_INACTIVEBORDER);
  clrHotLinkNormalText = ::GetSysColor(COLOR_HOTLIGHT);
  clrHotLinkHoveredText = ::GetSysColor(COLOR_HIGHLIGHT);
  clrInfoBk = ::GetSysColor(COLOR_INFOBK);
  clrInfoText = ::GetSysColor(COLOR_INFOTEXT);
  for (CGdiObject* o : {static_cast<CGdiObject*>(&brBtnFace), static_cast<CGdiObject*>(&brBarFace),
                        static_cast<CGdiObject*>(&brWindow), static_cast<CGdiObject*>(&brHilite),
                        static_cast<CGdiObject*>(&brLight), static_cast<CGdiObject*>(&brBlack),
                        static_cast<CGdiObject*>(&penBarShadow)})
    o->DeleteObject();
  brBtnFace.CreateSolidBrush(clrBtnFace);
  brBarFace.CreateSolidBrush(clrBarFace);
  brWindow.CreateSolidBrush(clrWindow);
  brHilite.CreateSolidBrush(clrHilite);
  brLight.CreateSolidBrush(clrBtnLight);
  brBlack.CreateSolidBrush(RGB(0, 0, 0));
  penBarShadow.CreatePen(PS_SOLID, 1, clrBarShadow);
}

int AFX_GLOBAL_DATA::GetTextHeight(BOOL) const { return hxTextExtent(fontRegular, L"x").cy + 2; }

AFX_GLOBAL_DATA& AfxGetGlobalData() {
  static AFX_GLOBAL_DATA* data = new AFX_GLOBAL_DATA();
  return *data;
}

IMPLEMENT_DYNCREATE(CMFCCaptionButton, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)

int CMFCCaptionButton::m_nButtonMargin = 3;
int CMFCCaptionButton::m_nButtonMarginVert = 4;

CSize CMFCCaptionButton::GetSize() {
  CSize extra = CMFCVisualManager::GetInstance()->GetCaptionButtonExtraBorder();
  CSize img = CMenuImages::Size();
  return CSize(img.cx + extra.cx + 2 * m_nButtonMargin, img.cy + extra.cy + 2 * m_nButtonMarginVert);
}

void CMFCCaptionButton::OnDraw(CDC* dc, BOOL active, BOOL horz, BOOL maximized, BOOL disabled) {
  CMFCVisualManager::GetInstance()->OnDrawCaptionButton(dc, this, active, horz, maximized, disabled);
}

CMFCVisualManager* CMFCVisualManager::GetInstance() {
  static CMFCVisualManager* m = new CMFCVisualManager();
  return m;
}

void CMFCVisualManager::OnFillBarBackground(CDC* dc, CBasePane*, CRect rectClient, CRect, BOOL) {
  dc->FillRect(rectClient, &afxGlobalData.brBarFace);
}

void CMFCVisualManager::OnDrawCaptionButton(CDC* dc, CMFCCaptionButton* button, BOOL, BOOL, BOOL, BOOL disabled, int) {
  CRect r = button->GetRect();
  dc->DrawFrameControl(r, DFC_CAPTION, button->GetHit() | (disabled ? DFCS_INACTIVE : 0) | (button->m_bPushed ? DFCS_PUSHED : 0));
}

// ---- frames ------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
  for (CBasePane* p : m_panes)
    if (p->m_pDockSite == this) p->m_pDockSite = nullptr;
}

BOOL CFrameWnd::Create(LPCWSTR className, LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent, LPCWSTR,
                       DWORD exStyle, CCreateContext*) {
  return CreateEx(exStyle, className, title, style, rect, parent, 0);
}

void CFrameWnd::AddPane(CBasePane* pane) {
  if (pane && std::find(m_panes.begin(), m_panes.end(), pane) == m_panes.end()) m_panes.push_back(pane);
  if (pane) pane->m_pDockSite = this;
}

void CFrameWnd::RemovePaneFromDockManager(CBasePane* pane) {
  m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pane), m_panes.end());
  if (pane && pane->m_pDockSite == this) pane->m_pDockSite = nullptr;
}

CBasePane* CFrameWnd::GetPane(UINT id) {
  for (CBasePane* p : m_panes)
    if (p->m_hWnd && UINT(p->GetDlgCtrlID()) == id) return p;
  return nullptr;
}

BOOL CFrameWnd::DockPane(CBasePane* pane, UINT dockBarId, LPCRECT) {
  if (!pane || !pane->m_hWnd || !m_hWnd) return FALSE;
  static const struct {
    UINT id;
    DWORD align;
    const wchar_t* name;
  } sides[] = {{AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT, L"left"},
               {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT, L"right"},
               {AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP, L"top"},
               {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM, L"bottom"}};
  DWORD allowed = pane->m_dwEnabledAlignment & (m_dockAlignment ? m_dockAlignment : CBRS_ALIGN_ANY);
  const wchar_t* name = nullptr;
  for (auto& s : sides)
    if ((dockBarId == 0 || dockBarId == s.id) && (allowed & s.align)) {
      dockBarId = s.id;
      name = s.name;
      break;
    }
  if (!name) return FALSE;
  AddPane(pane);
  if (CPaneFrameWnd* mini = pane->m_pMiniFrame) {
    // Docking ends the float: the pane comes back into the frame.
    mini->RemovePane(pane);
    pane->m_pMiniFrame = nullptr;
    mini->DestroyWindow();
  }
  if (::GetParent(pane->m_hWnd) != m_hWnd) ::SetParent(pane->m_hWnd, m_hWnd);
  pane->ModifyStyle(WS_POPUP, WS_CHILD);
  pane->m_dockState = CBasePane::kDocked;
  pane->m_dockBarId = dockBarId;
  pane->RecordPaneEvent(std::wstring(L"dock:") + name);
  RecalcLayout();
  pane->OnAfterDock(pane, nullptr, DM_UNKNOWN);
  return TRUE;
}

void CFrameWnd::RecalcLayout(BOOL) {
  ++m_recalcCount;
  if (!m_hWnd) return;
  CRect area;
  GetClientRect(&area);
  for (CBasePane* p : m_panes) {
    if (!p->m_hWnd || p->m_dockState != CBasePane::kDocked || !(p->GetStyle() & WS_VISIBLE)) continue;
    CSize s = p->m_sizeDocked;
    CRect r;
    switch (p->m_dockBarId) {
      case AFX_IDW_DOCKBAR_LEFT: r = CRect(area.left, area.top, area.left + s.cx, area.bottom); area.left = r.right; break;
      case AFX_IDW_DOCKBAR_RIGHT: r = CRect(area.right - s.cx, area.top, area.right, area.bottom); area.right = r.left; break;
      case AFX_IDW_DOCKBAR_TOP: r = CRect(area.left, area.top, area.right, area.top + s.cy); area.top = r.bottom; break;
      default: r = CRect(area.left, area.bottom - s.cy, area.right, area.bottom); area.bottom = r.top; break;
    }
    p->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  m_viewRect = area;
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  RecalcLayout();
}

// ---- panes -----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBasePane, CWnd)
IMPLEMENT_DYNAMIC(CPane, CBasePane)
IMPLEMENT_DYNAMIC(CDockablePane, CPane)

BOOL CPane::m_bHandleMinSize = FALSE;

BEGIN_MESSAGE_MAP(CBasePane, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CBasePane::~CBasePane() {
  if (m_pDockSite) m_pDockSite->RemovePaneFromDockManager(this);
  if (m_pMiniFrame) {
    CPaneFrameWnd* mini = m_pMiniFrame;
    m_pMiniFrame = nullptr;
    mini->RemovePane(this);
  }
}

int CBasePane::OnCreate(LPCREATESTRUCT cs) {
  RecordPaneEvent(L"create");
  return CWnd::OnCreate(cs);
}

void CBasePane::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_dockState != kFloating && cx > 0 && cy > 0) m_sizeDocked = CSize(cx, cy);
  RecordPaneEvent(L"size:" + std::to_wstring(cx) + L"x" + std::to_wstring(cy));
}

void CBasePane::OnShowWindow(BOOL show, UINT status) {
  CWnd::OnShowWindow(show, status);
  RecordPaneEvent(show ? L"show" : L"hide");
}

BOOL CBasePane::FloatPane(CRect rect, AFX_DOCK_METHOD, bool show) {
  if (!m_hWnd) return FALSE;
  if (m_pMiniFrame) {
    m_pMiniFrame->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    if (show) m_pMiniFrame->ShowWindow(SW_SHOWNA);
    return TRUE;
  }
  CRuntimeClass* rtc = m_pMiniFrameRTC ? m_pMiniFrameRTC : RUNTIME_CLASS(CMultiPaneFrameWnd);
  CObject* obj = rtc->CreateObject();
  CPaneFrameWnd* mini = DYNAMIC_DOWNCAST(CPaneFrameWnd, obj);
  if (!mini) {
    delete obj;
    return FALSE;
  }
  CString title;
  GetWindowText(title);
  CWnd* owner = m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetParent();
  if (!mini->Create(title, WS_POPUP | WS_CLIPCHILDREN, rect, owner)) {
    delete mini;
    return FALSE;
  }
  m_dockState = kFloating;
  m_dockBarId = AFX_IDW_DOCKBAR_FLOAT;
  m_pMiniFrame = mini;
  mini->AddPane(this);
  RecordPaneEvent(L"float");
  if (m_pDockSite) m_pDockSite->RecalcLayout();
  if (show) {
    ShowWindow(SW_SHOWNA);
    mini->ShowWindow(SW_SHOWNA);
  }
  OnAfterFloat();
  return TRUE;
}

void CBasePane::ShowPane(BOOL show, BOOL, BOOL) {
  if (!m_hWnd) return;
  ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  if (m_pMiniFrame) m_pMiniFrame->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  if (m_pDockSite && m_dockState == kDocked) m_pDockSite->RecalcLayout();
}

BOOL CBasePane::IsVisible() const {
  if (!m_hWnd || !(GetStyle() & WS_VISIBLE)) return FALSE;
  if (m_pMiniFrame) return m_pMiniFrame->m_hWnd && (m_pMiniFrame->GetStyle() & WS_VISIBLE);
  return TRUE;
}

void CBasePane::OnPressCloseButton() {
  RecordPaneEvent(L"close");
  ShowPane(FALSE, FALSE, FALSE);
}

CDockablePane::CDockablePane() { m_pMiniFrameRTC = RUNTIME_CLASS(CMultiPaneFrameWnd); }

BOOL CDockablePane::Create(LPCWSTR caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id, DWORD style,
                           DWORD tabbedStyle, DWORD controlBarStyle, CCreateContext* context) {
  return CreateEx(0, caption, parent, rect, hasGripper, id, style, tabbedStyle, controlBarStyle, context);
}

BOOL CDockablePane::CreateEx(DWORD exStyle, LPCWSTR caption, CWnd* parent, const RECT& rect, BOOL hasGripper, UINT id,
                             DWORD style, DWORD tabbedStyle, DWORD controlBarStyle, CCreateContext*) {
  m_hasGripper = hasGripper;
  m_tabbedStyle = tabbedStyle;
  m_nPaneId = id;
  m_dwControlBarStyle = controlBarStyle;
  // The low bits of the style are the pane's bar styles; the window takes
  // the window bits.
  DWORD windowStyle = (style & 0xFFFF0000) | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (parent) windowStyle |= WS_CHILD;
  CRect r(rect);
  if (r.Width() > 0 && r.Height() > 0) m_sizeDocked = r.Size();
  LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
  if (!CWnd::CreateEx(exStyle, cls, caption, windowStyle & ~WS_VISIBLE, r, parent, id)) return FALSE;
  if (CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, parent)) frame->AddPane(this);
  if (style & WS_VISIBLE) ShowWindow(SW_SHOWNA);
  return TRUE;
}

// ---- floating pane frames ------------------------------------------------------------------

IMPLEMENT_SERIAL(CPaneFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CMultiPaneFrameWnd, CPaneFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CPaneFrameWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CPaneFrameWnd::CPaneFrameWnd() : m_nCaptionHeight(::GetSystemMetrics(SM_CYSMCAPTION)) {}

CPaneFrameWnd::~CPaneFrameWnd() {
  for (CBasePane* p : m_panes)
    if (p->m_pMiniFrame == this) {
      p->m_pMiniFrame = nullptr;
      p->m_dockState = CBasePane::kUndocked;
    }
  for (CMFCCaptionButton* b : m_lstCaptionButtons) delete b;
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

BOOL CPaneFrameWnd::Create(LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent) {
  LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
  if (!CWnd::CreateEx(WS_EX_TOOLWINDOW, cls, title, style & ~WS_VISIBLE, rect, parent, 0)) return FALSE;
  SetCaptionButtons(AFX_CBRS_CLOSE);
  return TRUE;
}

void CPaneFrameWnd::SetCaptionButtons(DWORD buttons) {
  for (CMFCCaptionButton* b : m_lstCaptionButtons) delete b;
  m_lstCaptionButtons.clear();
  if (buttons & AFX_CBRS_CLOSE) m_lstCaptionButtons.push_back(new CMFCCaptionButton(HTCLOSE));
  if (buttons & AFX_CBRS_AUTOHIDE) m_lstCaptionButtons.push_back(new CMFCCaptionButton(HTMAXBUTTON));
}

void CPaneFrameWnd::AddPane(CBasePane* pane) {
  if (!pane || std::find(m_panes.begin(), m_panes.end(), pane) != m_panes.end()) return;
  m_panes.push_back(pane);
  pane->SetParent(this);
  DWORD style = pane->GetStyle();
  SetCaptionButtons(pane->GetControlBarStyle());
  (void)style;
  AdjustLayout();
}

void CPaneFrameWnd::RemovePane(CBasePane* pane) {
  m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pane), m_panes.end());
  if (pane && pane->m_hWnd && pane->m_pDockSite && pane->m_pDockSite->m_hWnd) ::SetParent(pane->m_hWnd, pane->m_pDockSite->m_hWnd);
}

void CPaneFrameWnd::CalcMinSize(CSize& sizeBase, MINMAXINFO* mmi) {
  if (mmi) {
    mmi->ptMinTrackSize.x = sizeBase.cx;
    mmi->ptMinTrackSize.y = sizeBase.cy;
  }
}

void CPaneFrameWnd::OnDrawCaptionButtons(CDC* dc) {
  for (CMFCCaptionButton* b : m_lstCaptionButtons)
    if (!b->m_bHidden) b->OnDraw(dc, TRUE);
}

void CPaneFrameWnd::RecalcCaptionHeight() { m_nCaptionHeight = ::GetSystemMetrics(SM_CYSMCAPTION); }

void CPaneFrameWnd::AdjustLayout() {
  if (!m_hWnd) return;
  CRect rc;
  GetClientRect(&rc);
  for (CBasePane* p : m_panes)
    if (p->m_hWnd) p->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPaneFrameWnd::CloseMiniFrame() { OnCloseMiniFrame(); }

void CPaneFrameWnd::OnCloseMiniFrame() {
  if (m_hWnd) ShowWindow(SW_HIDE);
}

void CPaneFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  AdjustLayout();
}

void CPaneFrameWnd::OnClose() { CloseMiniFrame(); }

void CPaneFrameWnd::OnGetMinMaxInfo(MINMAXINFO* mmi) {
  CSize base(0, 0);
  CalcMinSize(base, mmi);
}
