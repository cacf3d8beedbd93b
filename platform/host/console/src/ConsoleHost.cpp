#include "ConsoleHost.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "CLmSystem.h"
#include "ConsoleDialogs.h"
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

const wchar_t kDefaultProfile[] = L"<<Unnamed Profile>>";

// Until drawing commands exist, the built-in sample exercises the module
// protocol with the test command of the sample module and a variable.
const wchar_t kSampleScript[] = L"TESTCMD\nOSMODE\n0\n";

std::wstring currentProfile() {
  CLmSystem* s = CLmSystem::instance();
  return s ? s->profileName() : std::wstring(kDefaultProfile);
}

std::vector<std::wstring> profileModules() {
  std::vector<std::wstring> out;
  CLmSystem* s = CLmSystem::instance();
  if (!s) return out;
  std::wstring path = s->productKey() + L"\\Profiles\\" + currentProfile() + L"\\Modules";
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return out;
  for (DWORD i = 0;; ++i) {
    wchar_t name[256];
    DWORD cchName = 256;
    DWORD type = 0;
    wchar_t data[1024];
    DWORD cbData = sizeof data - sizeof(wchar_t);
    LONG r = RegEnumValueW(key, i, name, &cchName, nullptr, &type, reinterpret_cast<BYTE*>(data), &cbData);
    if (r == ERROR_NO_MORE_ITEMS) break;
    if (r != ERROR_SUCCESS || type != REG_SZ) continue;
    data[cbData / sizeof(wchar_t)] = 0;
    if (data[0]) out.push_back(data);
  }
  RegCloseKey(key);
  return out;
}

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

std::wstring errorText(OdResult r) { return oddbHostApplicationServices()->getErrorDescription(r).str(); }

bool readAll(const std::string& path, std::wstring& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = odFromUtf8(ss.str());
  return true;
}

HxConsoleDialogSetup g_dialogSetup = nullptr;

void shutdown() {
  hxedSaveProfileVariables();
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
  int failures = 0;
  for (const auto& m : profileModules())
    if (!loadOne(OdString(m))) ++failures;
  for (const auto& m : extra)
    if (!loadOne(OdString(m.c_str()))) ++failures;
  return failures;
}

void hxConsoleSetDialogSetup(HxConsoleDialogSetup setup) { g_dialogSetup = setup; }

int hxRunConsole(const HxConsoleOptions& options) {
  odrxInitialize();
  hxrxStartup();
  hxedResetHostSession();
  hxedInstallHostServices();
  // Command-line answers starting with "(" go to the interpreter.
  hxlispInitialize();
  installMessageBoxes();
  hxConsoleInstallDialogAnswers(options.dialogAnswers);
  installDbHelpers();
  hxedLoadProfileVariables();
  if (g_dialogSetup) g_dialogSetup(options.dialogAnswers);

  HxApDocManager* docs = hxDocManagerPtr();
  if (!options.drawing.empty()) {
    OdResult r = eOk;
    OdString path(options.drawing.c_str());
    if (!docs->openDocument(path.c_str(), HxApDocManager::kOpenNormal, nullptr, &r)) {
      hxutPrintf(L"Cannot open drawing %s: %s\n", path.c_str(), errorText(r).c_str());
      shutdown();
      return 1;
    }
  } else if (OdResult r = docs->appContextNewDocument(nullptr); r != eOk) {
    hxutPrintf(L"Cannot start a new drawing: %s\n", errorText(r).c_str());
    shutdown();
    return 1;
  }

  std::vector<std::string> modules = options.modules;
  if (options.sample) modules.insert(modules.begin(), "hxtestmod.hxm");
  hxLoadStartupModules(modules);

  std::wstring input;
  int source = kHxInputUser;
  if (options.sample) {
    input = kSampleScript;
  } else if (!options.script.empty()) {
    if (!readAll(options.script, input)) {
      hxutPrintf(L"Cannot read script %s\n", OdString(options.script.c_str()).c_str());
      shutdown();
      return 1;
    }
    source = kHxInputScript;
  } else {
    std::stringstream ss;
    ss << std::cin.rdbuf();
    input = odFromUtf8(ss.str());
  }
  hxedQueueText(input, source);
  hxedRunCommandLine();
  hxutPrintf(L"Command: \n");

  int status = 0;
  if (!options.output.empty()) {
    OdString out(options.output.c_str());
    HxApDocument* doc = docs->curDocument();
    OdResult r = doc ? docs->saveDocument(doc, HxApDocManager::kSaveAs, out.c_str()) : eNoDatabase;
    if (r != eOk) {
      hxutPrintf(L"Cannot save drawing %s: %s\n", out.c_str(), errorText(r).c_str());
      status = 1;
    }
  }
  shutdown();
  return status;
}
