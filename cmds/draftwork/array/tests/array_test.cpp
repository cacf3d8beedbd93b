// ARRAYRECT: the array made at once and its options, associativity and
// DELOBJ at the end, and the object limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArrayCmd.h"
#include "CommandTable.h"
#include "DbAssocArrayActionBody.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "HxEdTestHost.h"
#include "HxGlobalVarManager.h"
#include "RxClass.h"
#include "RxCmdManager.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class ArrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
    hxedSetVarI(L"OSMODE", 0);
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setRadius(5);
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite));
    circle = ms->appendOdDbEntity(c.get());
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  std::vector<OdDbObjectId> live(OdRxClass* cls) {
    std::vector<OdDbObjectId> out;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step())
      if (it->objectId().objectClass()->isDerivedFrom(cls)) out.push_back(it->objectId());
    return out;
  }
  // The rectangular parameters of the one array in the drawing.
  bool params(ArrayParameterInfo& r) {
    std::vector<OdDbObjectId> refs = live(OdDbBlockReference::desc());
    if (refs.size() != 1) return false;
    OdDbEntityPtr e = OdDbEntity::cast(refs[0].safeOpenObject());
    return readRectangularParameters(OdDbAssocArrayActionBody::getControllingActionBody(e.get()), r) == RTNORM;
  }
  HxEdTestHost host;
  OdDbDatabase* db = nullptr;
  OdDbObjectId circle;
};

TEST_F(ArrayTest, AnArrayOfFourByThreeIsMadeAtOnce) {
  HxEdRunResult r = host.runScript(L"ARRAYRECT\n5,0\n\n\n");
  EXPECT_NE(r.transcript.find(L"Type = Rectangular  Associative = Yes"), std::wstring::npos) << narrow(r.transcript);
  ArrayParameterInfo p;
  ASSERT_TRUE(params(p)) << narrow(r.transcript);
  EXPECT_EQ(p.itemCount, 4);
  EXPECT_EQ(p.rowCount, 3);
  EXPECT_EQ(p.levelCount, 1);
  EXPECT_EQ(p.itemSpacing, 200.0);
  EXPECT_EQ(p.rowSpacing, 200.0);
  EXPECT_TRUE(p.basePoint.isEqualTo(OdGePoint3d(0, 0, 0)));
  // DELOBJ 3: the circle went into the array.
  EXPECT_TRUE(circle.isErased());
  EXPECT_EQ(hxedGetVarI(L"ARRAYTYPE", -1), 0);
}

TEST_F(ArrayTest, OptionsWriteIntoTheArray) {
  const struct {
    const char* name;
    const wchar_t* answers;
    int columns, rows, levels;
    double columnSpacing, rowSpacing, rowElevation;
  } cases[] = {
      {"count", L"COU\n5\n2\nX\n", 5, 2, 1, 200, 200, 0},
      {"unit cell", L"S\nU\n0,0\n-50,30\nX\n", 4, 3, 1, -50, 30, 0},
      {"unit cell by value", L"S\nU\n25\nX\n", 4, 3, 1, 25, 25, 0},
      {"rows with a total and elevation", L"R\n5\nT\n100\n2\nX\n", 4, 5, 1, 200, 25, 2},
      {"levels", L"L\n3\n10\nX\n", 4, 3, 3, 200, 200, 0},
  };
  for (const auto& c : cases) {
    HxEdRunResult r = host.runScript(std::wstring(L"ARRAYRECT\n5,0\n\n") + c.answers);
    ArrayParameterInfo p;
    ASSERT_TRUE(params(p)) << c.name << "\n" << narrow(r.transcript);
    EXPECT_EQ(p.itemCount, c.columns) << c.name;
    EXPECT_EQ(p.rowCount, c.rows) << c.name;
    EXPECT_EQ(p.levelCount, c.levels) << c.name;
    EXPECT_DOUBLE_EQ(p.itemSpacing, c.columnSpacing) << c.name;
    EXPECT_DOUBLE_EQ(p.rowSpacing, c.rowSpacing) << c.name << "\n" << narrow(r.transcript);
    EXPECT_DOUBLE_EQ(p.rowElevation, c.rowElevation) << c.name;
    db->undo();
  }
}

TEST_F(ArrayTest, NotAssociativeLeavesPlainCopies) {
  HxEdRunResult r = host.runScript(L"ARRAYRECT\n5,0\n\nAS\nN\nX\n");
  EXPECT_TRUE(live(OdDbBlockReference::desc()).empty()) << narrow(r.transcript);
  EXPECT_EQ(live(OdDbCircle::desc()).size(), 12u);
  EXPECT_EQ(hxedGetVarI(L"ARRAYASSOCIATIVITY", -1), 0);
  hxedSetVarI(L"ARRAYASSOCIATIVITY", 1);
}

