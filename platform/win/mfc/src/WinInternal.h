// Internal records of the headless window system, shared by the window
// manager, the dialog manager, GDI and the common controls.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WinGdi.h"
#include "WinUser.h"

namespace hxw {

// State of a built-in control, owned by its window.
struct ControlState {
  virtual ~ControlState() = default;
};

struct ScrollBarState {
  int nMin = 0;
  int nMax = 100;
  int nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
  bool shown = false;
  bool disabledNoScroll = false;
};

struct WndClass {
  std::wstring name;
  WNDCLASSEXW wc{};
  bool builtin = false;
};

struct Window {
  HWND handle = nullptr;
  WndClass* cls = nullptr;
  std::wstring className;
  WNDPROC proc = nullptr;
  HWND parent = nullptr;  // null for a top-level window
  HWND owner = nullptr;
  std::vector<HWND> children;  // Z order: first is the top
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  HINSTANCE instance = nullptr;
  LONG_PTR userData = 0;
  std::map<int, LONG_PTR> extra;
  RECT rcWindow{};  // in the parent's client coordinates (screen for top-level)
  RECT rcClient{};  // client area relative to the window's top-left corner
  std::wstring text;
  std::map<std::wstring, HANDLE> props;
  bool destroying = false;
  bool created = false;
  // Painting
  bool invalid = false;
  RECT invalidRect{};
  bool eraseNeeded = false;
  bool redrawOff = false;
  std::vector<HxGdiOp> lastPaint;
  int paintCount = 0;
  HRGN region = nullptr;
  // Window scroll bars
  ScrollBarState vscroll;
  ScrollBarState hscroll;
  // Built-in control or dialog state
  std::unique_ptr<ControlState> control;
  // Dialog manager
  bool isDialog = false;
  DLGPROC dlgProc = nullptr;
  bool dlgEnded = false;
  INT_PTR dlgResult = 0;
  HWND dlgLastFocus = nullptr;
  HFONT dlgFont = nullptr;
  // The window's own copy of its system menu (GetSystemMenu), if made.
  HMENU sysMenu = nullptr;
};

Window* win(HWND hwnd);  // null when hwnd is not a live window
Window& winRef(HWND hwnd);

// The control state of kind T that a built-in control keeps in its window,
// made on first use.
template <class T>
T& controlState(HWND h) {
  Window& w = winRef(h);
  if (!w.control) w.control = std::make_unique<T>();
  return static_cast<T&>(*w.control);
}
bool isLive(HWND hwnd);

// Sends a notification from a child control to its parent.
LRESULT notifyParentCommand(HWND ctl, UINT code);
LRESULT notifyParent(HWND ctl, NMHDR* hdr);

// Screen origin of a window's client area.
POINT clientOrigin(HWND hwnd);
// Recomputes the client rectangle (WM_NCCALCSIZE) and sends WM_SIZE when
// the client size changed.
void recalcClient(HWND hwnd, bool sendSize);

// Built-in window classes
void registerBuiltinClasses();
LRESULT DialogWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ButtonWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ComboLBoxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT UpDownWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TrackBarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ListViewWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT HeaderWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TreeViewWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT TabWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ToolTipWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ProgressWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Helpers for controls
std::wstring lower(const std::wstring& s);
int compareNoCase(const std::wstring& a, const std::wstring& b);
bool startsWithNoCase(const std::wstring& s, const std::wstring& prefix);
LRESULT copyText(const std::wstring& s, WPARAM maxCount, LPARAM buffer);
HFONT controlFont(HWND hwnd);  // the font a control was given (WM_SETFONT), or the default GUI font
int fontLineHeight(HFONT font);
// Paints a control through WM_PAINT with a recorded DC and asks the parent
// to draw owner-drawn items.
LRESULT ownerDraw(HWND ctl, UINT ctlType, UINT itemId, UINT action, UINT state, const RECT& rc, ULONG_PTR data,
                  HDC dc);

// Menus: the system menu's Close item decides whether the user may
// close the window (close box, Alt+F4); false when it is grey or gone.
bool systemCloseEnabled(HWND hwnd);
bool systemCommandEnabled(HWND hwnd, UINT command);
void destroyWindowMenus(Window& w);

// GDI internals
HDC makeWindowDC(HWND hwnd, bool paint);
void releaseWindowDC(HDC dc, bool keepAsPaint);
void gdiReset();

}  // namespace hxw

// Hooks through which the framework learns of windows and GDI objects as
// the window system creates and deletes them.
typedef void (*HxWindowHook)(HWND hwnd);
HxWindowHook hxSetCreateHook(HxWindowHook hook);
HxWindowHook hxSetDestroyHook(HxWindowHook hook);
