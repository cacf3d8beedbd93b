// Round trips through the independent reader: drawings it writes open in
// the database and save back with the same entities and values, and
// drawings made here pass the same check. The reader's auditor must find no
// errors in anything saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DbAudit.h"
#include "DbDatabase.h"
#include "DbTestDrawing.h"

namespace fs = std::filesystem;

namespace {

const char* kPython = "/usr/bin/python3";

fs::path workDir() {
  fs::path d = fs::path(::testing::TempDir()) / "td_db_roundtrip";
  fs::create_directories(d);
  return d;
}

std::string script() { return std::string(HX_TEST_SOURCE_DIR) + "/tests/tools/dxf_check.py"; }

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
  std::string cmd = std::string(kPython) + " " + script() + " " + mode + " < " + in.string() + " > " + out.string() +
                    " 2>&1";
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

OdResult resave(const fs::path& from, const fs::path& to, OdDb::DwgVersion version = OdDb::kDHL_Unknown) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdDbAuditInfo info;
  OdResult r = db->readFile(OdString(from.string().c_str()), &info);
  if (r != eOk) return r;
  EXPECT_EQ(info.numErrors(), 0) << from << ":\n" << info.report().utf8();
  return db->writeFile(OdString(to.string().c_str()), OdDb::kDxf,
                       version == OdDb::kDHL_Unknown ? db->originalFileVersion() : version);
}

struct VersionCase {
  const char* name;
  OdDb::DwgVersion version;
};
const VersionCase kVersions[] = {{"r12", OdDb::vAC12}, {"r2000", OdDb::vAC15}, {"r2018", OdDb::vAC32}};

TEST(DxfRoundTrip, DrawingsOfTheIndependentReaderSaveBackUnchanged) {
  if (!readerAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  fs::path dir = workDir();
  std::string make = std::string(kPython) + " " + script() + " make " + dir.string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0);
  std::vector<std::string> pairs;
  for (const auto& v : kVersions) {
    fs::path a = dir / (std::string("ezdxf_") + v.name + ".dxf");
    fs::path b = dir / (std::string("ours_from_ezdxf_") + v.name + ".dxf");
    ASSERT_EQ(resave(a, b), eOk) << a;
    pairs.push_back(a.string() + "\t" + b.string());
  }
  expectAllOk(runChecker("compare", pairs), pairs.size());
}

TEST(DxfRoundTrip, DrawingsMadeHerePassTheSameCheck) {
  if (!readerAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  fs::path dir = workDir();
  OdDbDatabasePtr db = oddbtest::makeSampleDrawing();
  std::vector<std::string> pairs;
  for (const auto& v : kVersions) {
    fs::path a = dir / (std::string("scratch_") + v.name + ".dxf");
    fs::path b = dir / (std::string("scratch_again_") + v.name + ".dxf");
    ASSERT_EQ(db->writeFile(OdString(a.string().c_str()), OdDb::kDxf, v.version), eOk);
    ASSERT_EQ(resave(a, b), eOk);
    pairs.push_back(a.string() + "\t" + b.string());
  }
  expectAllOk(runChecker("compare", pairs), pairs.size());
  std::vector<std::string> files;
  for (const auto& p : pairs) files.push_back(p.substr(0, p.find('\t')));
  expectAllOk(runChecker("audit", files), files.size());
}

}  // namespace
