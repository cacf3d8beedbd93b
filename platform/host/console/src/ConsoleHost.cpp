#include "ConsoleHost.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CLmSystem.h"
#include "ConsoleDialogs.h"
#include "ConsoleFiles.h"
#include "ConsoleInput.h"
#include "ConsoleModules.h"
#include "HxEdGraphics.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "EdCommandStack.h"
#include "HxApDocManager.h"
#include "HxEdCommandLine.h"
#include "HxUiAnswers.h"
#include "OdString.h"
#include "RxModule.h"
#include "Win32Module.h"
#include "Win32Registry.h"
#include "hxed.h"
#include "hxlispDb.h"
#include "hxlisp.h"

namespace {

// Until drawing commands exist, the built-in sample exercises the module
// protocol with the test command of the sample module and a variable.
const wchar_t kSampleScript[] = L"TESTCMD\nOSMODE\n0\n";

bool loadOne(const OdString& file) {
  OdRxModulePtr m = odrxDynamicLinker()->loadModule(file, false);
  if (m.isNull()) {
    hxutPrintf(L"\nCannot load module %s: %s\n", file.c_str(), odrxDynamicLinker()->lastError().c_str());
    return false;
  }
  return true;
}

const wchar_t* buttonName(int id) {
  switch (id) {
    case kHxIdOk: return L"OK";
    case kHxIdCancel: return L"Cancel";
    case kHxIdAbort: return L"Abort";
    case kHxIdRetry: return L"Retry";
    case kHxIdIgnore: return L"Ignore";
    case kHxIdYes: return L"Yes";
    case kHxIdNo: return L"No";
  }
  return L"?";
}

// Message boxes of the console: the text goes to the transcript and the
// box answers the button that the next answer names ("#YES" ...), else its
// default button.
void installMessageBoxes() {
  CLmSystem::instance()->setMessageBoxHandler([](const wchar_t*, const wchar_t* text, unsigned int type) {
    int answer = hxuiTakeMessageBoxAnswer(type);
    if (!answer) answer = hxrxDefaultButton(type);
    hxutPrintf(L"\n[%s] %s\n", text, buttonName(answer));
    return answer;
  });
}

// The database helper library, when it is there, gives the host its
// conversions of typed values in the drawing's units and the LISP
// interpreter its entity and conversion functions.
HMODULE g_hxdb = nullptr;
void installDbHelpers() {
  g_hxdb = LoadLibraryW(L"hxdb.dll");
  if (!g_hxdb) return;
  typedef void (*FillFn)();
  if (auto fn = reinterpret_cast<FillFn>(GetProcAddress(g_hxdb, "hxdbFillHostTables"))) fn();
}

void removeDbHelpers() {
  hxedSetDbHelperTable(nullptr);
  hxlispSetDbApi(nullptr);
  if (g_hxdb) FreeLibrary(g_hxdb);
  g_hxdb = nullptr;
}

bool readAll(const std::string& path, std::wstring& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = odFromUtf8(ss.str());
  return true;
}

std::wstring wide(const std::string& s) { return odFromUtf8(s); }

std::string programFolder() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  std::string p = buf;
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : p.substr(0, slash);
}

// Opens the drawing given on the command line; answers why it could not
// be opened, in plain words (empty when it opened).
std::string openDrawing(HxApDocManager* docs, const std::string& file) {
  std::string why = hxDrawingFileProblem(file);
  if (!why.empty()) return why;
  OdResult r = eOk;
  OdString path(odFromUtf8(file).c_str());
  if (docs->openDocument(path.c_str(), HxApDocManager::kOpenNormal, nullptr, &r)) return std::string();
  // The reader's own account of what it found: read once more, on the
  // failing path only.
  OdDbDatabasePtr probe = oddbHostApplicationServices()->createDatabase(false);
  OdResult again = probe->readFile(path);
  std::string said = probe->lastFileError().utf8();
  if (again == eOk) return hxResultText(r);
  return hxDrawingReadProblem(again, said);
}

// Saves the current drawing to file in the version asked for, or the one
// it was read in; answers why it could not be saved (empty when saved).
std::string saveDrawing(HxApDocument* doc, const std::string& file, int version) {
  OdDbDatabase* db = doc ? doc->database() : nullptr;
  if (!db) return "there is no drawing";
  std::string why = hxOutputFileProblem(file);
  if (!why.empty()) return why;
  OdDb::DwgVersion v = version >= 0 ? OdDb::DwgVersion(version) : db->originalFileVersion();
  OdString path(odFromUtf8(file).c_str());
  // Both write DXF content; the type only follows the name.
  bool dxf = file.size() >= 4 && OdString(odFromUtf8(file.substr(file.size() - 4))).compareNoCase(L".dxf") == 0;
  errno = 0;
  OdResult r = db->writeFile(path, dxf ? OdDb::kDxf : OdDb::kDwg, v);
  const int error = errno;
  if (r == eOk) return std::string();
  // The system's reason when a file operation failed (no room, no
  // permission), else the result in words.
  return error ? hxErrnoText(error) : hxResultText(r);
}

