// Message maps. A class that handles messages declares DECLARE_MESSAGE_MAP()
// and lists its handlers between BEGIN_MESSAGE_MAP(class, base) and
// END_MESSAGE_MAP(); each entry carries a small function that unpacks the
// message for the handler, so handlers keep the framework's signatures and
// are type-checked where the map is written.
#pragma once

class CCmdTarget;
class CWnd;
class CDC;
class CScrollBar;

#define WM_REFLECT_BASE 0xBC00

// What a handler receives and answers.
struct AFX_MSGCALL {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result;
  UINT nID;       // commands and notifications
  NMHDR* pNMHDR;  // WM_NOTIFY
  LRESULT* pResult;
};
typedef BOOL (*AFX_PTHUNK)(CCmdTarget* target, AFX_MSGCALL& call);

enum AfxSig : UINT_PTR {
  AfxSig_end = 0,
  AfxSig_msg,         // a window message
  AfxSig_regmsg,      // a registered window message (nID holds its address)
  AfxSig_cmd,         // WM_COMMAND with a notification code and an id range
  AfxSig_notify,      // WM_NOTIFY with a code and an id range
  AfxSig_reflectCmd,  // a WM_COMMAND reflected to the control that sent it
  AfxSig_reflectNotify,
  AfxSig_reflectMsg,  // owner-draw, colour and scroll messages reflected to a control
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  UINT_PTR nSig;
  AFX_PTHUNK pfn;
  const UINT* pRegistered;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                    \
 protected:                                      \
  static const AFX_MSGMAP* GetThisMessageMap();  \
  virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
    using ThisClass [[maybe_unused]] = theClass;                                     \
    typedef baseClass TheBaseClass;                                                  \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                    \
  {0, 0, 0, 0, AfxSig_end, nullptr, nullptr}                                                 \
  }                                                                                          \
  ;                                                                                          \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                        \
  }

#define HX_THIS(t) static_cast<ThisClass*>(t)
#define HX_MSG_ENTRY(msg, body) \
  {msg, 0, 0, 0, AfxSig_msg, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { body; return TRUE; }, nullptr},
#define HX_PT(l) CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l))

// ---- window messages ----------------------------------------------------------------
#define ON_WM_CREATE() HX_MSG_ENTRY(WM_CREATE, c.result = HX_THIS(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)))
#define ON_WM_DESTROY() HX_MSG_ENTRY(WM_DESTROY, HX_THIS(t)->OnDestroy())
#define ON_WM_NCDESTROY() HX_MSG_ENTRY(WM_NCDESTROY, HX_THIS(t)->OnNcDestroy())
#define ON_WM_CLOSE() HX_MSG_ENTRY(WM_CLOSE, HX_THIS(t)->OnClose())
#define ON_WM_SIZE() HX_MSG_ENTRY(WM_SIZE, HX_THIS(t)->OnSize(UINT(c.wParam), short(LOWORD(c.lParam)), short(HIWORD(c.lParam))))
#define ON_WM_SIZING() HX_MSG_ENTRY(WM_SIZING, HX_THIS(t)->OnSizing(UINT(c.wParam), reinterpret_cast<LPRECT>(c.lParam)); c.result = TRUE)
#define ON_WM_MOVE() HX_MSG_ENTRY(WM_MOVE, HX_THIS(t)->OnMove(short(LOWORD(c.lParam)), short(HIWORD(c.lParam))))
#define ON_WM_MOVING() HX_MSG_ENTRY(WM_MOVING, HX_THIS(t)->OnMoving(UINT(c.wParam), reinterpret_cast<LPRECT>(c.lParam)); c.result = TRUE)
#define ON_WM_PAINT() HX_MSG_ENTRY(WM_PAINT, HX_THIS(t)->OnPaint())
#define ON_WM_NCPAINT() HX_MSG_ENTRY(WM_NCPAINT, HX_THIS(t)->OnNcPaint())
#define ON_WM_ERASEBKGND() \
  HX_MSG_ENTRY(WM_ERASEBKGND, c.result = HX_THIS(t)->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam))))
