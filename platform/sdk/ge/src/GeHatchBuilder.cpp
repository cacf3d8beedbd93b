#include "GeHatchBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "GeCircArc2d.h"
#include "GeCurve3d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc2d.h"
#include "GeLine2d.h"
#include "GeLineSeg2d.h"
#include "GeNurbCurve2d.h"
#include "GeRay2d.h"

namespace {

using Curve2dPtr = std::unique_ptr<OdGeCurve2d>;

OdGePoint2d startOf(const OdGeCurve2d& c) {
  OdGePoint2d p;
  c.hasStartPoint(p);
  return p;
}

OdGePoint2d endOf(const OdGeCurve2d& c) {
  OdGePoint2d p;
  c.hasEndPoint(p);
  return p;
}

double curveLength(const OdGeCurve2d& c) {
  OdGeInterval iv;
  c.getInterval(iv);
  return iv.isBounded() ? c.length(iv.lowerBound(), iv.upperBound()) : std::numeric_limits<double>::infinity();
}

// Polygon of a chain of curves, fine enough for inside tests: chords no
// further than eps from the curves.
void chainPolygon(const std::vector<const OdGeCurve2d*>& curves, double eps, OdGePoint2dArray& poly) {
  poly.clear();
  for (const OdGeCurve2d* c : curves) {
    OdGeInterval iv;
    c->getInterval(iv);
    OdGePoint2dArray pts;
    OdGeDoubleArray prm;
    c->getSamplePoints(iv.lowerBound(), iv.upperBound(), eps, pts, prm);
    for (unsigned i = poly.isEmpty() ? 0u : 1u; i < pts.size(); ++i) poly.append(pts[i]);
    if (!poly.isEmpty() && pts.size() > 0 && !poly.last().isEqualTo(pts.last(), OdGeTol(0.0))) poly.append(pts.last());
  }
}

double polygonArea(const OdGePoint2dArray& p) {
  double a = 0.0;
  const unsigned n = p.size();
  for (unsigned i = 0; i < n; ++i) {
    const OdGePoint2d& u = p[i];
    const OdGePoint2d& v = p[(i + 1) % n];
    a += (u.x - p[0].x) * (v.y - p[0].y) - (v.x - p[0].x) * (u.y - p[0].y);
  }
  return a / 2.0;
}

// Winding number of the closed polygon around q.
int winding(const OdGePoint2dArray& p, const OdGePoint2d& q) {
  int w = 0;
  const unsigned n = p.size();
  for (unsigned i = 0; i < n; ++i) {
    const OdGePoint2d& a = p[i];
    const OdGePoint2d& b = p[(i + 1) % n];
    const double cr = (b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y);
    if (a.y <= q.y) {
      if (b.y > q.y && cr > 0) ++w;
    } else if (b.y <= q.y && cr < 0) {
      --w;
    }
  }
  return w;
}

double distanceToCurves(const std::vector<const OdGeCurve2d*>& curves, const OdGePoint2d& q) {
  double d = std::numeric_limits<double>::max();
  for (const OdGeCurve2d* c : curves) d = std::fmin(d, c->distanceTo(q));
  return d;
}

// A point beside the polygon's boundary, just inside it or just outside:
// the midpoint of an edge moved a little across it.
bool pointBesideBoundary(const OdGePoint2dArray& poly, double area, bool inside, OdGePoint2d& out) {
  const unsigned n = poly.size();
  // Longest edges first: their midpoints stand furthest from corners.
  std::vector<unsigned> order(n);
  for (unsigned i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
    return poly[a].distanceTo(poly[(a + 1) % n]) > poly[b].distanceTo(poly[(b + 1) % n]);
  });
  for (unsigned k = 0; k < std::min(n, 16u); ++k) {
    const unsigned i = order[k];
    const OdGePoint2d a = poly[i], b = poly[(i + 1) % n];
    const OdGeVector2d e = b - a;
    const double len = e.length();
    if (len <= 0.0) continue;
    // Inwards is to the left for a counter-clockwise polygon.
    const OdGeVector2d dir = ((area > 0) == inside ? e.perpVector() : -e.perpVector()) / len;
    for (double f : {1e-3, 1e-5, 1e-7}) {
      const OdGePoint2d q = a + e * 0.5 + dir * (len * f);
      if ((winding(poly, q) != 0) == inside) {
        out = q;
        return true;
      }
    }
  }
  return false;
}

// A point strictly inside the polygon (near its boundary), for nesting
// tests.
bool interiorPoint(const OdGePoint2dArray& poly, double area, OdGePoint2d& out) {
  return poly.size() >= 3 && pointBesideBoundary(poly, area, true, out);
}

