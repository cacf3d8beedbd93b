// OLESCALE: the fonts of an object's picture, the frame scaled from its
// lower left corner, the dialog's choice kept in the frame's data and
// repeated for pasted objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "AfxWin.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbRegAppTable.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"
#include "hxmdOle.h"
#include "hxmdOleScale.h"

namespace {

OdRectangle3d upright(double left, double top, double right, double bottom) {
  OdRectangle3d r;
  r.upLeft.set(left, top, 0);
  r.upRight.set(right, top, 0);
  r.lowLeft.set(left, bottom, 0);
  r.lowRight.set(right, bottom, 0);
  return r;
}

// A picture with texts in two fonts: Arial at 13 and 16 pixels (10 and 12
// points at 96 dots per inch) and 16 again, Times at 16.
HENHMETAFILE picture() {
  HxEmfWriter w;
  w.setHandles(4);
  w.createFont(1, -16, 400, 0, 0, L"Arial");
  w.createFont(2, -13, 400, 0, 0, L"Arial");
  w.createFont(3, -16, 400, 0, 0, L"Times");
  const struct {
    DWORD font;
    LONG top, bottom;
  } texts[] = {{1, 0, 16}, {2, 20, 33}, {1, 40, 56}, {3, 60, 76}};
  for (const auto& t : texts) {
    w.selectObject(t.font);
    w.textOutW(0, t.top, L"x");
  }
  std::vector<BYTE> bytes = w.finish();
  // The text records' bounds (top at 12, bottom at 20) as drawn.
  size_t at = 88;
  int n = 0;
  while (at < bytes.size()) {
    const uint32_t type = bytes[at] | bytes[at + 1] << 8, size = bytes[at + 4] | bytes[at + 5] << 8;
    if (type == EMR_EXTTEXTOUTW) {
      bytes[at + 12] = BYTE(texts[n].top);
      bytes[at + 20] = BYTE(texts[n].bottom);
      ++n;
    }
    at += size;
  }
  return SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
}

TEST(OleScale, FontsOfThePictureSmallestFirst) {
  HENHMETAFILE mf = picture();
  ASSERT_NE(mf, nullptr);
  COleFontScale fonts(nullptr, nullptr);
  ASSERT_EQ(fonts.collect(mf), 3);
  const auto& e = fonts.entries();
  EXPECT_EQ(std::wstring(e[0].face), L"Arial");
  EXPECT_EQ(e[0].pointSize, 10);
  EXPECT_EQ(e[0].pixelHeight, 13);
  EXPECT_EQ(e[1].pointSize, 12);
  EXPECT_EQ(std::wstring(e[2].face), L"Times");
  DeleteEnhMetaFile(mf);
}

TEST(OleScale, FrameScaledFromItsLowerLeftCorner) {
  struct Case {
    double scale;
    LONG cx, cy;  // 0: no extent (100 by 100)
  } cases[] = {{1, 1000, 500}, {6 / (12 * 25.4 / 72), 1000, 500}, {2, 0, 0}};
  // A frame outside a drawing: the imperial factor.
  const double factor = hxmdHimetricFactor(nullptr);
  for (const Case& c : cases) {
    OdDbOle2FramePtr f = OdDbOle2Frame::createObject();
    f->setPosition(upright(5, 40, 35, 20));
    COleClientItem item;
    if (c.cx) item.SetObject(OT_EMBEDDED, L"x", SIZE{c.cx, c.cy}, {});
    scaleOleFrame(f.get(), item, c.scale);
    OdRectangle3d r;
    f->position(r);
    EXPECT_TRUE(r.lowLeft.isEqualTo(OdGePoint3d(5, 20, 0)));
    EXPECT_NEAR(f->wcsWidth(), (c.cx ? c.cx : 100) * factor * c.scale, 1e-9) << c.scale;
    EXPECT_NEAR(f->wcsHeight(), (c.cy ? c.cy : 100) * factor * c.scale, 1e-9) << c.scale;
  }
}

class OleScaleCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    hxmdForgetOleTextChoice();
  }
  void TearDown() override {
    AfxClearModalHandlers();
    hxmdUnloadStep();
  }
  OdDbObjectId frame(bool withData) {
    OdDbOle2FramePtr f = OdDbOle2Frame::createObject();
    f->setDatabaseDefaults(host.database());
    f->setPosition(upright(0, 5, 10, 0));
    f->unhandled_setHimetricSize(1000, 500);
    OdDbBlockTableRecordPtr ms = host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbObjectId id = ms->appendOdDbEntity(f.get());
    if (withData) {
      resbuf* data = odutBuildList(1001, L"ACAD", 1000, L"OLE", 1000, L"Old", 1071, 7, 1040, 1.0, 0);
      f->setXData(data);
      odutRelRb(data);
    }
    return id;
  }
  void select(const OdDbObjectId& id) {
    ads_name set, e;
    hxedSSAdd(nullptr, nullptr, set);
    oddbGetAdsName(e, id);
    hxedSSAdd(e, set, set);
    hxedSSSetFirst(set, nullptr);
    hxedSSFree(set);
  }
  HxEdTestHost host;
};

