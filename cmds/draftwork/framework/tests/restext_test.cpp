// Localized texts: the resource library's text wins over the default, a
// missing id answers the default exactly, no default answers an empty
// text, and keyword texts come from the keyword library.
#include <gtest/gtest.h>

#include "HxEdTestHost.h"
#include "ResText.h"

namespace {

TEST(ResText, LoadsFromTheLibraryOrTheDefault) {
  HxEdTestHost host;
  ASSERT_NE(loadDraftworkRes(), nullptr);
  // The library holds 25455; a different default does not win over it.
  EXPECT_STREQ(ResText(25455, L"other").load(), L"\n命令已全部放弃。");
  EXPECT_STREQ(ResText(1, L"compiled default").load(), L"compiled default");
  EXPECT_STREQ(ResText(1, nullptr).load(), L"");
  ResText t;
  t.m_id = 22848;
  t.m_default = L"x";
  EXPECT_STREQ(t.load(), L"闭合");
}

TEST(ResText, KeywordTextsComeFromTheKeywordLibrary) {
  HxEdTestHost host;
  ASSERT_NE(loadKeywordRes(), nullptr);
  EXPECT_STREQ(ResKeyword(64655, L"x").load(), L"TableExport");
  EXPECT_STREQ(ResKeyword(2, L"Yes No").load(), L"Yes No");
}

}  // namespace
