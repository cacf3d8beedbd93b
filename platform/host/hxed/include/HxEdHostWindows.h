// The host's windows and its idle time. The console has one headless main
// window (an MDI frame, the parent of the host's docking panes and the owner
// of dialogs that name no parent) with one drawing view of the notional
// screen size (SCREENSIZE, 800 x 600 pixels), and the host application
// object whose main window the frame is. They are made on first use and
// exist for as long as the host runs; when a test wipes the window system
// (hxWinReset) they are made again on the next use.
#pragma once

#include "Win32Types.h"

class CWinApp;
class CMDIFrameWnd;
class CWnd;
struct MSG;

// The host application object (AfxGetApp() after the first call); its
// m_pMainWnd is the main frame.
CWinApp* hxedGetHxadWinApp();
// The host's main frame window.
CMDIFrameWnd* hxedGetHxadFrame();
// The drawing view: a child of the main frame at its client origin, of the
// notional screen size.
CWnd* hxedGetHxadDwgView();
// The main window's handle (made on first use like the frame).
HWND gds_getmainhwnd();

// Idle time: functions the host calls each time it waits for the next
// command (the console between commands; a test calls hxedOnIdle). A
// function registered twice is kept once (false the second time);
// removing one that is not registered answers false.
typedef void (*HxEdOnIdleFn)();
bool hxedRegisterOnIdleWinMsg(HxEdOnIdleFn fn);
bool hxedRemoveOnIdleWinMsg(HxEdOnIdleFn fn);
// Runs every idle function once, in order of registration (a function
// removed by an earlier one in the same round is not called).
void hxedOnIdle();

// Window-message filters: functions that see each window message before
// the host handles it; one that answers true has consumed it. Registered
// once each (false the second time); removing one that is not registered
// answers false.
typedef bool (*HxEdFilterWinMsgFn)(MSG* message);
bool hxedRegisterFilterWinMsg(HxEdFilterWinMsgFn fn);
bool hxedRemoveFilterWinMsg(HxEdFilterWinMsgFn fn);
// Offers a message to the filters in order of registration; true when one
// consumed it (the later ones then do not see it).
bool hxedFilterWinMsg(MSG* message);

// Window-message watchers: functions that see window messages the host
// reads while a command waits for raw input (hxedGrRead), without
// consuming them: the middle button going down (0x207) and up (0x208)
// when an answer says "{middle}". Registered once each (false the second
// time); removing one that is not registered answers false.
typedef void (*HxEdWatchWinMsgFn)(const MSG* message);
bool hxedRegisterWatchWinMsg(HxEdWatchWinMsgFn fn);
bool hxedRemoveWatchWinMsg(HxEdWatchWinMsgFn fn);
// Hands a message to every watcher in order of registration.
void hxedWatchWinMsg(const MSG* message);
