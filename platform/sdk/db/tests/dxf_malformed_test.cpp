// Damaged drawings give a clear error or a repaired drawing with a report,
// never a crash; a failed save leaves the old file as it was.
#include <gtest/gtest.h>

#include <unistd.h>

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

// Saving never writes through a link planted beside the target, keeps the
// target's permissions, refuses a write-protected target, and works for any
// name the folder takes.
class SafeSaveCases : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("td_db_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    db = new OdDbDatabase(true);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  OdResult save(const fs::path& p) { return db->writeFile(OdString(p.string().c_str()), OdDb::kDxf, OdDb::vAC32); }
  bool onlyFiles(std::set<std::string> names) {
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(dir)) found.insert(e.path().filename().string());
    return found == names;
  }
  fs::path dir;
  OdDbDatabasePtr db;
};

TEST_F(SafeSaveCases, ALinkPlantedWhereATemporaryFileCouldBeIsNotFollowed) {
  fs::path victim = dir / "victim.txt";
  std::ofstream(victim) << "precious";
  fs::path target = dir / "drawing.dxf";
  // Names a save could have used for its temporary file.
  for (const char* planted : {"drawing.dxf.tmp~", "drawing.dxf.tmp", ".drawing.dxf.tmp", "drawing.tmp"})
    fs::create_symlink(victim, dir / planted);
  ASSERT_EQ(save(target), eOk) << db->lastFileError().utf8();
  EXPECT_EQ(slurp(victim.string()), "precious");
  EXPECT_EQ(slurp(target.string()).rfind("  0\nSECTION", 0), 0u);
  EXPECT_TRUE(onlyFiles({"victim.txt", "drawing.dxf", "drawing.dxf.tmp~", "drawing.dxf.tmp", ".drawing.dxf.tmp",
                         "drawing.tmp"}));
}

TEST_F(SafeSaveCases, TheSavedFileKeepsTheOldPermissions) {
  const fs::perms kinds[] = {fs::perms::owner_read | fs::perms::owner_write,
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                             fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read};
  for (fs::perms p : kinds) {
    fs::path target = dir / "kept.dxf";
    std::ofstream(target) << "old";
    fs::permissions(target, p);
    ASSERT_EQ(save(target), eOk) << db->lastFileError().utf8();
    EXPECT_EQ(fs::status(target).permissions(), p);
    fs::remove(target);
  }
}

TEST_F(SafeSaveCases, AWriteProtectedTargetIsRefusedAndLeftAsItWas) {
  fs::path target = dir / "protected.dxf";
  std::ofstream(target) << "old content";
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(save(target), eFileAccessErr);
  EXPECT_NE(db->lastFileError().utf8().find("write-protected"), std::string::npos) << db->lastFileError().utf8();
  EXPECT_EQ(slurp(target.string()), "old content");
  EXPECT_TRUE(onlyFiles({"protected.dxf"}));
}

TEST_F(SafeSaveCases, NamesUpToTheLongestAFolderTakesSave) {
  for (size_t length : {size_t(251), size_t(252), size_t(253), size_t(254), size_t(255)}) {
    std::string name(length - 4, 'n');
    name += ".dxf";
    fs::path target = dir / name;
    ASSERT_EQ(save(target), eOk) << length << ": " << db->lastFileError().utf8();
    OdDbDatabasePtr back(new OdDbDatabase(false));
    EXPECT_EQ(back->readFile(OdString(target.string().c_str())), eOk) << length;
    EXPECT_TRUE(onlyFiles({name})) << length;
    fs::remove(target);
  }
}

TEST_F(SafeSaveCases, ALinkAsTheTargetNamesTheFileReplaced) {
  fs::path real = dir / "real.dxf";
  std::ofstream(real) << "old";
  fs::path link = dir / "link.dxf";
  fs::create_symlink(real, link);
  ASSERT_EQ(save(link), eOk) << db->lastFileError().utf8();
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(slurp(real.string()).rfind("  0\nSECTION", 0), 0u);
}

TEST_F(SafeSaveCases, NoNameIsAnError) {
  EXPECT_EQ(db->writeFile(OdString()), eNoFileName);
  EXPECT_FALSE(db->lastFileError().isEmpty());
}

}  // namespace
