#include "hxmdAudit.h"

#include <ctime>
#include <string>

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"

OdString hxmdAuditReportPath(const OdString& drawingPath) {
  if (drawingPath.isEmpty()) return OdString();
  // The extension of the file's own name, whatever its length, gives way
  // to ".adt"; a name without one gets it appended.
  std::wstring path = drawingPath.c_str();
  size_t slash = path.find_last_of(L"/\\");
  size_t dot = path.rfind(L'.');
  if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) path.erase(dot);
  return OdString((path + L".adt").c_str());
}

OdString hxmdAuditErrorLine(const OdString& name, const OdString& value, const OdString& validation,
                            const OdString& defaultValue, bool fixing) {
  OdString line;
  if (!name.isEmpty()) line += name + L", ";
  if (!value.isEmpty()) line += value + L", ";
  if (!validation.isEmpty()) line += OdString(L"Validation: <") + validation + L">, ";
  if (!defaultValue.isEmpty())
    line += OdString(fixing ? L"Replaced by: <" : L"Default value is: <") + defaultValue + L">.";
  return line;
}

HxadAuditInfo::HxadAuditInfo(OdDbDatabase* database) : m_database(database) {
  resbuf ctl{};
  if (hxedGetVar(L"AUDITCTL", &ctl) != RTNORM || ctl.restype != RTSHORT || ctl.resval.rint == 0) return;
  OdString drawing = m_database ? m_database->getFilename() : OdString();
  OdString report = hxmdAuditReportPath(drawing);
  if (report.isEmpty()) return;
  m_report = std::fopen(report.utf8().c_str(), "w");
  if (!m_report) return;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char when[64] = {0};
  asctime_r(&local, when);
  std::string header = "   " + drawing.utf8() + "   " + when + "\n";
  std::fwrite(header.data(), 1, header.size(), m_report);
}

HxadAuditInfo::~HxadAuditInfo() {
  if (m_report) std::fclose(m_report);
}

void HxadAuditInfo::writeLine(const OdString& line) {
  // The text is shown as it is, never as a format.
  hxutPrintf(L"%s", line.c_str());
  if (m_report) {
    std::string text = line.utf8();
    std::fwrite(text.data(), 1, text.size(), m_report);
  }
}

void HxadAuditInfo::printInfo(const OdString& info) {
  OdDbAuditInfo::printInfo(info);
  m_last = Message{info, OdString(), OdString(), OdString(), false};
  writeLine(info + L"\n");
}

void HxadAuditInfo::printError(const OdString& name, const OdString& value, const OdString& validation,
                               const OdString& defaultValue) {
  OdDbAuditInfo::printError(name, value, validation, defaultValue);
  m_last = Message{name, value, validation, defaultValue, true};
  writeLine(hxmdAuditErrorLine(name, value, validation, defaultValue, fixErrors()) + L"\n");
}

void hxmdCmdAudit() {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  if (!db) return;
  KwlText keywords(10001, L"Yes No _Yes No");
  if (hxedInitGet(0, keywords.load()) != RTNORM) return;
  ResText prompt(32501, L"是否更正检测到的任何错误？[是(Y)/否(N)] <N>: ");
  wchar_t answer[2049] = {0};
  int r = hxedGetKword(prompt.load(), answer, 2049);
  if (r == RTCAN) return;
  bool fix = r == RTNORM && OdString(answer).iCompare(L"Yes") == 0;
  HxadAuditInfo info(db);
  info.setFixErrors(fix);
  db->auditDatabase(&info);
}
