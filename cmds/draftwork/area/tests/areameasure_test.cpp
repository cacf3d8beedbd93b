// The measuring modes of the area dialogue, driven through the host on a
// drawing: volume mode (a height turns an area into a volume; a 3D solid
// gives its own volume), regions and solids of the modeller, and the eXit
// option the measuring commands offer.
#include <gtest/gtest.h>

#include <string>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRegion.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "areacmd.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class AreaMeasureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
    hxedSetVarI(L"OSMODE", 0);
    // A closed 10 by 10 square at the origin.
    OdDbPolylinePtr square = OdDbPolyline::createObject();
    const double pts[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) square->addVertexAt(i, OdGePoint2d(pts[i][0], pts[i][1]));
    square->setClosed(true);
    squareId = space()->appendOdDbEntity(square);
    // A region of a 4 by 5 rectangle at (20,0).
    OdDbPolylinePtr outline = OdDbPolyline::createObject();
    const double r[4][2] = {{20, 0}, {24, 0}, {24, 5}, {20, 5}};
    for (int i = 0; i < 4; ++i) outline->addVertexAt(i, OdGePoint2d(r[i][0], r[i][1]));
    outline->setClosed(true);
    OdRxObjectPtrArray curves, regions;
    curves.append(OdRxObjectPtr(outline.get()));
    EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
    EXPECT_EQ(regions.size(), 1u);
    if (!regions.isEmpty()) regionId = space()->appendOdDbEntity(OdDbEntity::cast(regions[0]));
    // A 2 by 3 by 4 box centred on (50,0,2).
    OdDb3dSolidPtr box = OdDb3dSolid::createObject();
    EXPECT_EQ(box->createBox(2, 3, 4), eOk);
    box->transformBy(OdGeMatrix3d::translation(OdGeVector3d(50, 0, 2)));
    solidId = space()->appendOdDbEntity(box);
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  OdDbBlockTableRecordPtr space() {
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  }
  // Runs the dialogue with the mode bytes set as a measuring command sets
  // them.
  HxEdRunResult measure(bool volume, bool exitOption, const std::vector<std::wstring>& answers, double* total) {
    return host.call(
        [&] {
          CHxAreaCmd cmd;
          cmd.volumeMode = volume;
          cmd.exitOption = exitOption;
          cmd.execute();
          if (total) *total = cmd.total;
        },
        answers);
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbDatabase* db = nullptr;
  OdDbObjectId squareId, regionId, solidId;
};

TEST_F(AreaMeasureTest, VolumeModeAndModellerObjects) {
  struct Case {
    const char* what;
    bool volume, exitOption;
    std::vector<std::wstring> answers;
    double total;
    std::wstring shows;
  } const cases[] = {
      {"a square with a negative height", true, false, {L"O", L"5,0", L"-2"}, 200.0, L"\n指定高度："},
      {"a solid's own volume, no height asked", true, false, {L"O", L"51,0,4"}, 24.0, L"体积 = 24.0000"},
      {"volumes added", true, false, {L"A", L"O", L"5,0", L"3", L"51,0,4", L"", L""}, 324.0, L"总体积 = 324.0000"},
      {"a region's area and perimeter", false, false, {L"O", L"22,0"}, 20.0, L"面积 = 20.0000，周长 = 18.0000"},
      {"a solid's surface area", false, false, {L"O", L"51,0,4"}, 52.0, L"面积 = 52.0000"},
      {"eXit ends the dialogue", false, true, {L"A", L"O", L"5,0", L"", L"X"}, 100.0,
       L"[对象(O)/减少面积(S)/退出(X)]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double total = -1.0;
    HxEdRunResult r = measure(c.volume, c.exitOption, c.answers, &total);
    EXPECT_NEAR(total, c.total, 1e-6) << narrow(r.transcript);
    EXPECT_NE(r.transcript.find(c.shows), std::wstring::npos) << narrow(r.transcript);
    EXPECT_FALSE(r.inputRanOut) << narrow(r.transcript);
  }
  // Nothing the dialogue made stays in the drawing.
  int count = 0;
  OdDbBlockTableRecordPtr ms = space();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) ++count;
  EXPECT_EQ(count, 3);
}

}  // namespace
