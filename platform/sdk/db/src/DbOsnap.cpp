// Object-snap points of every entity kind. Curves answer from their
// geometric curves (each piece of a polyline or chain on its own); the
// other kinds from their outlines, insertion points, definition points or
// the entities they are drawn with.
#include "DbEntity.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCurve.h"
#include "DbDimension.h"
#include "DbFcf.h"
#include "DbImpl.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbRasterImage.h"
#include "DbSolid.h"
#include "DbText.h"
#include "DbVertex.h"
#include "DbViewport.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GePointOnCurve3d.h"
#include "GePolyline3d.h"
#include "GeRay3d.h"

namespace {

using GeCurvePtr = std::unique_ptr<OdGeCurve3d>;

// Angles within this of an arc's ends count as on it.
const double kAngleTol = 1e-9;

void addUnique(OdGePoint3dArray& out, const OdGePoint3d& p) {
  for (const auto& q : out)
    if (q.isEqualTo(p)) return;
  out.append(p);
}

bool isFullTurn(double sweep) { return sweep >= Oda2PI - kAngleTol; }

// Whether the point (in the arc's plane) lies within the arc's sweep.
bool onCircArc(const OdGeCircArc3d& a, const OdGePoint3d& p) {
  const double sweep = a.endAng() - a.startAng();
  if (isFullTurn(sweep)) return true;
  const OdGeVector3d x = a.refVec(), y = a.normal().crossProduct(a.refVec());
  const OdGeVector3d d = p - a.center();
  double ang = std::atan2(d.dotProduct(y), d.dotProduct(x)) - a.startAng();
  ang -= Oda2PI * std::floor(ang / Oda2PI);
  return ang <= sweep + kAngleTol || ang >= Oda2PI - kAngleTol;
}

bool onEllipArc(const OdGeEllipArc3d& e, double param) {
  const double sweep = e.endAng() - e.startAng();
  if (isFullTurn(sweep)) return true;
  double t = param - e.startAng();
  t -= Oda2PI * std::floor(t / Oda2PI);
  return t <= sweep + kAngleTol || t >= Oda2PI - kAngleTol;
}

// The last point dropped into the arc's plane.
OdGePoint3d intoPlane(const OdGePoint3d& p, const OdGePoint3d& origin, const OdGeVector3d& normal) {
  return p - normal * (p - origin).dotProduct(normal);
}

// X and Y axes of the plane the quadrants are measured in: the drawing
// plane of the entity when the arc lies in it, else the arc's own.
void quadrantAxes(const OdGeVector3d& arcNormal, const OdGeVector3d& planeNormal, OdGeVector3d& x, OdGeVector3d& y) {
  const OdGeVector3d n = arcNormal.isParallelTo(planeNormal) ? planeNormal : arcNormal;
  const OdGeMatrix3d ocs = OdGeMatrix3d::planeToWorld(n);
  x = ocs.getCsXAxis();
  y = ocs.getCsYAxis();
}

// The pieces a curve is drawn with: the segments of a polyline, the curves
// of a chain, or the curve itself.
std::vector<GeCurvePtr> piecesOf(const OdGeCurve3d& c) {
  std::vector<GeCurvePtr> out;
  if (c.type() == OdGe::kPolyline3d) {
    const auto& pl = static_cast<const OdGePolyline3d&>(c);
    for (int i = 0; i < pl.numSegments(); ++i) out.emplace_back(pl.segmentAt(i));
    if (out.empty() && pl.numFitPoints() > 0) out.emplace_back(new OdGeLineSeg3d(pl.fitPointAt(0), pl.fitPointAt(0)));
  } else if (c.type() == OdGe::kCompositeCrv3d) {
    const auto& cc = static_cast<const OdGeCompositeCurve3d&>(c);
    for (int i = 0; i < cc.numCurves(); ++i) out.emplace_back(static_cast<OdGeCurve3d*>(cc.curveAt(i)->copy()));
  } else {
    out.emplace_back(static_cast<OdGeCurve3d*>(c.copy()));
  }
  return out;
}

bool boundedEnds(const OdGeCurve3d& c, OdGePoint3d& s, OdGePoint3d& e) {
  OdGeInterval iv;
  c.getInterval(iv);
  if (!iv.isBoundedBelow()) return false;
  s = c.evalPoint(iv.lowerBound());
  e = iv.isBoundedAbove() ? c.evalPoint(iv.upperBound()) : s;
  return true;
}

void endPoints(const OdGeCurve3d& piece, OdGePoint3dArray& out) {
  switch (piece.type()) {
    case OdGe::kLine3d: return;  // no ends
    case OdGe::kRay3d: addUnique(out, static_cast<const OdGeRay3d&>(piece).pointOnLine()); return;
    case OdGe::kCircArc3d: {
      const auto& a = static_cast<const OdGeCircArc3d&>(piece);
      if (isFullTurn(a.endAng() - a.startAng())) return;
      break;
    }
    case OdGe::kEllipArc3d: {
      const auto& e = static_cast<const OdGeEllipArc3d&>(piece);
      if (isFullTurn(e.endAng() - e.startAng())) return;
      break;
    }
    default: break;
  }
  OdGePoint3d s, e;
  if (!boundedEnds(piece, s, e)) return;
  addUnique(out, s);
  addUnique(out, e);
}

void midPoint(const OdGeCurve3d& piece, OdGePoint3dArray& out) {
  switch (piece.type()) {
    case OdGe::kLine3d: addUnique(out, static_cast<const OdGeLine3d&>(piece).pointOnLine()); return;
    case OdGe::kRay3d: return;
    case OdGe::kCircArc3d: {
      const auto& a = static_cast<const OdGeCircArc3d&>(piece);
      if (isFullTurn(a.endAng() - a.startAng())) return;
      addUnique(out, a.evalPoint(0.5 * (a.startAng() + a.endAng())));
      return;
    }
    case OdGe::kEllipArc3d: {
      const auto& e = static_cast<const OdGeEllipArc3d&>(piece);
      if (isFullTurn(e.endAng() - e.startAng())) return;
      break;
    }
    default:
      if (piece.isClosed()) return;
      break;
  }
  OdGeInterval iv;
  piece.getInterval(iv);
  if (!iv.isBounded()) return;
  const double len = piece.length(iv.lowerBound(), iv.upperBound());
  if (!(len > 0.0)) return;
  addUnique(out, piece.evalPoint(piece.paramAtLength(iv.lowerBound(), 0.5 * len)));
}

void centrePoint(const OdGeCurve3d& piece, OdGePoint3dArray& out) {
  if (piece.type() == OdGe::kCircArc3d) addUnique(out, static_cast<const OdGeCircArc3d&>(piece).center());
  else if (piece.type() == OdGe::kEllipArc3d) addUnique(out, static_cast<const OdGeEllipArc3d&>(piece).center());
}

void quadrantPoints(const OdGeCurve3d& piece, const OdGeVector3d& planeNormal, OdGePoint3dArray& out) {
  if (piece.type() == OdGe::kCircArc3d) {
    const auto& a = static_cast<const OdGeCircArc3d&>(piece);
    OdGeVector3d x, y;
    quadrantAxes(a.normal(), planeNormal, x, y);
    for (const OdGeVector3d& d : {x, y, -x, -y}) {
      const OdGePoint3d p = a.center() + d * a.radius();
      if (onCircArc(a, p)) addUnique(out, p);
    }
  } else if (piece.type() == OdGe::kEllipArc3d) {
    const auto& e = static_cast<const OdGeEllipArc3d&>(piece);
    for (int k = 0; k < 4; ++k) {
      const double t = k * OdaPI2;
      if (onEllipArc(e, t)) addUnique(out, e.evalPoint(t));
    }
  }
}

// Feet of perpendiculars from the point to a curve without a closed form:
// Newton searches from samples along it.
void searchedPoints(const OdGeCurve3d& piece, const OdGePoint3d& from, bool tangent, OdGePoint3dArray& out) {
  OdGeInterval iv;
  piece.getInterval(iv);
  if (!iv.isBounded()) return;
  const int n = 32;
  OdGePoint3dArray found;
  for (int i = 0; i <= n; ++i) {
    OdGePointOnCurve3d pc;
    pc.setCurve(piece);
    pc.setParameter(iv.lowerBound() + iv.length() * i / n);
    const bool ok = tangent ? piece.getTangentPoint(from, pc) : piece.getNormalPoint(from, pc);
    if (!ok) continue;
    const OdGePoint3d p = pc.point();
    // The point itself, when it lies on the curve, touches nothing.
    if (tangent && p.isEqualTo(from, OdGeTol(1e-9))) continue;
    bool seen = false;
    for (const auto& q : found)
      if (q.isEqualTo(p, OdGeTol(1e-9))) seen = true;
    if (!seen) found.append(p);
  }
  for (const auto& p : found) addUnique(out, p);
}

void perpendicularPoints(const OdGeCurve3d& piece, const OdGePoint3d& last, bool unboundedLine,
                         OdGePoint3dArray& out) {
  switch (piece.type()) {
    case OdGe::kLineSeg3d: case OdGe::kRay3d: case OdGe::kLine3d: {
      const auto& l = static_cast<const OdGeLinearEnt3d&>(piece);
      const OdGeVector3d d = l.direction();
      if (d.isZeroLength()) {
        addUnique(out, l.pointOnLine());
        return;
      }
      const double t = (last - l.pointOnLine()).dotProduct(d) / d.lengthSqrd();
      const OdGePoint3d foot = l.pointOnLine() + d * t;
      OdGeInterval iv;
      l.getInterval(iv);
      const double slack = 1e-10 * std::max(1.0, std::fabs(t));
      if (unboundedLine || ((!iv.isBoundedBelow() || t >= iv.lowerBound() - slack) &&
                            (!iv.isBoundedAbove() || t <= iv.upperBound() + slack)))
        addUnique(out, foot);
      return;
    }
    case OdGe::kCircArc3d: {
      const auto& a = static_cast<const OdGeCircArc3d&>(piece);
      const OdGeVector3d v = intoPlane(last, a.center(), a.normal()) - a.center();
      if (v.isZeroLength()) return;  // every point is perpendicular: none chosen
      const OdGeVector3d r = v.normal() * a.radius();
      for (const OdGePoint3d& p : {a.center() + r, a.center() - r})
        if (onCircArc(a, p)) addUnique(out, p);
      return;
    }
    default: searchedPoints(piece, last, false, out); return;
  }
}

void tangentPoints(const OdGeCurve3d& piece, const OdGePoint3d& last, OdGePoint3dArray& out) {
  switch (piece.type()) {
    case OdGe::kLineSeg3d: case OdGe::kRay3d: case OdGe::kLine3d: return;
    case OdGe::kCircArc3d: {
      const auto& a = static_cast<const OdGeCircArc3d&>(piece);
      const OdGePoint3d q = intoPlane(last, a.center(), a.normal());
      const OdGeVector3d v = q - a.center();
      const double d = v.length(), r = a.radius();
      if (!(d > 0.0) || !(r > 0.0)) return;
      const double x = r / d;
      if (std::fabs(x - 1.0) <= 1e-10) {
        if (onCircArc(a, q)) addUnique(out, q);
        return;
      }
      if (x > 1.0) return;  // inside the circle: no tangent passes through it
      const double theta = std::acos(x);
      const OdGeVector3d w = v / d * r, nw = a.normal().crossProduct(w);
      for (double s : {1.0, -1.0}) {
        const OdGePoint3d p = a.center() + w * std::cos(theta) + nw * (s * std::sin(theta));
        if (onCircArc(a, p)) addUnique(out, p);
      }
      return;
    }
    default: searchedPoints(piece, last, true, out); return;
  }
}

// The snap points of a curve for one mode. A lone straight piece (a line,
// ray or construction line) gives the foot of a perpendicular on its
// extension too; segments of a chain only within themselves.
void curveSnaps(const OdGeCurve3d& curve, OdDb::OsnapMode mode, const OdGePoint3d& pick, const OdGePoint3d& last,
                const OdGeVector3d& planeNormal, OdGePoint3dArray& out) {
  switch (mode) {
    case OdDb::kOsModeNear: out.append(curve.closestPointTo(pick)); return;
    case OdDb::kOsModeStart: {
      OdGePoint3d s, e;
      if (boundedEnds(curve, s, e)) out.append(s);
      return;
    }
    default: break;
  }
  OdGePoint3dArray pts;
  const std::vector<GeCurvePtr> pieces = piecesOf(curve);
  const bool lone = pieces.size() == 1 && curve.type() != OdGe::kPolyline3d;
  for (const auto& piece : pieces) {
    switch (mode) {
      case OdDb::kOsModeEnd: endPoints(*piece, pts); break;
      case OdDb::kOsModeMid: midPoint(*piece, pts); break;
      case OdDb::kOsModeCen: centrePoint(*piece, pts); break;
      case OdDb::kOsModeQuad: quadrantPoints(*piece, planeNormal, pts); break;
      case OdDb::kOsModePerp: perpendicularPoints(*piece, last, lone, pts); break;
      case OdDb::kOsModeTan: tangentPoints(*piece, last, pts); break;
      default: break;
    }
  }
  // A closed spline or chain still has the point where it starts.
  if (mode == OdDb::kOsModeEnd && pts.isEmpty() && lone && curve.type() == OdGe::kNurbCurve3d) {
    OdGePoint3d s, e;
    if (boundedEnds(curve, s, e)) pts.append(s);
  }
  out.append(pts);
}

// A closed outline through the corners (repeated corners dropped).
void outlineSnaps(const OdGePoint3dArray& corners, bool closed, OdDb::OsnapMode mode, const OdGePoint3d& pick,
                  const OdGePoint3d& last, const OdGeVector3d& normal, OdGePoint3dArray& out) {
  OdGePoint3dArray pts;
  for (const auto& p : corners)
    if (pts.isEmpty() || !pts.last().isEqualTo(p)) pts.append(p);
  if (closed && pts.size() > 1 && pts.first().isEqualTo(pts.last())) pts.removeLast();
  if (pts.isEmpty()) return;
  OdGePolyline3d outline(pts, closed && pts.size() > 2);
  curveSnaps(outline, mode, pick, last, normal, out);
}

// Snap points of the entities a block holds, seen through a transform.
void blockSnaps(const OdDbObjectId& blockId, const OdGeMatrix3d& xform, OdDb::OsnapMode mode,
                const OdGePoint3d& pick, const OdGePoint3d& last, const OdGeMatrix3d& view, OdGePoint3dArray& out) {
  // Blocks that hold themselves (damaged drawings) end here.
  static thread_local int depth = 0;
  if (depth > 16) return;
  OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(blockId);
  if (!btr) return;
  OdGeMatrix3d inv = xform;
  inv.invert();
  const OdGePoint3d localPick = inv * pick, localLast = inv * last;
  OdDbObjectIdArray ids;
  btr->getEntityIds(ids);
  ++depth;
  for (const auto& id : ids) {
    OdDbObject* o = oddbRawObject(id);
    if (!o || !o->isKindOf(OdDbEntity::desc())) continue;
    // Definitions of attributes are not drawn by a reference.
    if (o->isKindOf(OdDbAttributeDefinition::desc())) continue;
    OdGePoint3dArray pts;
    static_cast<OdDbEntity*>(o)->getOsnapPoints(mode, 0, localPick, localLast, view, pts);
    for (const auto& p : pts) out.append(xform * p);
  }
  --depth;
}

}  // namespace

