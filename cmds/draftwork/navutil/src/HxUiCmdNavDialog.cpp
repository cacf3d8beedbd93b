#include "HxUiCmdNavDialog.h"

#include "HxMessageDlg.h"
#include "ResText.h"
#include "hxed.h"

IMPLEMENT_DYNAMIC(CHxUiCmdNavDialog, CHxUiNavDialog)

CString hxNavFileNameForMessage(const CString& path, bool withoutExtension) {
  int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  CString name = path.Mid(slash + 1);
  if (withoutExtension) {
    int dot = name.ReverseFind(L'.');
    if (dot > 0) name = name.Left(dot);
  }
  return name;
}

CHxUiCmdNavDialog::CHxUiCmdNavDialog(CNavDataArray& files, CNavFilterArray& filters, CWnd* parent)
    : CHxUiNavDialog(files, filters, 0, parent) {}

void CHxUiCmdNavDialog::addNote(const wchar_t* path, const wchar_t* note) {
  m_notedNames.push_back(path ? path : L"");
  m_notes.push_back(note ? note : L"");
}

BOOL CHxUiCmdNavDialog::OnInitDialog() { return CHxUiNavDialog::OnInitDialog(); }

BOOL CHxUiCmdNavDialog::OnFileNameOK() {
  if (GetCreatingFile() || m_data.GetSize() == 0) return CHxUiNavDialog::OnFileNameOK();
  const CString path = m_data[0].GetText();
  for (size_t i = 0; i < m_notedNames.size(); ++i) {
    if (m_notedNames[i] != path) continue;
    BeginEditorCommand();
    hxutPrintf(L"%s\n", m_notes[i].GetString());
    CompleteEditorCommand();
    break;
  }
  wchar_t found[260] = {0};
  if (hxedFindFile(path, found, 260) == RTNORM) return CHxUiNavDialog::OnFileNameOK();

  CString title;
  title.Format(L"%s - %s", m_caption.GetString(), ResText(25452, L"未找到文件").load());
  // The name goes in place of the first %s; the loaded text is not used
  // as a format, so a library text with other specifiers stays harmless.
  CString line = ResText(25453, L"在当前位置未找到 %s 文件。").load();
  int at = line.Find(L"%s");
  if (at >= 0) line = line.Left(at) + hxNavFileNameForMessage(path, m_nameWithoutExtension) + line.Mid(at + 2);
  CHxMessageDlg dlg(this);
  dlg.setTitle(title);
  dlg.addMessage(line, true);
  dlg.setCancelText(ResText(25448, L"关闭(&C)").load());
  dlg.setShowOk(false);
  dlg.DoModal();
  return TRUE;
}
