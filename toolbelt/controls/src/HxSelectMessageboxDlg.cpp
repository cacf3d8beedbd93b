#include "HxSelectMessageboxDlg.h"

#include "BufferedPaint.h"
#include "ToolbeltTexts.h"
#include "hxui.h"

BEGIN_MESSAGE_MAP(CHxSelectMessageboxDlg, CHxUiDialog)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_BN_CLICKED(IDC_CHECK, OnBnClickedCheck1)
  ON_BN_CLICKED(IDC_CANCEL_BUTTON, OnBnClickedCancel)
END_MESSAGE_MAP()

namespace {
int D(int n) { return HyUiGetCtrlDPISize(n); }
}  // namespace

CHxSelectMessageboxDlg::CHxSelectMessageboxDlg(CWnd* parent, HINSTANCE)
    : CHxUiDialog(kTemplateId, parent, nullptr),
      m_boldHeight(D(17)),
      m_gapDescription(D(18)),
      m_gapItems(D(20)),
      m_leftMargin(D(10)),
      m_topMargin(D(10)),
      m_rightMargin(D(15)),
      m_bottomMargin(D(10)),
      m_title(tbLoadText(20076, L"警告").c_str()),
      m_width(D(320)) {
  LOGFONTW lf{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  m_normalFont.CreateFontIndirect(&lf);
  lf.lfWeight = 560;
  lf.lfHeight = m_boldHeight;
  m_boldFont.CreateFontIndirect(&lf);
}

CHxSelectMessageboxDlg::~CHxSelectMessageboxDlg() { ReleaseSelectedItems(); }

void CHxSelectMessageboxDlg::ReleaseSelectedItems() {
  for (SelectedItem* item : m_items) delete item;
  m_items.clear();
}

void CHxSelectMessageboxDlg::SetCancelButtonText(const CString& text) {
  m_cancelText = text.IsEmpty() ? CString(tbLoadText(20077, L"取消").c_str()) : text;
}

void CHxSelectMessageboxDlg::AddSelectedItem(const CString& title, const CString& description) {
  SelectedItem* item = new SelectedItem;
  item->title = title;
  item->description = description;
  m_items.push_back(item);
}

void CHxSelectMessageboxDlg::SetItemEnable(int index, bool enable) {
  if (index >= 0 && index < int(m_items.size())) m_items[size_t(index)]->enabled = enable;
}

void CHxSelectMessageboxDlg::SetItemFocus(int index) {
  if (index >= 0 && index < int(m_items.size())) m_focused = index;
}

bool CHxSelectMessageboxDlg::IsCheck() const {
  if (m_check.m_hWnd) m_checked = m_check.GetCheck() == BST_CHECKED;
  return m_checked;
}

INT_PTR CHxSelectMessageboxDlg::DoModal() {
  // Without the resource library's template the box is an empty dialog
  // that lays itself out.
  m_template = HxDlgTemplate{kTemplateId, L"", 0, m_width, 100, nullptr, 0};
  if (!FindTemplate()) m_lpDialogTemplate = &m_template;
  m_laidOut = 0;
  m_hovered = -1;
  m_buttonDown = 0;
  return CHxUiDialog::DoModal();
}

BOOL CHxSelectMessageboxDlg::OnInitDialog() {
  CHxUiDialog::OnInitDialog();
  SetWindowText(m_title);
  CRect r;
  GetWindowRect(&r);
  MoveWindow(r.left, r.top, m_width, D(1000));
  // A box without choices shows its texts only.
  if (m_noItem || m_items.empty()) caculateNoSelectItemTextPosition();
  else CaculateTextPosition();
  OnInitDialogFinish();
  return FALSE;
}

int CHxSelectMessageboxDlg::textHeight(const CString& text, CFont* font, int width) {
  CClientDC client(this);
  CDC dc;
  dc.CreateCompatibleDC(&client);
  CFont* old = dc.SelectObject(font);
  CRect r(0, 0, width, 0);
  dc.DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
  dc.SelectObject(old);
  return r.Height();
}

int CHxSelectMessageboxDlg::layoutTexts() {
  CRect client;
  GetClientRect(&client);
  int left = m_leftMargin + (m_icon != kNoIcon ? D(40) : 0);
  m_warningRect = CRect(client.left + left, client.top + m_topMargin, client.right - m_rightMargin, client.bottom);
  m_warningRect.bottom = m_warningRect.top + textHeight(m_warning, &m_boldFont, m_warningRect.Width());
  if (!m_description.IsEmpty()) {
    m_descriptionRect = m_warningRect;
    m_descriptionRect.top = m_warningRect.bottom + m_gapDescription;
    m_descriptionRect.bottom = m_descriptionRect.top + textHeight(m_description, &m_normalFont, m_descriptionRect.Width());
  } else {
    m_descriptionRect = m_warningRect;
  }
  return client.bottom;
}

void CHxSelectMessageboxDlg::CaculateTextPosition() {
  int clientBottom = layoutTexts();
  int y = m_descriptionRect.bottom + m_gapItems;
  int b = y;
  for (SelectedItem* item : m_items) {
    item->frameRect = CRect(m_warningRect.left, y, m_warningRect.right, clientBottom);
    item->titleRect = item->frameRect;
    item->titleRect.top = y + m_topMargin;
    item->iconRect = CRect(item->frameRect.left, item->titleRect.top - D(5), item->frameRect.left + D(24), item->titleRect.top - D(5) + D(24));
    item->titleRect.left += D(24);
    item->titleRect.bottom = item->titleRect.top + textHeight(item->title, &m_boldFont, item->titleRect.Width());
    item->descriptionRect = item->frameRect;
    item->descriptionRect.left += D(24);
    item->descriptionRect.top = item->titleRect.bottom + D(2);
    item->descriptionRect.bottom =
        item->descriptionRect.top + textHeight(item->description, &m_normalFont, item->descriptionRect.Width());
    item->frameRect.bottom = item->descriptionRect.bottom + m_bottomMargin;
    b = item->frameRect.bottom;
    y = item->frameRect.bottom + D(2);
  }
  layoutBand(b + m_bottomMargin);
}

void CHxSelectMessageboxDlg::caculateNoSelectItemTextPosition() {
  layoutTexts();
  layoutBand(m_descriptionRect.bottom + m_bottomMargin);
}

void CHxSelectMessageboxDlg::layoutBand(int b) {
  if (!m_checkText.IsEmpty() || !m_cancelText.IsEmpty()) {
    m_bandRect = CRect(D(10), b, m_width - D(110), b + D(50));
    CFont* font = GetFont();
    if (!m_checkText.IsEmpty()) {
      m_check.Create(m_checkText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, m_bandRect, this, IDC_CHECK);
      m_check.SetFont(font);
    }
    if (!m_cancelText.IsEmpty()) {
      m_cancel.Create(m_cancelText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CENTER,
                      CRect(m_width - D(100), b + D(12), m_width - D(27), b + D(36)), this, IDC_CANCEL_BUTTON);
      m_cancel.SetFont(font);
    }
    m_focusHolder.Create(m_cancelText, WS_CHILD | WS_TABSTOP, m_bandRect, this, IDC_FOCUS_HOLDER);
    m_focusHolder.SetFont(font);
    m_focusHolder.SetFocus();
    b += D(50);
  } else {
    m_bandRect.SetRectEmpty();
  }
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - client.Height() + b, SWP_NOMOVE | SWP_NOZORDER);
  m_laidOut = 1;
}

