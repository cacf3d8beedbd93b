#include "PlanView.h"

#include <cmath>

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbUCSTable.h"
#include "DbViewTable.h"
#include "EdVarHelpers.h"
#include "HxEdViews.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

namespace {

bool readExtents(OdGePoint3d& extMin, OdGePoint3d& extMax) {
  return edGetVarPoint3d(L"EXTMIN", extMin) == RTNORM && edGetVarPoint3d(L"EXTMAX", extMax) == RTNORM;
}

void screenSize(double& width, double& height) {
  width = height = 1.0;
  double x = 0, y = 0;
  if (edGetVarPoint2d(L"SCREENSIZE", x, y) == RTNORM) {
    width = x;
    height = y;
  }
}

OdGePoint3d ucsToWcs(const OdGePoint3d& p, bool vector = false) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {0, 0, 0};
  hxdbUcs2Wcs(in, out, vector);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d wcsToUcs(const OdGePoint3d& p, bool vector = false) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {0, 0, 0};
  hxdbWcs2Ucs(in, out, vector);
  return OdGePoint3d(out[0], out[1], out[2]);
}

// Shows the view through a view record made current in the host; the
// centre is in the view's own axes (the record's target is the origin).
void showView(const OdGeMatrix3d&, const OdGePoint2d& centre, double height, double twist,
              const OdGeVector3d& direction, double width = 0.0) {
  OdDbViewTableRecordPtr record = OdDbViewTableRecord::createObject();
  record->setCenterPoint(centre);
  record->setHeight(height);
  if (width > 0) record->setWidth(width);
  record->setViewTwist(twist);
  record->setViewDirection(direction);
  hxedSetCurrentView(record.get(), nullptr);
}

void fitPlan(const OdGeMatrix3d& cs, double viewHeight, double viewWidth, double margin, bool alwaysCentre) {
  OdGeVector3d x = cs.getCsXAxis(), z = cs.getCsZAxis();
  OdGeMatrix3d view = viewTransformOf(x, z);
  OdGePoint2d centre = extentsCentreInView(view);
  double height = 1, width = 1;
  fitExtentsToView(view, height, width, viewHeight, viewWidth, margin);
  OdGePoint3d extMin, extMax;
  bool haveExtents = readExtents(extMin, extMax) && extMax.x > extMin.x;
  if (!haveExtents && !alwaysCentre) {
    // Without extents the centre stays where it is.
    double vs = 1;
    edGetVarReal(L"VIEWSIZE", vs);
    OdGePoint3d ctr;
    edGetVarPoint3d(L"VIEWCTR", ctr);
    OdGePoint3d w = ucsToWcs(ctr);
    w.transformBy(view);
    centre.set(w.x, w.y);
  }
  showView(view, centre, height, twistAngleOf(z, x), z, width);
}

}  // namespace

double twistAngleOf(const OdGeVector3d& z, const OdGeVector3d& x) {
  if (z.isZeroLength() || x.isZeroLength()) return 0.0;
  return x.angleTo(z.perpVector(), z);
}

OdGeMatrix3d viewTransformOf(const OdGeVector3d& x, const OdGeVector3d& z) {
  OdGeMatrix3d m = OdGeMatrix3d::worldToPlane(z);
  OdGeMatrix3d r = OdGeMatrix3d::rotation(twistAngleOf(z, x), OdGeVector3d::kZAxis);
  return r * m;
}

OdGePoint2d extentsCentreInView(const OdGeMatrix3d& view) {
  OdGePoint3d extMin, extMax;
  readExtents(extMin, extMax);
  OdGePoint3d c((extMin.x + extMax.x) / 2, (extMin.y + extMax.y) / 2, (extMin.z + extMax.z) / 2);
  c.transformBy(view);
  return OdGePoint2d(c.x, c.y);
}

