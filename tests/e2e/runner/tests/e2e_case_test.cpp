// The golden-case runner's reading of expect.txt and of saved drawings,
// and its checks: a wrong check must fail, a right one pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "E2eCase.h"

using namespace hxe2e;

namespace {

// A small R2000-style drawing: a layer table, a block with a line, and in
// model space two lines, a circle, a polyline with vertices, and a line
// in paper space.
const char* kDrawing =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$CLAYER\n  8\nWALLS\n"
    "  9\n$INSBASE\n 10\n1.0\n 20\n2.0\n 30\n0.0\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n2\n"
    "  0\nLAYER\n  5\n10\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"
    "  0\nLAYER\n  5\n11\n  2\nWALLS\n 70\n4\n 62\n1\n  6\nCONTINUOUS\n  0\nENDTAB\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  5\n20\n  8\n0\n  2\nDOOR\n 70\n0\n"
    "  0\nLINE\n  5\n21\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n0.0\n 31\n0.0\n"
    "  0\nENDBLK\n  5\n22\n  8\n0\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n  5\n2A\n  8\nWALLS\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n10.0\n 21\n5.0\n 31\n0.0\n"
    "  0\nLINE\n  5\n2B\n  8\n0\n 10\n1.0\n 20\n1.0\n 30\n0.0\n 11\n2.0\n 21\n2.0\n 31\n0.0\n"
    "  0\nCIRCLE\n  5\n2C\n  8\nWALLS\n 10\n5.0\n 20\n5.0\n 30\n0.0\n 40\n2.5\n"
    "  0\nPOLYLINE\n  5\n2D\n  8\n0\n 66\n1\n 70\n1\n"
    "  0\nVERTEX\n  5\n2E\n  8\n0\n 10\n0.0\n 20\n0.0\n  0\nVERTEX\n  5\n2F\n  8\n0\n 10\n3.0\n 20\n0.0\n"
    "  0\nSEQEND\n  5\n30\n  8\n0\n"
    "  0\nTEXT\n  5\n31\n  8\n0\n  1\n two words\n 40\n2.5\n"
    "  0\nLINE\n  5\n32\n 67\n1\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n1.0\n 31\n0.0\n"
    "  0\nENDSEC\n  0\nEOF\n";

DxfDrawing drawing() {
  DxfDrawing d;
  std::string error;
  EXPECT_TRUE(parseDxf(kDrawing, d, error)) << error;
  return d;
}

std::vector<std::string> drawingFailures(const std::string& expectText) {
  CaseExpect e;
  std::vector<std::string> errors;
  EXPECT_TRUE(parseExpect(expectText, e, errors)) << (errors.empty() ? "" : errors[0]);
  return checkDrawing(e, drawing());
}

TEST(E2eDxf, ReadsSectionsEntitiesBlocksTablesAndHeader) {
  DxfDrawing d = drawing();
  ASSERT_EQ(d.entities.size(), 6u);  // the vertices belong to the polyline
  EXPECT_EQ(d.entities[3].kind, "POLYLINE");
  EXPECT_EQ(d.entities[3].children.size(), 2u);
  EXPECT_TRUE(d.entities[5].paperSpace());
  EXPECT_EQ(d.entities[4].tags[2].value, " two words");  // texts keep their blanks
  ASSERT_EQ(d.blocks.count("DOOR"), 1u);
  EXPECT_EQ(d.blocks["DOOR"].size(), 1u);
  EXPECT_EQ(d.tables["LAYER"].size(), 2u);
  EXPECT_EQ(d.header["$INSBASE"].size(), 3u);
}

struct BadDxf {
  const char* name;
  const char* text;
};

TEST(E2eDxf, RefusesWhatIsNotADxfFile) {
  const BadDxf cases[] = {
      {"NoEof", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n"},
      {"NoEndsec", "  0\nSECTION\n  2\nENTITIES\n  0\nEOF\n"},
      {"CodeNotANumber", "  X\nSECTION\n"},
      {"OddLines", "  0\nSECTION\n  2\n"},
  };
  for (const BadDxf& c : cases) {
    DxfDrawing d;
    std::string error;
    EXPECT_FALSE(parseDxf(c.text, d, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

struct CheckCase {
  const char* name;
  const char* expect;
  size_t failures;  // how many messages the checks give
};

const CheckCase kCheckCases[] = {
    {"CountKind", "count LINE 2", 0},
    {"CountKindWrong", "count LINE 3", 1},
    {"CountAnyKindSkipsPaperSpace", "count * 5", 0},
    {"CountWithFilter", "count LINE[8=WALLS] 1", 0},
    {"CountWithTwoFilters", "count *[8=WALLS;62=1] 0", 0},
    {"CountInBlock", "count in DOOR LINE 1", 0},
    {"CountInMissingBlock", "count in WINDOW LINE 0", 1},
    {"EntityPoint", "entity LINE[8=WALLS] 10=0,0,0 11=10,5", 0},
    {"EntityPointWrongAxis", "entity LINE[8=WALLS] 11=10,6,0", 1},
    {"EntityNth", "entity LINE@2 8=0", 0},
    {"EntityNthTooFar", "entity LINE@3 8=0", 1},
    {"EntityAmbiguous", "entity LINE 8=0", 1},
    {"EntityByHandle", "entity #2C 40=2.5000001", 0},
    {"EntityByHandleWrongValue", "entity #2C 40=2.6", 1},
    {"EntityAbsentGroup", "entity CIRCLE !62", 0},
    {"EntityAbsentGroupPresent", "entity CIRCLE !40", 1},
    {"EntityChildren", "entity POLYLINE children=2 70=1", 0},
    {"EntityChildrenWrong", "entity POLYLINE children=3", 1},
    {"EntityTextWithBlanks", "entity TEXT 1=\" two words\"", 0},
    {"EntityNthGroup", "entity #2A 10#1=0 20=0", 0},
    {"EntityMissingGroup", "entity #2A 62=1", 1},
    {"TwoWrongChecksTwoMessages", "entity #2A 8=0 40=1", 2},
    {"TableRecord", "table LAYER WALLS 62=1 70=4", 0},
    {"TableRecordWrong", "table LAYER WALLS 62=2", 1},
    {"TableRecordMissing", "table LAYER ROOF 62=1", 1},
    {"TableRecordAbsent", "table LAYER ROOF absent", 0},
    {"TableRecordAbsentButThere", "table LAYER WALLS absent", 1},
    {"HeaderText", "header $CLAYER WALLS", 0},
    {"HeaderPoint", "header $INSBASE 1,2,0", 0},
    {"HeaderPointWrong", "header $INSBASE 1,3", 1},
    {"HeaderMissing", "header $NOSUCH 1", 1},
};

class E2eChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(E2eChecks, FailOnlyWhenTheDrawingDiffers) {
  std::vector<std::string> f = drawingFailures(GetParam().expect);
  EXPECT_EQ(f.size(), GetParam().failures) << (f.empty() ? "no failure" : f[0]);
  for (const std::string& m : f) EXPECT_EQ(m.rfind("line 1: ", 0), 0u) << "a failure names its line: " << m;
}

INSTANTIATE_TEST_SUITE_P(Runner, E2eChecks, testing::ValuesIn(kCheckCases),
                         [](const testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

struct BadExpect {
  const char* name;
  const char* line;
};

TEST(E2eExpect, RefusesLinesItCannotRead) {
  const BadExpect cases[] = {
      {"UnknownVerb", "counts LINE 2"},
      {"CountWithoutNumber", "count LINE"},
      {"CountNegative", "count LINE -1"},
      {"BadGroupCheck", "entity LINE 8"},
      {"BadOccurrence", "entity LINE 10#0=1"},
      {"BadNth", "entity LINE@0 8=0"},
      {"UnclosedFilter", "count LINE[8=0 1"},
      {"UnclosedQuote", "entity TEXT 1=\"open"},
      {"HeaderWithoutDollar", "header CLAYER 0"},
      {"ExitWithoutNumber", "exit"},
      {"UndoWithoutCount", "undo"},
      {"EmptyTranscriptCheck", ">"},
      {"InWithoutBlock", "count in"},
  };
  for (const BadExpect& c : cases) {
    CaseExpect e;
    std::vector<std::string> errors;
    EXPECT_FALSE(parseExpect(std::string("# a comment\n\n") + c.line + "\n", e, errors)) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_EQ(errors[0].rfind("line 3: ", 0), 0u) << c.name << ": " << errors[0];
  }
}

TEST(E2eExpect, ADrawingCheckNeedsASavedDrawing) {
  CaseExpect e;
  std::vector<std::string> errors;
  EXPECT_FALSE(parseExpect("nosave\n> Command:\ncount LINE 1\n", e, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("line 3: ", 0), 0u) << errors[0];
  errors.clear();
  EXPECT_TRUE(parseExpect("nosave\n> Command:\n!> Unknown\n", e, errors));
}

TEST(E2eExpect, ReadsTheRunSettings) {
  CaseExpect e;
  std::vector<std::string> errors;
  ASSERT_TRUE(parseExpect("exit 3\nnosave\nundo 2\nmodule hxtestmod.hxm\n", e, errors));
  EXPECT_EQ(e.exitStatus, 3);
  EXPECT_FALSE(e.save);
  EXPECT_EQ(e.undoSteps, 2);
  ASSERT_EQ(e.modules.size(), 1u);
  EXPECT_EQ(e.modules[0], "hxtestmod.hxm");
  CaseExpect plain;
  ASSERT_TRUE(parseExpect("count LINE 0\n", plain, errors));
  EXPECT_EQ(plain.exitStatus, 0);
  EXPECT_TRUE(plain.save);
  EXPECT_EQ(plain.undoSteps, -1);
}

TEST(E2eTranscript, LinesAreFoundInOrderAndAbsentOnesStayAbsent) {
  const std::string transcript = "Command: LINE\nSpecify first point: 0,0\nSpecify next point: \nCommand: \n";
  struct Case {
    const char* expect;
    size_t failures;
  } cases[] = {
      {"> Command: LINE\n> first point\n> next point\n", 0},
      {"> next point\n> first point\n", 1},  // out of order
      {"> Specify first point: 0,0\n", 0},
      {">  first point\n", 0},               // one blank after > is the separator
      {"> CIRCLE\n", 1},
      {"!> Unknown command\n", 0},
      {"!> LINE\n", 1},
  };
  for (const Case& c : cases) {
    CaseExpect e;
    std::vector<std::string> errors;
    ASSERT_TRUE(parseExpect(c.expect, e, errors)) << c.expect;
    EXPECT_EQ(checkTranscript(e, transcript).size(), c.failures) << c.expect;
  }
}

TEST(E2eUndo, ComparesTablesBlocksAndEntitiesButNotTheHeader) {
  DxfDrawing a = drawing();
  std::string other = kDrawing;
  // Another header value: the same content.
  other.replace(other.find("WALLS\n  9\n$INSBASE"), 5, "OTHER");
  DxfDrawing b;
  std::string error;
  ASSERT_TRUE(parseDxf(other, b, error)) << error;
  EXPECT_FALSE(compareContent(a, b).has_value());
  // A circle of another radius, a line too many: different content.
  std::string bigger = kDrawing;
  bigger.replace(bigger.find(" 40\n2.5\n"), 8, " 40\n2.6\n");
  ASSERT_TRUE(parseDxf(bigger, b, error));
  auto diff = compareContent(a, b);
  ASSERT_TRUE(diff.has_value());
  EXPECT_NE(diff->find("ENTITIES"), std::string::npos) << *diff;
  std::string more = kDrawing;
  more.insert(more.find("  0\nENDSEC\n  0\nEOF"), "  0\nPOINT\n  5\n40\n  8\n0\n");
  ASSERT_TRUE(parseDxf(more, b, error));
  EXPECT_TRUE(compareContent(a, b).has_value());
}

TEST(E2eValues, NumbersWithinTolerance) {
  EXPECT_TRUE(sameValue("10.0", "10"));
  EXPECT_TRUE(sameValue(" 1e3", "1000.0000001"));
  EXPECT_FALSE(sameValue("10.001", "10"));
  EXPECT_TRUE(sameValue("WALLS", "WALLS"));
  EXPECT_FALSE(sameValue("walls", "WALLS"));
  EXPECT_FALSE(sameValue("", "0"));
}

}  // namespace
