#include "hxedSelectGeom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kEps = 1e-12;

double cross(const HxPt2& o, const HxPt2& a, const HxPt2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double segmentDistance(const HxPt2& p, const HxPt2& a, const HxPt2& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

HxPolyline2 rectangle(const HxPt2& a, const HxPt2& b) {
  double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

bool inRect(const HxPt2& p, const HxPt2& a, const HxPt2& b) {
  return p.x >= std::min(a.x, b.x) - kEps && p.x <= std::max(a.x, b.x) + kEps && p.y >= std::min(a.y, b.y) - kEps &&
         p.y <= std::max(a.y, b.y) + kEps;
}

template <class F>
void forEachSegment(const HxOutline& o, F f) {
  for (const auto& part : o.parts) {
    if (part.size() == 1) f(part[0], part[0]);
    for (size_t i = 1; i < part.size(); ++i) f(part[i - 1], part[i]);
  }
}

bool anyEdgeCrossing(const HxOutline& o, const HxPolyline2& poly, bool closed, std::vector<HxPt2>* hits) {
  bool any = false;
  size_t n = poly.size();
  size_t edges = closed ? n : (n ? n - 1 : 0);
  forEachSegment(o, [&](const HxPt2& a, const HxPt2& b) {
    for (size_t i = 0; i < edges; ++i) {
      HxPt2 at;
      if (hxSegmentsIntersect(a, b, poly[i], poly[(i + 1) % n], &at)) {
        any = true;
        if (hits) hits->push_back(at);
      }
    }
  });
  return any;
}

}  // namespace

bool HxOutline::empty() const {
  for (const auto& p : parts)
    if (!p.empty()) return false;
  return true;
}

double hxDistanceToOutline(const HxOutline& o, const HxPt2& p) {
  double best = std::numeric_limits<double>::infinity();
  forEachSegment(o, [&](const HxPt2& a, const HxPt2& b) { best = std::min(best, segmentDistance(p, a, b)); });
  return best;
}

bool hxSegmentsIntersect(const HxPt2& a, const HxPt2& b, const HxPt2& c, const HxPt2& d, HxPt2* at) {
  double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  auto onSeg = [](const HxPt2& p, const HxPt2& q, const HxPt2& r) {
    return std::min(p.x, q.x) - kEps <= r.x && r.x <= std::max(p.x, q.x) + kEps && std::min(p.y, q.y) - kEps <= r.y &&
           r.y <= std::max(p.y, q.y) + kEps;
  };
  if (((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
      ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps))) {
    if (at) {
      double t = d1 / (d1 - d2);
      *at = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    }
    return true;
  }
  const HxPt2* touch = nullptr;
  if (std::fabs(d1) <= kEps && onSeg(c, d, a)) touch = &a;
  else if (std::fabs(d2) <= kEps && onSeg(c, d, b)) touch = &b;
  else if (std::fabs(d3) <= kEps && onSeg(a, b, c)) touch = &c;
  else if (std::fabs(d4) <= kEps && onSeg(a, b, d)) touch = &d;
  if (touch && at) *at = *touch;
  return touch != nullptr;
}

bool hxPointInPolygon(const HxPt2& p, const HxPolyline2& poly) {
  bool inside = false;
  size_t n = poly.size();
  for (size_t i = 0, j = n ? n - 1 : 0; i < n; j = i++) {
    const HxPt2 &a = poly[i], &b = poly[j];
    if (segmentDistance(p, a, b) <= kEps) return true;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool hxOutlineInsideWindow(const HxOutline& o, const HxPt2& a, const HxPt2& b) {
  if (o.empty()) return false;
  for (const auto& part : o.parts)
    for (const auto& p : part)
      if (!inRect(p, a, b)) return false;
  return true;
}

bool hxOutlineCrossesWindow(const HxOutline& o, const HxPt2& a, const HxPt2& b) {
  if (o.empty()) return false;
  for (const auto& part : o.parts)
    for (const auto& p : part)
      if (inRect(p, a, b)) return true;
  return anyEdgeCrossing(o, rectangle(a, b), true, nullptr);
}

bool hxOutlineInsidePolygon(const HxOutline& o, const HxPolyline2& polygon) {
  if (o.empty() || polygon.size() < 3) return false;
  for (const auto& part : o.parts)
    for (const auto& p : part)
      if (!hxPointInPolygon(p, polygon)) return false;
  // Every point inside may still leave the polygon where it is concave.
  std::vector<HxPt2> hits;
  anyEdgeCrossing(o, polygon, true, &hits);
  for (const auto& h : hits) {
    bool atVertex = false;
    for (const auto& part : o.parts)
      for (const auto& p : part)
        if (std::fabs(p.x - h.x) <= 1e-9 && std::fabs(p.y - h.y) <= 1e-9) atVertex = true;
    if (!atVertex) {
      // A proper crossing of an outline segment with the boundary.
      return false;
    }
  }
  return true;
}

bool hxOutlineCrossesPolygon(const HxOutline& o, const HxPolyline2& polygon) {
  if (o.empty() || polygon.size() < 3) return false;
  for (const auto& part : o.parts)
    for (const auto& p : part)
      if (hxPointInPolygon(p, polygon)) return true;
  return anyEdgeCrossing(o, polygon, true, nullptr);
}

bool hxOutlineCrossesFence(const HxOutline& o, const HxPolyline2& fence, std::vector<HxPt2>* hits) {
  if (o.empty() || fence.size() < 2) return false;
  return anyEdgeCrossing(o, fence, false, hits);
}
