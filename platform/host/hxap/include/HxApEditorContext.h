// The editor state of one document that commands share: named text values,
// the one-shot switch that makes the next file prompt ask on the command
// line, and the command-repeat object. Each document has one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "OdString.h"

class HxApRefEditWorkingSet;

// Repeats the command that runs now when it ends (MULTIPLE).
class HxApCommandRepeat {
 public:
  void repeat(int on) { m_repeat = on != 0; }
  bool isRepeating() const { return m_repeat; }

 private:
  bool m_repeat = false;
};

class HxApEditorContext {
 public:
  // Named text values; an unknown name reads as the empty text.
  OdString value(const wchar_t* name) const;
  void setValue(const wchar_t* name, const wchar_t* value);

  // The one-shot switch: the next command that would show a file dialog
  // asks on the command line instead (and clears it).
  bool commandLineOnce() const { return m_commandLineOnce; }
  void setCommandLineOnce(bool on) { m_commandLineOnce = on; }
  // Whether file prompts must use the command line for good (a host
  // without dialogs).
  bool fileDialogsOnCommandLine() const { return m_fileDialogsOnCommandLine; }
  void setFileDialogsOnCommandLine(bool on) { m_fileDialogsOnCommandLine = on; }

  HxApCommandRepeat* commandRepeat() { return &m_repeat; }
  // The document's reference-edit working set; made on request.
  HxApRefEditWorkingSet* refEditWorkingSet(bool create);

  HxApEditorContext();
  ~HxApEditorContext();
  HxApEditorContext(const HxApEditorContext&) = delete;
  HxApEditorContext& operator=(const HxApEditorContext&) = delete;

 private:
  std::map<std::wstring, std::wstring> m_values;
  bool m_commandLineOnce = false;
  bool m_fileDialogsOnCommandLine = false;
  HxApCommandRepeat m_repeat;
  std::unique_ptr<HxApRefEditWorkingSet> m_refEdit;
};
