#include "lmutadsView.h"

#include <cmath>

#include "DbDatabase.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "GeExtents3d.h"
#include "HxApDocManager.h"
#include "hxdbUcs.h"
#include "lmutadsSysVar.h"
#include "resbuf.h"

namespace lmutads {

OdDbDatabase* curDocDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

int getCurViewDirection(OdGeVector3d& direction) {
  OdGePoint3d dir;
  if (getVar(L"VIEWDIR", dir) != RTNORM) return RTERROR;
  double in[3] = {dir.x, dir.y, dir.z}, out[3];
  if (!hxdbUcs2Wcs(in, out, true)) return RTERROR;
  OdGeVector3d v(out[0], out[1], out[2]);
  if (v.isZeroLength()) return RTERROR;
  direction = v.normal();
  return RTNORM;
}

namespace {

int displayMatrix(double twist, OdGeMatrix3d& matrix) {
  OdGeVector3d d;
  int r = getCurViewDirection(d);
  if (r != RTNORM) return r;
  matrix = OdGeMatrix3d::worldToPlane(d) * OdGeMatrix3d::rotation(twist, d, OdGePoint3d::kOrigin);
  return RTNORM;
}

void applyLinear(const OdGeMatrix3d& m, const double in[3], double out[3]) {
  double r[3];
  for (int i = 0; i < 3; ++i) r[i] = m(i, 0) * in[0] + m(i, 1) * in[1] + m(i, 2) * in[2];
  out[0] = r[0];
  out[1] = r[1];
  out[2] = r[2];
}

short tileMode(bool& ok) {
  short t = 0;
  ok = getVar(L"TILEMODE", t) == RTNORM;
  return t;
}

// The id of the current viewport: the active record of tiled model space,
// or the active viewport entity of the current layout.
OdDbObjectId currentViewportId() {
  OdDbDatabase* db = curDocDatabase();
  return db ? db->activeViewportId() : OdDbObjectId();
}

}  // namespace

int hxdbGetWcs2DcsMatrix(const OdDbViewport* viewport, OdGeMatrix3d& matrix) {
  if (!viewport) return RTERROR;
  return displayMatrix(viewport->twistAngle(), matrix);
}

int hxdbGetWcs2DcsMatrix(const OdDbViewportTableRecord* record, OdGeMatrix3d& matrix) {
  if (!record) return RTERROR;
  return displayMatrix(record->viewTwist(), matrix);
}

int hxdbWcs2Dcs(const OdGeMatrix3d& matrix, const double world[3], double display[3]) {
  applyLinear(matrix, world, display);
  return RTNORM;
}

int hxdbWcs2Dcs(const OdDbViewport* viewport, const double world[3], double display[3]) {
  OdGeMatrix3d m;
  int r = hxdbGetWcs2DcsMatrix(viewport, m);
  if (r != RTNORM) return r;
  return hxdbWcs2Dcs(m, world, display);
}

int hxdbWcs2Dcs(const OdDbViewportTableRecord* record, const double world[3], double display[3]) {
  OdGeMatrix3d m;
  int r = hxdbGetWcs2DcsMatrix(record, m);
  if (r != RTNORM) return r;
  return hxdbWcs2Dcs(m, world, display);
}

int hxdbUcs2Dcs(const OdDbViewport* viewport, const double ucs[3], double display[3]) {
  double w[3];
  if (!hxdbUcs2Wcs(ucs, w, false)) return RTERROR;
  return hxdbWcs2Dcs(viewport, w, display);
}

int hxdbUcs2Dcs(const OdDbViewportTableRecord* record, const double ucs[3], double display[3]) {
  double w[3];
  if (!hxdbUcs2Wcs(ucs, w, false)) return RTERROR;
  return hxdbWcs2Dcs(record, w, display);
}

bool getCurViewWcs2DcsMatrix(OdGeMatrix3d& matrix) {
  bool ok = false;
  short tile = tileMode(ok);
  if (!ok) return false;
  OdDbObjectPtr obj;
  if (tile == 1 || tile == 0) obj = currentViewportId().openObject(OdDb::kForRead);
  if (obj.isNull()) return false;
  int r = RTERROR;
  if (tile == 1) {
    if (auto rec = OdDbViewportTableRecord::cast(obj)) r = hxdbGetWcs2DcsMatrix(rec.get(), matrix);
  } else {
    if (auto vp = OdDbViewport::cast(obj)) r = hxdbGetWcs2DcsMatrix(vp.get(), matrix);
  }
  return r == RTNORM;
}

bool isWCSPntInScreen(const OdGePoint3d& point, bool fallback) {
  OdGePoint3d ctr;
  double size = 0.0;
  OdGePoint2d screen;
  OdGeMatrix3d m;
  if (getVar(L"VIEWCTR", ctr) != RTNORM || getVar(L"VIEWSIZE", size) != RTNORM ||
      getVar(L"SCREENSIZE", screen) != RTNORM || !getCurViewWcs2DcsMatrix(m) || screen.y == 0.0)
    return fallback;
  double uc[3] = {ctr.x, ctr.y, ctr.z}, wc[3];
  if (!hxdbUcs2Wcs(uc, wc, false)) return fallback;
  OdGePoint3d c = m * OdGePoint3d(wc[0], wc[1], wc[2]);
  double h = size / 2.0;
  double w = (screen.x / screen.y) * size / 2.0;
  OdGePoint3d q = m * point;
  return c.x - w < q.x && q.x < c.x + w && c.y - h < q.y && q.y < c.y + h;
}

bool IsPointExceedLimts(OdGePoint3d point) {
  OdDbDatabase* db = curDocDatabase();
  if (!db) return false;
  bool ok = false;
  short tile = tileMode(ok);
  if (!ok) return false;
  OdGePoint2d lo, hi;
  if (tile == 1) {
    lo = db->getLIMMIN();
    hi = db->getLIMMAX();
  } else if (tile == 0) {
    lo = db->getPLIMMIN();
    hi = db->getPLIMMAX();
  } else {
    return false;
  }
  short check = 1;
  if (getVar(L"LIMCHECK", check) == RTNORM && check == 0) return false;
  double in[3] = {point.x, point.y, point.z}, w[3] = {point.x, point.y, point.z};
  hxdbUcs2Wcs(in, w, false);
  return w[0] < lo.x || w[0] > hi.x || w[1] < lo.y || w[1] > hi.y;
}

void ViewPortRecord2viewRecord(const OdDbViewportTableRecord* source, OdDbViewTableRecord* view) {
  if (!source || !view) return;
  view->copyFrom(source);
  view->setTarget(source->target());
  view->setViewTwist(source->viewTwist());
  view->setCenterPoint(source->centerPoint());
  view->setHeight(source->height());
  view->setWidth(source->width());
  view->setViewDirection(source->viewDirection());
}

OdDbViewport* openCurViewPort(OdDb::OpenMode mode) {
  OdDbViewportPtr vp = OdDbViewport::cast(currentViewportId().openObject(mode));
  return vp.detach();
}

OdDbViewportTableRecord* openCurViewPortTableRecord(OdDb::OpenMode mode) {
  OdDbDatabase* db = curDocDatabase();
  if (!db) return nullptr;
  OdDbObjectId id = db->activeViewportId();
  OdDbViewportTableRecordPtr rec = OdDbViewportTableRecord::cast(id.openObject(mode));
  if (rec.isNull()) {
    // In a layout the model-space record still exists: the active one.
    OdDbViewportTablePtr table = db->getViewportTable();
    if (table.get()) rec = OdDbViewportTableRecord::cast(table->getAt(L"*Active", mode).get());
  }
  return rec.detach();
}

OdDbObjectId getCurrentSpaceId() {
  short tile = 1;
  if (getVar(L"TILEMODE", tile) == RTNORM && tile != 1) {
    OdDbObjectPtr vp = currentViewportId().openObject(OdDb::kForRead);
    return vp.isNull() ? OdDbObjectId() : vp->ownerId();
  }
  OdDbDatabase* db = curDocDatabase();
  return db ? db->currentSpaceId() : OdDbObjectId();
}

OdDbObjectId getCurrentPSpaceId(const OdDbDatabase* db) {
  short tile = 0;
  if (getVar(L"TILEMODE", tile) == RTNORM && tile == 1) return OdDbObjectId();
  const OdDbDatabase* d = db ? db : curDocDatabase();
  return d ? d->getPaperSpaceId() : OdDbObjectId();
}

void transformExtent(const OdGeMatrix3d& matrix, const OdDbExtents& box, OdDbExtents& result) {
  OdGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  OdGeExtents3d out;
  for (int i = 0; i < 8; ++i) {
    OdGePoint3d p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    out.addPoint(matrix * p);
  }
  result = out;
}

}  // namespace lmutads