OdResult OdDbEntity::getOsnapPoints(OdDb::OsnapMode, OdInt32, const OdGePoint3d&, const OdGePoint3d&,
                                    const OdGeMatrix3d&, OdGePoint3dArray&) const {
  return eOk;
}

OdResult OdDbEntity::getOsnapPoints(OdDb::OsnapMode mode, OdInt32 gsMark, const OdGePoint3d& pick,
                                    const OdGePoint3d& last, const OdGeMatrix3d& view, OdGePoint3dArray& snaps,
                                    OdIntArray&) const {
  return getOsnapPoints(mode, gsMark, pick, last, view, snaps);
}

OdResult OdDbCurve::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick, const OdGePoint3d& last,
                                   const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  OdGeCurve3d* raw = nullptr;
  if (getOdGeCurve(raw) != eOk || !raw) return eOk;
  GeCurvePtr g(raw);
  OdGePlane plane;
  OdDb::Planarity k;
  OdGeVector3d n = OdGeVector3d::kZAxis;
  if (getPlane(plane, k) == eOk && k == OdDb::kPlanar) n = plane.normal();
  curveSnaps(*g, mode, pick, last, n, snaps);
  return eOk;
}

OdResult OdDbPoint::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d&, const OdGePoint3d&,
                                   const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  if (mode == OdDb::kOsModeNode || mode == OdDb::kOsModeNear) snaps.append(position());
  return eOk;
}