// A point just outside a closed polygon, near its boundary.
bool exteriorPoint(const OdGePoint2dArray& poly, double area, OdGePoint2d& out) {
  return poly.size() >= 2 && pointBesideBoundary(poly, area, false, out);
}

}  // namespace

// ---------------------------------------------------------------- loop

OdGeHatchLoop::OdGeHatchLoop(const OdGeCurve2dPtrArray& curves) : m_area(0.0) {
  std::vector<const OdGeCurve2d*> cs;
  for (OdGeCurve2d* c : curves)
    if (c) {
      m_curves.emplace_back(static_cast<OdGeCurve2d*>(c->copy()));
      cs.push_back(m_curves.back().get());
      OdGeExtents2d e;
      c->getGeomExtents(e);
      m_box.addExt(e);
    }
  const double size = m_box.isValidExtents() ? m_box.diagonal().length() : 1.0;
  chainPolygon(cs, std::fmax(size * 1e-5, 1e-9), m_polygon);
  m_area = polygonArea(m_polygon);
}

OdGeHatchLoop::~OdGeHatchLoop() = default;

OdGeExtents3d OdGeHatchLoop::boundBlock() const {
  if (!m_box.isValidExtents()) return OdGeExtents3d();
  return OdGeExtents3d(OdGePoint3d(m_box.minPoint().x, m_box.minPoint().y, 0.0),
                       OdGePoint3d(m_box.maxPoint().x, m_box.maxPoint().y, 0.0));
}

int OdGeHatchLoop::pointLocation(const OdGePoint2d& point, double& distance) const {
  std::vector<const OdGeCurve2d*> cs;
  for (const auto& c : m_curves) cs.push_back(c.get());
  distance = cs.empty() ? std::numeric_limits<double>::max() : distanceToCurves(cs, point);
  const double tol = std::fmax(OdGeContext::gTol.equalPoint(), 1e-12 * (m_box.isValidExtents() ? m_box.diagonal().length() : 1.0));
  if (distance <= tol) return 2;
  return winding(m_polygon, point) != 0 ? 0 : 1;
}

bool OdGeHatchLoop::contains(const OdGeHatchLoop& other) const {
  if (&other == this || !m_box.isValidExtents() || !other.m_box.isValidExtents()) return false;
  if (!m_box.contains(other.m_box, OdGeTol(1e-9 * (1.0 + m_box.diagonal().length())))) return false;
  if (std::fabs(other.m_area) > std::fabs(m_area) * (1.0 + 1e-12)) return false;
  OdGePoint2d q;
  if (!interiorPoint(other.m_polygon, other.m_area, q)) return false;
  return winding(m_polygon, q) != 0;
}

// ---------------------------------------------------------------- builder

struct OdGeHatchBuilder::Impl {
  bool hatchMode = true;
  double gapTol = 0.0;
  double tol = 1e-10;

  struct Input {
    Curve2dPtr curve;
    void* tag;
    bool unbounded;
  };
  std::vector<Input> inputs;

  // Results.
  struct Loop {
    std::vector<std::pair<const OdGeCurve2d*, bool>> edges;  // curve, forward
    std::vector<void*> tags;
    OdGePoint2dArray polygon;
    OdGeExtents2d box;
    double area = 0.0;
    bool closed = true;
    int depth = 0;
    std::vector<size_t> holes;  // component outlines inside this face
  };
  std::vector<Curve2dPtr> edgeCurves;  // the split pieces the loops refer to
  std::vector<Loop> loops;             // closed faces first, then open chains
  std::vector<Loop> outlines;          // clockwise outlines of components
  bool evaluated = false;

  void add(OdGeCurve2d* c, void* tag, bool unbounded = false) { inputs.push_back({Curve2dPtr(c), tag, unbounded}); }
  bool evaluate(OdGeHatchInterrupt* irq, bool& interrupted);
  void emit(const Loop& l, bool reverse, OdGeCurve2dPtrArray& curves, OdVoidPtrArray& tags) const;
};

OdGeHatchBuilder::OdGeHatchBuilder() : m_impl(new Impl), m_interrupt(nullptr), m_interrupted(false) {}

OdGeHatchBuilder::OdGeHatchBuilder(bool hatchMode, double gapTolerance, double tolerance)
    : OdGeHatchBuilder() {
  m_impl->hatchMode = hatchMode;
  m_impl->gapTol = std::fmax(0.0, gapTolerance);
  m_impl->tol = tolerance > 0.0 ? tolerance : 1e-10;
}

OdGeHatchBuilder::~OdGeHatchBuilder() = default;

void OdGeHatchBuilder::addLineSeg(const OdGePoint2d& start, const OdGePoint2d& end, void* tag) {
  m_impl->add(new OdGeLineSeg2d(start, end), tag);
}

