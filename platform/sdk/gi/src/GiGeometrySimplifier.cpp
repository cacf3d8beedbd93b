#include "GiGeometrySimplifier.h"

#include <algorithm>
#include <cmath>

#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeNurbCurve3d.h"
#include "GiContext.h"
#include "GiNodesImpl.h"
#include "GiTextGeometry.h"
#include "GiTextStyle.h"

OdGiGeometrySimplifier::OdGiGeometrySimplifier() = default;
OdGiGeometrySimplifier::~OdGiGeometrySimplifier() = default;

void OdGiGeometrySimplifier::setDrawContext(OdGiConveyorContext* pDrawCtx) { m_pDrawCtx = pDrawCtx; }
void OdGiGeometrySimplifier::setDeviation(const OdGiDeviation* pDeviation) {
  m_pDeviation = pDeviation;
  m_deviations.clear();
}
void OdGiGeometrySimplifier::setDeviation(const OdGeDoubleArray& deviations) {
  m_deviations = deviations;
  m_pDeviation = nullptr;
}

double OdGiGeometrySimplifier::deviation(OdGiDeviationType type, const OdGePoint3d& p) const {
  double d = 0;
  if (m_pDeviation) d = m_pDeviation->deviation(type, p);
  else if (unsigned(type) < m_deviations.size()) d = m_deviations[unsigned(type)];
  return d > 0 ? d : 0.5;
}

bool OdGiGeometrySimplifier::fillMode() const {
  if (!m_pDrawCtx) return false;
  if (m_pDrawCtx->effectiveTraits().fillType() != kOdGiFillAlways) return false;
  OdGiContext& ctx = m_pDrawCtx->giContext();
  return ctx.fillMode();
}

bool OdGiGeometrySimplifier::circleArcFillMode() const { return fillMode(); }

// ---- lines and areas ---------------------------------------------------------------

void OdGiGeometrySimplifier::polylineProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d*, const OdGeVector3d*,
                                          OdGsMarker marker) {
  if (n <= 0 || !p) return;
  OdGsMarker saved = m_baseMarker;
  m_baseMarker = marker;
  polylineOut(n, p);
  m_baseMarker = saved;
}

void OdGiGeometrySimplifier::polygonProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* pNormal,
                                         const OdGeVector3d*) {
  if (n <= 0 || !p) return;
  if (fillMode() && n >= 3) {
    polygonOut(n, p, pNormal);
    return;
  }
  std::vector<OdGePoint3d> ring(p, p + n);
  ring.push_back(p[0]);
  polylineOut(OdInt32(ring.size()), ring.data());
}

void OdGiGeometrySimplifier::plineProc(const OdGiPolyline& pl, const OdGeMatrix3d* pXform, OdUInt32 fromIndex,
                                       OdUInt32 numSegs) {
  unsigned int n = pl.numVerts();
  if (n == 0) return;
  unsigned int segs = pl.isClosed() ? n : n - 1;
  if (numSegs == 0 || fromIndex + numSegs > segs) numSegs = segs > fromIndex ? segs - fromIndex : 0;
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pl.normal());
  if (pXform) toWorld = *pXform * toWorld;
  std::vector<OdGePoint3d> run;
  OdGsMarker saved = m_baseMarker;
  m_baseMarker = pl.baseSubEntMarker();
  auto at = [&](unsigned int i) {
    OdGePoint2d q;
    pl.getPointAt(i % n, q);
    return OdGePoint3d(q.x, q.y, pl.elevation());
  };
  auto flush = [&]() {
    if (run.size() >= 2) {
      for (auto& q : run) q.transformBy(toWorld);
      polylineOut(OdInt32(run.size()), run.data());
    }
    run.clear();
  };
  for (unsigned int i = fromIndex; i < fromIndex + numSegs; ++i) {
    OdGePoint3d a = at(i), b = at(i + 1);
    double bulge = pl.getBulgeAt(i);
    if (run.empty()) run.push_back(a);
    if (std::fabs(bulge) > 1e-12 && a.distanceTo(b) > 1e-12) {
      double sweep = 4 * std::atan(bulge);
      OdGeVector3d chord = b - a;
      double half = chord.length() / 2;
      double r = half / std::sin(std::fabs(sweep) / 2);
      OdGeVector3d toCenter = OdGeVector3d::kZAxis.crossProduct(chord).normal() * (r * std::cos(std::fabs(sweep) / 2));
      if (sweep < 0) toCenter = -toCenter;
      OdGePoint3d c = a + chord / 2 + toCenter;
      OdGePoint3d wc = c;
      wc.transformBy(toWorld);
      int k = odgiArcSegments(r * toWorld.scale(), sweep, deviation(kOdGiMaxDevForCircle, wc));
      OdGeVector3d sv = a - c;
      for (int j = 1; j <= k; ++j) {
        OdGeVector3d v = sv;
        v.rotateBy(sweep * j / k, OdGeVector3d::kZAxis);
        run.push_back(c + v);
      }
      run.back() = b;
    } else {
      run.push_back(b);
    }
  }
  flush();
  m_baseMarker = saved;
}

