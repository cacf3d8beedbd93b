// The module's message dialog: a title, any number of message lines (plain
// or emphasised), an optional standard icon, an optional check box and up
// to two buttons. It sizes its height to its content each time it paints.
// A caller builds it on the stack, sets its texts and switches, adds lines
// and runs it modally; the result is the button that closed it (IDOK or
// IDCANCEL), and the check box state is read afterwards.
//
//   CHxMessageDlg dlg;
//   dlg.setTitle(L"Block - Text Length");
//   dlg.addMessage(L"The name must be at least one character long.", true);
//   dlg.setShowOk(false);
//   dlg.setCancelText(ResText(25448, L"关闭(&C)").load());
//   dlg.DoModal();
#pragma once

#include <vector>

#include "AfxCtrls.h"
#include "AfxGdi.h"
#include "HxUiDialog.h"
#include "OdArray.h"

class CHxMessageDlg : public CHxUiDialog {
  DECLARE_DYNAMIC(CHxMessageDlg)
  DECLARE_MESSAGE_MAP()

 public:
  // Template of the dialog in the module's resource library.
  enum { IDD = 268, IDC_CHECK = 177, IDC_HIDDEN_DEFAULT = 606 };
  // Icon kinds.
  enum IconKind { kNoIcon = 0, kWarning = 1, kInformation = 2, kQuestion = 3, kError = 4 };

  // A null resource instance takes the module's resource library.
  explicit CHxMessageDlg(CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  ~CHxMessageDlg() override;

  // Appends a line; its colour is fixed now (the emphasis colour for an
  // emphasised line, else the normal colour).
  void addMessage(const wchar_t* text, bool emphasised);
  int messageCount() const { return int(m_lines.size()); }

  void setTitle(const wchar_t* text) { m_title = text ? text : L""; }
  void setOkText(const wchar_t* text) { m_okText = text ? text : L""; }
  void setCancelText(const wchar_t* text) { m_cancelText = text ? text : L""; }
  void setCheckText(const wchar_t* text) { m_checkText = text ? text : L""; }
  void setShowOk(bool show) { m_showOk = show; }
  void setShowCheck(bool show) { m_showCheck = show; }
  void setChecked(bool checked) { m_checked = checked; }
  // Whether Esc and the window's Close command work.
  void setClosable(bool closable) { m_closable = closable; }
  // Whether a visible button takes the default style and the focus.
  void setSetDefaultButton(bool on) { m_setDefaultButton = on; }
  // The hidden button takes the focus when the dialog opens.
  void setFocusHiddenButton() { m_focusHiddenButton = true; }
  // On: the warning icon; off: no icon and the text starts at the narrow
  // margin.
  void setShowIcon(bool show);
  void setIconKind(int kind) { m_iconKind = kind; }
  void setTextIndent(int pixels) { m_textIndent = pixels; }
  void setTopMargin(int pixels) { m_topMargin = pixels; }
  void setLineGap(int pixels) { m_lineGap = pixels; }
  void setNormalFontHeight(int pixels);
  void setEmphasisFontHeight(int pixels);
  // The window's size in pixels when it opens (its height then follows
  // the content); 0 keeps the template's.
  void setSize(int width, int height) {
    m_width = width;
    m_height = height;
  }
  void setEmphasisColor(COLORREF color) { m_emphasisColor = color; }
  void setNormalColor(COLORREF color) { m_normalColor = color; }

  // The check box state after the dialog closed.
  bool isChecked() const { return m_checked; }
  const CString& title() const { return m_title; }
  int iconKind() const { return m_iconKind; }
  int textIndent() const { return m_textIndent; }
  bool isClosable() const { return m_closable; }
  COLORREF lineColor(int index) const { return m_lines[index].color; }
  // The client height the last paint gave the content (0 before).
  int contentHeight() const { return m_contentHeight; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnCheckClicked();
  afx_msg void OnClose();
  afx_msg void OnSysCommand(UINT id, LPARAM lParam);

 private:
  struct Line {
    CString text;
    COLORREF color = 0;
    bool emphasised = false;
  };
  void makeFonts();
  void placeControls(int clientWidth, int contentHeight);
  void placeDefaultButton();

  CButton m_checkBox;
  CButton m_okButton;
  CButton m_cancelButton;
  int m_normalFontHeight;
  int m_emphasisFontHeight;
  CFont m_normalFont;
  CFont m_emphasisFont;
  COLORREF m_emphasisColor = 8192000;
  COLORREF m_normalColor;
  CString m_title;
  CString m_okText;
  CString m_cancelText;
  CString m_checkText;
  int m_topMargin;
  int m_lineGap;
  int m_textIndent;
  bool m_showOk = true;
  bool m_showCheck = false;
  bool m_checked = false;
  bool m_showIcon = true;
  bool m_closable = true;
  bool m_setDefaultButton = true;
  bool m_focusHiddenButton = false;
  int m_iconKind = kWarning;
  OdArray<Line> m_lines;
  int m_width = 0;
  int m_height = 0;
  int m_contentHeight = 0;
  bool m_laidOut = false;
};

// Where the text of the message lines ends: from the top margin, each
// line's drawn height, twice the line gap between two lines, and after the
// last line the icon room (when an icon is shown) or twice the line gap.
// The content height adds the button band below it.
int hxMessageTextBottom(int topMargin, const std::vector<int>& lineHeights, int lineGap, bool hasIcon);
int hxMessageContentHeight(int textBottom);
