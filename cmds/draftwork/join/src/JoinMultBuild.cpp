// The three builders of the multiple join: a lightweight polyline, a 3D
// polyline or a NURBS spline through the ordered chain.
#include <cmath>
#include <memory>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "GeKnotVector.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "JoinMult.h"
#include "JoinUtil.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

using namespace joinutil;

namespace {

const double kTwoPi = 6.283185307179586476925286766559;
// Growing curves with more control points than this are given up.
const int kMaxControlPoints = 500;

bool eq(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeContext::gTol); }

double arcBulge(const OdDbArc* arc) {
  double sweep = arc->endAngle() - arc->startAngle();
  if (sweep < 0) sweep += kTwoPi;
  return std::tan(sweep / 4);
}

OdGePoint2d toEcs(const OdGePoint3d& world, const OdGeVector3d& normal) {
  double in[3] = {world.x, world.y, world.z}, out[3] = {world.x, world.y, world.z};
  hxdbWcs2Ecs(in, out, &normal.x, false);
  return OdGePoint2d(out[0], out[1]);
}

double ucsZ(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return out[2];
}

struct Vertex2d {
  OdGePoint3d world;
  double bulge, startWidth, endWidth;
};

// The vertices of a 2D polyline (erased ones skipped) with their world
// positions.
OdArray<Vertex2d> verticesOf(const OdDb2dPolyline* pl) {
  OdArray<Vertex2d> out;
  for (OdDbObjectIteratorPtr it = pl->vertexIterator(); !it->done(); it->step()) {
    OdSmartPtr<OdDb2dVertex> v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull()) continue;
    out.append(Vertex2d{pl->vertexPosition(*v), v->bulge(), v->startWidth(), v->endWidth()});
  }
  return out;
}

OdGePoint3dArray positionsOf(const OdDb3dPolyline* pl) {
  OdGePoint3dArray out;
  for (OdDbObjectIteratorPtr it = pl->vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (const OdDbVertex* v = OdDbVertex::cast(e.get()).get()) out.append(v->position());
  }
  return out;
}

// The positions of a polyline's vertices walked from the end at point,
// all but the last.
OdGePoint3dArray walkFrom(const OdGePoint3dArray& all, const OdGePoint3d& at) {
  OdGePoint3dArray out;
  if (all.isEmpty()) return out;
  if (eq(all.last(), at) && !eq(all.first(), at)) {
    for (unsigned i = all.size() - 1; i > 0; --i) out.append(all[i]);
  } else {
    for (unsigned i = 0; i + 1 < all.size(); ++i) out.append(all[i]);
  }
  return out;
}

OdGePoint3dArray lwWorldPoints(const OdDbPolyline* pl) {
  OdGePoint3dArray out;
  for (unsigned i = 0; i < pl->numVerts(); ++i) {
    OdGePoint3d p;
    pl->getPointAt(i, p);
    out.append(p);
  }
  return out;
}

// A curve's NURBS form running from start (reversed when it runs the
// other way); null when there is none or neither end is at start.
std::unique_ptr<OdGeNurbCurve3d> nurbsFrom(const OdDbCurve* curve, const OdGePoint3d* start) {
  OdDbSplinePtr spline;
  const OdDbSpline* s = OdDbSpline::cast(curve).get();
  if (!s) {
    if (curve->getSpline(spline) != eOk || spline.isNull()) return nullptr;
    s = spline.get();
  }
  int degree;
  bool rational, closed, periodic;
  OdGePoint3dArray points;
  OdGeDoubleArray knots, weights;
  double pointTol, knotTol;
  if (s->getNurbsData(degree, rational, closed, periodic, points, knots, weights, pointTol, knotTol) != eOk)
    return nullptr;
  if (points.size() < unsigned(degree + 1)) return nullptr;
  std::unique_ptr<OdGeNurbCurve3d> n;
  OdGeKnotVector kv(1e-9);
  kv.set(knots, 1e-9);
  if (rational) n.reset(new OdGeNurbCurve3d(degree, kv, points, weights, false));
  else n.reset(new OdGeNurbCurve3d(degree, kv, points, false));
  if (start && !eq(n->startPoint(), *start)) {
    if (!eq(n->endPoint(), *start)) return nullptr;
    n->reverseParam();
  }
  return n;
}

// Joins the curve to the growing curve; false when it could not be.
bool appendToNurbs(std::unique_ptr<OdGeNurbCurve3d>& grown, const OdDbCurve* curve, const OdGePoint3d& start) {
  if (grown && grown->numControlPoints() > kMaxControlPoints) return false;
  std::unique_ptr<OdGeNurbCurve3d> piece = nurbsFrom(curve, &start);
  if (!piece) return false;
  if (!grown) {
    grown = std::move(piece);
    return true;
  }
  const int before = grown->numControlPoints();
  grown->joinWith(*piece);
  return grown->numControlPoints() > before && grown->numControlPoints() <= kMaxControlPoints + piece->numControlPoints();
}

}  // namespace

