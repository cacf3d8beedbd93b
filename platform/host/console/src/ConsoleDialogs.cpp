#include "ConsoleDialogs.h"

#include <deque>
#include <fstream>
#include <sstream>

#include "CLmSystem.h"
#include "HxEdCommandLine.h"
#include "HxUiAnswers.h"
#include "OdString.h"
#include "hxed.h"
#include "hxedAnswers.h"

namespace {

// Answers of the --dialogs file: they answer dialogs before the answers
// that follow a command in the input.
std::deque<std::wstring> g_fileAnswers;

}  // namespace

bool hxConsoleInstallDialogAnswers(const std::string& answersFile) {
  g_fileAnswers.clear();
  bool ok = true;
  if (!answersFile.empty()) {
    std::ifstream in(answersFile, std::ios::binary);
    if (in) {
      std::stringstream ss;
      ss << in.rdbuf();
      for (const auto& a : hxedSplitScript(odFromUtf8(ss.str()))) g_fileAnswers.push_back(a.text);
    } else {
      hxutPrintf(L"Cannot read dialog answers %s\n", OdString(answersFile.c_str()).c_str());
      ok = false;
    }
  }
  hxuiInstallScriptAnswers(
      [](std::wstring& next) {
        // An empty line in the file is no dialog answer; skip it.
        while (!g_fileAnswers.empty() && g_fileAnswers.front().empty()) g_fileAnswers.pop_front();
        if (!g_fileAnswers.empty()) {
          next = g_fileAnswers.front();
          return true;
        }
        return hxedPeekAnswer(next);
      },
      [] {
        if (!g_fileAnswers.empty()) {
          hxutPrintf(L"%s\n", g_fileAnswers.front().c_str());
          g_fileAnswers.pop_front();
        } else {
          hxedTakeAnswer();
        }
      },
      [](const std::wstring& text) { hxutPrintf(L"%s\n", text.c_str()); },
      [](const wchar_t* caption, const wchar_t* text, unsigned type) {
        return CLmSystem::instance()->messageBox(caption, text, type);
      });
  return ok;
}

void hxConsoleRemoveDialogAnswers() {
  hxuiRemoveScriptAnswers();
  g_fileAnswers.clear();
}