OdResult OdDbText::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d&, const OdGePoint3d&,
                                  const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  if (mode != OdDb::kOsModeIns) return eOk;
  // Text placed from its start (left, aligned, fitted) is inserted at its
  // position; other justifications at their alignment point.
  const OdDb::TextHorzMode h = horizontalMode();
  const bool fromStart = isDefaultAlignment() || h == OdDb::kTextAlign || h == OdDb::kTextFit;
  snaps.append(fromStart ? position() : alignmentPoint());
  return eOk;
}

OdResult OdDbMText::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d&, const OdGePoint3d&,
                                   const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  if (mode == OdDb::kOsModeIns) snaps.append(location());
  return eOk;
}

OdResult OdDbFcf::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d&, const OdGePoint3d&,
                                 const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  if (mode == OdDb::kOsModeIns) snaps.append(location());
  return eOk;
}

OdResult OdDbBlockReference::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick,
                                            const OdGePoint3d& last, const OdGeMatrix3d& view,
                                            OdGePoint3dArray& snaps) const {
  if (mode == OdDb::kOsModeIns) {
    snaps.append(position());
    // Then the insertion points of its attributes.
    for (OdDbEntity* sub : subEntities()) {
      OdDbAttribute* a = OdDbAttribute::cast(sub).get();
      if (a && !a->isInvisible()) a->getOsnapPoints(mode, 0, pick, last, view, snaps);
    }
    return eOk;
  }
  blockSnaps(blockTableRecord(), blockTransform(), mode, pick, last, view, snaps);
  return eOk;
}

