#include <algorithm>
#include <cmath>

#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeNurbCurve3d.h"
#include "GiContext.h"
#include "GiNodesImpl.h"
#include "RxObjectImpl.h"

// ---- tessellation helpers ----------------------------------------------------------

int odgiArcSegments(double radius, double sweep, double dev) {
  sweep = std::fabs(sweep);
  if (radius <= 0 || sweep <= 0) return 1;
  double step;
  if (dev <= 0 || dev >= radius) step = M_PI / 2;
  else step = 2.0 * std::acos(1.0 - dev / radius);
  if (!(step > 1e-4)) step = 1e-4;
  int n = int(std::ceil(sweep / step));
  return std::max(1, std::min(n, 1 << 14));
}

namespace {
void subdivide(const OdGeCurve3d& c, double t0, const OdGePoint3d& p0, double t1, const OdGePoint3d& p1, double dev,
               int depth, std::vector<OdGePoint3d>& out) {
  double tm = 0.5 * (t0 + t1);
  OdGePoint3d pm = c.evaluate(tm, 0, nullptr);
  OdGePoint3d q1 = c.evaluate(t0 + 0.25 * (t1 - t0), 0, nullptr);
  OdGePoint3d q3 = c.evaluate(t0 + 0.75 * (t1 - t0), 0, nullptr);
  OdGePoint3d chordMid((p0.x + p1.x) / 2, (p0.y + p1.y) / 2, (p0.z + p1.z) / 2);
  auto distToChord = [&](const OdGePoint3d& q) {
    OdGeVector3d d = p1 - p0;
    double len2 = d.lengthSqrd();
    if (len2 <= 0) return q.distanceTo(p0);
    double s = (q - p0).dotProduct(d) / len2;
    s = std::max(0.0, std::min(1.0, s));
    return q.distanceTo(p0 + d * s);
  };
  double err = std::max(std::max(distToChord(pm), distToChord(q1)), distToChord(q3));
  (void)chordMid;
  if (depth >= 16 || err <= dev) {
    out.push_back(p1);
    return;
  }
  subdivide(c, t0, p0, tm, pm, dev, depth + 1, out);
  subdivide(c, tm, pm, t1, p1, dev, depth + 1, out);
}
}  // namespace

void odgiTessellateCurve(const OdGeCurve3d& curve, double t0, double t1, double dev, std::vector<OdGePoint3d>& out,
                         int minSegs) {
  if (!(dev > 0)) dev = 1e-3;
  minSegs = std::max(1, minSegs);
  out.push_back(curve.evaluate(t0, 0, nullptr));
  for (int i = 0; i < minSegs; ++i) {
    double a = t0 + (t1 - t0) * i / minSegs, b = t0 + (t1 - t0) * (i + 1) / minSegs;
    subdivide(curve, a, out.back(), b, curve.evaluate(b, 0, nullptr), dev, 0, out);
  }
}

double odgiNodeDeviation(const OdGiDeviation* dev, const OdGiConveyorContext* ctx, OdGiDeviationType type,
                         const OdGePoint3d& p, double fallback) {
  double d = 0;
  if (dev) d = dev->deviation(type, p);
  else if (ctx) d = ctx->eyeDeviation().deviation(type, p);
  return d > 0 ? d : fallback;
}

namespace {

// Breaks curves into points when asked (shared by the clipper and the
// perspective preprocessor).
class CurveBreaker : public OdGiConveyorNodeBase {
 public:
  OdGiConveyorContext* m_ctx = nullptr;
  const OdGiDeviation* m_dev = nullptr;

