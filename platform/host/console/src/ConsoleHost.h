// The console host's session: options, module loading, the command loop
// and the exit status.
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
  // --dxf-version: the drawing version -o saves in (an OdDb::DwgVersion);
  // -1 for the version the drawing was read in.
  int dxfVersion = -1;
  bool sample = false;
  bool help = false;
};

// The exit statuses of hxad.
enum HxConsoleStatus {
  kHxExitOk = 0,
  kHxExitUnusable = 1,   // a file or module that cannot be used, a failed save
  kHxExitBadOptions = 2,
  kHxExitStillAsking = 3,  // a command still asked when the input ended
};

// The usage text (its first line lists every option).
extern const char kHxConsoleUsage[];

// Reads the command line into options; false with a message for bad
// options (the caller exits with kHxExitBadOptions).
bool hxParseConsoleArgs(int argc, const char* const* argv, HxConsoleOptions& options, std::string& message);

// The drawing version of a --dxf-version name (R12, R2000, R2004, R2007,
// R2010, R2013, R2018; letter case ignored); -1 for any other name.
int hxDxfVersionByName(const std::string& name);

// Called once the host is up, with the file of dialog answers given with
// --dialogs (empty when none): the place where the user-interface library's
// dialog-answering hook is set up.
typedef void (*HxConsoleDialogSetup)(const std::string& answersFile);
void hxConsoleSetDialogSetup(HxConsoleDialogSetup setup);

// Runs a whole session; the result is the process exit status
// (HxConsoleStatus).
int hxRunConsole(const HxConsoleOptions& options);

// Splits script text into the answers it gives: a space or a line end is
// Enter; an empty line is an empty answer; text in double quotes keeps its
// spaces. A line starting with ";" is a comment.
std::vector<std::wstring> hxSplitScript(const std::wstring& text);

// Loads the modules of the profile's module list
// (HKEY_CURRENT_USER\<product key>\Profiles\<current profile>\Modules, its
// values in order; a profile without a module list first gets the system's
// own modules installed beside the program) and then the given files;
// prints a message for each module that does not load. Returns the number
// of failures among the given files (a profile module that does not load
// is reported only).
int hxLoadStartupModules(const std::vector<std::string>& extra);
