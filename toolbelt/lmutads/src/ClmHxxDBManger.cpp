#include "ClmHxxDBManger.h"

#include <cwchar>
#include <functional>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "Win32String.h"
#include "lmutadsDb.h"
#include "lmutadsFormat.h"
#include "lmutadsView.h"
#include "resbuf.h"

namespace {

// Walks the names of the current drawing's blocks until visit answers
// true; false when the walk found nothing or there is no drawing.
bool anyBlockName(const std::function<bool(const OdString&)>& visit) {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db) return false;
  OdDbBlockTablePtr table = db->getBlockTable(OdDb::kForRead);
  if (table.isNull()) return false;
  bool hit = false;
  OdDbSymbolTableIteratorPtr it = table->newIterator(true, true);
  for (it->start(true, true); !hit && !it->done(); it->step(true, true)) {
    OdDbObjectPtr rec;
    if (it->getRecordId().openObject(rec, OdDb::kForRead) != eOk) continue;
    OdDbSymbolTableRecordPtr named = OdDbSymbolTableRecord::cast(rec.get());
    OdString name;
    if (!named.isNull() && named->getName(name) == eOk) hit = visit(name);
    rec->close();
  }
  table->close();
  return hit;
}

bool blockExists(const wchar_t* name) {
  return anyBlockName([name](const OdString& n) { return _wcsicmp(n.c_str(), name) == 0; });
}

}  // namespace

bool isValidBTRName(const wchar_t* name) { return !blockExists(name ? name : L""); }

bool getValidBTRName(const wchar_t* base, wchar_t* out, size_t outSize) {
  if (!base || !out || outSize == 0) return false;
  for (unsigned n = 0;; ++n) {
    OdString candidate;
    candidate.format(L"%s%u", base, n);
    if (blockExists(candidate.c_str())) continue;
    if (size_t(candidate.getLength()) + 1 > outSize) return false;
    std::wmemcpy(out, candidate.c_str(), size_t(candidate.getLength()) + 1);
    return true;
  }
}

OdDbObjectId ClmHxxDBManger::postToDb(OdDbEntity*& entity, const wchar_t* blockName, OdDbDatabase* db, bool close) {
  return lmutads::postToDb(entity, blockName, db, close);
}

int ClmHxxDBManger::hxxdbAddEntityToDb(OdDbObjectId& id, OdDbEntity*& entity, wchar_t* blockName, OdDbDatabase* db) {
  id = postToDb(entity, blockName, db, true);
  return id.isNull() ? RTERROR : RTNORM;
}

int ClmHxxDBManger::hxxdbRToS(const double& value, const int&, int, wchar_t* buffer, unsigned size) {
  return lmutads::hxxdbRToS(value, -1, -1, buffer, size);
}