void CJoinMult::nextPolylineWidths(int i, double& sw, double& ew) {
  sw = ew = 0;
  for (unsigned j = unsigned(i) + 1; j < m_chainIds.size(); ++j) {
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(m_chainIds[j]);
    if (const OdDbPolyline* pl = OdDbPolyline::cast(e.get()).get()) {
      if (pl->numVerts() == 0) return;
      OdGePoint3d v0;
      pl->getPointAt(0, v0);
      pl->getWidthsAt(eq(m_points[j], v0) ? 0 : pl->numVerts() - 1, sw, ew);
      return;
    }
    if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(e.get()).get()) {
      OdArray<Vertex2d> vs = verticesOf(p2);
      if (vs.isEmpty()) return;
      const Vertex2d& v = eq(m_points[j], vs.first().world) ? vs.first() : vs.last();
      sw = v.startWidth;
      ew = v.endWidth;
      return;
    }
  }
}

void CJoinMult::buildPolyline(OdDbObjectId& result, int chainMode, const OdDbObjectId& closing) {
  result = OdDbObjectId();
  OdDbPolylinePtr L = OdDbPolyline::createObject();
  OdGeVector3d N;
  {
    OdDbEntityPtr first = oddbOpen<OdDbEntity>(m_firstId);
    if (!first.isNull()) {
      OdGePlane plane;
      OdDb::Planarity planarity;
      if (first->getPlane(plane, planarity) == eOk) N = plane.normal();
      L->setPropertiesFrom(first.get());
    }
  }
  // A first object without a plane: the polyline lies in the UCS.
  if (N.isZeroLength()) N = ucsXDir().crossProduct(ucsYDir());
  N.normalize();
  // The constant width: kept when every lightweight polyline of the chain
  // reports the one the first of them reported.
  bool widthKnown = false, widthSame = true;
  double constantWidth = 0;
  auto noteWidth = [&](const OdDbPolyline* pl) {
    double w = 0;
    if (pl->getConstantWidth(w) != eOk) w = 0;
    if (!widthKnown) {
      widthKnown = true;
      constantWidth = w;
    } else if (w != constantWidth) {
      widthSame = false;
    }
  };
  auto bulgeRule = [&](const OdDbArc* arc, const OdGePoint3d& at) {
    OdGePoint3d s;
    arc->getStartPoint(s);
    const bool sameNormal = arc->normal().normal().isEqualTo(N, OdGeContext::gTol);
    const bool atStart = eq(at, s);
    const double b = arcBulge(arc);
    return (sameNormal == atStart) ? b : -b;
  };
  auto add = [&](const OdGePoint3d& world, double bulge, double sw, double ew) {
    L->addVertexAt(L->numVerts(), toEcs(world, N), bulge, sw, ew);
  };
  const unsigned n = m_chainIds.size();
  for (unsigned i = 0; i < n; ++i) {
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(m_chainIds[i]);
    if (e.isNull()) continue;
    const OdGePoint3d Pi = m_points[i];
    double sw = 0, ew = 0;
    if (const OdDbLine* line = OdDbLine::cast(e.get()).get()) {
      L->setElevation(ucsZ(line->startPoint()));
      nextPolylineWidths(int(i), sw, ew);
      add(Pi, 0, sw, ew);
    } else if (const OdDbArc* arc = OdDbArc::cast(e.get()).get()) {
      nextPolylineWidths(int(i), sw, ew);
      add(Pi, bulgeRule(arc, Pi), sw, ew);
    } else if (const OdDbPolyline* pl = OdDbPolyline::cast(e.get()).get()) {
      const unsigned m = pl->numVerts();
      const OdGePoint3dArray pts = lwWorldPoints(pl);
      const double f = pl->normal().isCodirectionalTo(N, OdGeContext::gTol) ? 1.0 : -1.0;
      if (m > 0 && eq(Pi, pts[0])) {
        for (unsigned k = 0; k + 1 < m; ++k) {
          double a = 0, b = 0;
          pl->getWidthsAt(k, a, b);
          add(pts[k], f * pl->getBulgeAt(k), a, b);
        }
      } else {
        for (unsigned k = m; k-- > 1;) {
          double a = 0, b = 0;
          pl->getWidthsAt(k - 1, a, b);
          add(pts[k], -f * pl->getBulgeAt(k - 1), b, a);
        }
      }
      L->setElevation(pl->elevation());
      noteWidth(pl);
    } else if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(e.get()).get()) {
      const OdArray<Vertex2d> vs = verticesOf(p2);
      const unsigned m = vs.size();
      if (m > 0 && eq(vs.last().world, Pi) && !eq(vs.first().world, Pi)) {
        for (unsigned k = m; k-- > 1;) add(vs[k].world, -vs[k - 1].bulge, vs[k - 1].endWidth, vs[k - 1].startWidth);
      } else {
        for (unsigned k = 0; k + 1 < m; ++k) add(vs[k].world, vs[k].bulge, vs[k].startWidth, vs[k].endWidth);
      }
    } else if (const OdDb3dPolyline* p3 = OdDb3dPolyline::cast(e.get()).get()) {
      nextPolylineWidths(int(i), sw, ew);
      for (const OdGePoint3d& p : walkFrom(positionsOf(p3), Pi)) add(p, 0, sw, ew);
    }
  }
  if (chainMode == 2 && n > 0) {
    const OdGePoint3d Pn = m_points.last();
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(m_chainIds[n - 1]);
    if (const OdDbArc* arc = OdDbArc::cast(e.get()).get()) {
      add(Pn, bulgeRule(arc, Pn), 0, 0);
    } else if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(e.get()).get()) {
      const OdArray<Vertex2d> vs = verticesOf(p2);
      const Vertex2d& v = eq(vs.last().world, Pn) ? vs.last() : vs.first();
      add(Pn, v.bulge, v.startWidth, v.endWidth);
    } else if (!e.isNull()) {
      // Lines, lightweight and 3D polylines end the chain at its end point.
      add(Pn, 0, 0, 0);
    }
  } else if (chainMode == 0) {
    const OdGePoint3d last = m_points.last();
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(closing);
    if (const OdDbLine* line = OdDbLine::cast(e.get()).get()) {
      add(line->startPoint(), 0, 0, 0);
    } else if (const OdDbArc* arc = OdDbArc::cast(e.get()).get()) {
      OdGePoint3d s;
      arc->getStartPoint(s);
      add(s, bulgeRule(arc, last), 0, 0);
    } else if (const OdDbPolyline* pl = OdDbPolyline::cast(e.get()).get()) {
      const OdGePoint3dArray pts = lwWorldPoints(pl);
      for (unsigned k = 0; k + 1 < pts.size(); ++k) {
        double a = 0, b = 0;
        pl->getWidthsAt(k, a, b);
        add(pts[k], pl->getBulgeAt(k), a, b);
      }
      noteWidth(pl);
    } else if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(e.get()).get()) {
      const OdArray<Vertex2d> vs = verticesOf(p2);
      const unsigned m = vs.size();
      if (m > 0 && eq(vs.last().world, last) && !eq(vs.first().world, last)) {
        for (unsigned k = m; k-- > 1;) add(vs[k].world, -vs[k - 1].bulge, vs[k - 1].endWidth, vs[k - 1].startWidth);
      } else {
        for (unsigned k = 0; k + 1 < m; ++k) add(vs[k].world, vs[k].bulge, vs[k].startWidth, vs[k].endWidth);
      }
    } else if (const OdDb3dPolyline* p3 = OdDb3dPolyline::cast(e.get()).get()) {
      for (const OdGePoint3d& p : walkFrom(positionsOf(p3), last)) add(p, 0, 0, 0);
    }
    L->setClosed(true);
  }
  L->setNormal(N);
  if (widthKnown && widthSame && constantWidth > 0) L->setConstantWidth(constantWidth);
  result = post(L);
  if (result.isValid())
    hxutPrintf(ResText(48097, L"\n%d 个对象已转换为 1 条多段线").load(), int(n) + (chainMode == 0 ? 1 : 0));
}