void OdGiGeometrySimplifier::xlineProc(const OdGePoint3d& a, const OdGePoint3d& b) {
  // Without a view boundary an infinite line is drawn long.
  OdGeVector3d d = b - a;
  if (d.isZeroLength()) return;
  d.normalize();
  OdGePoint3d p[2] = {a - d * 1e7, a + d * 1e7};
  polylineOut(2, p);
}

void OdGiGeometrySimplifier::rayProc(const OdGePoint3d& a, const OdGePoint3d& b) {
  OdGeVector3d d = b - a;
  if (d.isZeroLength()) return;
  d.normalize();
  OdGePoint3d p[2] = {a, a + d * 1e7};
  polylineOut(2, p);
}

// ---- curves -------------------------------------------------------------------------

void OdGiGeometrySimplifier::tessellateArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                           const OdGeVector3d& startVector, double sweep,
                                           OdGePoint3dArray& points) const {
  points.clear();
  int n = odgiArcSegments(radius, sweep, deviation(kOdGiMaxDevForCircle, center));
  if (std::fabs(sweep) >= Oda2PI - 1e-9) n = std::max(n, 8);
  OdGeVector3d sv = startVector;
  if (sv.isZeroLength()) sv = normal.perpVector();
  sv.normalize();
  sv *= radius;
  for (int i = 0; i <= n; ++i) {
    OdGeVector3d v = sv;
    v.rotateBy(sweep * i / n, normal);
    points.append(center + v);
  }
}

void OdGiGeometrySimplifier::arcFillOut(const OdGePoint3dArray& arc, const OdGePoint3d& center, OdGiArcType arcType,
                                        const OdGeVector3d& normal) {
  std::vector<OdGePoint3d> pts(arc.begin(), arc.end());
  if (arcType == kOdGiArcSector) pts.push_back(center);
  if (fillMode() && pts.size() >= 3) {
    polygonOut(OdInt32(pts.size()), pts.data(), &normal);
    return;
  }
  pts.push_back(pts.front());
  polylineOut(OdInt32(pts.size()), pts.data());
}

void OdGiGeometrySimplifier::circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                        const OdGeVector3d*) {
  OdGePoint3dArray pts;
  tessellateArc(center, radius, normal, normal.perpVector(), Oda2PI, pts);
  if (fillMode() && pts.size() >= 4) {
    pts.removeLast();
    polygonOut(OdInt32(pts.size()), pts.asArrayPtr(), &normal);
    return;
  }
  pts[pts.size() - 1] = pts[0];
  polylineOut(OdInt32(pts.size()), pts.asArrayPtr());
}

void OdGiGeometrySimplifier::circleProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c,
                                        const OdGeVector3d* e) {
  OdGeCircArc3d arc;
  arc.set(a, b, c);
  circleProc(arc.center(), arc.radius(), arc.normal(), e);
}

void OdGiGeometrySimplifier::circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                             const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType,
                                             const OdGeVector3d*) {
  OdGePoint3dArray pts;
  tessellateArc(center, radius, normal, startVector, sweepAngle, pts);
  if (arcType != kOdGiArcSimple) {
    arcFillOut(pts, center, arcType, normal);
    return;
  }
  polylineOut(OdInt32(pts.size()), pts.asArrayPtr());
}

void OdGiGeometrySimplifier::circularArcProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c,
                                             OdGiArcType arcType, const OdGeVector3d* e) {
  OdGeCircArc3d arc;
  arc.set(a, b, c);
  OdGePoint3d cen = arc.center();
  circularArcProc(cen, arc.radius(), arc.normal(), a - cen, arc.endAng() - arc.startAng(), arcType, e);
}

