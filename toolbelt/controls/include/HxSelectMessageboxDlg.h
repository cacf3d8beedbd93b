// A message box answered by choosing one of several described actions
// (a bold title with a description under it), with an optional check box
// (such as "do not ask again") and cancel button in a band at the bottom.
// The box sizes its height to its texts; the caller sets the width.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <vector>

#include "HxUiDialog.h"

class AFX_EXT_CLASS CHxSelectMessageboxDlg : public CHxUiDialog {
 public:
  struct SelectedItem {
    CString title, description;
    CRect iconRect{0, 0, 0, 0}, titleRect{0, 0, 0, 0}, descriptionRect{0, 0, 0, 0}, frameRect{0, 0, 0, 0};
    bool enabled = true;
  };
  enum IconType { kNoIcon = 0, kWarning = 1, kInformation = 2, kQuestion = 3, kError = 4 };
  enum { IDC_CHECK = 1000, IDC_CANCEL_BUTTON = 1001, IDC_FOCUS_HOLDER = 1002, kTemplateId = 30000 };

  CHxSelectMessageboxDlg(CWnd* parent = nullptr, HINSTANCE = nullptr);
  ~CHxSelectMessageboxDlg() override;
  CHxSelectMessageboxDlg(const CHxSelectMessageboxDlg&) = delete;
  CHxSelectMessageboxDlg& operator=(const CHxSelectMessageboxDlg&) = delete;

  void SetTitleText(const CString& text) { m_title = text; }
  void SetWarnningText(const CString& text) { m_warning = text; }
  void SetWarnningDescription(const CString& text) { m_description = text; }
  // Empty: no check box.
  void SetCheckButtonText(const CString& text) { m_checkText = text; }
  // Empty: the default text "Cancel"; never called: no cancel button.
  void SetCancelButtonText(const CString& text);
  void SetIconResId(IconType icon) { m_icon = icon; }
  void SetWindowWidth(int pixels) { m_width = pixels; }
  void AddSelectedItem(const CString& title, const CString& description);
  void SetItemEnable(int index, bool enable);
  void SetItemFocus(int index);
  void SetOnCheckChange(void (*callback)(CHxSelectMessageboxDlg*)) { m_onCheck = callback; }
  // Only the texts and the bottom band, no choices.
  void setNoSelectItem() { m_noItem = true; }
  // The chosen index; UINT(-1) when the box has no choices.
  UINT SelectResult() const { return m_items.empty() ? UINT(-1) : UINT(m_focused); }
  // The check box's state while it exists, else the state at acceptance.
  bool IsCheck() const;
  int GetItemCount() const { return int(m_items.size()); }
  const SelectedItem& GetItem(int index) const { return *m_items.at(size_t(index)); }
  int GetHoveredItem() const { return m_hovered; }

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnOK() override;
  virtual void OnInitDialogFinish() {}
  virtual void DoWhenCheckButtonClicked();
  virtual void caculateNoSelectItemTextPosition();
  void CaculateTextPosition();
  void Draw(CDC& dc);
  void ReleaseSelectedItems();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC*) { return FALSE; }
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnBnClickedCheck1();
  afx_msg void OnBnClickedCancel();
  DECLARE_MESSAGE_MAP()

 private:
  int textHeight(const CString& text, CFont* font, int width);
  int layoutTexts();
  void layoutBand(int bottom);
  int itemAt(CPoint point, bool enabledOnly) const;
  std::vector<SelectedItem*> m_items;
  int m_boldHeight, m_gapDescription, m_gapItems, m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin;
  int m_focused = 0, m_hovered = -1;
  CRect m_warningRect{0, 0, 0, 0}, m_descriptionRect{0, 0, 0, 0}, m_bandRect{0, 0, 0, 0};
  CString m_warning, m_description, m_title, m_checkText, m_cancelText;
  CFont m_normalFont, m_boldFont;
  int m_width;
  IconType m_icon = kNoIcon;
  int m_buttonDown = 0, m_laidOut = 0;
  CButton m_check, m_cancel;
  CStatic m_focusHolder;
  void (*m_onCheck)(CHxSelectMessageboxDlg*) = nullptr;
  mutable bool m_checked = false;
  bool m_noItem = false;
  HxDlgTemplate m_template{};
};

#pragma GCC visibility pop