void OdGeHatchBuilder::addRay(const OdGePoint2d& base, const OdGeVector2d& direction, void* tag) {
  if (direction.isZeroLength(OdGeTol(0.0))) return;
  m_impl->add(new OdGeRay2d(base, direction), tag, true);
}

void OdGeHatchBuilder::addLine(const OdGePoint2d& base, const OdGeVector2d& direction, void* tag) {
  if (direction.isZeroLength(OdGeTol(0.0))) return;
  m_impl->add(new OdGeLine2d(base, direction), tag, true);
}

void OdGeHatchBuilder::addCirArc(const OdGePoint2d& start, const OdGePoint2d& middle, const OdGePoint2d& end,
                                 void* tag) {
  OdGe::ErrorCondition st;
  OdGeCircArc2d* a = new OdGeCircArc2d();
  a->set(start, middle, end, st);
  if (st != OdGe::kOk) {
    // Colinear points: the straight piece.
    delete a;
    addLineSeg(start, end, tag);
    return;
  }
  m_impl->add(a, tag);
}

void OdGeHatchBuilder::addCircle(const OdGePoint2d& center, double radius, void* tag) {
  if (!(radius > 0.0)) return;
  m_impl->add(new OdGeCircArc2d(center, radius), tag);
}

void OdGeHatchBuilder::addEllipArc(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                   const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                   double startAngle, double endAngle, void* tag) {
  m_impl->add(new OdGeEllipArc2d(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle), tag);
}

void OdGeHatchBuilder::addNurb(int degree, bool rational, bool, bool periodic, const OdGePoint2dArray& controlPoints,
                               const OdGeDoubleArray& weights, const OdGeKnotVector& knots, void* tag) {
  if (controlPoints.size() < 2) return;
  if (rational && weights.size() == controlPoints.size())
    m_impl->add(new OdGeNurbCurve2d(degree, knots, controlPoints, weights, periodic), tag);
  else
    m_impl->add(new OdGeNurbCurve2d(degree, knots, controlPoints, periodic), tag);
}

void OdGeHatchBuilder::addPolyline(const OdGePoint2dArray& points, const OdGeDoubleArray& bulges, void* tag) {
  for (unsigned i = 0; i + 1 < points.size(); ++i) {
    const double b = i < bulges.size() ? bulges[i] : 0.0;
    if (points[i].isEqualTo(points[i + 1], OdGeTol(0.0))) continue;
    if (!std::isfinite(b) || std::fabs(b) <= 1e-10)
      addLineSeg(points[i], points[i + 1], tag);
    else
      m_impl->add(new OdGeCircArc2d(points[i], points[i + 1], b, false), tag);
  }
}

void OdGeHatchBuilder::addCurve(const OdGeCurve2d& curve, void* tag) {
  OdGeInterval iv;
  curve.getInterval(iv);
  m_impl->add(static_cast<OdGeCurve2d*>(curve.copy()), tag, !iv.isBounded());
}

void OdGeHatchBuilder::addLoops(const std::vector<OdGeCurve3dPtrArray>& loops, const std::vector<OdVoidPtrArray>& tags) {
  for (size_t i = 0; i < loops.size(); ++i)
    for (unsigned j = 0; j < loops[i].size(); ++j) {
      if (!loops[i][j]) continue;
      OdGeCurve2d* c = OdGeCurve2d::fromCurve3d(*loops[i][j]);
      if (!c) continue;
      void* tag = (i < tags.size() && j < tags[i].size()) ? tags[i][j] : nullptr;
      OdGeInterval iv;
      c->getInterval(iv);
      m_impl->add(c, tag, !iv.isBounded());
    }
  if (m_impl->evaluated) m_impl->evaluated = false;
}

void OdGeHatchBuilder::addLoops(const OdArray<OdGeCurve3dPtrArray>& loops, const OdArray<OdVoidPtrArray>& tags) {
  addLoops(loops.vec(), tags.vec());
}

bool OdGeHatchBuilder::evaluateHatch() {
  m_interrupted = false;
  return m_impl->evaluate(m_interrupt, m_interrupted);
}

bool OdGeHatchBuilder::beginEvaluateHatch() {
  m_interrupted = false;
  if (m_interrupt && m_interrupt->isInterrupted()) {
    m_interrupted = true;
    return false;
  }
  return true;
}

bool OdGeHatchBuilder::endEvaluateHatch() { return evaluateHatch(); }

void OdGeHatchBuilder::getGeoExtents(OdGeExtents2d& extents) const {
  for (const Impl::Input& in : m_impl->inputs) {
    if (in.unbounded) {
      extents.addPoint(static_cast<const OdGeLinearEnt2d&>(*in.curve).pointOnLine());
      continue;
    }
    OdGeExtents2d e;
    in.curve->getGeomExtents(e);
    extents.addExt(e);
  }
}

