#include "HxUiCmdTabDialog.h"

#include "HxCtrlStateIo.h"
#include "hxui.h"

IMPLEMENT_DYNCREATE(CHxUiCmdTabMainDialog, CHxUiTabMainDialog)
IMPLEMENT_DYNCREATE(CHxUiCmdTabChildDialog, CHxUiTabChildDialog)

BEGIN_MESSAGE_MAP(CHxUiCmdTabMainDialog, CHxUiTabMainDialog)
  ON_WM_SIZE()
  ON_WM_SIZING()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CHxUiCmdTabChildDialog, CHxUiTabChildDialog)
  ON_WM_SIZE()
  ON_MESSAGE(WM_HX_RECORD_ORG_RECT, OnRecordOrgRect)
END_MESSAGE_MAP()

namespace {

// Records (or, with recapture, re-measures) a control and sets the
// percentages of the actions named.
BOOL registerLayout(CWnd* owner, HxPercentLayouts& layouts, int id, int actions, long percentX, long percentY,
                    bool recapture) {
  CWnd* ctrl = owner->GetDlgItem(id);
  if (!ctrl) return FALSE;
  std::unique_ptr<HxPercentLayout>& record = layouts[id];
  if (!record || recapture) {
    if (!record) record = std::make_unique<HxPercentLayout>();
    record->id = id;
    ctrl->GetWindowRect(&record->rect);
    owner->ScreenToClient(&record->rect);
  }
  if (actions & kHxLayoutMoveX) record->moveX = percentX;
  if (actions & kHxLayoutMoveY) record->moveY = percentY;
  if (actions & kHxLayoutStretchX) record->stretchX = percentX;
  if (actions & kHxLayoutStretchY) record->stretchY = percentY;
  record->actions |= actions;
  return TRUE;
}

int percentOf(int change, long percent) { return int(double(change * percent) / 100.0); }

// Places every recorded control for a change of the owner's client size,
// all in one deferred positioning.
void applyLayout(CWnd* owner, const HxPercentLayouts& layouts, int dx, int dy) {
  HDWP batch = ::BeginDeferWindowPos(int(layouts.size()));
  for (const auto& [id, record] : layouts) {
    CWnd* ctrl = owner->GetDlgItem(id);
    if (!ctrl) continue;
    CRect r = record->rect;
    if (record->actions & kHxLayoutMoveX) r.OffsetRect(percentOf(dx, record->moveX), 0);
    if (record->actions & kHxLayoutMoveY) r.OffsetRect(0, percentOf(dy, record->moveY));
    if (record->actions & kHxLayoutStretchX) r.right += percentOf(dx, record->stretchX);
    if (record->actions & kHxLayoutStretchY) r.bottom += percentOf(dy, record->stretchY);
    if (batch) batch = ::DeferWindowPos(batch, ctrl->m_hWnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER);
  }
  if (batch) ::EndDeferWindowPos(batch);
}

// Loads or saves the registered controls through the dialog's key, opened
// for the call; FALSE when there is no key.
BOOL transferState(CWnd* owner, const CString& name, const std::map<int, int>& states, bool save) {
  if (name.IsEmpty()) return FALSE;
  CHxEdRegistry root = CHxEdRegistry::RegDialogSettingRoot();
  CHxEdRegistry key;
  if (root.openSubKey(name, key) != 0) return FALSE;
  for (const auto& [id, flags] : states) {
    if (!owner->GetDlgItem(id)) continue;
    if (save) hxSaveControlStatus(owner, key, id, flags, false);
    else hxLoadControlStatus(owner, key, id, flags);
  }
  key.close();
  return TRUE;
}

}  // namespace

// ---------------------------------------------------------------------------
// The main dialog

CHxUiCmdTabMainDialog::CHxUiCmdTabMainDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CHxUiTabMainDialog(templateId, parent, resourceInstance) {}

CHxUiCmdTabMainDialog::~CHxUiCmdTabMainDialog() = default;

void CHxUiCmdTabMainDialog::setDialogLayout(int mode) {
  m_layoutMode = mode;
  GetClientRect(&m_refClient);
  GetWindowRect(&m_refWindow);
  m_lastWidth = m_refClient.Width();
  m_lastHeight = m_refClient.Height();
}

