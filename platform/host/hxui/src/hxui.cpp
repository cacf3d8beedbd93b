#include "hxui.h"

#include <algorithm>

namespace {
int g_dpi = 96;
bool g_eventsEnabled = true;
}  // namespace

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
