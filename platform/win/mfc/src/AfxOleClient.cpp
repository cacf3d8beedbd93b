#include "AfxOleClient.h"

// ---- client items

void COleClientItem::SetObject(OLE_OBJTYPE type, const CString& userType, SIZE extent,
                               const std::vector<BYTE>& data) {
  m_type = type;
  m_userType = userType;
  m_extent = extent;
  m_data = data;
}

BOOL COleClientItem::GetExtent(LPSIZE size, DWORD) const {
  if (m_type == OT_UNKNOWN || m_extent.cx <= 0 || m_extent.cy <= 0) return FALSE;
  if (size) *size = m_extent;
  return TRUE;
}

void COleClientItem::SetHostNames(LPCWSTR application, LPCWSTR document) {
  m_hostApp = application ? application : L"";
  m_hostDoc = document ? document : L"";
}

BOOL COleClientItem::CreateCloneFrom(const COleClientItem* source) {
  if (!source || source->m_type == OT_UNKNOWN) return FALSE;
  m_type = source->m_type;
  m_userType = source->m_userType;
  m_extent = source->m_extent;
  m_data = source->m_data;
  m_aspect = source->m_aspect;
  return TRUE;
}

BOOL COleClientItem::DoVerb(LONG, CWnd*, LPMSG) {
  AfxMessageBox(kHxOleNoServerText, MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}

BOOL COleClientItem::CreateNewItem(REFCLSID) { return FALSE; }
BOOL COleClientItem::CreateFromFile(LPCWSTR) { return FALSE; }
BOOL COleClientItem::CreateLinkFromFile(LPCWSTR) { return FALSE; }

// ---- the insert-object dialog

namespace {

const DWORD kRadio = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
const DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const HxDlgItem kInsertItems[] = {
    {L"Button", IDC_IO_CREATENEW, L"Create New", kRadio | WS_GROUP, 10, 20, 110, 20, 0},
    {L"Button", IDC_IO_CREATEFROMFILE, L"Create from File", kRadio, 10, 50, 110, 20, 0},
    {L"ListBox", IDC_IO_OBJECTTYPELIST, L"", WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_GROUP, 130, 20, 220, 120, 0},
    {L"Edit", IDC_IO_FILE, L"", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 130, 150, 220, 22, 0},
    {L"Button", IDC_IO_LINKFILE, L"Link", kCheck, 130, 180, 100, 20, 0},
    {L"Button", IDC_IO_DISPLAYASICON, L"Display As Icon", kCheck, 240, 180, 110, 20, 0},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 370, 20, 90, 24, 0},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 370, 50, 90, 24, 0},
};
const HxDlgTemplate kInsertTemplate = {0, L"Insert Object", 0, 470, 210, kInsertItems,
                                       int(sizeof(kInsertItems) / sizeof(kInsertItems[0]))};

const HxDlgItem kConvertItems[] = {
    {L"Button", IDC_CV_CONVERTTO, L"Convert to", kRadio | WS_GROUP, 10, 20, 110, 20, 0},
    {L"Button", IDC_CV_ACTIVATEAS, L"Activate as", kRadio, 10, 50, 110, 20, 0},
    {L"ListBox", IDC_CV_OBJECTTYPE, L"", WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_GROUP, 130, 20, 220, 120, 0},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 370, 20, 90, 24, 0},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 370, 50, 90, 24, 0},
};
const HxDlgTemplate kConvertTemplate = {0, L"Convert", 0, 470, 150, kConvertItems,
                                        int(sizeof(kConvertItems) / sizeof(kConvertItems[0]))};

}  // namespace

COleInsertDialog::COleInsertDialog(DWORD flags, CWnd* parent) : CDialog(), m_flags(flags) {
  m_pParentWnd = parent;
}

INT_PTR COleInsertDialog::DoModal() {
  if (!InitModalIndirect(&kInsertTemplate, m_pParentWnd)) return IDCANCEL;
  return CDialog::DoModal();
}

BOOL COleInsertDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckRadioButton(IDC_IO_CREATENEW, IDC_IO_CREATEFROMFILE,
                   (m_flags & IOF_SELECTCREATEFROMFILE) ? IDC_IO_CREATEFROMFILE : IDC_IO_CREATENEW);
  CheckDlgButton(IDC_IO_LINKFILE, (m_flags & IOF_CHECKLINK) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_IO_DISPLAYASICON, (m_flags & IOF_CHECKDISPLAYASICON) ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void COleInsertDialog::OnOK() {
  const bool fromFile = IsDlgButtonChecked(IDC_IO_CREATEFROMFILE) == BST_CHECKED;
  GetDlgItemText(IDC_IO_FILE, m_path);
  if (!fromFile) m_selection = createNewItem;
  else m_selection = IsDlgButtonChecked(IDC_IO_LINKFILE) == BST_CHECKED ? linkToFile : insertFromFile;
  m_asIcon = IsDlgButtonChecked(IDC_IO_DISPLAYASICON) == BST_CHECKED;
  CDialog::OnOK();
}

BOOL COleInsertDialog::CreateItem(COleClientItem* item) {
  if (!item) return FALSE;
  switch (m_selection) {
    case createNewItem: return item->CreateNewItem(CLSID{});
    case insertFromFile: return item->CreateFromFile(m_path);
    case linkToFile: return item->CreateLinkFromFile(m_path);
  }
  return FALSE;
}

// ---- the convert dialog

COleConvertDialog::COleConvertDialog(COleClientItem* item, DWORD flags, CLSID*, CWnd* parent)
    : CDialog(), m_item(item), m_flags(flags) {
  m_pParentWnd = parent;
}

INT_PTR COleConvertDialog::DoModal() {
  if (!InitModalIndirect(&kConvertTemplate, m_pParentWnd)) return IDCANCEL;
  return CDialog::DoModal();
}

BOOL COleConvertDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckRadioButton(IDC_CV_CONVERTTO, IDC_CV_ACTIVATEAS,
                   (m_flags & CF_SELECTACTIVATEAS) ? IDC_CV_ACTIVATEAS : IDC_CV_CONVERTTO);
  return TRUE;
}

// No type has its server here to convert to.
BOOL COleConvertDialog::DoConvert(COleClientItem*) { return FALSE; }