#define ON_WM_TIMER() HX_MSG_ENTRY(WM_TIMER, HX_THIS(t)->OnTimer(UINT_PTR(c.wParam)))
#define ON_WM_LBUTTONDOWN() HX_MSG_ENTRY(WM_LBUTTONDOWN, HX_THIS(t)->OnLButtonDown(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_LBUTTONUP() HX_MSG_ENTRY(WM_LBUTTONUP, HX_THIS(t)->OnLButtonUp(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_LBUTTONDBLCLK() HX_MSG_ENTRY(WM_LBUTTONDBLCLK, HX_THIS(t)->OnLButtonDblClk(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_RBUTTONDOWN() HX_MSG_ENTRY(WM_RBUTTONDOWN, HX_THIS(t)->OnRButtonDown(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_RBUTTONUP() HX_MSG_ENTRY(WM_RBUTTONUP, HX_THIS(t)->OnRButtonUp(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_RBUTTONDBLCLK() HX_MSG_ENTRY(WM_RBUTTONDBLCLK, HX_THIS(t)->OnRButtonDblClk(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_MBUTTONDOWN() HX_MSG_ENTRY(WM_MBUTTONDOWN, HX_THIS(t)->OnMButtonDown(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_MBUTTONUP() HX_MSG_ENTRY(WM_MBUTTONUP, HX_THIS(t)->OnMButtonUp(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_MOUSEMOVE() HX_MSG_ENTRY(WM_MOUSEMOVE, HX_THIS(t)->OnMouseMove(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_MOUSEWHEEL()                                                                                  \
  HX_MSG_ENTRY(WM_MOUSEWHEEL, c.result = HX_THIS(t)->OnMouseWheel(UINT(LOWORD(c.wParam)), short(HIWORD(c.wParam)), \
                                                                  HX_PT(c.lParam)))
#define ON_WM_MOUSEHOVER() HX_MSG_ENTRY(WM_MOUSEHOVER, HX_THIS(t)->OnMouseHover(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_MOUSELEAVE() HX_MSG_ENTRY(WM_MOUSELEAVE, HX_THIS(t)->OnMouseLeave())
#define ON_WM_KEYDOWN() \
  HX_MSG_ENTRY(WM_KEYDOWN, HX_THIS(t)->OnKeyDown(UINT(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_KEYUP() HX_MSG_ENTRY(WM_KEYUP, HX_THIS(t)->OnKeyUp(UINT(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_CHAR() HX_MSG_ENTRY(WM_CHAR, HX_THIS(t)->OnChar(UINT(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_SYSKEYDOWN() \
  HX_MSG_ENTRY(WM_SYSKEYDOWN, HX_THIS(t)->OnSysKeyDown(UINT(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_SETFOCUS() \
  HX_MSG_ENTRY(WM_SETFOCUS, HX_THIS(t)->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))))
#define ON_WM_KILLFOCUS() \
  HX_MSG_ENTRY(WM_KILLFOCUS, HX_THIS(t)->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))))
#define ON_WM_SHOWWINDOW() HX_MSG_ENTRY(WM_SHOWWINDOW, HX_THIS(t)->OnShowWindow(BOOL(c.wParam), UINT(c.lParam)))
#define ON_WM_SETCURSOR()                                                                                  \
  HX_MSG_ENTRY(WM_SETCURSOR, c.result = HX_THIS(t)->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), \
                                                                LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_VSCROLL()                                                            \
  HX_MSG_ENTRY(WM_VSCROLL, HX_THIS(t)->OnVScroll(LOWORD(c.wParam), short(HIWORD(c.wParam)), \
                                                 reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)))))
#define ON_WM_HSCROLL()                                                            \
  HX_MSG_ENTRY(WM_HSCROLL, HX_THIS(t)->OnHScroll(LOWORD(c.wParam), short(HIWORD(c.wParam)), \
                                                 reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)))))
#define ON_WM_GETDLGCODE() HX_MSG_ENTRY(WM_GETDLGCODE, c.result = HX_THIS(t)->OnGetDlgCode())
#define ON_WM_NCCALCSIZE() \
  HX_MSG_ENTRY(WM_NCCALCSIZE, HX_THIS(t)->OnNcCalcSize(BOOL(c.wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam)))
#define ON_WM_NCHITTEST() HX_MSG_ENTRY(WM_NCHITTEST, c.result = HX_THIS(t)->OnNcHitTest(HX_PT(c.lParam)))
#define ON_WM_NCLBUTTONDOWN() HX_MSG_ENTRY(WM_NCLBUTTONDOWN, HX_THIS(t)->OnNcLButtonDown(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_NCLBUTTONUP() HX_MSG_ENTRY(WM_NCLBUTTONUP, HX_THIS(t)->OnNcLButtonUp(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_NCMOUSEMOVE() HX_MSG_ENTRY(WM_NCMOUSEMOVE, HX_THIS(t)->OnNcMouseMove(UINT(c.wParam), HX_PT(c.lParam)))
#define ON_WM_ENABLE() HX_MSG_ENTRY(WM_ENABLE, HX_THIS(t)->OnEnable(BOOL(c.wParam)))
#define ON_WM_SYSCOLORCHANGE() HX_MSG_ENTRY(WM_SYSCOLORCHANGE, HX_THIS(t)->OnSysColorChange())
#define ON_WM_SETTINGCHANGE() \
  HX_MSG_ENTRY(WM_SETTINGCHANGE, HX_THIS(t)->OnSettingChange(UINT(c.wParam), reinterpret_cast<LPCWSTR>(c.lParam)))
