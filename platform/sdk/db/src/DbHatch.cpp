#include "DbHatch.h"

#include <cmath>
#include <memory>

#include "DbClassMacros.h"
#include "DbImpl.h"
#include "GeCircArc2d.h"
#include "GeEllipArc2d.h"
#include "GeExtents3d.h"
#include "GeKnotVector.h"
#include "GeLineSeg2d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve2d.h"
#include "GePlane.h"

ODDB_CONS_DEFINE(OdDbHatch, OdDbEntity, L"HATCH")

namespace {
const size_t kMaxCount = 1000000;

// Reads the next group when it has the expected code; otherwise leaves it.
bool next(OdDbDxfFiler* f, int code) {
  if (f->atEndOfObject()) return false;
  int c = f->nextItem();
  if (c == code) return true;
  if (c != -9999) f->pushBackItem();
  return false;
}

}  // namespace

OdDbHatch::OdDbHatch() = default;

OdInt32 OdDbHatch::loopTypeAt(int i) const {
  if (i < 0 || i >= numLoops()) throw OdError(eInvalidIndex);
  return m_loops[size_t(i)].type;
}

static OdDbHatch::Edge edgeFromCurve(const OdGeCurve2d* c) {
  OdDbHatch::Edge e;
  if (!c) return e;
  switch (c->type()) {
    case OdGe::kLineSeg2d: {
      const auto* l = static_cast<const OdGeLineSeg2d*>(c);
      e.type = OdDbHatch::kLine;
      e.p1 = l->startPoint();
      e.p2 = l->endPoint();
      break;
    }
    case OdGe::kCircArc2d: {
      const auto* a = static_cast<const OdGeCircArc2d*>(c);
      e.type = OdDbHatch::kCirArc;
      e.p1 = a->center();
      e.radius = a->radius();
      double ref = std::atan2(a->refVec().y, a->refVec().x);
      e.ccw = !a->isClockWise();
      e.startAng = a->startAng() + (e.ccw ? ref : -ref);
      e.endAng = a->endAng() + (e.ccw ? ref : -ref);
      break;
    }
    case OdGe::kEllipArc2d: {
      const auto* el = static_cast<const OdGeEllipArc2d*>(c);
      e.type = OdDbHatch::kEllArc;
      e.p1 = el->center();
      OdGeVector2d major = el->majorAxis() * el->majorRadius();
      e.p2.set(major.x, major.y);
      e.radius = el->majorRadius() > 0 ? el->minorRadius() / el->majorRadius() : 1.0;
      e.startAng = el->startAng();
      e.endAng = el->endAng();
      e.ccw = !el->isClockWise();
      break;
    }
    case OdGe::kNurbCurve2d: {
      const auto* n = static_cast<const OdGeNurbCurve2d*>(c);
      e.type = OdDbHatch::kSpline;
      int degree;
      bool rational, periodic;
      OdGeKnotVector knots;
      OdGePoint2dArray ctrl;
      OdGeDoubleArray weights;
      n->getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
      e.degree = degree;
      e.rational = rational;
      e.periodic = periodic;
      for (int i = 0; i < knots.length(); ++i) e.knots.push_back(knots[i]);
      e.ctrl.assign(ctrl.begin(), ctrl.end());
      if (rational) e.weights.assign(weights.begin(), weights.end());
      break;
    }
    default: break;
  }
  return e;
}

static OdGeCurve2d* curveFromEdge(const OdDbHatch::Edge& e) {
  switch (e.type) {
    case OdDbHatch::kLine: return new OdGeLineSeg2d(e.p1, e.p2);
    case OdDbHatch::kCirArc:
      if (e.ccw) return new OdGeCircArc2d(e.p1, e.radius, e.startAng, e.endAng);
      // Clockwise arcs give their angles measured clockwise.
      return new OdGeCircArc2d(e.p1, e.radius, e.startAng, e.endAng, OdGeVector2d::kXAxis, true);
    case OdDbHatch::kEllArc: {
      OdGeVector2d major(e.p2.x, e.p2.y);
      double a = major.length();
      if (a == 0) return nullptr;
      OdGeVector2d u = major / a;
      OdGeVector2d v = e.ccw ? OdGeVector2d(-u.y, u.x) : OdGeVector2d(u.y, -u.x);
      return new OdGeEllipArc2d(e.p1, u, v, a, a * e.radius, e.startAng, e.endAng);
    }
    case OdDbHatch::kSpline: {
      OdGeDoubleArray k;
      for (double x : e.knots) k.append(x);
      OdGePoint2dArray c;
      for (const auto& p : e.ctrl) c.append(p);
      if (c.size() < unsigned(e.degree + 1) || k.size() != c.size() + unsigned(e.degree) + 1) return nullptr;
      if (e.rational && e.weights.size() == e.ctrl.size()) {
        OdGeDoubleArray w;
        for (double x : e.weights) w.append(x);
        return new OdGeNurbCurve2d(e.degree, OdGeKnotVector(k), c, w, e.periodic);
      }
      return new OdGeNurbCurve2d(e.degree, OdGeKnotVector(k), c, e.periodic);
    }
    default: return nullptr;
  }
}