void OdGiGeometrySimplifier::ellipArcProc(const OdGeEllipArc3d& arc, const OdGePoint3d* ends, OdGiArcType arcType,
                                          const OdGeVector3d*) {
  double sweep = arc.endAng() - arc.startAng();
  int n = odgiArcSegments(arc.majorRadius(), sweep, deviation(kOdGiMaxDevForCurve, arc.center()));
  // The tighter curvature at the ends of the major axis needs more points.
  if (arc.minorRadius() > 0 && arc.majorRadius() > arc.minorRadius())
    n = int(std::ceil(n * std::sqrt(arc.majorRadius() / arc.minorRadius())));
  n = std::max(n, 4);
  n = std::min(n, 1 << 14);
  std::vector<OdGePoint3d> pts;
  for (int i = 0; i <= n; ++i) pts.push_back(arc.evaluate(arc.startAng() + sweep * i / n, 0, nullptr));
  if (ends) {
    pts.front() = ends[0];
    pts.back() = ends[1];
  }
  bool closed = std::fabs(sweep) >= Oda2PI - 1e-9;
  if (arcType == kOdGiArcSector) pts.push_back(arc.center());
  if ((closed || arcType != kOdGiArcSimple) && fillMode()) {
    if (closed) pts.pop_back();
    OdGeVector3d nrm = arc.normal();
    polygonOut(OdInt32(pts.size()), pts.data(), &nrm);
    return;
  }
  if (arcType != kOdGiArcSimple) pts.push_back(pts.front());
  polylineOut(OdInt32(pts.size()), pts.data());
}

void OdGiGeometrySimplifier::nurbsProc(const OdGeNurbCurve3d& curve) {
  OdGeInterval iv;
  curve.getInterval(iv);
  std::vector<OdGePoint3d> pts;
  int spans = std::max(1, curve.numControlPoints() - curve.degree());
  odgiTessellateCurve(curve, iv.lowerBound(), iv.upperBound(), deviation(kOdGiMaxDevForCurve, curve.startPoint()), pts,
                      std::min(spans * 2, 4096));
  polylineOut(OdInt32(pts.size()), pts.data());
}

// ---- meshes and shells ---------------------------------------------------------------

bool OdGiGeometrySimplifier::setFaceTraits(const OdGiFaceData* f, OdInt32 i) {
  if (!f || !m_pDrawCtx) return true;
  OdGiSubEntityTraits& t = m_pDrawCtx->subEntityTraits();
  if (f->selectionMarkers()) t.setSelectionMarker(f->selectionMarkers()[i]);
  if (f->visibility() && f->visibility()[i] == 0) return false;
  bool changed = false;
  if (f->colors()) t.setColor(f->colors()[i]), changed = true;
  if (f->trueColors()) t.setTrueColor(f->trueColors()[i]), changed = true;
  if (f->layerIds()) t.setLayer(f->layerIds()[i]), changed = true;
  if (f->materials()) t.setMaterial(f->materials()[i]), changed = true;
  if (f->mappers()) t.setMapper(f->mappers() + i), changed = true;
  if (f->transparency()) t.setTransparency(f->transparency()[i]), changed = true;
  if (changed) m_pDrawCtx->onTraitsModified();
  return true;
}

bool OdGiGeometrySimplifier::setEdgeTraits(const OdGiEdgeData* e, OdInt32 i) {
  if (!e || !m_pDrawCtx) return true;
  OdGiSubEntityTraits& t = m_pDrawCtx->subEntityTraits();
  bool changed = false;
  if (e->selectionMarkers()) t.setSelectionMarker(e->selectionMarkers()[i]), changed = true;
  if (e->visibility() && e->visibility()[i] == 0) return false;
  if (e->colors()) t.setColor(e->colors()[i]), changed = true;
  if (e->trueColors()) t.setTrueColor(e->trueColors()[i]), changed = true;
  if (e->layerIds()) t.setLayer(e->layerIds()[i]), changed = true;
  if (e->linetypeIds()) t.setLineType(e->linetypeIds()[i]), changed = true;
  if (changed) m_pDrawCtx->onTraitsModified();
  return true;
}

void OdGiGeometrySimplifier::meshProc(OdInt32 rows, OdInt32 cols, const OdGePoint3d* v, const OdGiEdgeData* e,
                                      const OdGiFaceData* f, const OdGiVertexData* vd) {
  if (!v || rows < 1 || cols < 1) return;
  const OdGePoint3d* savedV = m_pVertexList;
  OdInt32 savedN = m_nVertexCount;
  const OdGiVertexData* savedVd = m_pVertexData;
  m_pVertexList = v;
  m_nVertexCount = rows * cols;
  m_pVertexData = vd;
  if (fillMode()) generateMeshFaces(rows, cols, f);
  else generateMeshWires(rows, cols, e);
  m_pVertexList = savedV;
  m_nVertexCount = savedN;
  m_pVertexData = savedVd;
}

