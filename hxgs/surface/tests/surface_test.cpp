#include <gtest/gtest.h>

#include "HxGsLayout.h"
#include "HxGsTestKit.h"
#include "HxGsVectorizeView.h"

TEST(Surface, DrawsTheDrawingIntoItsWindow) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  hxgsTestAddEntities(db.get());
  auto s = hxgsTestSurface(db.get());
  ASSERT_TRUE(s->isInitialised());
  HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(s->activeView());
  ASSERT_NE(v, nullptr);
  v->zoomExtents();
  s->update(nullptr, true);
  EXPECT_GT(hxgsCountWindowPixels(s->window(), 0xFF0000), 50);
  EXPECT_GT(hxgsCountWindowPixels(s->window(), 0xFFFFFF), 50);
}