OdResult OdDbMInsertBlock::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick,
                                          const OdGePoint3d& last, const OdGeMatrix3d& view,
                                          OdGePoint3dArray& snaps) const {
  // Each copy of the array is a reference of its own.
  OdRxObjectPtrArray copies;
  if (explode(copies) != eOk) return eOk;
  for (const auto& c : copies) {
    OdDbBlockReference* ref = OdDbBlockReference::cast(c.get()).get();
    if (ref) ref->OdDbBlockReference::getOsnapPoints(mode, 0, pick, last, view, snaps);
  }
  return eOk;
}

OdResult OdDbDimension::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick,
                                       const OdGePoint3d& last, const OdGeMatrix3d& view,
                                       OdGePoint3dArray& snaps) const {
  if (mode == OdDb::kOsModeNode) {
    // The definition points, which lie in world coordinates.
    for (int code : {13, 14, 15, 16, 10})
      if (m_has[code - 10]) addUnique(snaps, m_p[code - 10]);
    return eOk;
  }
  // What the dimension is drawn with: its block, in world coordinates.
  blockSnaps(m_blockId, OdGeMatrix3d::kIdentity, mode, pick, last, view, snaps);
  return eOk;
}

OdResult OdDbSolid::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick, const OdGePoint3d& last,
                                   const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  // Corners run 1, 2, 4, 3 round the outline.
  OdGePoint3dArray corners;
  for (OdUInt16 i : {0, 1, 3, 2}) {
    OdGePoint3d p;
    if (getPointAt(i, p) == eOk) corners.append(p);
  }
  outlineSnaps(corners, true, mode, pick, last, normal(), snaps);
  return eOk;
}

