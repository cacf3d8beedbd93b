#include "hxmdOle.h"

// The links dialog: the links list (206) under its three column headers
// (220 to 222: the link's source, its kind and how it is updated), and the
// buttons that would act on a link's source. Nothing here can reach a
// link's source, so the list is shown and the dialog closed.
namespace {

const HxDlgItem kLinksItems[] = {
    {L"Static", 220, L"Links", WS_VISIBLE, 10, 10, 200, 18, 0},
    {L"Static", 221, L"Type", WS_VISIBLE, 210, 10, 110, 18, 0},
    {L"Static", 222, L"Update", WS_VISIBLE, 320, 10, 80, 18, 0},
    {L"ListBox", 206, L"", WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_EXTENDEDSEL, 10, 30, 390, 150, 0},
    {L"Button", IDOK, L"Close", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 420, 30, 90, 24, 0},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 420, 60, 90, 24, 0},
};
const HxDlgTemplate kLinksTemplate = {0, L"Links", 0, 520, 200, kLinksItems,
                                      int(sizeof(kLinksItems) / sizeof(kLinksItems[0]))};

}  // namespace

COleClientItem* CHxadOleUILinkInfo::SelectLink(DWORD link) {
  m_current = link >= 1 && link <= DWORD(m_items.size()) ? m_items[link - 1].get() : nullptr;
  return m_current;
}

CHxadOleLinksDialog::CHxadOleLinksDialog(std::vector<std::unique_ptr<COleClientItem>>& items, CWnd* parent)
    : CDialog(), m_items(items), m_linkInfo(items) {
  m_pParentWnd = parent;
}

INT_PTR CHxadOleLinksDialog::DoModal() {
  if (!InitModalIndirect(&kLinksTemplate, m_pParentWnd)) return IDCANCEL;
  return CDialog::DoModal();
}

BOOL CHxadOleLinksDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  HWND list = ::GetDlgItem(m_hWnd, 206);
  for (DWORD link = m_linkInfo.GetNextLink(0); link != 0; link = m_linkInfo.GetNextLink(link)) {
    COleClientItem* item = m_linkInfo.SelectLink(link);
    if (!item) continue;
    CString row = item->GetUserType();
    ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.GetString()));
  }
  return TRUE;
}

INT_PTR hxmdRunOleLinksDialog(std::vector<std::unique_ptr<COleClientItem>>& items) {
  CHxadOleLinksDialog dialog(items);
  return dialog.DoModal();
}