void CHxSelectMessageboxDlg::OnPaint() {
  if (!m_laidOut) {
    Default();
    return;
  }
  paintBuffered(*this, [this](CDC& mem, const CRect&) { Draw(mem); });
}

void CHxSelectMessageboxDlg::Draw(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
  dc.SetBkMode(TRANSPARENT);
  static const LPCWSTR kIcons[] = {nullptr, IDI_WARNING, IDI_INFORMATION, IDI_QUESTION, IDI_ERROR};
  if (m_icon >= kWarning && m_icon <= kError) dc.DrawIcon(D(10), D(10), ::LoadIconW(nullptr, kIcons[m_icon]));
  const UINT wrap = DT_WORDBREAK | DT_EDITCONTROL;
  CFont* oldFont = dc.SelectObject(&m_boldFont);
  dc.SetTextColor(::GetSysColor(COLOR_HOTLIGHT));
  CRect r = m_warningRect;
  dc.DrawText(m_warning, &r, wrap);
  if (!m_description.IsEmpty()) {
    dc.SelectObject(&m_normalFont);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    r = m_descriptionRect;
    dc.DrawText(m_description, &r, wrap);
  }
  CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
  for (int i = 0; !m_noItem && i < int(m_items.size()); ++i) {
    const SelectedItem& item = *m_items[size_t(i)];
    COLORREF text = ::GetSysColor(COLOR_GRAYTEXT);
    if (item.enabled) {
      CPen* oldPen = dc.SelectObject(&blue);
      CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
      CRect frame = item.frameRect;
      if (i == m_focused && i == m_hovered && m_buttonDown) {
        int h = frame.Height();
        for (int row = 0; row < h; ++row) {
          int inset = row < 2 ? 2 - row : row + 2 >= h ? h - row + 1 : 0;
          int grey = (::MulDiv(row, 100, h) - 106) & 0xFF;
          dc.FillSolidRect(frame.left + inset, frame.top + row, frame.Width() - 2 * inset, 1, RGB(grey, grey, grey));
        }
      }
      if (i == m_focused) {
        CRect focus = frame;
        focus.DeflateRect(D(3), D(3));
        dc.DrawFocusRect(&focus);
      }
      if (i == m_focused || i == m_hovered) dc.RoundRect(&frame, CPoint(D(5), D(5)));
      dc.SelectObject(oldPen);
      dc.SelectObject(oldBrush);
      text = ::GetSysColor(i == m_hovered ? COLOR_HIGHLIGHT : COLOR_WINDOWTEXT);
    }
    // The arrow picture: a right-pointing arrow in the icon square.
    CRect a = item.iconRect;
    POINT arrow[] = {{a.left + a.Width() / 4, a.top + a.Height() / 4},
                     {a.right - a.Width() / 4, a.top + a.Height() / 2},
                     {a.left + a.Width() / 4, a.bottom - a.Height() / 4}};
    CBrush green(item.enabled ? RGB(0, 160, 0) : ::GetSysColor(COLOR_GRAYTEXT));
    CBrush* oldArrow = dc.SelectObject(&green);
    dc.Polygon(arrow, 3);
    dc.SelectObject(oldArrow);
    dc.SetTextColor(text);
    dc.SelectObject(&m_boldFont);
    r = item.titleRect;
    dc.DrawText(item.title, &r, wrap);
    dc.SelectObject(&m_normalFont);
    r = item.descriptionRect;
    dc.DrawText(item.description, &r, wrap);
  }
  if (!m_bandRect.IsRectEmpty())
    dc.FillSolidRect(CRect(0, m_bandRect.top, m_width - D(2), client.bottom), ::GetSysColor(COLOR_BTNFACE));
  dc.SelectObject(oldFont);
}