void OdGiGeometrySimplifier::generateMeshWires(OdInt32 rows, OdInt32 cols, const OdGiEdgeData* e) {
  OdInt32 edge = 0;
  OdInt32 idx[2];
  // Row edges first, then column edges (the order of edge data).
  for (OdInt32 r = 0; r < rows; ++r)
    for (OdInt32 c = 0; c + 1 < cols; ++c, ++edge) {
      if (!setEdgeTraits(e, edge)) continue;
      idx[0] = r * cols + c;
      idx[1] = idx[0] + 1;
      polylineOut(2, idx, m_pVertexList);
    }
  for (OdInt32 c = 0; c < cols; ++c)
    for (OdInt32 r = 0; r + 1 < rows; ++r, ++edge) {
      if (!setEdgeTraits(e, edge)) continue;
      idx[0] = r * cols + c;
      idx[1] = idx[0] + cols;
      polylineOut(2, idx, m_pVertexList);
    }
}

void OdGiGeometrySimplifier::generateMeshFaces(OdInt32 rows, OdInt32 cols, const OdGiFaceData* f) {
  OdInt32 face = 0;
  for (OdInt32 r = 0; r + 1 < rows; ++r)
    for (OdInt32 c = 0; c + 1 < cols; ++c, ++face) {
      if (!setFaceTraits(f, face)) continue;
      OdInt32 q[5] = {4, r * cols + c, r * cols + c + 1, (r + 1) * cols + c + 1, (r + 1) * cols + c};
      const OdGeVector3d* n = f && f->normals() ? f->normals() + face : nullptr;
      meshFaceOut(q + 1, n);
    }
}

void OdGiGeometrySimplifier::meshFaceOut(const OdInt32* faceList, const OdGeVector3d* pNormal) {
  OdInt32 list[5] = {4, faceList[0], faceList[1], faceList[2], faceList[3]};
  shellFaceOut(5, list, pNormal);
}

void OdGiGeometrySimplifier::shellProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl,
                                       const OdGiEdgeData* e, const OdGiFaceData* f, const OdGiVertexData* vd) {
  if (!v || !fl || fs <= 0) return;
  const OdGePoint3d* savedV = m_pVertexList;
  OdInt32 savedN = m_nVertexCount;
  const OdGiVertexData* savedVd = m_pVertexData;
  m_pVertexList = v;
  m_nVertexCount = nv;
  m_pVertexData = vd;
  if (fillMode()) generateShellFaces(fs, fl, e, f);
  else generateShellWires(fs, fl, e);
  m_pVertexList = savedV;
  m_nVertexCount = savedN;
  m_pVertexData = savedVd;
}

void OdGiGeometrySimplifier::generateShellWires(OdInt32 fs, const OdInt32* fl, const OdGiEdgeData* e) {
  OdInt32 edge = 0;
  std::vector<OdInt32> loop;
  for (OdInt32 i = 0; i < fs;) {
    OdInt32 count = std::abs(fl[i++]);
    loop.clear();
    for (OdInt32 k = 0; k < count && i < fs; ++k, ++i)
      if (fl[i] >= 0 && fl[i] < m_nVertexCount) loop.push_back(fl[i]);
    for (size_t k = 0; k < loop.size(); ++k, ++edge) {
      if (!setEdgeTraits(e, edge)) continue;
      OdInt32 idx[2] = {loop[k], loop[(k + 1) % loop.size()]};
      if (loop.size() == 1) idx[1] = idx[0];
      polylineOut(2, idx, m_pVertexList);
    }
  }
}

void OdGiGeometrySimplifier::generateShellFaces(OdInt32 fs, const OdInt32* fl, const OdGiEdgeData*,
                                                const OdGiFaceData* f) {
  OdInt32 face = 0;
  OdInt32 i = 0;
  while (i < fs) {
    // A face and the holes after it (negative counts).
    OdInt32 start = i;
    OdInt32 count = std::abs(fl[i]);
    i += 1 + count;
    while (i < fs && fl[i] < 0) i += 1 + std::abs(fl[i]);
    if (i > fs) break;
    if (setFaceTraits(f, face)) {
      const OdGeVector3d* n = f && f->normals() ? f->normals() + face : nullptr;
      shellFaceOut(i - start, fl + start, n);
    }
    ++face;
  }
}