  double dev(const OdGePoint3d& p) const { return odgiNodeDeviation(m_dev, m_ctx, kOdGiMaxDevForCurve, p, 0.5); }
  bool filled() const {
    return m_ctx && m_ctx->effectiveTraits().fillType() == kOdGiFillAlways &&
           m_ctx->giContext().fillMode();
  }
  void emitArc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s, double sw,
               OdGiArcType t, bool closed) {
    int segs = odgiArcSegments(r, sw, dev(c));
    if (closed) segs = std::max(segs, 8);
    std::vector<OdGePoint3d> pts;
    OdGeVector3d sv = s.isZeroLength() ? n.perpVector() : s;
    sv.normalize();
    for (int i = 0; i <= segs; ++i) {
      OdGeVector3d v = sv;
      v.rotateBy(sw * i / segs, n);
      pts.push_back(c + v * r);
    }
    if (t == kOdGiArcSector) pts.push_back(c);
    if (closed || t != kOdGiArcSimple) {
      if (filled()) return destination().polygonProc(OdInt32(pts.size()), pts.data(), &n, nullptr);
      pts.push_back(pts.front());
    }
    destination().polylineProc(OdInt32(pts.size()), pts.data(), &n, nullptr, -1);
  }
  void emitCurve(const OdGeCurve3d& c, double t0, double t1, const OdGePoint3d* ends) {
    std::vector<OdGePoint3d> pts;
    odgiTessellateCurve(c, t0, t1, dev(c.evaluate(t0, 0, nullptr)), pts, 4);
    if (ends && pts.size() >= 2) {
      pts.front() = ends[0];
      pts.back() = ends[1];
    }
    destination().polylineProc(OdInt32(pts.size()), pts.data(), nullptr, nullptr, -1);
  }
  void breakCircle(const OdGePoint3d& c, double r, const OdGeVector3d& n) {
    emitArc(c, r, n, n.perpVector(), Oda2PI, kOdGiArcSimple, true);
  }
  void breakEllip(const OdGeEllipArc3d& a, const OdGePoint3d* o) { emitCurve(a, a.startAng(), a.endAng(), o); }
  void breakNurbs(const OdGeNurbCurve3d& n) {
    OdGeInterval iv;
    n.getInterval(iv);
    emitCurve(n, iv.lowerBound(), iv.upperBound(), nullptr);
  }
};

class PerspectiveImpl : public OdGiPerspectivePreprocessor, public CurveBreaker {
 public:
  OdGiConveyorInput& input() override { return CurveBreaker::input(); }
  OdGiConveyorOutput& output() override { return CurveBreaker::output(); }
  void setPerspective(bool on) override { m_on = on; }
  bool perspective() const override { return m_on; }
  void setDrawContext(OdGiConveyorContext* c) override { m_ctx = c; }
  void setDeviation(const OdGiDeviation* d) override { m_dev = d; }

  void circleProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d* e) override {
    if (!m_on) return destination().circleProc(c, r, n, e);
    breakCircle(c, r, n);
  }
  void circularArcProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s, double sw,
                       OdGiArcType t, const OdGeVector3d* e) override {
    if (!m_on) return destination().circularArcProc(c, r, n, s, sw, t, e);
    emitArc(c, r, n, s, sw, t, false);
  }
  void circleProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGeVector3d* e) override {
    if (!m_on) return destination().circleProc(a, b, c, e);
    OdGeCircArc3d arc;
    arc.set(a, b, c);
    breakCircle(arc.center(), arc.radius(), arc.normal());
  }
  void circularArcProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType t,
                       const OdGeVector3d* e) override {
    if (!m_on) return destination().circularArcProc(a, b, c, t, e);
    OdGeCircArc3d arc;
    arc.set(a, b, c);
    emitArc(arc.center(), arc.radius(), arc.normal(), a - arc.center(), arc.endAng() - arc.startAng(), t, false);
  }
  void ellipArcProc(const OdGeEllipArc3d& a, const OdGePoint3d* o, OdGiArcType t, const OdGeVector3d* e) override {
    if (!m_on) return destination().ellipArcProc(a, o, t, e);
    breakEllip(a, o);
  }
  void nurbsProc(const OdGeNurbCurve3d& n) override {
    if (!m_on) return destination().nurbsProc(n);
    breakNurbs(n);
  }

 private:
  bool m_on = false;
};