int CHxSelectMessageboxDlg::itemAt(CPoint point, bool enabledOnly) const {
  if (m_noItem) return -1;
  for (int i = 0; i < int(m_items.size()); ++i)
    if ((!enabledOnly || m_items[size_t(i)]->enabled) && m_items[size_t(i)]->frameRect.PtInRect(point)) return i;
  return -1;
}

void CHxSelectMessageboxDlg::OnMouseMove(UINT, CPoint point) {
  int at = itemAt(point, false);
  if (at >= 0) {
    if (at == m_hovered) return;
    m_hovered = m_focused = at;
    Invalidate();
  } else if (m_hovered != -1) {
    m_hovered = -1;
    Invalidate();
  }
}

void CHxSelectMessageboxDlg::OnLButtonDown(UINT, CPoint point) {
  SetCapture();
  m_buttonDown = 1;
  m_hovered = -1;
  int at = itemAt(point, true);
  if (at >= 0) {
    m_focused = m_hovered = at;
    Invalidate();
  }
  if (m_focusHolder.m_hWnd) m_focusHolder.SetFocus();
}

void CHxSelectMessageboxDlg::OnLButtonUp(UINT, CPoint point) {
  ::ReleaseCapture();
  m_buttonDown = 0;
  int at = itemAt(point, true);
  if (at >= 0 && at == m_focused) OnOK();
}

BOOL CHxSelectMessageboxDlg::PreTranslateMessage(MSG* msg) {
  int count = m_noItem ? 0 : int(m_items.size());
  if (msg->message == WM_KEYDOWN && count > 0) {
    if (msg->wParam == VK_UP) {
      m_focused = (m_focused <= 0 ? count : m_focused) - 1;
      Invalidate();
      return TRUE;
    }
    if (msg->wParam == VK_DOWN) {
      m_focused = m_focused < count - 1 ? m_focused + 1 : 0;
      Invalidate();
      return TRUE;
    }
    if (msg->wParam == VK_SPACE && !(m_check.m_hWnd && msg->hwnd == m_check.m_hWnd)) {
      OnOK();
      return TRUE;
    }
  }
  return CHyUiBaseDialog::PreTranslateMessage(msg);
}

void CHxSelectMessageboxDlg::OnOK() {
  if (m_check.m_hWnd) m_checked = m_check.GetCheck() == BST_CHECKED;
  CHxUiDialog::OnOK();
}

void CHxSelectMessageboxDlg::DoWhenCheckButtonClicked() {
  if (m_onCheck) m_onCheck(this);
}

void CHxSelectMessageboxDlg::OnBnClickedCheck1() {
  DoWhenCheckButtonClicked();
  Invalidate();
}

void CHxSelectMessageboxDlg::OnBnClickedCancel() { OnCancel(); }
