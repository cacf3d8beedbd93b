// ERASE in the host with draftwork.hxm loaded: what it erases and the list
// of erased objects it leaves for the drawing.
#include <gtest/gtest.h>

#include <string>

#include "DbDatabase.h"
#include "DbRegion.h"
#include "GeExtents3d.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"
#include "hxdbDrawingState.h"
#include "hxed.h"

namespace {

class Erase : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.loadModule(L"draftwork.hxm")); }
  OdDbDatabase* db() { return host.database(); }
  HxEdTestHost host;
};

TEST_F(Erase, ErasesTheSelectionAndStoresWhatItErasedInSelectionOrder) {
  for (const wchar_t* name : {L"ERASE", L"DELETE"}) {
    SCOPED_TRACE(testing::Message() << OdString(name).utf8());
    HxTestDrawing d(db());
    OdDbObjectId a = d.line({0, 0}, {10, 0});
    OdDbObjectId b = d.circle({50, 50}, 2);
    OdDbObjectId kept = d.line({0, 100}, {10, 100});
    d.locked(L"LOCKED");
    OdDbObjectId onLocked = d.on(L"LOCKED").line({0, 5}, {10, 5});
    // Crossing over the first line and the locked one, then the circle.
    HxEdRunResult r = host.run(name, {L"C", L"5,-1", L"6,6", L"48,48", L""});
    EXPECT_FALSE(r.inputRanOut);
    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(b.isErased());
    EXPECT_FALSE(kept.isErased());
    EXPECT_FALSE(onLocked.isErased());  // locked layers are filtered out
    OdDbObjectIdArray stored;
    lmdbGetCommandEraseEntity(stored);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], a);
    EXPECT_EQ(stored[1], b);
  }
}

TEST_F(Erase, CancelledSelectionErasesNothingAndKeepsTheLastList) {
  HxTestDrawing d(db());
  OdDbObjectId a = d.line({0, 0}, {10, 0});
  OdDbObjectId b = d.line({0, 5}, {10, 5});
  host.run(L"ERASE", {L"5,0", L""});
  ASSERT_TRUE(a.isErased());
  host.run(L"ERASE", {L"5,5", L"^C"});
  EXPECT_FALSE(b.isErased());
  OdDbObjectIdArray stored;
  lmdbGetCommandEraseEntity(stored);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0], a);
}

// A face of a solid picked with Ctrl is refused with the modelling
// message and the solid stays; the solid picked plainly is erased.
TEST_F(Erase, FacePickedOnASolidIsRefused) {
  HxTestDrawing d(db());
  OdSmartPtr<OdDb3dSolid> box = OdDb3dSolid::createObject();
  ASSERT_EQ(box->createBox(10, 10, 10), eOk);
  OdGeExtents3d ext;
  ASSERT_EQ(box->getGeomExtents(ext), eOk);
  OdDbObjectId id = d.add(box);
  box.release();
  // On the outline of the box seen from above.
  const std::wstring pick = std::to_wstring(ext.maxPoint().x) + L"," +
                            std::to_wstring((ext.minPoint().y + ext.maxPoint().y) / 2);
  HxEdRunResult r = host.run(L"ERASE", {L"{ctrl}" + pick, L""});
  EXPECT_NE(r.transcript.find(L"建模操作错误:\n     不可填充的间距。"), std::wstring::npos)
      << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(id.isErased());
  r = host.run(L"ERASE", {pick, L""});
  EXPECT_EQ(r.transcript.find(L"建模操作错误"), std::wstring::npos);
  EXPECT_TRUE(id.isErased());
}

}  // namespace
