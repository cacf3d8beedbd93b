// The loop search of BPOLY and of the boundary service: the lines, arcs,
// circles and lightweight polylines of the current space, seen in the
// plane of the boundary normal, are split where they cross; the pieces
// form a planar graph whose faces are traced, and the smallest face that
// encloses the picked point is the boundary.
#include "BoundaryServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "HxApDocManager.h"
#include "RxCommand.h"

namespace {

const double kTwoPi = 6.283185307179586;

struct P2 {
  double x = 0, y = 0;
};
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator*(P2 a, double k) { return {a.x * k, a.y * k}; }
double cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
double dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
double len(P2 a) { return std::hypot(a.x, a.y); }

// A straight piece (sweep 0) or a circular arc from its start angle
// through sweep radians (positive counter-clockwise).
struct Edge {
  P2 a, b;
  bool arc = false;
  P2 c;
  double r = 0, a0 = 0, sweep = 0;
  P2 at(double t) const {  // t in [0, 1]
    if (!arc) return a + (b - a) * t;
    double ang = a0 + sweep * t;
    return {c.x + r * std::cos(ang), c.y + r * std::sin(ang)};
  }
};

Edge lineEdge(P2 a, P2 b) {
  Edge e;
  e.a = a;
  e.b = b;
  return e;
}

Edge arcEdge(P2 c, double r, double a0, double sweep) {
  Edge e;
  e.arc = true;
  e.c = c;
  e.r = r;
  e.a0 = a0;
  e.sweep = sweep;
  e.a = e.at(0);
  e.b = e.at(1);
  return e;
}

// The arc between two points with a bulge (tangent of a quarter of the
// included angle, positive counter-clockwise).
Edge bulgeEdge(P2 a, P2 b, double bulge) {
  if (std::fabs(bulge) < 1e-12) return lineEdge(a, b);
  double sweep = 4.0 * std::atan(bulge);
  P2 chord = b - a;
  double d = len(chord);
  double r = d / (2.0 * std::fabs(std::sin(sweep / 2.0)));
  P2 mid = (a + b) * 0.5;
  P2 n{-chord.y / d, chord.x / d};
  double h = r * std::cos(sweep / 2.0);
  P2 c = mid + n * (sweep > 0 ? h : -h);
  if (std::fabs(sweep) > M_PI) c = mid + n * (sweep > 0 ? h : -h);
  double a0 = std::atan2(a.y - c.y, a.x - c.x);
  return arcEdge(c, r, a0, sweep);
}

// Parameter of a point on an edge, or -1 when it is not on it.
double paramOn(const Edge& e, P2 p, double tol) {
  if (!e.arc) {
    P2 d = e.b - e.a;
    double l2 = dot(d, d);
    if (l2 <= 0) return -1;
    double t = dot(p - e.a, d) / l2;
    if (t < -tol / std::sqrt(l2) || t > 1 + tol / std::sqrt(l2)) return -1;
    P2 q = e.at(t);
    return len(q - p) <= tol ? std::clamp(t, 0.0, 1.0) : -1;
  }
  if (std::fabs(len(p - e.c) - e.r) > tol) return -1;
  double ang = std::atan2(p.y - e.c.y, p.x - e.c.x) - e.a0;
  double s = e.sweep;
  if (s > 0) {
    while (ang < 0) ang += kTwoPi;
    while (ang > kTwoPi) ang -= kTwoPi;
  } else {
    while (ang > 0) ang -= kTwoPi;
    while (ang < -kTwoPi) ang += kTwoPi;
  }
  double t = ang / s;
  double slack = tol / (e.r * std::fabs(s));
  if (t > 1 + slack) {
    // Near the start from the other side of the full turn.
    double t2 = (ang - (s > 0 ? kTwoPi : -kTwoPi)) / s;
    if (t2 >= -slack) return 0.0;
    return -1;
  }
  return std::clamp(t, 0.0, 1.0);
}

// Points where two circles or lines meet (carriers, not pieces).
std::vector<P2> carrierPoints(const Edge& e, const Edge& f) {
  std::vector<P2> out;
  if (!e.arc && !f.arc) {
    P2 r = e.b - e.a, s = f.b - f.a;
    double d = cross(r, s);
    if (std::fabs(d) < 1e-15 * (len(r) * len(s) + 1e-300)) {
      // Parallel: overlapping ends count.
      out.push_back(f.a);
      out.push_back(f.b);
      out.push_back(e.a);
      out.push_back(e.b);
      return out;
    }
    double t = cross(f.a - e.a, s) / d;
    out.push_back(e.a + r * t);
    return out;
  }
  if (e.arc != f.arc) {
    const Edge& l = e.arc ? f : e;
    const Edge& c = e.arc ? e : f;
    P2 d = l.b - l.a;
    double dl = len(d);
    if (dl <= 0) return out;
    P2 u = d * (1.0 / dl);
    double t0 = dot(c.c - l.a, u);
    P2 foot = l.a + u * t0;
    double h = len(c.c - foot);
    if (h > c.r * (1 + 1e-12)) return out;
    double w = std::sqrt(std::max(0.0, c.r * c.r - h * h));
    out.push_back(foot + u * w);
    out.push_back(foot - u * w);
    return out;
  }
  P2 d = f.c - e.c;
  double dd = len(d);
  if (dd < 1e-15) return out;
  double a = (e.r * e.r - f.r * f.r + dd * dd) / (2 * dd);
  double h2 = e.r * e.r - a * a;
  if (h2 < -1e-12 * e.r * e.r) return out;
  double h = std::sqrt(std::max(0.0, h2));
  P2 u = d * (1.0 / dd);
  P2 m = e.c + u * a;
  P2 n{-u.y, u.x};
  out.push_back(m + n * h);
  out.push_back(m - n * h);
  return out;
}

struct HalfEdge {
  int from, to;
  Edge geom;     // in the direction from -> to
  double angle;  // direction of leaving "from"
  int twin;
  bool used = false;
};

double leaveAngle(const Edge& e) {
  if (!e.arc) return std::atan2(e.b.y - e.a.y, e.b.x - e.a.x);
  double ang = e.a0 + (e.sweep > 0 ? M_PI / 2 : -M_PI / 2);
  return std::atan2(std::sin(ang), std::cos(ang));
}

Edge reversed(const Edge& e) {
  if (!e.arc) return lineEdge(e.b, e.a);
  return arcEdge(e.c, e.r, e.a0 + e.sweep, -e.sweep);
}

double faceArea(const std::vector<const Edge*>& face) {
  double area = 0;
  for (const Edge* e : face) {
    area += cross(e->a, e->b) / 2.0;
    if (e->arc) area += e->r * e->r / 2.0 * (e->sweep - std::sin(e->sweep));
  }
  return area;
}

bool faceContains(const std::vector<const Edge*>& face, P2 p) {
  std::vector<P2> poly;
  for (const Edge* e : face) {
    int n = e->arc ? std::max(8, int(std::fabs(e->sweep) / (M_PI / 64)) + 1) : 1;
    for (int i = 0; i < n; ++i) poly.push_back(e->at(double(i) / n));
  }
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  }
  return inside;
}

}  // namespace

