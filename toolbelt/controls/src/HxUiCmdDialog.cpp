#include "HxUiCmdDialog.h"

#include "HxCtrlStateIo.h"

IMPLEMENT_DYNCREATE(CHxUiCmdDialog, CHxUiDialog)

BEGIN_MESSAGE_MAP(CHxUiCmdDialog, CHxUiDialog)
  ON_WM_SIZE()
  ON_WM_SIZING()
END_MESSAGE_MAP()

namespace {

// The part of the size change a fraction code stands for, truncated.
int part(int code, int change) {
  double f = code == kHxLayoutHalf ? 1.0 / 2 : code == kHxLayoutThird ? 1.0 / 3 : code == kHxLayoutTwoThirds ? 2.0 / 3 : 1.0;
  return int(f * change);
}

}  // namespace

CHxUiCmdDialog::CHxUiCmdDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CHxUiDialog(templateId, parent, resourceInstance) {}

CHxUiCmdDialog::~CHxUiCmdDialog() {
  clearLayouts();
  m_key.close();
}

BOOL CHxUiCmdDialog::setRegKey(const wchar_t* name) {
  m_regKeyName = name ? name : L"";
  m_key.close();
  CHxEdRegistry root = CHxEdRegistry::RegDialogSettingRoot();
  return root.openSubKey(m_regKeyName, m_key) == 0;
}

void CHxUiCmdDialog::setControlid(int id, int flags) { m_controlStates.emplace(id, flags); }

BOOL CHxUiCmdDialog::LoadControlStatus() {
  for (const auto& [id, flags] : m_controlStates)
    if (GetDlgItem(id)) loadControlStatus(m_key, id, flags);
  return TRUE;
}

BOOL CHxUiCmdDialog::SaveControlStatus() {
  for (const auto& [id, flags] : m_controlStates)
    if (GetDlgItem(id)) saveControlStatus(m_key, id, flags);
  return TRUE;
}

BOOL CHxUiCmdDialog::loadControlStatus(CHxEdRegistry& key, int id, int stateFlags) {
  if (stateFlags & kHxCtrlStateItems) loadControlItems(key, id);
  if (stateFlags & kHxCtrlStateValue) loadControlValue(key, id);
  if (stateFlags & kHxCtrlStateVisible) loadControlVisual(key, id);
  if (stateFlags & kHxCtrlStateEnabled) loadControlEnable(key, id);
  return TRUE;
}

BOOL CHxUiCmdDialog::saveControlStatus(CHxEdRegistry& key, int id, int stateFlags) {
  if (stateFlags & kHxCtrlStateItems) saveControlItems(key, id);
  if (stateFlags & kHxCtrlStateValue) saveControlValue(key, id);
  if (stateFlags & kHxCtrlStateVisible) saveControlVisual(key, id);
  if (stateFlags & kHxCtrlStateEnabled) saveControlEnable(key, id);
  return TRUE;
}

BOOL CHxUiCmdDialog::loadControlItems(CHxEdRegistry& key, int id) { return hxLoadControlItems(this, key, id); }
BOOL CHxUiCmdDialog::loadControlValue(CHxEdRegistry& key, int id) { return hxLoadControlValue(this, key, id); }
BOOL CHxUiCmdDialog::loadControlVisual(CHxEdRegistry& key, int id) { return hxLoadControlVisual(this, key, id); }
BOOL CHxUiCmdDialog::loadControlEnable(CHxEdRegistry& key, int id) { return hxLoadControlEnable(this, key, id); }
BOOL CHxUiCmdDialog::saveControlItems(CHxEdRegistry& key, int id) { return hxSaveControlItems(this, key, id, true); }
BOOL CHxUiCmdDialog::saveControlValue(CHxEdRegistry& key, int id) { return hxSaveControlValue(this, key, id); }
BOOL CHxUiCmdDialog::saveControlVisual(CHxEdRegistry& key, int id) { return hxSaveControlVisual(this, key, id); }
BOOL CHxUiCmdDialog::saveControlEnable(CHxEdRegistry& key, int id) { return hxSaveControlEnable(this, key, id); }

void CHxUiCmdDialog::setDialogLayout(int mode) {
  m_layoutMode = mode;
  GetClientRect(&m_refClient);
  GetWindowRect(&m_refWindow);
  m_lastWidth = m_refClient.Width();
  m_lastHeight = m_refClient.Height();
}

int CHxUiCmdDialog::getChangeFlag(int& flags) {
  if (flags & kHxLayoutHalf) return kHxLayoutHalf;
  if (flags & kHxLayoutThird) return kHxLayoutThird;
  return flags & kHxLayoutTwoThirds;
}

void CHxUiCmdDialog::setControlLayout(int id, int flags) {
  CWnd* ctrl = GetDlgItem(id);
  if (!ctrl) return;
  std::unique_ptr<Layout>& record = m_layouts[id];
  if (!record) {
    record = std::make_unique<Layout>();
    record->id = id;
    ctrl->GetWindowRect(&record->rect);
    ScreenToClient(&record->rect);
  }
  int code = getChangeFlag(flags);
  record->actions |= flags & (kHxLayoutMoveX | kHxLayoutMoveY | kHxLayoutStretchX | kHxLayoutStretchY);
  if (flags & kHxLayoutMoveX) record->moveX = code;
  if (flags & kHxLayoutMoveY) record->moveY = code;
  if (flags & kHxLayoutStretchX) record->stretchX = code;
  if (flags & kHxLayoutStretchY) record->stretchY = code;
}

void CHxUiCmdDialog::clearLayouts() { m_layouts.clear(); }

void CHxUiCmdDialog::OnSize(UINT type, int cx, int cy) {
  CHxUiDialog::OnSize(type, cx, cy);
  if (cx == m_lastWidth && cy == m_lastHeight) return;
  m_lastWidth = cx;
  m_lastHeight = cy;
  int dx = m_refClient.left + cx - m_refClient.right;
  int dy = m_refClient.top + cy - m_refClient.bottom;
  if (m_layouts.empty()) return;
  HDWP batch = ::BeginDeferWindowPos(int(m_layouts.size()));
  for (const auto& [id, record] : m_layouts) {
    CWnd* ctrl = GetDlgItem(id);
    if (!ctrl) continue;
    CRect r = record->rect;
    if (record->actions & kHxLayoutMoveX) r.OffsetRect(part(record->moveX, dx), 0);
    if (record->actions & kHxLayoutMoveY) r.OffsetRect(0, part(record->moveY, dy));
    if (record->actions & kHxLayoutStretchX) r.right += part(record->stretchX, dx);
    if (record->actions & kHxLayoutStretchY) r.bottom += part(record->stretchY, dy);
    if (batch) batch = ::DeferWindowPos(batch, ctrl->m_hWnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER);
  }
  if (batch) ::EndDeferWindowPos(batch);
}

void CHxUiCmdDialog::OnSizing(UINT side, LPRECT proposed) {
  CRect current;
  GetWindowRect(&current);
  if (!(m_layoutMode & kHxDialogSizeWidth)) {
    proposed->left = current.left;
    proposed->right = current.right;
  }
  if (!(m_layoutMode & kHxDialogSizeHeight)) {
    proposed->top = current.top;
    proposed->bottom = current.bottom;
  }
  CHxUiDialog::OnSizing(side, proposed);
}
