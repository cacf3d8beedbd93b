// The module's file navigation dialog: the host's file dialog that, when a
// file is to be opened, refuses a name that cannot be found and says so in
// the module's message dialog, and prints a note when a noted path is
// chosen. Used where a command asks for an existing drawing or linetype
// file.
#pragma once

#include "HxUiNavDialog.h"
#include "OdArray.h"

class CHxUiCmdNavDialog : public CHxUiNavDialog {
  DECLARE_DYNAMIC(CHxUiCmdNavDialog)
 public:
  CHxUiCmdNavDialog(CNavDataArray& files, CNavFilterArray& filters, CWnd* parent = nullptr);

  // Whether the not-found message names the file without its extension
  // (on by default; the linetype file dialog turns it off).
  void setNameWithoutExtension(bool on) { m_nameWithoutExtension = on; }
  // A path whose choice prints a note on the command line.
  void addNote(const wchar_t* path, const wchar_t* note);

  BOOL OnInitDialog() override;
  // TRUE keeps the dialog open: a file to open that cannot be found.
  BOOL OnFileNameOK() override;

 private:
  bool m_nameWithoutExtension = true;
  OdArray<CString> m_notedNames;
  OdArray<CString> m_notes;
};

// The not-found line's file name: the path's last part, without its
// extension when asked.
CString hxNavFileNameForMessage(const CString& path, bool withoutExtension);
