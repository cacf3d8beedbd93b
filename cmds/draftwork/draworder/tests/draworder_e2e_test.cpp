// DRAWORDER typed at the command line: objects behind or in front of all
// others, above or under reference objects; DRAWORDERCTL restored.
// DRAGMODE: the current value as the default, the chosen one written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbSortentsTable.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"
#include "hxed.h"

namespace {

// The model-space objects in draw order, as indices into ids.
std::vector<int> drawOrder(OdDbDatabase* db, const std::vector<OdDbObjectId>& ids) {
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbSortentsTablePtr table = ms->getSortentsTable(OdDb::kForRead, true);
  OdDbObjectIdArray order;
  table->getFullDrawOrder(order);
  std::vector<int> out;
  for (const OdDbObjectId& id : order)
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == id) out.push_back(int(i));
  return out;
}

short var(const wchar_t* name) {
  resbuf rb{};
  hxedGetVar(name, &rb);
  return rb.resval.rint;
}

TEST(DrawOrderTyped, MovesObjectsAsTheOptionSays) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;  // after the object pick of line 2
    std::vector<int> order;             // bottom first
  } cases[] = {
      {"back", {L"B"}, {2, 0, 1, 3}},
      {"enter is back", {L""}, {2, 0, 1, 3}},
      {"front", {L"F"}, {0, 1, 3, 2}},
      // Above the topmost of the references 0 and 1 (line 2 itself is
      // dropped from the references).
      {"above", {L"A", L"5,0", L"5,1", L"5,2", L""}, {0, 1, 2, 3}},
      {"under", {L"U", L"5,3", L"5,1", L""}, {0, 2, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HxEdTestHost host;
    ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
    HxTestDrawing d(host.database());
    std::vector<OdDbObjectId> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(d.line({0, double(i)}, {10, double(i)}));
    hxedSetVar(L"DRAWORDERCTL", [] {
      static resbuf rb{};
      rb.restype = RTSHORT;
      rb.resval.rint = 1;
      return &rb;
    }());
    std::vector<std::wstring> answers = {L"5,2", L""};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    HxEdRunResult r = host.run(L"DRAWORDER", answers);
    EXPECT_FALSE(r.inputRanOut) << OdString(r.transcript.c_str()).utf8();
    EXPECT_EQ(drawOrder(host.database(), ids), c.order);
    EXPECT_EQ(var(L"DRAWORDERCTL"), 1);
  }
}

TEST(DrawOrderTyped, ReferencesThatAreAllReorderedObjectsAreRefused) {
  HxEdTestHost host;
  ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  HxTestDrawing d(host.database());
  d.line({0, 0}, {10, 0});
  d.line({0, 1}, {10, 1});
  HxEdRunResult r = host.run(L"DRAWORDER", {L"5,1", L"", L"A", L"5,1", L"", L"5,0", L""});
  EXPECT_NE(r.transcript.find(L"不能使用同一对象。"), std::wstring::npos);
  EXPECT_FALSE(r.inputRanOut);
}

TEST(DragModeTyped, ShowsTheCurrentValueAndWritesTheChoice) {
  struct Case {
    short before;
    const wchar_t* answer;
    const wchar_t* shown;
    short after;
  } cases[] = {
      {1, L"OFF", L"输入新值 [开(ON)/关(OFF)/自动(A)] <开>: ", 0},
      {0, L"A", L"输入新值 [开(ON)/关(OFF)/自动(A)] <关>: ", 2},
      {2, L"ON", L"输入新值 [开(ON)/关(OFF)/自动(A)] <自动>: ", 1},
      {1, L"", L"<开>: ", 1},
  };
  for (const Case& c : cases) {
    HxEdTestHost host;
    ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = c.before;
    hxedSetVar(L"DRAGMODE", &rb);
    HxEdRunResult r = host.run(L"DRAGMODE", {c.answer});
    EXPECT_NE(r.transcript.find(c.shown), std::wstring::npos) << OdString(r.transcript.c_str()).utf8();
    EXPECT_EQ(var(L"DRAGMODE"), c.after);
  }
}

}  // namespace