#define HX_CTLCOLOR_ENTRY(msg, type)                                                                             \
  HX_MSG_ENTRY(msg, c.result = reinterpret_cast<LRESULT>(HX_THIS(t)->OnCtlColor(                                 \
                        CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)),                                        \
                        CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), type)))
#define ON_WM_CTLCOLOR()                                        \
  HX_CTLCOLOR_ENTRY(WM_CTLCOLORMSGBOX, 0)                       \
  HX_CTLCOLOR_ENTRY(WM_CTLCOLOREDIT, 1)                         \
  HX_CTLCOLOR_ENTRY(WM_CTLCOLORLISTBOX, 2)                      \
  HX_CTLCOLOR_ENTRY(WM_CTLCOLORBTN, 3)                          \
  HX_CTLCOLOR_ENTRY(WM_CTLCOLORDLG, 4)                          \
  HX_CTLCOLOR_ENTRY(WM_CTLCOLORSCROLLBAR, 5)                    \
  HX_CTLCOLOR_ENTRY(WM_CTLCOLORSTATIC, 6)
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define ON_WM_DRAWITEM() \
  HX_MSG_ENTRY(WM_DRAWITEM, HX_THIS(t)->OnDrawItem(int(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)))
#define ON_WM_MEASUREITEM() \
  HX_MSG_ENTRY(WM_MEASUREITEM, HX_THIS(t)->OnMeasureItem(int(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam)))
#define ON_WM_COMPAREITEM() \
  HX_MSG_ENTRY(WM_COMPAREITEM, c.result = HX_THIS(t)->OnCompareItem(int(c.wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(c.lParam)))
#define ON_WM_DELETEITEM() \
  HX_MSG_ENTRY(WM_DELETEITEM, HX_THIS(t)->OnDeleteItem(int(c.wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(c.lParam)))
#define ON_WM_SYSCOMMAND() HX_MSG_ENTRY(WM_SYSCOMMAND, HX_THIS(t)->OnSysCommand(UINT(c.wParam), c.lParam))
// A list box asks its owner about a key (the answer: -2 handled, -1 the
// list's own handling, else the entry to move to).
#define ON_WM_VKEYTOITEM()                                                                                      \
  HX_MSG_ENTRY(WM_VKEYTOITEM, c.result = HX_THIS(t)->OnVKeyToItem(                                              \
                                  LOWORD(c.wParam), reinterpret_cast<CListBox*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))), \
                                  HIWORD(c.wParam)))
#define ON_WM_CHARTOITEM()                                                                                      \
  HX_MSG_ENTRY(WM_CHARTOITEM, c.result = HX_THIS(t)->OnCharToItem(                                              \
                                  LOWORD(c.wParam), reinterpret_cast<CListBox*>(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))), \
                                  HIWORD(c.wParam)))
#define ON_WM_QUERYDRAGICON() \
  HX_MSG_ENTRY(WM_QUERYDRAGICON, c.result = reinterpret_cast<LRESULT>(HX_THIS(t)->OnQueryDragIcon()))
#define ON_WM_CONTEXTMENU() \
  HX_MSG_ENTRY(WM_CONTEXTMENU, HX_THIS(t)->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), HX_PT(c.lParam)))
#define ON_WM_WINDOWPOSCHANGED() \
  HX_MSG_ENTRY(WM_WINDOWPOSCHANGED, HX_THIS(t)->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(c.lParam)))
#define ON_WM_WINDOWPOSCHANGING() \
  HX_MSG_ENTRY(WM_WINDOWPOSCHANGING, HX_THIS(t)->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(c.lParam)))
#define ON_WM_ACTIVATE()                                                                                       \
  HX_MSG_ENTRY(WM_ACTIVATE, HX_THIS(t)->OnActivate(LOWORD(c.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)), \
                                                   BOOL(HIWORD(c.wParam))))
#define ON_WM_GETMINMAXINFO() \
  HX_MSG_ENTRY(WM_GETMINMAXINFO, HX_THIS(t)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(c.lParam)))
#define ON_WM_CAPTURECHANGED() \
  HX_MSG_ENTRY(WM_CAPTURECHANGED, HX_THIS(t)->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))))

// A window message handled by LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) HX_MSG_ENTRY(message, c.result = HX_THIS(t)->memberFxn(c.wParam, c.lParam))
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                      \
  {0xC000, 0, 0, 0, AfxSig_regmsg,                                                                              \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {                                                                  \
     c.result = HX_THIS(t)->memberFxn(c.wParam, c.lParam);                                                     \
     return TRUE;                                                                                               \
   },                                                                                                           \
   &nMessageVariable},