// ---------------------------------------------------------------- evaluation

namespace {

// Points closer than the tolerance become one vertex (grid of buckets).
struct VertexGrid {
  double cell;
  std::vector<OdGePoint2d> pts;
  std::unordered_map<unsigned long long, std::vector<int>> buckets;

  explicit VertexGrid(double tol) : cell(std::fmax(tol, 1e-300) * 4) {}

  static unsigned long long key(long long ix, long long iy) {
    return (static_cast<unsigned long long>(ix) * 73856093ULL) ^ (static_cast<unsigned long long>(iy) * 19349663ULL);
  }

  int find(const OdGePoint2d& p, double tol) const {
    const long long ix = (long long)std::floor(p.x / cell), iy = (long long)std::floor(p.y / cell);
    int best = -1;
    double bd = tol;
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto it = buckets.find(key(ix + dx, iy + dy));
        if (it == buckets.end()) continue;
        for (int v : it->second) {
          const double d = pts[size_t(v)].distanceTo(p);
          if (d <= bd) {
            bd = d;
            best = v;
          }
        }
      }
    return best;
  }

  int get(const OdGePoint2d& p, double tol) {
    const int f = find(p, tol);
    if (f >= 0) return f;
    pts.push_back(p);
    const int v = int(pts.size()) - 1;
    buckets[key((long long)std::floor(p.x / cell), (long long)std::floor(p.y / cell))].push_back(v);
    return v;
  }
};

struct Edge {
  const OdGeCurve2d* curve;
  int v0, v1;
  void* tag;
  bool alive;
};

}  // namespace