OdResult OdDbFace::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick, const OdGePoint3d& last,
                                  const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  OdGePoint3dArray corners;
  for (OdUInt16 i = 0; i < 4; ++i) {
    OdGePoint3d p;
    if (getVertexAt(i, p) == eOk) corners.append(p);
  }
  OdGeVector3d n = OdGeVector3d::kZAxis;
  if (corners.size() >= 3) {
    const OdGeVector3d c = (corners[1] - corners[0]).crossProduct(corners[2] - corners[0]);
    if (!c.isZeroLength()) n = c.normal();
  }
  outlineSnaps(corners, true, mode, pick, last, n, snaps);
  return eOk;
}

OdResult OdDbMline::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick, const OdGePoint3d& last,
                                   const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  // Each element line runs through the vertices moved along their miters
  // by the element's offset.
  const int nv = numVertices();
  if (nv == 0) return eOk;
  std::vector<OdGePoint3dArray> elements;
  for (int i = 0; i < nv; ++i) {
    std::vector<OdGeDoubleArray> params;
    getParametersAt(i, params);
    if (elements.size() < params.size()) elements.resize(params.size());
    for (size_t e = 0; e < params.size(); ++e) {
      const double off = params[e].isEmpty() ? 0.0 : params[e][0];
      elements[e].append(vertexAt(i) + miterAt(i) * off);
    }
  }
  if (elements.empty()) elements.resize(1);
  if (elements.size() == 1 && elements[0].isEmpty())
    for (int i = 0; i < nv; ++i) elements[0].append(vertexAt(i));
  if (mode == OdDb::kOsModeNear) {
    // The nearest of the elements' nearest points.
    OdGePoint3dArray all;
    for (const auto& e : elements) outlineSnaps(e, closedMline(), mode, pick, last, normal(), all);
    if (all.isEmpty()) return eOk;
    OdGePoint3d best = all[0];
    for (const auto& p : all)
      if (p.distanceTo(pick) < best.distanceTo(pick)) best = p;
    snaps.append(best);
    return eOk;
  }
  for (const auto& e : elements) outlineSnaps(e, closedMline(), mode, pick, last, normal(), snaps);
  return eOk;
}

