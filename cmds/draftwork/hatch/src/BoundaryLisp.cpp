// The LISP function BPOLY and the hatch family's part of the module
// start-up: the boundary and hatch-palette functions and the hatch
// watchers.
#include "BoundaryServices.h"

#include "DbDatabase.h"
#include "GeVector3d.h"
#include "HatchServices.h"
#include "ModuleRegistry.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

int lispBpoly(resbuf* args) {
  if (!args) {
    CHxSubBoundaryCmd cmd;
    cmd.execute();
    hxedRetVoid();
    return RTNORM;
  }
  if (args->restype != RTPOINT && args->restype != RT3DPOINT) {
    hxedRetNil();
    return RTNORM;
  }
  CHxHatchLoopBuilder builder(true);
  OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  double ucs[3] = {args->resval.rpoint[0], args->resval.rpoint[1],
                   args->restype == RT3DPOINT ? args->resval.rpoint[2] : 0.0};
  double wcs[3] = {0, 0, 0};
  hxdbUcs2Wcs(ucs, wcs, false);
  OdDbObjectIdArray ids;
  if (builder.pickBoundaryAtPoint(normal, ids, false, OdGePoint3d(wcs[0], wcs[1], wcs[2])) != kPickFound) {
    hxedPrompt(ResText(20898, L"\n点在边界之外。").load());
    hxedRetNil();
    return RTNORM;
  }
  if (!builder.canConvertToPolylines()) {
    hxedRetNil();
    return RTNORM;
  }
  short plinetype = 1;
  resbuf rb{};
  if (hxedGetVar(L"PLINETYPE", &rb) == RTNORM && rb.restype == RTSHORT) plinetype = rb.resval.rint;
  double elevation = getCurrentUcsWithElevation();
  OdDbObjectIdArray created;
  builder.createBoundaryEntities(created, normal, true, plinetype > 0, true, OdGeContext::gTol, elevation);
  if (created.isEmpty()) {
    hxedRetNil();
    return RTNORM;
  }
  ads_name name;
  oddbGetAdsName(name, created[0]);
  hxedRetName(name, 0);
  return RTNORM;
}

}  // namespace

DW_DEFINE_LISP_FUNCTION(1, L"BPOLY", lispBpoly)
DW_DEFINE_FUNCTION(L"CreateBoundaryFun", createBoundaryService, kStartFunctions + 2, kUnloadFunctions + 2)
DW_DEFINE_FUNCTION(L"HatchPalletteDialogFun", showHatchPatternPalette, kStartFunctions + 3, kUnloadFunctions + 3)
DW_ON_START(kStartHatchWatchers, attachHatchWatchers)
DW_ON_UNLOAD(kUnloadHatchWatchers, detachHatchWatchers)
