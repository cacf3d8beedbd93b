// Copy and paste through the clipboard: the record a copy writes, what the
// paste commands make of it, and text pasted as paragraph text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CLmClipboard.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbSymbolTable.h"
#include "HxApDocManager.h"
#include "GeExtents3d.h"
#include "HxEdTestHost.h"
#include "HxWinDriver.h"
#include "Win32Clipboard.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdClipboardCmds.h"
#include "hxmdModule.h"

namespace {

TEST(ClipboardRecord, EncodesPathPointViewAndThread) {
  HxClipboardDrawingRecord record;
  record.path = L"/tmp/hxc1A.dwg";
  record.basePoint[0] = 1.5;
  record.basePoint[1] = -2;
  record.basePoint[2] = 3;
  record.sourceView = 0x123456789ABCDEF0ULL;
  record.threadId = 77;
  unsigned char bytes[kHxClipboardRecordSize];
  ASSERT_TRUE(hxEncodeClipboardRecord(record, bytes));
  // UTF-16 path, "R15", the 32-bit view field and the thread at their
  // places.
  EXPECT_EQ(bytes[0], '/');
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[1040], 'R');
  EXPECT_EQ(bytes[1042], '1');
  EXPECT_EQ(bytes[1044], '5');
  uint32_t low = 0, thread = 0;
  std::memcpy(&low, bytes + 1096, 4);
  std::memcpy(&thread, bytes + 1100, 4);
  EXPECT_EQ(low, 0x9ABCDEF0u);
  EXPECT_EQ(thread, 77u);
  HxClipboardDrawingRecord back;
  ASSERT_TRUE(hxDecodeClipboardRecord(bytes, sizeof bytes, back));
  EXPECT_EQ(back.path, record.path);
  EXPECT_EQ(back.sourceView, record.sourceView);  // the whole 64 bits
  EXPECT_EQ(back.basePoint[0], 1.5);
  EXPECT_EQ(back.basePoint[1], -2);
  // Another size, or no path, is no record.
  EXPECT_FALSE(hxDecodeClipboardRecord(bytes, sizeof bytes - 1, back));
  unsigned char empty[kHxClipboardRecordSize] = {};
  EXPECT_FALSE(hxDecodeClipboardRecord(empty, sizeof empty, back));
}

TEST(ClipboardRecord, LongPathsAreRefusedNotCut) {
  struct Case {
    size_t length;
    bool fits;
  } cases[] = {{519, true}, {520, false}, {2000, false}};
  for (const Case& c : cases) {
    HxClipboardDrawingRecord record;
    record.path = L"/" + std::wstring(c.length - 1, L'a');
    unsigned char bytes[kHxClipboardRecordSize];
    EXPECT_EQ(hxEncodeClipboardRecord(record, bytes), c.fits) << c.length;
    if (c.fits) {
      HxClipboardDrawingRecord back;
      ASSERT_TRUE(hxDecodeClipboardRecord(bytes, sizeof bytes, back));
      EXPECT_EQ(back.path, record.path);
    }
  }
}

TEST(ClipboardText, BecomesParagraphTextContents) {
  struct Case {
    const wchar_t *text, *contents;
  } cases[] = {{L"plain", L"plain"},
               {L"a{b}c\\d", L"a\\{b\\}c\\\\d"},
               {L"one\r\ntwo", L"one\\Ptwo"},
               {L"one\rtwo\nthree", L"one\\Ptwo\\Pthree"},
               {L"\r\n\r\n", L"\\P\\P"}};
  for (const Case& c : cases) EXPECT_EQ(hxmdMTextContentsOfText(c.text), c.contents) << OdString(c.text).utf8();
  struct Name {
    const wchar_t *path, *name;
  } names[] = {{L"/tmp/hxc1A2B.dwg", L"hxc1A2B"}, {L"C:\\t\\a.b.dwg", L"a"}, {L"/x/.hidden.dwg", L".hidden.dwg"}};
  for (const Name& n : names) EXPECT_EQ(hxmdClipboardBlockName(n.path), n.name);
}

class ClipboardCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
  }
  void TearDown() override { hxmdUnloadStep(); }
  OdDbDatabase* db() { return host.database(); }
  OdDbObjectId line(double x0, double y0, double x1, double y1) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setDatabaseDefaults(db());
    l->setStartPoint(OdGePoint3d(x0, y0, 0));
    l->setEndPoint(OdGePoint3d(x1, y1, 0));
    OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(l.get());
  }
  std::vector<OdDbEntityPtr> entities() {
    std::vector<OdDbEntityPtr> list;
    OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject();
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) list.push_back(it->entity());
    return list;
  }
  HxEdTestHost host;
};