void CHxUiCmdTabMainDialog::setControlLayout(int id, int flags) {
  if (!GetDlgItem(id) || m_layouts.count(id)) return;
  registerLayout(this, m_layouts, id, flags & (kHxLayoutMoveX | kHxLayoutMoveY | kHxLayoutStretchX | kHxLayoutStretchY),
                 0, 0, false);
}

void CHxUiCmdTabMainDialog::setControlid(int id, int flags) { m_controlStates[id] = flags; }
void CHxUiCmdTabMainDialog::setRegKey(const wchar_t* name) { m_regKeyName = name ? name : L""; }

BOOL CHxUiCmdTabMainDialog::layout(int id, int actions, long percentX, long percentY) {
  return registerLayout(this, m_layouts, id, actions, percentX, percentY, false);
}
BOOL CHxUiCmdTabMainDialog::MoveControlX(int id, long p) { return layout(id, kHxLayoutMoveX, p, 0); }
BOOL CHxUiCmdTabMainDialog::MoveControlY(int id, long p) { return layout(id, kHxLayoutMoveY, 0, p); }
BOOL CHxUiCmdTabMainDialog::MoveControlXY(int id, long px, long py) {
  return layout(id, kHxLayoutMoveX | kHxLayoutMoveY, px, py);
}
BOOL CHxUiCmdTabMainDialog::StretchControlX(int id, long p) { return layout(id, kHxLayoutStretchX, p, 0); }
BOOL CHxUiCmdTabMainDialog::StretchControlY(int id, long p) { return layout(id, kHxLayoutStretchY, 0, p); }
BOOL CHxUiCmdTabMainDialog::StretchControlXY(int id, long px, long py) {
  return layout(id, kHxLayoutStretchX | kHxLayoutStretchY, px, py);
}

CHyUiTabChildDialog* CHxUiCmdTabMainDialog::getActiveTabChild() {
  CHyUiTab* tab = GetTabControl();
  if (!tab || !tab->m_hWnd) return nullptr;
  return tab->GetDialogPointer(tab->GetActiveTab());
}

void CHxUiCmdTabMainDialog::RePositionTabPage() {
  CHyUiTab* tab = GetTabControl();
  if (!tab || !tab->m_hWnd) return;
  CRect area;
  tab->GetClientRect(&area);
  tab->ClientToScreen(&area);
  ScreenToClient(&area);
  area.top += HyUiGetCtrlDPISize(21);
  area.left += HyUiGetCtrlDPISize(4);
  area.right -= HyUiGetCtrlDPISize(4);
  area.bottom -= HyUiGetCtrlDPISize(4);
  int count = int(tab->SendMessage(TCM_GETITEMCOUNT));
  for (int i = 0; i < count; ++i) {
    CHyUiTabChildDialog* page = tab->GetDialogPointer(i);
    if (!page || !page->m_hWnd) continue;
    if (!m_pagesPositioned) page->SendMessage(WM_HX_RECORD_ORG_RECT);
    page->MoveWindow(&area);
    page->Invalidate();
    page->UpdateWindow();
  }
  m_pagesPositioned = 1;
}

void CHxUiCmdTabMainDialog::OnSize(UINT type, int cx, int cy) {
  CHxUiTabMainDialog::OnSize(type, cx, cy);
  if (cx == m_lastWidth && cy == m_lastHeight) return;
  m_lastWidth = cx;
  m_lastHeight = cy;
  if (m_layouts.empty()) return;
  applyLayout(this, m_layouts, m_refClient.left + cx - m_refClient.right, m_refClient.top + cy - m_refClient.bottom);
  RePositionTabPage();
}

void CHxUiCmdTabMainDialog::OnSizing(UINT side, LPRECT proposed) {
  if (!(m_layoutMode & kHxDialogSizeWidth) && proposed->right - proposed->left != m_refWindow.Width())
    proposed->right = proposed->left + m_refWindow.Width();
  if (!(m_layoutMode & kHxDialogSizeHeight) && proposed->bottom - proposed->top != m_refWindow.Height())
    proposed->bottom = proposed->top + m_refWindow.Height();
  CHxUiTabMainDialog::OnSizing(side, proposed);
}

BOOL CHxUiCmdTabMainDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    CHyUiTabChildDialog* page = getActiveTabChild();
    if (page && page->m_hWnd) page->SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
  }
  return CHyUiTabMainDialog::PreTranslateMessage(msg);
}

BOOL CHxUiCmdTabMainDialog::LoadControlStatus() { return transferState(this, m_regKeyName, m_controlStates, false); }
BOOL CHxUiCmdTabMainDialog::SaveControlStatus() { return transferState(this, m_regKeyName, m_controlStates, true); }

// ---------------------------------------------------------------------------
// The pages

CHxUiCmdTabChildDialog::CHxUiCmdTabChildDialog(CWnd* parent, HINSTANCE resourceInstance)
    : CHxUiTabChildDialog(parent, resourceInstance) {}

CHxUiCmdTabChildDialog::~CHxUiCmdTabChildDialog() = default;

BOOL CHxUiCmdTabChildDialog::layout(int id, int actions, long percentX, long percentY) {
  return registerLayout(this, m_layouts, id, actions, percentX, percentY, true);
}
BOOL CHxUiCmdTabChildDialog::MoveControlX(int id, long p) { return layout(id, kHxLayoutMoveX, p, 0); }
BOOL CHxUiCmdTabChildDialog::MoveControlY(int id, long p) { return layout(id, kHxLayoutMoveY, 0, p); }
BOOL CHxUiCmdTabChildDialog::MoveControlXY(int id, long px, long py) {
  return layout(id, kHxLayoutMoveX | kHxLayoutMoveY, px, py);
}
BOOL CHxUiCmdTabChildDialog::StretchControlX(int id, long p) { return layout(id, kHxLayoutStretchX, p, 0); }
BOOL CHxUiCmdTabChildDialog::StretchControlY(int id, long p) { return layout(id, kHxLayoutStretchY, 0, p); }
BOOL CHxUiCmdTabChildDialog::StretchControlXY(int id, long px, long py) {
  return layout(id, kHxLayoutStretchX | kHxLayoutStretchY, px, py);
}

void CHxUiCmdTabChildDialog::setControlLayout(int id, int flags) {
  if (!GetDlgItem(id) || m_layouts.count(id)) return;
  registerLayout(this, m_layouts, id, flags & (kHxLayoutMoveX | kHxLayoutMoveY | kHxLayoutStretchX | kHxLayoutStretchY),
                 0, 0, false);
}

void CHxUiCmdTabChildDialog::setControlid(int id, int flags) { m_controlStates[id] = flags; }
void CHxUiCmdTabChildDialog::setRegKey(const wchar_t* name) { m_regKeyName = name ? name : L""; }

LRESULT CHxUiCmdTabChildDialog::OnRecordOrgRect(WPARAM, LPARAM) {
  GetClientRect(&m_orgRect);
  return 0;
}

void CHxUiCmdTabChildDialog::OnSize(UINT type, int cx, int cy) {
  CHyUiDialog::OnSize(type, cx, cy);
  if (cx == m_lastWidth && cy == m_lastHeight) return;
  if (m_orgRect.IsRectNull()) return;
  m_lastWidth = cx;
  m_lastHeight = cy;
  ChangeControlPos(m_orgRect.left + cx - m_orgRect.right, m_orgRect.top + cy - m_orgRect.bottom);
}

void CHxUiCmdTabChildDialog::ChangeControlPos(int dx, int dy) {
  if (m_layouts.empty()) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return;
  }
  applyLayout(this, m_layouts, dx, dy);
  CHyUiTabMainDialog* main = GetMainDialog();
  CHyUiTab* tab = main ? main->GetTabControl() : nullptr;
  if (IsWindowVisible() || (tab && tab->m_hWnd && GetTabIndex() == tab->GetActiveTab())) updatePreview(0);
}

BOOL CHxUiCmdTabChildDialog::LoadControlStatus() { return transferState(this, m_regKeyName, m_controlStates, false); }
BOOL CHxUiCmdTabChildDialog::SaveControlStatus() { return transferState(this, m_regKeyName, m_controlStates, true); }