class HLRemoverImpl : public OdGiHLRemover, public OdGiConveyorNodeBase {
 public:
  OdGiConveyorInput& input() override { return OdGiConveyorNodeBase::input(); }
  OdGiConveyorOutput& output() override { return OdGiConveyorNodeBase::output(); }
  void enable(bool on) override { m_on = on; }
  bool enabled() const override { return m_on; }
  void setDrawContext(OdGiConveyorContext*) override {}

 private:
  bool m_on = false;
};

// ---- the orthographic clipper --------------------------------------------------------

class ClipperImpl : public OdGiOrthoClipper, public CurveBreaker {
 public:
  OdGiConveyorInput& input() override { return CurveBreaker::input(); }
  OdGiConveyorOutput& output() override { return CurveBreaker::output(); }
  void set(OdUInt32 n, const OdGePoint2d* p, bool clipLower, double lower, bool clipUpper, double upper) override {
    m_poly.clear();
    if (n == 2 && p) {
      double x0 = std::min(p[0].x, p[1].x), x1 = std::max(p[0].x, p[1].x);
      double y0 = std::min(p[0].y, p[1].y), y1 = std::max(p[0].y, p[1].y);
      m_poly = {OdGePoint2d(x0, y0), OdGePoint2d(x1, y0), OdGePoint2d(x1, y1), OdGePoint2d(x0, y1)};
    } else if (n > 2 && p) {
      m_poly.assign(p, p + n);
    }
    m_clipLower = clipLower;
    m_lower = lower;
    m_clipUpper = clipUpper;
    m_upper = upper;
    m_convex = isConvex();
    m_box = OdGeExtents2dLite();
    for (auto& q : m_poly) m_box.add(q.x, q.y);
  }
  void get(OdGePoint2dArray& pts, bool& clipLower, double& lower, bool& clipUpper, double& upper) const override {
    pts.clear();
    for (auto& q : m_poly) pts.append(q);
    clipLower = m_clipLower;
    lower = m_lower;
    clipUpper = m_clipUpper;
    upper = m_upper;
  }
  void enable() override { m_on = true; }
  void disable() override { m_on = false; }
  bool enabled() const override { return m_on; }
  void setDrawContext(OdGiConveyorContext* c) override { m_ctx = c; }
  void setDeviation(const OdGiDeviation* d) override { m_dev = d; }

