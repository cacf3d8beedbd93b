#include "elevcmd.h"

#include <cwchar>
#include <string>

#include "CommandTable.h"
#include "EdVarHelpers.h"
#include "ResText.h"
#include "Win32Process.h"
#include "Win32Registry.h"
#include "WinUser.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxui.h"

DW_DEFINE_COMMAND_ENTRY(CHxElevCmd, L"ELEVCMD")
DW_DEFINE_COMMAND_ENTRY(CHxBrowserCmd, L"BROWSERCMD")

namespace {

// The default value of a key of the classes root; empty when unreadable.
std::wstring classesDefault(const wchar_t* subKey) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, subKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::wstring();
  wchar_t text[260] = {0};
  LONG size = LONG(sizeof text);
  if (RegQueryValueW(key, nullptr, text, &size) != ERROR_SUCCESS) text[0] = 0;
  text[259] = 0;
  RegCloseKey(key);
  return text;
}

void replaceAll(std::wstring& text, const std::wstring& what, const std::wstring& with) {
  for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

int formatDistanceForPrompt(double value, wchar_t* buffer, int unit) {
  if (!buffer) return RTNONE;
  short lunits = 2;
  if (edGetVarShort(L"LUNITS", lunits) != RTNORM) lunits = 2;
  double limit = 10000000000.0;
  if (lunits == 2 || lunits == 4) limit = 100000000000.0;
  if (lunits == 3) limit = 1000000000.0;
  if (lunits == 5) limit = 1000000000000.0;
  short dimzin = 0;
  if (edGetVarShort(L"DIMZIN", dimzin) != RTNORM) dimzin = 0;
  edSetVarShort(L"DIMZIN", 1);
  const int r = hxdbRToS(value, (value >= limit && lunits > 1) ? 1 : unit, -1, buffer, 260);
  edSetVarShort(L"DIMZIN", dimzin);
  return r;
}

OdString browserCommandLine(const OdString& commandTemplate, const OdString& address) {
  std::wstring a = address.c_str();
  if (a.empty() || a[0] != L'"') a = L"\"" + a + L"\"";
  std::wstring line = commandTemplate.c_str();
  if (line.find(L"\"%1\"") != std::wstring::npos)
    replaceAll(line, L"\"%1\"", a);
  else if (line.find(L"%1") != std::wstring::npos)
    replaceAll(line, L"%1", a);
  else
    line += L" " + a;
  return OdString(line.c_str());
}

int CHxElevCmd::execute() {
  double elevation = 0.0, thickness = 0.0;
  if (getSysVarReal(L"ELEVATION", elevation) != RTNORM) elevation = 0.0;
  if (getSysVarReal(L"THICKNESS", thickness) != RTNORM) thickness = 0.0;
  wchar_t shown[260] = {0};
  formatDistanceForPrompt(elevation, shown, -1);
  OdString prompt = odFormatWide(ResText(22227, L"指定新的默认标高 <%s>: ").load(), shown);
  double value = elevation;
  int r = hxedGetDist(nullptr, prompt.c_str(), &value);
  if (r == RTNONE)
    value = elevation;
  else if (r != RTNORM)
    return r;
  setSysVarReal(L"ELEVATION", value);
  formatDistanceForPrompt(thickness, shown, -1);
  prompt = odFormatWide(ResText(22228, L"\n指定新的默认厚度 <%s>: ").load(), shown);
  value = thickness;
  r = hxedGetDist(nullptr, prompt.c_str(), &value);
  if (r == RTNONE)
    value = thickness;
  else if (r != RTNORM)
    return r;
  setSysVarReal(L"THICKNESS", value);
  return RTNORM;
}

int CHxBrowserCmd::execute() {
  wchar_t fallback[256] = {0};
  std::wstring location;
  if (getSysVarWString(L"INETLOCATION", location) == RTNORM) {
    std::wcsncpy(fallback, location.c_str(), 255);
    fallback[255] = 0;
  }
  const OdString prompt = odFormatWide(ResText(22010, L"输入网址 (URL)  <%s>: ").load(), fallback);
  wchar_t answer[256] = {0};
  const int r = hxedGetString(0, prompt.c_str(), answer, 256);
  if (r != RTNORM) return r;
  return openUrl(answer[0] ? answer : fallback);
}

int CHxBrowserCmd::openUrl(const wchar_t* address) {
  std::wstring program = classesDefault(L".html");
  if (program.empty()) program = classesDefault(L".htm");
  std::wstring commandTemplate;
  if (!program.empty()) commandTemplate = classesDefault((program + L"\\shell\\open\\command").c_str());
  if (!commandTemplate.empty()) {
    OdString line = browserCommandLine(OdString(commandTemplate.c_str()), OdString(address ? address : L""));
    std::wstring buffer = line.c_str();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION info{};
    if (CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS,
                       nullptr, nullptr, &startup, &info)) {
      if (info.hThread) CloseHandle(info.hThread);
      if (info.hProcess) CloseHandle(info.hProcess);
      return RTNORM;
    }
  }
  HxUiMessageBox(L"CREATEPROCESS: File Not Found", L"Internet Browser Not Found.", 0x30);
  return RTERROR;
}
