#include "DbPolyline.h"

#include <cmath>
#include <memory>

#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbClassMacros.h"
#include "DbImpl.h"
#include "DbLine.h"
#include "GeCircArc2d.h"
#include "GeCircArc3d.h"
#include "GeExtents3d.h"
#include "GeLineSeg2d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GePolyline3d.h"

ODDB_CONS_DEFINE(OdDbPolyline, OdDbCurve, L"LWPOLYLINE")

OdDbPolyline::OdDbPolyline() = default;

OdGePoint3d OdDbPolyline::toWorld(const OdGePoint2d& p) const {
  return OdGeMatrix3d::planeToWorld(m_normal) * OdGePoint3d(p.x, p.y, m_elevation);
}

OdResult OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& pt, double bulge, double sw, double ew,
                                   OdInt32 vid) {
  if (index > m_verts.size()) return eInvalidIndex;
  assertWriteEnabled();
  Vertex v;
  v.pt = pt;
  v.bulge = bulge;
  double cw = m_hasConstWidth ? m_constWidth : 0.0;
  v.startWidth = sw >= 0 ? sw : cw;
  v.endWidth = ew >= 0 ? ew : cw;
  if (sw >= 0 || ew >= 0) {
    if (v.startWidth != cw || v.endWidth != cw) m_hasConstWidth = false;
  }
  v.id = vid;
  m_verts.insert(m_verts.begin() + index, v);
  return eOk;
}

OdResult OdDbPolyline::removeVertexAt(unsigned int index) {
  if (index >= m_verts.size()) return eInvalidIndex;
  assertWriteEnabled();
  m_verts.erase(m_verts.begin() + index);
  return eOk;
}

void OdDbPolyline::reset(bool reuse, unsigned int n) {
  assertWriteEnabled();
  if (!reuse) m_verts.clear();
  else if (n < m_verts.size()) m_verts.resize(n);
}

OdResult OdDbPolyline::getPointAt(unsigned int i, OdGePoint2d& p) const {
  if (i >= m_verts.size()) return eInvalidIndex;
  p = m_verts[i].pt;
  return eOk;
}

OdResult OdDbPolyline::getPointAt(unsigned int i, OdGePoint3d& p) const {
  if (i >= m_verts.size()) return eInvalidIndex;
  p = toWorld(m_verts[i].pt);
  return eOk;
}

OdResult OdDbPolyline::setPointAt(unsigned int i, const OdGePoint2d& p) {
  if (i >= m_verts.size()) return eInvalidIndex;
  assertWriteEnabled();
  m_verts[i].pt = p;
  return eOk;
}

OdResult OdDbPolyline::getBulgeAt(unsigned int i, double& b) const {
  if (i >= m_verts.size()) return eInvalidIndex;
  b = m_verts[i].bulge;
  return eOk;
}

double OdDbPolyline::getBulgeAt(unsigned int i) const { return i < m_verts.size() ? m_verts[i].bulge : 0.0; }

OdResult OdDbPolyline::setBulgeAt(unsigned int i, double b) {
  if (i >= m_verts.size()) return eInvalidIndex;
  assertWriteEnabled();
  m_verts[i].bulge = b;
  return eOk;
}

OdResult OdDbPolyline::getWidthsAt(unsigned int i, double& s, double& e) const {
  if (i >= m_verts.size()) return eInvalidIndex;
  s = m_verts[i].startWidth;
  e = m_verts[i].endWidth;
  return eOk;
}

OdResult OdDbPolyline::setWidthsAt(unsigned int i, double s, double e) {
  if (i >= m_verts.size() || s < 0 || e < 0) return eInvalidInput;
  assertWriteEnabled();
  m_verts[i].startWidth = s;
  m_verts[i].endWidth = e;
  if (m_hasConstWidth && (s != m_constWidth || e != m_constWidth)) m_hasConstWidth = false;
  return eOk;
}

OdResult OdDbPolyline::getStartWidthAt(unsigned int i, double& w) const {
  if (i >= m_verts.size()) return eInvalidIndex;
  w = m_verts[i].startWidth;
  return eOk;
}

OdResult OdDbPolyline::getEndWidthAt(unsigned int i, double& w) const {
  if (i >= m_verts.size()) return eInvalidIndex;
  w = m_verts[i].endWidth;
  return eOk;
}

