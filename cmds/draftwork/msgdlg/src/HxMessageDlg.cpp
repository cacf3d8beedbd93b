#include "HxMessageDlg.h"

#include "DraftworkDialogs.h"
#include "ResText.h"
#include "hxui.h"

IMPLEMENT_DYNAMIC(CHxMessageDlg, CHxUiDialog)

BEGIN_MESSAGE_MAP(CHxMessageDlg, CHxUiDialog)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_BN_CLICKED(CHxMessageDlg::IDC_CHECK, OnCheckClicked)
  ON_WM_CLOSE()
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

int hxMessageTextBottom(int topMargin, const std::vector<int>& lineHeights, int lineGap, bool hasIcon) {
  int top = topMargin;
  for (size_t i = 0; i < lineHeights.size(); ++i) {
    top += lineHeights[i];
    bool last = i + 1 == lineHeights.size();
    top += (last && hasIcon) ? HyUiGetCtrlDPISize(30) : 2 * lineGap;
  }
  return top;
}

int hxMessageContentHeight(int textBottom) { return textBottom + HyUiGetCtrlDPISize(35); }

CHxMessageDlg::CHxMessageDlg(CWnd* parent, HINSTANCE resourceInstance)
    : CHxUiDialog(IDD, parent,
                  resourceInstance ? resourceInstance : static_cast<HINSTANCE>(draftworkDialogResources())),
      m_normalFontHeight(HyUiGetCtrlDPISize(12)),
      m_emphasisFontHeight(HyUiGetCtrlDPISize(15)),
      m_normalColor(::GetSysColor(COLOR_WINDOWTEXT)),
      m_topMargin(HyUiGetCtrlDPISize(10)),
      m_lineGap(HyUiGetCtrlDPISize(5)),
      m_textIndent(HyUiGetCtrlDPISize(50)) {
  makeFonts();
  m_okText = ResText(25450, L"确定").load();
  m_cancelText = ResText(25451, L"取消").load();
}

CHxMessageDlg::~CHxMessageDlg() = default;

void CHxMessageDlg::makeFonts() {
  LOGFONTW lf{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfHeight = m_normalFontHeight;
  lf.lfWeight = FW_NORMAL;
  m_normalFont.DeleteObject();
  m_normalFont.CreateFontIndirect(&lf);
  lf.lfHeight = m_emphasisFontHeight;
  lf.lfWeight = FW_MEDIUM;
  m_emphasisFont.DeleteObject();
  m_emphasisFont.CreateFontIndirect(&lf);
}

void CHxMessageDlg::setNormalFontHeight(int pixels) {
  m_normalFontHeight = pixels;
  makeFonts();
}

void CHxMessageDlg::setEmphasisFontHeight(int pixels) {
  m_emphasisFontHeight = pixels;
  makeFonts();
}

void CHxMessageDlg::addMessage(const wchar_t* text, bool emphasised) {
  Line line;
  line.text = text ? text : L"";
  line.emphasised = emphasised;
  line.color = emphasised ? m_emphasisColor : m_normalColor;
  m_lines.push_back(line);
}

void CHxMessageDlg::setShowIcon(bool show) {
  m_showIcon = show;
  if (show) {
    m_iconKind = kWarning;
  } else {
    m_iconKind = kNoIcon;
    m_textIndent = HyUiGetCtrlDPISize(10);
  }
}

void CHxMessageDlg::DoDataExchange(CDataExchange* dx) {
  CHxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CHECK, m_checkBox);
  DDX_Control(dx, IDOK, m_okButton);
  DDX_Control(dx, IDCANCEL, m_cancelButton);
}

BOOL CHxMessageDlg::OnInitDialog() {
  CHxUiDialog::OnInitDialog();
  SetWindowText(m_title);
  m_okButton.SetWindowText(m_okText);
  m_cancelButton.SetWindowText(m_cancelText);
  m_checkBox.SetWindowText(m_checkText);
  if (CWnd* hidden = GetDlgItem(IDC_HIDDEN_DEFAULT)) hidden->ShowWindow(SW_HIDE);
  if (m_width > 0 && m_height > 0)
    SetWindowPos(nullptr, 0, 0, m_width, m_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_laidOut = false;
  if (m_focusHiddenButton) {
    // Posted, so that the focus moves once the dialog is up and shown.
    if (CWnd* hidden = GetDlgItem(IDC_HIDDEN_DEFAULT))
      PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hidden->m_hWnd), TRUE);
    return FALSE;
  }
  return TRUE;
}

void CHxMessageDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const int width = client.Width();
  const int bitmapHeight = HyUiGetCtrlDPISize(1000);

  CDC mem;
  mem.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, width, bitmapHeight);
  CBitmap* oldBitmap = mem.SelectObject(&bitmap);
  mem.FillSolidRect(0, 0, width, bitmapHeight, ::GetSysColor(COLOR_WINDOW));
  mem.SetBkMode(TRANSPARENT);

  const int x0 = HyUiGetCtrlDPISize(10);
  static const LPCWSTR kIcons[] = {nullptr, IDI_WARNING, IDI_INFORMATION, IDI_QUESTION, IDI_ERROR};
  const bool hasIcon = m_iconKind >= kWarning && m_iconKind <= kError;
  if (hasIcon) mem.DrawIcon(x0, x0, ::LoadIconW(nullptr, kIcons[m_iconKind]));

  // The lines one below the other, word-wrapped between the indent and
  // the right margin.
  CRect text(m_textIndent, m_topMargin, width - x0, bitmapHeight);
  std::vector<int> heights;
  CFont* oldFont = mem.GetCurrentFont();
  for (const Line& line : m_lines) {
    mem.SelectObject(line.emphasised ? &m_emphasisFont : &m_normalFont);
    mem.SetTextColor(line.color);
    CRect r = text;
    heights.push_back(mem.DrawText(line.text, &r, DT_WORDBREAK | DT_EDITCONTROL));
    text.top += heights.back() + 2 * m_lineGap;
  }
  if (oldFont) mem.SelectObject(oldFont);
  const int textBottom = hxMessageTextBottom(m_topMargin, heights, m_lineGap, hasIcon);
  const int content = hxMessageContentHeight(textBottom);
  mem.FillSolidRect(0, textBottom, width, content - textBottom, ::GetSysColor(COLOR_BTNFACE));

  // The client area follows the content; the width stays.
  if (client.Height() != content) {
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - client.Height() + content,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  dc.BitBlt(0, 0, width, content, &mem, 0, 0, SRCCOPY);
  mem.SelectObject(oldBitmap);
  m_contentHeight = content;
  placeControls(width, content);
  // The default button and the focus are given once per opening: a later
  // repaint must not take the focus from where the user moved it.
  if (!m_laidOut) {
    m_laidOut = true;
    if (m_showCheck && m_checked) m_checkBox.SetFocus();
    if (m_setDefaultButton) placeDefaultButton();
  }
}

void CHxMessageDlg::placeControls(int clientWidth, int content) {
  const int bottom = content - HyUiGetCtrlDPISize(5);
  auto rectOf = [this](CWnd& w) {
    CRect r;
    w.GetWindowRect(&r);
    ScreenToClient(&r);
    return r;
  };
  CRect check = rectOf(m_checkBox);
  m_checkBox.SetWindowPos(nullptr, check.left, bottom - check.Height(), 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect cancel = rectOf(m_cancelButton);
  const int cancelRight = clientWidth - HyUiGetCtrlDPISize(5);
  const int cancelLeft = cancelRight - cancel.Width();
  m_cancelButton.SetWindowPos(nullptr, cancelLeft, bottom - cancel.Height(), 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect ok = rectOf(m_okButton);
  int okWidth = ok.Width();
  {
    CClientDC dc(&m_okButton);
    CFont* old = dc.SelectObject(m_okButton.GetFont());
    int extent = dc.GetTextExtent(m_okText).cx;
    if (old) dc.SelectObject(old);
    // A longer caption widens the button as far as the dialog has room.
    if (extent > okWidth && cancelLeft - 2 - extent >= 0) okWidth = extent;
  }
  const int okRight = cancelLeft - 2;
  m_okButton.SetWindowPos(nullptr, okRight - okWidth, bottom - ok.Height(), okWidth, ok.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);

  m_okButton.ShowWindow(m_showOk ? SW_SHOW : SW_HIDE);
  if (m_showCheck) {
    m_checkBox.ShowWindow(SW_SHOW);
    m_checkBox.SetCheck(m_checked ? BST_CHECKED : BST_UNCHECKED);
  } else {
    m_checkBox.ShowWindow(SW_HIDE);
  }
}

void CHxMessageDlg::placeDefaultButton() {
  CButton* target = nullptr;
  if (m_okButton.IsWindowVisible()) target = &m_okButton;
  else if (m_cancelButton.IsWindowVisible()) target = &m_cancelButton;
  if (!target) return;
  if (CButton* hidden = static_cast<CButton*>(GetDlgItem(IDC_HIDDEN_DEFAULT)))
    hidden->SetButtonStyle(BS_PUSHBUTTON);
  CButton* other = target == &m_okButton ? &m_cancelButton : &m_okButton;
  other->SetButtonStyle(BS_PUSHBUTTON);
  target->SetButtonStyle(BS_DEFPUSHBUTTON);
  SetDefID(target->GetDlgCtrlID());
  GotoDlgCtrl(target);
}

void CHxMessageDlg::OnCheckClicked() {
  m_checked = !m_checked;
  m_checkBox.SetCheck(m_checked ? BST_CHECKED : BST_UNCHECKED);
}

void CHxMessageDlg::OnCancel() { EndDialog(IDCANCEL); }

void CHxMessageDlg::OnClose() {
  if (!m_closable) return;
  CHxUiDialog::OnClose();
}

// The Close command of the window is greyed when the dialog is not
// closable: the command then does nothing.
void CHxMessageDlg::OnSysCommand(UINT id, LPARAM lParam) {
  if ((id & 0xFFF0) == SC_CLOSE && !m_closable) return;
  CHxUiDialog::OnSysCommand(id, lParam);
}

BOOL CHxMessageDlg::PreTranslateMessage(MSG* msg) {
  if (!m_closable && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return TRUE;
  return CHxUiDialog::PreTranslateMessage(msg);
}
