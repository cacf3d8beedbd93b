#include "HxUiTaskDialog.h"

IMPLEMENT_DYNAMIC(CHxUiTaskDialog, CHyUiDialog)

namespace {
const struct {
  int flag;
  int id;
  const wchar_t* text;
} kCommon[] = {{TDCBF_OK_BUTTON, IDOK, L"OK"},           {TDCBF_YES_BUTTON, IDYES, L"Yes"},
               {TDCBF_NO_BUTTON, IDNO, L"No"},           {TDCBF_RETRY_BUTTON, IDRETRY, L"Retry"},
               {TDCBF_CANCEL_BUTTON, IDCANCEL, L"Cancel"}, {TDCBF_CLOSE_BUTTON, IDCLOSE, L"Close"}};
}  // namespace

CHxUiTaskDialog::CHxUiTaskDialog(LPCWSTR content, LPCWSTR mainInstruction, LPCWSTR title, int commonButtons, int options,
                                 LPCWSTR footer)
    : m_title(title), m_instruction(mainInstruction), m_content(content), m_footer(footer),
      m_commonButtons(commonButtons), m_options(options) {
  m_verified = (options & TDF_VERIFICATION_FLAG_CHECKED) != 0;
}

void CHxUiTaskDialog::AddCommandControl(int id, LPCWSTR caption, BOOL enabled) { m_commands.push_back({id, caption, enabled}); }
void CHxUiTaskDialog::AddRadioButton(int id, LPCWSTR caption, BOOL enabled) { m_radios.push_back({id, caption, enabled}); }

INT_PTR CHxUiTaskDialog::DoModal(CWnd* parent) {
  // The dialog is laid out from its parts, top to bottom.
  m_items.clear();
  m_texts.clear();
  m_texts.reserve(32);
  auto text = [&](const CString& s) {
    m_texts.push_back(s);
    return m_texts.back().GetString();
  };
  const int width = 420;
  int y = 10;
  auto add = [&](const wchar_t* cls, int id, const CString& s, DWORD style, int h) {
    m_items.push_back(HxDlgItem{cls, id, text(s), DWORD(style | WS_VISIBLE), 10, y, width - 20, h, 0});
    y += h + 6;
  };
  if (!m_instruction.IsEmpty()) add(L"Static", HXUI_TASK_INSTRUCTION, m_instruction, SS_LEFT, 20);
  if (!m_content.IsEmpty()) add(L"Static", HXUI_TASK_CONTENT, m_content, SS_LEFT, 40);
  bool firstRadio = true;
  for (const Entry& r : m_radios) {
    add(L"Button", r.id, r.text, BS_AUTORADIOBUTTON | WS_TABSTOP | (firstRadio ? WS_GROUP : 0) | (r.enabled ? 0 : WS_DISABLED), 20);
    firstRadio = false;
  }
  int defaultId = m_defaultCommand;
  for (const Entry& c : m_commands) {
    if (!defaultId && c.enabled) defaultId = c.id;
    add(L"Button", c.id, c.text, WS_TABSTOP | WS_GROUP | (c.enabled ? 0 : WS_DISABLED), 28);
  }
  if (!m_verification.IsEmpty()) add(L"Button", HXUI_TASK_VERIFICATION, m_verification, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 20);
  int x = width - 10;
  std::vector<HxDlgItem> buttons;
  for (auto it = std::rbegin(kCommon); it != std::rend(kCommon); ++it)
    if (m_commonButtons & it->flag) {
      x -= 80;
      if (!defaultId) defaultId = it->id;
      buttons.push_back(HxDlgItem{L"Button", it->id, it->text,
                                  DWORD(WS_VISIBLE | WS_TABSTOP | ((m_disabledButtons & it->flag) ? WS_DISABLED : 0)), x, y, 74, 24, 0});
    }
  for (HxDlgItem& b : buttons)
    if (b.id == defaultId) b.style |= BS_DEFPUSHBUTTON;
  for (HxDlgItem& it : m_items)
    if (it.id == defaultId && (it.style & BS_TYPEMASK) == BS_PUSHBUTTON) it.style |= BS_DEFPUSHBUTTON;
  m_items.insert(m_items.end(), buttons.begin(), buttons.end());
  y += buttons.empty() ? 0 : 30;
  if (!m_footer.IsEmpty()) add(L"Static", HXUI_TASK_FOOTER, m_footer, SS_LEFT, 20);
  m_template = HxDlgTemplate{0, m_title, 0, width, y + 4, m_items.data(), int(m_items.size())};
  m_lpDialogTemplate = &m_template;
  m_pParentWnd = parent ? parent : CWnd::GetActiveWindow();
  m_selectedCommand = 0;
  INT_PTR r = CHyUiDialog::DoModal();
  return r;
}

BOOL CHxUiTaskDialog::OnInitDialog() {
  CHyUiDialog::OnInitDialog();
  if (!m_verification.IsEmpty()) CheckDlgButton(HXUI_TASK_VERIFICATION, m_verified ? BST_CHECKED : BST_UNCHECKED);
  int radio = m_defaultRadio ? m_defaultRadio : (m_radios.empty() ? 0 : m_radios.front().id);
  if (radio) CheckDlgButton(radio, BST_CHECKED);
  return TRUE;
}

BOOL CHxUiTaskDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CHyUiDialog::OnCommand(wParam, lParam);
  bool closes = false;
  for (const Entry& c : m_commands)
    if (c.id == id) closes = true;
  for (auto& b : kCommon)
    if (b.id == id && (m_commonButtons & b.flag)) closes = true;
  if (id == IDCANCEL && (m_options & TDF_ALLOW_DIALOG_CANCELLATION)) closes = true;
  if (!closes) return CHyUiDialog::OnCommand(wParam, lParam);
  for (const Entry& c : m_commands)
    if (c.id == id) m_selectedCommand = id;
  m_verified = !m_verification.IsEmpty() && IsDlgButtonChecked(HXUI_TASK_VERIFICATION) == BST_CHECKED;
  m_selectedRadio = 0;
  for (const Entry& r : m_radios)
    if (IsDlgButtonChecked(r.id) == BST_CHECKED) m_selectedRadio = r.id;
  EndDialog(id);
  return TRUE;
}

void CHxUiTaskDialog::OnCancel() {
  if ((m_commonButtons & TDCBF_CANCEL_BUTTON) || (m_options & TDF_ALLOW_DIALOG_CANCELLATION)) EndDialog(IDCANCEL);
}
