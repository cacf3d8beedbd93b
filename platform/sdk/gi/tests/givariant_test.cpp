#include <gtest/gtest.h>

#include "GiVariant.h"

namespace {

TEST(GiVariant, HoldsEachTypeAndConvertsNumbers) {
  OdGiVariantPtr v = OdGiVariant::create();
  EXPECT_EQ(v->type(), OdGiVariant::kUndefined);
  v->set(OdInt32(7));
  EXPECT_EQ(v->type(), 2);
  EXPECT_EQ(v->asLong(), 7);
  EXPECT_DOUBLE_EQ(v->asDouble(), 7.0);
  v->set(2.5);
  EXPECT_EQ(v->type(), 3);
  EXPECT_EQ(v->asLong(), 2);
  OdCmEntityColor c;
  c.setColorIndex(3);
  v->set(c);
  EXPECT_EQ(v->type(), 4);
  EXPECT_EQ(v->asColor().colorIndex(), 3);
  EXPECT_EQ(v->asLong(), 0);
  v->set(OdString(L"text"));
  EXPECT_EQ(v->type(), 5);
  EXPECT_EQ(v->asString(), OdString(L"text"));
}

TEST(GiVariant, CopiesCompareAndTables) {
  OdGiVariantPtr a = OdGiVariant::create(OdString(L"x"));
  OdGiVariantPtr b = OdGiVariant::create();
  b->copyFrom(a.get());
  EXPECT_TRUE(a->isEquivalent(b.get()));
  b->set(OdInt32(1));
  EXPECT_FALSE(a->isEquivalent(b.get()));
  OdGiVariant table;
  table.setElem(L"width", *OdGiVariant::create(2.0));
  table.setElem(L"name", *a);
  table.setElem(L"width", *OdGiVariant::create(3.0));
  EXPECT_EQ(table.type(), OdGiVariant::kTable);
  EXPECT_EQ(table.getElemCount(), 2);
  EXPECT_DOUBLE_EQ(table.getElem(L"width")->asDouble(), 3.0);
  EXPECT_TRUE(table.getElem(L"none").isNull());
  OdGiVariant copy(table);
  EXPECT_TRUE(copy == table);
  copy.deleteElem(L"name");
  EXPECT_FALSE(copy == table);
}

}  // namespace