void CJoinMult::build3dPolyline(OdDbObjectId& result, int chainMode, const OdDbObjectId& closing) {
  result = OdDbObjectId();
  OdDb3dPolylinePtr D = OdDb3dPolyline::createObject();
  {
    OdDbEntityPtr first = oddbOpen<OdDbEntity>(m_firstId);
    if (!first.isNull()) D->setPropertiesFrom(first.get());
  }
  auto append = [&](const OdGePoint3d& p) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(p);
    D->appendVertex(v.get());
  };
  auto appendCurve = [&](const OdDbEntity* e, const OdGePoint3d& at) {
    if (const OdDbLine* line = OdDbLine::cast(e).get()) {
      (void)line;
      append(at);
    } else if (const OdDbPolyline* pl = OdDbPolyline::cast(e).get()) {
      for (const OdGePoint3d& p : walkFrom(lwWorldPoints(pl), at)) append(p);
    } else if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(e).get()) {
      OdGePoint3dArray all;
      for (const Vertex2d& v : verticesOf(p2)) all.append(v.world);
      for (const OdGePoint3d& p : walkFrom(all, at)) append(p);
    } else if (const OdDb3dPolyline* p3 = OdDb3dPolyline::cast(e).get()) {
      for (const OdGePoint3d& p : walkFrom(positionsOf(p3), at)) append(p);
    }
  };
  const unsigned n = m_chainIds.size();
  for (unsigned i = 0; i < n; ++i) {
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(m_chainIds[i]);
    if (!e.isNull()) appendCurve(e.get(), m_points[i]);
  }
  if (chainMode == 2) {
    if (n > 0 && !oddbOpen<OdDbEntity>(m_chainIds[n - 1]).isNull()) append(m_points.last());
  } else {
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(closing);
    if (!e.isNull()) appendCurve(e.get(), m_points.last());
    D->makeClosed();
  }
  result = post(D);
  if (result.isValid())
    hxutPrintf(ResText(48101, L"\n%d 条线段已合并为 1 条三维多段线").load(), int(n) + (chainMode == 0 ? 1 : 0));
}

