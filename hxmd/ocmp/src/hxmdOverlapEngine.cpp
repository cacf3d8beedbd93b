#include "hxmdOverlapEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "DbBlockTableRecord.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbIdMapping.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSymbolTable.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeInterval.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GePolyline3d.h"

namespace {

const double kParamTol = 1e-10;
const double kIntervalTol = 1e-12;
const double kTwoPi = 6.283185307179586476925286766559;

bool equalWithin(double a, double b, double t = kParamTol) {
  double d = std::fabs(a - b);
  if (d <= t) return true;
  if (t < 1e-7) {
    double larger = std::max(std::fabs(a), std::fabs(b));
    return larger > 0 && d / larger <= t;
  }
  return false;
}

bool containsParam(const std::vector<double>& list, double x) {
  for (double v : list)
    if (equalWithin(v, x)) return true;
  return false;
}

bool containsPoint(const std::vector<OdGePoint3d>& list, const OdGePoint3d& p) {
  for (const OdGePoint3d& q : list)
    if (q.isEqualTo(p)) return true;
  return false;
}

OdGeInterval intervalOf(const OdGeCurve3d& curve) {
  OdGeInterval i(kIntervalTol);
  curve.getInterval(i);
  return i;
}

OdGePoint3d startOf(const OdGeCurve3d& c) { return c.evalPoint(intervalOf(c).lowerBound()); }
OdGePoint3d endOf(const OdGeCurve3d& c) { return c.evalPoint(intervalOf(c).upperBound()); }

void addInterval(OverlapIntervals& r, double a, double b) {
  r.starts.push_back(std::min(a, b));
  r.ends.push_back(std::max(a, b));
}

void makeWhole(OverlapIntervals& r) {
  r.whole = true;
  r.starts.clear();
  r.ends.clear();
}

bool overlapLineSegs(const OdGeLineSeg3d& p, const OdGeLineSeg3d& q, OverlapIntervals& rp, OverlapIntervals& rq) {
  OdGePoint3d ps = p.startPoint(), pe = p.endPoint(), qs = q.startPoint(), qe = q.endPoint();
  if (ps.isEqualTo(pe) || qs.isEqualTo(qe) || !p.isColinearTo(q)) return false;
  rp.whole = rq.whole = false;
  if ((ps.isEqualTo(qs) && pe.isEqualTo(qe)) || (ps.isEqualTo(qe) && pe.isEqualTo(qs))) {
    makeWhole(rp);
    makeWhole(rq);
    return true;
  }
  OdGePoint3d a, b;
  if (p.isOn(qs)) {
    a = qs;
    if (p.isOn(qe)) b = qe;
    else if (!ps.isEqualTo(a) && q.isOn(ps)) b = ps;
    else if (!pe.isEqualTo(a) && q.isOn(pe)) b = pe;
    else return false;
  } else if (p.isOn(qe)) {
    b = qe;
    if (!ps.isEqualTo(b) && q.isOn(ps)) a = ps;
    else if (!pe.isEqualTo(b) && q.isOn(pe)) a = pe;
    else return false;
  } else if (q.isOn(ps) && q.isOn(pe)) {
    a = ps;
    b = pe;
  } else {
    return false;
  }
  addInterval(rp, p.paramOf(a), p.paramOf(b));
  addInterval(rq, q.paramOf(a), q.paramOf(b));
  return true;
}

// The interval of an arc on the closed curve it lies on.
void arcRangeOnCircle(const OdGeCurve3d& closed, const OdGeCurve3d& arc, OverlapIntervals& r) {
  OdGeInterval i = intervalOf(arc);
  double s = closed.paramOf(arc.evalPoint(i.lowerBound()));
  double m = closed.paramOf(arc.evalPoint((i.lowerBound() + i.upperBound()) / 2));
  double e = closed.paramOf(arc.evalPoint(i.upperBound()));
  double lo = std::min(s, e), hi = std::max(s, e);
  if (m > lo && m < hi) {
    r.starts.push_back(lo);
    r.ends.push_back(hi);
  } else {
    r.starts.push_back(hi);
    r.ends.push_back(lo + kTwoPi);
  }
}

// The common rule of circular and elliptical arcs, once the two are known
// to lie on one curve.
bool overlapArcs(const OdGeCurve3d& p, const OdGeCurve3d& q, OverlapIntervals& rp, OverlapIntervals& rq) {
  rp.whole = rq.whole = false;
  bool pc = p.isClosed(), qc = q.isClosed();
  if (pc && qc) {
    makeWhole(rp);
    makeWhole(rq);
    return true;
  }
  if (pc != qc) {
    if (pc) {
      makeWhole(rq);
      arcRangeOnCircle(p, q, rp);
    } else {
      makeWhole(rp);
      arcRangeOnCircle(q, p, rq);
    }
    return true;
  }
  OdGePoint3d ps = startOf(p), pe = endOf(p), qs = startOf(q), qe = endOf(q);
  if (ps.isEqualTo(pe) || qs.isEqualTo(qe)) return false;
  if ((ps.isEqualTo(qs) && pe.isEqualTo(qe)) || (ps.isEqualTo(qe) && pe.isEqualTo(qs))) {
    OdGeInterval pi = intervalOf(p);
    if (!q.isOn(p.evalPoint((pi.lowerBound() + pi.upperBound()) / 2))) return false;
    makeWhole(rp);
    makeWhole(rq);
    return true;
  }
  std::vector<OdGePoint3d> shared;
  if (p.isOn(qs)) shared.push_back(qs);
  if (p.isOn(qe)) shared.push_back(qe);
  if (q.isOn(ps) && !containsPoint(shared, ps)) shared.push_back(ps);
  if (q.isOn(pe) && !containsPoint(shared, pe)) shared.push_back(pe);
  if (shared.empty()) return false;
  auto paramsOf = [&](const OdGeCurve3d& c) {
    OdGeInterval i = intervalOf(c);
    std::vector<double> list{i.lowerBound(), i.upperBound()};
    for (const OdGePoint3d& s : shared) {
      double t = c.paramOf(s);
      if (!containsParam(list, t)) list.push_back(t);
    }
    std::sort(list.begin(), list.end());
    return list;
  };
  std::vector<double> pl = paramsOf(p), ql = paramsOf(q);
  for (size_t i = 0; i + 1 < pl.size(); ++i)
    if (q.isOn(p.evalPoint((pl[i] + pl[i + 1]) / 2))) addInterval(rp, pl[i], pl[i + 1]);
  for (size_t i = 0; i + 1 < ql.size(); ++i)
    if (p.isOn(q.evalPoint((ql[i] + ql[i + 1]) / 2))) addInterval(rq, ql[i], ql[i + 1]);
  return !rp.starts.empty() && !rq.starts.empty();
}

bool overlapCircArcs(const OdGeCircArc3d& p, const OdGeCircArc3d& q, OverlapIntervals& rp, OverlapIntervals& rq) {
  if (!equalWithin(p.radius(), q.radius()) || !p.center().isEqualTo(q.center()) || !p.normal().isParallelTo(q.normal()))
    return false;
  return overlapArcs(p, q, rp, rq);
}

bool overlapEllipArcs(const OdGeEllipArc3d& p, const OdGeEllipArc3d& q, OverlapIntervals& rp, OverlapIntervals& rq) {
  if (!p.center().isEqualTo(q.center()) || !equalWithin(p.majorRadius(), q.majorRadius()) ||
      !equalWithin(p.minorRadius(), q.minorRadius()) || !p.normal().isParallelTo(q.normal()) ||
      !p.majorAxis().isParallelTo(q.majorAxis()))
    return false;
  return overlapArcs(p, q, rp, rq);
}

// The rule for two curves of the same kind (line, circular, elliptical).
bool overlapSameKind(const OdGeCurve3d& a, const OdGeCurve3d& b, OverlapIntervals& ra, OverlapIntervals& rb) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case OdGe::kLineSeg3d:
      return overlapLineSegs(static_cast<const OdGeLineSeg3d&>(a), static_cast<const OdGeLineSeg3d&>(b), ra, rb);
    case OdGe::kCircArc3d:
      return overlapCircArcs(static_cast<const OdGeCircArc3d&>(a), static_cast<const OdGeCircArc3d&>(b), ra, rb);
    case OdGe::kEllipArc3d:
      return overlapEllipArcs(static_cast<const OdGeEllipArc3d&>(a), static_cast<const OdGeEllipArc3d&>(b), ra, rb);
    default:
      return false;
  }
}

