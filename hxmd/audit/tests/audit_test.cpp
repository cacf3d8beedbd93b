// AUDIT and its report: the lines it writes, where the report goes, and
// what the audit finds and fixes in a drawing with a broken reference.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbSymbolTable.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdAudit.h"
#include "hxmdModule.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(AuditReport, ErrorLines) {
  struct Case {
    const wchar_t *name, *value, *validation, *defaultValue;
    bool fixing;
    const wchar_t* line;
  } cases[] = {
      {L"Layer 5", L"Color 300", L"1..256", L"7", false, L"Layer 5, Color 300, Validation: <1..256>, Default value is: <7>."},
      {L"Layer 5", L"Color 300", L"1..256", L"7", true, L"Layer 5, Color 300, Validation: <1..256>, Replaced by: <7>."},
      {L"Line", L"", L"Invalid layer", L"0", true, L"Line, Validation: <Invalid layer>, Replaced by: <0>."},
      {L"Owner", L"", L"", L"", false, L"Owner, "},
      {L"", L"", L"", L"", true, L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hxmdAuditErrorLine(c.name, c.value, c.validation, c.defaultValue, c.fixing), OdString(c.line))
        << OdString(c.line).utf8();
}

TEST(AuditReport, ReportPathBesideTheDrawing) {
  struct Case {
    const wchar_t *drawing, *report;
  } cases[] = {{L"/d/plan.dwg", L"/d/plan.adt"},
               {L"/d/plan.dxf", L"/d/plan.adt"},
               {L"/d.x/plan", L"/d.x/plan.adt"},
               {L"/d/plan.drawing", L"/d/plan.adt"},
               {L"", L""}};
  for (const Case& c : cases) EXPECT_EQ(hxmdAuditReportPath(c.drawing), OdString(c.report)) << OdString(c.drawing).utf8();
}

class Audit : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hxmd-audit-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    // A drawing with a line on a layer that is then erased under it.
    OdDbDatabasePtr db(new OdDbDatabase(true));
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
    layer->setName(L"DOOMED");
    OdDbObjectId layerId = db->getLayerTable(OdDb::kForWrite)->add(layer.get());
    OdDbLinePtr line = OdDbLine::createObject();
    line->setDatabaseDefaults(db.get());
    line->setEndPoint(OdGePoint3d(5, 0, 0));
    line->setLayer(layerId);
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    lineHandle = ms->appendOdDbEntity(line.get()).getHandle();
    drawing = dir / "plan.dxf";
    ASSERT_EQ(db->writeFile(drawing.string().c_str(), OdDb::kDxf), eOk);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void start(HxEdTestHost& host) {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    ASSERT_FALSE(host.failed());
    // The drawing's layer goes while the line still uses it.
    OdDbObjectId layerId;
    host.database()->getLayerTable()->getAt(L"DOOMED", layerId);
    layerId.safeOpenObject(OdDb::kForWrite)->erase(true);
  }
  OdString lineLayer(HxEdTestHost& host) {
    OdDbObjectId id = host.database()->getOdDbObjectId(lineHandle);
    OdDbEntityPtr e = id.safeOpenObject();
    return e->layer();
  }

  fs::path dir, drawing;
  OdDbHandle lineHandle;
};

TEST_F(Audit, NoReportWithAuditctlOff) {
  HxEdTestHost host(OdString(drawing.string().c_str()).c_str());
  start(host);
  hxedSetVarI(L"AUDITCTL", 0);
  HxEdRunResult r = host.run(L"AUDIT", {L"N"});
  EXPECT_TRUE(r.transcript.find(L"DOOMED") != std::wstring::npos ||
              r.transcript.find(L"Invalid layer") != std::wstring::npos)
      << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(fs::exists(dir / "plan.adt"));
  // Not fixed: the line still names the erased layer.
  EXPECT_NE(lineLayer(host), OdString(L"0"));
  hxmdUnloadStep();
}

TEST_F(Audit, ReportWithHeaderErrorsAndFixes) {
  HxEdTestHost host(OdString(drawing.string().c_str()).c_str());
  start(host);
  hxedSetVarI(L"AUDITCTL", 1);
  HxEdRunResult r = host.run(L"AUDIT", {L"y"});
  EXPECT_TRUE(r.transcript.find(L"Validation: <Invalid layer>, Replaced by: <0>.") != std::wstring::npos)
      << OdString(r.transcript.c_str()).utf8();
  EXPECT_EQ(lineLayer(host), OdString(L"0"));
  std::string report = readFile(dir / "plan.adt");
  std::istringstream lines(report);
  std::string first, second, rest;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(first.rfind("   " + drawing.string() + "   ", 0), 0u) << report;
  EXPECT_EQ(second, "") << report;
  EXPECT_NE(report.find("Validation: <Invalid layer>, Replaced by: <0>.\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Errors found: 1, fixed: 1\n"), std::string::npos) << report;

  // A second audit writes the report anew; a text with a percent sign
  // stays as it is, on the command line and in the file.
  {
    HxadAuditInfo info(host.database());
    info.printInfo(L"100% checked %s %d");
  }
  report = readFile(dir / "plan.adt");
  EXPECT_EQ(report.find("Invalid layer"), std::string::npos);
  EXPECT_NE(report.find("100% checked %s %d\n"), std::string::npos) << report;
  EXPECT_NE(host.transcript().find(L"100% checked %s %d"), std::wstring::npos);
  hxmdUnloadStep();
}

TEST_F(Audit, CancelEndsWithoutAnAudit) {
  HxEdTestHost host(OdString(drawing.string().c_str()).c_str());
  start(host);
  hxedSetVarI(L"AUDITCTL", 1);
  host.run(L"AUDIT", {L"^C"});
  EXPECT_FALSE(fs::exists(dir / "plan.adt"));
  hxmdUnloadStep();
}

}  // namespace
