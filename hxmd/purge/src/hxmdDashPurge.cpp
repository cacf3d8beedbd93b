// -PURGE: the purge on the command line, by kind, name pattern and
// confirmation; zero-length geometry, empty text and orphaned DGN data have
// keywords of their own.
#include <memory>

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdPurgeEngine.h"
#include "hxmdTexts.h"

namespace {

const int kAnswerSize = 132;
// CMDACTIVE bit of a running script.
const int kCmdActiveScript = 4;
// Passes made to purge what earlier passes left unreferenced.
const int kMaxPasses = 100;

bool same(const wchar_t* a, const wchar_t* b) { return OdString(a).iCompare(b) == 0; }

// The kind entry's lines of a report.
void printReport(const PurgeReport& report) {
  for (const PurgeReportEntry& entry : report) {
    OdString kindName;
    if (!purgeKindDisplayName(entry.kind, kindName)) continue;
    if (entry.names.isEmpty()) {
      ResText none(32418, L"\n找不到未参照的%s。\n");
      hxutPrintf(none.load(), kindName.c_str());
      continue;
    }
    ResText deleting(32473, L"Deleting %s\"%s\".\n"), deleted(32419, L"已删除 %d 个%s。\n");
    for (const OdString& name : entry.names) hxutPrintf(deleting.load(), kindName.c_str(), name.c_str());
    hxutPrintf(deleted.load(), int(entry.names.size()), kindName.c_str());
  }
}

// Zero-length geometry or empty text, purged without asking.
void purgeWithoutAsking(OdDbDatabase* db, const wchar_t* keyword) {
  HxadPurgeEngine engine(db, keyword, L"");
  if (!engine.collect()) return;
  bool confirm = false;
  OdDbObjectIdArray skipped;
  engine.purgeByKeyword(keyword, L"", confirm, true, false, skipped, nullptr);
}

}  // namespace

void hxmdCmdDashPurge() {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  KwlText kinds(10200, L"Blocks Dimstyles LAyers LTypes SHapes textSTyles Mlinestyles Plotstyles Tablestyles Regapps MAterials Visualstyles MUltileaderstyles Groups Zero Empty Orphaned All _ Blocks Dimstyles LAyers LTypes SHapes textSTyles Mlinestyles Plotstyles Tablestyles Regapps MAterials Visualstyles MUltileaderstyles Groups Zero Empty Orphaned All");
  if (hxedInitGet(0, kinds.load()) != RTNORM) return;
  ResText kindPrompt(32424, L"Enter type of unused objects to purge [Block/Dimstyles/Group/LAyers/LTypes/MAterials/MUltileaderstyles/Plotstyles/SHapes/textSTyles/Mlinestyles/Tablestyles/Viualstyles/Regapps/Zero-length geometry/Empty text objects/Orphaned data/All]:");
  wchar_t keyword[kAnswerSize] = {0};
  if (hxedGetKword(kindPrompt.load(), keyword, kAnswerSize) != RTNORM) return;

  if (same(keyword, L"Orphaned")) {
    HxadPurgeEngine engine(db, L"Orphaned", L"");
    engine.reportOrphanedDgnData(true);
    return;
  }
  bool zeroOrEmpty = same(keyword, L"Zero") || same(keyword, L"Empty");
  if (same(keyword, L"All")) {
    purgeWithoutAsking(db, L"Zero");
    purgeWithoutAsking(db, L"Empty");
  }

  OdString name;
  bool confirm = false;
  if (!zeroOrEmpty) {
    int active = hxedGetVarI(L"CMDACTIVE", 0);
    ResText namePrompt(32425, L"输入要清理的名称 <*>: ");
    wchar_t answer[kAnswerSize] = {0};
    // In a script a blank ends the name, as it ends every answer there.
    if (hxedGetString((active & kCmdActiveScript) ? 0 : 1, namePrompt.load(), answer, kAnswerSize) != RTNORM) return;
    name = answer[0] ? OdString(answer) : OdString(L"*");
    KwlText yesNo(10001, L"Yes No _Yes No");
    if (hxedInitGet(0, yesNo.load()) != RTNORM) return;
    ResText confirmPrompt(32426, L"是否确认每个要清理的名称？[是(Y)/否(N)] <Y>: ");
    wchar_t choice[kAnswerSize] = {0};
    int r = hxedGetKword(confirmPrompt.load(), choice, kAnswerSize);
    if (r == RTNONE) {
      confirm = true;
    } else if (r == RTNORM) {
      confirm = same(choice, L"YES");
    } else {
      return;
    }
  }

  HxadPurgeEngine engine(db, keyword, name.c_str());
  if (!engine.collect()) return;
  OdDbObjectIdArray skipped;
  if (confirm) {
    engine.purgeByKeyword(keyword, name.c_str(), confirm, true, false, skipped, nullptr);
    return;
  }
  // Without questions: pass after pass while purging leaves more behind.
  PurgeReport report;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (!engine.purgeByKeyword(keyword, name.c_str(), confirm, true, false, skipped, &report)) break;
    engine.collect();
    engine.dropItems(skipped);
    if (engine.purgeable().isEmpty()) break;
  }
  printReport(report);
}
