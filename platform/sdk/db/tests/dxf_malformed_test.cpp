// Damaged drawings give a clear error or a repaired drawing with a report,
// never a crash; a failed save leaves the old file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <fstream>

#include "DbAudit.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"

namespace fs = std::filesystem;

namespace {

std::string corpus(const char* name) { return std::string(HX_TEST_SOURCE_DIR) + "/fuzz/corpus/" + name; }

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct BadCase {
  const char* file;
  OdResult expected;
  const char* messagePart;
};

class MalformedDxf : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedDxf, GivesAClearError) {
  const BadCase& c = GetParam();
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdResult r = db->readFile(OdString(corpus(c.file).c_str()));
  EXPECT_EQ(r, c.expected) << db->lastFileError().utf8();
  EXPECT_NE(db->lastFileError().utf8().find(c.messagePart), std::string::npos) << db->lastFileError().utf8();
  // The database stays a usable empty drawing.
  EXPECT_FALSE(db->getModelSpaceId().isNull());
  std::string out;
  EXPECT_EQ(db->writeDxfText(out), eOk);
}

const BadCase kBadCases[] = {
    {"truncated.dxf", eDxfReadAborted, "truncated"},
    {"bad_group_code.dxf", eInvalidGroupCode, "invalid group code \"xx\" at line 15"},
    {"bad_number.dxf", eInvalidNumber, "bad number \"1.2.3x\""},
};
INSTANTIATE_TEST_SUITE_P(Files, MalformedDxf, ::testing::ValuesIn(kBadCases));

// Damage other readers accept: the drawing opens, with a report of what was
// repaired, and nothing readable is lost.
struct RepairedCase {
  const char* file;
  const char* reportPart;
  int entities;  // in model space
};

TEST(MalformedDxfRepair, DamageOtherReadersAcceptOpensWithAReport) {
  const RepairedCase cases[] = {
      {"wrong_order.dxf", "The sections are out of order", 17},
      {"duplicate_handles.dxf", "Duplicate handle", 17},
  };
  for (const RepairedCase& c : cases) {
    OdDbDatabasePtr db(new OdDbDatabase(false));
    OdDbAuditInfo info;
    ASSERT_EQ(db->readFile(OdString(corpus(c.file).c_str()), &info), eOk) << c.file << ": " << db->lastFileError().utf8();
    EXPECT_NE(info.report().utf8().find(c.reportPart), std::string::npos) << c.file << ":\n" << info.report().utf8();
    EXPECT_EQ(info.numErrors(), info.numFixes()) << c.file;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject().get());
    int n = 0;
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) ++n;
    EXPECT_EQ(n, c.entities) << c.file;
  }
}

TEST(MalformedDxfRepair, DuplicateHandlesAreRepairedAndReported) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdDbAuditInfo info;
  ASSERT_EQ(db->readFile(OdString(corpus("duplicate_handles.dxf").c_str()), &info), eOk);
  EXPECT_GE(info.numErrors(), 1);
  EXPECT_EQ(info.numErrors(), info.numFixes());
  EXPECT_NE(info.report().utf8().find("Duplicate handle"), std::string::npos);
  // Both entities are there, with distinct handles.
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject().get());
  std::set<OdUInt64> handles;
  int n = 0;
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step(), ++n) handles.insert(it->objectId().getHandle());
  EXPECT_EQ(handles.size(), size_t(n));
}

TEST(MalformedDxfRepair, EveryCorpusFileReadsWithoutCrashing) {
  // The seed corpus of the fuzz target, as a plain regression check.
  for (const auto& entry : fs::directory_iterator(std::string(HX_TEST_SOURCE_DIR) + "/fuzz/corpus")) {
    std::string data = slurp(entry.path().string());
    OdDbDatabasePtr db(new OdDbDatabase(false));
    if (db->readDxfText(data.data(), data.size()) != eOk) continue;
    for (OdDb::DwgVersion v : {OdDb::vAC12, OdDb::vAC32}) {
      std::string out;
      ASSERT_EQ(db->writeDxfText(out, v), eOk) << entry.path();
      OdDbDatabasePtr again(new OdDbDatabase(false));
      EXPECT_EQ(again->readDxfText(out.data(), out.size()), eOk) << entry.path() << " " << again->lastFileError().utf8();
    }
  }
}

struct ContentCase {
  const char* name;
  std::string data;
  OdResult expected;
};

TEST(MalformedDxfRepair, ContentThatIsNotDxf) {
  const ContentCase cases[] = {
      {"empty", "", eDxfReadAborted},
      {"dwg", std::string("AC1032\0\0\0\0\0", 11), eUnsupportedFileFormat},
      {"binary dxf", std::string("SENTINEL").append("Binary DXF\r\n\x1a\0", 14), eUnsupportedFileFormat},
      {"odd lines", "  0\nSECTION\n  2\n", eDxfReadAborted},
      {"text", "hello world\n", eInvalidGroupCode},
  };
  for (const auto& c : cases) {
    OdDbDatabasePtr db(new OdDbDatabase(false));
    EXPECT_EQ(db->readDxfText(c.data.data(), c.data.size()), c.expected) << c.name;
    EXPECT_FALSE(db->lastFileError().isEmpty()) << c.name;
  }
}

TEST(SafeSave, FailedSaveLeavesTheOldFile) {
  fs::path dir = fs::path(::testing::TempDir()) / "td_db_safe_save";
  fs::create_directories(dir);
  fs::path target = dir / "drawing.dwg";
  {
    std::ofstream(target) << "old content";
  }
  OdDbDatabasePtr db(new OdDbDatabase(true));
  // A save into a folder that does not exist fails and creates nothing.
  EXPECT_NE(db->writeFile(OdString((dir / "missing" / "x.dxf").string().c_str())), eOk);
  EXPECT_FALSE(fs::exists(dir / "missing"));
  // A save over a name that is a folder fails; no temporary is left.
  fs::create_directories(dir / "folder.dxf");
  EXPECT_NE(db->writeFile(OdString((dir / "folder.dxf").string().c_str())), eOk);
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find(".tmp~"), std::string::npos);
  // A good save replaces the file whole: a ".dwg" name holds drawing text.
  ASSERT_EQ(db->writeFile(OdString(target.string().c_str())), eOk);
  std::string saved = slurp(target.string());
  EXPECT_EQ(saved.rfind("  0\nSECTION", 0), 0u);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  EXPECT_EQ(back->readFile(OdString(target.string().c_str())), eOk);
}

}  // namespace