OdResult OdDbPolyFaceMesh::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick,
                                          const OdGePoint3d& last, const OdGeMatrix3d& view,
                                          OdGePoint3dArray& snaps) const {
  OdRxObjectPtrArray faces;
  if (explode(faces) != eOk) return eOk;
  OdGePoint3dArray pts;
  for (const auto& f : faces) {
    OdDbEntity* e = OdDbEntity::cast(f.get()).get();
    if (e) e->getOsnapPoints(mode, 0, pick, last, view, pts);
  }
  if (mode == OdDb::kOsModeNear && !pts.isEmpty()) {
    OdGePoint3d best = pts[0];
    for (const auto& p : pts)
      if (p.distanceTo(pick) < best.distanceTo(pick)) best = p;
    snaps.append(best);
    return eOk;
  }
  // Faces share their corners and edges.
  for (const auto& p : pts) addUnique(snaps, p);
  return eOk;
}

OdResult OdDbPolygonMesh::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d&, const OdGePoint3d&,
                                         const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  OdGePoint3dArray grid;
  for (OdDbEntity* e : subEntities()) {
    OdDbPolygonMeshVertex* v = OdDbPolygonMeshVertex::cast(e).get();
    if (v && v->vertexType() == OdDb::k3dSimpleVertex) grid.append(v->position());
  }
  const int m = mSize(), n = nSize();
  if (m <= 0 || n <= 0 || int(grid.size()) < m * n) return eOk;
  auto at = [&](int i, int j) { return grid[unsigned(i * n + j)]; };
  if (mode == OdDb::kOsModeEnd) {
    for (const auto& p : grid) addUnique(snaps, p);
  } else if (mode == OdDb::kOsModeMid) {
    // Midpoints of the mesh edges in both directions.
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) {
        if (j + 1 < n || isNClosed()) addUnique(snaps, at(i, j) + (at(i, (j + 1) % n) - at(i, j)) * 0.5);
        if (i + 1 < m || isMClosed()) addUnique(snaps, at(i, j) + (at((i + 1) % m, j) - at(i, j)) * 0.5);
      }
  }
  return eOk;
}

OdResult OdDbViewport::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick,
                                      const OdGePoint3d& last, const OdGeMatrix3d&, OdGePoint3dArray& snaps) const {
  const OdGeVector3d dx(width() / 2, 0, 0), dy(0, height() / 2, 0);
  const OdGePoint3d c = centerPoint();
  const OdGePoint3dArray corners{c - dx - dy, c + dx - dy, c + dx + dy, c - dx + dy};
  outlineSnaps(corners, true, mode, pick, last, OdGeVector3d::kZAxis, snaps);
  return eOk;
}

OdResult OdDbRasterImage::getOsnapPoints(OdDb::OsnapMode mode, OdInt32, const OdGePoint3d& pick,
                                         const OdGePoint3d& last, const OdGeMatrix3d&,
                                         OdGePoint3dArray& snaps) const {
  OdGePoint3d o;
  OdGeVector3d u, v;
  getOrientation(o, u, v);
  if (mode == OdDb::kOsModeIns) {
    snaps.append(o);
    return eOk;
  }
  const OdGeVector3d n = u.crossProduct(v).isZeroLength() ? OdGeVector3d::kZAxis : u.crossProduct(v).normal();
  outlineSnaps(OdGePoint3dArray{o, o + u, o + u + v, o + v}, true, mode, pick, last, n, snaps);
  return eOk;
}