OdInt32 OdDbPolyline::getVertexIdentifierAt(unsigned int i) const { return i < m_verts.size() ? m_verts[i].id : 0; }
void OdDbPolyline::setVertexIdentifierAt(unsigned int i, OdInt32 id) {
  if (i >= m_verts.size()) return;
  assertWriteEnabled();
  m_verts[i].id = id;
}

OdDbPolyline::SegType OdDbPolyline::segType(unsigned int i) const {
  if (m_verts.empty()) return kEmpty;
  if (m_verts.size() == 1) return kPoint;
  if (i >= m_verts.size()) return kEmpty;
  unsigned j = i + 1;
  if (j == m_verts.size()) {
    if (!m_closed) return kPoint;
    j = 0;
  }
  if (m_verts[i].pt.isEqualTo(m_verts[j].pt)) return kCoincident;
  const double b = m_verts[i].bulge;
  return std::isfinite(b) && std::fabs(b) > 1e-12 ? kArc : kLine;
}

OdResult OdDbPolyline::getLineSegAt(unsigned int i, OdGeLineSeg3d& seg) const {
  SegType t = segType(i);
  if (t != kLine && t != kCoincident) return eInvalidIndex;
  unsigned j = (i + 1) % unsigned(m_verts.size());
  seg.set(toWorld(m_verts[i].pt), toWorld(m_verts[j].pt));
  return eOk;
}

OdResult OdDbPolyline::getLineSegAt(unsigned int i, OdGeLineSeg2d& seg) const {
  SegType t = segType(i);
  if (t != kLine && t != kCoincident) return eInvalidIndex;
  unsigned j = (i + 1) % unsigned(m_verts.size());
  seg.set(m_verts[i].pt, m_verts[j].pt);
  return eOk;
}

OdResult OdDbPolyline::getArcSegAt(unsigned int i, OdGeCircArc2d& arc) const {
  if (segType(i) != kArc) return eInvalidIndex;
  unsigned j = (i + 1) % unsigned(m_verts.size());
  arc.set(m_verts[i].pt, m_verts[j].pt, m_verts[i].bulge, false);  // the bulge form
  return eOk;
}

OdResult OdDbPolyline::getArcSegAt(unsigned int i, OdGeCircArc3d& arc) const {
  if (segType(i) != kArc) return eInvalidIndex;
  unsigned j = (i + 1) % unsigned(m_verts.size());
  const OdGePoint2d a = m_verts[i].pt, b = m_verts[j].pt;
  double bulge = m_verts[i].bulge;
  double theta = 4.0 * std::atan(std::fabs(bulge));
  double chord = a.distanceTo(b);
  double r = chord / (2.0 * std::sin(theta / 2.0));
  OdGeVector2d d = (b - a) / chord;
  OdGeVector2d perp(-d.y, d.x);
  if (bulge < 0) perp = -perp;
  double h = r * std::cos(theta / 2.0);
  OdGePoint2d c = a + (b - a) * 0.5 + perp * h;
  OdGeVector3d n = bulge > 0 ? m_normal : -m_normal;
  OdGePoint3d cw = toWorld(c), aw = toWorld(a);
  arc.set(cw, n, (aw - cw).normal(), r, 0.0, theta);
  return eOk;
}

bool OdDbPolyline::onSegAt(unsigned int i, const OdGePoint2d& p, double& param) const {
  SegType t = segType(i);
  if (t == kLine) {
    OdGeLineSeg2d s;
    getLineSegAt(i, s);
    OdGeLineSeg3d s3(OdGePoint3d(s.startPoint().x, s.startPoint().y, 0), OdGePoint3d(s.endPoint().x, s.endPoint().y, 0));
    double pr;
    if (!s3.isOn(OdGePoint3d(p.x, p.y, 0), pr, OdGeTol(1e-9))) return false;
    param = i + pr;
    return true;
  }
  if (t == kArc) {
    OdGeCircArc3d arc;
    getArcSegAt(i, arc);
    double pr;
    if (!arc.isOn(toWorld(p), pr, OdGeTol(1e-9))) return false;
    param = i + pr / (4.0 * std::atan(std::fabs(m_verts[i].bulge)));
    return true;
  }
  return false;
}

