// The drawing interfaces' default primitives, written in terms of the few
// every drawing context must provide (polylines, polygons, circles, arcs,
// text). A vectorizer overrides them all; simple contexts (recorders,
// extents collectors) get sensible drawings without writing them.
#include <cmath>

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "GeCircArc3d.h"
#include "GeExtents3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeNurbCurve3d.h"
#include "GiContext.h"
#include "GiTextStyle.h"
#include "GiViewport.h"
#include "GiWorldDraw.h"
#include "OdError.h"
#include "RxClass.h"

// The interfaces the database's drawing code calls through are defined
// with the database, so it links without the graphics library.
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiContext, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiSelfGdiDrawable, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiMetafile, OdRxObject)

namespace {

// Points along a curve between two parameters, enough that the chord of a
// step stays within a thousandth of the curve's size: contexts without a
// view have no pixel size to tessellate to.
void sampleCurve(const OdGeCurve3d& curve, double t0, double t1, OdGePoint3dArray& pts) {
  OdGeExtents3d ext;
  const int probe = 16;
  for (int i = 0; i <= probe; ++i) ext.addPoint(curve.evaluate(t0 + (t1 - t0) * i / probe, 0, nullptr));
  double size = ext.diagonal().length();
  double dev = size > 0 ? size * 1e-3 : 1e-6;
  // Conservative count from the curve length and the deviation.
  double len = 0;
  OdGePoint3d prev = curve.evaluate(t0, 0, nullptr);
  for (int i = 1; i <= probe; ++i) {
    OdGePoint3d p = curve.evaluate(t0 + (t1 - t0) * i / probe, 0, nullptr);
    len += p.distanceTo(prev);
    prev = p;
  }
  int n = int(std::ceil(len / std::sqrt(8.0 * dev * std::max(size, 1e-12)) * 2.0));
  n = std::max(8, std::min(n, 4096));
  pts.clear();
  for (int i = 0; i <= n; ++i) pts.append(curve.evaluate(t0 + (t1 - t0) * i / n, 0, nullptr));
}

}  // namespace

void OdGiGeometry::circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3) {
  OdGeCircArc3d arc;
  arc.set(p1, p2, p3);
  circle(arc.center(), arc.radius(), arc.normal());
}

void OdGiGeometry::circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                               OdGiArcType arcType) {
  OdGeCircArc3d arc;
  arc.set(p1, p2, p3);
  OdGeVector3d start = p1 - arc.center();
  double sweep = arc.endAng() - arc.startAng();
  circularArc(arc.center(), arc.radius(), arc.normal(), start, sweep, arcType);
}

void OdGiGeometry::ellipArc(const OdGeEllipArc3d& arc, const OdGePoint3d* endPointsOverrides, OdGiArcType) {
  OdGePoint3dArray pts;
  sampleCurve(arc, arc.startAng(), arc.endAng(), pts);
  if (endPointsOverrides && pts.size() >= 2) {
    pts[0] = endPointsOverrides[0];
    pts[pts.size() - 1] = endPointsOverrides[1];
  }
  polyline(OdInt32(pts.size()), pts.asArrayPtr());
}

void OdGiGeometry::pline(const OdGiPolyline& pl, OdUInt32 fromIndex, OdUInt32 numSegs) {
  unsigned int n = pl.numVerts();
  if (n == 0) return;
  unsigned int segs = pl.isClosed() ? n : n - 1;
  if (numSegs == 0 || fromIndex + numSegs > segs) numSegs = segs > fromIndex ? segs - fromIndex : 0;
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pl.normal());
  OdGeVector3d normal = pl.normal();
  auto at = [&](unsigned int i) {
    OdGePoint2d p;
    pl.getPointAt(i % n, p);
    return OdGePoint3d(p.x, p.y, pl.elevation()).transformBy(toWorld);
  };
  OdGePoint3dArray run;
  auto flush = [&]() {
    if (run.size() >= 2) polyline(OdInt32(run.size()), run.asArrayPtr(), &normal, pl.baseSubEntMarker());
    run.clear();
  };
  for (unsigned int i = fromIndex; i < fromIndex + numSegs; ++i) {
    OdGePoint3d a = at(i), b = at(i + 1);
    double bulge = pl.getBulgeAt(i);
    if (std::fabs(bulge) > 1e-12 && a.distanceTo(b) > 1e-12) {
      flush();
      double sweep = 4 * std::atan(bulge);
      OdGeVector3d chord = b - a;
      double half = chord.length() / 2;
      double r = half / std::sin(std::fabs(sweep) / 2);
      OdGeVector3d toCenter = normal.crossProduct(chord).normal() * (r * std::cos(std::fabs(sweep) / 2));
      if (sweep < 0) toCenter = -toCenter;
      OdGePoint3d center = a + chord / 2 + toCenter;
      OdGeVector3d nrm = sweep > 0 ? normal : -normal;
      circularArc(center, r, nrm, a - center, std::fabs(sweep));
      continue;
    }
    if (run.isEmpty()) run.append(a);
    run.append(b);
  }
  flush();
}