bool OdGeHatchBuilder::Impl::evaluate(OdGeHatchInterrupt* irq, bool& interrupted) {
  loops.clear();
  outlines.clear();
  edgeCurves.clear();
  evaluated = true;
  auto stop = [&]() {
    if (irq && irq->isInterrupted()) {
      interrupted = true;
      return true;
    }
    return false;
  };
  if (inputs.empty()) return true;
  if (stop()) return false;

  // 1. Working curves: bounded copies; unbounded ones clipped to a box well
  // beyond everything bounded.
  OdGeExtents2d ext;
  for (const Input& in : inputs)
    if (!in.unbounded) {
      OdGeExtents2d e;
      in.curve->getGeomExtents(e);
      ext.addExt(e);
    }
  for (const Input& in : inputs)
    if (in.unbounded) ext.addPoint(static_cast<const OdGeLinearEnt2d&>(*in.curve).pointOnLine());
  if (!ext.isValidExtents()) return true;
  const double size = std::fmax(ext.diagonal().length(), 1.0);
  const double mag = std::fmax(std::fmax(std::fabs(ext.minPoint().x), std::fabs(ext.maxPoint().x)),
                               std::fmax(std::fabs(ext.minPoint().y), std::fabs(ext.maxPoint().y)));
  const double ptol = std::fmax(tol, mag * 1e-14);
  struct Work {
    Curve2dPtr curve;
    void* tag;
    OdGeExtents2d box;
    std::vector<double> cuts;
  };
  std::vector<Work> work;
  for (const Input& in : inputs) {
    Work w;
    w.tag = in.tag;
    if (in.unbounded) {
      const OdGeLinearEnt2d& l = static_cast<const OdGeLinearEnt2d&>(*in.curve);
      const OdGeVector2d v = l.paramVector();
      const OdGePoint2d p = l.pointOnLine();
      const double reach = (size * 2 + (p - ext.center()).length()) / v.length();
      const double t0 = in.curve->type() == OdGe::kRay2d ? 0.0 : -reach;
      w.curve.reset(new OdGeLineSeg2d(p + v * t0, p + v * reach));
    } else {
      w.curve.reset(static_cast<OdGeCurve2d*>(in.curve->copy()));
    }
    OdGe::EntityId deg;
    if (w.curve->isDegenerate(deg, OdGeTol(ptol)) && deg == OdGe::kPointEnt2d) continue;
    w.curve->getGeomExtents(w.box);
    work.push_back(std::move(w));
  }

  // 2. Gap closing: a free end (touching nothing) within the gap tolerance
  // of another free end, or else of another curve, gets a joining segment.
  if (gapTol > 0.0) {
    struct End {
      OdGePoint2d p;
      size_t curve;
    };
    std::vector<End> ends;
    for (size_t i = 0; i < work.size(); ++i) {
      if (work[i].curve->isClosed(OdGeTol(ptol))) continue;
      ends.push_back({startOf(*work[i].curve), i});
      ends.push_back({endOf(*work[i].curve), i});
    }
    auto touches = [&](const End& e) {
      for (size_t j = 0; j < work.size(); ++j) {
        if (!work[j].box.contains(e.p, OdGeTol(ptol))) continue;
        if (j == e.curve) {
          // The curve's own other end counts only when it closes on itself.
          continue;
        }
        if (work[j].curve->distanceTo(e.p) <= ptol) return true;
      }
      return false;
    };
    std::vector<bool> isFree(ends.size());
    for (size_t k = 0; k < ends.size(); ++k) isFree[k] = !touches(ends[k]);
    std::vector<bool> done(ends.size(), false);
    const size_t inputCount = work.size();
    for (size_t k = 0; k < ends.size(); ++k) {
      if (!isFree[k] || done[k]) continue;
      // Nearest other free end.
      size_t best = ends.size();
      double bd = gapTol;
      for (size_t m = 0; m < ends.size(); ++m) {
        if (m == k || !isFree[m] || done[m]) continue;
        if (ends[m].curve == ends[k].curve && work[ends[k].curve].curve->isKindOf(OdGe::kLinearEnt2d)) continue;
        const double d = ends[m].p.distanceTo(ends[k].p);
        if (d <= bd) {
          bd = d;
          best = m;
        }
      }
      if (best < ends.size()) {
        Work w;
        w.tag = nullptr;
        w.curve.reset(new OdGeLineSeg2d(ends[k].p, ends[best].p));
        w.curve->getGeomExtents(w.box);
        work.push_back(std::move(w));
        done[k] = done[best] = true;
        continue;
      }
      // Nearest point of another curve.
      double cd = gapTol;
      OdGePoint2d cp;
      bool found = false;
      for (size_t j = 0; j < inputCount; ++j) {
        if (j == ends[k].curve) continue;
        OdGeExtents2d grown = work[j].box;
        grown.expandBy(OdGeVector2d(gapTol, gapTol)).expandBy(OdGeVector2d(-gapTol, -gapTol));
        if (!grown.contains(ends[k].p)) continue;
        const OdGePoint2d q = work[j].curve->closestPointTo(ends[k].p);
        const double d = q.distanceTo(ends[k].p);
        if (d <= cd) {
          cd = d;
          cp = q;
          found = true;
        }
      }
      if (found) {
        Work w;
        w.tag = nullptr;
        w.curve.reset(new OdGeLineSeg2d(ends[k].p, cp));
        w.curve->getGeomExtents(w.box);
        work.push_back(std::move(w));
        done[k] = true;
      }
    }
  }
  if (stop()) return false;

  // 3. Split parameters: ends, crossings, touching points, overlap ends.
  for (Work& w : work) {
    OdGeInterval iv;
    w.curve->getInterval(iv);
    w.cuts = {iv.lowerBound(), iv.upperBound()};
  }
  {
    std::vector<size_t> order(work.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return work[a].box.minPoint().x < work[b].box.minPoint().x; });
    const OdGeTol itol(ptol, 1e-10);
    long pairs = 0;
    for (size_t oi = 0; oi < order.size(); ++oi) {
      Work& a = work[order[oi]];
      for (size_t oj = oi + 1; oj < order.size(); ++oj) {
        Work& b = work[order[oj]];
        if (b.box.minPoint().x > a.box.maxPoint().x + ptol) break;
        if (a.box.isDisjoint(b.box, OdGeTol(ptol))) continue;
        if ((++pairs & 1023) == 0 && stop()) return false;
        const OdGeCurveCurveInt3d x(a.curve->asCurve3d(), b.curve->asCurve3d(), OdGeVector3d::kZAxis, itol);
        for (int k = 0; k < x.numIntPoints(); ++k) {
          double p1, p2;
          x.getIntParams(k, p1, p2);
          a.cuts.push_back(p1);
          b.cuts.push_back(p2);
        }
        for (int k = 0; k < x.overlapCount(); ++k) {
          OdGeInterval r1, r2;
          x.getOverlapRanges(k, r1, r2);
          a.cuts.push_back(r1.lowerBound());
          a.cuts.push_back(r1.upperBound());
          b.cuts.push_back(r2.lowerBound());
          b.cuts.push_back(r2.upperBound());
        }
      }
    }
  }
  if (stop()) return false;

  // 4. Pieces between cuts become edges between clustered vertices;
  // repeated pieces (overlaps) are kept once.
  VertexGrid grid(ptol);
  std::vector<Edge> edges;
  std::map<std::pair<int, int>, std::vector<size_t>> byEnds;
  for (Work& w : work) {
    std::sort(w.cuts.begin(), w.cuts.end());
    OdGeInterval iv;
    w.curve->getInterval(iv);
    const bool closedCurve = w.curve->isClosed(OdGeTol(ptol));
    std::vector<double> cs;
    for (double c : w.cuts) {
      c = std::min(std::max(c, iv.lowerBound()), iv.upperBound());
      if (cs.empty() || w.curve->length(cs.back(), c) > ptol) cs.push_back(c);
      else if (c == iv.upperBound()) cs.back() = c;
    }
    if (cs.size() < 2) continue;
    // A full circle or ellipse cut somewhere: its seam is no vertex, the
    // piece across it runs from the last cut round to the first.
    int atSeam = 0;
    for (double c : w.cuts)
      if (w.curve->length(iv.lowerBound(), std::max(c, iv.lowerBound())) <= ptol ||
          w.curve->length(std::min(c, iv.upperBound()), iv.upperBound()) <= ptol)
        ++atSeam;
    const bool fullConic = closedCurve && cs.size() > 3 && atSeam <= 2 &&
                           (w.curve->type() == OdGe::kCircArc2d || w.curve->type() == OdGe::kEllipArc2d);
    if (fullConic) {
      cs.erase(cs.begin());
      cs.pop_back();
      cs.push_back(cs.front() + (iv.upperBound() - iv.lowerBound()));
    }
    for (size_t k = 0; k + 1 < cs.size(); ++k) {
      Curve2dPtr piece;
      if (k == 0 && cs.size() == 2 && !fullConic) {
        piece.reset(static_cast<OdGeCurve2d*>(w.curve->copy()));
      } else {
        OdGeCurve3d* sub = w.curve->asCurve3d().subCurve(cs[k], cs[k + 1]);
        if (sub) {
          piece.reset(OdGeCurve2d::fromCurve3d(*sub));
          delete sub;
        }
      }
      if (!piece) continue;
      const int v0 = grid.get(startOf(*piece), ptol);
      const int v1 = grid.get(endOf(*piece), ptol);
      if (v0 == v1 && !closedCurve && curveLength(*piece) <= ptol * 4) continue;
      // A duplicate: same ends and the same middle point.
      const std::pair<int, int> key(std::min(v0, v1), std::max(v0, v1));
      OdGeInterval pi;
      piece->getInterval(pi);
      const OdGePoint2d mid = piece->evalPoint((pi.lowerBound() + pi.upperBound()) / 2);
      bool dup = false;
      for (size_t e : byEnds[key])
        if (edges[e].curve->distanceTo(mid) <= ptol * 4) dup = true;
      if (dup) continue;
      edgeCurves.push_back(std::move(piece));
      edges.push_back({edgeCurves.back().get(), v0, v1, w.tag, true});
      byEnds[key].push_back(edges.size() - 1);
    }
  }
  if (stop()) return false;

  // 5. Remove dangling edges (an end used once), remembering them as open
  // chains.
  const size_t nv = grid.pts.size();
  std::vector<int> degree(nv, 0);
  for (const Edge& e : edges) {
    ++degree[size_t(e.v0)];
    ++degree[size_t(e.v1)];
  }
  std::vector<std::vector<size_t>> incident(nv);
  for (size_t i = 0; i < edges.size(); ++i) {
    incident[size_t(edges[i].v0)].push_back(i);
    if (edges[i].v1 != edges[i].v0) incident[size_t(edges[i].v1)].push_back(i);
  }
  std::vector<size_t> dangling;
  {
    std::vector<int> stack;
    for (size_t v = 0; v < nv; ++v)
      if (degree[v] == 1) stack.push_back(int(v));
    while (!stack.empty()) {
      const int v = stack.back();
      stack.pop_back();
      if (degree[size_t(v)] != 1) continue;
      for (size_t e : incident[size_t(v)]) {
        if (!edges[e].alive) continue;
        edges[e].alive = false;
        dangling.push_back(e);
        --degree[size_t(edges[e].v0)];
        --degree[size_t(edges[e].v1)];
        const int o = edges[e].v0 == v ? edges[e].v1 : edges[e].v0;
        if (degree[size_t(o)] == 1) stack.push_back(o);
        break;
      }
    }
  }

  // 6. Around every vertex, the half-edges in counter-clockwise order of
  // their direction a short way along them (curves leaving with the same
  // tangent are told apart by how they bend).
  struct Half {
    size_t edge;
    bool fwd;
    double angle;
  };
  std::vector<std::vector<Half>> around(nv);
  for (size_t v = 0; v < nv; ++v) {
    double shortest = std::numeric_limits<double>::max();
    for (size_t e : incident[v])
      if (edges[e].alive) shortest = std::fmin(shortest, curveLength(*edges[e].curve));
    if (shortest == std::numeric_limits<double>::max()) continue;
    const double probe = std::fmax(shortest * 1e-3, ptol * 10);
    for (size_t e : incident[v]) {
      if (!edges[e].alive) continue;
      const OdGeCurve2d& c = *edges[e].curve;
      OdGeInterval iv;
      c.getInterval(iv);
      for (int dir = 0; dir < 2; ++dir) {
        const bool fwd = dir == 0;
        if ((fwd ? edges[e].v0 : edges[e].v1) != int(v)) continue;
        const double from = fwd ? iv.lowerBound() : iv.upperBound();
        const double t = c.paramAtLength(from, std::fmin(probe, curveLength(c) / 2), fwd);
        const OdGeVector2d d = c.evalPoint(t) - grid.pts[v];
        around[v].push_back({e, fwd, std::atan2(d.y, d.x)});
      }
    }
    std::sort(around[v].begin(), around[v].end(), [](const Half& a, const Half& b) { return a.angle < b.angle; });
  }
  auto targetOf = [&](size_t e, bool fwd) { return fwd ? edges[e].v1 : edges[e].v0; };
  // 7. Faces: from half-edge h arriving at v, continue with the half-edge
  // that is next clockwise from h's twin around v; this walks every bounded
  // face counter-clockwise and every outline clockwise.
  std::vector<std::array<bool, 2>> used(edges.size(), {false, false});
  const double eps = size * 1e-6;
  for (size_t e0 = 0; e0 < edges.size(); ++e0) {
    if (!edges[e0].alive) continue;
    for (int d0 = 0; d0 < 2; ++d0) {
      if (used[e0][size_t(d0)]) continue;
      Loop l;
      size_t e = e0;
      bool fwd = d0 == 0;
      bool ok = true;
      for (size_t guard = 0; guard <= 2 * edges.size() + 2; ++guard) {
        used[e][fwd ? 0 : 1] = true;
        l.edges.push_back({edges[e].curve, fwd});
        l.tags.push_back(edges[e].tag);
        const int v = targetOf(e, fwd);
        const auto& ar = around[size_t(v)];
        // Position of the twin (e, !fwd) in the order around v.
        size_t pos = ar.size();
        for (size_t k = 0; k < ar.size(); ++k)
          if (ar[k].edge == e && ar[k].fwd == !fwd) pos = k;
        if (pos == ar.size()) {
          ok = false;
          break;
        }
        const Half& nx = ar[(pos + ar.size() - 1) % ar.size()];
        e = nx.edge;
        fwd = nx.fwd;
        if (e == e0 && fwd == (d0 == 0)) break;
        if (used[e][fwd ? 0 : 1]) {
          ok = false;
          break;
        }
      }
      if (!ok || l.edges.empty()) continue;
      std::vector<const OdGeCurve2d*> oriented;
      std::vector<Curve2dPtr> tmp;
      for (const auto& pe : l.edges) {
        if (pe.second) {
          oriented.push_back(pe.first);
        } else {
          tmp.emplace_back(static_cast<OdGeCurve2d*>(pe.first->copy()));
          tmp.back()->reverseParam();
          oriented.push_back(tmp.back().get());
        }
      }
      chainPolygon(oriented, eps, l.polygon);
      l.area = polygonArea(l.polygon);
      l.box.addPoints(l.polygon);
      if (l.area > 0.0) loops.push_back(std::move(l));
      else outlines.push_back(std::move(l));
    }
  }
  if (stop()) return false;

  // 8. Nesting: the depth of a face is the number of faces whose outer
  // loop holds a point of its inside; outlines belong as islands to the
  // smallest face around them.
  std::vector<size_t> byArea(loops.size());
  for (size_t i = 0; i < byArea.size(); ++i) byArea[i] = i;
  std::sort(byArea.begin(), byArea.end(), [&](size_t a, size_t b) { return loops[a].area < loops[b].area; });
  for (Loop& l : loops) {
    OdGePoint2d q;
    if (!interiorPoint(l.polygon, l.area, q)) continue;
    for (const Loop& o : loops)
      if (&o != &l && o.area > l.area && o.box.contains(q) && winding(o.polygon, q) != 0) ++l.depth;
  }
  for (size_t k = 0; k < outlines.size(); ++k) {
    const Loop& ol = outlines[k];
    OdGePoint2d q;
    // A point just outside the outline lies in the face that holds the
    // component.
    if (!exteriorPoint(ol.polygon, ol.area, q)) continue;
    for (size_t i : byArea) {
      const Loop& f = loops[i];
      if (f.box.contains(q) && winding(f.polygon, q) != 0 && f.box.contains(ol.box)) {
        loops[i].holes.push_back(k);
        break;
      }
    }
  }
  // 9. Open chains, outside hatch mode.
  if (!hatchMode) {
    for (size_t e : dangling) {
      Loop l;
      l.edges.push_back({edges[e].curve, true});
      l.tags.push_back(edges[e].tag);
      l.closed = false;
      loops.push_back(std::move(l));
    }
  }
  return true;
}