int CHxHatchLoopBuilder::pickBoundaryAtPoint(const OdGeVector3d& normalIn, OdDbObjectIdArray& ids,
                                             const OdGePoint3d& point) {
  m_loops.clear();
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  OdDbDatabase* db = doc ? doc->database() : nullptr;
  if (!db) return 1;
  OdGeVector3d normal = normalIn.isZeroLength() ? OdGeVector3d::kZAxis : normalIn.normal();
  OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
  auto proj = [&](const OdGePoint3d& p) {
    OdGePoint3d q = p;
    q.transformBy(toPlane);
    return P2{q.x, q.y};
  };
  std::vector<Edge> edges;
  OdDbBlockTableRecordPtr space = oddbOpen<OdDbBlockTableRecord>(db->currentSpaceId());
  if (space.isNull()) return 1;
  for (OdDbObjectIteratorPtr it = space->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr ent = it->entity();
    if (ent.isNull()) continue;
    if (OdDbLine* l = dynamic_cast<OdDbLine*>(ent.get())) {
      P2 a = proj(l->startPoint()), b = proj(l->endPoint());
      if (len(b - a) > 1e-12) edges.push_back(lineEdge(a, b));
    } else if (OdDbArc* a = dynamic_cast<OdDbArc*>(ent.get())) {
      if (!a->normal().isParallelTo(normal)) continue;
      OdGePoint3d s, e;
      a->getStartPoint(s);
      a->getEndPoint(e);
      P2 c = proj(a->center()), ps = proj(s);
      double sweep = a->totalAngle();
      if (a->normal().dotProduct(normal) < 0) sweep = -sweep;
      edges.push_back(arcEdge(c, a->radius(), std::atan2(ps.y - c.y, ps.x - c.x), sweep));
    } else if (OdDbCircle* c = dynamic_cast<OdDbCircle*>(ent.get())) {
      if (!c->normal().isParallelTo(normal) || c->radius() <= 0) continue;
      P2 cc = proj(c->center());
      edges.push_back(arcEdge(cc, c->radius(), 0, M_PI));
      edges.push_back(arcEdge(cc, c->radius(), M_PI, M_PI));
    } else if (OdDbPolyline* pl = dynamic_cast<OdDbPolyline*>(ent.get())) {
      if (!pl->normal().isParallelTo(normal)) continue;
      double flip = pl->normal().dotProduct(normal) < 0 ? -1.0 : 1.0;
      unsigned n = pl->numVerts();
      unsigned segs = pl->isClosed() ? n : (n ? n - 1 : 0);
      for (unsigned i = 0; i < segs; ++i) {
        OdGePoint3d p, q;
        pl->getPointAt(i, p);
        pl->getPointAt((i + 1) % n, q);
        P2 a = proj(p), b = proj(q);
        if (len(b - a) > 1e-12) edges.push_back(bulgeEdge(a, b, flip * pl->getBulgeAt(i)));
      }
    }
  }
  if (edges.empty()) return 1;
  // Tolerance from the size of what is drawn.
  double extent = 0;
  for (const Edge& e : edges) extent = std::max({extent, std::fabs(e.a.x), std::fabs(e.a.y), std::fabs(e.b.x), std::fabs(e.b.y)});
  double tol = std::max(1e-9, extent * 1e-9);
  // Split every piece where another meets it.
  std::vector<std::vector<double>> cuts(edges.size());
  for (size_t i = 0; i < edges.size(); ++i)
    for (size_t j = i + 1; j < edges.size(); ++j)
      for (P2 p : carrierPoints(edges[i], edges[j])) {
        double ti = paramOn(edges[i], p, tol), tj = paramOn(edges[j], p, tol);
        if (ti < 0 || tj < 0) continue;
        cuts[i].push_back(ti);
        cuts[j].push_back(tj);
      }
  std::vector<P2> verts;
  auto vertexOf = [&](P2 p) {
    for (size_t k = 0; k < verts.size(); ++k)
      if (len(verts[k] - p) <= tol * 10) return int(k);
    verts.push_back(p);
    return int(verts.size() - 1);
  };
  std::vector<HalfEdge> half;
  for (size_t i = 0; i < edges.size(); ++i) {
    std::vector<double>& t = cuts[i];
    t.push_back(0);
    t.push_back(1);
    std::sort(t.begin(), t.end());
    for (size_t k = 0; k + 1 < t.size(); ++k) {
      double t0 = t[k], t1 = t[k + 1];
      const Edge& e = edges[i];
      Edge piece = e.arc ? arcEdge(e.c, e.r, e.a0 + e.sweep * t0, e.sweep * (t1 - t0)) : lineEdge(e.at(t0), e.at(t1));
      if (len(piece.b - piece.a) <= tol * 10 && !(piece.arc && std::fabs(piece.sweep) > 1e-6)) continue;
      int u = vertexOf(piece.a), v = vertexOf(piece.b);
      if (u == v) continue;
      HalfEdge h1{u, v, piece, leaveAngle(piece), int(half.size()) + 1};
      Edge back = reversed(piece);
      HalfEdge h2{v, u, back, leaveAngle(back), int(half.size())};
      half.push_back(h1);
      half.push_back(h2);
    }
  }
  std::vector<std::vector<int>> out(verts.size());
  for (size_t k = 0; k < half.size(); ++k) out[size_t(half[k].from)].push_back(int(k));
  for (auto& o : out) std::sort(o.begin(), o.end(), [&](int a, int b) { return half[size_t(a)].angle < half[size_t(b)].angle; });
  // Next half-edge of a face: at the end vertex, the outgoing edge just
  // clockwise of the way back.
  auto nextOf = [&](int h) {
    const HalfEdge& e = half[size_t(h)];
    const std::vector<int>& o = out[size_t(e.to)];
    auto pos = std::find(o.begin(), o.end(), e.twin);
    size_t idx = size_t(pos - o.begin());
    return o[(idx + o.size() - 1) % o.size()];
  };
  P2 pick = proj(point);
  double bestArea = 0;
  std::vector<int> best;
  for (size_t s = 0; s < half.size(); ++s) {
    if (half[s].used) continue;
    std::vector<int> face;
    int h = int(s);
    while (!half[size_t(h)].used && face.size() <= half.size()) {
      half[size_t(h)].used = true;
      face.push_back(h);
      h = nextOf(h);
    }
    std::vector<const Edge*> geom;
    for (int k : face) geom.push_back(&half[size_t(k)].geom);
    double area = faceArea(geom);
    if (area <= tol * tol || !faceContains(geom, pick)) continue;
    if (best.empty() || area < bestArea) {
      bestArea = area;
      best = face;
    }
  }
  if (best.empty()) return 1;
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  OdGePoint3d origin3(0, 0, 0);
  origin3.transformBy(toPlane);
  Loop loop;
  for (int k : best) {
    const Edge& e = half[size_t(k)].geom;
    Piece piece;
    piece.start = OdGePoint3d(e.a.x, e.a.y, origin3.z).transformBy(toWorld);
    piece.end = OdGePoint3d(e.b.x, e.b.y, origin3.z).transformBy(toWorld);
    piece.bulge = e.arc ? std::tan(e.sweep / 4.0) : 0.0;
    loop.push_back(piece);
  }
  m_loops.push_back(loop);
  (void)ids;
  return 0;
}

void CHxHatchLoopBuilder::createBoundaryEntities(OdDbObjectIdArray& ids, const OdGeVector3d& normal, bool,
                                                 int, int, double, double elevation) {
  OdGeVector3d n = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
  OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(n);
  for (const Loop& loop : m_loops) {
    OdSmartPtr<OdDbPolyline> pl = OdDbPolyline::createObject();
    pl->setDatabaseDefaults(hxDocManagerPtr()->curDocument() ? hxDocManagerPtr()->curDocument()->database() : nullptr);
    pl->setNormal(n);
    unsigned i = 0;
    for (const Piece& piece : loop) {
      OdGePoint3d p = piece.start;
      p.transformBy(toPlane);
      pl->addVertexAt(i++, OdGePoint2d(p.x, p.y), piece.bulge);
    }
    pl->setElevation(elevation);
    pl->setClosed(true);
    OdDbEntityPtr ent(pl);
    OdDbObjectId id = appendToCurrentSpace(ent, nullptr, true);
    if (!id.isNull()) ids.push_back(id);
  }
}