void OdDbHatch::appendLoop(OdInt32 type, const OdGeCurve2dPtrArray& edges) {
  assertWriteEnabled();
  Loop l;
  l.type = type & ~kPolyline;
  for (const OdGeCurve2d* c : edges) l.edges.push_back(edgeFromCurve(c));
  m_loops.push_back(l);
}

void OdDbHatch::insertLoopAt(int index, OdInt32 type, const OdGeCurve2dPtrArray& edges, const OdIntArray&) {
  if (index < 0) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  Loop l;
  l.type = type & ~kPolyline;
  for (const OdGeCurve2d* c : edges) l.edges.push_back(edgeFromCurve(c));
  if (index >= numLoops())
    m_loops.push_back(l);
  else
    m_loops.insert(m_loops.begin() + index, l);
}

void OdDbHatch::insertLoopAt(int index, OdInt32 type, const OdGePoint2dArray& verts, const OdGeDoubleArray& bulges) {
  if (index < 0 || index > numLoops()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  Loop l;
  l.type = type | kPolyline;
  l.verts.assign(verts.begin(), verts.end());
  for (unsigned i = 0; i < verts.size(); ++i) {
    double b = i < bulges.size() ? bulges[i] : 0.0;
    l.bulges.push_back(b);
    if (b != 0) l.hasBulges = true;
  }
  m_loops.insert(m_loops.begin() + index, l);
}

void OdDbHatch::appendLoop(OdInt32 type, const OdGePoint2dArray& verts, const OdGeDoubleArray& bulges) {
  insertLoopAt(numLoops(), type, verts, bulges);
}

void OdDbHatch::getLoopAt(int i, OdInt32& type, OdGeCurve2dPtrArray& edges) const {
  if (i < 0 || i >= numLoops()) throw OdError(eInvalidIndex);
  const Loop& l = m_loops[size_t(i)];
  type = l.type;
  if (l.type & kPolyline) {
    size_t n = l.verts.size();
    size_t segs = l.closed ? n : (n ? n - 1 : 0);
    for (size_t k = 0; k < segs; ++k) {
      const OdGePoint2d& a = l.verts[k];
      const OdGePoint2d& b = l.verts[(k + 1) % n];
      double bulge = k < l.bulges.size() ? l.bulges[k] : 0.0;
      if (bulge == 0.0) edges.append(new OdGeLineSeg2d(a, b));
      else edges.append(new OdGeCircArc2d(a, b, bulge, false));  // a stored bulge is tan(angle/4)
    }
    return;
  }
  for (const auto& e : l.edges)
    if (OdGeCurve2d* c = curveFromEdge(e)) edges.append(c);
}

void OdDbHatch::getLoopAt(int i, OdInt32& type, OdGeCurve2dPtrArray& edges, OdIntArray& edgeTypes) const {
  unsigned first = edges.size();
  getLoopAt(i, type, edges);
  for (unsigned k = first; k < edges.size(); ++k) {
    const OdGeCurve2d* c = edges[k];
    int t = kSpline;
    if (c->isKindOf(OdGe::kLineSeg2d)) t = kLine;
    else if (c->isKindOf(OdGe::kCircArc2d)) t = kCirArc;
    else if (c->isKindOf(OdGe::kEllipArc2d)) t = kEllArc;
    edgeTypes.append(t);
  }
}

void OdDbHatch::getLoopAt(int i, OdInt32& type, OdGePoint2dArray& verts, OdGeDoubleArray& bulges) const {
  if (i < 0 || i >= numLoops()) throw OdError(eInvalidIndex);
  const Loop& l = m_loops[size_t(i)];
  type = l.type;
  if (!(l.type & kPolyline)) throw OdError(eInvalidInput);
  verts.clear();
  bulges.clear();
  for (const auto& p : l.verts) verts.append(p);
  for (double b : l.bulges) bulges.append(b);
}

void OdDbHatch::removeLoopAt(int i) {
  if (i < 0 || i >= numLoops()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  m_loops.erase(m_loops.begin() + i);
}

OdDbObjectIdArray OdDbHatch::getAssocObjIdsAt(int i) const {
  if (i < 0 || i >= numLoops()) return OdDbObjectIdArray();
  return m_loops[size_t(i)].sources;
}

namespace {

// The hatch as persistent reactor of a boundary object (or no more).
void linkBoundary(const OdDbObjectId& source, const OdDbObjectId& hatch, bool link) {
  if (source.isNull() || hatch.isNull() || source == hatch) return;
  OdDbObjectPtr o = source.openObject(OdDb::kForWrite);
  if (o.isNull()) return;
  if (link && !o->hasPersistentReactor(hatch)) o->addPersistentReactor(hatch);
  if (!link && o->hasPersistentReactor(hatch)) o->removePersistentReactor(hatch);
}

}  // namespace

void OdDbHatch::setAssocObjIdsAt(int i, const OdDbObjectIdArray& ids) {
  if (i < 0 || i >= numLoops()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  OdDbObjectIdArray old = m_loops[size_t(i)].sources;
  m_loops[size_t(i)].sources = ids;
  if (!isDBRO()) return;
  OdDbObjectIdArray still;
  getAssocObjIds(still);
  for (const OdDbObjectId& id : old)
    if (!still.contains(id)) linkBoundary(id, objectId(), false);
  if (m_associative)
    for (const OdDbObjectId& id : ids) linkBoundary(id, objectId(), true);
}

void OdDbHatch::removeAssocObjIds() {
  assertWriteEnabled();
  OdDbObjectIdArray old;
  getAssocObjIds(old);
  for (auto& l : m_loops) l.sources.clear();
  if (isDBRO())
    for (const OdDbObjectId& id : old) linkBoundary(id, objectId(), false);
}

void OdDbHatch::getAssocObjIds(OdDbObjectIdArray& ids) const {
  for (const auto& l : m_loops)
    for (const OdDbObjectId& id : l.sources)
      if (!ids.contains(id)) ids.append(id);
}

void OdDbHatch::setPatternAngle(double a) {
  assertWriteEnabled();
  m_patternAngle = a;
  regeneratePattern();
}
void OdDbHatch::setPatternScale(double s) {
  if (!(s > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_patternScale = s;
  regeneratePattern();
}
void OdDbHatch::setPatternSpace(double s) {
  if (!(s > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_patternSpace = s;
  regeneratePattern();
}
void OdDbHatch::setPatternDouble(bool on) {
  assertWriteEnabled();
  m_patternDouble = on;
  regeneratePattern();
}
void OdDbHatch::setOriginPoint(const OdGePoint2d& p) {
  assertWriteEnabled();
  m_origin = p;
  regeneratePattern();
}
void OdDbHatch::setBackgroundColor(const OdCmColor& color) {
  assertWriteEnabled();
  m_background = color;
}

void OdDbHatch::getPatternDefinitionAt(int i, double& angle, double& bx, double& by, double& ox, double& oy,
                                       OdGeDoubleArray& dashes) const {
  if (i < 0 || i >= numPatternDefinitions()) throw OdError(eInvalidIndex);
  const PatternLine& l = m_patternLines[size_t(i)];
  angle = l.angle;
  bx = l.baseX;
  by = l.baseY;
  ox = l.offsetX;
  oy = l.offsetY;
  dashes.clear();
  for (double d : l.dashes) dashes.append(d);
}

void OdDbHatch::setPatternDefinition(int i, double angle, double bx, double by, double ox, double oy,
                                     const OdGeDoubleArray& dashes) {
  if (i < 0 || i > numPatternDefinitions()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  if (i == numPatternDefinitions()) m_patternLines.emplace_back();
  PatternLine& l = m_patternLines[size_t(i)];
  l.angle = angle;
  l.baseX = bx;
  l.baseY = by;
  l.offsetX = ox;
  l.offsetY = oy;
  l.dashes.assign(dashes.begin(), dashes.end());
}

void OdDbHatch::setHatchStyle(HatchStyle s) { assertWriteEnabled(); m_style = OdInt16(s); }
void OdDbHatch::setAssociative(bool on) {
  assertWriteEnabled();
  bool was = m_associative;
  m_associative = on;
  if (!isDBRO() || was == on) return;
  // Boundary objects watch an associative hatch only.
  OdDbObjectIdArray ids;
  getAssocObjIds(ids);
  for (const OdDbObjectId& id : ids) linkBoundary(id, objectId(), on);
}

void OdDbHatch::subAddedToDatabase() {
  // Loops given while the hatch was on its own name boundary objects that
  // could not watch it yet.
  if (!m_associative) return;
  OdDbObjectIdArray ids;
  getAssocObjIds(ids);
  for (const OdDbObjectId& id : ids) linkBoundary(id, objectId(), true);
}
void OdDbHatch::setElevation(double e) { assertWriteEnabled(); m_elevation = e; }
void OdDbHatch::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbHatch::appendSeedPoint(const OdGePoint2d& p) { assertWriteEnabled(); m_seeds.push_back(p); }
void OdDbHatch::insertSeedPointAt(int index, const OdGePoint2d& p) {
  if (index < 0 || index > numSeedPoints()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  m_seeds.insert(m_seeds.begin() + index, p);
}
void OdDbHatch::removeSeedPointAt(int index) {
  if (index < 0 || index >= numSeedPoints()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  m_seeds.erase(m_seeds.begin() + index);
}
void OdDbHatch::setSeedPointAt(int index, const OdGePoint2d& p) {
  if (index < 0 || index >= numSeedPoints()) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  m_seeds[size_t(index)] = p;
}
OdResult OdDbHatch::getSeepPointIndex(int loopIndex, int& seedIndex) const {
  if (loopIndex < 0 || loopIndex >= numLoops()) return eInvalidIndex;
  if (!(m_loops[size_t(loopIndex)].type & kDerived)) return eInvalidInput;
  int n = 0;
  for (int i = 0; i < loopIndex; ++i)
    if (m_loops[size_t(i)].type & kDerived) ++n;
  seedIndex = n;
  return eOk;
}

void OdDbHatch::setHatchObjectType(HatchObjectType t) {
  assertWriteEnabled();
  m_gradient = t == kGradientObject;
  if (m_gradient) {
    m_solid = true;
    m_patternName = L"SOLID";
  }
}
void OdDbHatch::setGradient(GradientPatternType type, const OdString& name) {
  assertWriteEnabled();
  m_gradientType = OdInt16(type);
  m_gradient = true;
  m_solid = true;
  m_patternName = L"SOLID";
  m_gradientName = name;
  if (m_gradientColors.empty()) {
    OdCmColor a, b;
    a.setColorIndex(5);
    b.setColorIndex(2);
    m_gradientColors = {{0.0, a}, {1.0, b}};
  }
}
void OdDbHatch::setGradientAngle(double a) { assertWriteEnabled(); m_gradientAngle = a; }
void OdDbHatch::setGradientShift(float s) { assertWriteEnabled(); m_gradientShift = s; }
void OdDbHatch::setGradientOneColorMode(bool on) { assertWriteEnabled(); m_oneColor = on; }
void OdDbHatch::setShadeTintValue(float v) { assertWriteEnabled(); m_tint = v; }

void OdDbHatch::getGradientColors(unsigned int& count, OdCmColor*& colors, double*& values) const {
  static thread_local std::vector<OdCmColor> c;
  static thread_local std::vector<double> v;
  c.clear();
  v.clear();
  for (const auto& p : m_gradientColors) {
    v.push_back(p.first);
    c.push_back(p.second);
  }
  count = unsigned(c.size());
  colors = c.data();
  values = v.data();
}

void OdDbHatch::setGradientColors(unsigned int count, const OdCmColor* colors, const double* values) {
  if (count > 2 || !colors || !values) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_gradientColors.clear();
  for (unsigned i = 0; i < count; ++i) m_gradientColors.emplace_back(values[i], colors[i]);
}

OdResult OdDbHatch::getArea(double& area) const {
  // Signed areas of the loops, outer ones positive, islands negative.
  area = 0.0;
  for (size_t i = 0; i < m_loops.size(); ++i) {
    OdGeCurve2dPtrArray edges;
    OdInt32 type;
    getLoopAt(int(i), type, edges);
    double a = 0.0;
    for (OdGeCurve2d* c : edges) {
      OdGePoint2dArray pts;
      c->getSamplePoints(64, pts);
      for (unsigned k = 0; k + 1 < pts.size(); ++k) a += pts[k].x * pts[k + 1].y - pts[k + 1].x * pts[k].y;
      delete c;
    }
    a = std::fabs(a) / 2.0;
    area += (i == 0 || (type & (kExternal | kOutermost))) ? a : -a;
  }
  area = std::fabs(area);
  return eOk;
}

OdResult OdDbHatch::transformBy(const OdGeMatrix3d& x) {
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (n.isZeroLength()) return eInvalidInput;
  OdGeVector3d ax = toWorld.getCsXAxis(), ay = toWorld.getCsYAxis();
  ax.transformBy(x);
  ay.transformBy(x);
  if (std::fabs(ax.length() - ay.length()) > 1e-9 * std::max(1.0, ax.length())) return eCannotScaleNonUniformly;
  OdGeVector3d newN = ax.crossProduct(ay).normal();
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(newN);
  OdGeMatrix3d m = toOcs * x * toWorld;
  double scale = ax.length();
  bool mirror = newN.dotProduct(n.normal()) < 0 || x.det() < 0;
  auto pt = [&](const OdGePoint2d& p) {
    OdGePoint3d q = m * OdGePoint3d(p.x, p.y, m_elevation);
    return OdGePoint2d(q.x, q.y);
  };
  auto vec = [&](const OdGeVector2d& v) {
    OdGeVector3d q = m * OdGeVector3d(v.x, v.y, 0);
    return OdGeVector2d(q.x, q.y);
  };
  double rot = std::atan2(vec(OdGeVector2d(1, 0)).y, vec(OdGeVector2d(1, 0)).x);
  assertWriteEnabled();
  OdGePoint3d e3 = m * OdGePoint3d(0, 0, m_elevation);
  for (auto& l : m_loops) {
    for (auto& p : l.verts) p = pt(p);
    if (mirror)
      for (auto& b : l.bulges) b = -b;
    for (auto& e : l.edges) {
      switch (e.type) {
        case kLine: e.p1 = pt(e.p1); e.p2 = pt(e.p2); break;
        case kCirArc:
          e.p1 = pt(e.p1);
          e.radius *= scale;
          if (mirror) { e.ccw = !e.ccw; e.startAng = -e.startAng + rot; e.endAng = -e.endAng + rot; }
          else { e.startAng += rot; e.endAng += rot; }
          break;
        case kEllArc: {
          e.p1 = pt(e.p1);
          OdGeVector2d major = vec(OdGeVector2d(e.p2.x, e.p2.y));
          e.p2.set(major.x, major.y);
          if (mirror) e.ccw = !e.ccw;
          break;
        }
        case kSpline:
          for (auto& p : e.ctrl) p = pt(p);
          for (auto& p : e.fit) p = pt(p);
          e.startTangent = vec(e.startTangent);
          e.endTangent = vec(e.endTangent);
          break;
      }
    }
  }
  for (auto& s : m_seeds) s = pt(s);
  m_origin = pt(m_origin);
  m_normal = newN;
  m_elevation = e3.z;
  m_patternScale *= scale;
  m_patternAngle += rot;
  for (auto& l : m_patternLines) {
    OdGePoint2d b = pt(OdGePoint2d(l.baseX, l.baseY));
    OdGeVector2d o = vec(OdGeVector2d(l.offsetX, l.offsetY));
    l.baseX = b.x;
    l.baseY = b.y;
    l.offsetX = o.x;
    l.offsetY = o.y;
    l.angle += rot;
    for (auto& d : l.dashes) d *= scale;
  }
  return eOk;
}

OdResult OdDbHatch::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  for (int i = 0; i < numLoops(); ++i) {
    OdGeCurve2dPtrArray edges;
    OdInt32 type;
    getLoopAt(i, type, edges);
    for (OdGeCurve2d* c : edges) {
      OdGePoint2dArray pts;
      c->getSamplePoints(32, pts);
      for (const auto& p : pts) ext.addPoint(toWorld * OdGePoint3d(p.x, p.y, m_elevation));
      delete c;
    }
  }
  return ext.isValidExtents() ? eOk : eInvalidExtents;
}

OdResult OdDbHatch::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  plane = OdGePlane(OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(0, 0, m_elevation), m_normal);
  planarity = OdDb::kPlanar;
  return eOk;
}

void OdDbHatch::getEcs(OdGeMatrix3d& ecs) const { ecs = OdGeMatrix3d::planeToWorld(m_normal); }

void OdDbHatch::writePaths(OdDbDxfFiler* f) const {
  f->wrInt32(91, OdInt32(m_loops.size()));
  for (const auto& l : m_loops) {
    f->wrInt32(92, l.type);
    if (l.type & kPolyline) {
      f->wrInt16(72, OdInt16(l.hasBulges ? 1 : 0));
      f->wrInt16(73, OdInt16(l.closed ? 1 : 0));
      f->wrInt32(93, OdInt32(l.verts.size()));
      for (size_t i = 0; i < l.verts.size(); ++i) {
        f->wrPoint2d(10, l.verts[i]);
        if (l.hasBulges) f->wrDouble(42, i < l.bulges.size() ? l.bulges[i] : 0.0);
      }
    } else {
      f->wrInt32(93, OdInt32(l.edges.size()));
      for (const auto& e : l.edges) {
        f->wrInt16(72, OdInt16(e.type));
        switch (e.type) {
          case kLine:
            f->wrPoint2d(10, e.p1);
            f->wrPoint2d(11, e.p2);
            break;
          case kCirArc:
            f->wrPoint2d(10, e.p1);
            f->wrDouble(40, e.radius);
            f->wrAngle(50, e.startAng);
            f->wrAngle(51, e.endAng);
            f->wrInt16(73, OdInt16(e.ccw ? 1 : 0));
            break;
          case kEllArc:
            f->wrPoint2d(10, e.p1);
            f->wrPoint2d(11, e.p2);
            f->wrDouble(40, e.radius);
            f->wrAngle(50, e.startAng);
            f->wrAngle(51, e.endAng);
            f->wrInt16(73, OdInt16(e.ccw ? 1 : 0));
            break;
          case kSpline:
            f->wrInt32(94, e.degree);
            f->wrInt16(73, OdInt16(e.rational ? 1 : 0));
            f->wrInt16(74, OdInt16(e.periodic ? 1 : 0));
            f->wrInt32(95, OdInt32(e.knots.size()));
            f->wrInt32(96, OdInt32(e.ctrl.size()));
            for (double k : e.knots) f->wrDouble(40, k);
            for (size_t i = 0; i < e.ctrl.size(); ++i) {
              f->wrPoint2d(10, e.ctrl[i]);
              if (e.rational) f->wrDouble(42, i < e.weights.size() ? e.weights[i] : 1.0);
            }
            if (e.hasFitData) {
              f->wrInt32(97, OdInt32(e.fit.size()));
              for (const auto& p : e.fit) f->wrPoint2d(11, p);
              f->wrVector2d(12, e.startTangent);
              f->wrVector2d(13, e.endTangent);
            }
            break;
        }
      }
    }
    f->wrInt32(97, OdInt32(l.sources.size()));
    for (const auto& id : l.sources) f->wrObjectId(330, id);
  }
}

void OdDbHatch::readPaths(OdDbDxfFiler* f, int count) {
  m_loops.clear();
  for (int i = 0; i < count && size_t(i) < kMaxCount; ++i) {
    if (!next(f, 92)) break;
    Loop l;
    l.type = f->rdInt32();
    if (l.type & kPolyline) {
      if (next(f, 72)) l.hasBulges = f->rdInt16() != 0;
      if (next(f, 73)) l.closed = f->rdInt16() != 0;
      int n = next(f, 93) ? f->rdInt32() : 0;
      for (int k = 0; k < n && size_t(k) < kMaxCount; ++k) {
        if (!next(f, 10)) break;
        OdGePoint2d p;
        f->rdPoint2d(p);
        l.verts.push_back(p);
        l.bulges.push_back(next(f, 42) ? f->rdDouble() : 0.0);
      }
    } else {
      int n = next(f, 93) ? f->rdInt32() : 0;
      for (int k = 0; k < n && size_t(k) < kMaxCount; ++k) {
        if (!next(f, 72)) break;
        Edge e;
        e.type = f->rdInt16();
        switch (e.type) {
          case kLine:
            if (next(f, 10)) f->rdPoint2d(e.p1);
            if (next(f, 11)) f->rdPoint2d(e.p2);
            break;
          case kCirArc:
            if (next(f, 10)) f->rdPoint2d(e.p1);
            if (next(f, 40)) e.radius = f->rdDouble();
            if (next(f, 50)) e.startAng = f->rdAngle();
            if (next(f, 51)) e.endAng = f->rdAngle();
            if (next(f, 73)) e.ccw = f->rdInt16() != 0;
            break;
          case kEllArc:
            if (next(f, 10)) f->rdPoint2d(e.p1);
            if (next(f, 11)) f->rdPoint2d(e.p2);
            if (next(f, 40)) e.radius = f->rdDouble();
            if (next(f, 50)) e.startAng = f->rdAngle();
            if (next(f, 51)) e.endAng = f->rdAngle();
            if (next(f, 73)) e.ccw = f->rdInt16() != 0;
            break;
          case kSpline: {
            if (next(f, 94)) e.degree = f->rdInt32();
            if (next(f, 73)) e.rational = f->rdInt16() != 0;
            if (next(f, 74)) e.periodic = f->rdInt16() != 0;
            int nk = next(f, 95) ? f->rdInt32() : 0;
            int nc = next(f, 96) ? f->rdInt32() : 0;
            for (int j = 0; j < nk && size_t(j) < kMaxCount; ++j) {
              if (!next(f, 40)) break;
              e.knots.push_back(f->rdDouble());
            }
            for (int j = 0; j < nc && size_t(j) < kMaxCount; ++j) {
              if (!next(f, 10)) break;
              OdGePoint2d p;
              f->rdPoint2d(p);
              e.ctrl.push_back(p);
              if (next(f, 42)) e.weights.push_back(f->rdDouble());
            }
            if (next(f, 97)) {
              e.hasFitData = true;
              int nf = f->rdInt32();
              for (int j = 0; j < nf && size_t(j) < kMaxCount; ++j) {
                if (!next(f, 11)) break;
                OdGePoint2d p;
                f->rdPoint2d(p);
                e.fit.push_back(p);
              }
              if (next(f, 12)) f->rdVector2d(e.startTangent);
              if (next(f, 13)) f->rdVector2d(e.endTangent);
            }
            break;
          }
          default: break;
        }
        l.edges.push_back(e);
      }
    }
    int ns = next(f, 97) ? f->rdInt32() : 0;
    for (int k = 0; k < ns && size_t(k) < kMaxCount; ++k) {
      if (!next(f, 330)) break;
      l.sources.append(f->rdObjectId());
    }
    m_loops.push_back(std::move(l));
  }
}

void OdDbHatch::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbHatch"));
  f->wrPoint3d(10, OdGePoint3d(0, 0, m_elevation));
  f->wrVector3d(210, m_normal);
  f->wrString(2, m_patternName);
  f->wrInt16(70, OdInt16(m_solid ? 1 : 0));
  f->wrInt16(71, OdInt16(m_associative ? 1 : 0));
  writePaths(f);
  f->wrInt16(75, m_style);
  f->wrInt16(76, m_patternType);
  // A solid fill keeps the pattern data a file gave it.
  if (!m_solid || !m_patternLines.empty() || m_patternAngle != 0.0 || m_patternScale != 1.0 || m_patternDouble) {
    f->wrAngle(52, m_patternAngle);
    f->wrDouble(41, m_patternScale);
    f->wrInt16(77, OdInt16(m_patternDouble ? 1 : 0));
    f->wrInt16(78, OdInt16(m_patternLines.size()));
    for (const auto& l : m_patternLines) {
      f->wrAngle(53, l.angle);
      f->wrDouble(43, l.baseX);
      f->wrDouble(44, l.baseY);
      f->wrDouble(45, l.offsetX);
      f->wrDouble(46, l.offsetY);
      f->wrInt16(79, OdInt16(l.dashes.size()));
      for (double d : l.dashes) f->wrDouble(49, d);
    }
  }
  if (m_hasPixelSize) f->wrDouble(47, m_pixelSize);
  f->wrInt32(98, OdInt32(m_seeds.size()));
  for (const auto& s : m_seeds) f->wrPoint2d(10, s);
  bool file = f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
  if (m_gradient && (!file || f->dwgVersion() >= OdDb::vAC18)) {
    f->wrInt32(450, 1);
    f->wrInt32(451, m_gradientReserved);
    f->wrDouble(460, m_gradientAngle);
    f->wrDouble(461, m_gradientShift);
    f->wrInt32(452, m_oneColor ? 1 : 0);
    f->wrDouble(462, m_tint);
    f->wrInt32(453, OdInt32(m_gradientColors.size()));
    for (const auto& c : m_gradientColors) {
      f->wrDouble(463, c.first);
      if (c.second.isByColor()) f->wrInt32(421, OdInt32(c.second.color() & 0xFFFFFF));
      else f->wrInt16(63, c.second.colorIndex());
    }
    f->wrString(470, m_gradientName);
  }
  if (!file) {
    f->wrBool(290, m_hasPixelSize);
    // Kept across undo and copies; a file carries the origin in the base
    // points of the pattern lines.
    f->wrPoint2d(11, m_origin);
    f->wrInt32(1071, OdInt32(m_background.color()));
    f->wrInt16(1070, m_gradientType);
  }
}

OdResult OdDbHatch::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbHatch"));
  m_loops.clear();
  m_patternLines.clear();
  m_seeds.clear();
  m_gradientColors.clear();
  m_gradient = false;
  m_hasPixelSize = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: { OdGePoint3d p; f->rdPoint3d(p); m_elevation = p.z; break; }
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
      case 2: f->rdString(m_patternName); break;
      case 70: m_solid = f->rdInt16() != 0; break;
      case 71: m_associative = f->rdInt16() != 0; break;
      case 91: readPaths(f, f->rdInt32()); break;
      case 75: m_style = oddbEnum(f->rdInt16(), 0, 2, OdInt16(kNormal)); break;
      case 76: m_patternType = oddbEnum(f->rdInt16(), 0, 2, OdInt16(kPreDefined)); break;
      case 52: m_patternAngle = f->rdAngle(); break;
      case 41: m_patternScale = f->rdDouble(); break;
      case 77: m_patternDouble = f->rdInt16() != 0; break;
      case 78: {
        int n = f->rdInt16();
        for (int i = 0; i < n && size_t(i) < kMaxCount; ++i) {
          if (!next(f, 53)) break;
          PatternLine l;
          l.angle = f->rdAngle();
          if (next(f, 43)) l.baseX = f->rdDouble();
          if (next(f, 44)) l.baseY = f->rdDouble();
          if (next(f, 45)) l.offsetX = f->rdDouble();
          if (next(f, 46)) l.offsetY = f->rdDouble();
          int nd = next(f, 79) ? f->rdInt16() : 0;
          for (int k = 0; k < nd && size_t(k) < kMaxCount; ++k) {
            if (!next(f, 49)) break;
            l.dashes.push_back(f->rdDouble());
          }
          m_patternLines.push_back(std::move(l));
        }
        break;
      }
      case 47: m_pixelSize = f->rdDouble(); m_hasPixelSize = true; break;
      case 290: m_hasPixelSize = f->rdBool(); break;
      case 98: {
        int n = f->rdInt32();
        for (int i = 0; i < n && size_t(i) < kMaxCount; ++i) {
          if (!next(f, 10)) break;
          OdGePoint2d p;
          f->rdPoint2d(p);
          m_seeds.push_back(p);
        }
        break;
      }
      case 450: m_gradient = f->rdInt32() != 0; break;
      case 451: m_gradientReserved = f->rdInt32(); break;
      case 460: m_gradientAngle = f->rdDouble(); break;
      case 461: m_gradientShift = f->rdDouble(); break;
      case 452: m_oneColor = f->rdInt32() != 0; break;
      case 462: m_tint = f->rdDouble(); break;
      case 463: m_gradientColors.emplace_back(f->rdDouble(), OdCmColor(OdCmEntityColor::kByACI)); break;
      case 63: if (!m_gradientColors.empty()) m_gradientColors.back().second.setColorIndex(f->rdInt16()); break;
      case 421:
        if (!m_gradientColors.empty()) {
          OdUInt32 v = f->rdUInt32();
          m_gradientColors.back().second.setRGB(OdUInt8(v >> 16), OdUInt8(v >> 8), OdUInt8(v));
        }
        break;
      case 470: f->rdString(m_gradientName); break;
      case 11: f->rdPoint2d(m_origin); break;
      case 1071: {
        OdCmEntityColor c;
        c.setColor(OdUInt32(f->rdInt32()));
        m_background = OdCmColor(c);
        break;
      }
      case 1070: m_gradientType = f->rdInt16(); break;
      default: break;
    }
  }
  return eOk;
}
