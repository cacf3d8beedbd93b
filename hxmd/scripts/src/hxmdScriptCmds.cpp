#include "hxmdScriptCmds.h"

#include <chrono>
#include <thread>

#include "CLmSystem.h"
#include "DbHostAppServices.h"
#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxUiNavDialog.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"
#include "hxut.h"

namespace {

// CMDACTIVE bits of a script (4), LISP (32) and a program (64).
const int kRunByProgram = 0x64;
const size_t kPathSize = 260;

CLmScriptRunner* scriptRunner() {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys || !sys->scriptService()) return nullptr;
  return sys->scriptService()->currentRunner();
}

HxApEditorContext* editorContext() {
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* doc = docs ? docs->curDocument() : nullptr;
  return doc ? doc->editorContext() : nullptr;
}

bool endsWithNoCase(const std::wstring& text, const wchar_t* tail) {
  OdString t(text.c_str());
  int n = int(std::wcslen(tail));
  return t.getLength() >= n && t.right(n).iCompare(tail) == 0;
}

std::wstring trimmed(const std::wstring& text) {
  size_t a = text.find_first_not_of(L" \"");
  if (a == std::wstring::npos) return std::wstring();
  size_t b = text.find_last_not_of(L" \"");
  return text.substr(a, b - a + 1);
}

}  // namespace

bool scriptUsesDialog() {
  bool fileDia = hxedGetVarI(L"FILEDIA", 1) != 0;
  if (HxApEditorContext* context = editorContext())
    if (context->commandLineOnce()) {
      context->setCommandLineOnce(false);
      return false;
    }
  resbuf active{};
  if (fileDia && hxedGetVar(L"CMDACTIVE", &active) == RTNORM && active.restype == RTSHORT &&
      (active.resval.rint & kRunByProgram))
    return false;
  return fileDia;
}

bool askScriptFile(bool useDialog, OdString& name) {
  std::wstring fallback;
  if (HxApDocument* doc = hxDocManagerPtr()->curDocument()) {
    fallback = doc->isUntitled() ? doc->docTitle().c_str() : doc->fileName().c_str();
    if (!hxutPathExists(fallback.c_str())) fallback = hxutCombinePath(hxutGetUserDocumentDir(), fallback);
  }
  fallback = hxutPathRenameExtension(fallback, L".scr");
  HxApEditorContext* context = editorContext();
  bool commandLine = !useDialog || (context && context->fileDialogsOnCommandLine());
  if (commandLine) {
    ResText prompt(33722, L"输入脚本文件名 <%s>: ");
    wchar_t answer[kPathSize] = {0};
    if (hxedGetString(1, odFormatWide(prompt.load(), fallback.c_str()).c_str(), answer, kPathSize) != RTNORM)
      return false;
    std::wstring raw = answer;
    if (OdString(raw.c_str()).iCompare(L"~") != 0) {
      std::wstring chosen = trimmed(raw.empty() ? fallback : raw);
      if (!endsWithNoCase(hxutPathFindExtension(chosen), L".scr")) chosen += L".scr";
      name = chosen.c_str();
      return true;
    }
  }
  CNavDataArray data;
  CNavFilterArray filters;
  ResText description(33723, L"脚本"), caption(33724, L"选择脚本文件");
  filters.AddFilter(description.load(), L"*.scr");
  CHxUiNavDialog dialog(data, filters);
  dialog.SetDialogName(L"ScriptDialog");
  dialog.SetNoOtherExtensionsAllowed(TRUE);
  dialog.SetDefaultExtension(L"*.scr");
  dialog.SetDialogCaption(caption.load());
  dialog.SetMultiSelectAllowed(FALSE);
  dialog.SetPreviewPresent(FALSE);
  dialog.SetReadOnlyHidden(TRUE);
  dialog.SetConfirmReplace(TRUE);
  dialog.SetInitialFileName(fallback.c_str());
  if (dialog.DoModal() != IDOK || dialog.GetNavDataArray().GetSize() == 0) return false;
  name = dialog.GetNavDataArray()[0].GetText().GetString();
  return true;
}

int hxmdDelaySteps(int milliseconds) {
  int steps = int(milliseconds * 0.1);
  return steps < 1 ? 1 : steps;
}

void hxmdCmdScript() {
  OdString name;
  if (!askScriptFile(scriptUsesDialog(), name)) return;
  wchar_t found[kPathSize] = {0};
  if (hxedFindFile(name.c_str(), found, kPathSize) == RTNORM) name = found;
  CLmScriptRunner* runner = scriptRunner();
  if (hxutPathExists(name.c_str())) {
    if (runner) runner->run(name.c_str());
    return;
  }
  ResText missing(33725, L"\"%s\": 未找到文件。");
  OdString message = odFormatWide(missing.load(), name.c_str()).c_str();
  if (scriptUsesDialog())
    hxedAlert(message.c_str());
  else
    hxedPrompt(message.c_str());
}

void hxmdCmdRscript() {
  CLmScriptRunner* runner = scriptRunner();
  if (runner && runner->restart()) return;
  ResText invalid(33726, L"*无效*\n");
  hxutPrintf(L"%s", invalid.load());
}

void hxmdCmdResume() {
  if (CLmScriptRunner* runner = scriptRunner()) runner->resume();
}

void hxmdCmdDelay() {
  hxedInitGet(RSG_NONEG, nullptr);
  ResText prompt(33727, L"输入延迟时间 (毫秒): ");
  int milliseconds = 0;
  if (hxedGetIntInRange(prompt.load(), 0, 32767, &milliseconds) != RTNORM) return;
  // The console has no window to bring up to date before it waits.
  int steps = hxmdDelaySteps(milliseconds);
  for (int i = 0; i < steps; ++i) {
    if (hxedUsrBrk())
      if (CLmScriptRunner* runner = scriptRunner()) runner->stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
