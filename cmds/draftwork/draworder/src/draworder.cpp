#include "draworder.h"

#include <string>

#include "CommandTable.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "hxedEdit.h"
#include "lmutadsDb.h"

DW_DEFINE_COMMAND_ENTRY(CHxDrawOrderCmd, L"DrawOrderCmd")
DW_DEFINE_COMMAND_ENTRY(CHxDragModeCmd, L"DragModeCmd")

namespace {

bool isOption(const wchar_t* answer, const wchar_t* name) {
  OdString a(answer);
  return a.iCompare(name) == 0 || a.iCompare(OdString(L"_") + name) == 0;
}

}  // namespace

int selectDrawOrderObjects(OdDbObjectIdArray& ids, const wchar_t* prompt, bool implied) {
  ResText removing(26623, L"删除对象:");
  removing.load();
  const wchar_t* prompts[2] = {prompt, removing.text()};
  if (hxedInitGet(128, nullptr) != RTNORM) return RTERROR;
  ads_name ss = {0, 0};
  int r = RTERROR;
  if (implied) {
    r = hxedSSGet(L"I", nullptr, nullptr, nullptr, ss);
    hxedSSSetFirst(nullptr, nullptr);
  }
  if (r != RTNORM) {
    r = hxedSSGet(L":$:C:P", prompts, nullptr, nullptr, ss);
    if (r != RTNORM) return r;
  }
  RxSelectSet selection;
  selection.attach(ss);
  selection.asIdArray(ids);
  ads_name back = {0, 0};
  selection.detach(back);
  hxedSSFree(ss);
  return RTNORM;
}

int selectDrawOrderReference(OdDbObjectIdArray& references, const OdDbObjectIdArray& objects, const wchar_t* prompt) {
  for (;;) {
    OdDbObjectIdArray picked;
    int r = selectDrawOrderObjects(picked, prompt, false);
    if (r == RTCAN) return RTCAN;
    if (r == RTERROR) continue;
    for (const OdDbObjectId& id : picked)
      if (!objects.contains(id)) references.append(id);
    if (!references.isEmpty()) return r;
    hxedPrompt(ResText(26625, L"\n不能使用同一对象。\n").load());
  }
}

int CHxDrawOrderCmd::execute() {
  OdDbObjectIdArray objects;
  int r = selectDrawOrderObjects(objects, ResText(26621, L"选择对象: ").load(), true);
  if (r != RTNORM) return r;
  if (hxedInitGet(0, ResKeyword(20900, L"Above Under Front Back _Above Under Front Back").load()) != RTNORM)
    return RTERROR;
  wchar_t answer[128] = {0};
  r = hxedGetKword(ResText(26624, L"输入对象排序选项 [对象上(A)/对象下(U)/最前(F)/最后(B)] <最后>: ").load(), answer, 128);
  if (r != RTNORM && r != RTNONE) return r;

  short saved = 0;
  if (getSysVarShort(L"DRAWORDERCTL", saved) != RTNORM) saved = 0;
  if (saved != 3) setSysVarShort(L"DRAWORDERCTL", 3);

  const bool above = r == RTNORM && isOption(answer, L"Above");
  const bool under = r == RTNORM && isOption(answer, L"Under");
  if (above || under) {
    OdDbObjectIdArray references;
    int s = selectDrawOrderReference(references, objects, ResText(26622, L"选择参照对象: ").load());
    if (s == RTNORM) {
      lmutads::sortAarryByDrawOrder(references);
      if (above)
        hxedDrawOrderInherit(references[references.size() - 1], objects, 4 /* above */);
      else
        hxedDrawOrderInherit(references[0], objects, 3 /* under */);
    }
    r = s;
  } else if (r == RTNORM && isOption(answer, L"Front")) {
    hxedDrawOrderInherit(OdDbObjectId(), objects, 2 /* front */);
  } else {
    hxedDrawOrderInherit(OdDbObjectId(), objects, 1 /* back */);
  }

  if (saved == 0 || saved == 2) {
    short cmdecho = 0;
    if (getSysVarShort(L"CMDECHO", cmdecho) != RTNORM) cmdecho = 0;
    setSysVarShort(L"CMDECHO", 0);
    hxedPostRegen();
    setSysVarShort(L"CMDECHO", cmdecho);
  }
  if (saved != 3) setSysVarShort(L"DRAWORDERCTL", saved);
  return r;
}

const wchar_t* dragModeDefaultText(short value, ResText& text) {
  if (value == 0)
    text = ResText(26771, L"<关>: ");
  else if (value == 1)
    text = ResText(26772, L"<开>: ");
  else
    text = ResText(26773, L"<自动>: ");
  return text.load();
}

int CHxDragModeCmd::execute() {
  short value = 0;
  if (getSysVarShort(L"DRAGMODE", value) != RTNORM) return RTNORM;
  ResText shown;
  dragModeDefaultText(value, shown);
  if (hxedInitGet(0, ResKeyword(20880, L"OFf ON Auto _OFf ON Auto").load()) != RTNORM) return RTNORM;
  ResText prompt(26770, L"输入新值 [开(ON)/关(OFF)/自动(A)] ");
  prompt.load();
  std::wstring text = std::wstring(prompt.text()) + shown.text();
  wchar_t answer[128] = {0};
  if (hxedGetKword(text.c_str(), answer, 128) != RTNORM) return RTNORM;
  if (isOption(answer, L"OFf"))
    value = 0;
  else if (isOption(answer, L"ON"))
    value = 1;
  else if (isOption(answer, L"Auto"))
    value = 2;
  setSysVarShort(L"DRAGMODE", value);
  return RTNORM;
}