// ---- commands ----------------------------------------------------------------------------
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, 0, UINT(id), UINT(id), AfxSig_cmd, [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL { HX_THIS(t)->memberFxn(); return TRUE; }, nullptr},
#define ON_COMMAND_EX(id, memberFxn) \
  {WM_COMMAND, 0, UINT(id), UINT(id), AfxSig_cmd, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { return HX_THIS(t)->memberFxn(c.nID); }, nullptr},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, 0, UINT(id), UINT(idLast), AfxSig_cmd, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { HX_THIS(t)->memberFxn(c.nID); return TRUE; }, nullptr},
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  {WM_COMMAND, UINT(wNotifyCode), UINT(id), UINT(id), AfxSig_cmd, [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL { HX_THIS(t)->memberFxn(); return TRUE; }, nullptr},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
  {WM_COMMAND, UINT(wNotifyCode), UINT(id), UINT(idLast), AfxSig_cmd, [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { HX_THIS(t)->memberFxn(c.nID); return TRUE; }, nullptr},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// ---- notifications (WM_NOTIFY) -------------------------------------------------------------
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                   \
  {WM_NOTIFY, UINT(wNotifyCode), UINT(id), UINT(id), AfxSig_notify,                            \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { HX_THIS(t)->memberFxn(c.pNMHDR, c.pResult); return TRUE; }, nullptr},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                          \
  {WM_NOTIFY, UINT(wNotifyCode), UINT(id), UINT(idLast), AfxSig_notify,                             \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { HX_THIS(t)->memberFxn(c.nID, c.pNMHDR, c.pResult); return TRUE; }, nullptr},
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                    \
  {WM_NOTIFY, UINT(wNotifyCode), UINT(id), UINT(id), AfxSig_notify,                                \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { return HX_THIS(t)->memberFxn(c.nID, c.pNMHDR, c.pResult); }, nullptr},
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                      \
  {WM_NOTIFY, UINT(wNotifyCode), UINT(id), UINT(idLast), AfxSig_notify,                            \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { return HX_THIS(t)->memberFxn(c.nID, c.pNMHDR, c.pResult); }, nullptr},

// ---- reflected messages: handled by the control that sent them ----------------------------
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                     \
  {WM_REFLECT_BASE + WM_COMMAND, UINT(wNotifyCode), 0, 0, AfxSig_reflectCmd,                          \
   [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL { HX_THIS(t)->memberFxn(); return TRUE; }, nullptr},
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                  \
  {WM_REFLECT_BASE + WM_COMMAND, UINT(wNotifyCode), 0, 0, AfxSig_reflectCmd,                          \
   [](CCmdTarget* t, AFX_MSGCALL&) -> BOOL { return HX_THIS(t)->memberFxn(); }, nullptr},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                      \
  {WM_REFLECT_BASE + WM_NOTIFY, UINT(wNotifyCode), 0, 0, AfxSig_reflectNotify,                        \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { HX_THIS(t)->memberFxn(c.pNMHDR, c.pResult); return TRUE; }, nullptr},
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                   \
  {WM_REFLECT_BASE + WM_NOTIFY, UINT(wNotifyCode), 0, 0, AfxSig_reflectNotify,                        \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { return HX_THIS(t)->memberFxn(c.pNMHDR, c.pResult); }, nullptr},
#define ON_WM_CTLCOLOR_REFLECT()                                                                         \
  {WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0, 0, AfxSig_reflectMsg,                                      \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL {                                                           \
     HBRUSH b = HX_THIS(t)->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), UINT(c.nID));     \
     c.result = reinterpret_cast<LRESULT>(b);                                                            \
     return b != nullptr;                                                                                \
   },                                                                                                    \
   nullptr},
#define ON_WM_VSCROLL_REFLECT()                                                                          \
  {WM_REFLECT_BASE + WM_VSCROLL, 0, 0, 0, AfxSig_reflectMsg,                                             \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { HX_THIS(t)->VScroll(LOWORD(c.wParam), short(HIWORD(c.wParam))); return TRUE; }, \
   nullptr},
#define ON_WM_HSCROLL_REFLECT()                                                                          \
  {WM_REFLECT_BASE + WM_HSCROLL, 0, 0, 0, AfxSig_reflectMsg,                                             \
   [](CCmdTarget* t, AFX_MSGCALL& c) -> BOOL { HX_THIS(t)->HScroll(LOWORD(c.wParam), short(HIWORD(c.wParam))); return TRUE; }, \
   nullptr},
