#include "hxdbAnnotative.h"

#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbObject.h"
#include "resbuf.h"

namespace hxdb {

namespace {
const wchar_t kApp[] = L"AcadAnnotative";
}

// Any object, whether or not its class has the annotative protocol
// extension: the drawing's own reading of the extended data.
bool isAnnotative(const OdDbObject* obj) { return oddbAnnotativeXDataFlag(obj); }

void setAnnotative(OdDbObject* obj, bool annotative) {
  if (!obj) return;
  if (OdDbDatabase* db = obj->database()) db->newRegApp(kApp);
  resbuf* x = odutBuildList(1001, kApp, 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, annotative ? 1 : 0,
                            1002, L"}", 0);
  obj->setXData(x);
  odutRelRb(x);
}

}  // namespace hxdb