OdDbEntityPtr entityOf(const OdGeCurve3d& curve) {
  OdDbCurvePtr made;
  if (OdDbCurve::createFromOdGeCurve(curve, made) != eOk || made.isNull()) return OdDbEntityPtr();
  return OdDbEntityPtr(made.get());
}

// The plane normal of a composite made from a polyline: its arcs give it;
// a composite of lines lies in the XY plane.
OdGeVector3d normalOf(const OdGeCompositeCurve3d& c) {
  OdGeCurve3dPtrArray pieces;
  c.getCurveList(pieces);
  for (OdGeCurve3d* piece : pieces)
    if (piece->type() == OdGe::kCircArc3d) return static_cast<OdGeCircArc3d*>(piece)->normal();
  return OdGeVector3d::kZAxis;
}

// A light-weight polyline of a composite of lines and arcs, in the plane
// of the normal; a composite that ends where it starts is closed.
OdDbEntityPtr polylineOfComposite(const OdGeCompositeCurve3d& c, const OdGeVector3d& normal) {
  OdGeCurve3dPtrArray pieces;
  c.getCurveList(pieces);
  if (pieces.isEmpty()) return OdDbEntityPtr();
  OdGeVector3d n = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
  OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(n);
  OdDbPolylinePtr pline = OdDbPolyline::createObject();
  unsigned index = 0;
  OdGePoint3d first = startOf(*pieces[0]), last;
  double elevation = 0;
  for (OdGeCurve3d* piece : pieces) {
    double bulge = 0;
    if (piece->type() == OdGe::kCircArc3d) {
      const auto* arc = static_cast<const OdGeCircArc3d*>(piece);
      OdGeInterval iv = intervalOf(*arc);
      double sweep = iv.upperBound() - iv.lowerBound();
      bulge = std::tan(sweep / 4);
      if (arc->normal().dotProduct(n) < 0) bulge = -bulge;
    } else if (piece->type() != OdGe::kLineSeg3d) {
      return OdDbEntityPtr();
    }
    OdGePoint3d p = toPlane * startOf(*piece);
    if (index == 0) elevation = p.z;
    pline->addVertexAt(index++, OdGePoint2d(p.x, p.y), bulge);
    last = endOf(*piece);
  }
  bool closed = last.isEqualTo(first);
  if (!closed) {
    OdGePoint3d p = toPlane * last;
    pline->addVertexAt(index, OdGePoint2d(p.x, p.y));
  }
  pline->setClosed(closed);
  pline->setNormal(n);
  pline->setElevation(elevation);
  return OdDbEntityPtr(pline.get());
}

