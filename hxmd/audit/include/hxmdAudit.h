// AUDIT: checks the working drawing, fixing what it finds when the user
// asks. The checks and the fixes are the database's; the audit information
// object echoes every message on the command line and, with AUDITCTL on,
// writes it to the audit report beside the drawing (".adt").
#pragma once

#include <cstdio>

#include "DbAudit.h"

class OdDbDatabase;

class HxadAuditInfo : public OdDbAuditInfo {
 public:
  explicit HxadAuditInfo(OdDbDatabase* database);
  ~HxadAuditInfo() override;
  HxadAuditInfo(const HxadAuditInfo&) = delete;
  HxadAuditInfo& operator=(const HxadAuditInfo&) = delete;

  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override;
  void printInfo(const OdString& info) override;

  // The report written to, or null.
  bool hasReport() const { return m_report != nullptr; }
  const Message& getLastInfo() const { return m_last; }

 private:
  void writeLine(const OdString& line);

  OdDbDatabase* m_database;
  std::FILE* m_report = nullptr;
  Message m_last{};
};

// The report's path for a drawing file: its extension replaced by ".adt";
// empty for a drawing without a file name.
OdString hxmdAuditReportPath(const OdString& drawingPath);
// The error line of a report.
OdString hxmdAuditErrorLine(const OdString& name, const OdString& value, const OdString& validation,
                            const OdString& defaultValue, bool fixing);
