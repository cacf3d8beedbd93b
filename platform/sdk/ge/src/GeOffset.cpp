// Offsets of curves in a plane: exact for straight curves and arcs, fitted
// NURBS for the others, joined chains for composites and polylines.
#include "GeCurve3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeExtents3d.h"
#include "GeKernel.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GeLinearEnt3d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "GePolyline3d.h"

namespace {

using CurvePtr = std::unique_ptr<OdGeCurve3d>;

// Offset direction at a parameter: unit(tangent x N).
OdGeVector3d sideAt(const OdGeCurve3d& c, double t, const OdGeVector3d& N) {
  OdGeVector3d d;
  c.evaluate(t, 1, &d);
  return d.crossProduct(N).normal(OdGeTol(0.0));
}

// ---------------------------------------------------------------- fitted offsets

struct Sample {
  double t;
  OdGePoint3d p;     // offset point
  bool reversed;     // the offset runs backwards here (inside a swallowtail)
};

// 2D segment intersection in the plane of N (coordinates along u, v).
bool segCross(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d,
              const OdGeVector3d& u, const OdGeVector3d& v, double& s, double& t) {
  const double ax = a.asVector().dotProduct(u), ay = a.asVector().dotProduct(v);
  const double bx = b.asVector().dotProduct(u) - ax, by = b.asVector().dotProduct(v) - ay;
  const double cx = c.asVector().dotProduct(u) - ax, cy = c.asVector().dotProduct(v) - ay;
  const double dx = d.asVector().dotProduct(u) - ax - cx, dy = d.asVector().dotProduct(v) - ay - cy;
  const double den = bx * dy - by * dx;
  if (std::fabs(den) <= 1e-300) return false;
  s = (cx * dy - cy * dx) / den;
  t = (cx * by - cy * bx) / den;
  return s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0;
}

CurvePtr fitPiece(const std::vector<OdGePoint3d>& pts, const OdGeVector3d& t0, const OdGeVector3d& t1) {
  if (pts.size() < 2) return nullptr;
  OdGePoint3dArray a;
  for (const OdGePoint3d& p : pts) a.append(p);
  return CurvePtr(new OdGeNurbCurve3d(a, t0, t1, true, true, OdGeTol(0.0)));
}

void fittedOffset(const OdGeCurve3d& c, double d, const OdGeVector3d& N, double tol, OdGeCurve3dPtrArray& out) {
  OdGeInterval iv;
  c.getInterval(iv);
  if (!iv.isBounded()) return;
  OdGeExtents3d ext;
  c.getGeomExtents(ext);
  const double size = std::fmax(ext.diagonal().length(), std::fabs(d));
  const double fitTol = std::fmax(tol, size * 1e-12);
  const bool closed = c.isClosed();
  const OdGeVector3d u = N.perpVector().normal(OdGeTol(0.0)), v = N.crossProduct(u);
  std::vector<double> base;
  gek::breaks(c, iv.lowerBound(), iv.upperBound(), 8, base);
  for (int per = 1; per <= 256; per *= 2) {
    // Samples: every base span split `per` times.
    std::vector<Sample> s;
    for (size_t i = 0; i + 1 < base.size(); ++i)
      for (int k = 0; k < per; ++k) {
        const double t = base[i] + (base[i + 1] - base[i]) * k / per;
        OdGeVector3d dd[2];
        const OdGePoint3d p = c.evaluate(t, 2, dd);
        const OdGeVector3d side = dd[0].crossProduct(N).normal(OdGeTol(0.0));
        // Signed curvature about N (positive turning left, its centre on
        // the -side); the offset runs backwards where 1 + d k < 0.
        const double sp = dd[0].length();
        const double kappa = sp > 0 ? N.dotProduct(dd[0].crossProduct(dd[1])) / (sp * sp * sp) : 0.0;
        s.push_back({t, p + side * d, 1.0 + d * kappa < 0.0});
      }
    {
      OdGeVector3d dd[1];
      const double t = base.back();
      const OdGePoint3d p = c.evaluate(t, 1, dd);
      s.push_back({t, p + dd[0].crossProduct(N).normal(OdGeTol(0.0)) * d, s.back().reversed});
    }
    // A closed curve is walked from a sample outside every swallowtail, so
    // that no swallowtail straddles the seam.
    const double lo = iv.lowerBound(), span = iv.length();
    bool anyReversed = false;
    for (const Sample& x : s) anyReversed = anyReversed || x.reversed;
    if (closed && s.size() > 2 && anyReversed) {
      // Start halfway along the longest stretch outside the swallowtails.
      const size_t n = s.size() - 1;  // the last sample repeats the first
      size_t bestLen = 0, bestStart = 0;
      for (size_t a = 0; a < n; ++a) {
        if (s[a].reversed || !s[(a + n - 1) % n].reversed) continue;
        size_t len = 0;
        while (len < n && !s[(a + len) % n].reversed) ++len;
        if (len > bestLen) {
          bestLen = len;
          bestStart = a;
        }
      }
      const size_t r = (bestStart + bestLen / 2) % n;
      if (bestLen > 0) {
        std::vector<Sample> rot(s.begin() + long(r), s.end() - 1);
        for (size_t k = 0; k <= r; ++k) {
          Sample x = s[k];
          x.t += span;
          rot.push_back(x);
        }
        s.swap(rot);
      }
    }
    auto wrapT = [&](double t) { return t > lo + span ? t - span : t; };
    // Cut out swallowtails: for every reversed run, join the chain before
    // it to the chain after it where they cross. Piece entries keep the
    // sample they come from (-1 for a crossing point).
    struct Entry {
      OdGePoint3d p;
      long sample;
    };
    std::vector<std::vector<Entry>> pieces(1);
    std::vector<std::pair<OdGeVector3d, OdGeVector3d>> tangents;
    OdGeVector3d pieceStart;
    c.evaluate(wrapT(s[0].t), 1, &pieceStart);
    bool allReversed = true;
    for (const Sample& x : s)
      if (!x.reversed) allReversed = false;
    if (allReversed) return;  // the offset collapses entirely
    size_t i = 0;
    while (i < s.size()) {
      if (!s[i].reversed) {
        pieces.back().push_back({s[i].p, long(i)});
        ++i;
        continue;
      }
      size_t j = i;
      while (j < s.size() && s[j].reversed) ++j;
      // Run [i, j): find segment (a, a+1) of the current piece before the
      // run crossing segment (b, b+1) after it, nearest to the run first.
      bool cut = false;
      auto& pc = pieces.back();
      const size_t reach = std::max<size_t>(2 * (j - i) + 8, 16);
      for (size_t back = 1; !cut && back < pc.size() && back <= reach; ++back) {
        const size_t ea = pc.size() - 1 - back;  // entry index of a
        for (size_t b = (j > 0 ? j - 1 : 0); b + 1 < s.size() && b < j + reach; ++b) {
          double sa, sb;
          if (!segCross(pc[ea].p, pc[ea + 1].p, s[b].p, s[b + 1].p, u, v, sa, sb)) continue;
          const OdGePoint3d x = pc[ea].p + (pc[ea + 1].p - pc[ea].p) * sa;
          const long endSample = pc[ea].sample;
          pc.resize(ea + 1);
          pc.push_back({x, -1});
          OdGeVector3d da, db;
          c.evaluate(wrapT(endSample >= 0 ? s[size_t(endSample)].t : s[i].t), 1, &da);
          c.evaluate(wrapT(s[b + 1].t), 1, &db);
          tangents.push_back({pieceStart, da});
          pieces.push_back({{x, -1}});
          pieceStart = db;
          i = b + 1;
          cut = true;
          break;
        }
      }
      if (!cut) i = j;  // no crossing: leave the reversed run out
    }
    OdGeVector3d endTan;
    c.evaluate(wrapT(s.back().t), 1, &endTan);
    tangents.push_back({pieceStart, endTan});
    // Closed curve cut into pieces: the last piece continues into the first.
    if (closed && pieces.size() > 1) {
      pieces.back().insert(pieces.back().end(), pieces.front().begin() + 1, pieces.front().end());
      tangents.back().second = tangents.front().second;
      pieces.erase(pieces.begin());
      tangents.erase(tangents.begin());
    }
    std::vector<CurvePtr> fitted;
    double worst = 0.0;
    for (size_t k = 0; k < pieces.size(); ++k) {
      std::vector<OdGePoint3d> pts;
      std::vector<long> from;
      for (const Entry& e : pieces[k])
        if (pts.empty() || !e.p.isEqualTo(pts.back(), OdGeTol(fitTol))) {
          pts.push_back(e.p);
          from.push_back(e.sample);
        }
      if (pts.size() < 2) continue;
      CurvePtr f = fitPiece(pts, tangents[k].first, tangents[k].second);
      if (!f) continue;
      // Check the true offset halfway between neighbouring samples against
      // the fit near the matching (chord-length) parameter.
      gek::Eval ef;
      ef.curve = f.get();
      double acc = 0.0;
      for (size_t m = 0; m + 1 < pts.size(); ++m) {
        const double seg = pts[m].distanceTo(pts[m + 1]);
        if (from[m] >= 0 && from[m + 1] == from[m] + 1) {
          const double tm = wrapT((s[size_t(from[m])].t + s[size_t(from[m + 1])].t) / 2);
          const OdGePoint3d q = c.evalPoint(tm) + sideAt(c, tm, N) * d;
          ef.lo = acc;
          ef.hi = acc + seg;
          const double pu = gek::polishClosest(ef, q, acc + seg / 2, acc, acc + seg);
          worst = std::fmax(worst, f->evalPoint(pu).distanceTo(q));
        }
        acc += seg;
      }
      fitted.push_back(std::move(f));
    }
    if (worst <= fitTol || per >= 256) {
      for (CurvePtr& f : fitted) out.append(f.release());
      return;
    }
  }
}

// ---------------------------------------------------------------- chains

// Offset of one piece of a chain (lines and arcs exact).
CurvePtr offsetPiece(const OdGeCurve3d& c, double d, const OdGeVector3d& N, double tol) {
  OdGeCurve3dPtrArray r;
  c.getTrimmedOffset(d, N, r, OdGe::kFillet, OdGeTol(tol));
  if (r.isEmpty()) return nullptr;
  for (unsigned i = 1; i < r.size(); ++i) delete r[i];
  return CurvePtr(r[0]);
}

// Replaces the piece by its part from parameter a to b.
void trimPiece(CurvePtr& c, double a, double b) {
  OdGeCurve3d* s = c->subCurve(a, b);
  if (s) c.reset(s);
}

// Extends a line or arc piece so it starts (atStart) or ends at p.
bool extendTo(CurvePtr& c, const OdGePoint3d& p, bool atStart) {
  if (c->type() == OdGe::kLineSeg3d) {
    OdGeLineSeg3d* l = static_cast<OdGeLineSeg3d*>(c.get());
    if (atStart) l->set(p, l->endPoint());
    else l->set(l->startPoint(), p);
    return true;
  }
  if (c->type() == OdGe::kCircArc3d) {
    OdGeCircArc3d* a = static_cast<OdGeCircArc3d*>(c.get());
    const double ang = a->refVec().angleTo(p - a->center(), a->normal());
    if (atStart) {
      double s = gek::normAngle(ang, a->endAng() - Oda2PI);
      a->setAngles(s, a->endAng());
    } else {
      double e = gek::normAngle(ang, a->startAng());
      a->setAngles(a->startAng(), e);
    }
    return true;
  }
  return false;
}

// The unbounded carrier of a line or arc piece.
CurvePtr carrier(const OdGeCurve3d& c) {
  if (c.isKindOf(OdGe::kLinearEnt3d)) {
    const OdGeLinearEnt3d& l = static_cast<const OdGeLinearEnt3d&>(c);
    return CurvePtr(new OdGeLine3d(l.pointOnLine(), l.paramVector()));
  }
  if (c.type() == OdGe::kCircArc3d) {
    const OdGeCircArc3d& a = static_cast<const OdGeCircArc3d&>(c);
    return CurvePtr(new OdGeCircArc3d(a.center(), a.normal(), a.refVec(), a.radius(), 0.0, Oda2PI));
  }
  return nullptr;
}

void joinChain(std::vector<CurvePtr>& pcs, const std::vector<OdGePoint3d>& corners, bool closed, double d,
               const OdGeVector3d& N, OdGe::OffsetCrvExtType ext, double tol, std::vector<CurvePtr>& out) {
  const size_t n = pcs.size();
  std::vector<CurvePtr> fills(n);
  const size_t joints = closed ? n : n - 1;
  for (size_t j = 0; j < joints; ++j) {
    CurvePtr& a = pcs[j];
    CurvePtr& b = pcs[(j + 1) % n];
    if (!a || !b) continue;
    OdGePoint3d ae, bs;
    a->hasEndPoint(ae);
    b->hasStartPoint(bs);
    if (ae.isEqualTo(bs, OdGeTol(tol))) continue;
    // Concave corner: the pieces cross near their ends; cut both there.
    OdGeCurveCurveInt3d x(*a, *b, N, OdGeTol(tol));
    if (x.numIntPoints() > 0) {
      int best = x.numIntPoints() - 1;  // the crossing furthest along a
      double pa, pb;
      x.getIntParams(best, pa, pb);
      OdGeInterval ia, ib;
      a->getInterval(ia);
      b->getInterval(ib);
      trimPiece(a, ia.lowerBound(), pa);
      trimPiece(b, pb, ib.upperBound());
      continue;
    }
    // Convex corner: close the gap.
    const OdGePoint3d corner = corners[(j + 1) % corners.size()];
    if (ext == OdGe::kExtend) {
      CurvePtr ca = carrier(*a), cb = carrier(*b);
      if (ca && cb) {
        OdGeCurveCurveInt3d y(*ca, *cb, N, OdGeTol(tol));
        int pick = -1;
        double bestD = 1e300;
        for (int k = 0; k < y.numIntPoints(); ++k) {
          const double dd = y.intPoint(k).distanceTo(corner);
          if (dd < bestD) {
            bestD = dd;
            pick = k;
          }
        }
        if (pick >= 0 && bestD <= 4 * std::fabs(d) + tol) {
          const OdGePoint3d p = y.intPoint(pick);
          if (extendTo(a, p, false) && extendTo(b, p, true)) continue;
        }
      }
    }
    if (ext == OdGe::kChamfer || ext == OdGe::kExtend) {
      fills[j].reset(new OdGeLineSeg3d(ae, bs));
      continue;
    }
    // Fillet: an arc about the corner from one end to the other, turning
    // the way the chain turns.
    const OdGeVector3d ra = ae - corner, rb = bs - corner;
    const double r = ra.length();
    if (r <= tol) continue;
    double ang = ra.angleTo(rb, N);
    OdGeVector3d nn = N;
    if (ang > OdaPI) {
      nn = -N;
      ang = Oda2PI - ang;
    }
    fills[j].reset(new OdGeCircArc3d(corner, nn, ra, r, 0.0, ang));
  }
  for (size_t j = 0; j < n; ++j) {
    if (pcs[j]) out.push_back(std::move(pcs[j]));
    if (fills[j]) out.push_back(std::move(fills[j]));
  }
}

OdGePolyline3d* toPolyline(const std::vector<CurvePtr>& pieces, const OdGeVector3d& N, bool closed, double tol) {
  OdGePoint3dArray pts;
  OdGeDoubleArray bul;
  bool arcs = false;
  for (const CurvePtr& c : pieces) {
    OdGePoint3d s, e;
    c->hasStartPoint(s);
    c->hasEndPoint(e);
    if (c->type() == OdGe::kCircArc3d) {
      const OdGeCircArc3d* a = static_cast<const OdGeCircArc3d*>(c.get());
      const double sweep = a->endAng() - a->startAng();
      const double sgn = a->normal().dotProduct(N) >= 0 ? 1.0 : -1.0;
      pts.append(s);
      bul.append(sgn * std::tan(sweep / 4));
      arcs = true;
    } else if (c->isKindOf(OdGe::kLinearEnt3d)) {
      pts.append(s);
      bul.append(0.0);
    } else {
      return nullptr;
    }
  }
  if (pieces.empty()) return nullptr;
  OdGePoint3d last;
  pieces.back()->hasEndPoint(last);
  if (!closed || !last.isEqualTo(pts[0], OdGeTol(tol))) {
    pts.append(last);
    bul.append(0.0);
  }
  OdGePolyline3d* r = new OdGePolyline3d();
  r->setFitData(pts, arcs ? bul : OdGeDoubleArray(), N, closed);
  return r;
}

}  // namespace

