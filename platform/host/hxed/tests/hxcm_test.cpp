// The host's colour names.
#include <gtest/gtest.h>

#include "hxcm.h"

TEST(HxcmColors, NumbersNamesAndLayers) {
  struct Case {
    const wchar_t* text;
    bool ok;
    int index;
  } cases[] = {
      {L"1", true, 1}, {L" 255 ", true, 255}, {L"RED", true, 1}, {L"White", true, 7}, {L"bylayer", true, 256},
      {L"BYBLOCK", true, 0}, {L"0", false, 0}, {L"256", false, 0}, {L"-5", false, 0}, {L"1,2,3", false, 0},
      {L"", false, 0}, {L"purple", false, 0},
  };
  for (const Case& c : cases) {
    OdCmColor color;
    color.setColorIndex(3);
    OdResult r = hxcmGetColorFromACIName(color, c.text);
    EXPECT_EQ(r == eOk, c.ok) << "case " << (&c - cases);
    EXPECT_EQ(color.colorIndex(), c.ok ? c.index : 3);
  }
}

TEST(HxcmColors, TriplesOfZeroTo255) {
  OdCmColor color;
  EXPECT_EQ(hxcmGetColorFromRGBName(color, L"10, 20 ,255"), eOk);
  EXPECT_TRUE(color.isByColor());
  EXPECT_EQ(color.blue(), 255);
  for (const wchar_t* bad : {L"1,2", L"1,2,3,4", L"1,2,256", L"a,b,c", L"", L"12"})
    EXPECT_EQ(hxcmGetColorFromRGBName(color, bad), kHxcmNotRgbTriple);
  EXPECT_EQ(color.blue(), 255);
}

TEST(HxcmColors, BookColorsTakeTheBooksSpelling) {
  hxcmClearColorBooks();
  hxcmAddColorBookColor(L"Harbor Solid", L"Tide Red 1", 239, 51, 64);
  OdCmColor color;
  EXPECT_EQ(hxcmGetColorFromColorBookName(color, L"HARBOR SOLID", L"tide red 1"), eOk);
  EXPECT_EQ(color.bookName(), OdString(L"Harbor Solid"));
  EXPECT_EQ(color.colorName(), OdString(L"Tide Red 1"));
  EXPECT_EQ(color.red(), 239);
  EXPECT_EQ(hxcmGetColorFromColorBookName(color, L"Harbor Solid", L"Blue"), eKeyNotFound);
  hxcmClearColorBooks();
}