void OdDbPolyline::setClosed(bool c) { assertWriteEnabled(); m_closed = c; }

OdResult OdDbPolyline::getConstantWidth(double& w) const {
  if (m_verts.empty()) { w = m_hasConstWidth ? m_constWidth : 0.0; return eOk; }
  w = m_verts[0].startWidth;
  for (const auto& v : m_verts)
    if (v.startWidth != w || v.endWidth != w) { w = -1.0; return eInvalidInput; }
  return eOk;
}

double OdDbPolyline::getConstantWidth() const {
  double w;
  return getConstantWidth(w) == eOk ? w : -1.0;
}

OdResult OdDbPolyline::setConstantWidth(double w) {
  if (w < 0) return eInvalidInput;
  assertWriteEnabled();
  m_hasConstWidth = true;
  m_constWidth = w;
  for (auto& v : m_verts) v.startWidth = v.endWidth = w;
  return eOk;
}

bool OdDbPolyline::hasWidth() const {
  for (const auto& v : m_verts)
    if (v.startWidth != 0 || v.endWidth != 0) return true;
  return false;
}

bool OdDbPolyline::hasBulges() const {
  for (const auto& v : m_verts)
    if (v.bulge != 0) return true;
  return false;
}

void OdDbPolyline::setPlinegen(bool on) { assertWriteEnabled(); m_plinegen = on; }
void OdDbPolyline::setElevation(double e) { assertWriteEnabled(); m_elevation = e; }
void OdDbPolyline::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDbPolyline::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}

OdResult OdDbPolyline::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = nullptr;
  if (m_verts.empty()) return eDegenerateGeometry;
  OdGePoint3dArray pts;
  OdGeDoubleArray bulges;
  for (const auto& v : m_verts) {
    pts.append(toWorld(v.pt));
    bulges.append(v.bulge);
  }
  auto* pl = new OdGePolyline3d();
  pl->setFitData(pts, hasBulges() ? bulges : OdGeDoubleArray(), m_normal, m_closed);
  c = pl;
  return eOk;
}

OdResult OdDbPolyline::setFromOdGeCurve(const OdGeCurve3d& g, OdGeVector3d* normal, const OdGeTol&) {
  OdGeVector3d n = normal && !normal->isZeroLength() ? normal->normal() : m_normal;
  OdGePoint3dArray pts;
  OdGeDoubleArray bulges;
  bool closed = false;
  if (g.type() == OdGe::kPolyline3d) {
    const auto& pl = static_cast<const OdGePolyline3d&>(g);
    if (!pl.normal().isZeroLength()) n = pl.normal();
    for (int i = 0; i < pl.numFitPoints(); ++i) {
      pts.append(pl.fitPointAt(i));
      bulges.append(pl.bulgeAt(i));
    }
    closed = pl.isClosedFlag();
  } else if (g.type() == OdGe::kLineSeg3d) {
    const auto& s = static_cast<const OdGeLineSeg3d&>(g);
    pts.append(s.startPoint());
    pts.append(s.endPoint());
    bulges.append(0.0);
    bulges.append(0.0);
  } else {
    return eInvalidInput;
  }
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(n);
  assertWriteEnabled();
  m_normal = n.normal();
  m_verts.clear();
  for (unsigned i = 0; i < pts.size(); ++i) {
    OdGePoint3d o = toOcs * pts[i];
    if (i == 0) m_elevation = o.z;
    Vertex v;
    v.pt.set(o.x, o.y);
    v.bulge = bulges[i];
    m_verts.push_back(v);
  }
  m_closed = closed;
  return eOk;
}

