// Fonts: compiled shape fonts round trip through the generator and the
// reader; TrueType advances agree with FreeType; escape codes; the
// substitution table; text alignment from real extents.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DbDatabase.h"
#include "DbMText.h"
#include "DbText.h"
#include "DbTextLayout.h"
#include "DbTextStyleTable.h"
#include "GeExtents3d.h"
#include "OdFont.h"

namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(GiFontTest, ShapeFontsCompiledFromStrokesReadBackAndDraw) {
  fs::path dir = fs::temp_directory_path() / ("hxshx_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "two.shx";
  std::string cmd = std::string(HX_BIN_DIR) + "/shxgen two " + out.string() + " " + HX_TEST_SOURCE_DIR +
                    "/tests/data/two.jhf 65";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<unsigned char> data = readAll(out);
  OdFont::Kind kind;
  ASSERT_TRUE(odShxIsCompiled(data.data(), data.size(), &kind));
  EXPECT_EQ(kind, OdFont::kUnicodeShapeFont);
  OdFontPtr font = odShxLoadFromMemory(data, L"two");
  ASSERT_TRUE(font);
  // 'A' is the first glyph: two strokes of the inverted V, 21 units to the
  // height, 10 units wide.
  OdFontGlyph g;
  ASSERT_TRUE(font->glyph(L'A', g));
  ASSERT_EQ(g.contours.size(), 2u);
  const double u = 1.0 / 21;
  struct Seg {
    double x0, y0, x1, y1;
  } expect[2] = {{5, 14, 1, 5}, {5, 14, 9, 5}};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(g.contours[size_t(i)].points.size(), 2u);
    EXPECT_NEAR(g.contours[size_t(i)].points[0].x, expect[i].x0 * u, 1e-9);
    EXPECT_NEAR(g.contours[size_t(i)].points[0].y, expect[i].y0 * u, 1e-9);
    EXPECT_NEAR(g.contours[size_t(i)].points[1].x, expect[i].x1 * u, 1e-9);
    EXPECT_NEAR(g.contours[size_t(i)].points[1].y, expect[i].y1 * u, 1e-9);
  }
  EXPECT_NEAR(g.advance, 10 * u, 1e-9);
  EXPECT_TRUE(font->hasGlyph(L'B'));
  EXPECT_FALSE(font->hasGlyph(L'C'));
  // The added degree sign is there too.
  EXPECT_TRUE(font->hasGlyph(0x00B0));
  // Damaged files are refused, not read past their end.
  std::vector<unsigned char> cut(data.begin(), data.begin() + long(data.size() / 2));
  OdFontPtr broken = odShxLoadFromMemory(cut, L"cut");
  EXPECT_FALSE(broken);
  std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'};
  EXPECT_FALSE(odShxIsCompiled(junk.data(), junk.size()));
  // Damaged definitions (any byte changed) read and draw without reading
  // past the file or looping.
  unsigned seed = 12345;
  for (int round = 0; round < 300; ++round) {
    std::vector<unsigned char> bad = data;
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1103515245u + 12345u;
      size_t at = 20 + (seed >> 8) % (bad.size() - 20);
      bad[at] = static_cast<unsigned char>(seed >> 3);
    }
    OdFontPtr f = odShxLoadFromMemory(bad, L"bad");
    if (!f) continue;
    for (OdChar c : {OdChar('A'), OdChar('B'), OdChar(0x00B0), OdChar(0x2300)}) {
      OdFontGlyph bg;
      f->glyph(c, bg);
    }
  }
  fs::remove_all(dir);
}

TEST(GiFontTest, TheSystemShapeFontsDrawEveryPrintableCharacter) {
  for (const wchar_t* name : {L"txt", L"simplex"}) {
    OdFontPtr f = odFontLoad(name);
    ASSERT_TRUE(f) << "font " << OdString(name).utf8();
    for (OdChar c = 33; c < 127; ++c) {
      OdFontGlyph g;
      ASSERT_TRUE(f->glyph(c, g)) << char(c);
      EXPECT_FALSE(g.contours.empty()) << char(c);
      EXPECT_GT(g.advance, 0) << char(c);
    }
  }
}

