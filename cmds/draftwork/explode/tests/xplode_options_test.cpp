// XPLODE's lineweight rules: the standard value a typed width rounds up
// to, and the default text the prompt shows.
#include <gtest/gtest.h>

#include "XplodeCmd.h"

namespace {

TEST(XplodeLineweight, RoundsUpToTheNextStandardValue) {
  const struct {
    double mm;
    int value;
  } cases[] = {{-1, 0},     {0, 0},       {0.01, 5},    {0.05, 5},   {0.06, 9},   {0.22, 25},
               {0.25, 25},  {0.26, 30},   {0.53, 53},   {1.0, 100},  {1.01, 106}, {1.58, 158},
               {1.59, 200}, {2.0, 200},   {2.5, 211},   {100, 211}};
  for (const auto& c : cases) EXPECT_EQ(xplodeLineweightFor(c.mm), c.value) << c.mm;
}

TEST(XplodeLineweight, DefaultTexts) {
  const struct {
    int value;
    const wchar_t* text;
  } cases[] = {{0, L"0."},  {5, L"5.e-002"}, {9, L"9.e-002"}, {-3, L"-3.e-002"},
               {-1, L""},   {-2, L""},       {25, L"0.25"},   {211, L"2.11"}};
  for (const auto& c : cases) EXPECT_EQ(xplodeLineweightDefault(c.value), OdString(c.text)) << c.value;
}

}  // namespace