OdResult OdDbPolyline::getSplitCurves(const OdGeDoubleArray& paramsIn, OdRxObjectPtrArray& segments) const {
  double end = double(m_closed ? m_verts.size() : m_verts.size() - 1);
  if (m_verts.size() < 2) return eDegenerateGeometry;
  std::vector<double> params;
  // On a closed polyline the start (the end, the same point) splits too.
  for (double p : paramsIn) {
    if (m_closed && (std::fabs(p) <= 1e-10 || std::fabs(p - end) <= 1e-10)) params.push_back(0.0);
    else if (p > 1e-10 && p < end - 1e-10) params.push_back(p);
  }
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return std::fabs(a - b) < 1e-10; }),
               params.end());
  if (params.empty()) return eInvalidInput;
  // Point and pieces of a segment at a fraction of it.
  auto pointAt = [&](double p) {
    OdGeCurve3d* c = nullptr;
    getOdGeCurve(c);
    std::unique_ptr<OdGeCurve3d> g(c);
    OdGePoint3d w = g->evalPoint(p);
    OdGePoint3d o = OdGeMatrix3d::worldToPlane(m_normal) * w;
    return OdGePoint2d(o.x, o.y);
  };
  auto sub = [&](double from, double to) {
    OdDbPolylinePtr pl = OdDbPolyline::createObject();
    pl->setPropertiesFrom(this);
    pl->m_normal = m_normal;
    pl->m_elevation = m_elevation;
    pl->m_thickness = m_thickness;
    pl->m_plinegen = m_plinegen;
    size_t n = m_verts.size();
    double p = from;
    while (p < to - 1e-12) {
      int seg = int(std::floor(p + 1e-12));
      double segEnd = std::min(double(seg + 1), to);
      const Vertex& v = m_verts[size_t(seg) % n];
      double theta = 4.0 * std::atan(v.bulge);
      double frac = segEnd - p;
      Vertex nv = v;
      nv.pt = (std::fabs(p - seg) < 1e-12) ? v.pt : pointAt(p);
      nv.bulge = std::tan(theta * frac / 4.0);
      const Vertex& next = m_verts[size_t(seg + 1) % n];
      double t0 = p - seg, t1 = segEnd - seg;
      nv.startWidth = v.startWidth + (v.endWidth - v.startWidth) * t0;
      nv.endWidth = v.startWidth + (v.endWidth - v.startWidth) * t1;
      (void)next;
      pl->m_verts.push_back(nv);
      p = segEnd;
    }
    Vertex last;
    double tp = to;
    int seg = int(std::floor(tp + 1e-12));
    last.pt = (std::fabs(tp - seg) < 1e-12) ? m_verts[size_t(seg) % n].pt : pointAt(tp);
    pl->m_verts.push_back(last);
    segments.append(OdRxObjectPtr(pl.get()));
  };
  if (m_closed) {
    for (size_t i = 0; i + 1 < params.size(); ++i) sub(params[i], params[i + 1]);
    // The last piece runs over the start of the closed chain.
    OdDbPolylinePtr tmp = OdDbPolyline::createObject();
    size_t before = segments.size();
    sub(params.back(), end);
    sub(0.0, params.front());
    OdDbPolyline* a = static_cast<OdDbPolyline*>(segments[unsigned(before)].get());
    OdDbPolyline* b = static_cast<OdDbPolyline*>(segments[unsigned(before + 1)].get());
    a->m_verts.pop_back();
    for (const auto& v : b->m_verts) a->m_verts.push_back(v);
    segments.removeAt(unsigned(before + 1));
  } else {
    double from = 0.0;
    for (double p : params) {
      sub(from, p);
      from = p;
    }
    sub(from, end);
  }
  return eOk;
}

OdResult OdDbPolyline::extend(bool extendStart, const OdGePoint3d& toPoint) {
  if (m_closed || m_verts.size() < 2) return eNotApplicable;
  const size_t n = m_verts.size();
  const size_t a = extendStart ? 0 : n - 2;
  if (m_verts[a].bulge != 0) return eNotApplicable;
  const OdGePoint3d p0 = toWorld(m_verts[a].pt), p1 = toWorld(m_verts[a + 1].pt);
  const OdGeVector3d d = p1 - p0;
  const double len2 = d.lengthSqrd();
  if (len2 <= 0) return eInvalidInput;
  const double t = (toPoint - p0).dotProduct(d) / len2;
  if (!(p0 + d * t).isEqualTo(toPoint)) return eInvalidInput;
  if (extendStart ? t > 0 : t < 1) return eInvalidInput;
  return extend(double(a) + t);
}

