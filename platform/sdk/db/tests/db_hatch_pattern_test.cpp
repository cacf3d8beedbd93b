// Hatch patterns: the pattern file text (line endings, comments, faulty
// lines reported), the pattern lines a hatch makes from a pattern and
// remakes when scale, angle, double or origin change, the refusal of an
// unknown name, the density check and the explosion into lines.
#include <gtest/gtest.h>

#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbHatchPattern.h"
#include "DbLine.h"
#include "GeCircArc2d.h"

namespace {

const double kPi = 3.141592653589793;

struct TextCase {
  const char* what;
  std::wstring text;
  int headers;
  size_t ansiLines;     // line families of *ANSI31 (0: not defined)
  size_t problemCount;  // faulty lines reported
};

TEST(DbHatchPattern, PatternTextIsReadWhateverTheLineEnds) {
  const std::wstring body = L"*ANSI31, iron\n45, 0,0, 0,.125\n*DASH,dashes\n0, 0,0, .125,.125, .125,-.125\n";
  auto withEnds = [&](const std::wstring& end) {
    std::wstring t;
    for (wchar_t c : body) {
      if (c == L'\n') t += end;
      else t.push_back(c);
    }
    return t;
  };
  const TextCase cases[] = {
      {"line feeds", withEnds(L"\n"), 2, 1, 0},
      {"carriage returns", withEnds(L"\r"), 2, 1, 0},
      {"both", withEnds(L"\r\n"), 2, 1, 0},
      {"no end on the last line", L"*ANSI31\n45,0,0,0,.125", 1, 1, 0},
      {"comments and blank lines", L"; a comment\n\n*ANSI31\n; between\n45,0,0,0,.125\n\n", 1, 1, 0},
      {"the first definition wins", L"*ANSI31\n45,0,0,0,.125\n*ansi31\n0,0,0,0,1\n0,0,0,0,2\n", 1, 1, 0},
      {"a line with text in it", L"*ANSI31\n45,0,zero,0,.125\n0,0,0,0,1\n", 1, 1, 1},
      {"too few numbers", L"*ANSI31\n45,0,0,0\n", 1, 0, 1},
      {"an empty field", L"*ANSI31\n45,,0,0,.125\n", 1, 0, 1},
      {"lines before any header", L"45,0,0,0,.125\n*ANSI31\n", 1, 0, 1},
      {"a header without a name", L"*,nothing\n45,0,0,0,.125\n", 0, 0, 2},
  };
  for (const TextCase& c : cases) {
    std::map<std::wstring, OdHatchPatternDef> defs;
    std::vector<std::wstring> problems;
    EXPECT_EQ(oddbParsePatternText(c.text, defs, &problems), c.headers) << c.what;
    auto it = defs.find(L"ANSI31");
    EXPECT_EQ(it == defs.end() ? 0u : it->second.lines.size(), c.ansiLines) << c.what;
    EXPECT_EQ(problems.size(), c.problemCount) << c.what;
  }
}

TEST(DbHatchPattern, FaultyLinesAreNamedByTheirNumber) {
  std::map<std::wstring, OdHatchPatternDef> defs;
  std::vector<std::wstring> problems;
  oddbParsePatternText(L"*A\r\n0,0,0,0,1\r\n0,0,x,0,1\r\n*B\r\n1,2\r\n", defs, &problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].rfind(L"line 3:", 0), 0u) << std::string(problems[0].begin(), problems[0].end());
  EXPECT_EQ(problems[1].rfind(L"line 5:", 0), 0u);
  ASSERT_TRUE(defs.count(L"A"));
  const OdHatchPatternLine& l = defs[L"A"].lines.at(0);
  EXPECT_NEAR(l.offsetY, 1.0, 1e-12);
}

TEST(DbHatchPattern, ShippedMainFilesDefineTheCommonNames) {
  for (const wchar_t* file : {L"hxad.pat", L"hxadiso.pat"}) {
    OdString path = oddbFindPatternFile(file, nullptr);
    ASSERT_FALSE(path.isEmpty()) << "missing support file";
    std::map<std::wstring, OdHatchPatternDef> defs;
    std::vector<std::wstring> problems;
    ASSERT_TRUE(oddbReadPatternFile(path, defs, &problems));
    EXPECT_TRUE(problems.empty());
    for (const wchar_t* name : {L"SOLID", L"ANSI31", L"ANSI32", L"ANSI33", L"ANSI34", L"ANSI35", L"ANSI36",
                                L"ANSI37", L"ANSI38", L"ISO02W100", L"ISO15W100", L"BRICK", L"NET", L"DOTS"}) {
      auto it = defs.find(name);
      ASSERT_NE(it, defs.end()) << std::string(name, name + wcslen(name));
      EXPECT_FALSE(it->second.lines.empty());
    }
  }
}

double spacingOf(const OdDbHatch* h, int i) {
  double a, bx, by, ox, oy;
  OdGeDoubleArray dashes;
  h->getPatternDefinitionAt(i, a, bx, by, ox, oy, dashes);
  return std::hypot(ox, oy);
}

