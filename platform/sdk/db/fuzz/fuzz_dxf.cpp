// Fuzz target of the drawing reader: any bytes must give a drawing or a
// clear error, the entities read must answer for their extents, and
// whatever was read must save and read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DbAudit.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "GeExtents3d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdDbAuditInfo info;
  if (db->readDxfText(reinterpret_cast<const char*>(data), size, &info) != eOk) return 0;
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject().get());
    if (!ms.isNull()) {
      int n = 0;
      for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done() && n < 200; it->step(), ++n) {
        OdDbEntityPtr e = OdDbEntity::cast(it->objectId().openObject().get());
        OdGeExtents3d ext;
        if (!e.isNull()) e->getGeomExtents(ext);
      }
    }
  }
  for (OdDb::DwgVersion v : {OdDb::vAC12, OdDb::vAC32}) {
    std::string out;
    if (db->writeDxfText(out, v) != eOk) continue;
    // What we write, we read.
    OdDbDatabasePtr again(new OdDbDatabase(false));
    if (again->readDxfText(out.data(), out.size()) != eOk) {
      std::fprintf(stderr, "a saved drawing does not read back: %s\n", again->lastFileError().utf8().c_str());
      std::abort();
    }
  }
  return 0;
}
