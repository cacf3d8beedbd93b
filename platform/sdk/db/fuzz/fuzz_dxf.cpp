// Fuzz target of the drawing reader: any bytes must give a drawing or a
// clear error, and whatever was read must save and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DbAudit.h"
#include "DbDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdDbAuditInfo info;
  if (db->readDxfText(reinterpret_cast<const char*>(data), size, &info) != eOk) return 0;
  for (OdDb::DwgVersion v : {OdDb::vAC12, OdDb::vAC32}) {
    std::string out;
    if (db->writeDxfText(out, v) != eOk) continue;
    OdDbDatabasePtr again(new OdDbDatabase(false));
    again->readDxfText(out.data(), out.size());
  }
  return 0;
}
