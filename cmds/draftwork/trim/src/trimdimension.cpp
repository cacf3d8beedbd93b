// Trimming and extending linear dimensions: a rotated, aligned or ordinate
// dimension is treated as the line between two of its definition points,
// and trimming or extending that line moves one of the points.
#include <algorithm>
#include <cmath>

#include "CmColor.h"
#include "DbDimension.h"
#include "DbLine.h"
#include "ResText.h"
#include "hxed.h"
#include "trimcmd.h"

namespace {

// The line between the dimension's two movable points (null for other
// kinds).
OdDbLinePtr dimensionLine(const OdDbDimension* dim) {
  OdDbLinePtr line = OdDbLine::createObject();
  if (const OdDbRotatedDimension* d = OdDbRotatedDimension::cast(dim).get()) {
    line->setStartPoint(d->xLine1Point());
    line->setEndPoint(d->xLine2Point());
  } else if (const OdDbAlignedDimension* d = OdDbAlignedDimension::cast(dim).get()) {
    line->setStartPoint(d->xLine1Point());
    line->setEndPoint(d->xLine2Point());
  } else if (const OdDbOrdinateDimension* d = OdDbOrdinateDimension::cast(dim).get()) {
    line->setStartPoint(d->definingPoint());
    line->setEndPoint(d->leaderEndPoint());
  } else {
    return OdDbLinePtr();
  }
  return line;
}

void movePoint(OdDbDimension* dim, bool second, const OdGePoint3d& p) {
  if (OdDbRotatedDimension* d = OdDbRotatedDimension::cast(dim).get()) {
    second ? d->setXLine2Point(p) : d->setXLine1Point(p);
  } else if (OdDbAlignedDimension* d = OdDbAlignedDimension::cast(dim).get()) {
    second ? d->setXLine2Point(p) : d->setXLine1Point(p);
  } else if (OdDbOrdinateDimension* d = OdDbOrdinateDimension::cast(dim).get()) {
    second ? d->setLeaderEndPoint(p) : d->setDefiningPoint(p);
  }
}

OdCmColor previewGrey() {
  OdCmColor grey;
  grey.setRGB(64, 64, 64);
  return grey;
}

OdDbDimensionPtr cloneOf(const OdDbDimension* dim) { return OdDbDimension::cast(dim->clone().get()); }

}  // namespace

namespace {
// Where the line meets the edges (always on the projection plane).
void lineCrossings(CHxTrimCmd& cmd, const OdDbLine* line, const OdDbObjectIdArray& edges, OdDb::Intersect mode,
                   OdGePoint3dArray& points) {
  OdGePlane plane;
  cmd.projectionPlane(plane);
  for (const OdDbObjectId& edgeId : edges) {
    OdDbEntityPtr edge = OdDbEntity::cast(edgeId.openObject().get());
    if (!edge.isNull()) line->intersectWith(edge.get(), mode, plane, points);
  }
}
}  // namespace

void CHxTrimCmd::trimDimension(OdDbDimension* dim, const OdDbObjectIdArray& edges, OdDb::Intersect mode,
                               const OdGePoint3dArray& picks, bool quiet, OdRxObjectPtrArray* pieces) {
  if (picks.size() >= 2) {
    if (!quiet) hxutPrintf(L"%s", ResText(25060, L"\n无法修剪此对象。\n").load());
    return;
  }
  OdDbLinePtr line = dimensionLine(dim);
  if (line.isNull()) return;
  OdGePoint3dArray points;
  lineCrossings(*this, line.get(), edges, mode, points);
  if (points.isEmpty()) {
    if (!quiet) hxutPrintf(L"%s", ResText(25058, L"\n对象未与边相交。\n").load());
    return;
  }
  OdArray<double> params;
  for (const OdGePoint3d& p : points) {
    double t;
    if (line->getParamAtPoint(p, t) != eOk) continue;
    if (std::find(params.begin(), params.end(), t) == params.end()) params.append(t);
  }
  OdArray<double> pickParams;
  pickParameters(line.get(), picks, pickParams);
  if (pickParams.isEmpty()) return;
  double start = 0, end = 0;
  line->getStartParam(start);
  line->getEndParam(end);
  std::sort(params.begin(), params.end());
  if (params.isEmpty() || std::fabs(params[0] - start) > tolerance) params.insertAt(0, start);
  if (std::fabs(end - params.last()) > tolerance) params.append(end);
  if (params.size() <= 2) return;
  std::sort(params.begin(), params.end());
  const double pick = pickParams[0];
  unsigned interval = 0;
  for (unsigned k = 1; k < params.size(); ++k)
    if (params[k - 1] <= pick && pick <= params[k]) {
      interval = k - 1;
      break;
    }
  bool second;
  double to;
  if (interval == 0) {
    second = false;
    to = params[1];
  } else if (interval == params.size() - 2) {
    second = true;
    to = params[params.size() - 2];
  } else {
    if (!quiet) hxutPrintf(L"%s", ResText(25061, L"\n不能拆分标注。\n").load());
    return;
  }
  OdDbDimension* target = dim;
  OdDbDimensionPtr changed;
  if (!quiet) {
    if (dim->upgradeOpen() != eOk) return;
    pushHistory(L"Trim", 0);
  } else {
    if (!pieces) return;
    OdDbDimensionPtr grey = cloneOf(dim);
    if (grey.isNull()) return;
    grey->setColor(previewGrey());
    pieces->append(OdRxObjectPtr(grey.get()));
    changed = cloneOf(dim);
    if (changed.isNull()) return;
    pieces->append(OdRxObjectPtr(changed.get()));
    target = changed.get();
  }
  OdGePoint3d p;
  line->getPointAtParam(to, p);
  movePoint(target, second, p);
  if (!quiet) dim->downgradeOpen();
}

