// HXM and ARX: the program modules of the running host: the loaded
// modules, the registered commands by a pattern, the class hierarchy, the
// service dictionary, and loading and unloading a module by file name.
#include <algorithm>
#include <map>
#include <vector>

#include "EdCommandStack.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"
#include "hxut.h"

namespace {

const int kBufferSize = 256;
// CMDACTIVE bits of a script, LISP and a program.
const int kRunByProgram = 0x4 | 0x20 | 0x40;

bool same(const wchar_t* a, const wchar_t* b) { return OdString(a).iCompare(b) == 0; }

void endOfList() {
  ResText end(32218, L"\n列表结束。");
  hxutPrintf(L"%s", end.load());
}

void listFiles() {
  resbuf* loaded = hxedArxLoaded();
  if (!loaded) return;
  ResText heading(32207, L"\n已加载运行时扩展程序:");
  hxutPrintf(L"%s", heading.load());
  for (resbuf* rb = loaded; rb; rb = rb->rbnext)
    if (rb->restype == RTSTR && rb->resval.rstring) {
      ResText line(32208, L"\n    %s");
      hxutPrintf(line.load(), rb->resval.rstring);
    }
  endOfList();
  odutRelRb(loaded);
}

void listGroups() {
  ResText heading(32209, L"\n已注册的命令组:");
  hxutPrintf(L"%s", heading.load());
  // The groups in the order the command stack first names them.
  std::vector<OdString> groups;
  for (OdEdCommandIteratorPtr it = odedRegCmds()->newIterator(); !it->done(); it->next()) {
    OdString group = it->command()->groupName();
    bool known = false;
    for (const OdString& g : groups)
      if (g.iCompare(group.c_str()) == 0) known = true;
    if (!known) groups.push_back(group);
  }
  for (const OdString& g : groups) {
    ResText line(32217, L"\n    %s");
    hxutPrintf(line.load(), g.c_str());
  }
  endOfList();
}

void listCommands() {
  ResText prompt(32203, L"\n输入要列出的命令 <*>: ");
  wchar_t pattern[kBufferSize] = {0};
  if (hxedGetString(0, prompt.load(), pattern, kBufferSize) != RTNORM) return;
  if (!pattern[0]) pattern[0] = L'*', pattern[1] = 0;
  ResText heading(32211, L"\n由扩展程序注册的命令:");
  hxutPrintf(L"%s", heading.load());
  hxedSetPrintfPageMode(true);
  OdString current;
  for (OdEdCommandIteratorPtr it = odedRegCmds()->newIterator(); !it->done() && !hxedListCancelled(); it->next()) {
    OdEdCommandPtr cmd = it->command();
    if (hxutWcMatchEx(cmd->globalName().c_str(), pattern, 1) != RTNORM &&
        hxutWcMatchEx(cmd->localName().c_str(), pattern, 1) != RTNORM)
      continue;
    if (cmd->groupName().iCompare(current.c_str()) != 0) {
      current = cmd->groupName();
      ResText group(32212, L"\n命令组 '%s'");
      hxutPrintf(group.load(), current.c_str());
    }
    ResText line(32213, L"\n    %s,%s");
    hxutPrintf(line.load(), cmd->localName().c_str(), cmd->globalName().c_str());
  }
  endOfList();
  hxedSetPrintfPageMode(false);
}

typedef std::map<const OdRxClass*, std::vector<const OdRxClass*>> ClassTree;

std::vector<OdString> sortedKeys(const OdRxDictionaryPtr& dictionary) {
  std::vector<OdString> keys;
  if (dictionary.isNull()) return keys;
  for (OdRxDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) keys.push_back(it->getKey());
  std::sort(keys.begin(), keys.end(), [](const OdString& a, const OdString& b) { return a.compare(b.c_str()) < 0; });
  return keys;
}

bool printClass(const ClassTree& tree, const OdRxClass* cls, const OdString& indent) {
  ResText line(32215, L"\n%s%s");
  if (hxutPrintf(line.load(), indent.c_str(), cls->name().c_str()) != RTNORM) return false;
  auto it = tree.find(cls);
  if (it == tree.end()) return true;
  for (const OdRxClass* child : it->second)
    if (!printClass(tree, child, indent + L"  ")) return false;
  return true;
}

void listClasses() {
  ClassTree tree;
  // Children in the sorted order of their names.
  for (const OdString& key : sortedKeys(odrxClassDictionary())) {
    OdRxClass* cls = OdRxClass::cast(odrxClassDictionary()->getAt(key).get()).get();
    if (cls && cls->myParent()) tree[cls->myParent()].push_back(cls);
  }
  ResText heading(32214, L"\nClass Hierarchy for: '%s'");
  hxutPrintf(heading.load(), OdRxObject::desc()->name().c_str());
  printClass(tree, OdRxObject::desc(), OdString());
  endOfList();
}

void listServices() {
  ResText heading(32216, L"\n输入到 hxrxServiceDictionary 的服务名:");
  hxutPrintf(L"%s", heading.load());
  for (const OdString& key : sortedKeys(odrxServiceDictionary())) {
    ResText line(32217, L"\n    %s");
    hxutPrintf(line.load(), key.c_str());
  }
  endOfList();
}

// The file dialog of a module to load; loads the chosen file.
void loadFromDialog(const wchar_t* defaultName) {
  ResText title(32204, L"选择 HXM/TX 文件");
  resbuf chosen{};
  if (hxedGetFileD(title.load(), defaultName, L"hxm;tx", 0, &chosen) != RTNORM) return;
  if (chosen.restype == RTSTR && chosen.resval.rstring) {
    if (chosen.resval.rstring[0]) hxedArxLoad(chosen.resval.rstring);
    odutDelBuffer(chosen.resval.rstring);
  }
}

void load() {
  resbuf fileDia{}, active{};
  if (hxedGetVar(L"FILEDIA", &fileDia) != RTNORM || hxedGetVar(L"CMDACTIVE", &active) != RTNORM) return;
  int dialogs = fileDia.restype == RTSHORT ? fileDia.resval.rint : 0;
  if (active.restype == RTSHORT && (active.resval.rint & kRunByProgram)) dialogs = 0;
  if (dialogs) {
    loadFromDialog(L"");
    return;
  }
  ResText prompt(32205, L"\n输入要加载的 HXM/TX 文件名: ");
  wchar_t name[kBufferSize] = {0};
  if (hxedGetString(1, prompt.load(), name, kBufferSize) != RTNORM || !name[0]) return;
  if (OdString(name) == L"~") {
    loadFromDialog(nullptr);
    return;
  }
  hxedArxLoad(name);
}

void unload() {
  ResText prompt(32206, L"\n输入要卸载的 HXM/TX 文件名: ");
  wchar_t name[kBufferSize] = {0};
  if (hxedGetString(1, prompt.load(), name, kBufferSize) != RTNORM || !name[0]) return;
  hxedArxUnload(name);
}

}  // namespace