TEST_F(ClipboardCommands, CopyPlacesTheRecordAndPastePlacesTheObjects) {
  line(2, 3, 12, 3);
  line(2, 3, 2, 8);
  HxEdRunResult r = host.run(L"COPYCLIP", {L"ALL", L""});
  HostClipboardManager* manager = nullptr;
  ASSERT_TRUE(CLmSystem::instance()->functionTable()->get(HX_CLIPBOARD_MANAGER_KEY, manager));
  HostClipboardItem item;
  ASSERT_TRUE(manager->item(kHxClipDrawing, item)) << OdString(r.transcript.c_str()).utf8();
  // The base point is the lower left of the objects.
  EXPECT_DOUBLE_EQ(item.basePoint[0], 2);
  EXPECT_DOUBLE_EQ(item.basePoint[1], 3);
  EXPECT_EQ(item.sourceView, hxmdCurrentDrawingViewId());
  // Only the private format: no picture without a preview service.
  EXPECT_EQ(manager->formats().size(), 1u);

  // PASTEORIG into the same drawing does nothing.
  host.run(L"PASTEORIG");
  EXPECT_EQ(entities().size(), 2u);
  // PASTECLIP with the Yscale option: the objects are scaled by X in all
  // directions (X stays 1).
  r = host.run(L"PASTECLIP", {L"Y", L"3", L"100,100"});
  std::vector<OdDbEntityPtr> all = entities();
  ASSERT_EQ(all.size(), 4u) << OdString(r.transcript.c_str()).utf8();
  OdGeExtents3d pasted;
  for (size_t i = 2; i < all.size(); ++i) {
    OdGeExtents3d e;
    all[i]->getGeomExtents(e);
    pasted.addExt(e);
  }
  EXPECT_NEAR(pasted.minPoint().x, 100, 1e-9);
  EXPECT_NEAR(pasted.minPoint().y, 100, 1e-9);
  EXPECT_NEAR(pasted.maxPoint().x, 110, 1e-9);
  EXPECT_NEAR(pasted.maxPoint().y, 105, 1e-9);
  // No block is left from the paste.
  OdDbSymbolTablePtr blocks = db()->getBlockTable();
  EXPECT_FALSE(blocks->has(hxmdClipboardBlockName(item.filePath).c_str()));
}

TEST_F(ClipboardCommands, PasteBlockKeepsOneBlockPerCopyWithItsOwnBasePoint) {
  line(0, 0, 1, 0);
  host.run(L"COPYBASE", {L"0,0", L"ALL", L""});
  host.run(L"PASTEBLOCK", {L"10,0"});
  host.run(L"PASTEBLOCK", {L"20,0"});
  line(5, 5, 6, 6);
  host.run(L"COPYBASE", {L"5,5", L"L", L""});
  host.run(L"PASTEBLOCK", {L"30,0"});
  std::vector<OdString> names;
  for (const OdDbEntityPtr& e : entities())
    if (OdDbBlockReference* ref = OdDbBlockReference::cast(e.get()).get()) {
      OdDbBlockTableRecordPtr block = ref->blockTableRecord().safeOpenObject();
      names.push_back(block->getName());
      // Each block's own base point lies on the insertion point.
      OdDbObjectIteratorPtr it = block->newIterator();
      OdDbLinePtr inner = OdDbLine::cast(it->entity().get());
      ASSERT_FALSE(inner.isNull());
      OdGePoint3d start = inner->startPoint();
      start.transformBy(ref->blockTransform());
      EXPECT_NEAR(start.x, ref->position().x, 1e-9);
      EXPECT_NEAR(start.y, ref->position().y, 1e-9);
    }
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], names[1]);
  EXPECT_NE(names[0], names[2]);
}

TEST_F(ClipboardCommands, CutErasesAfterTheCopyAndCancelLeavesTheClipboard) {
  line(0, 0, 1, 1);
  DWORD before = GetClipboardSequenceNumber();
  host.run(L"COPYBASE", {L"^C"});
  EXPECT_EQ(GetClipboardSequenceNumber(), before);
  host.run(L"CUTCLIP", {L""});
  EXPECT_EQ(entities().size(), 1u);
  host.run(L"CUTCLIP", {L"ALL", L""});
  EXPECT_TRUE(entities().empty());
  host.run(L"PASTECLIP", {L"0,0"});
  EXPECT_EQ(entities().size(), 1u);
}

TEST_F(ClipboardCommands, TextPastesAsParagraphText) {
  hxSetClipboardText(L"first {a}\r\nsecond");
  HxEdRunResult r = host.run(L"PASTECLIP", {L"4,5"});
  std::vector<OdDbEntityPtr> all = entities();
  ASSERT_EQ(all.size(), 1u) << OdString(r.transcript.c_str()).utf8();
  OdDbMTextPtr text = OdDbMText::cast(all[0].get());
  ASSERT_FALSE(text.isNull());
  EXPECT_EQ(text->contents(), OdString(L"first \\{a\\}\\Psecond"));
  EXPECT_EQ(text->location(), OdGePoint3d(4, 5, 0));
}

TEST_F(ClipboardCommands, PickfirstComesBackWithoutLockedObjects) {
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
  layer->setName(L"LOCKED");
  OdDbObjectId locked = db()->getLayerTable(OdDb::kForWrite)->add(layer.get());
  layer.release();
  OdDbObjectId a = line(0, 0, 1, 0);
  OdDbObjectId b = line(0, 1, 1, 1);
  {
    OdDbEntityPtr e = b.safeOpenObject(OdDb::kForWrite);
    e->setLayer(locked);
  }
  {
    OdDbLayerTableRecordPtr l = locked.safeOpenObject(OdDb::kForWrite);
    l->setIsLocked(true);
  }
  ads_name set, ea, eb;
  oddbGetAdsName(ea, a);
  oddbGetAdsName(eb, b);
  hxedSSAdd(ea, nullptr, set);
  hxedSSAdd(eb, set, set);
  hxedSSSetFirst(set, nullptr);
  host.run(L"COPYCLIP", {L"ALL", L""});
  resbuf* grip = nullptr;
  resbuf* pick = nullptr;
  ASSERT_EQ(hxedSSGetFirst(&grip, &pick), RTNORM);
  ASSERT_NE(pick, nullptr);
  OdInt32 length = 0;
  hxedSSLength(pick->resval.rlname, &length);
  EXPECT_EQ(length, 1);
  if (grip) odutRelRb(grip);
  odutRelRb(pick);
}

}  // namespace