void OdGiGeometrySimplifier::shellFaceOut(OdInt32 fs, const OdInt32* fl, const OdGeVector3d* pNormal) {
  std::vector<OdGePoint3d> pts;
  std::vector<OdInt32> sizes;
  for (OdInt32 i = 0; i < fs;) {
    OdInt32 count = std::abs(fl[i++]);
    OdInt32 taken = 0;
    for (OdInt32 k = 0; k < count && i < fs; ++k, ++i)
      if (fl[i] >= 0 && fl[i] < m_nVertexCount) pts.push_back(m_pVertexList[fl[i]]), ++taken;
    sizes.push_back(taken);
  }
  if (sizes.size() == 1) {
    if (sizes[0] >= 3) polygonOut(sizes[0], pts.data(), pNormal);
    return;
  }
  polygonWithHolesOut(OdInt32(sizes.size()), sizes.data(), pts.data(), pNormal);
}

// ---- outputs -------------------------------------------------------------------------

void OdGiGeometrySimplifier::polylineOut(OdInt32, const OdGePoint3d*) {}

void OdGiGeometrySimplifier::polylineOut(OdInt32 n, const OdInt32* idx, const OdGePoint3d* v) {
  std::vector<OdGePoint3d> pts;
  pts.reserve(size_t(n));
  for (OdInt32 i = 0; i < n; ++i) pts.push_back(v[idx[i]]);
  polylineOut(n, pts.data());
}

void OdGiGeometrySimplifier::polygonOut(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* pNormal) {
  // A geometry that draws no areas gets their outline.
  std::vector<OdGePoint3d> ring(p, p + n);
  if (n > 0) ring.push_back(p[0]);
  polylineOut(OdInt32(ring.size()), ring.data());
}

void OdGiGeometrySimplifier::triangleOut(const OdInt32* v, const OdGeVector3d* pNormal) {
  OdGePoint3d p[3] = {m_pVertexList[v[0]], m_pVertexList[v[1]], m_pVertexList[v[2]]};
  polygonOut(3, p, pNormal);
}

void OdGiGeometrySimplifier::polygonWithHolesOut(OdInt32 numLoops, const OdInt32* sizes, const OdGePoint3d* points,
                                                 const OdGeVector3d* pNormal) {
  // Even-odd filling by horizontal strips in the plane of the loops: each
  // strip between two neighbouring vertex heights is cut into trapezoids.
  std::vector<OdGePoint3d> all;
  OdInt32 total = 0;
  for (OdInt32 l = 0; l < numLoops; ++l) total += sizes[l];
  if (total < 3) return;
  OdGeVector3d n = pNormal ? *pNormal : OdGeVector3d::kZAxis;
  if (!pNormal) {
    // Newell normal of the first loop.
    OdGeVector3d nn;
    for (OdInt32 i = 0; i < sizes[0]; ++i) {
      const OdGePoint3d &a = points[i], &b = points[(i + 1) % sizes[0]];
      nn.x += (a.y - b.y) * (a.z + b.z);
      nn.y += (a.z - b.z) * (a.x + b.x);
      nn.z += (a.x - b.x) * (a.y + b.y);
    }
    if (!nn.isZeroLength()) n = nn.normal();
  }
  OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(n), toWorld = OdGeMatrix3d::planeToWorld(n);
  struct Edge { double x0, y0, x1, y1; };
  std::vector<Edge> edges;
  std::vector<double> ys;
  double z = 0;
  OdInt32 base = 0;
  for (OdInt32 l = 0; l < numLoops; ++l) {
    for (OdInt32 i = 0; i < sizes[l]; ++i) {
      OdGePoint3d a = points[base + i], b = points[base + (i + 1) % sizes[l]];
      a.transformBy(toPlane);
      b.transformBy(toPlane);
      z = a.z;
      ys.push_back(a.y);
      if (a.y != b.y) edges.push_back({a.x, a.y, b.x, b.y});
    }
    base += sizes[l];
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<std::pair<double, double>> xs;  // x at bottom and top of the strip
  for (size_t s = 0; s + 1 < ys.size(); ++s) {
    double y0 = ys[s], y1 = ys[s + 1], ym = 0.5 * (y0 + y1);
    xs.clear();
    for (const Edge& e : edges) {
      double lo = std::min(e.y0, e.y1), hi = std::max(e.y0, e.y1);
      if (ym < lo || ym > hi) continue;
      auto xAt = [&](double y) { return e.x0 + (e.x1 - e.x0) * (y - e.y0) / (e.y1 - e.y0); };
      xs.push_back({xAt(y0), xAt(y1)});
    }
    std::sort(xs.begin(), xs.end(), [](auto& a, auto& b) { return a.first + a.second < b.first + b.second; });
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      OdGePoint3d q[4] = {OdGePoint3d(xs[k].first, y0, z), OdGePoint3d(xs[k + 1].first, y0, z),
                          OdGePoint3d(xs[k + 1].second, y1, z), OdGePoint3d(xs[k].second, y1, z)};
      for (auto& p : q) p.transformBy(toWorld);
      polygonOut(4, q, &n);
    }
  }
}