// The composite of lines and arcs a polyline's bulges describe.
OdGeCompositeCurve3d* compositeOfPolyline(const OdGePolyline3d& pl) {
  int n = pl.numFitPoints();
  if (n < 2) return nullptr;
  OdGeVector3d normal = pl.normal().isZeroLength() ? OdGeVector3d::kZAxis : pl.normal().normal();
  OdGeCurve3dPtrArray pieces;
  int segments = pl.isClosedFlag() ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    OdGePoint3d a = pl.fitPointAt(i), b = pl.fitPointAt((i + 1) % n);
    if (a.isEqualTo(b)) continue;
    double bulge = pl.bulgeAt(i);
    if (std::fabs(bulge) <= 1e-10) {
      pieces.append(new OdGeLineSeg3d(a, b));
      continue;
    }
    OdGeVector3d chord = b - a;
    OdGePoint3d mid = a + chord / 2;
    OdGeVector3d side = normal.crossProduct(chord.normal());
    OdGePoint3d onArc = mid - side * (bulge * chord.length() / 2);
    pieces.append(new OdGeCircArc3d(a, onArc, b));
  }
  if (pieces.isEmpty()) return nullptr;
  auto* composite = new OdGeCompositeCurve3d(pieces);
  for (OdGeCurve3d* piece : pieces) delete piece;
  return composite;
}

