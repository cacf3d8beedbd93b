#include "HxEdViews.h"

#include "DbDatabase.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "GeMatrix3d.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {
HxEdScaleListEditDialogFun g_scaleListEditor = nullptr;
}

OdDbObjectId hxedGetCurViewportObjectId() {
  OdDbDatabase* db = hxed::currentDatabase();
  if (!db || db->getTILEMODE()) return OdDbObjectId();
  return db->activeViewportId();
}

int hxedSetCurrentView(const OdDbViewTableRecord* view, OdDbViewport* viewport) {
  if (!view) return RTERROR;
  OdGeVector3d direction = view->viewDirection();
  if (direction.isZeroLength()) direction = OdGeVector3d::kZAxis;
  if (viewport) {
    viewport->setViewDirection(direction);
    viewport->setViewCenter(view->centerPoint());
    viewport->setViewHeight(view->height());
    viewport->setTwistAngle(view->viewTwist());
    return RTNORM;
  }
  // The record's centre lies in its view plane through the target, with
  // the plane's axes turned by the twist.
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(direction) *
                         OdGeMatrix3d::rotation(-view->viewTwist(), OdGeVector3d::kZAxis);
  OdGePoint3d centre(view->centerPoint().x, view->centerPoint().y, 0);
  centre.transformBy(toWorld);
  centre += view->target().asVector();
  double c[3] = {centre.x, centre.y, centre.z};
  hxed::setView(c, view->height());
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = view->viewTwist();
  hxedSetVarEx(L"VIEWTWIST", &rb, true);
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = direction.x;
  rb.resval.rpoint[1] = direction.y;
  rb.resval.rpoint[2] = direction.z;
  hxedSetVarEx(L"VIEWDIR", &rb, true);
  return RTNORM;
}

void setScaleListEditDialogFun(HxEdScaleListEditDialogFun fun) { g_scaleListEditor = fun; }
HxEdScaleListEditDialogFun scaleListEditDialogFun() { return g_scaleListEditor; }