void OdGiGeometrySimplifier::ttfPolygonsOut(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl) {
  const OdGePoint3d* savedV = m_pVertexList;
  OdInt32 savedN = m_nVertexCount;
  m_pVertexList = v;
  m_nVertexCount = nv;
  // Glyphs: each outer contour with the holes that follow it.
  OdInt32 i = 0;
  while (i < fs) {
    OdInt32 start = i;
    i += 1 + std::abs(fl[i]);
    while (i < fs && fl[i] < 0) i += 1 + std::abs(fl[i]);
    if (i > fs) break;
    shellFaceOut(i - start, fl + start, nullptr);
  }
  m_pVertexList = savedV;
  m_nVertexCount = savedN;
}

void OdGiGeometrySimplifier::ttfPolygonProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl,
                                            const OdUInt8*, const OdGiFaceData*) {
  ttfPolygonsOut(nv, v, fs, fl);
}

// ---- text, shapes, images ------------------------------------------------------------

void OdGiGeometrySimplifier::textProc(const OdGePoint3d& position, const OdGeVector3d& direction,
                                      const OdGeVector3d& upVector, const OdChar* msg, OdInt32 numChars, bool raw,
                                      const OdGiTextStyle* pStyle, const OdGeVector3d*) {
  if (!msg) return;
  OdGiTextStyle style;
  if (pStyle) style = *pStyle;
  bool quick = m_pDrawCtx && m_pDrawCtx->giContext().quickTextMode();
  bool fill = !m_pDrawCtx || m_pDrawCtx->giContext().fillTtf();
  odgiTextGeometry(*this, position, direction, upVector, msg, numChars, raw, style, quick, fill);
}

void OdGiGeometrySimplifier::ttfTextProc(const OdGePoint3d& position, const OdGeVector3d& direction,
                                         const OdGeVector3d& upVector, const OdChar* msg, OdInt32 numChars,
                                         const OdGiTextStyle* pStyle, const double*) {
  textProc(position, direction, upVector, msg, numChars, true, pStyle, nullptr);
}

void OdGiGeometrySimplifier::shapeProc(const OdGePoint3d& position, const OdGeVector3d& direction,
                                       const OdGeVector3d& upVector, int shapeNumber, const OdGiTextStyle* pStyle,
                                       const OdGeVector3d*) {
  OdGiTextStyle style;
  if (pStyle) style = *pStyle;
  odgiShapeGeometry(*this, position, direction, upVector, shapeNumber, style);
}

void OdGiGeometrySimplifier::rasterImageProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                                             const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary,
                                             OdUInt32 numBoundPts, bool, double, double, double) {
  // A geometry that draws no images shows the image's frame.
  if (!uvBoundary || numBoundPts < 2) return;
  std::vector<OdGePoint3d> pts;
  if (numBoundPts == 2) {
    OdGePoint2d a = uvBoundary[0], b = uvBoundary[1];
    OdGePoint2d c[4] = {a, OdGePoint2d(b.x, a.y), b, OdGePoint2d(a.x, b.y)};
    for (auto& q : c) pts.push_back(origin + u * q.x + v * q.y);
  } else {
    for (OdUInt32 i = 0; i < numBoundPts; ++i) pts.push_back(origin + u * uvBoundary[i].x + v * uvBoundary[i].y);
  }
  if (!pts.front().isEqualTo(pts.back())) pts.push_back(pts.front());
  polylineOut(OdInt32(pts.size()), pts.data());
}

void OdGiGeometrySimplifier::metafileProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                                          const OdGiMetafile*, bool, bool) {
  OdGePoint3d pts[5] = {origin, origin + u, origin + u + v, origin + v, origin};
  polylineOut(5, pts);
}