class CHxOverlapLine : public CHxOverlapEnt {
 public:
  using CHxOverlapEnt::CHxOverlapEnt;
  OdDbEntityPtr createWhole() const override {
    const auto* seg = static_cast<const OdGeLineSeg3d*>(curve());
    OdDbLinePtr line = OdDbLine::createObject();
    line->setStartPoint(seg->startPoint());
    line->setEndPoint(seg->endPoint());
    return OdDbEntityPtr(line.get());
  }
  OdDbEntityPtr createPart(double a, double b) const override {
    OdDbLinePtr line = OdDbLine::createObject();
    line->setStartPoint(curve()->evalPoint(a));
    line->setEndPoint(curve()->evalPoint(b));
    return OdDbEntityPtr(line.get());
  }
  bool calcOverlap(CHxOverlapEnt* other, OverlapIntervals& mine, OverlapIntervals& theirs) override {
    if (curve()->type() != OdGe::kLineSeg3d || other->curve()->type() != OdGe::kLineSeg3d) return false;
    return overlapSameKind(*curve(), *other->curve(), mine, theirs);
  }
};

class CHxOverlapCircArc : public CHxOverlapEnt {
 public:
  using CHxOverlapEnt::CHxOverlapEnt;
  OdDbEntityPtr createWhole() const override { return entityOf(*curve()); }
  OdDbEntityPtr createPart(double a, double b) const override {
    OdGeCircArc3d arc(curve()->evalPoint(a), curve()->evalPoint((a + b) / 2), curve()->evalPoint(b));
    if (arc.normal().isZeroLength()) return OdDbEntityPtr();
    return entityOf(arc);
  }
  bool calcOverlap(CHxOverlapEnt* other, OverlapIntervals& mine, OverlapIntervals& theirs) override {
    if (curve()->type() != OdGe::kCircArc3d || other->curve()->type() != OdGe::kCircArc3d) return false;
    return overlapSameKind(*curve(), *other->curve(), mine, theirs);
  }
};

class CHxOverlapEllipArc : public CHxOverlapEnt {
 public:
  using CHxOverlapEnt::CHxOverlapEnt;
  OdDbEntityPtr createWhole() const override { return entityOf(*curve()); }
  OdDbEntityPtr createPart(double a, double b) const override {
    std::unique_ptr<OdGeEntity3d> copy(curve()->copy());
    if (!copy || copy->type() != OdGe::kEllipArc3d) return OdDbEntityPtr();
    auto* ellipse = static_cast<OdGeEllipArc3d*>(copy.get());
    ellipse->setAngles(a, b);
    return entityOf(*ellipse);
  }
  bool calcOverlap(CHxOverlapEnt* other, OverlapIntervals& mine, OverlapIntervals& theirs) override {
    if (curve()->type() != OdGe::kEllipArc3d || other->curve()->type() != OdGe::kEllipArc3d) return false;
    return overlapSameKind(*curve(), *other->curve(), mine, theirs);
  }
};

class CHxOverlapComposite : public CHxOverlapEnt {
 public:
  using CHxOverlapEnt::CHxOverlapEnt;
  const OdGeCompositeCurve3d* composite() const { return static_cast<const OdGeCompositeCurve3d*>(curve()); }

  OdDbEntityPtr createWhole() const override { return polylineOfComposite(*composite(), normalOf(*composite())); }

  OdDbEntityPtr createPart(double a, double b) const override {
    int first = 0, last = 0;
    double localA = composite()->globalToLocalParam(a, first);
    double localB = composite()->globalToLocalParam(b, last);
    OdGeCurve3dPtrArray pieces;
    composite()->getCurveList(pieces);
    OdGeCurve3dPtrArray copies;
    for (int i = first; i <= last && i < int(pieces.size()); ++i) {
      OdGeInterval iv = intervalOf(*pieces[unsigned(i)]);
      if (i == first && equalWithin(iv.upperBound(), localA)) continue;
      if (i == last && equalWithin(iv.lowerBound(), localB)) continue;
      auto* copy = static_cast<OdGeCurve3d*>(pieces[unsigned(i)]->copy());
      double lo = iv.lowerBound(), hi = iv.upperBound();
      if (i == first) lo = localA;
      if (i == last) hi = localB;
      copy->setInterval(OdGeInterval(lo, hi, kIntervalTol));
      copies.append(copy);
    }
    if (copies.isEmpty()) return OdDbEntityPtr();
    OdGeCompositeCurve3d joined;
    joined.setCurveList(copies);
    for (OdGeCurve3d* c : copies) delete c;
    return polylineOfComposite(joined, normalOf(*composite()));
  }

