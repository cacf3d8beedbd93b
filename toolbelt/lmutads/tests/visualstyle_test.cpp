// Visual styles of the current viewport: standard styles by type, display
// names, switching between the wireframe styles, use by viewports.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayerTableRecord.h"
#include "DbLayout.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "DbVisualStyle.h"
#include "HxEdTestHost.h"
#include "ToolbeltTexts.h"
#include "VisualStyleComn.h"

namespace {

class VisualStyles : public ::testing::Test {
 protected:
  HxEdTestHost host;
  OdDbDatabase* db() const { return host.database(); }

  void SetUp() override { oddbConfigureVisualStyles(db()); }

  OdDbObjectId style(const wchar_t* name) const {
    return db()->getVisualStyleDictionary()->getAt(OdString(name));
  }
  OdDbObjectId addStyle(const wchar_t* name, OdGiVisualStyle::Type type) {
    OdDbVisualStylePtr vs = OdDbVisualStyle::createObject();
    vs->configureForType(type);
    return db()->getVisualStyleDictionary(OdDb::kForWrite)->setAt(OdString(name), vs.get());
  }
  OdDbObjectId activeRecordStyle() const {
    OdSmartPtr<OdDbAbstractViewTableRecord> r = OdDbAbstractViewTableRecord::cast(db()->activeViewportId().openObject().get());
    return r->visualStyle();
  }
  void setActiveRecordStyle(const OdDbObjectId& id) {
    OdSmartPtr<OdDbAbstractViewTableRecord> r =
        OdDbAbstractViewTableRecord::cast(db()->activeViewportId().openObject(OdDb::kForWrite).get());
    r->setVisualStyle(id);
  }
  // A viewport entity on the first layout, made the layout's active one.
  OdDbObjectId addPaperViewport(const OdDbObjectId& layer = OdDbObjectId()) {
    OdDbBlockTableRecordPtr ps = db()->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbViewportPtr vp = OdDbViewport::createObject();
    vp->setDatabaseDefaults(db());
    if (!layer.isNull()) vp->setLayer(layer);
    OdDbObjectId id = ps->appendOdDbEntity(vp.get());
    OdDbLayoutPtr layout = OdDbLayout::cast(ps->getLayoutId().openObject(OdDb::kForWrite).get());
    layout->setActiveViewportId(id);
    return id;
  }
};

TEST_F(VisualStyles, StandardStyleOfATypeIsFoundByItsName) {
  addStyle(L"MyHidden", OdGiVisualStyle::kHidden);
  addStyle(L"AaaHidden", OdGiVisualStyle::kHidden);
  struct Case {
    OdGiVisualStyle::Type type;
    const wchar_t* name;
  } cases[] = {{OdGiVisualStyle::kHidden, L"Hidden"},
               {OdGiVisualStyle::k3DWireframe, L"Wireframe"},
               {OdGiVisualStyle::k2DWireframe, L"2dWireframe"},
               {OdGiVisualStyle::kShadesOfGray, L"Shades of Gray"},
               {OdGiVisualStyle::kXRay, L"X-Ray"}};
  for (const auto& c : cases) {
    OdDbObjectId id;
    ASSERT_TRUE(VisualStyleComn::getVSObjIdFromType(c.type, id)) << int(c.type);
    EXPECT_EQ(id, style(c.name)) << int(c.type);
  }
  OdDbObjectId none;
  EXPECT_FALSE(VisualStyleComn::getVSObjIdFromType(OdGiVisualStyle::kFlat, none));
}

TEST_F(VisualStyles, DisplayNamesOfStandardStyles) {
  struct Case {
    OdGiVisualStyle::Type type;
    const wchar_t* name;
    OdString expected;
  } cases[] = {
      {OdGiVisualStyle::kHidden, L"hidden", tbLoadText(20091)},
      {OdGiVisualStyle::kHidden, L"3D Hidden", tbLoadText(20102)},
      {OdGiVisualStyle::kHidden, L"MyHidden", L"MyHidden"},
      {OdGiVisualStyle::k3DWireframe, L"3dWireframe", tbLoadText(20103)},
      {OdGiVisualStyle::kShaded, L"Shaded", tbLoadText(20095)},
      // A standard name under another type is no standard style.
      {OdGiVisualStyle::kRealistic, L"Shaded", L"Shaded"},
  };
  for (const auto& c : cases) {
    CString display;
    VisualStyleComn::translateVisualStyleName2Local(c.type, CString(c.name), display);
    EXPECT_EQ(OdString(display.GetString()), c.expected) << c.name;
  }
  // The compiled text stands in when the resource library lacks the id.
  EXPECT_EQ(tbLoadText(20095), L"Shaded");
}

TEST_F(VisualStyles, CurrentStyleAndTheNameOfAnUnlistedType) {
  setActiveRecordStyle(style(L"Hidden"));
  VisualStyle vs;
  ASSERT_EQ(VisualStyleComn::getCurrentVisualStyle(vs), 5100);
  EXPECT_EQ(vs.id, style(L"Hidden"));
  EXPECT_EQ(vs.type, OdGiVisualStyle::kHidden);
  EXPECT_EQ(vs.name, L"Hidden");
  EXPECT_EQ(vs.displayName, tbLoadText(20091));
  EXPECT_TRUE(vs.listed);
  VisualStyle basic;
  basic.id = style(L"Basic");
  basic.type = OdGiVisualStyle::kBasic;
  VisualStyleComn::getVisualStyleName(basic);
  EXPECT_EQ(basic.displayName, L"Basic");
  EXPECT_FALSE(basic.listed);
}

TEST_F(VisualStyles, SwitchingTo3dWireframeAndBackTo2d) {
  setActiveRecordStyle(style(L"Wireframe"));
  db()->setDBMOD(0);
  VisualStyle before;
  EXPECT_EQ(VisualStyleComn::vscurrent3D(before), 5100);
  // Already showing it: nothing was set.
  EXPECT_EQ(db()->getDBMOD() & 0x14, 0);
  EXPECT_EQ(before.id, style(L"Wireframe"));
  EXPECT_EQ(VisualStyleComn::vscurrent2D(before), 5100);
  EXPECT_EQ(before.id, style(L"Wireframe"));
  EXPECT_EQ(activeRecordStyle(), style(L"2dWireframe"));
  EXPECT_EQ(db()->getDBMOD() & 0x15, 0x15);
}

TEST_F(VisualStyles, PaperSpaceItselfRefusesAStyle) {
  addPaperViewport();
  db()->setTILEMODE(0);
  OdDbViewportPtr overall = OdDbViewport::cast(db()->activeViewportId().openObject().get());
  ASSERT_FALSE(overall.isNull());
  ASSERT_EQ(host.run(L"CVPORT", {L"1"}).unknownCommands, 0);
  const OdDbObjectId shown = overall->visualStyle();
  overall.release();
  VisualStyle vs;
  HxEdRunResult r = host.call([&] { EXPECT_EQ(VisualStyleComn::vscurrent2D(vs), -5002); });
  // The message starts a new line of its own.
  const std::wstring message(tbLoadText(20100).c_str());
  ASSERT_EQ(message[0], L'\n');
  EXPECT_NE(r.transcript.find(message.substr(1)), std::wstring::npos) << r.transcript;
  EXPECT_EQ(OdDbViewportPtr(db()->activeViewportId().safeOpenObject())->visualStyle(), shown);
}

TEST_F(VisualStyles, UseByAPaperSpaceViewportCounts) {
  const OdDbObjectId sketchy = style(L"Sketchy");
  EXPECT_FALSE(VisualStyleComn::isUsedbyViewport(sketchy));
  EXPECT_FALSE(VisualStyleComn::isUsedbyViewport(OdDbObjectId()));
  OdDbObjectId vpId = addPaperViewport();
  OdDbViewportPtr(vpId.safeOpenObject(OdDb::kForWrite))->setVisualStyle(sketchy);
  EXPECT_TRUE(VisualStyleComn::isUsedbyViewport(sketchy));
  setActiveRecordStyle(style(L"Realistic"));
  EXPECT_TRUE(VisualStyleComn::isUsedbyViewport(style(L"Realistic")));
}

TEST_F(VisualStyles, ViewportOnALockedLayerIsLeftAndTheUserTold) {
  OdDbObjectId vpId = addPaperViewport(db()->getLayerZeroId());
  db()->setTILEMODE(0);
  const OdDbObjectId shown = OdDbViewportPtr(vpId.safeOpenObject())->visualStyle();
  OdDbLayerTableRecordPtr(db()->getLayerZeroId().safeOpenObject(OdDb::kForWrite))->setIsLocked(true);
  HxEdRunResult r = host.call([&] { VisualStyleComn::setViewStyle(style(L"Conceptual")); });
  EXPECT_NE(r.transcript.find(tbLoadText(20101).c_str()), std::wstring::npos) << r.transcript;
  EXPECT_EQ(OdDbViewportPtr(vpId.safeOpenObject())->visualStyle(), shown);
}

}  // namespace
