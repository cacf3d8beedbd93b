#include "HxEdHostWindows.h"

#include <algorithm>
#include <vector>

#include "AfxDocking.h"

namespace {

const int kScreenWidth = 800;   // the notional screen (SCREENSIZE)
const int kScreenHeight = 600;
// The frame leaves room around the view for docked panes and bars.
const int kFrameWidth = 1280;
const int kFrameHeight = 800;

class CHxadApp : public CWinApp {
 public:
  CHxadApp() : CWinApp(L"hxad") {}
};

class CHxadMainFrame : public CMDIFrameWnd {};

// Kept for the whole process (reachable, so never a leak): the host's
// objects outlive every module and test that uses them.
CHxadApp* g_app = nullptr;
CHxadMainFrame* g_frame = nullptr;
CWnd* g_view = nullptr;

bool alive(CWnd* w) { return w && w->m_hWnd && ::IsWindow(w->m_hWnd); }

void ensureWindows() {
  if (!g_app) g_app = new CHxadApp;
  if (!g_frame) g_frame = new CHxadMainFrame;
  if (!alive(g_frame)) {
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_APPWORKSPACE));
    g_frame->Create(cls, L"hxad", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, kFrameWidth, kFrameHeight));
    g_frame->EnableDocking(CBRS_ALIGN_ANY);
  }
  g_app->m_pMainWnd = g_frame;
  if (!g_view) g_view = new CWnd;
  if (!alive(g_view) && alive(g_frame)) {
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_CROSS), ::GetSysColorBrush(COLOR_WINDOW));
    g_view->CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                     CRect(0, 0, kScreenWidth, kScreenHeight), g_frame, AFX_IDW_PANE_FIRST);
  }
}

std::vector<HxEdOnIdleFn>& idleFunctions() {
  static std::vector<HxEdOnIdleFn> fns;
  return fns;
}

}  // namespace

CWinApp* hxedGetHxadWinApp() {
  ensureWindows();
  return g_app;
}

CMDIFrameWnd* hxedGetHxadFrame() {
  ensureWindows();
  return g_frame;
}

CWnd* hxedGetHxadDwgView() {
  ensureWindows();
  return g_view;
}

bool hxedRegisterOnIdleWinMsg(HxEdOnIdleFn fn) {
  auto& fns = idleFunctions();
  if (!fn || std::find(fns.begin(), fns.end(), fn) != fns.end()) return false;
  fns.push_back(fn);
  return true;
}

bool hxedRemoveOnIdleWinMsg(HxEdOnIdleFn fn) {
  auto& fns = idleFunctions();
  auto it = std::find(fns.begin(), fns.end(), fn);
  if (it == fns.end()) return false;
  fns.erase(it);
  return true;
}

void hxedOnIdle() {
  std::vector<HxEdOnIdleFn> round = idleFunctions();
  for (HxEdOnIdleFn fn : round) {
    auto& fns = idleFunctions();
    if (std::find(fns.begin(), fns.end(), fn) != fns.end()) fn();
  }
}

HWND gds_getmainhwnd() {
  CMDIFrameWnd* frame = hxedGetHxadFrame();
  return frame ? frame->GetSafeHwnd() : nullptr;
}

namespace {
std::vector<HxEdFilterWinMsgFn>& filterFunctions() {
  static std::vector<HxEdFilterWinMsgFn> s_fns;
  return s_fns;
}
}  // namespace

bool hxedRegisterFilterWinMsg(HxEdFilterWinMsgFn fn) {
  auto& fns = filterFunctions();
  if (!fn || std::find(fns.begin(), fns.end(), fn) != fns.end()) return false;
  fns.push_back(fn);
  return true;
}

bool hxedRemoveFilterWinMsg(HxEdFilterWinMsgFn fn) {
  auto& fns = filterFunctions();
  auto it = std::find(fns.begin(), fns.end(), fn);
  if (it == fns.end()) return false;
  fns.erase(it);
  return true;
}

bool hxedFilterWinMsg(MSG* message) {
  std::vector<HxEdFilterWinMsgFn> round = filterFunctions();
  for (HxEdFilterWinMsgFn fn : round) {
    auto& fns = filterFunctions();
    if (std::find(fns.begin(), fns.end(), fn) != fns.end() && fn(message)) return true;
  }
  return false;
}

namespace {
std::vector<HxEdWatchWinMsgFn>& watchFunctions() {
  static std::vector<HxEdWatchWinMsgFn> s_fns;
  return s_fns;
}
}  // namespace

bool hxedRegisterWatchWinMsg(HxEdWatchWinMsgFn fn) {
  auto& fns = watchFunctions();
  if (!fn || std::find(fns.begin(), fns.end(), fn) != fns.end()) return false;
  fns.push_back(fn);
  return true;
}

bool hxedRemoveWatchWinMsg(HxEdWatchWinMsgFn fn) {
  auto& fns = watchFunctions();
  auto it = std::find(fns.begin(), fns.end(), fn);
  if (it == fns.end()) return false;
  fns.erase(it);
  return true;
}

void hxedWatchWinMsg(const MSG* message) {
  std::vector<HxEdWatchWinMsgFn> round = watchFunctions();
  for (HxEdWatchWinMsgFn fn : round) {
    auto& fns = watchFunctions();
    if (std::find(fns.begin(), fns.end(), fn) != fns.end()) fn(message);
  }
}
