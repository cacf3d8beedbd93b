// The host's task dialog: a window title, a main instruction, content,
// command links, radio buttons, a verification check box and common
// buttons; DoModal answers the id of the button or command link chosen.
#pragma once

#include "HxUiDialog.h"

#define TDCBF_OK_BUTTON 0x0001
#define TDCBF_YES_BUTTON 0x0002
#define TDCBF_NO_BUTTON 0x0004
#define TDCBF_CANCEL_BUTTON 0x0008
#define TDCBF_RETRY_BUTTON 0x0010
#define TDCBF_CLOSE_BUTTON 0x0020
#define TDF_ALLOW_DIALOG_CANCELLATION 0x0008
#define TDF_USE_COMMAND_LINKS 0x0010
#define TDF_VERIFICATION_FLAG_CHECKED 0x0100
#define TDF_POSITION_RELATIVE_TO_WINDOW 0x1000
// Control ids of the task dialog's own parts.
#define HXUI_TASK_INSTRUCTION 0x3F01
#define HXUI_TASK_CONTENT 0x3F02
#define HXUI_TASK_VERIFICATION 0x3F03
#define HXUI_TASK_FOOTER 0x3F04

class CHxUiTaskDialog : public CHyUiDialog {
  DECLARE_DYNAMIC(CHxUiTaskDialog)
 public:
  CHxUiTaskDialog(LPCWSTR content = L"", LPCWSTR mainInstruction = L"", LPCWSTR title = L"",
                  int commonButtons = TDCBF_OK_BUTTON, int options = 0, LPCWSTR footer = L"");
  void SetWindowTitle(LPCWSTR text) { m_title = text; }
  void SetMainInstruction(LPCWSTR text) { m_instruction = text; }
  void SetContent(LPCWSTR text) { m_content = text; }
  void SetFooterText(LPCWSTR text) { m_footer = text; }
  void SetMainIcon(int icon) { m_icon = icon; }
  void SetCommonButtons(int buttons, int disabled = 0, int = 0) {
    m_commonButtons = buttons;
    m_disabledButtons = disabled;
  }
  void SetOptions(int options) { m_options = options; }
  int GetOptions() const { return m_options; }
  void AddCommandControl(int id, LPCWSTR caption, BOOL enabled = TRUE);
  void AddRadioButton(int id, LPCWSTR caption, BOOL enabled = TRUE);
  void SetDefaultCommandControl(int id) { m_defaultCommand = id; }
  void SetDefaultRadioButton(int id) { m_defaultRadio = id; }
  void SetVerificationCheckboxText(LPCWSTR text) { m_verification = text; }
  void SetVerificationCheckbox(BOOL checked) { m_verified = checked; }
  BOOL GetVerificationCheckboxState() const { return m_verified; }
  int GetSelectedCommandControlID() const { return m_selectedCommand; }
  int GetSelectedRadioButtonID() const { return m_selectedRadio; }
  // Runs the dialog owned by parent (null: the active window); the id of
  // the button or command link that closed it.
  INT_PTR DoModal(CWnd* parent);
  INT_PTR DoModal() override { return DoModal(nullptr); }
  BOOL OnInitDialog() override;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override;

 private:
  struct Entry {
    int id;
    CString text;
    BOOL enabled;
  };
  CString m_title, m_instruction, m_content, m_footer, m_verification;
  int m_icon = 0;
  int m_commonButtons = TDCBF_OK_BUTTON, m_disabledButtons = 0, m_options = 0;
  int m_defaultCommand = 0, m_defaultRadio = 0;
  std::vector<Entry> m_commands, m_radios;
  BOOL m_verified = FALSE;
  int m_selectedCommand = 0, m_selectedRadio = 0;
  std::vector<HxDlgItem> m_items;
  std::vector<CString> m_texts;
  HxDlgTemplate m_template{};
};
