#include <gtest/gtest.h>

#include <cwchar>

#include "resbuf.h"

namespace {

TEST(ResBuf, BuildCopyAndRelease) {
  ads_point p = {1, 2, 3};
  ads_name n = {11, 22};
  resbuf* list = odutBuildList(RTSTR, L"text", RTREAL, 2.5, RTSHORT, 7, RTLONG, OdInt32(70000), RT3DPOINT, p,
                               RTPOINT, p, RTENAME, n, RTLB, RTLE, 8, L"LAYER0", 10, p, 40, 1.25, 62, 3,
                               90, OdInt32(-1), 160, OdInt64(1) << 40, -4, L"<or", 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(odutRbLength(list), 16);
  resbuf* dup = odutDupOdRbChain(list);
  // The copy owns its own strings.
  EXPECT_NE(dup->resval.rstring, list->resval.rstring);
  odutRelRb(list);
  const resbuf* r = dup;
  EXPECT_STREQ(r->resval.rstring, L"text");
  r = r->rbnext;
  EXPECT_DOUBLE_EQ(r->resval.rreal, 2.5);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rint, 7);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rlong, 70000);
  r = r->rbnext;
  EXPECT_DOUBLE_EQ(r->resval.rpoint[2], 3);
  r = r->rbnext;
  EXPECT_DOUBLE_EQ(r->resval.rpoint[2], 0);  // a 2D point has no z
  r = r->rbnext;
  EXPECT_EQ(r->resval.rlname[1], 22);
  r = r->rbnext->rbnext->rbnext;
  EXPECT_EQ(r->restype, 8);
  EXPECT_STREQ(r->resval.rstring, L"LAYER0");
  r = r->rbnext->rbnext->rbnext->rbnext->rbnext;
  EXPECT_EQ(r->restype, 160);
  EXPECT_EQ(r->resval.mnInt64, OdInt64(1) << 40);
  r = r->rbnext;
  EXPECT_STREQ(r->resval.rstring, L"<or");
  odutRelRb(dup);
  odutRelRb(nullptr);
}

TEST(ResBuf, GroupCodeKinds) {
  struct Case {
    int code;
    OdResBufValueKind kind;
  } cases[] = {
      {0, kRbString},    {5, kRbHandle},    {8, kRbString},    {10, kRbPoint},    {38, kRbReal},
      {40, kRbReal},     {62, kRbInt16},    {90, kRbInt32},    {100, kRbString},  {160, kRbInt64},
      {210, kRbPoint},   {290, kRbBool},    {310, kRbBinary},  {330, kRbName},    {-1, kRbName},
      {370, kRbInt16},   {420, kRbInt32},   {1000, kRbString}, {1004, kRbBinary}, {1010, kRbPoint},
      {1040, kRbReal},   {1070, kRbInt16},  {1071, kRbInt32},  {RTSTR, kRbString}, {RTNIL, kRbNone},
      {RTDXF0, kRbString},
  };
  for (const auto& c : cases) EXPECT_EQ(odutRbValueKind(c.code), c.kind) << c.code;
}

TEST(ResBuf, CopyOverwritesAndFreesTheOldString) {
  resbuf* a = odutBuildList(RTSTR, L"old", 0);
  resbuf* b = odutBuildList(RTREAL, 1.5, 0);
  EXPECT_EQ(odutCopyRb(a, b), RTNORM);
  EXPECT_EQ(a->restype, RTREAL);
  EXPECT_DOUBLE_EQ(a->resval.rreal, 1.5);
  EXPECT_EQ(odutCopyRb(nullptr, b), RTERROR);
  wchar_t* s = odutNewString(L"abc");
  odutUpdString(L"xyz", &s);
  EXPECT_STREQ(s, L"xyz");
  odutDelString(s);
  odutRelRb(a);
  odutRelRb(b);
}

}  // namespace