OdResult OdDbPolyline::extend(double newParam) {
  if (m_closed || m_verts.size() < 2) return eNotApplicable;
  double end = double(m_verts.size() - 1);
  OdGeCurve3d* c = nullptr;
  getOdGeCurve(c);
  std::unique_ptr<OdGeCurve3d> g(c);
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  if (newParam < 0) {
    if (m_verts[0].bulge != 0) return eNotApplicable;
    OdGePoint2d a = m_verts[0].pt, b = m_verts[1].pt;
    assertWriteEnabled();
    m_verts[0].pt = a + (a - b) * (-newParam);
    return eOk;
  }
  if (newParam > end) {
    size_t n = m_verts.size();
    if (m_verts[n - 2].bulge != 0) return eNotApplicable;
    OdGePoint2d a = m_verts[n - 2].pt, b = m_verts[n - 1].pt;
    assertWriteEnabled();
    m_verts[n - 1].pt = b + (b - a) * (newParam - end);
    return eOk;
  }
  (void)toOcs;
  return eInvalidInput;
}

OdResult OdDbPolyline::getArea(double& area) const {
  // Shoelace over the vertices plus the circular segments of the bulges.
  area = 0.0;
  size_t n = m_verts.size();
  if (n < 2) return eOk;
  double a = 0.0;
  for (size_t i = 0; i < n; ++i) {
    if (!m_closed && i == n - 1) break;
    const OdGePoint2d& p = m_verts[i].pt;
    const OdGePoint2d& q = m_verts[(i + 1) % n].pt;
    a += p.x * q.y - q.x * p.y;
    double b = m_verts[i].bulge;
    if (b != 0 && std::isfinite(b) && p != q) {
      double theta = 4.0 * std::atan(b);
      double chord = p.distanceTo(q);
      double r = chord / (2.0 * std::sin(std::fabs(theta) / 2.0));
      double seg = 0.5 * r * r * (std::fabs(theta) - std::sin(std::fabs(theta)));
      a += 2.0 * (b > 0 ? seg : -seg);
    }
  }
  if (!m_closed) {
    const OdGePoint2d& p = m_verts[n - 1].pt;
    const OdGePoint2d& q = m_verts[0].pt;
    a += p.x * q.y - q.x * p.y;
  }
  area = std::fabs(a) / 2.0;
  return eOk;
}

OdResult OdDbPolyline::reverseCurve() {
  assertWriteEnabled();
  size_t n = m_verts.size();
  if (n < 2) return eOk;
  std::vector<Vertex> r(n);
  if (m_closed) {
    // Vertex 0 stays first; segment i of the result is old segment
    // n-1-i run backwards.
    r[0] = m_verts[0];
    for (size_t i = 1; i < n; ++i) r[i] = m_verts[n - i];
    for (size_t i = 0; i < n; ++i) {
      const Vertex& oldSeg = m_verts[(n - 1 - i) % n];
      r[i].bulge = -oldSeg.bulge;
      r[i].startWidth = oldSeg.endWidth;
      r[i].endWidth = oldSeg.startWidth;
    }
  } else {
    for (size_t i = 0; i < n; ++i) r[i] = m_verts[n - 1 - i];
    for (size_t i = 0; i + 1 < n; ++i) {
      const Vertex& oldSeg = m_verts[n - 2 - i];
      r[i].bulge = -oldSeg.bulge;
      r[i].startWidth = oldSeg.endWidth;
      r[i].endWidth = oldSeg.startWidth;
    }
    r[n - 1].bulge = 0;
  }
  m_verts = r;
  return eOk;
}

OdResult OdDbPolyline::transformBy(const OdGeMatrix3d& x) {
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (n.isZeroLength()) return eInvalidInput;
  // Planar transforms keep the chain; a reflection flips the bulges.
  OdGeMatrix3d ecs = OdGeMatrix3d::planeToWorld(m_normal);
  OdGeVector3d ax = ecs.getCsXAxis(), ay = ecs.getCsYAxis();
  ax.transformBy(x);
  ay.transformBy(x);
  if (std::fabs(ax.length() - ay.length()) > 1e-9 * std::max(1.0, ax.length()) && hasBulges())
    return eCannotScaleNonUniformly;
  OdGeVector3d newN = ax.crossProduct(ay);
  if (newN.isZeroLength()) return eInvalidInput;
  newN.normalize();
  std::vector<OdGePoint3d> w;
  for (const auto& v : m_verts) w.push_back(x * toWorld(v.pt));
  assertWriteEnabled();
  m_normal = newN;
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  double s = x.scale();
  for (size_t i = 0; i < m_verts.size(); ++i) {
    OdGePoint3d o = toOcs * w[i];
    m_verts[i].pt.set(o.x, o.y);
    if (i == 0) m_elevation = o.z;
    m_verts[i].startWidth *= s;
    m_verts[i].endWidth *= s;
  }
  m_constWidth *= s;
  m_thickness *= s;
  return eOk;
}

