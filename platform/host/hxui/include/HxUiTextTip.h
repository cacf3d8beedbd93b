// The host's tip protocol and its text tip.
//
// A control whose content may not fit (a value cut short with "...") tells
// its owner, while the pointer rests on it, that its tip may need updating:
// HyUiNotify(owner, its id, kHyUiTipUpdate, its window handle). The owner
// then asks the control with further notifications sent to the control:
//
//   kHyUiTipHitTest  data MAKELPARAM(x, y), the pointer in the control's
//                    client coordinates; the answer: 0 no tip, 1 or 4 a
//                    text tip, 7 the tip shown may stay, another value a
//                    tip the control draws itself
//   kHyUiTipEnabled  0 while the control offers no tips
//   kHyUiTipRect     data RECT*: the tip's rectangle, client coordinates
//   kHyUiTipText     data CString*: the tip's text
//   kHyUiTipDraw     data HDC: the control draws into the tip
//
// Every notification is the registered message HyUiNotifyMessage() with
// the id in the low word of wParam and the code in the high word.
#pragma once

#include "AfxWin.h"

enum HyUiTipCode {
  kHyUiTipHitTest = 6,
  kHyUiTipText = 7,
  kHyUiTipRect = 8,
  kHyUiTipEnabled = 9,
  kHyUiTipDraw = 10,
  kHyUiTipUpdate = 12,
};

// The registered message of the host's notifications.
UINT HyUiNotifyMessage();
// Sends a notification to a window; its answer (0 without a window).
LRESULT HyUiNotify(CWnd* target, UINT id, int code, LPARAM data);
LRESULT HyUiNotify(HWND target, UINT id, int code, LPARAM data);
// The code and the control id of a notification's wParam and lParam.
int HyUiNotification(WPARAM wParam, LPARAM lParam);
UINT HyUiNotifyId(WPARAM wParam, LPARAM lParam);

// A control's answers to the tip questions for a text that may not fit:
// a text tip over the whole client area while the text is wider than it
// (measured in the control's font). Returns true when the message was a
// tip question (result then holds the answer).
bool HyUiAnswerTextTip(CWnd* control, const CString& text, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result);

// A small pop-up that shows a text (or what its control draws into it)
// just over the control. It stays on top, never takes the activation, and
// hides itself once the pointer has left its control (checked on a timer)
// or after five seconds.
class CHyUiTextTip : public CWnd {
  DECLARE_DYNAMIC(CHyUiTextTip)
 public:
  CHyUiTextTip();
  ~CHyUiTextTip() override;
  BOOL Create(CWnd* owner);
  // The control the tip belongs to.
  void SetControl(CWnd* control) { m_control = control ? control->m_hWnd : nullptr; }
  HWND GetControl() const { return m_control; }
  // Shows the tip at the rectangle (screen coordinates), with its text.
  void Show(const CRect& screenRect);
  void Hide();
  BOOL IsShown() const { return m_hWnd && IsWindowVisible(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  HWND m_control = nullptr;
  DWORD m_shownAt = 0;
};
