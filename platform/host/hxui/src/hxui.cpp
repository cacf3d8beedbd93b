#include "hxui.h"

#include <algorithm>

#include "HxWinDriver.h"
#include "hxed.h"

namespace {
int g_dpi = 96;
bool g_eventsEnabled = true;

// The keys the host holds for the input it is reading (a script writes
// {shift}, {ctrl} or {alt} in front of an answer): a control that asks the
// window system whether Shift or Ctrl is down during a pick hears the same
// as the command that reads the pick.
SHORT hostHeldKey(int vk) {
  bool held = false;
  switch (vk & 0xFF) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT: held = lmedIsPressShift(); break;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL: held = lmedIsPressCtrl(); break;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: held = lmedIsPressAlt(); break;
  }
  return held ? SHORT(0x8000) : SHORT(0);
}

// Installed when the library loads: every dialog of the host's session
// reads the keys the host holds.
const bool g_hostKeysFollowed = (hxSetKeyStateHook(&hostHeldKey), true);
}  // namespace

bool hxuiFollowsHostKeys() { return g_hostKeysFollowed; }

int HyUiGetCtrlDPISize(int size) { return g_dpi == 96 ? size : MulDiv(size, g_dpi, 96); }
int HyUiGetImageDPICx(int cx) { return HyUiGetCtrlDPISize(cx); }
int HyUiGetImageDPICy(int cy) { return HyUiGetCtrlDPISize(cy); }
void hxuiSetDisplayDpi(int dpi) { g_dpi = dpi > 0 ? dpi : 96; }
int hxuiDisplayDpi() { return g_dpi; }

int HxUiMessageBox(LPCWSTR caption, LPCWSTR text, UINT type) {
  CWinApp* app = AfxGetApp();
  LPCWSTR title = (caption && *caption) ? caption : (app && app->m_pszAppName ? app->m_pszAppName : L"");
  return ::MessageBoxW(::GetActiveWindow(), text ? text : L"", title, type);
}

void InitHxUiDLL() { AfxInitializeWindowing(); }

void HxUiEventSource::addReactor(HxUiEventReactor* reactor) {
  if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end()) m_reactors.push_back(reactor);
}

void HxUiEventSource::removeReactor(HxUiEventReactor* reactor) {
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

void HxUiEventSource::fire(int code) {
  // A reactor may remove itself while it is told.
  std::vector<HxUiEventReactor*> copy = m_reactors;
  for (HxUiEventReactor* r : copy)
    if (std::find(m_reactors.begin(), m_reactors.end(), r) != m_reactors.end()) r->onUiEvent(code);
}

HINSTANCE HxUiEventSource::query(int what) const { return what == 1 ? m_theme : nullptr; }

HxUiEventSource* hxrxUiEvent() {
  static HxUiEventSource* source = new HxUiEventSource();
  return g_eventsEnabled ? source : nullptr;
}

void hxuiEnableUiEvents(bool enable) { g_eventsEnabled = enable; }

bool hxadLoadImage(LPCWSTR, LPCWSTR, bool, HICON* icon, HBITMAP* bitmap) {
  if (icon) *icon = nullptr;
  if (bitmap) *bitmap = nullptr;
  return false;
}