OdResult OdDbPolyline::getGeomExtents(OdGeExtents3d& ext) const {
  if (m_verts.empty()) return eInvalidExtents;
  // The vertices, and the extremes of each arc segment found exactly.
  ext = OdGeExtents3d();
  for (const auto& v : m_verts) ext.addPoint(toWorld(v.pt));
  unsigned nseg = m_closed ? unsigned(m_verts.size()) : unsigned(m_verts.size() - 1);
  for (unsigned i = 0; i < nseg; ++i) {
    if (segType(i) != kArc) continue;
    OdGeCircArc3d arc;
    if (getArcSegAt(i, arc) != eOk) continue;
    OdGeExtents3d e;
    arc.getGeomExtents(e);
    if (e.isValidExtents()) ext.addExt(e);
  }
  return eOk;
}

OdResult OdDbPolyline::explode(OdRxObjectPtrArray& set) const {
  unsigned nseg = m_closed ? unsigned(m_verts.size()) : unsigned(m_verts.size() ? m_verts.size() - 1 : 0);
  for (unsigned i = 0; i < nseg; ++i) {
    SegType t = segType(i);
    if (t == kLine) {
      OdGeLineSeg3d s;
      getLineSegAt(i, s);
      OdDbLinePtr l = OdDbLine::createObject();
      l->setPropertiesFrom(this);
      l->setStartPoint(s.startPoint());
      l->setEndPoint(s.endPoint());
      l->setNormal(m_normal);
      l->setThickness(m_thickness);
      set.append(OdRxObjectPtr(l.get()));
    } else if (t == kArc) {
      OdGeCircArc3d a;
      getArcSegAt(i, a);
      OdDbArcPtr arc = OdDbArc::createObject();
      arc->setPropertiesFrom(this);
      arc->setFromOdGeCurve(a);
      if (arc->normal().dotProduct(m_normal) < 0) arc->reverseCurve();
      arc->setThickness(m_thickness);
      set.append(OdRxObjectPtr(arc.get()));
    }
  }
  return eOk;
}

OdResult OdDbPolyline::getGripPoints(OdGePoint3dArray& pts) const {
  for (const auto& v : m_verts) pts.append(toWorld(v.pt));
  return eOk;
}

OdResult OdDbPolyline::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  OdGeVector3d o = OdGeMatrix3d::worldToPlane(m_normal) * off;
  assertWriteEnabled();
  for (int i : idx)
    if (i >= 0 && i < int(m_verts.size())) m_verts[size_t(i)].pt += OdGeVector2d(o.x, o.y);
  return eOk;
}

OdResult OdDbPolyline::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  plane = OdGePlane(toWorld(OdGePoint2d()), m_normal);
  planarity = OdDb::kPlanar;
  return eOk;
}

void OdDbPolyline::getEcs(OdGeMatrix3d& ecs) const { ecs = OdGeMatrix3d::planeToWorld(m_normal); }

void OdDbPolyline::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbPolyline"));
  bool file = f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
  f->wrInt32(90, OdInt32(m_verts.size()));
  f->wrInt16(70, OdInt16((m_closed ? 1 : 0) | (m_plinegen ? 128 : 0)));
  double cw = -1.0;
  bool uniform = m_hasConstWidth && getConstantWidth(cw) == eOk && cw == m_constWidth;
  if (m_hasConstWidth || !file) f->wrDouble(43, m_constWidth);
  if (!file) f->wrBool(290, m_hasConstWidth);
  f->wrDoubleOpt(38, m_elevation, 0.0);
  f->wrDoubleOpt(39, m_thickness, 0.0);
  for (const auto& v : m_verts) {
    f->wrPoint2d(10, v.pt);
    if (!uniform && (v.startWidth != 0 || v.endWidth != 0 || !file)) {
      f->wrDouble(40, v.startWidth);
      f->wrDouble(41, v.endWidth);
    }
    if (v.bulge != 0 || !file) f->wrDouble(42, v.bulge);
    if (v.id != 0 && (f->dwgVersion() >= OdDb::vAC24 || !file)) f->wrInt32(91, v.id);
  }
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
}

