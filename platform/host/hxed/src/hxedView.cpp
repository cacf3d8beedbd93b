// View changes of the notional screen.
#include <cmath>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbHostAppServices.h"
#include "GeExtents3d.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

struct View {
  double centre[3];
  double height;
};
std::vector<View>& previousViews() {
  static std::vector<View> v;
  return v;
}

// Sets the view so that the rectangle (view coordinates) fills the screen.
int showRect(double x0, double y0, double x1, double y1) {
  if (!(x1 >= x0) || !(y1 >= y0)) return RTERROR;
  int w = 0, h = 0;
  hxed::screenSize(w, h);
  double height = std::max(y1 - y0, (x1 - x0) * h / double(w));
  if (!(height > 1e-12) || !std::isfinite(height)) return RTERROR;
  View old;
  hxed::viewCentre(old.centre);
  old.height = hxed::viewHeight();
  previousViews().push_back(old);
  if (previousViews().size() > 10) previousViews().erase(previousViews().begin());
  double d[3] = {(x0 + x1) / 2, (y0 + y1) / 2, 0}, c[3];
  hxed::dcsToWcs(d, c);
  hxed::setView(c, height);
  return RTNORM;
}

bool extents(double& x0, double& y0, double& x1, double& y1) {
  OdDbDatabase* db = hxed::currentDatabase();
  if (!db) return false;
  OdSmartPtr<OdDbBlockTableRecord> space = oddbOpen<OdDbBlockTableRecord>(db->currentSpaceId());
  if (space.isNull()) return false;
  OdDbObjectIdArray ids;
  space->getEntityIds(ids);
  bool any = false;
  x0 = y0 = 1e300;
  x1 = y1 = -1e300;
  for (const auto& id : ids) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
    OdGeExtents3d e;
    if (ent.isNull() || ent->getGeomExtents(e) != eOk || !e.isValidExtents()) continue;
    for (int k = 0; k < 8; ++k) {
      double w[3] = {k & 1 ? e.maxPoint().x : e.minPoint().x, k & 2 ? e.maxPoint().y : e.minPoint().y,
                     k & 4 ? e.maxPoint().z : e.minPoint().z};
      double d[3];
      hxed::wcsToDcs(w, d);
      x0 = std::min(x0, d[0]);
      y0 = std::min(y0, d[1]);
      x1 = std::max(x1, d[0]);
      y1 = std::max(y1, d[1]);
      any = true;
    }
  }
  return any;
}

}  // namespace

int hxedZoomWindow(const ads_point corner1, const ads_point corner2) {
  if (!corner1 || !corner2) return RTERROR;
  double w1[3], w2[3], d1[3], d2[3];
  hxed::ucsToWcs(corner1, w1);
  hxed::ucsToWcs(corner2, w2);
  hxed::wcsToDcs(w1, d1);
  hxed::wcsToDcs(w2, d2);
  if (std::fabs(d1[0] - d2[0]) < 1e-12 || std::fabs(d1[1] - d2[1]) < 1e-12) return RTERROR;
  return showRect(std::min(d1[0], d2[0]), std::min(d1[1], d2[1]), std::max(d1[0], d2[0]), std::max(d1[1], d2[1]));
}

int hxedZoomCenter(const ads_point centre, double height) {
  if (!centre || !(height > 0) || !std::isfinite(height)) return RTERROR;
  double w[3], d[3];
  hxed::ucsToWcs(centre, w);
  hxed::wcsToDcs(w, d);
  int sw = 0, sh = 0;
  hxed::screenSize(sw, sh);
  double half = height / 2, halfW = half * sw / double(sh);
  return showRect(d[0] - halfW, d[1] - half, d[0] + halfW, d[1] + half);
}

int hxedZoomScale(double factor) {
  if (!(factor > 0) || !std::isfinite(factor)) return RTERROR;
  double c[3], u[3];
  hxed::viewCentre(c);
  hxed::wcsToUcs(c, u);
  return hxedZoomCenter(u, hxed::viewHeight() / factor);
}

int hxedZoomExtents() {
  double x0, y0, x1, y1;
  if (!extents(x0, y0, x1, y1)) return RTERROR;
  // A margin, so that objects on the edge stay inside.
  double mx = std::max(1e-6, (x1 - x0) * 0.02), my = std::max(1e-6, (y1 - y0) * 0.02);
  return showRect(x0 - mx, y0 - my, x1 + mx, y1 + my);
}

int hxedZoomAll() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = extents(x0, y0, x1, y1);
  double lo[3] = {0, 0, 0}, hi[3] = {420, 297, 0};
  hxed::varPoint(L"LIMMIN", lo);
  hxed::varPoint(L"LIMMAX", hi);
  if (!any) {
    x0 = lo[0], y0 = lo[1], x1 = hi[0], y1 = hi[1];
  } else {
    x0 = std::min(x0, lo[0]), y0 = std::min(y0, lo[1]), x1 = std::max(x1, hi[0]), y1 = std::max(y1, hi[1]);
  }
  return showRect(x0, y0, x1, y1);
}

int hxedZoomPrevious() {
  if (previousViews().empty()) return RTERROR;
  View v = previousViews().back();
  previousViews().pop_back();
  hxed::setView(v.centre, v.height);
  return RTNORM;
}

int hxedInitDialog(int) { return RTNORM; }

OdString hxadErrorStatusText(int result) {
  return oddbHostApplicationServices()->getErrorDescription(unsigned(result));
}

void* hxedGetIDispatch(bool) { return nullptr; }
