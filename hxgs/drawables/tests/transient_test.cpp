// Transient drawables: drawn through their viewport pass every time,
// never keeping a node, never in the database.
#include <gtest/gtest.h>

#include "GsModel.h"
#include "HxGiTransientDrawable.h"
#include "HxGsTestKit.h"
#include "RxClass.h"
#include "RxObjectImpl.h"

TEST(TransientDrawable, KeepsNoNodeAndAsksForTheViewportPass) {
  hxgsTestStart();
  HxGiTransientDrawable d;
  EXPECT_FALSE(d.isPersistent());
  EXPECT_TRUE(d.id().isNull());
  EXPECT_EQ(d.drawableType(), OdGiDrawable::kGeometry);
  EXPECT_EQ(d.setAttributes(nullptr), 0u);
  EXPECT_FALSE(d.worldDraw(nullptr));
  d.setGsNode(reinterpret_cast<OdGsCache*>(&d));
  EXPECT_EQ(d.gsNode(), nullptr);
  EXPECT_TRUE(d.isLocked());
}

TEST(TransientDrawable, ClassesAndTheirMakers) {
  hxgsTestStart();
  struct Case {
    const wchar_t* name;
    const wchar_t* parent;
    bool creatable;
  } cases[] = {{L"HxGiTransientDrawable", L"OdGiDrawable", false},
               {L"HxGsCursorShape", L"HxGiTransientDrawable", true},
               {L"HxGsGrid", L"HxGiTransientDrawable", true},
               {L"HxGsUcsIcon", L"HxGiTransientDrawable", false},
               {L"HxGsModelSpaceUcsIcon", L"HxGsUcsIcon", false},
               {L"HxGsPaperSpaceUcsIcon", L"HxGsUcsIcon", false},
               {L"HxGiColorDrawable", L"HxGiTransientDrawable", false}};
  for (const Case& c : cases) {
    OdRxClassPtr cls = OdRxClass::cast(odrxClassDictionary()->getAt(c.name).get());
    ASSERT_FALSE(cls.isNull()) << OdString(c.name).c_str();
    ASSERT_NE(cls->myParent(), nullptr) << OdString(c.name).c_str();
    EXPECT_EQ(cls->myParent()->name(), OdString(c.parent)) << OdString(c.name).c_str();
    if (c.creatable) {
      OdRxObjectPtr o = cls->create();
      ASSERT_FALSE(o.isNull());
      // Made by the class: counted like any object.
      EXPECT_EQ(o->numRefs(), 1);
      EXPECT_TRUE(o->isKindOf(HxGiTransientDrawable::desc()));
    }
  }
}