TEST_F(OleScaleCommand, TheChosenHeightScalesTheFrameAndIsKept) {
  OdDbObjectId withData = frame(true), without = frame(false);
  const double factor = hxmdHimetricFactor(host.database());
  int points = 0;
  for (const OdDbObjectId& id : {withData, without}) {
    AfxPushModalHandler([&](CWnd* w) {
      // The screen font's size is preselected; 6 units for it.
      CString size;
      w->GetDlgItemText(42752, size);
      points = int(std::lround(std::wcstod(size.GetString(), nullptr)));
      w->SetDlgItemText(42753, L"6");
      w->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    select(id);
    host.run(L"OLESCALE");
    ASSERT_GT(points, 0);
    OdDbOle2FramePtr f = OdDbOle2Frame::cast(id.openObject().get());
    const double scale = 6 / (points * 25.4 / 72);
    EXPECT_NEAR(f->wcsHeight(), 500 * factor * scale, 1e-6);
    OdRectangle3d r;
    f->position(r);
    EXPECT_TRUE(r.lowLeft.isEqualTo(OdGePoint3d(0, 0, 0)));
  }
  // The frame with the data has the choice in it; the other gets none.
  OdDbOle2FramePtr f = OdDbOle2Frame::cast(withData.openObject().get());
  resbuf* data = f->xData(L"ACAD");
  ASSERT_NE(data, nullptr);
  int strings = 0;
  for (resbuf* rb = data; rb; rb = rb->rbnext) {
    if (rb->restype == 1000 && ++strings == 2) {
      EXPECT_NE(std::wstring(rb->resval.rstring), L"Old");
    }
    if (rb->restype == 1040) {
      EXPECT_NEAR(rb->resval.rreal, 6, 1e-9);
    }
  }
  odutRelRb(data);
  EXPECT_EQ(OdDbOle2Frame::cast(without.openObject().get())->xData(L"ACAD"), nullptr);
  // A pasted object whose text has the chosen pixel height repeats the
  // choice without the dialog.
  OleFontEntry last{};
  ASSERT_TRUE(hxmdLastOleTextChoice(last));
  HxEmfWriter w;
  w.setHandles(2);
  w.createFont(1, -last.pixelHeight, 400, 0, 0, last.face);
  w.selectObject(1);
  w.textOutW(0, 0, L"x");
  std::vector<BYTE> bytes = w.finish();
  HENHMETAFILE mf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
  OdDbObjectId pasted = frame(false);
  host.call([&] {
    OdDbOle2FramePtr p = OdDbOle2Frame::cast(pasted.openObject(OdDb::kForWrite).get());
    COleClientItem item;
    ASSERT_TRUE(hxmdOleClientItem(p.get(), item));
    applyOleTextSize(item, p.get(), false, mf);
  });
  DeleteEnhMetaFile(mf);
  EXPECT_EQ(AfxPendingModalHandlers(), 0);
  EXPECT_NEAR(OdDbOle2Frame::cast(pasted.openObject().get())->wcsHeight(), 500 * factor * 6 / (points * 25.4 / 72),
              1e-6);
}

TEST_F(OleScaleCommand, CancelChangesNothing) {
  OdDbObjectId id = frame(false);
  AfxPushModalHandler([](CWnd* w) { w->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
  select(id);
  host.run(L"OLESCALE");
  EXPECT_NEAR(OdDbOle2Frame::cast(id.openObject().get())->wcsHeight(), 5, 1e-12);
  OleFontEntry last{};
  EXPECT_FALSE(hxmdLastOleTextChoice(last));
}

}  // namespace