void CJoinMult::buildSpline(OdDbObjectId& result, int chainMode, const OdDbObjectId& closing) {
  result = OdDbObjectId();
  std::unique_ptr<OdGeNurbCurve3d> grown;
  OdDbObjectIdArray run;
  OdGePoint3dArray runPoints;
  const unsigned n = m_chainIds.size();
  // A finished run of lines becomes one temporary polyline through its
  // points, joined to the growing curve.
  auto finishRun = [&](const OdGePoint3d& endPoint) {
    runPoints.append(endPoint);
    OdDbEntityPtr firstLine = oddbOpen<OdDbEntity>(run[0]);
    OdDbCurvePtr temp;
    if (m_kindMask & 4) {
      OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
      for (const OdGePoint3d& q : runPoints) {
        OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
        v->setPosition(q);
        p->appendVertex(v.get());
      }
      temp = p;
    } else {
      OdDbPolylinePtr p = OdDbPolyline::createObject();
      OdGeVector3d normal = OdGeVector3d::kZAxis;
      if (!firstLine.isNull()) {
        OdGePlane plane;
        OdDb::Planarity planarity;
        if (firstLine->getPlane(plane, planarity) == eOk) normal = plane.normal();
      }
      p->setNormal(normal);
      for (unsigned k = 0; k < runPoints.size(); ++k) {
        double in[3] = {runPoints[k].x, runPoints[k].y, runPoints[k].z}, out[3];
        hxdbWcs2Ecs(in, out, &normal.x, false);
        if (k == 0) p->setElevation(out[2]);
        p->addVertexAt(k, OdGePoint2d(out[0], out[1]));
      }
      temp = p;
    }
    if (!firstLine.isNull()) temp->setPropertiesFrom(firstLine.get());
    const bool ok = appendToNurbs(grown, temp.get(), runPoints.first());
    run.clear();
    runPoints.clear();
    return ok;
  };
  OdDbObjectId previous;
  bool ok = true;
  for (unsigned c = 0; c <= n && ok; ++c) {
    OdDbObjectId id;
    if (c < n) id = m_chainIds[c];
    else if (chainMode == 0) id = closing;
    else break;
    if (id == previous) continue;
    previous = id;
    OdDbEntityPtr e = oddbOpen<OdDbEntity>(id);
    if (e.isNull()) continue;
    const OdGePoint3d Pc = m_points[c];
    if (e->isKindOf(OdDbLine::desc())) {
      run.append(id);
      runPoints.append(Pc);
      const bool lastLine = (c == n - 1 && chainMode == 2) || c == n;
      if (lastLine) ok = finishRun(c == n ? m_points[0] : m_points[n]);
      continue;
    }
    if (!run.isEmpty() && !finishRun(Pc)) {
      ok = false;
      break;
    }
    const OdDbCurve* curve = OdDbCurve::cast(e.get()).get();
    if (curve) ok = appendToNurbs(grown, curve, Pc);
  }
  if (!ok || !grown) return;
  int degree;
  bool rational, periodic;
  OdGeKnotVector knots;
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  grown->getDefinitionData(degree, rational, periodic, knots, points, weights);
  OdGeDoubleArray k;
  for (int i = 0; i < knots.length(); ++i) k.append(knots[i]);
  OdDbSplinePtr spline = OdDbSpline::createObject();
  if (spline->setNurbsData(degree, rational, periodic, false, points, k, weights, 0, 0) != eOk) return;
  {
    OdDbEntityPtr first = oddbOpen<OdDbEntity>(m_firstId);
    if (!first.isNull()) spline->setPropertiesFrom(first.get());
  }
  result = post(spline);
  if (result.isValid())
    hxutPrintf(ResText(48102, L"\n%d 个对象已合并为 1 条样条曲线").load(), int(n) + (chainMode == 0 ? 1 : 0));
}
