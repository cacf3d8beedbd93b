// The test harness of the host: runs commands from typed answers, in one
// process, and gives back the transcript and the drawing. Tests across the
// system drive any command end to end with it:
//
//   HxEdTestHost host;                      // a fresh session, a new drawing
//   host.loadModule(L"draftwork.hxm");
//   HxEdRunResult r = host.run(L"LINE", {L"0,0", L"10,0", L""});
//   // r.transcript holds every prompt, echoed answer and message;
//   // host.database() is the drawing the command changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

class OdDbDatabase;
class HxApDocument;

struct HxEdRunResult {
  std::wstring transcript;   // what this run printed
  int unknownCommands = 0;   // command-prompt answers that named nothing
  size_t unreadAnswers = 0;  // answers the run left unread
  bool inputRanOut = false;  // a prompt still asked after the answers ran out
  OdDbDatabase* database = nullptr;  // the current drawing afterwards
};

class HxEdTestHost {
 public:
  // A fresh session: input, variables, selections and the display record
  // reset, every document closed, and then a new drawing, or the drawing
  // at drawingPath (failed() tells whether it could not be read).
  explicit HxEdTestHost(const wchar_t* drawingPath = nullptr);
  ~HxEdTestHost();
  HxEdTestHost(const HxEdTestHost&) = delete;
  HxEdTestHost& operator=(const HxEdTestHost&) = delete;

  bool failed() const { return m_failed; }
  // Runs a command with its answers as typed ("" is Enter, "^C" cancels,
  // "{shift}" or "{ctrl}" in front holds that key for the answer, "{pick}"
  // makes a point answer a pick). Input that runs out cancels.
  HxEdRunResult run(const std::wstring& command, const std::vector<std::wstring>& answers = {});
  // Runs command-line text with the script rules (blank or line end is
  // Enter).
  HxEdRunResult runScript(const std::wstring& text);
  // Calls code (an input function, a command's function) with answers
  // queued for it.
  HxEdRunResult call(const std::function<void()>& code, const std::vector<std::wstring>& answers = {});

  OdDbDatabase* database() const;
  HxApDocument* document() const;
  // Everything printed since the host was made.
  const std::wstring& transcript() const { return m_all; }
  // Loads a module for the rest of the session (unloaded by the
  // destructor); false when it does not load.
  bool loadModule(const wchar_t* fileName);
  // Message boxes answer these buttons in order, then their default one.
  void answerMessageBoxes(const std::vector<int>& buttons);

 private:
  HxEdRunResult finish(size_t start);
  std::wstring m_all;
  std::vector<int> m_boxAnswers;
  std::vector<std::wstring> m_modules;
  bool m_failed = false;
  std::function<void(const std::wstring&)> m_oldSink;
};