HxConsoleDialogSetup g_dialogSetup = nullptr;

void shutdown() {
  hxedSaveProfileVariables();
  // The graphics managers go back to the graphics system before it unloads.
  hxedReleaseAllGraphics();
  odrxDynamicLinker()->unloadAll();
  hxapResetDocuments();
  hxedResetHostSession();
  removeDbHelpers();
  hxConsoleRemoveDialogAnswers();
  CLmSystem::instance()->setMessageBoxHandler(nullptr);
}

}  // namespace

std::vector<std::wstring> hxSplitScript(const std::wstring& text) {
  std::vector<std::wstring> out;
  for (const auto& a : hxedSplitScript(text)) out.push_back(a.text);
  return out;
}

int hxLoadStartupModules(const std::vector<std::string>& extra) {
  std::vector<std::wstring> listed;
  if (!hxProfileModules(listed)) {
    // A fresh profile: the system's own modules, installed beside the
    // program, make up its module list.
    listed = hxSystemModules(programFolder());
    if (!listed.empty()) hxSetProfileModules(listed);
  }
  for (const auto& m : listed) loadOne(OdString(m));
  int failures = 0;
  for (const auto& m : extra)
    if (!loadOne(OdString(m.c_str()))) ++failures;
  return failures;
}

void hxConsoleSetDialogSetup(HxConsoleDialogSetup setup) { g_dialogSetup = setup; }

int hxRunConsole(const HxConsoleOptions& options) {
  // The files of the command line are looked at before anything starts.
  if (!options.script.empty() && !options.sample) {
    std::string why = hxInputFileProblem(options.script);
    if (!why.empty()) {
      hxutPrintf(L"Cannot read script %s: %s\n", OdString(options.script.c_str()).c_str(), wide(why).c_str());
      return kHxExitUnusable;
    }
  }
  if (!options.dialogAnswers.empty()) {
    std::string why = hxInputFileProblem(options.dialogAnswers);
    if (!why.empty()) {
      hxutPrintf(L"Cannot read dialog answers %s: %s\n", OdString(options.dialogAnswers.c_str()).c_str(),
                 wide(why).c_str());
      return kHxExitUnusable;
    }
  }

  odrxInitialize();
  hxrxStartup();
  hxedResetHostSession();
  hxedInstallHostServices();
  // Command-line answers starting with "(" go to the interpreter.
  hxlispInitialize();
  installMessageBoxes();
  if (!hxConsoleInstallDialogAnswers(options.dialogAnswers)) {
    shutdown();
    return kHxExitUnusable;
  }
  installDbHelpers();
  hxedLoadProfileVariables();
  if (g_dialogSetup) g_dialogSetup(options.dialogAnswers);

  HxApDocManager* docs = hxDocManagerPtr();
  if (!options.drawing.empty()) {
    std::string why = openDrawing(docs, options.drawing);
    if (!why.empty()) {
      hxutPrintf(L"Cannot open drawing %s: %s\n", OdString(options.drawing.c_str()).c_str(), wide(why).c_str());
      shutdown();
      return kHxExitUnusable;
    }
  } else if (OdResult r = docs->appContextNewDocument(nullptr); r != eOk) {
    hxutPrintf(L"Cannot start a new drawing: %s\n", wide(hxResultText(r)).c_str());
    shutdown();
    return kHxExitUnusable;
  }

  // The graphics system belongs to the host: it is loaded whatever the
  // module list says, and the drawing window gets its graphics (the
  // notional screen's view) before any command runs. Without the library
  // the console works without graphics.
  odrxDynamicLinker()->loadModule(OdString(L"hxgs.dll"), true);
  hxedCreateDocumentGraphics();

  std::vector<std::string> modules = options.modules;
  if (options.sample) modules.insert(modules.begin(), "hxtestmod.hxm");
  // A module asked for by name that does not load stops the session
  // before any input runs.
  if (hxLoadStartupModules(modules) > 0) {
    shutdown();
    return kHxExitUnusable;
  }
  // The user's startup suite: its modules, then its LISP files for the
  // drawing the session starts with.
  for (int i = 0; i < 2; ++i)
    if (CLmSystem::Hook startup = CLmSystem::instance()->startupCallback(i)) startup();

  std::wstring input;
  HxConsoleInput kind = HxConsoleInput::kQueued;
  if (options.sample) {
    hxedQueueText(kSampleScript, kHxInputUser);
  } else if (!options.script.empty()) {
    if (!readAll(options.script, input)) {
      hxutPrintf(L"Cannot read script %s: %s\n", OdString(options.script.c_str()).c_str(),
                 wide(hxInputFileProblem(options.script)).c_str());
      shutdown();
      return kHxExitUnusable;
    }
    hxedQueueText(input, kHxInputScript);
  } else {
    kind = hxConsoleStandardInput();
  }
  hxConsoleStartInput(kind, isatty(STDIN_FILENO) != 0);
  hxedRunCommandLine();
  const bool stillAsking = hxedInputRanOut();
  hxConsoleStopInput();

  int status = stillAsking ? kHxExitStillAsking : kHxExitOk;
  if (stillAsking)
    hxutPrintf(L"The input ended while a command was still asking for more.\n");
  if (!options.output.empty()) {
    std::string why = saveDrawing(docs->curDocument(), options.output, options.dxfVersion);
    if (!why.empty()) {
      hxutPrintf(L"Cannot save drawing %s: %s\n", OdString(options.output.c_str()).c_str(), wide(why).c_str());
      status = kHxExitUnusable;
    }
  }
  shutdown();
  return status;
}