  void polylineProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e,
                    OdGsMarker m) override {
    if (!active() || !p || n <= 0) return destination().polylineProc(n, p, nr, e, m);
    int side = classify(n, p);
    if (side > 0) return destination().polylineProc(n, p, nr, e, m);
    if (side < 0) return;
    clipPolyline(n, p, nr, m);
  }
  void polygonProc(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, const OdGeVector3d* e) override {
    if (!active() || !p || n <= 0) return destination().polygonProc(n, p, nr, e);
    int side = classify(n, p);
    if (side > 0) return destination().polygonProc(n, p, nr, e);
    if (side < 0) return;
    if (!filled()) {
      std::vector<OdGePoint3d> ring(p, p + n);
      ring.push_back(p[0]);
      return clipPolyline(OdInt32(ring.size()), ring.data(), nr, -1);
    }
    std::vector<OdGePoint3d> out;
    if (!clipPolygon(n, p, out)) return destination().polygonProc(n, p, nr, e);
    if (out.size() >= 3) destination().polygonProc(OdInt32(out.size()), out.data(), nr, e);
  }
  void circleProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d* e) override {
    if (!active()) return destination().circleProc(c, r, n, e);
    int side = classifyBox(c.x - r, c.y - r, c.z - r, c.x + r, c.y + r, c.z + r);
    if (side > 0) return destination().circleProc(c, r, n, e);
    if (side < 0) return;
    breakCircle(c, r, n);
  }
  void circularArcProc(const OdGePoint3d& c, double r, const OdGeVector3d& n, const OdGeVector3d& s, double sw,
                       OdGiArcType t, const OdGeVector3d* e) override {
    if (!active()) return destination().circularArcProc(c, r, n, s, sw, t, e);
    int side = classifyBox(c.x - r, c.y - r, c.z - r, c.x + r, c.y + r, c.z + r);
    if (side > 0) return destination().circularArcProc(c, r, n, s, sw, t, e);
    if (side < 0) return;
    emitArc(c, r, n, s, sw, t, false);
  }
  void circleProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGeVector3d* e) override {
    OdGeCircArc3d arc;
    arc.set(a, b, c);
    circleProc(arc.center(), arc.radius(), arc.normal(), e);
  }
  void circularArcProc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType t,
                       const OdGeVector3d* e) override {
    OdGeCircArc3d arc;
    arc.set(a, b, c);
    circularArcProc(arc.center(), arc.radius(), arc.normal(), a - arc.center(), arc.endAng() - arc.startAng(), t, e);
  }
  void ellipArcProc(const OdGeEllipArc3d& a, const OdGePoint3d* o, OdGiArcType t, const OdGeVector3d* e) override {
    if (!active()) return destination().ellipArcProc(a, o, t, e);
    double r = a.majorRadius();
    OdGePoint3d c = a.center();
    int side = classifyBox(c.x - r, c.y - r, c.z - r, c.x + r, c.y + r, c.z + r);
    if (side > 0) return destination().ellipArcProc(a, o, t, e);
    if (side < 0) return;
    breakEllip(a, o);
  }
  void nurbsProc(const OdGeNurbCurve3d& n) override {
    if (!active()) return destination().nurbsProc(n);
    OdGePoint3dArray cps;
    n.getControlPoints(cps);
    int side = classify(OdInt32(cps.size()), cps.asArrayPtr());
    if (side > 0) return destination().nurbsProc(n);
    if (side < 0) return;
    breakNurbs(n);
  }
  void xlineProc(const OdGePoint3d& a, const OdGePoint3d& b) override {
    if (!active() || m_poly.empty()) return destination().xlineProc(a, b);
    infinite(a, b, true);
  }
  void rayProc(const OdGePoint3d& a, const OdGePoint3d& b) override {
    if (!active() || m_poly.empty()) return destination().rayProc(a, b);
    infinite(a, b, false);
  }
  void shellProc(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl, const OdGiEdgeData* e,
                 const OdGiFaceData* f, const OdGiVertexData* vd) override {
    if (active() && v && classify(nv, v) < 0) return;
    destination().shellProc(nv, v, fs, fl, e, f, vd);
  }
  void meshProc(OdInt32 r, OdInt32 c, const OdGePoint3d* v, const OdGiEdgeData* e, const OdGiFaceData* f,
                const OdGiVertexData* vd) override {
    if (active() && v && classify(r * c, v) < 0) return;
    destination().meshProc(r, c, v, e, f, vd);
  }

 private:
  struct OdGeExtents2dLite {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void add(double x, double y) {
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  };
  bool active() const { return m_on && (!m_poly.empty() || m_clipLower || m_clipUpper); }
  bool isConvex() const {
    size_t n = m_poly.size();
    if (n < 3) return true;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
      const OdGePoint2d &a = m_poly[i], &b = m_poly[(i + 1) % n], &c = m_poly[(i + 2) % n];
      double cr = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
      if (std::fabs(cr) < 1e-14) continue;
      int s = cr > 0 ? 1 : -1;
      if (sign && s != sign) return false;
      sign = s;
    }
    return true;
  }
  bool insideXY(double x, double y) const {
    if (m_poly.empty()) return true;
    bool in = false;
    size_t n = m_poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const OdGePoint2d &a = m_poly[i], &b = m_poly[j];
      if (((a.y > y) != (b.y > y)) && (x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)) in = !in;
    }
    return in;
  }
  bool insideZ(double z) const { return (!m_clipLower || z >= m_lower) && (!m_clipUpper || z <= m_upper); }
  // 1 wholly inside, -1 wholly outside, 0 crossing (by the bounding box).
  int classifyBox(double x0, double y0, double z0, double x1, double y1, double z1) const {
    if ((m_clipLower && z1 < m_lower) || (m_clipUpper && z0 > m_upper)) return -1;
    bool zIn = insideZ(z0) && insideZ(z1);
    if (m_poly.empty()) return zIn ? 1 : 0;
    if (x1 < m_box.x0 || x0 > m_box.x1 || y1 < m_box.y0 || y0 > m_box.y1) return -1;
    bool xyIn = insideXY(x0, y0) && insideXY(x1, y0) && insideXY(x1, y1) && insideXY(x0, y1);
    if (xyIn && m_convex && zIn) return 1;
    if (xyIn && m_poly.size() == 4 && zIn) return 1;
    return 0;
  }
  int classify(OdInt32 n, const OdGePoint3d* p) const {
    double x0 = 1e300, y0 = 1e300, z0 = 1e300, x1 = -1e300, y1 = -1e300, z1 = -1e300;
    for (OdInt32 i = 0; i < n; ++i) {
      x0 = std::min(x0, p[i].x), y0 = std::min(y0, p[i].y), z0 = std::min(z0, p[i].z);
      x1 = std::max(x1, p[i].x), y1 = std::max(y1, p[i].y), z1 = std::max(z1, p[i].z);
    }
    return classifyBox(x0, y0, z0, x1, y1, z1);
  }
  // Parameters along a->b where it crosses the boundary or the planes.
  void crossings(const OdGePoint3d& a, const OdGePoint3d& b, std::vector<double>& ts) const {
    ts.clear();
    ts.push_back(0.0);
    double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    size_t n = m_poly.size();
    for (size_t i = 0; i < n; ++i) {
      const OdGePoint2d &c = m_poly[i], &d = m_poly[(i + 1) % n];
      double ex = d.x - c.x, ey = d.y - c.y;
      double den = dx * ey - dy * ex;
      if (std::fabs(den) < 1e-300) continue;
      double t = ((c.x - a.x) * ey - (c.y - a.y) * ex) / den;
      double s = ((c.x - a.x) * dy - (c.y - a.y) * dx) / den;
      if (t > 0 && t < 1 && s >= 0 && s <= 1) ts.push_back(t);
    }
    if (std::fabs(dz) > 1e-300) {
      if (m_clipLower) {
        double t = (m_lower - a.z) / dz;
        if (t > 0 && t < 1) ts.push_back(t);
      }
      if (m_clipUpper) {
        double t = (m_upper - a.z) / dz;
        if (t > 0 && t < 1) ts.push_back(t);
      }
    }
    ts.push_back(1.0);
    std::sort(ts.begin(), ts.end());
  }
  void clipPolyline(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* nr, OdGsMarker m) {
    std::vector<OdGePoint3d> run;
    std::vector<double> ts;
    auto flush = [&]() {
      if (run.size() >= 2) destination().polylineProc(OdInt32(run.size()), run.data(), nr, nullptr, m);
      run.clear();
    };
    if (n == 1) {
      if (insideXY(p[0].x, p[0].y) && insideZ(p[0].z)) destination().polylineProc(1, p, nr, nullptr, m);
      return;
    }
    for (OdInt32 i = 0; i + 1 < n; ++i) {
      const OdGePoint3d &a = p[i], &b = p[i + 1];
      crossings(a, b, ts);
      for (size_t k = 0; k + 1 < ts.size(); ++k) {
        double t0 = ts[k], t1 = ts[k + 1];
        if (t1 - t0 <= 0) continue;
        double tm = 0.5 * (t0 + t1);
        OdGePoint3d mid = a + (b - a) * tm;
        OdGePoint3d q0 = a + (b - a) * t0, q1 = a + (b - a) * t1;
        if (insideXY(mid.x, mid.y) && insideZ(mid.z)) {
          if (run.empty() || !run.back().isEqualTo(q0)) {
            flush();
            run.push_back(q0);
          }
          run.push_back(q1);
        } else {
          flush();
        }
      }
    }
    flush();
  }
  // Sutherland-Hodgman against a convex boundary and the planes; false
  // when the boundary is not convex (the polygon then passes whole).
  bool clipPolygon(OdInt32 n, const OdGePoint3d* p, std::vector<OdGePoint3d>& out) const {
    if (!m_convex) return false;
    std::vector<OdGePoint3d> cur(p, p + n), next;
    double orient = 0;
    for (size_t i = 0; i < m_poly.size(); ++i) {
      const OdGePoint2d &a = m_poly[i], &b = m_poly[(i + 1) % m_poly.size()];
      orient += a.x * b.y - b.x * a.y;
    }
    auto clipBy = [&](auto side) {
      next.clear();
      for (size_t i = 0; i < cur.size(); ++i) {
        const OdGePoint3d &a = cur[i], &b = cur[(i + 1) % cur.size()];
        double sa = side(a), sb = side(b);
        if (sa >= 0) next.push_back(a);
        if ((sa >= 0) != (sb >= 0)) next.push_back(a + (b - a) * (sa / (sa - sb)));
      }
      cur.swap(next);
    };
    for (size_t i = 0; i < m_poly.size() && !cur.empty(); ++i) {
      OdGePoint2d a = m_poly[i], b = m_poly[(i + 1) % m_poly.size()];
      double sgn = orient >= 0 ? 1 : -1;
      clipBy([&](const OdGePoint3d& q) { return sgn * ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)); });
    }
    if (m_clipLower && !cur.empty()) clipBy([&](const OdGePoint3d& q) { return q.z - m_lower; });
    if (m_clipUpper && !cur.empty()) clipBy([&](const OdGePoint3d& q) { return m_upper - q.z; });
    out = cur;
    return true;
  }
  void infinite(const OdGePoint3d& a, const OdGePoint3d& b, bool both) {
    OdGeVector3d d = b - a;
    if (d.isZeroLength()) return;
    double span = std::max(m_box.x1 - m_box.x0, m_box.y1 - m_box.y0) + a.distanceTo(OdGePoint3d(m_box.x0, m_box.y0, a.z));
    d.normalize();
    OdGePoint3d seg[2] = {both ? a - d * (span * 2 + 1) : a, a + d * (span * 2 + 1)};
    clipPolyline(2, seg, nullptr, -1);
  }

  bool m_on = true;
  std::vector<OdGePoint2d> m_poly;
  bool m_convex = true;
  OdGeExtents2dLite m_box;
  bool m_clipLower = false, m_clipUpper = false;
  double m_lower = 0, m_upper = 0;
};

}  // namespace

ODRX_CONS_DEFINE_MEMBERS(OdGiOrthoClipper, OdGiConveyorNode, RXIMPL_CONSTR(ClipperImpl))
ODRX_CONS_DEFINE_MEMBERS(OdGiPerspectivePreprocessor, OdGiConveyorNode, RXIMPL_CONSTR(PerspectiveImpl))
ODRX_CONS_DEFINE_MEMBERS(OdGiHLRemover, OdGiConveyorNode, RXIMPL_CONSTR(HLRemoverImpl))

void odgiInitXformClasses() {
  OdGiXform::rxInit();
  OdGiOrthoClipper::rxInit();
  OdGiPerspectivePreprocessor::rxInit();
  OdGiHLRemover::rxInit();
  OdGiLinetyper::rxInit();
}
