// The console host's session: module loading, the command loop and exit.
#pragma once

#include <istream>
#include <string>
#include <vector>

struct HxConsoleOptions {
  std::string drawing;
  std::string script;
  std::string output;
  std::vector<std::string> modules;
  std::string dialogAnswers;  // --dialogs FILE
  bool sample = false;
};

// Called once the host is up, with the file of dialog answers given with
// --dialogs (empty when none): the place where the user-interface library's
// dialog-answering hook is set up.
typedef void (*HxConsoleDialogSetup)(const std::string& answersFile);
void hxConsoleSetDialogSetup(HxConsoleDialogSetup setup);

// Runs a whole session; the result is the process exit status: 0 unless
// the host itself failed.
int hxRunConsole(const HxConsoleOptions& options);

// Splits script text into the answers it gives: a space or a line end is
// Enter; an empty line is an empty answer; text in double quotes keeps its
// spaces. A line starting with ";" is a comment.
std::vector<std::wstring> hxSplitScript(const std::wstring& text);

// Loads the modules of the profile's module list
// (HKEY_CURRENT_USER\<product key>\Profiles\<current profile>\Modules, its
// values in order) and then the given files; prints a message for each
// module that does not load. Returns the number of failures.
int hxLoadStartupModules(const std::vector<std::string>& extra);
