// Drawings written by other programs, and the small drawings that show one
// defect of such files each (tests/data/dxfcases/<case>: the drawing and
// what its save must hold). Each opens, with a report of what was repaired,
// and saves back with nothing lost; the independent reader (ezdxf) checks
// the saves, its auditor finding no errors. The console host runs the same
// cases end to end (the test TD_Db_dxf_cases).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DbAudit.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"

namespace fs = std::filesystem;

namespace {

const char* kPython = "/usr/bin/python3";

fs::path dataDir() { return fs::path(HX_TEST_SOURCE_DIR) / "tests" / "data"; }

fs::path workDir() {
  // Of this process: test runs of other builds may share the folder.
  fs::path d = fs::path(::testing::TempDir()) / ("td_db_foreign_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

bool readerAvailable() {
  return std::system((std::string(kPython) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0;
}

// Runs the checker once over all lines; gives its output lines.
std::vector<std::string> runChecker(const std::string& mode, const std::vector<std::string>& lines) {
  fs::path in = workDir() / (mode + "_in.txt");
  fs::path out = workDir() / (mode + "_out.txt");
  {
    std::ofstream f(in);
    for (const auto& l : lines) f << l << "\n";
  }
  std::string cmd = std::string(kPython) + " " + HX_TEST_SOURCE_DIR + "/tests/tools/dxf_check.py " + mode + " < " +
                    in.string() + " > " + out.string() + " 2>/dev/null";
  std::system(cmd.c_str());
  std::vector<std::string> result;
  std::ifstream f(out);
  for (std::string l; std::getline(f, l);)
    if (!l.empty()) result.push_back(l);
  return result;
}

void expectAllOk(const std::vector<std::string>& results, size_t expected) {
  EXPECT_EQ(results.size(), expected);
  for (const auto& r : results) EXPECT_EQ(r.rfind("OK ", 0), 0u) << r;
}

std::vector<fs::path> filesIn(const fs::path& dir, bool folders) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (folders ? e.is_directory() : e.path().extension() == ".dxf") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ForeignDrawings, OpenAndSaveBackInTheirVersionWithNothingLost) {
  if (!readerAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  std::vector<std::string> pairs;
  for (const fs::path& source : filesIn(dataDir() / "foreign", false)) {
    OdDbDatabasePtr db(new OdDbDatabase(false));
    OdDbAuditInfo info;
    ASSERT_EQ(db->readFile(OdString(source.string().c_str()), &info), eOk)
        << source << ": " << db->lastFileError().utf8();
    fs::path saved = workDir() / ("ours_" + source.filename().string());
    ASSERT_EQ(db->writeFile(OdString(saved.string().c_str()), OdDb::kDxf, db->originalFileVersion()), eOk) << source;
    pairs.push_back(source.string() + "\t" + saved.string());
  }
  ASSERT_FALSE(pairs.empty());
  expectAllOk(runChecker("foreign", pairs), pairs.size());
}

// Saved in another version, a drawing takes the form that version keeps:
// the save is compared with the other program's own save in that version.
struct Converted {
  const char* source;
  OdDb::DwgVersion version;
  const char* reference;
};

TEST(ForeignDrawings, SavedInAnotherVersionTheyTakeThatVersionsForm) {
  if (!readerAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const Converted cases[] = {
      // Columns of texts kept in texts of their own become embedded columns.
      {"mtext_columns_R2007.dxf", OdDb::vAC32, "mtext_columns_R2018.dxf"},
  };
  std::vector<std::string> pairs;
  for (const Converted& c : cases) {
    OdDbDatabasePtr db(new OdDbDatabase(false));
    ASSERT_EQ(db->readFile(OdString((dataDir() / "foreign" / c.source).string().c_str())), eOk) << c.source;
    fs::path saved = workDir() / (std::string("converted_") + c.source);
    ASSERT_EQ(db->writeFile(OdString(saved.string().c_str()), OdDb::kDxf, c.version), eOk) << c.source;
    pairs.push_back((dataDir() / "foreign" / c.reference).string() + "\t" + saved.string());
  }
  expectAllOk(runChecker("foreign", pairs), pairs.size());
}

// The version a case's save asks for (its "options --dxf-version V" line,
// as the console host takes it), else the one the drawing was read in.
OdDb::DwgVersion askedVersion(const fs::path& expect, const OdDbDatabase* db) {
  struct Named {
    const char* name;
    OdDb::DwgVersion version;
  };
  static const Named kNames[] = {{"R12", OdDb::vAC09},   {"R2000", OdDb::vAC15}, {"R2004", OdDb::vAC18},
                                 {"R2007", OdDb::vAC21}, {"R2010", OdDb::vAC24}, {"R2013", OdDb::vAC27},
                                 {"R2018", OdDb::vAC32}};
  std::ifstream in(expect);
  for (std::string line; std::getline(in, line);) {
    const std::string key = "options --dxf-version ";
    if (line.rfind(key, 0) != 0) continue;
    for (const Named& n : kNames)
      if (line.substr(key.size()) == n.name) return n.version;
    ADD_FAILURE() << expect << ": unknown version in " << line;
  }
  return db->originalFileVersion();
}

// The cases at the level of the database: the repair report stands for the
// transcript of the console host.
TEST(DxfCases, EachDefectOpensAndSavesWithNothingLost) {
  if (!readerAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  std::vector<std::string> lines;
  for (const fs::path& folder : filesIn(dataDir() / "dxfcases", true)) {
    const std::string name = folder.filename().string();
    OdDbDatabasePtr db(new OdDbDatabase(false));
    OdDbAuditInfo info;
    ASSERT_EQ(db->readFile(OdString((folder / "drawing.dxf").string().c_str()), &info), eOk)
        << name << ": " << db->lastFileError().utf8();
    EXPECT_EQ(info.numErrors(), info.numFixes()) << name;
    fs::path saved = workDir() / (name + ".dxf");
    fs::path report = workDir() / (name + ".txt");
    std::ofstream(report) << info.report().utf8();
    ASSERT_EQ(db->writeFile(OdString(saved.string().c_str()), OdDb::kDxf, askedVersion(folder / "expect", db)), eOk)
        << name;
    lines.push_back((folder / "expect").string() + "\t" + saved.string() + "\t" + report.string());
  }
  ASSERT_FALSE(lines.empty());
  expectAllOk(runChecker("expect", lines), lines.size());
}

// Without a version asked for, a drawing saves in the version it was read
// in; a new drawing in the newest.
struct VersionCase {
  const char* drawing;  // under tests/data, or "" for a new drawing
  OdDb::DwgVersion read;
};

TEST(DxfVersions, TheVersionReadIsTheVersionSaved) {
  const VersionCase cases[] = {
      {"", OdDb::vAC32},
      {"dxfcases/entities-only/drawing.dxf", OdDb::vAC12},
      {"dxfcases/header-without-version/drawing.dxf", OdDb::vAC12},
      {"foreign/AC1003_LINE_Example.dxf", OdDb::vAC12},
      {"foreign/R12_with_trash_beyond_EOF.dxf", OdDb::vAC12},
      {"dxfcases/groups-out-of-order/drawing.dxf", OdDb::vAC15},
      {"foreign/torus_r2004.dxf", OdDb::vAC18},
      {"foreign/mtext_columns_R2007.dxf", OdDb::vAC21},
      {"foreign/clockwise_arcs_hatch.dxf", OdDb::vAC27},
      {"dxfcases/block-refs-list/drawing.dxf", OdDb::vAC32},
  };
  for (const VersionCase& c : cases) {
    OdDbDatabasePtr db(new OdDbDatabase(*c.drawing == 0));
    if (*c.drawing) {
      ASSERT_EQ(db->readFile(OdString((dataDir() / c.drawing).string().c_str())), eOk) << c.drawing;
    }
    EXPECT_EQ(db->originalFileVersion(), c.read) << c.drawing;
    std::string text;
    ASSERT_EQ(db->writeDxfText(text, db->originalFileVersion()), eOk);
    OdDbDatabasePtr again(new OdDbDatabase(false));
    ASSERT_EQ(again->readDxfText(text.data(), text.size()), eOk) << c.drawing;
    EXPECT_EQ(again->originalFileVersion(), c.read) << c.drawing;
  }
}

// Each version a save can ask for is the one written, whatever was read.
TEST(DxfVersions, ASaveWritesTheVersionAskedFor) {
  struct Asked {
    OdDb::DwgVersion version;
    const char* text;
  };
  const Asked asked[] = {{OdDb::vAC09, "AC1009"}, {OdDb::vAC15, "AC1015"}, {OdDb::vAC18, "AC1018"},
                         {OdDb::vAC21, "AC1021"}, {OdDb::vAC24, "AC1024"}, {OdDb::vAC27, "AC1027"},
                         {OdDb::vAC32, "AC1032"}};
  OdDbDatabasePtr db(new OdDbDatabase(false));
  ASSERT_EQ(db->readFile(OdString((dataDir() / "dxfcases/entities-only/drawing.dxf").string().c_str())), eOk);
  for (const Asked& a : asked) {
    std::string text;
    ASSERT_EQ(db->writeDxfText(text, a.version), eOk);
    EXPECT_NE(text.find(std::string("$ACADVER\n  1\n") + a.text + "\n"), std::string::npos) << a.text;
    OdDbDatabasePtr again(new OdDbDatabase(false));
    ASSERT_EQ(again->readDxfText(text.data(), text.size()), eOk) << a.text;
    EXPECT_EQ(again->originalFileVersion(), a.version) << a.text;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(again->getModelSpaceId().openObject().get());
    int n = 0;
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) ++n;
    EXPECT_EQ(n, 3) << a.text;
  }
}

// What a release-12 save leaves out unless the drawing had it.
TEST(DxfVersions, ARelease12DrawingGainsNoPaperSpaceSettings) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  ASSERT_EQ(db->readFile(OdString((dataDir() / "dxfcases/release-12-stays/drawing.dxf").string().c_str())), eOk);
  std::string text;
  ASSERT_EQ(db->writeDxfText(text, db->originalFileVersion()), eOk);
  for (const char* name : {"$PLIMMIN", "$PLIMMAX", "$PEXTMIN", "$PEXTMAX", "$PINSBASE"})
    EXPECT_EQ(text.find(std::string(name) + "\n"), std::string::npos) << name;
  // Set since it was read, it is written.
  OdDbHeaderValue v;
  v.kind = OdDbHeaderValue::kPoint2d;
  v.d[0] = 420.0;
  v.d[1] = 297.0;
  ASSERT_EQ(db->setHeaderVar(OdString(L"PLIMMAX"), v), eOk);
  ASSERT_EQ(db->writeDxfText(text, db->originalFileVersion()), eOk);
  EXPECT_NE(text.find("$PLIMMAX\n"), std::string::npos);
}

}  // namespace