void CHxTrimCmd::extendDimension(OdDbDimension* dim, const OdDbObjectIdArray& edges, OdDb::Intersect mode,
                                 const OdGePoint3dArray& picks, bool quiet, OdRxObjectPtrArray* pieces) {
  if (quiet && !pieces) return;
  OdDbLinePtr line = dimensionLine(dim);
  if (line.isNull()) return;
  OdGePoint3dArray points;
  lineCrossings(*this, line.get(), edges, mode, points);
  const OdGePoint3d p1 = line->startPoint(), p2 = line->endPoint();
  for (const OdGePoint3d& own : {p1, p2})
    for (unsigned i = 0; i < points.size(); ++i)
      if (points[i].isEqualTo(own)) {
        points.removeAt(i);
        break;
      }
  if (points.isEmpty()) {
    if (!quiet) hxutPrintf(L"%s", ResText(25058, L"\n对象未与边相交。\n").load());
    return;
  }
  OdGePoint3dArray starts, ends;
  for (const OdGePoint3d& x : points) {
    OdDbLinePtr a = OdDbLine::cast(line->clone().get());
    if (a->extend(true, x) == eOk) starts.append(x);
    OdDbLinePtr b = OdDbLine::cast(line->clone().get());
    if (b->extend(false, x) == eOk) ends.append(x);
  }
  const bool bothEmpty = starts.isEmpty() && ends.isEmpty();
  std::sort(starts.begin(), starts.end(),
            [&](const OdGePoint3d& a, const OdGePoint3d& b) { return a.distanceTo(p1) < b.distanceTo(p1); });
  std::sort(ends.begin(), ends.end(),
            [&](const OdGePoint3d& a, const OdGePoint3d& b) { return a.distanceTo(p2) < b.distanceTo(p2); });
  OdArray<double> pickParams;
  pickParameters(line.get(), picks, pickParams);
  if (pickParams.isEmpty()) return;
  if (!quiet && dim->upgradeOpen() != eOk) return;
  double start = 0, end = 0;
  line->getStartParam(start);
  line->getEndParam(end);
  const double R = (start + end) / 2;
  OdDbDimensionPtr copy;
  for (double v : pickParams) {
    const bool first = v <= R;
    OdGePoint3dArray& list = first ? starts : ends;
    if (list.isEmpty()) {
      if (!quiet)
        hxutPrintf(L"%s", bothEmpty ? ResText(25058, L"\n对象未与边相交。\n").load()
                                    : ResText(25059, L"\n在该方向上没有边。\n").load());
      continue;
    }
    OdGePoint3d to = list[0];
    list.removeAt(0);
    OdDbDimension* target = dim;
    if (!quiet) {
      pushHistory(L"Extend", 0);
    } else {
      if (copy.isNull()) copy = cloneOf(dim);
      if (copy.isNull()) return;
      target = copy.get();
    }
    movePoint(target, !first, to);
  }
  if (quiet && !copy.isNull()) pieces->append(OdRxObjectPtr(copy.get()));
  if (!quiet) dim->downgradeOpen();
}
