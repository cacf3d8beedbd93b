#include "DbHostAppServices.h"

#include <sys/stat.h>

#include <cstdarg>

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "OdPrintConsole.h"
#include "RxObjectImpl.h"

ODDB_NO_CONS_DEFINE(OdDbHostAppServices, OdRxObject)

OdDbHostAppServices::OdDbHostAppServices() = default;
OdDbHostAppServices::~OdDbHostAppServices() = default;

static bool fileExists(const OdString& path) {
  struct stat st;
  return !path.isEmpty() && ::stat(path.utf8().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

OdString OdDbHostAppServices::findFile(const OdString& fileName, OdDbDatabase* pDb, FindFileHint) {
  if (fileName.isEmpty()) return OdString();
  OdString name(fileName);
  name.replace(L'\\', L'/');
  if (fileExists(name)) return name;
  OdString base = name;
  int slash = base.reverseFind(L'/');
  if (slash >= 0) base = base.mid(slash + 1);
  if (pDb && !pDb->getFilename().isEmpty()) {
    OdString dir = pDb->getFilename();
    dir.replace(L'\\', L'/');
    int s = dir.reverseFind(L'/');
    if (s >= 0) {
      OdString candidate = dir.left(s + 1) + base;
      if (fileExists(candidate)) return candidate;
    }
  }
  for (const auto& folder : m_supportPath) {
    OdString f = folder;
    f.replace(L'\\', L'/');
    if (!f.isEmpty() && f[f.getLength() - 1] != L'/') f += L'/';
    if (fileExists(f + base)) return f + base;
  }
  return OdString();
}

OdString OdDbHostAppServices::getErrorDescription(unsigned int code) { return OdString(odResultName(OdResult(code))); }

OdString OdDbHostAppServices::formatMessage(unsigned int messageId, ...) { return odFormatWide(L"Message %u", messageId); }

OdDbDatabasePtr OdDbHostAppServices::createDatabase(bool createDefaultDrawing, OdDb::MeasurementValue m) const {
  OdDbDatabasePtr db(new OdDbDatabase(createDefaultDrawing, m));
  return db;
}

OdDbDatabasePtr OdDbHostAppServices::readFile(const OdString& fileName, bool, bool, int, const OdString&) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdResult r = db->readFile(fileName);
  if (r != eOk) throw OdError(r);
  return db;
}

void OdDbHostAppServices::auditPrintReport(OdDbAuditInfo*, const OdString& line, int) const {
  odPrintConsoleString(line.c_str());
}

OdString OdDbHostAppServices::getLineTypeFile(OdDb::MeasurementValue m) const {
  return OdString(m == OdDb::kMetric ? L"acadiso.lin" : L"acad.lin");
}

namespace {
OdDbHostAppServices& defaultServices() {
  static OdStaticRxObject<OdDbHostAppServices> s;
  return s;
}
OdDbHostAppServices* g_services = nullptr;
}  // namespace

OdDbHostAppServices* oddbHostApplicationServices() { return g_services ? g_services : &defaultServices(); }

void odInitHostApp(OdDbHostAppServices* pServices) { g_services = pServices; }

void odInitialize(OdDbHostAppServices* pServices) {
  oddbInitClasses();
  odInitHostApp(pServices);
}

void odUninitialize() { g_services = nullptr; }