TEST(DbHatchPattern, PatternLinesFollowScaleAngleDoubleAndOrigin) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbHatchPtr h = OdDbHatch::createObject();
  h->setPattern(OdDbHatch::kPreDefined, L"ANSI31");
  ASSERT_EQ(h->numPatternDefinitions(), 1);
  const double base = spacingOf(h.get(), 0);
  EXPECT_GT(base, 0.0);
  h->setPatternScale(4.0);
  EXPECT_NEAR(spacingOf(h.get(), 0), 4.0 * base, 1e-9);
  h->setPatternAngle(kPi / 4);
  double a, bx, by, ox, oy;
  OdGeDoubleArray dashes;
  h->getPatternDefinitionAt(0, a, bx, by, ox, oy, dashes);
  EXPECT_NEAR(a, kPi / 2, 1e-9);
  h->setOriginPoint(OdGePoint2d(3, 5));
  h->getPatternDefinitionAt(0, a, bx, by, ox, oy, dashes);
  EXPECT_NEAR(bx, 3, 1e-9);
  EXPECT_NEAR(by, 5, 1e-9);

  OdDbHatchPtr u = OdDbHatch::createObject();
  u->setPattern(OdDbHatch::kUserDefined, L"_USER");
  u->setPatternSpace(0.5);
  EXPECT_EQ(u->numPatternDefinitions(), 1);
  u->setPatternDouble(true);
  EXPECT_EQ(u->numPatternDefinitions(), 2);
  EXPECT_NEAR(spacingOf(u.get(), 1), 0.5, 1e-12);
}

TEST(DbHatchPattern, AnUnknownNameIsRefusedAndTheHatchKept) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbHatchPtr h = OdDbHatch::createObject();
  h->setPattern(OdDbHatch::kPreDefined, L"ANSI37");
  for (const wchar_t* bad : {L"NOSUCHPATTERN", L"", L"*"}) {
    EXPECT_THROW(h->setPattern(OdDbHatch::kPreDefined, bad), OdError);
    EXPECT_EQ(h->patternName(), OdString(L"ANSI37"));
    EXPECT_EQ(h->numPatternDefinitions(), 2);
  }
  EXPECT_THROW(h->setPattern(OdDbHatch::kCustomDefined, L"NOSUCHPATTERN"), OdError);
  h->setPattern(OdDbHatch::kPreDefined, L"solid");
  EXPECT_TRUE(h->isSolidFill());
  EXPECT_EQ(h->numPatternDefinitions(), 0);
}

OdDbHatchPtr squareHatch(double size, double scale) {
  OdDbHatchPtr h = OdDbHatch::createObject();
  h->setPattern(OdDbHatch::kPreDefined, L"ANSI31");
  h->setPatternScale(scale);
  OdGePoint2dArray v;
  OdGeDoubleArray b;
  for (auto p : {OdGePoint2d(0, 0), OdGePoint2d(size, 0), OdGePoint2d(size, size), OdGePoint2d(0, size)}) {
    v.append(p);
    b.append(0.0);
  }
  h->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, v, b);
  return h;
}

TEST(DbHatchPattern, TooDenseAPatternIsReportedAndExplosionGivesTheLines) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  struct Case {
    double size, scale;
    int result;
  } cases[] = {{10, 1, 0}, {10, 8, 0}, {100000, 0.001, 420}};
  for (const Case& c : cases) {
    OdDbHatchPtr h = squareHatch(c.size, c.scale);
    ms->appendOdDbEntity(h);
    EXPECT_EQ(h->evaluateHatch(), c.result) << c.size << " " << c.scale;
    EXPECT_EQ(h->isTooDense(), c.result == 420);
  }
  // 45-degree lines 0.125 apart across a 10 by 10 square: the diagonal
  // extent over the spacing, and every piece inside the square.
  OdDbHatchPtr h = squareHatch(10, 1);
  ms->appendOdDbEntity(h);
  OdRxObjectPtrArray parts;
  ASSERT_EQ(h->explode(parts), eOk);
  const double expected = 10 * std::sqrt(2.0) / 0.125;
  EXPECT_NEAR(double(parts.size()), expected, 2.0);
  for (const OdRxObjectPtr& o : parts) {
    OdDbLinePtr l = OdDbLine::cast(o);
    ASSERT_FALSE(l.isNull());
    for (const OdGePoint3d& p : {l->startPoint(), l->endPoint()}) {
      EXPECT_GE(p.x, -1e-9);
      EXPECT_LE(p.x, 10 + 1e-9);
      EXPECT_GE(p.y, -1e-9);
      EXPECT_LE(p.y, 10 + 1e-9);
    }
  }
  OdDbHatchPtr solid = squareHatch(10, 1);
  solid->setPattern(OdDbHatch::kPreDefined, L"SOLID");
  parts.clear();
  EXPECT_EQ(solid->explode(parts), eNotApplicable);  // no parts: an explode must keep it
  EXPECT_TRUE(parts.isEmpty());
}

// A polyline loop's bulge is the stored form (tan of a quarter of the
// included angle): a bulge of 1 between (0,0) and (10,0) is a half circle of
// radius 5 about (5,0), and the loop encloses half a disc.
TEST(DbHatchPattern, PolylineLoopBulgesAreTheStoredForm) {
  OdDbHatchPtr h = OdDbHatch::createObject();
  h->setPattern(OdDbHatch::kPreDefined, L"SOLID");
  OdGePoint2dArray v;
  v.append(OdGePoint2d(0, 0));
  v.append(OdGePoint2d(10, 0));
  OdGeDoubleArray b;
  b.append(1.0);
  b.append(0.0);
  h->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, v, b);
  OdInt32 type = 0;
  OdGeCurve2dPtrArray edges;
  h->getLoopAt(0, type, edges);
  ASSERT_EQ(edges.size(), 2u);
  const OdGeCircArc2d* arc = dynamic_cast<const OdGeCircArc2d*>(edges[0]);
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->radius(), 5.0, 1e-9);
  EXPECT_TRUE(arc->center().isEqualTo(OdGePoint2d(5, 0), OdGeTol(1e-9)));
  for (OdGeCurve2d* c : edges) delete c;
}

}  // namespace