  bool calcOverlap(CHxOverlapEnt* other, OverlapIntervals& mine, OverlapIntervals& theirs) override {
    OdGeCurve3dPtrArray own, others;
    composite()->getCurveList(own);
    const OdGeCompositeCurve3d* otherComposite = nullptr;
    if (other->curve()->type() == OdGe::kCompositeCrv3d) {
      otherComposite = static_cast<const OdGeCompositeCurve3d*>(other->curve());
      otherComposite->getCurveList(others);
    } else {
      others.append(other->curve());
    }
    if (own.isEmpty() || others.isEmpty()) return false;
    bool any = false;
    for (unsigned i = 0; i < own.size(); ++i)
      for (unsigned j = 0; j < others.size(); ++j) {
        if (own[i]->type() != others[j]->type()) continue;
        OverlapIntervals a, b;
        if (!overlapSameKind(*own[i], *others[j], a, b)) continue;
        any = true;
        toComposite(*own[i], composite(), int(i), a);
        if (!mine.whole) {
          mine.starts.insert(mine.starts.end(), a.starts.begin(), a.starts.end());
          mine.ends.insert(mine.ends.end(), a.ends.begin(), a.ends.end());
        }
        if (otherComposite) {
          toComposite(*others[j], otherComposite, int(j), b);
          if (!theirs.whole) {
            theirs.starts.insert(theirs.starts.end(), b.starts.begin(), b.starts.end());
            theirs.ends.insert(theirs.ends.end(), b.ends.begin(), b.ends.end());
          }
        } else if (!theirs.whole) {
          if (b.whole) {
            makeWhole(theirs);
          } else {
            theirs.starts.insert(theirs.starts.end(), b.starts.begin(), b.starts.end());
            theirs.ends.insert(theirs.ends.end(), b.ends.begin(), b.ends.end());
          }
        }
      }
    return any;
  }

 private:
  // A piece's result in the composite's parameters.
  static void toComposite(const OdGeCurve3d& piece, const OdGeCompositeCurve3d* owner, int index, OverlapIntervals& r) {
    if (r.whole) {
      OdGeInterval iv = intervalOf(piece);
      r.whole = false;
      r.starts = {iv.lowerBound()};
      r.ends = {iv.upperBound()};
    }
    for (double& s : r.starts) s = owner->localToGlobalParam(s, index);
    for (double& e : r.ends) e = owner->localToGlobalParam(e, index);
  }
};

typedef std::vector<OdDbEntityPtr> EntityList;

bool appendList(OdDbBlockTableRecord* space, EntityList& list, const OdCmColor& colour, const OdDbObjectId& layer,
                const OdDbObjectId& linetype, const OdGeMatrix3d* transform) {
  for (OdDbEntityPtr& e : list) {
    if (e.isNull()) continue;
    if (transform) e->transformBy(*transform);
    e->setColor(colour);
    if (!layer.isNull() && !layer.isErased()) e->setLayer(layer);
    if (!linetype.isNull() && !linetype.isErased()) e->setLinetype(linetype);
    space->appendOdDbEntity(e.get());
    e.release();
  }
  return true;
}

bool insertOverlapResult(const OcmpSettings& settings, EntityList lists[3], const OdGePoint3d& insertionPoint) {
  if (!settings.database) return false;
  OdDbObjectPtr spaceObject = settings.database->currentSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord* space = OdDbBlockTableRecord::cast(spaceObject.get()).get();
  if (!space) return false;
  OdGeMatrix3d move = OdGeMatrix3d::translation(insertionPoint - OdGePoint3d::kOrigin);
  // Base only, compare only, then the common class.
  for (int cls : {kOcmpBaseOnly, kOcmpCompareOnly, kOcmpCommon}) {
    for (OdDbEntityPtr& e : lists[cls])
      if (!e.isNull()) e->setDatabaseDefaults(settings.database);
    appendList(space, lists[cls], settings.colours[cls], settings.layerIds[cls], settings.linetypeIds[cls], &move);
  }
  return true;
}