TEST(GiFontTest, TheChineseBigFontIsOurOwnAndMixesWithTheShapeFont) {
  // A drawing's Chinese big font maps to the one compiled from free outlines.
  OdFontPtr big = odFontLoad(L"gbcbig.shx");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->kind(), OdFont::kBigFont);
  OdFontGlyph g;
  ASSERT_TRUE(big->glyph(0x4E2D, g));  // 中
  EXPECT_GE(g.contours.size(), 2u);
  EXPECT_FALSE(g.filled);
  EXPECT_NEAR(g.advance, 1.2, 0.05);
  double top = 0;
  for (auto& c : g.contours)
    for (auto& p : c.points) top = std::max(top, p.y);
  EXPECT_GT(top, 0.8);
  EXPECT_LT(top, 1.1);
  // Latin from the shape font, Chinese from the big font: strokes only.
  OdTextFontSpec spec;
  spec.fontFile = L"txt";
  spec.bigFontFile = L"gbcbig.shx";
  OdTextLayout layout;
  odTextLayout(spec, L"A中", -1, OdTextParams(), layout, true);
  ASSERT_FALSE(layout.pieces.empty());
  for (auto& p : layout.pieces) EXPECT_FALSE(p.filled);
}

TEST(GiFontTest, TrueTypeAdvancesAgreeWithFreeType) {
  OdString file = odFontConfigMatch(odFontSubstitute(L"Arial"), false, false);
  ASSERT_FALSE(file.isEmpty());
  FT_Library lib;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(lib, file.utf8().c_str(), 0, &face), 0);
  TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  ASSERT_TRUE(os2 && os2->sCapHeight > 0);
  double cap = os2->sCapHeight;
  OdTextFontSpec spec;
  spec.typeface = L"Arial";
  for (const wchar_t* text : {L"Hello World", L"iiii", L"WWWW", L"0123456789.,-"}) {
    double ft = 0;
    for (const wchar_t* p = text; *p; ++p) {
      ASSERT_EQ(FT_Load_Char(face, FT_ULong(*p), FT_LOAD_NO_SCALE), 0);
      ft += face->glyph->advance.x / cap;
    }
    OdTextLayout layout;
    odTextLayout(spec, text, -1, OdTextParams(), layout, false);
    EXPECT_NEAR(layout.advance, ft, ft * 0.01) << OdString(text).utf8();
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}

TEST(GiFontTest, EscapeCodesAndSubstitutions) {
  struct Case {
    const wchar_t* in;
    bool raw;
    const wchar_t* out;
  } cases[] = {{L"45%%d", false, L"45\x00B0"},     {L"%%p0.1", false, L"\x00B1" L"0.1"},
               {L"%%c25", false, L"\x2300" L"25"}, {L"100%%%", false, L"100%"},
               {L"%%065", false, L"A"},            {L"\\U+4E2D", false, L"\x4E2D"},
               {L"45%%d", true, L"45%%d"},         {L"%%uUnder%%u", false, L"Under"}};
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> toggles;
    EXPECT_EQ(odTextResolveCodes(c.in, -1, c.raw, &toggles), OdString(c.out)) << OdString(c.in).utf8();
  }
  std::vector<std::pair<int, int>> toggles;
  odTextResolveCodes(L"a%%ub%%uc", -1, false, &toggles);
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_EQ(toggles[0], std::make_pair(1, 1));
  EXPECT_EQ(toggles[1], std::make_pair(2, 1));

  struct Sub {
    const wchar_t* face;
    const wchar_t* family;
  } subs[] = {{L"Arial", L"Liberation Sans"},
              {L"arial", L"Liberation Sans"},
              {L"Times New Roman", L"Liberation Serif"},
              {L"宋体", L"AR PL UMing CN"},
              {L"simsun.ttc", L"AR PL UMing CN"},
              {L"NoSuchFace", L"NoSuchFace"}};
  for (const Sub& s : subs) EXPECT_EQ(odFontSubstitute(s.face), OdString(s.family)) << OdString(s.face).utf8();
  // Chinese text in a shape font without a big font draws through the
  // TrueType fallback.
  OdTextLayout layout;
  OdTextFontSpec spec;
  spec.fontFile = L"txt";
  odTextLayout(spec, L"中文", -1, OdTextParams(), layout, true);
  ASSERT_FALSE(layout.pieces.empty());
  EXPECT_TRUE(layout.pieces.back().filled);
}