void OdGiGeometry::nurbs(const OdGeNurbCurve3d& curve) {
  OdGeInterval iv;
  curve.getInterval(iv);
  OdGePoint3dArray pts;
  sampleCurve(curve, iv.lowerBound(), iv.upperBound(), pts);
  polyline(OdInt32(pts.size()), pts.asArrayPtr());
}

void OdGiGeometry::xline(const OdGePoint3d& p1, const OdGePoint3d& p2) {
  // Without a view an infinite line is drawn as a long segment.
  OdGeVector3d d = p2 - p1;
  if (d.isZeroLength()) return;
  d.normalize();
  OdGePoint3d pts[2] = {p1 - d * 1e6, p1 + d * 1e6};
  polyline(2, pts);
}

void OdGiGeometry::ray(const OdGePoint3d& base, const OdGePoint3d& through) {
  OdGeVector3d d = through - base;
  if (d.isZeroLength()) return;
  d.normalize();
  OdGePoint3d pts[2] = {base, base + d * 1e6};
  polyline(2, pts);
}

void OdGiGeometry::worldLine(const OdGePoint3d points[2]) {
  OdGeMatrix3d toModel = getWorldToModelTransform();
  OdGePoint3d pts[2] = {points[0], points[1]};
  pts[0].transformBy(toModel);
  pts[1].transformBy(toModel);
  polyline(2, pts);
}

void OdGiGeometry::polypoint(OdInt32 n, const OdGePoint3d* pts, const OdCmEntityColor*, const OdCmTransparency*,
                             const OdGeVector3d*, const OdGsMarker* markers, OdInt32) {
  for (OdInt32 i = 0; pts && i < n; ++i) {
    OdGePoint3d dot[2] = {pts[i], pts[i]};
    polyline(2, dot, nullptr, markers ? markers[i] : -1);
  }
}

void OdGiGeometry::rowOfDots(OdInt32 n, const OdGePoint3d& start, const OdGeVector3d& step) {
  for (OdInt32 i = 0; i < n; ++i) {
    OdGePoint3d p = start + step * double(i);
    OdGePoint3d dot[2] = {p, p};
    polyline(2, dot);
  }
}

void OdGiGeometry::mesh(OdInt32 rows, OdInt32 cols, const OdGePoint3d* v, const OdGiEdgeData*, const OdGiFaceData*,
                        const OdGiVertexData*) {
  if (!v || rows < 1 || cols < 1) return;
  OdGePoint3dArray run;
  for (OdInt32 r = 0; r < rows; ++r) {
    run.clear();
    for (OdInt32 c = 0; c < cols; ++c) run.append(v[r * cols + c]);
    if (run.size() >= 2) polyline(OdInt32(run.size()), run.asArrayPtr());
  }
  for (OdInt32 c = 0; c < cols; ++c) {
    run.clear();
    for (OdInt32 r = 0; r < rows; ++r) run.append(v[r * cols + c]);
    if (run.size() >= 2) polyline(OdInt32(run.size()), run.asArrayPtr());
  }
}

void OdGiGeometry::shell(OdInt32 nv, const OdGePoint3d* v, OdInt32 faceListSize, const OdInt32* faceList,
                         const OdGiEdgeData*, const OdGiFaceData*, const OdGiVertexData*) {
  if (!v || !faceList) return;
  OdGePoint3dArray face;
  for (OdInt32 i = 0; i < faceListSize;) {
    OdInt32 count = std::abs(faceList[i++]);
    face.clear();
    for (OdInt32 k = 0; k < count && i < faceListSize; ++k, ++i) {
      OdInt32 idx = faceList[i];
      if (idx >= 0 && idx < nv) face.append(v[idx]);
    }
    if (face.size() >= 2) {
      face.append(face[0]);
      polyline(OdInt32(face.size()), face.asArrayPtr());
    }
  }
}

void OdGiGeometry::text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                        const OdChar* msg, OdInt32 length, bool, const OdGiTextStyle* pStyle) {
  OdString s = length < 0 || !msg ? OdString(msg ? msg : L"") : OdString(msg, length);
  double h = pStyle ? pStyle->textSize() : 1.0;
  double w = pStyle ? pStyle->xScale() : 1.0;
  double o = pStyle ? pStyle->obliquingAngle() : 0.0;
  text(position, normal, direction, h, w, o, s);
}

void OdGiViewportGeometry::polylineEye(OdUInt32 n, const OdGePoint3d* pts) {}
void OdGiViewportGeometry::polygonEye(OdUInt32 n, const OdGePoint3d* pts) {}

OdDbDatabase* OdGiCommonDraw::database() const {
  if (OdGiContext* ctx = context())
    if (OdDbDatabase* db = ctx->database()) return db;
  return oddbHostApplicationServices() ? oddbHostApplicationServices()->workingDatabase() : nullptr;
}

OdGiViewport& OdGiViewportDraw::viewport() const {
  OdGiViewport* vp = viewportPtr();
  if (!vp) throw OdError(eNotApplicable);
  return *vp;
}
