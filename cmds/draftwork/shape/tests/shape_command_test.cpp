// SHAPE: the name dialogue (list, unknown, too long, no default, the
// remembered name), the three drag stages, a cancel leaving no shape, and
// a locked current layer locked again afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbShape.h"
#include "DbTextStyleTable.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "shapecmd.h"

namespace {

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

// A compiled shape file of two shapes: BOX (a unit square) and TICK.
std::vector<unsigned char> shapeFile() {
  std::string head = "HXAD shapes 1.0\r\n\x1a";
  std::vector<unsigned char> out(head.begin(), head.end());
  auto u16 = [&](int v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
  };
  const std::vector<unsigned char> box = {'B', 'O', 'X', 0, 0x10, 0x14, 0x18, 0x1C, 0};
  const std::vector<unsigned char> tick = {'T', 'I', 'C', 'K', 0, 0x14, 0};
  u16(1);
  u16(2);
  u16(2);
  u16(1);
  u16(int(box.size()));
  u16(2);
  u16(int(tick.size()));
  out.insert(out.end(), box.begin(), box.end());
  out.insert(out.end(), tick.begin(), tick.end());
  return out;
}

class ShapeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    hxedSetVarI(L"OSMODE", 0);
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  void loadShapeFile() {
    const std::string path = std::string(::testing::TempDir()) + "boxes.shx";
    std::vector<unsigned char> data = shapeFile();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    OdDbTextStyleTablePtr table =
        OdDbTextStyleTable::cast(host.database()->getTextStyleTableId().safeOpenObject(OdDb::kForWrite).get());
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::createObject();
    style->setName(L"BOXES");
    style->setFileName(OdString(path.c_str()));
    style->setIsShapeFile(true);
    table->add(style);
  }
  std::vector<OdDbShapePtr> shapes() {
    std::vector<OdDbShapePtr> out;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbShapePtr s = OdDbShape::cast(it->objectId().openObject().get());
      if (!s.isNull()) out.push_back(s);
    }
    return out;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_F(ShapeCommandTest, WithoutShapeFiles) {
  HxEdRunResult r = host.run(L"SHAPE", {L"?", L""});
  EXPECT_NE(r.transcript.find(L"可用的形:"), std::wstring::npos) << narrow(r.transcript);
  EXPECT_NE(r.transcript.find(L"找不到匹配的形。"), std::wstring::npos);
  r = host.run(L"SHAPE", {L"box", L"^C"});
  EXPECT_NE(r.transcript.find(L"找不到形 BOX。"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(ShapeCommandTest, NameDialogue) {
  loadShapeFile();
  HxEdRunResult r = host.run(L"SHAPE", {L"", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", L"?", L"T*"});
  EXPECT_NE(r.transcript.find(L"尚未设立默认值。"), std::wstring::npos) << narrow(r.transcript);
  EXPECT_NE(r.transcript.find(L"名称太长。"), std::wstring::npos);
  EXPECT_NE(r.transcript.find(L"  TICK"), std::wstring::npos);
  EXPECT_EQ(r.transcript.find(L"  BOX"), std::wstring::npos) << narrow(r.transcript);
  EXPECT_TRUE(shapes().empty());
}

TEST_F(ShapeCommandTest, PlacedAndRemembered) {
  loadShapeFile();
  host.run(L"SHAPE", {L"tick", L"1,2", L"", L""});
  std::vector<OdDbShapePtr> got = shapes();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->name(), OdString(L"TICK"));
  EXPECT_EQ(got[0]->shapeNumber(), 2);
  EXPECT_TRUE(got[0]->position().isEqualTo(OdGePoint3d(1, 2, 0)));
  EXPECT_EQ(got[0]->size(), 1.0);
  EXPECT_EQ(got[0]->rotation(), 0.0);
  EXPECT_EQ(OdString(hxedGetVarS(L"SHPNAME")), OdString(L"TICK"));
  // The remembered name is the default; the insertion point itself as the
  // rotation point turns nothing.
  HxEdRunResult r = host.run(L"SHAPE", {L"", L"5,5", L"2", L"5,5"});
  EXPECT_NE(r.transcript.find(L"输入形名称或 [?] <TICK>: "), std::wstring::npos) << narrow(r.transcript);
  got = shapes();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]->size(), 2.0);
  EXPECT_EQ(got[1]->rotation(), 0.0);
}

TEST_F(ShapeCommandTest, CancelLeavesNoShape) {
  loadShapeFile();
  host.run(L"SHAPE", {L"BOX", L"1,1", L"^C"});
  EXPECT_TRUE(shapes().empty());
}

TEST_F(ShapeCommandTest, LockedCurrentLayerIsLockedAgain) {
  loadShapeFile();
  {
    OdDbLayerTableRecordPtr layer =
        OdDbLayerTableRecord::cast(host.database()->getCLAYER().safeOpenObject(OdDb::kForWrite).get());
    layer->setIsLocked(true);
  }
  host.run(L"SHAPE", {L"BOX", L"1,1", L"", L""});
  EXPECT_EQ(shapes().size(), 1u);
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(host.database()->getCLAYER().safeOpenObject().get());
  EXPECT_TRUE(layer->isLocked());
}

TEST_F(ShapeCommandTest, ExplodeGivesTheStrokes) {
  loadShapeFile();
  host.run(L"SHAPE", {L"BOX", L"0,0", L"2", L""});
  std::vector<OdDbShapePtr> got = shapes();
  ASSERT_EQ(got.size(), 1u);
  OdRxObjectPtrArray parts;
  ASSERT_EQ(got[0]->explode(parts), eOk);
  EXPECT_EQ(parts.size(), 4u);
}

}  // namespace