void OdGeHatchBuilder::Impl::emit(const Loop& l, bool reverse, OdGeCurve2dPtrArray& curves, OdVoidPtrArray& tags) const {
  const size_t n = l.edges.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t i = reverse ? n - 1 - k : k;
    OdGeCurve2d* c = static_cast<OdGeCurve2d*>(l.edges[i].first->copy());
    const bool fwd = l.edges[i].second != reverse;
    if (!fwd) c->reverseParam();
    curves.append(c);
    tags.append(l.tags[i]);
  }
}

void OdGeHatchBuilder::getLoops(OdArray<OdGeCurve2dPtrArray>& loops, OdArray<OdVoidPtrArray>& tags, OdIntArray& types,
                                OdBoolArray& closedFlags) const {
  for (const Impl::Loop& l : m_impl->loops) {
    OdGeCurve2dPtrArray c;
    OdVoidPtrArray t;
    m_impl->emit(l, l.closed && (l.depth % 2) == 1, c, t);
    loops.append(c);
    tags.append(t);
    types.append(l.depth);
    closedFlags.append(l.closed);
  }
}

void OdGeHatchBuilder::getCountClockWiseLoops(OdArray<OdGeCurve2dPtrArray>& loops, OdArray<OdVoidPtrArray>& tags,
                                              OdIntArray& types, OdBoolArray& closedFlags) const {
  for (const Impl::Loop& l : m_impl->loops) {
    OdGeCurve2dPtrArray c;
    OdVoidPtrArray t;
    m_impl->emit(l, false, c, t);
    loops.append(c);
    tags.append(t);
    types.append(l.depth);
    closedFlags.append(l.closed);
  }
}