void OdGeCurve3d::getTrimmedOffset(double distance, const OdGeVector3d& planeNormal,
                                   OdGeCurve3dPtrArray& offsetCurveList, OdGe::OffsetCrvExtType extensionType,
                                   const OdGeTol& tol) const {
  OdGeVector3d N = planeNormal;
  if (N.isZeroLength(OdGeTol(0.0))) {
    OdGePlane pl;
    N = isPlanar(pl, tol) ? pl.normal() : OdGeVector3d::kZAxis;
  }
  N.normalize(OdGeTol(0.0));
  const double ptol = std::fmax(tol.equalPoint(), 1e-12);
  if (isKindOf(OdGe::kLinearEnt3d)) {
    const OdGeLinearEnt3d* l = static_cast<const OdGeLinearEnt3d*>(this);
    const OdGeVector3d side = l->paramVector().crossProduct(N);
    if (side.isZeroLength(OdGeTol(0.0))) return;
    OdGeCurve3d* c = static_cast<OdGeCurve3d*>(copy());
    c->transformBy(OdGeMatrix3d::translation(side.normal(OdGeTol(0.0)) * distance));
    offsetCurveList.append(c);
    return;
  }
  switch (type()) {
    case OdGe::kCircArc3d: {
      const OdGeCircArc3d* a = static_cast<const OdGeCircArc3d*>(this);
      if (!a->normal().isParallelTo(N, OdGeTol(1e-9))) return;
      const double r = a->radius() + distance * (a->normal().dotProduct(N) > 0 ? 1.0 : -1.0);
      if (r <= ptol) return;  // through or past the centre: no offset
      OdGeCircArc3d* c = new OdGeCircArc3d(*a);
      c->setRadius(r);
      offsetCurveList.append(c);
      return;
    }
    case OdGe::kEllipArc3d:
    case OdGe::kNurbCurve3d: {
      if (distance == 0.0) {
        offsetCurveList.append(static_cast<OdGeCurve3d*>(copy()));
        return;
      }
      if (type() == OdGe::kEllipArc3d) {
        const OdGeEllipArc3d* e = static_cast<const OdGeEllipArc3d*>(this);
        if (!e->normal().isParallelTo(N, OdGeTol(1e-9))) return;
        if (e->isCircular(OdGeTol(1e-14 * e->majorRadius()))) {
          // A circular ellipse offsets exactly.
          const double r = e->majorRadius() + distance * (e->normal().dotProduct(N) > 0 ? 1.0 : -1.0);
          if (r <= ptol) return;
          offsetCurveList.append(new OdGeEllipArc3d(e->center(), e->majorAxis(), e->minorAxis(), r, r, e->startAng(),
                                                    e->endAng()));
          return;
        }
      }
      fittedOffset(*this, distance, N, ptol, offsetCurveList);
      return;
    }
    case OdGe::kCompositeCrv3d:
    case OdGe::kPolyline3d: {
      std::vector<CurvePtr> src;
      bool closed = isClosed(tol);
      if (type() == OdGe::kCompositeCrv3d) {
        const OdGeCompositeCurve3d* cc = static_cast<const OdGeCompositeCurve3d*>(this);
        for (int i = 0; i < cc->numCurves(); ++i) src.emplace_back(static_cast<OdGeCurve3d*>(cc->curveAt(i)->copy()));
      } else {
        const OdGePolyline3d* pl = static_cast<const OdGePolyline3d*>(this);
        for (int i = 0; i < pl->numSegments(); ++i) {
          CurvePtr s(pl->segmentAt(i));
          OdGePoint3d a, b;
          s->hasStartPoint(a);
          s->hasEndPoint(b);
          if (a.isEqualTo(b, OdGeTol(ptol))) continue;  // coincident vertices
          src.push_back(std::move(s));
        }
      }
      if (src.empty()) return;
      std::vector<OdGePoint3d> corners;
      for (const CurvePtr& s : src) {
        OdGePoint3d p;
        s->hasStartPoint(p);
        corners.push_back(p);
      }
      std::vector<CurvePtr> pcs;
      for (const CurvePtr& s : src) pcs.push_back(offsetPiece(*s, distance, N, ptol));
      // Pieces that vanished (arcs offset through their centres) are left
      // out; their neighbours then meet directly.
      std::vector<OdGePoint3d> keptCorners;
      std::vector<CurvePtr> kept;
      for (size_t i = 0; i < pcs.size(); ++i)
        if (pcs[i]) {
          kept.push_back(std::move(pcs[i]));
          keptCorners.push_back(corners[i]);
        }
      if (kept.empty()) return;
      std::vector<CurvePtr> chain;
      joinChain(kept, keptCorners, closed, distance, N, extensionType, ptol, chain);
      if (type() == OdGe::kPolyline3d) {
        if (OdGePolyline3d* p = toPolyline(chain, N, closed, ptol)) {
          offsetCurveList.append(p);
          return;
        }
      }
      OdGeCurve3dPtrArray parts;
      OdIntArray own;
      for (CurvePtr& c : chain) {
        parts.append(c.release());
        own.append(1);
      }
      offsetCurveList.append(new OdGeCompositeCurve3d(parts, own));
      return;
    }
    default:
      return;
  }
}
