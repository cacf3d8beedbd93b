// The module's exported transform functions, called as another program
// would: through the symbols of the loaded module.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"
#include "hxed.h"

namespace {

typedef void (*MoveCopyFn)(const OdInt32*, const double*, const double*);
typedef void (*RotateScaleFn)(const OdInt32*, double*, double);
typedef int (*SetFn)(const OdInt32*);
typedef void (*CopyLoopFn)(const OdInt32*);

template <class F>
F exported(const char* name) {
  void* module = dlopen((std::string(HX_BIN_DIR) + "/draftwork.hxm").c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!module) return nullptr;
  F f = reinterpret_cast<F>(dlsym(module, name));
  dlclose(module);
  return f;
}

std::vector<OdGePoint3d> lineStarts(OdDbDatabase* db) {
  std::vector<OdGePoint3d> out;
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step())
    if (OdDbLine* l = OdDbLine::cast(it->entity().get()).get()) out.push_back(l->startPoint());
  return out;
}

class Exports : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
    HxTestDrawing d(host.database());
    d.line({1, 0}, {2, 0});
  }
  HxEdTestHost host;
};

TEST_F(Exports, MoveCopyRotateScaleKeepTheCallersSet) {
  auto move = exported<MoveCopyFn>("mocoroMove");
  auto copy = exported<MoveCopyFn>("mocoroCopy");
  auto rotate = exported<RotateScaleFn>("mocoroRotate");
  auto scale = exported<RotateScaleFn>("mocoroScale");
  ASSERT_TRUE(move && copy && rotate && scale);
  host.call([&] {
    ads_name ss = {0, 0};
    ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
    const double from[3] = {0, 0, 0}, to[3] = {10, 0, 0};
    move(ss, from, to);
    double base[3] = {0, 0, 0};
    scale(ss, base, 2.0);
    rotate(ss, base, M_PI / 2);
    copy(ss, from, to);
    OdInt32 n = 0;
    EXPECT_EQ(hxedSSLength(ss, &n), RTNORM);  // still the caller's
    EXPECT_EQ(n, 1);
    hxedSSFree(ss);
  });
  std::vector<OdGePoint3d> starts = lineStarts(host.database());
  ASSERT_EQ(starts.size(), 2u);
  // (1,0) moved to (11,0), scaled to (22,0), turned to (0,22); the copy at
  // (10,22).
  EXPECT_TRUE(starts[0].isEqualTo(OdGePoint3d(0, 22, 0), OdGeTol(1e-9))) << starts[0].x << "," << starts[0].y;
  EXPECT_TRUE(starts[1].isEqualTo(OdGePoint3d(10, 22, 0), OdGeTol(1e-9))) << starts[1].x << "," << starts[1].y;
}

TEST_F(Exports, ProcTcydEnterReturnsNoneAndKeepsTheSet) {
  auto tcyd = exported<SetFn>("procTCYD");
  ASSERT_NE(tcyd, nullptr);
  int status = 0;
  host.call(
      [&] {
        ads_name ss = {0, 0};
        ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
        status = tcyd(ss);
        OdInt32 n = 0;
        EXPECT_EQ(hxedSSLength(ss, &n), RTNORM);
        hxedSSFree(ss);
      },
      {L""});
  EXPECT_EQ(status, RTNONE);
  EXPECT_TRUE(lineStarts(host.database())[0].isEqualTo(OdGePoint3d(1, 0, 0)));
}

TEST_F(Exports, ProcTcydMovesByTheTwoPoints) {
  auto tcyd = exported<SetFn>("procTCYD");
  ASSERT_NE(tcyd, nullptr);
  int status = 0;
  host.call(
      [&] {
        ads_name ss = {0, 0};
        ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
        status = tcyd(ss);  // frees the set
      },
      {L"0,0", L"0,5"});
  EXPECT_EQ(status, RTNORM);
  EXPECT_TRUE(lineStarts(host.database())[0].isEqualTo(OdGePoint3d(1, 5, 0)));
}

TEST_F(Exports, ProcNCopyGoesOnInMultipleMode) {
  auto ncopy = exported<CopyLoopFn>("procNCopy");
  ASSERT_NE(ncopy, nullptr);
  host.call(
      [&] {
        ads_name ss = {0, 0};
        ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
        ncopy(ss);
        hxedSSFree(ss);
      },
      {L"M", L"0,0", L"0,1", L"0,2", L""});
  EXPECT_EQ(lineStarts(host.database()).size(), 3u);
}

}  // namespace
