// Start-up of the utility library: host messages, the resource library and
// the scope guard of one caller variable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ClmHxxLocalVarMgr.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "ToolbeltTexts.h"
#include "Win32Module.h"
#include "hxed.h"

namespace {

typedef OdUInt32 (*EntryFn)(OdUInt32, void*);

EntryFn toolbeltEntry() {
  HMODULE h = GetModuleHandleW(L"toolbelt.dll");
  return h ? reinterpret_cast<EntryFn>(GetProcAddress(h, "hxrxEntryPoint")) : nullptr;
}

TEST(ToolbeltModule, MessagesAnswerZero) {
  HxEdTestHost host;
  EntryFn entry = toolbeltEntry();
  ASSERT_NE(entry, nullptr);
  int packet = 0;
  for (OdUInt32 msg : {1u, 3u, 4u, 5u, 0u, 15u, 2u, 16u, 1000u}) EXPECT_EQ(entry(msg, &packet), 0u) << msg;
}

// The keyword library is asked for by its bare name at start-up; it lies
// beside the program, so it must be found and its keywords read.
TEST(ToolbeltTexts, KeywordLibraryFoundByItsBareName) {
  HxEdTestHost host;
  EXPECT_NE(tbKeywordResources(), nullptr);
  EXPECT_EQ(tbLoadKeywords(10001, L"default"), OdString(L"Yes No _Yes No"));
}

TEST(ToolbeltTexts, MissingResourceLibraryReportsEveryRequest) {
  HxEdTestHost host;
  std::filesystem::path empty = std::filesystem::temp_directory_path() / "toolbelt_nores";
  std::filesystem::create_directories(empty);
  tbForgetResources();
  tbSetResourceFolder(empty.wstring().c_str());
  HxEdRunResult r = host.call([] {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tbLoadText(20033), OdString(L"文件名不能为空！"));
  });
  size_t count = 0, pos = 0;
  while ((pos = r.transcript.find(L"Error: Cannot load toolbeltres.dll!", pos)) != std::wstring::npos) {
    ++count;
    ++pos;
  }
  EXPECT_EQ(count, 3u);

  tbSetResourceFolder(nullptr);  // beside the library again
  r = host.call([] {
    void* first = loadToolbeltResources();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(loadToolbeltResources(), first);
    EXPECT_EQ(tbLoadText(20121), OdString(L"Circle"));
  });
  EXPECT_EQ(r.transcript.find(L"Error"), std::wstring::npos);
}

TEST(ToolbeltTexts, UnknownIdGivesTheCallersDefault) {
  HxEdTestHost host;
  EXPECT_EQ(tbLoadText(424242, L"fallback"), OdString(L"fallback"));
  EXPECT_EQ(tbLoadKeywords(424242, L"Yes No _ Yes No"), OdString(L"Yes No _ Yes No"));
}

OdDbObjectId addLine(OdDbDatabase* db) {
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(0, 0, 0));
  line->setEndPoint(OdGePoint3d(1, 0, 0));
  OdDbBlockTableRecordPtr ms = db->currentSpaceId().safeOpenObject(OdDb::kForWrite);
  return ms->appendOdDbEntity(line);
}

TEST(ClmHxxLocalVarMgr, ListIsReleasedButPointerKept) {
  resbuf* list = odutBuildList(RTSHORT, 7, RTSTR, L"a", 0);
  resbuf* const before = list;
  {
    ClmHxxLocalVarMgr guard;
    guard.hxxGuardVar(list, ClmHxxLocalVarMgr::kRbList);
  }
  EXPECT_EQ(list, before);  // released (the sanitizer sees a leak otherwise)
  resbuf* none = nullptr;
  {
    ClmHxxLocalVarMgr guard;
    guard.hxxGuardVar(none, ClmHxxLocalVarMgr::kRbList);
  }
  EXPECT_EQ(none, nullptr);
}

TEST(ClmHxxLocalVarMgr, SelectionNameIsClearedAndFreedWhenFilled) {
  HxEdTestHost host;
  addLine(host.database());
  ads_name kept = {5, 6};
  {
    ClmHxxLocalVarMgr guard;
    guard.hxxGuardVar(kept, ClmHxxLocalVarMgr::kSelSet);
    EXPECT_EQ(kept[0], 0);
    EXPECT_EQ(kept[1], 0);
    ASSERT_EQ(hxedSSGet(L"_X", nullptr, nullptr, nullptr, kept), RTNORM);
  }
  OdInt32 n = 0;
  EXPECT_EQ(hxedSSLength(kept, &n), RTERROR);  // freed at the end of the scope
}

TEST(ClmHxxLocalVarMgr, EntitiesAreClosedOrDeleted) {
  HxEdTestHost host;
  OdDbObjectId id = addLine(host.database());
  OdDbEntity* resident = OdDbEntity::cast(id.openObject(OdDb::kForWrite)).detach();
  {
    ClmHxxLocalVarMgr guard;
    guard.hxxGuardVar(resident, ClmHxxLocalVarMgr::kEntityCloseOrDelete);
  }
  EXPECT_NE(resident, nullptr);
  EXPECT_FALSE(id.openObject(OdDb::kForWrite).isNull());  // closed, so it opens again

  OdDbEntity* loose = OdDbLine::createObject().detach();
  {
    ClmHxxLocalVarMgr guard;
    guard.hxxGuardVar(loose, ClmHxxLocalVarMgr::kEntityCloseOrDelete);
  }
  EXPECT_EQ(loose, nullptr);

  OdDbEntity* other = OdDbLine::createObject().detach();
  resbuf* list = odutBuildList(RTSHORT, 1, 0);
  {
    ClmHxxLocalVarMgr guard;
    guard.hxxGuardVar(list, ClmHxxLocalVarMgr::kRbList);
    guard.hxxGuardVar(other, ClmHxxLocalVarMgr::kEntityDelete);  // only the last kind counts
  }
  EXPECT_EQ(other, nullptr);
  odutRelRb(list);
}

}  // namespace
