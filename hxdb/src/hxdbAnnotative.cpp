#include "hxdbAnnotative.h"

#include "DbDatabase.h"
#include "DbObject.h"
#include "resbuf.h"

namespace hxdb {

namespace {
const wchar_t kApp[] = L"AcadAnnotative";
}

bool isAnnotative(const OdDbObject* obj) {
  if (!obj) return false;
  resbuf* x = obj->xData(kApp);
  bool on = false;
  // 1001 app, 1000 "AnnotativeData", 1002 "{", 1070 version, 1070 flag.
  int ints = 0;
  for (resbuf* rb = x; rb; rb = rb->rbnext)
    if (rb->restype == 1070 && ++ints == 2) on = rb->resval.rint != 0;
  odutRelRb(x);
  return on;
}

void setAnnotative(OdDbObject* obj, bool annotative) {
  if (!obj) return;
  if (OdDbDatabase* db = obj->database()) db->newRegApp(kApp);
  resbuf* x = odutBuildList(1001, kApp, 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, annotative ? 1 : 0,
                            1002, L"}", 0);
  obj->setXData(x);
  odutRelRb(x);
}

}  // namespace hxdb