const char kHxConsoleUsage[] =
    "usage: hxad [DRAWING] [-s SCRIPT] [-o OUT] [--dxf-version V] [--module FILE]... [--dialogs FILE] [--sample]\n"
    "\n"
    "  DRAWING          drawing to open (a new drawing when omitted)\n"
    "  -s SCRIPT        run the commands of a script file (.scr rules: a space\n"
    "                   or a line end is Enter) instead of standard input\n"
    "  -o OUT           save the current drawing to OUT when input ends\n"
    "  --dxf-version V  the DXF version OUT is saved in: R12, R2000, R2004, R2007,\n"
    "                   R2010, R2013 or R2018 (default: the drawing's own)\n"
    "  --module FILE    load a module (repeatable), after the profile's modules\n"
    "  --dialogs FILE   answers for the dialogs commands open\n"
    "  --sample         run the built-in sample script\n"
    "  -h, --help       show this text\n"
    "\n"
    "exit status: 0 done; 1 a file or module could not be used, or the save\n"
    "failed; 2 bad options; 3 a command still asked when the input ended\n";

int hxDxfVersionByName(const std::string& name) {
  static const struct {
    const char* name;
    OdDb::DwgVersion version;
  } kVersions[] = {
      {"R12", OdDb::vAC09},   {"R2000", OdDb::vAC15}, {"R2004", OdDb::vAC18}, {"R2007", OdDb::vAC21},
      {"R2010", OdDb::vAC24}, {"R2013", OdDb::vAC27}, {"R2018", OdDb::vAC32},
  };
  std::string upper = name;
  for (auto& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& v : kVersions)
    if (upper == v.name) return int(v.version);
  return -1;
}

bool hxParseConsoleArgs(int argc, const char* const* argv, HxConsoleOptions& options, std::string& message) {
  options = HxConsoleOptions();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        message = a + " needs a value";
        return false;
      }
      out = argv[++i];
      // An empty name would quietly mean "none" (no save, no script).
      if (out.empty()) {
        message = a + " needs a value";
        return false;
      }
      return true;
    };
    std::string v;
    if (a == "-h" || a == "--help") {
      options.help = true;
    } else if (a == "-s") {
      if (!value(options.script)) return false;
    } else if (a == "-o") {
      if (!value(options.output)) return false;
    } else if (a == "--module") {
      if (!value(v)) return false;
      options.modules.push_back(v);
    } else if (a == "--dialogs") {
      if (!value(options.dialogAnswers)) return false;
    } else if (a == "--dxf-version") {
      if (!value(v)) return false;
      options.dxfVersion = hxDxfVersionByName(v);
      if (options.dxfVersion < 0) {
        message = "unknown DXF version " + v + " (R12, R2000, R2004, R2007, R2010, R2013 or R2018)";
        return false;
      }
    } else if (a == "--sample") {
      options.sample = true;
    } else if (!a.empty() && a[0] == '-') {
      message = "unknown option " + a;
      return false;
    } else if (options.drawing.empty()) {
      options.drawing = a;
    } else {
      message = "more than one drawing given";
      return false;
    }
  }
  return true;
}
