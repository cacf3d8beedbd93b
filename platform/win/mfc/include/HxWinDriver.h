// Driving the headless window system as a user would, and the clock.
//
// Input goes through the posted-message queue like real input: a key goes
// to the focus window, a mouse message to the window under the point (or
// to the capture window), and hxPumpMessages delivers each message through
// the pre-translation hook (the framework's PreTranslateMessage chain and
// dialog navigation) before dispatching it.
#pragma once

#include <functional>
#include <string>

#include "WinUser.h"

// Delivers every posted message (also those posted while delivering);
// returns the number delivered. Stops at WM_QUIT (left in the queue).
int hxPumpMessages();
// Number of messages waiting.
int hxQueueLength();
// A hook that sees every message before it is dispatched; TRUE means it
// was handled (the framework installs its PreTranslateMessage walk here).
typedef BOOL (*HxPreTranslateHook)(MSG* msg);
HxPreTranslateHook hxSetPreTranslateHook(HxPreTranslateHook hook);
// A hook run when the queue becomes empty (idle processing).
typedef void (*HxIdleHook)();
HxIdleHook hxSetIdleHook(HxIdleHook hook);

// The manual clock (milliseconds since start). Advancing it fires the
// timers that fall due, in due order, each as a posted WM_TIMER (or its
// timer procedure), and pumps the messages.
DWORD hxClockNow();
void hxClockAdvance(DWORD ms);

// Keyboard: key down (and up) of a virtual key to the focus window, with
// WM_CHAR for keys that type a character (Enter, Tab, Escape, Backspace,
// Space, letters and digits). Modifiers are MK_SHIFT / MK_CONTROL /
// MK_ALT; a key with Alt (and without Ctrl) comes as a system key
// (WM_SYSKEYDOWN), so Alt+F4 closes the window when its system menu lets
// it.
void hxSimKeyDown(UINT vk, UINT modifiers = 0);
void hxSimKeyUp(UINT vk, UINT modifiers = 0);
void hxSimKey(UINT vk, UINT modifiers = 0);
// Types text character by character (WM_CHAR) into the focus window.
void hxSimType(const wchar_t* text);

// Mouse, at a point in the client coordinates of `hwnd`: the message goes
// to the capture window when there is one, else to the deepest visible,
// enabled child under the point that does not answer HTTRANSPARENT.
void hxSimMouseMove(HWND hwnd, int x, int y, UINT keys = 0);
void hxSimLButtonDown(HWND hwnd, int x, int y, UINT keys = 0);
void hxSimLButtonUp(HWND hwnd, int x, int y, UINT keys = 0);
void hxSimClick(HWND hwnd, int x, int y, UINT keys = 0);
void hxSimDoubleClick(HWND hwnd, int x, int y, UINT keys = 0);
void hxSimRightClick(HWND hwnd, int x, int y, UINT keys = 0);
void hxSimWheel(HWND hwnd, int x, int y, int delta, UINT keys = 0);
// Clicks the centre of a window (a button, a check box, a static ...).
void hxSimClickWindow(HWND hwnd);
// Chooses an entry of a combo box as a user does with the mouse: opens the
// list, selects the entry, closes it (CBN_DROPDOWN, CBN_SELCHANGE,
// CBN_SELENDOK, CBN_CLOSEUP). False when the index is out of range.
bool hxSimComboChoose(HWND combo, int index);
// Drags a border of a top-level window as a user would: the side is a
// WMSZ_ code, dx and dy move that edge (or corner). The window sees
// WM_ENTERSIZEMOVE, WM_SIZING with the proposed rectangle (which it may
// change), WM_GETMINMAXINFO (its minimum tracking size is kept), the new
// position, and WM_EXITSIZEMOVE.
void hxSimResize(HWND hwnd, UINT side, int dx, int dy);
// Gives the focus as a click or Tab would.
void hxSimFocus(HWND hwnd);
// Chooses a command of the system menu of hwnd's top-level window as a
// user would (SC_CLOSE, SC_MOVE ...): false, and nothing happens, when the
// window has no system menu or the item is grey or gone.
bool hxSimSystemCommand(HWND hwnd, UINT command);
// Clicks the close box of hwnd's top-level window: it follows the Close
// item of the system menu (hxSimSystemCommand with SC_CLOSE).
bool hxSimCloseBox(HWND hwnd);

// Keys the host holds for the input it is reading (its script answers may
// say Shift, Ctrl or Alt): GetKeyState and GetAsyncKeyState answer a key as
// down when the window system's own input holds it or this hook says so
// (a negative answer). One hook; setting it answers the one before.
typedef SHORT (*HxKeyStateHook)(int vk);
HxKeyStateHook hxSetKeyStateHook(HxKeyStateHook hook);

// Resets the window system: destroys every window, empties the queue, the
// timers and the clipboard, sets the clock to 0. For tests.
void hxWinReset();
// Every top-level window that exists, in creation order.
int hxTopLevelWindows(HWND* out, int max);

// The clipboard text (the edit controls' cut, copy and paste use it).
std::wstring hxClipboardText();
void hxSetClipboardText(const std::wstring& text);

// Message boxes are answered by a handler; without one the default button
// answers (the first button, or the one MB_DEFBUTTONn names). The handler
// also receives every box's text, so a host can show it.
typedef std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)>
    HxMessageBoxHandler;
HxMessageBoxHandler hxSetMessageBoxHandler(HxMessageBoxHandler handler);
// The answer the default button of a box of this type gives.
int hxMessageBoxDefaultAnswer(UINT type);

// Counts of window-positioning batches (BeginDeferWindowPos ...
// EndDeferWindowPos) applied so far, for tests of layout code.
int hxDeferredBatchCount();