TEST(GiFontTest, TextAlignmentPlacesTheStartFromTheRealExtents) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  struct Case {
    OdDb::TextHorzMode h;
    OdDb::TextVertMode v;
    double fx;  // where the alignment point lies along the advance (0..1)
  } cases[] = {{OdDb::kTextCenter, OdDb::kTextBase, 0.5}, {OdDb::kTextRight, OdDb::kTextBase, 1.0},
               {OdDb::kTextMid, OdDb::kTextBase, 0.5},    {OdDb::kTextLeft, OdDb::kTextTop, 0.0},
               {OdDb::kTextRight, OdDb::kTextVertMid, 1.0}};
  OdTextFontSpec spec;
  spec.fontFile = L"txt";
  OdTextLayout layout;
  odTextLayout(spec, L"ABCDEF", -1, OdTextParams(), layout, false);
  for (const Case& c : cases) {
    OdDbTextPtr t = OdDbText::createObject();
    t->setDatabaseDefaults(db.get());
    t->setTextStyle(OdDbObjectId());
    t->setTextString(L"ABCDEF");
    t->setHeight(2);
    t->setHorizontalMode(c.h);
    t->setVerticalMode(c.v);
    t->setAlignmentPoint(OdGePoint3d(100, 50, 0));
    t->adjustAlignment(db.get());
    double width = layout.advance * 2;
    EXPECT_NEAR(t->position().x, 100 - width * c.fx, 1e-6) << int(c.h) << "," << int(c.v);
    double dy = c.v == OdDb::kTextTop ? -2 : c.v == OdDb::kTextVertMid ? -1 : 0;
    if (c.h == OdDb::kTextMid) dy = -(layout.minPoint.y + layout.maxPoint.y);
    EXPECT_NEAR(t->position().y, 50 + dy, 1e-6) << int(c.h) << "," << int(c.v);
  }
  // Its extents are those of its glyphs.
  OdDbTextPtr t = OdDbText::createObject();
  t->setTextString(L"ABCDEF");
  t->setHeight(2);
  OdGeExtents3d ext;
  ASSERT_EQ(t->getGeomExtents(ext), eOk);
  EXPECT_NEAR(ext.maxPoint().x - ext.minPoint().x, (layout.maxPoint.x - layout.minPoint.x) * 2, 1e-6);
  EXPECT_NEAR(ext.maxPoint().y, layout.maxPoint.y * 2, 1e-6);
}

TEST(GiFontTest, ParagraphTextAppliesItsFormatsAndWraps) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbMTextPtr m = OdDbMText::createObject();
  m->setDatabaseDefaults(db.get());
  m->setTextHeight(2);
  m->setContents(L"{\\fArial|b0|i0;Face} plain\\P{\\H2x;\\C1;TALL} and {\\Fsimplex.shx;shape}");
  std::vector<OdDbMTextLine> lines;
  double w = 0, h = 0;
  oddbMTextLines(m.get(), lines, w, h);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_GE(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].font.typeface, OdString(L"Arial")) << lines[0].runs[0].font.typeface.utf8() << "/" << lines[0].runs[0].text.utf8();
  EXPECT_EQ(lines[0].text(), OdString(L"Face plain"));
  ASSERT_EQ(lines[1].runs.size(), 3u);
  EXPECT_EQ(lines[1].runs[0].text, OdString(L"TALL"));
  EXPECT_EQ(lines[1].runs[1].text, OdString(L" and "));
  EXPECT_DOUBLE_EQ(lines[1].runs[0].height, 4);
  EXPECT_TRUE(lines[1].runs[0].hasColor);
  EXPECT_EQ(lines[1].runs[0].color.colorIndex(), 1);
  EXPECT_DOUBLE_EQ(lines[1].runs[1].height, 2);
  EXPECT_EQ(lines[1].runs[2].font.fontFile, OdString(L"simplex.shx"));
  EXPECT_GT(lines[1].runs[1].x, lines[1].runs[0].x);
  // The second line sits below the first by the taller line's spacing.
  EXPECT_NEAR(lines[0].y - lines[1].y, 4 * 5.0 / 3.0, 1e-9);
  // A width wraps between words, never inside one.
  m->setContents(L"aaaa bbbb cccc dddd");
  OdTextFontSpec spec = oddbFontSpecOf(m->textStyle());
  OdTextLayout word;
  odTextLayout(spec, L"aaaa bbbb", -1, OdTextParams(), word, false);
  m->setWidth(word.advance * 2 * 1.01);
  oddbMTextLines(m.get(), lines, w, h);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text(), OdString(L"aaaa bbbb"));
  EXPECT_EQ(lines[1].text(), OdString(L"cccc dddd"));
  EXPECT_NEAR(m->actualWidth(), lines[0].width, 1e-9);
}

}  // namespace
