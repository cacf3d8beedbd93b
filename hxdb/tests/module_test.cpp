#include <gtest/gtest.h>

#include <cmath>

#include "DbDatabase.h"
#include "DbLine.h"
#include "GeMatrix3d.h"
#include "GeVector3d.h"
#include "HxDbRxClasses.h"
#include "HxDbTestFixture.h"
#include "RxDictionary.h"
#include "hxdbReservedNames.h"
#include "hxdbUcs.h"

extern "C" int hxrxEntryPoint(int message, void* application);

namespace {

bool classRegistered(const wchar_t* name) { return odrxClassDictionary()->has(OdString(name)); }

TEST(ModuleStartup, MessagesRegisterAndDeleteTheClasses) {
  EXPECT_EQ(hxrxEntryPoint(2, nullptr), 0);  // without message 1 first: nothing to delete
  EXPECT_EQ(HxGiGlyph::desc(), nullptr);
  EXPECT_EQ(hxrxEntryPoint(1, nullptr), 0);
  OdRxClass* osnap = HxDbCustomOsnapInfo::desc();
  ASSERT_NE(osnap, nullptr);
  EXPECT_EQ(hxrxEntryPoint(1, nullptr), 0);  // twice: each class once
  EXPECT_EQ(HxDbCustomOsnapInfo::desc(), osnap);
  for (const wchar_t* n : {L"HxDbCustomOsnapInfo", L"HxGiGlyph", L"HxDbDoubleClickEdit", L"HxDbMultiModesGripPE"})
    EXPECT_TRUE(classRegistered(n)) << n;
  EXPECT_EQ(hxrxEntryPoint(7, nullptr), 0);
  EXPECT_NE(HxDbMultiModesGripPE::desc(), nullptr);
  EXPECT_EQ(hxrxEntryPoint(2, nullptr), 0);
  for (const wchar_t* n : {L"HxDbCustomOsnapInfo", L"HxGiGlyph", L"HxDbDoubleClickEdit", L"HxDbMultiModesGripPE"})
    EXPECT_FALSE(classRegistered(n)) << n;
  EXPECT_EQ(HxDbDoubleClickEdit::desc(), nullptr);
}

TEST(ModuleStartup, UnregisteredClassesRefuseCreation) {
  ASSERT_EQ(HxDbMultiModesGripPE::desc(), nullptr);
  EXPECT_THROW(HxDbMultiModesGripPE::createObject(), OdError);
  OdDbLinePtr line = OdDbLine::createObject();
  EXPECT_TRUE(HxDbDoubleClickEdit::cast(line.get()).isNull());
  hxrxEntryPoint(1, nullptr);
  EXPECT_THROW(HxDbDoubleClickEdit::createObject(), OdError);
  EXPECT_TRUE(HxDbDoubleClickEdit::cast(line.get()).isNull());
  hxrxEntryPoint(2, nullptr);
}

TEST(ReservedNames, GlobalAndLocalisedForms) {
  EXPECT_STREQ(hxdbGetReservedString(0, false), L"ByLayer");
  EXPECT_STREQ(hxdbGetReservedString(0, true), L"ByLayer");
  EXPECT_STREQ(hxdbGetReservedString(10, true), L"模型");
  EXPECT_STREQ(hxdbGetReservedString(24, false), L"Shaded");
  EXPECT_EQ(hxdbGetReservedString(25, false), nullptr);
  EXPECT_EQ(hxdbGetReservedString(-1, true), nullptr);
  EXPECT_STREQ(hxdbXlateReservedString(L"Model", true), L"模型");
  EXPECT_STREQ(hxdbXlateReservedString(L"model", true), L"模型");
  EXPECT_STREQ(hxdbXlateReservedString(L"标准", false), L"Standard");
  EXPECT_EQ(hxdbXlateReservedString(L"Walls", true), nullptr);
  EXPECT_EQ(hxdbXlateReservedString(nullptr, true), nullptr);
  EXPECT_TRUE(hxdbIsReservedString(L"bylayer", 0));
  EXPECT_TRUE(hxdbIsReservedString(L"定义点", 6));
  EXPECT_FALSE(hxdbIsReservedString(L"Defpoints", 5));
  EXPECT_FALSE(hxdbIsReservedString(nullptr, 0));
  EXPECT_FALSE(hxdbIsReservedString(L"Shaded", 25));
}

class UcsTest : public WorkingDbTest {};

TEST_F(UcsTest, WorldUcsOnlyTranslatesPoints) {
  db->setUCSORG(OdGePoint3d(10, 20, 30));
  double p[3] = {1, 2, 3}, out[3];
  ASSERT_TRUE(hxdbUcs2Wcs(p, out, false));
  EXPECT_DOUBLE_EQ(out[0], 11);
  EXPECT_DOUBLE_EQ(out[2], 33);
  ASSERT_TRUE(hxdbUcs2Wcs(p, out, true));
  EXPECT_DOUBLE_EQ(out[0], 1);
  ASSERT_TRUE(hxdbWcs2Ucs(p, p, false));  // in place
  EXPECT_DOUBLE_EQ(p[0], -9);
  EXPECT_DOUBLE_EQ(p[1], -18);
}

TEST_F(UcsTest, RotatedUcsRoundTrips) {
  db->setUCSORG(OdGePoint3d(5, 0, 0));
  db->setUCSXDIR(OdGePoint3d(0, 1, 0));
  db->setUCSYDIR(OdGePoint3d(-1, 0, 0));
  double p[3] = {1, 0, 0}, w[3], back[3];
  ASSERT_TRUE(hxdbUcs2Wcs(p, w, false));
  EXPECT_NEAR(w[0], 5, 1e-12);
  EXPECT_NEAR(w[1], 1, 1e-12);
  ASSERT_TRUE(hxdbUcs2Wcs(p, w, true));
  EXPECT_NEAR(w[0], 0, 1e-12);
  EXPECT_NEAR(w[1], 1, 1e-12);
  ASSERT_TRUE(hxdbUcs2Wcs(p, w, false));
  ASSERT_TRUE(hxdbWcs2Ucs(w, back, false));
  EXPECT_NEAR(back[0], 1, 1e-12);
  EXPECT_NEAR(back[1], 0, 1e-12);
  OdGeMatrix3d m;
  ASSERT_TRUE(hxdbUcsMatrix(m));
  EXPECT_TRUE(m.getCsXAxis().isEqualTo(OdGeVector3d(0, 1, 0)));
  EXPECT_TRUE(ucsXDir().isEqualTo(OdGeVector3d(0, 1, 0)));
  EXPECT_TRUE(ucsYDir().isEqualTo(OdGeVector3d(-1, 0, 0)));
  OdGeVector3d n;
  ucsNormalVector(n);
  EXPECT_TRUE(n.isEqualTo(OdGeVector3d::kZAxis));
}

TEST_F(UcsTest, PaperSpaceUcsInALayout) {
  db->setPUCSORG(OdGePoint3d(100, 0, 0));
  db->setTILEMODE(0);
  double p[3] = {0, 0, 0}, w[3];
  ASSERT_TRUE(hxdbUcs2Wcs(p, w, false));
  EXPECT_DOUBLE_EQ(w[0], 100);
  db->setTILEMODE(1);
  ASSERT_TRUE(hxdbUcs2Wcs(p, w, false));
  EXPECT_DOUBLE_EQ(w[0], 0);
}

TEST_F(UcsTest, NoWorkingDatabase) {
  dropWorkingDb();
  double p[3] = {1, 2, 3}, out[3] = {7, 7, 7};
  EXPECT_FALSE(hxdbUcs2Wcs(p, out, false));
  EXPECT_EQ(out[0], 7);
  EXPECT_FALSE(hxdbWcs2Ucs(p, out, false));
  OdGeMatrix3d m;
  m.setToTranslation(OdGeVector3d(1, 1, 1));
  EXPECT_FALSE(hxdbUcsMatrix(m));
  EXPECT_TRUE(m.isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_TRUE(ucsXDir().isEqualTo(OdGeVector3d::kXAxis));
  EXPECT_TRUE(hxdbUcsMatrix(m, db.get()));
}

TEST(EcsTransforms, NormalsAlongZKeepPoints) {
  double p[3] = {1, 2, 3}, out[3];
  double up[3] = {0, 0, 5}, down[3] = {0, 0, -1}, zero[3] = {0, 0, 0};
  ASSERT_TRUE(hxdbWcs2Ecs(p, out, up, false));
  EXPECT_EQ(out[0], 1);
  ASSERT_TRUE(hxdbEcs2Wcs(p, out, up, false));
  EXPECT_EQ(out[1], 2);
  ASSERT_TRUE(hxdbWcs2Ecs(p, out, down, false));
  EXPECT_FALSE(out[0] == 1 && out[1] == 2 && out[2] == 3);
  double back[3];
  ASSERT_TRUE(hxdbEcs2Wcs(out, back, down, false));
  EXPECT_NEAR(back[0], 1, 1e-12);
  EXPECT_NEAR(back[2], 3, 1e-12);
  EXPECT_FALSE(hxdbWcs2Ecs(p, out, zero, false));
  EXPECT_EQ(out[0], 1);
}

TEST_F(UcsTest, UcsAndEcsCombine) {
  db->setUCSORG(OdGePoint3d(1, 1, 1));
  double p[3] = {0, 0, 0}, n[3] = {1, 0, 0}, e[3], back[3];
  ASSERT_TRUE(hxdbUcs2Ecs(p, e, n, false));
  ASSERT_TRUE(hxdbEcs2Ucs(e, back, n, false));
  EXPECT_NEAR(back[0], 0, 1e-12);
  EXPECT_NEAR(back[1], 0, 1e-12);
  EXPECT_NEAR(back[2], 0, 1e-12);
  dropWorkingDb();
  EXPECT_FALSE(hxdbUcs2Ecs(p, e, n, false));
}

TEST(ValKey, ConvertsWithoutOpening) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  ads_name name;
  ASSERT_EQ(oddbGetAdsName(name, db->getModelSpaceId()), eOk);
  EXPECT_EQ(hxdbValKey(name), eOk);
  ads_name bad = {0, 0};
  EXPECT_EQ(hxdbValKey(bad), eInvalidAdsName);
}

}  // namespace
