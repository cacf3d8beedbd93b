#include "ConsoleHost.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "EdCommandStack.h"
#include "OdString.h"
#include "RxModule.h"
#include "Win32Registry.h"
#include "hxed.h"

namespace {

const wchar_t kProductKey[] = L"Software\\Hxad\\R21.0";
const wchar_t kDefaultProfile[] = L"<<Unnamed Profile>>";

// Until drawings exist, the built-in sample exercises the module protocol
// with the test command of the sample module, when present.
const wchar_t kSampleScript[] = L"TESTCMD\n";

std::wstring currentProfile() {
  HKEY profiles = nullptr;
  std::wstring name = kDefaultProfile;
  std::wstring path = std::wstring(kProductKey) + L"\\Profiles";
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &profiles) == ERROR_SUCCESS) {
    wchar_t buf[256];
    DWORD size = sizeof buf;
    DWORD type = 0;
    if (RegQueryValueExW(profiles, L"", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) == ERROR_SUCCESS &&
        type == REG_SZ && size >= sizeof(wchar_t) && buf[0]) {
      buf[std::min<size_t>(size / sizeof(wchar_t), 255)] = 0;
      name = buf;
    }
    RegCloseKey(profiles);
  }
  return name;
}

std::vector<std::wstring> profileModules() {
  std::vector<std::wstring> out;
  std::wstring path = std::wstring(kProductKey) + L"\\Profiles\\" + currentProfile() + L"\\Modules";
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

void runCommand(const std::wstring& name) {
  if (name.empty()) return;
  OdEdCommandStackPtr stack = odedRegCmds();
  if (stack->lookupCmd(OdString(name)).isNull()) {
    hxutPrintf(L"Unknown command \"%s\".  Press F1 for help.\n", name.c_str());
    return;
  }
  stack->executeCommand(OdString(name));
}

}  // namespace

std::vector<std::wstring> hxSplitScript(const std::wstring& text) {
  std::vector<std::wstring> out;
  std::wstring cur;
  bool inQuotes = false;
  bool lineStart = true;
  bool hadToken = false;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (lineStart && c == L';') {
      while (i < text.size() && text[i] != L'\n') ++i;
      continue;
    }
    lineStart = false;
    if (c == L'\r') continue;
    if (c == L'"') {
      inQuotes = !inQuotes;
      hadToken = true;
      continue;
    }
    if (!inQuotes && (c == L' ' || c == L'\n' || c == L'\t')) {
      out.push_back(cur);
      cur.clear();
      hadToken = false;
      if (c == L'\n') lineStart = true;
      continue;
    }
    cur += c;
    hadToken = true;
  }
  if (hadToken || !cur.empty()) out.push_back(cur);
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

int hxRunConsole(const HxConsoleOptions& options) {
  odrxInitialize();
  if (!options.drawing.empty()) {
    hxutPrintf(L"Drawings cannot be opened yet: %s\n", OdString(options.drawing.c_str()).c_str());
    return 1;
  }
  std::vector<std::string> modules = options.modules;
  if (options.sample) modules.insert(modules.begin(), "hxtestmod.hxm");
  hxLoadStartupModules(modules);

  std::wstring input;
  if (options.sample) {
    input = kSampleScript;
  } else if (!options.script.empty()) {
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
      hxutPrintf(L"Cannot read script %s\n", OdString(options.script.c_str()).c_str());
      odrxDynamicLinker()->unloadAll();
      return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    input = odFromUtf8(ss.str());
  } else {
    std::stringstream ss;
    ss << std::cin.rdbuf();
    input = odFromUtf8(ss.str());
  }
  for (const auto& token : hxSplitScript(input)) {
    hxutPrintf(L"Command: %s\n", token.c_str());
    runCommand(token);
  }
  hxutPrintf(L"Command: \n");
  if (!options.output.empty()) {
    hxutPrintf(L"Drawings cannot be saved yet: %s\n", OdString(options.output.c_str()).c_str());
    odrxDynamicLinker()->unloadAll();
    return 1;
  }
  odrxDynamicLinker()->unloadAll();
  return 0;
}