OdResult OdDbPolyline::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbPolyline"));
  m_verts.clear();
  m_hasConstWidth = false;
  bool sawFlag290 = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 90: {
        OdInt32 n = f->rdInt32();
        if (n > 0 && n < 10000000) m_verts.reserve(size_t(n));
        break;
      }
      case 70: {
        OdInt16 fl = f->rdInt16();
        m_closed = (fl & 1) != 0;
        m_plinegen = (fl & 128) != 0;
        break;
      }
      case 43:
        m_constWidth = f->rdDouble();
        if (!sawFlag290) m_hasConstWidth = true;
        break;
      case 290: m_hasConstWidth = f->rdBool(); sawFlag290 = true; break;
      case 38: m_elevation = f->rdDouble(); break;
      case 39: m_thickness = f->rdDouble(); break;
      case 10: {
        Vertex v;
        f->rdPoint2d(v.pt);
        v.startWidth = v.endWidth = m_hasConstWidth ? m_constWidth : 0.0;
        m_verts.push_back(v);
        break;
      }
      case 40: if (!m_verts.empty()) m_verts.back().startWidth = f->rdDouble(); break;
      case 41: if (!m_verts.empty()) m_verts.back().endWidth = f->rdDouble(); break;
      case 42: if (!m_verts.empty()) m_verts.back().bulge = f->rdDouble(); break;
      case 91: if (!m_verts.empty()) m_verts.back().id = f->rdInt32(); break;
      case 210: {
        OdGeVector3d n;
        f->rdVector3d(n);
        if (!n.isZeroLength()) m_normal = n.normal();
        break;
      }
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbPolyline::convertFrom(OdDbEntity*& pPline, bool transferId) {
  OdDb2dPolyline* src = OdDb2dPolyline::cast(pPline).get();
  if (!src) return eIllegalEntityType;
  if (src->polyType() == OdDb::k2dCubicSplinePoly || src->polyType() == OdDb::k2dQuadSplinePoly) return eNotApplicable;
  assertWriteEnabled();
  setPropertiesFrom(src);
  m_verts.clear();
  m_normal = src->normal();
  m_elevation = src->elevation();
  m_thickness = src->thickness();
  m_closed = src->isClosed();
  m_plinegen = src->isLinetypeGenerationOn();
  // The vertices in a database and those kept with a polyline outside one.
  for (OdDbEntity* e : src->subEntities()) {
    OdDb2dVertex* v = OdDb2dVertex::cast(e).get();
    if (!v || v->vertexType() == OdDb::k2dSplineCtlVertex) continue;
    Vertex nv;
    nv.pt.set(v->position().x, v->position().y);
    nv.bulge = v->bulge();
    nv.startWidth = v->startWidth();
    nv.endWidth = v->endWidth();
    m_verts.push_back(nv);
  }
  if (transferId && src->isDBRO()) {
    src->handOverTo(this, true, true);
    pPline = this;
  }
  return eOk;
}

OdResult OdDbPolyline::convertTo(OdDb2dPolylinePtr& pPline, bool transferId) {
  OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
  pl->setPropertiesFrom(this);
  pl->setNormal(m_normal);
  pl->setElevation(m_elevation);
  pl->setThickness(m_thickness);
  pl->setClosed(m_closed);
  pl->setLinetypeGenerationOn(m_plinegen);
  for (const auto& v : m_verts) {
    OdDb2dVertexPtr vx = OdDb2dVertex::createObject();
    vx->setPosition(OdGePoint3d(v.pt.x, v.pt.y, m_elevation));
    vx->setBulge(v.bulge);
    vx->setStartWidth(v.startWidth);
    vx->setEndWidth(v.endWidth);
    pl->appendVertexPending(vx);
  }
  if (transferId && isDBRO()) {
    handOverTo(pl, true, true);
    pl->flushPendingVertices();
  }
  pPline = pl;
  return eOk;
}
