#include <gtest/gtest.h>

#include "AtlStr.h"

namespace {

TEST(CStringBasics, FormattingSearchAndTokens) {
  CString s;
  s.Format(L"%s=%d", L"LUNITS", 2);
  EXPECT_EQ(s, L"LUNITS=2");
  s.AppendFormat(L" (%0.2f)", 1.005);
  EXPECT_EQ(s, L"LUNITS=2 (1.00)");
  EXPECT_EQ(s.Find(L'='), 6);
  EXPECT_EQ(s.Mid(7, 1), L"2");
  EXPECT_EQ(s.Left(6).MakeLower(), L"lunits");
  EXPECT_EQ(CString(L"abc").CompareNoCase(L"ABC"), 0);
  CString path(L"a;b;;c");
  int pos = 0;
  std::vector<CString> parts;
  for (CString t = path.Tokenize(L";", pos); pos != -1; t = path.Tokenize(L";", pos)) parts.push_back(t);
  EXPECT_EQ(parts, (std::vector<CString>{L"a", L"b", L"c"}));
  CString buf;
  wcscpy(buf.GetBuffer(16), L"xyz");
  buf.ReleaseBuffer();
  EXPECT_EQ(buf.GetLength(), 3);
  CString r(L"1,2,3");
  EXPECT_EQ(r.Replace(L",", L", "), 2);
  EXPECT_EQ(r, L"1, 2, 3");
  EXPECT_EQ(CStringA(CString(L"ü")).GetLength(), 2);
  EXPECT_EQ(CString("ü").GetLength(), 1);
}

}  // namespace