TEST_F(ArrayTest, DelobjDecidesAboutTheSources) {
  const struct {
    const char* name;
    int delobj;
    const wchar_t* answer;  // to the question, when asked
    bool erased;
  } cases[] = {
      {"kept", 0, L"", false},
      {"erased", 1, L"", true},
      {"asked, no", -1, L"N\n", false},
      {"asked, the remembered no", -1, L"\n", false},
      {"asked, yes", -1, L"Y\n", true},
  };
  for (const auto& c : cases) {
    hxedSetVarI(L"DELOBJ", c.delobj);
    HxEdRunResult r = host.runScript(std::wstring(L"ARRAYRECT\n5,0\n\nX\n") + c.answer);
    EXPECT_EQ(circle.isErased(), c.erased) << c.name << "\n" << narrow(r.transcript);
    db->undo();
    ASSERT_FALSE(circle.isErased());
  }
  hxedSetVarI(L"DELOBJ", 3);
}

TEST_F(ArrayTest, ACancelledQuestionKeepsTheSources) {
  hxedSetVarI(L"DELOBJ", -1);
  OdDbObjectIdArray ids;
  ids.append(circle);
  HxEdRunResult r = host.call([&] { EXPECT_FALSE(deleteArraySources(ids)); }, {L"^C"});
  EXPECT_FALSE(circle.isErased()) << narrow(r.transcript);
  hxedSetVarI(L"DELOBJ", 3);
}

TEST_F(ArrayTest, TheObjectLimitComesFromMaxArray) {
  const struct {
    const wchar_t* maxArray;
    int rows, items, levels;
    bool allowed;
  } cases[] = {
      {L"", 300, 300, 1, true},        // the host's own limit, 100000
      {L"", 400, 300, 1, false},
      {L"20", 3, 6, 1, true},
      {L"20", 3, 7, 1, false},
      {L"0", 4, 3, 1, true},           // no usable value: the host's own
      {L"many", 4, 3, 1, true},
      {L"100000", 32767, 32767, 32767, false},  // no wrap in the product
      {L"100000", 0, 3, 1, false},
  };
  for (const auto& c : cases) {
    hxedSetEnv(L"MaxArray", c.maxArray);
    EXPECT_EQ(checkArrayLimit(c.rows, c.items, c.levels, true), c.allowed)
        << narrow(c.maxArray) << " " << c.rows << "x" << c.items << "x" << c.levels;
  }
  hxedSetEnv(L"MaxArray", L"");
}

TEST_F(ArrayTest, PolarOptionsKeepItemsAndAnglesTogether) {
  const double kPi = 3.14159265358979323846;
  const struct {
    const char* name;
    const wchar_t* answers;
    int items;
    double between, fill;  // degrees
    bool ccw, rotate;
  } cases[] = {
      {"new", L"X\n", 6, 60, 360, true, true},
      {"eight items over a full circle", L"I\n8\nX\n", 8, 45, 360, true, true},
      {"angle between 30", L"A\n30\nX\n", 6, 30, 150, true, true},
      {"angle between too wide", L"A\n90\nX\n", 6, 60, 360, true, true},
      {"fill 300", L"F\n300\nI\n8\nX\n", 8, 300.0 / 7, 300, true, true},
      {"items do not turn", L"ROT\nN\nX\n", 6, 60, 360, true, false},
  };
  for (const auto& c : cases) {
    HxEdRunResult r = host.runScript(std::wstring(L"ARRAYPOLAR\n5,0\n\n0,-20\n") + c.answers);
    std::vector<OdDbObjectId> refs = live(OdDbBlockReference::desc());
    ASSERT_EQ(refs.size(), 1u) << c.name << "\n" << narrow(r.transcript);
    OdDbEntityPtr e = OdDbEntity::cast(refs[0].safeOpenObject());
    ArrayParameterInfo p;
    ASSERT_EQ(readPolarParameters(OdDbAssocArrayActionBody::getControllingActionBody(e.get()), p), RTNORM) << c.name;
    EXPECT_EQ(p.itemCount, c.items) << c.name;
    EXPECT_NEAR(p.itemSpacing * 180 / kPi, c.between, 1e-9) << c.name << "\n" << narrow(r.transcript);
    EXPECT_NEAR(p.fillAngle * 180 / kPi, c.fill, 1e-9) << c.name;
    EXPECT_EQ(p.direction, c.ccw) << c.name;
    EXPECT_EQ(p.rotateItems, c.rotate) << c.name;
    e.release();
    db->undo();
  }
  EXPECT_EQ(hxedGetVarI(L"ARRAYTYPE", -1), 2);
}

TEST_F(ArrayTest, ThePolarCentreIsNoBasePoint) {
  HxEdRunResult r = host.runScript(L"ARRAYPOLAR\n5,0\n\nB\n3,4\n3,4\n1,1\nX\n");
  EXPECT_NE(r.transcript.find(L"Center point and base point cannot be coincident."), std::wstring::npos)
      << narrow(r.transcript);
  EXPECT_EQ(live(OdDbBlockReference::desc()).size(), 1u);
}

}  // namespace
