// The plane geometry of selection: an object's outline as polylines in
// view coordinates, tested against a pick box, a window, a polygon or a
// fence. Pure, so the selection rules are tested directly.
#pragma once

#include <vector>

struct HxPt2 {
  double x = 0, y = 0;
};
typedef std::vector<HxPt2> HxPolyline2;

// An object seen in the view: polylines (a single point is a polyline of
// one point); closed polylines repeat their first point at the end.
struct HxOutline {
  std::vector<HxPolyline2> parts;
  bool empty() const;
};

double hxDistanceToOutline(const HxOutline& o, const HxPt2& p);
// Every point of the outline lies inside the rectangle of the two corners.
bool hxOutlineInsideWindow(const HxOutline& o, const HxPt2& a, const HxPt2& b);
// Some part of the outline lies inside or crosses the rectangle.
bool hxOutlineCrossesWindow(const HxOutline& o, const HxPt2& a, const HxPt2& b);
// The same with a closed polygon (its last edge joins last to first).
bool hxOutlineInsidePolygon(const HxOutline& o, const HxPolyline2& polygon);
bool hxOutlineCrossesPolygon(const HxOutline& o, const HxPolyline2& polygon);
// The fence (an open polyline) crosses the outline; the crossing points
// are appended to hits when given.
bool hxOutlineCrossesFence(const HxOutline& o, const HxPolyline2& fence, std::vector<HxPt2>* hits = nullptr);
bool hxPointInPolygon(const HxPt2& p, const HxPolyline2& polygon);
bool hxSegmentsIntersect(const HxPt2& a, const HxPt2& b, const HxPt2& c, const HxPt2& d, HxPt2* at = nullptr);
