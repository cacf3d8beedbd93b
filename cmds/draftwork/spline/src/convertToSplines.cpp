// SPLINE's Object option: spline-fit 2D and 3D polylines become splines;
// DELOBJ says whether the polylines go.
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbObject.h"
#include "DbSpline.h"
#include "OdError.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsSysVar.h"
#include "splinecmd.h"

namespace {

// A polyline the option converts: one made of a spline frame.
bool isSplineFit(const OdDbObject* object) {
  if (const OdDb2dPolyline* p = OdDb2dPolyline::cast(object).get())
    return p->polyType() != OdDb::k2dSimplePoly && p->polyType() != OdDb::k2dFitCurvePoly;
  if (const OdDb3dPolyline* p = OdDb3dPolyline::cast(object).get()) return p->polyType() != OdDb::k3dSimplePoly;
  return false;
}

}  // namespace

void convertToSplines() {
  hxedPrompt(ResText(27249, L"\n选择要转换为样条曲线的对象 ..").load());
  RxSelectSet selection;
  if (selection.impliedSelect() != RxSelectSet::kSelSetNormal || selection.length() == 0) {
    selection.setFilterLockedLayer(true);
    selection.setRejectNonCurrentSpace(true);
    selection.setRejectPaperSpaceViewport(true);
    if (selection.userSelect() != RxSelectSet::kSelSetNormal) {
      if (selection.length() == 0) hxutPrintf(L"%s", ResText(27253, L"未找到对象。\n").load());
      return;
    }
  }
  const long selected = selection.length();
  long left = 0;
  for (long i = selected - 1; i >= 0; --i) {
    OdDbObjectId id;
    if (!selection.objectIdAt(i, id)) continue;
    OdDbObjectPtr object;
    try {
      if (oddbOpenObject(object, id, OdDb::kForWrite) != eOk) continue;
    } catch (const OdError&) {
      continue;
    }
    if (!isSplineFit(object.get())) {
      ++left;
      continue;
    }
    short delobj = 3;
    lmutads::getVar(L"DELOBJ", delobj);
    OdDbSplinePtr spline;
    // A polyline that gives no spline ends the option without a report.
    if (OdDbCurve::cast(object)->getSpline(spline) != eOk || spline.isNull()) return;
    if (delobj != 0) object->erase();
    OdDbEntity* entity = spline.detach();
    lmutads::postToDb(entity, nullptr, nullptr, true);
  }
  if (left == 0) return;
  hxutPrintf(L"%s", ResText(27250, L"\n只有样条曲线拟合的多段线可以转换为样条曲线。").load());
  if (left == 1 && selected == 1)
    hxutPrintf(L"%s", ResText(27252, L"\n无法转换选定的对象。").load());
  else
    hxutPrintf(ResText(27251, L"\n无法转换 %d 个选定的对象。").load(), int(left));
}