void hxmdCmdHxm() {
  KwlText options(10205, L"Files Groups Commands CLasses Services Load Unload Options ? _Files Groups Commands CLasses Services Load Unload Options ?");
  hxedInitGet(0, options.load());
  ResText prompt(32201, L"\n输入选项 [文件(F)/组(G)/命令(C)/类(CL)/服务(S)/加载(L)/卸载(U)]: ");
  wchar_t option[kBufferSize] = {0};
  if (hxedGetKword(prompt.load(), option, kBufferSize) != RTNORM) return;
  if (same(option, L"Options")) {
    KwlText more(10206, L"Group CLasses Services _Group CLasses Services");
    hxedInitGet(0, more.load());
    ResText again(32202, L"\n输入选项 [编组(G)/类(CL)/服务(S)]: ");
    if (hxedGetKword(again.load(), option, kBufferSize) != RTNORM) return;
    if (same(option, L"Group")) std::wcscpy(option, L"Groups");
  }
  if (same(option, L"?") || same(option, L"Files")) listFiles();
  else if (same(option, L"Groups")) listGroups();
  else if (same(option, L"Commands")) listCommands();
  else if (same(option, L"CLasses")) listClasses();
  else if (same(option, L"Services")) listServices();
  else if (same(option, L"Load")) load();
  else if (same(option, L"Unload")) unload();
}

void hxmdCmdArx() { hxmdCmdHxm(); }