int OdGeHatchBuilder::getLoops(const OdGePoint2d& point, OdArray<OdGeCurve2dPtrArray>& loops,
                               OdArray<OdVoidPtrArray>& tags, OdIntArray& types, int method) const {
  if (method != 0 || !m_impl->evaluated) return 3;
  const double ptol = std::fmax(m_impl->tol, 1e-14 * std::fmax(std::fabs(point.x), std::fabs(point.y)));
  for (const Curve2dPtr& c : m_impl->edgeCurves)
    if (c->distanceTo(point) <= ptol) return 2;
  const Impl::Loop* face = nullptr;
  for (const Impl::Loop& l : m_impl->loops) {
    if (!l.closed || !l.box.contains(point) || winding(l.polygon, point) == 0) continue;
    if (!face || l.area < face->area) face = &l;
  }
  if (!face) return 1;
  OdGeCurve2dPtrArray c;
  OdVoidPtrArray t;
  m_impl->emit(*face, false, c, t);
  loops.append(c);
  tags.append(t);
  types.append(0);
  for (size_t h : face->holes) {
    OdGeCurve2dPtrArray hc;
    OdVoidPtrArray ht;
    m_impl->emit(m_impl->outlines[h], false, hc, ht);
    loops.append(hc);
    tags.append(ht);
    types.append(1);
  }
  return 0;
}