void fitBoxToView(const OdGePoint3d& extMin, const OdGePoint3d& extMax, const OdGeMatrix3d& view, double& height,
                  double& width, double viewHeight, double viewWidth, double margin) {
  // No extents, or a view without area: nothing to divide by.
  if (extMin.x > extMax.x || !(viewHeight > 0) || !(viewWidth > 0)) {
    height = width = 1.0;
    return;
  }
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < 8; ++i) {
    OdGePoint3d p((i & 1) ? extMax.x : extMin.x, (i & 2) ? extMax.y : extMin.y, (i & 4) ? extMax.z : extMin.z);
    p.transformBy(view);
    if (i == 0) {
      minX = maxX = p.x;
      minY = maxY = p.y;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  double H = maxY - minY, W = maxX - minX;
  double b = viewHeight, c = viewWidth, m = margin;
  double v = H / b, h = W / c;
  if (v < 1e-6) {
    height = W * b / c + h * m;
    width = height * c / b;
  } else if (v > h) {
    width = H * c / b + v * m;
    height = width * b / c;
  } else {
    height = W * b / c + v * m;
    width = height * c / b;
  }
}

void fitExtentsToView(const OdGeMatrix3d& view, double& height, double& width, double viewHeight, double viewWidth,
                      double margin) {
  OdGePoint3d extMin, extMax;
  if (!readExtents(extMin, extMax)) {
    height = width = 1.0;
    return;
  }
  fitBoxToView(extMin, extMax, view, height, width, viewHeight, viewWidth, margin);
}

void fitModelViewToExtents(const OdGeMatrix3d& coordSystem) {
  double c = 1, b = 1;
  screenSize(c, b);
  fitPlan(coordSystem, b, c, 5.0, false);
}

// The console shows paper space through the same notional screen; the
// current viewport's own size comes with viewports.
void fitViewportToExtents(const OdGeMatrix3d& coordSystem) {
  double c = 1, b = 1;
  screenSize(c, b);
  fitPlan(coordSystem, b, c, 0.5, false);
}

void planViewOfCoordSystem(const OdGeMatrix3d& coordSystem) {
  OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
  short tilemode = 1;
  edGetVarShort(L"TILEMODE", tilemode);
  if (!db || tilemode == 1)
    fitModelViewToExtents(coordSystem);
  else
    fitViewportToExtents(coordSystem);
}

void viewCurrentUcsExtents() {
  OdGeMatrix3d ucs;
  if (!hxedGetCurrentUCS(ucs)) return;
  planViewOfCoordSystem(ucs);
}

void planViewOfWorld() { planViewOfCoordSystem(OdGeMatrix3d::kIdentity); }

void planViewOfUcsRecord(const OdDbUCSTableRecord* record) {
  if (!record) {
    viewCurrentUcsExtents();
    return;
  }
  OdGeVector3d x = record->xAxis(), y = record->yAxis();
  OdGeMatrix3d cs;
  cs.setCoordSystem(record->origin(), x, y, x.crossProduct(y));
  double c = 1, b = 1;
  screenSize(c, b);
  fitPlan(cs, b, c, 5.0, true);
}

namespace {

// The current view's world-to-display transform and its inverse; answers the
// view's height (VIEWSIZE), 1 when it cannot be read.
double currentDcs(OdGeMatrix3d& toDcs, OdGeMatrix3d& back) {
  lmutads::getCurViewWcs2DcsMatrix(toDcs);
  back = toDcs.inverse();
  double size = 1;
  edGetVarReal(L"VIEWSIZE", size);
  return size;
}

// Draws each stroke as a temporary vector until one fails.
template <size_t N>
int drawStrokes(const OdGePoint3d (&strokes)[N][2]) {
  int r = RTNORM;
  for (const auto& st : strokes) {
    ads_point a = {st[0].x, st[0].y, st[0].z}, b = {st[1].x, st[1].y, st[1].z};
    r = hxedGrDraw(a, b, -1, 0);
    if (r != RTNORM) break;
  }
  return r;
}

}  // namespace

int drawCrossMarker(const OdGePoint3d& point) {
  OdGeMatrix3d toDcs, back;
  double size = currentDcs(toDcs, back);
  double s = size / 25.0;
  OdGePoint3d d = ucsToWcs(point);
  d.transformBy(toDcs);
  auto fromDcs = [&](double x, double y) {
    OdGePoint3d p(x, y, d.z);
    p.transformBy(back);
    return wcsToUcs(p);
  };
  const OdGePoint3d strokes[2][2] = {{fromDcs(d.x - s / 2, d.y + s / 2), fromDcs(d.x + s / 2, d.y - s / 2)},
                                     {fromDcs(d.x - s / 2, d.y - s / 2), fromDcs(d.x + s / 2, d.y + s / 2)}};
  return drawStrokes(strokes);
}

int drawArrowMarker(const OdGePoint3d& point, const OdGeVector3d& direction) {
  OdGeMatrix3d toDcs, back;
  double size = currentDcs(toDcs, back);
  double len = size / 8.0;
  OdGePoint3d p = ucsToWcs(point);
  p.transformBy(toDcs);
  OdGePoint3d dv = ucsToWcs(OdGePoint3d(direction.x, direction.y, direction.z), true);
  OdGeVector3d d(dv.x, dv.y, dv.z);
  d.transformBy(toDcs);
  d.z = 0;
  if (d.isZeroLength()) return RTERROR;
  d.normalize();
  OdGePoint3d base(p.x, p.y, 0);
  OdGePoint3d tail = base - d * (len / 2), tip = base + d * (len / 2);
  OdGeVector3d r1 = d, r2 = d;
  r1.rotateBy(M_PI / 6, OdGeVector3d::kZAxis);
  r2.rotateBy(-M_PI / 6, OdGeVector3d::kZAxis);
  OdGePoint3d h1 = tip - r1.normal() * (len / 6), h2 = tip - r2.normal() * (len / 6);
  auto back3 = [&](OdGePoint3d q) {
    q.z = p.z;
    q.transformBy(back);
    return wcsToUcs(q);
  };
  const OdGePoint3d strokes[3][2] = {{back3(tail), back3(tip)}, {back3(h1), back3(tip)}, {back3(h2), back3(tip)}};
  return drawStrokes(strokes);
}

int redrawAll() { return hxedRedraw(nullptr, 1); }