bool writeOverlapResult(const OcmpSettings& settings, EntityList lists[3], const OdString& outputPath) {
  if (!settings.database) return false;
  OdDbDatabasePtr out(new OdDbDatabase(true));
  OdDbDatabase* src = settings.database;
  OdDbObjectId linetypes[3], layers[3];
  auto mapRecords = [&](const OdDbObjectId* ids, OdDbObjectId* mapped, bool layer) {
    OdDbObjectIdArray toClone;
    for (int i = 0; i < 3; ++i) {
      const OdDbObjectId& id = ids[i];
      if (id.isNull()) continue;
      if (layer && id == src->getLayerZeroId()) {
        mapped[i] = out->getLayerZeroId();
      } else if (!layer && id == src->getLinetypeContinuousId()) {
        mapped[i] = out->getLinetypeContinuousId();
      } else if (!layer && id == src->getLinetypeByBlockId()) {
        mapped[i] = out->getLinetypeByBlockId();
      } else if (!layer && id == src->getLinetypeByLayerId()) {
        mapped[i] = out->getLinetypeByLayerId();
      } else if (!toClone.contains(id)) {
        toClone.append(id);
      }
    }
    if (toClone.isEmpty()) return;
    OdDbIdMapping map;
    OdDbObjectId owner = layer ? out->getLayerTableId() : out->getLinetypeTableId();
    if (out->wblockCloneObjects(toClone, owner, map, OdDb::kDrcReplace, false) != eOk) return;
    for (int i = 0; i < 3; ++i) {
      if (!mapped[i].isNull() || ids[i].isNull()) continue;
      OdDbIdPair pair(ids[i]);
      if (map.compute(pair)) mapped[i] = pair.value();
    }
  };
  mapRecords(settings.linetypeIds, linetypes, false);
  mapRecords(settings.layerIds, layers, true);
  OdDbObjectPtr spaceObject = out->currentSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord* space = OdDbBlockTableRecord::cast(spaceObject.get()).get();
  if (!space) return false;
  for (int cls : {kOcmpBaseOnly, kOcmpCompareOnly, kOcmpCommon}) {
    for (OdDbEntityPtr& e : lists[cls])
      if (!e.isNull()) e->setDatabaseDefaults(out.get());
    appendList(space, lists[cls], settings.colours[cls], layers[cls], linetypes[cls], nullptr);
  }
  spaceObject.release();
  return out->writeFile(outputPath, OdDb::kDwg, OdDb::vAC32, false) == eOk;
}

}  // namespace

CHxOverlapEnt::~CHxOverlapEnt() { delete m_curve; }

void CHxOverlapEnt::merge(const OverlapIntervals& result) {
  if (m_whole) return;
  if (result.whole) {
    m_whole = true;
    m_starts.clear();
    m_ends.clear();
    return;
  }
  m_starts.insert(m_starts.end(), result.starts.begin(), result.starts.end());
  m_ends.insert(m_ends.end(), result.ends.begin(), result.ends.end());
}

void CHxOverlapEnt::compareWith(CHxOverlapEnt* other) {
  OverlapIntervals mine, theirs;
  bool found = curve()->type() == OdGe::kCompositeCrv3d ? calcOverlap(other, mine, theirs)
                                                         : other->calcOverlap(this, theirs, mine);
  if (!found) return;
  merge(mine);
  other->merge(theirs);
}

