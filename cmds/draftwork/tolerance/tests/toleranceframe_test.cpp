// Frame texts built from the dialog's boxes and read back into them.
#include <gtest/gtest.h>

#include "toleranceframe.h"

namespace {

std::string narrow(const OdString& s) { return std::string(s.utf8()); }

TEST(ToleranceFrame, TextOfTheBoxes) {
  struct Case {
    const char* what;
    ToleranceFrame frame;
    const wchar_t* text;
  };
  Case cases[4];
  cases[0].what = "nothing filled in";
  cases[0].text = L"";
  cases[1].what = "a tolerance and a datum";
  cases[1].frame.rows[0].tolerance[0] = L"0.05";
  cases[1].frame.rows[0].datum[0] = L"A";
  cases[1].text = L"%%v0.05%%v%%vA%%v%%v";
  cases[2].what = "symbol, diameter, material conditions, two rows";
  cases[2].frame.rows[0].symbol = 0;
  cases[2].frame.rows[0].diameter[0] = 0;
  cases[2].frame.rows[0].tolerance[0] = L"0.1";
  cases[2].frame.rows[0].toleranceMaterial[0] = 0;
  cases[2].frame.rows[0].datum[0] = L"A";
  cases[2].frame.rows[0].datumMaterial[0] = 1;
  cases[2].frame.rows[1].symbol = 1;
  cases[2].frame.rows[1].tolerance[1] = L"2";
  cases[2].text =
      L"{\\Fgdt;j}%%v{\\Fgdt;n}0.1{\\Fgdt;m}%%v%%vA{\\Fgdt;l}%%v%%v\n{\\Fgdt;r}%%v%%v2%%v%%v%%v";
  cases[3].what = "projected zone height and datum identifier";
  cases[3].frame.rows[0].tolerance[0] = L"1";
  cases[3].frame.height = L"12";
  cases[3].frame.projected = 0;
  cases[3].frame.datumIdentifier = L"B";
  cases[3].text = L"%%v1%%v%%v%%v%%v\n12{\\Fgdt;p}\nB";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OdString text = buildToleranceText(c.frame);
    EXPECT_EQ(narrow(text), narrow(OdString(c.text)));
    // Read back, the boxes give the same text again.
    EXPECT_EQ(narrow(buildToleranceText(parseToleranceText(text))), narrow(text));
  }
}

TEST(ToleranceFrame, CodesAndTheirBoxes) {
  for (int i = 0; i <= 13; ++i) EXPECT_EQ(toleranceCodeIndex(toleranceCode(kSymbolBox, i)), i);
  EXPECT_EQ(toleranceCodeIndex(toleranceCode(kMaterialBox, 2)), 2);
  EXPECT_EQ(toleranceCodeIndex(OdString(L"x")), 14);
  EXPECT_EQ(toleranceCodeIndex(OdString(L"{\\Fgdt;j}{\\Fgdt;m}")), 14);
  EXPECT_TRUE(toleranceCode(kSymbolBox, 14).isEmpty());
  EXPECT_TRUE(toleranceCode(kDiameterBox, 1).isEmpty());
  EXPECT_EQ(tolerancePicture(kSymbolBox, 99), 321);
}

}  // namespace
