#include "plancmd.h"

#include <cfloat>
#include <cwchar>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "HxApDocManager.h"
#include "PlanView.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxedLisp.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(PlanCmd, L"PLANCMD")

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdString ucsName() {
  resbuf rb{};
  OdString name;
  if (hxedGetVar(L"UCSNAME", &rb) == RTNORM && rb.restype == RTSTR && rb.resval.rstring) {
    name = rb.resval.rstring;
    odutDelString(rb.resval.rstring);
  }
  return name;
}

}  // namespace

PlanUcsAnswer classifyPlanUcsAnswer(const OdString& answer) {
  if (answer.find(L'?') < 0) return PlanUcsAnswer::kName;
  // The list request is one "?" with nothing but blanks around it.
  int marks = 0;
  for (int i = 0; i < answer.getLength(); ++i) {
    const wchar_t c = answer[i];
    if (c == L'?')
      ++marks;
    else if (c != L' ')
      return PlanUcsAnswer::kInvalid;
  }
  return marks == 1 ? PlanUcsAnswer::kList : PlanUcsAnswer::kInvalid;
}

OdDbUCSTableRecordPtr PlanCmd::findUcs(const OdString& name) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return OdDbUCSTableRecordPtr();
  OdDbUCSTablePtr table = OdDbUCSTable::cast(db->getUCSTableId().openObject().get());
  if (table.isNull() || !table->has(name)) return OdDbUCSTableRecordPtr();
  return OdDbUCSTableRecord::cast(table->getAt(name).get());
}

void PlanCmd::printCurrentUcsName() {
  const OdString name = ucsName();
  if (!name.isEmpty()) {
    hxutPrintf(ResText(21300, L"\n当前 UCS 名称：“%s”").load(), name.c_str());
    return;
  }
  short worlducs = 0;
  getSysVarShort(L"WORLDUCS", worlducs);
  if (worlducs == 1)
    hxutPrintf(L"%s", ResText(21298, L"当前 UCS 名称：*世界*").load());
  else
    hxutPrintf(L"%s", ResText(21299, L"当前 UCS 名称：*没有名称*").load());
}

void PlanCmd::listUcs(const OdDbUCSTableRecord* r) {
  if (!r) return;
  double origin[3] = {r->origin().x, r->origin().y, r->origin().z};
  hxdbWcs2Ucs(origin, origin, false);
  const OdGeVector3d x = r->xAxis(), y = r->yAxis(), z = x.crossProduct(y);
  double axes[3][3] = {{x.x, x.y, x.z}, {y.x, y.y, y.z}, {z.x, z.y, z.z}};
  for (auto& a : axes) {
    hxdbWcs2Ucs(a, a, true);
    OdGeVector3d v(a[0], a[1], a[2]);
    if (!v.isZeroLength()) v.normalize();
    a[0] = v.x;
    a[1] = v.y;
    a[2] = v.z;
  }
  OdString t[12];
  for (int i = 0; i < 3; ++i) t[i] = formatReal(origin[i], DBL_MAX);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 3; ++i) t[3 + 3 * k + i] = formatReal(axes[k][i], DBL_MAX);
  hxutPrintf(ResText(21302, L"\n\"%s\"\n    原点 = (%s, %s, %s), X 轴 = (%s, %s, %s)\n    Y 轴 = (%s, %s, %s), Z 轴 = (%s, %s, %s)").load(),
             r->getName().c_str(), t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
             t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str());
}

void PlanCmd::listAllUcs() {
  hxedTextScr();
  printCurrentUcsName();
  hxutPrintf(L"%s", ResText(21303, L"\n已保存的坐标系\n").load());
  if (ucsName().isEmpty()) hxutPrintf(L"%s", ResText(21304, L"\n  找不到匹配的UCS名称").load());
  OdDbDatabase* db = currentDatabase();
  if (!db) return;
  db->startTransaction();
  OdDbUCSTablePtr table = OdDbUCSTable::cast(db->getUCSTableId().openObject().get());
  if (table.isNull()) {
    db->abortTransaction();
    return;
  }
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(true, true); !it->done(); it->step(true, true)) {
    OdDbUCSTableRecordPtr r = OdDbUCSTableRecord::cast(it->getRecordId().openObject().get());
    if (!r.isNull()) listUcs(r.get());
  }
  db->endTransaction();
}

int PlanCmd::execute() {
  if (!lmutads::isModelSpace()) {
    hxutPrintf(L"%s", ResText(21296, L"\n**该命令只能在模型空间使用**\n").load());
    return RTREJ;
  }
  for (;;) {
    hxedInitGet(0, ResKeyword(30073, L"Current Ucs World _Current Ucs World").load());
    wchar_t word[132] = {0};
    const int r = hxedGetKword(ResText(21290, L"输入选项 [当前 UCS(C)/UCS(U)/世界(W)] <当前 UCS>: ").load(), word, 132);
    if (r == RTCAN) return RTNORM;
    if (r == RTNONE) {
      viewCurrentUcsExtents();
      return RTNORM;
    }
    if (r != RTNORM) continue;
    hxedGetInput(word, 132);
    if (wcscmp(word, L"Current") == 0) {
      viewCurrentUcsExtents();
      return RTNORM;
    }
    if (wcscmp(word, L"World") == 0) {
      viewWorldExtents();
      return RTNORM;
    }
    if (wcscmp(word, L"Ucs") == 0) break;
  }
  for (;;) {
    wchar_t answer[512] = {0};
    int r = hxedGetString(1, ResText(21291, L"\n输入 UCS 名称或 [?]: ").load(), answer, 512);
    if (r == RTCAN || (r == RTNORM && answer[0] == 0)) return RTNORM;
    if (r != RTNORM) return RTNORM;
    const OdString text(answer);
    switch (classifyPlanUcsAnswer(text)) {
      case PlanUcsAnswer::kName: {
        OdDbUCSTableRecordPtr ucs = findUcs(text);
        if (!ucs.isNull()) {
          viewUcsRecordExtents(ucs.get());
          return RTNORM;
        }
        hxutPrintf(ResText(21297, L"\n找不到UCS\"%s\"").load(), answer);
        hxedTerminalLsp(0);
        break;
      }
      case PlanUcsAnswer::kInvalid:
        hxutPrintf(L"%s", ResText(21293, L"\nUCS名无效 ").load());
        break;
      case PlanUcsAnswer::kList: {
        wchar_t names[512] = {0};
        r = hxedGetString(0, ResText(21292, L"\n输入要列出的 UCS 名称<*>: ").load(), names, 512);
        if (r == RTCAN) {
          hxutPrintf(L"%s", ResText(21295, L"*取消*").load());
          return RTNORM;
        }
        if (names[0] == 0) {
          listAllUcs();
          break;
        }
        OdDbUCSTableRecordPtr ucs = findUcs(OdString(names));
        hxedTextScr();
        printCurrentUcsName();
        hxutPrintf(L"%s", ResText(21301, L"\n已保存的坐标系:").load());
        if (!ucs.isNull())
          listUcs(ucs.get());
        else
          hxutPrintf(L"%s", ResText(21294, L"\n  找不到匹配的 UCS 名称 ").load());
        break;
      }
    }
  }
}