void CHxOverlapEnt::splitByOverlap(std::vector<OdDbEntityPtr>& remainder, std::vector<OdDbEntityPtr>* common) const {
  auto keep = [](std::vector<OdDbEntityPtr>& list, OdDbEntityPtr e) {
    if (!e.isNull()) list.push_back(e);
  };
  if (m_whole) {
    if (common) keep(*common, createWhole());
    return;
  }
  if (m_starts.empty()) {
    keep(remainder, createWhole());
    return;
  }
  std::vector<double> breaks = m_starts;
  breaks.insert(breaks.end(), m_ends.begin(), m_ends.end());
  OdGeInterval whole = intervalOf(*curve());
  bool closed = curve()->isClosed();
  bool composite = curve()->type() == OdGe::kCompositeCrv3d;
  if (!closed || composite) {
    double lo = whole.lowerBound(), hi = whole.upperBound();
    if (!containsParam(breaks, lo)) breaks.insert(breaks.begin(), lo);
    if (!containsParam(breaks, hi)) breaks.push_back(hi);
  }
  std::sort(breaks.begin(), breaks.end());
  if (closed && !composite) breaks.push_back(breaks.front() + kTwoPi);
  double runStart = breaks.front(), runEnd = breaks.front();
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    double a = breaks[i], b = breaks[i + 1];
    double m = (a + b) / 2;
    bool covered = false;
    for (size_t k = 0; k < m_starts.size() && !covered; ++k) covered = m_starts[k] <= m && m <= m_ends[k];
    if (covered) {
      runEnd = b;
      continue;
    }
    if (common && !equalWithin(runStart, runEnd)) keep(*common, createPart(runStart, runEnd));
    if (!equalWithin(a, b)) keep(remainder, createPart(a, b));
    runStart = runEnd = b;
  }
  if (common && !equalWithin(runStart, runEnd)) keep(*common, createPart(runStart, runEnd));
}

std::unique_ptr<CHxOverlapEnt> createOverlapEnt(OdGeCurve3d* curve) {
  if (!curve) return nullptr;
  switch (curve->type()) {
    case OdGe::kCircArc3d: return std::unique_ptr<CHxOverlapEnt>(new CHxOverlapCircArc(curve));
    case OdGe::kEllipArc3d: return std::unique_ptr<CHxOverlapEnt>(new CHxOverlapEllipArc(curve));
    case OdGe::kLineSeg3d: return std::unique_ptr<CHxOverlapEnt>(new CHxOverlapLine(curve));
    case OdGe::kCompositeCrv3d: return std::unique_ptr<CHxOverlapEnt>(new CHxOverlapComposite(curve));
    default: return nullptr;
  }
}

void collectOverlapEnts(const OdDbObjectIdArray& ids, const OdGePoint3d& referencePoint,
                        std::vector<std::unique_ptr<CHxOverlapEnt>>& entsOut) {
  OdGeVector3d shift = OdGePoint3d::kOrigin - referencePoint;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr object = id.openObject();
    OdDbCurve* dbCurve = OdDbCurve::cast(object.get()).get();
    if (!dbCurve) continue;
    OdGeCurve3d* curve = nullptr;
    if (dbCurve->getOdGeCurve(curve) != eOk || !curve) continue;
    // A polyline compares as the lines and arcs it is made of.
    if (curve->type() == OdGe::kPolyline3d) {
      OdGeCurve3d* composite = compositeOfPolyline(*static_cast<OdGePolyline3d*>(curve));
      delete curve;
      curve = composite;
      if (!curve) continue;
    }
    curve->translateBy(shift);
    std::unique_ptr<CHxOverlapEnt> ent = createOverlapEnt(curve);
    if (ent)
      entsOut.push_back(std::move(ent));
    else
      delete curve;
  }
}

bool runOverlapCompare(OcmpSettings& settings, const OdDbObjectIdArray& baseIds, const OdGePoint3d& basePoint,
                       const OdDbObjectIdArray& compareIds, const OdGePoint3d& comparePoint, bool toFile,
                       const OdGePoint3d& insertionPoint, const OdString& outputPath) {
  std::vector<std::unique_ptr<CHxOverlapEnt>> base, compare;
  collectOverlapEnts(baseIds, basePoint, base);
  collectOverlapEnts(compareIds, comparePoint, compare);
  for (auto& b : base)
    for (auto& c : compare) b->compareWith(c.get());
  EntityList lists[3];
  for (auto& b : base) b->splitByOverlap(lists[kOcmpBaseOnly], &lists[kOcmpCommon]);
  for (auto& c : compare) c->splitByOverlap(lists[kOcmpCompareOnly], nullptr);
  if (toFile)
    writeOverlapResult(settings, lists, outputPath);
  else
    insertOverlapResult(settings, lists, insertionPoint);
  return true;
}