int OdGeHatchBuilder::pointOnFace(const OdGePoint2d& point, const OdGeCurve2dPtrArray& curves) const {
  if (curves.isEmpty()) return 1;
  OdGeHatchLoop loop(curves);
  double d;
  return loop.pointLocation(point, d);
}

OdGeHatchLoop* OdGeHatchBuilder::createLoopFromCurve2ds(const OdGeCurve2dPtrArray& curves) {
  return new OdGeHatchLoop(curves);
}

bool OdGeHatchBuilder::sortLoops(const std::vector<OdGeHatchLoop*>& loops, OdIntArray& external,
                                 OdIntArray& outermost, OdIntArray& other) {
  external.clear();
  outermost.clear();
  other.clear();
  for (size_t i = 0; i < loops.size(); ++i) {
    if (!loops[i]) continue;
    int depth = 0;
    for (size_t j = 0; j < loops.size(); ++j)
      if (j != i && loops[j] && loops[j]->contains(*loops[i])) ++depth;
    (depth == 0 ? external : depth == 1 ? outermost : other).append(int(i));
  }
  return !loops.empty();
}

bool OdGeHatchBuilder::sortLoops(const OdArray<OdGeHatchLoop*>& loops, OdIntArray& external, OdIntArray& outermost,
                                 OdIntArray& other) {
  return sortLoops(loops.vec(), external, outermost, other);
}
