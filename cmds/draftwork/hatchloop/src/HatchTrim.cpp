// Hatch trimming: the loops of a hatch cut by TRIM's cutting edges at the
// picked points, through the geometric hatch builder's faces.
#include "HatchTrim.h"

#include <algorithm>
#include <cmath>

#include "BoundLoopBuilder.h"
#include "DbHatch.h"
#include "GeCircArc2d.h"
#include "GeCurve2d.h"
#include "GeLineSeg2d.h"
#include "GeMatrix3d.h"
#include "HatchLoopBuilder.h"
#include "HatchLoopGeometry.h"

namespace {

const double kLieOnTol = 1e-7;
const size_t kCutListLimit = 256;

bool onSegment(const OdGeLineSeg2d& seg, const OdGePoint2d& p) {
  OdGePoint2d a = seg.startPoint(), b = seg.endPoint();
  OdGeVector2d d = b - a;
  double len = d.length();
  if (len < kLieOnTol) return p.distanceTo(a) <= kLieOnTol;
  double t = (p - a).dotProduct(d) / (len * len);
  if (t < -kLieOnTol / len || t > 1 + kLieOnTol / len) return false;
  return std::fabs(d.crossProduct(p - a)) / len <= kLieOnTol;
}

bool onArc(const OdGeCircArc2d& arc, const OdGePoint2d& p) {
  if (std::fabs(p.distanceTo(arc.center()) - arc.radius()) > kLieOnTol) return false;
  if (arc.isClosed()) return true;
  OdGeCircArc2d probe(arc);
  double param = probe.paramOf(p);
  double a0 = 0, a1 = 0;
  OdGeInterval range;
  probe.getInterval(range);
  a0 = range.lowerBound();
  a1 = range.upperBound();
  return param >= a0 - 1e-9 && param <= a1 + 1e-9;
}

bool sameCircle(const OdGeCircArc2d& a, const OdGeCircArc2d& b) {
  if (!a.center().isEqualTo(b.center())) return false;
  double ra = a.radius(), rb = b.radius();
  double d = std::fabs(ra - rb);
  return d <= 1e-10 || d <= 1e-10 * std::max(ra, rb);
}

OdGePoint2d arcMiddle(const OdGeCircArc2d& a) { return a.evalPoint((a.startAng() + a.endAng()) / 2.0); }

void deleteFaces(OdArray<OdGeCurve2dPtrArray>& faces) {
  for (OdGeCurve2dPtrArray& f : faces) deleteCurves(f);
  faces.clear();
}

// The loop as curves: its edges, or segments made from its vertices and
// bulges without a closing segment; owned tells whether they were made.
void loopCurves(const HatchLoopInfo& e, OdGeCurve2dPtrArray& out, bool& owned) {
  if (!e.edges.isEmpty()) {
    out = e.edges;
    owned = false;
    return;
  }
  owned = true;
  for (unsigned k = 0; k + 1 < e.vertices.size(); ++k) {
    double bulge = k < e.bulges.size() ? e.bulges[k] : 0.0;
    const OdGePoint2d &a = e.vertices[k], &b = e.vertices[k + 1];
    if (bulge != 0.0) {
      OdGeCurve2dPtrArray one;
      OdGePoint2dArray v;
      v.append(a);
      v.append(b);
      OdGeDoubleArray bl;
      bl.append(bulge);
      bl.append(0.0);
      if (verticesToCurves(v, bl, one)) out.append(one);
    } else {
      out.append(new OdGeLineSeg2d(a, b));
    }
  }
}

}  // namespace

OdDbObjectIdArray& cutHatchList() {
  static OdDbObjectIdArray list;
  return list;
}

int CHxHatchTrim::countValidLoops() const {
  int n = 0;
  for (const HatchLoopInfo& e : m_entries)
    if (!e.removed && (!e.edges.isEmpty() || !e.vertices.isEmpty()) && !(e.loopType & OdDbHatch::kTextbox)) ++n;
  return n;
}

bool CHxHatchTrim::trimHatch(const OdDbHatch* hatch, const OdGePoint3dArray& picks, const OdDbObjectIdArray& edgesIn,
                             bool edgesSelected) {
  if (picks.isEmpty() || !hatch) return false;
  if (!loadFromHatch(hatch)) return false;
  OdDbObjectIdArray edges = edgesIn;
  OdDbObjectIdArray& cut = cutHatchList();
  if (edgesSelected && cut.contains(hatch->objectId())) {
    edgesSelected = false;
    OdDbObjectIdArray assoc;
    hatch->getAssocObjIds(assoc);
    if (!assoc.isEmpty()) {
      edges.clear();
      for (const OdDbObjectId& id : edgesIn)
        if (id != hatch->objectId() && !assoc.contains(id)) edges.append(id);
    }
  }
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
  bool result = false, wasCut = false;
  for (const OdGePoint3d& pick : picks) {
    OdGePoint3d q = toPlane * pick;
    OdGePoint2d p(q.x, q.y);
    if (edgesSelected) {
      if (removeLoopsAt(p)) {
        result = true;
      } else if (cutAt(p, edges)) {
        result = wasCut = true;
      }
    } else {
      if (cutAt(p, edges)) {
        result = wasCut = true;
      } else if (removeLoopsAt(p)) {
        result = true;
      }
    }
  }
  if (result) result = countValidLoops() > 0;
  if (wasCut && !cut.contains(hatch->objectId())) {
    if (cut.size() > kCutListLimit) cut.clear();
    cut.append(hatch->objectId());
  }
  return result;
}

bool CHxHatchTrim::cutAt(const OdGePoint2d& point, const OdDbObjectIdArray& edges) {
  if (edges.isEmpty()) return false;
  bool any = false;
  // Entries added in front of a trimmed one move it: walk by index.
  for (int i = 0; i < int(m_entries.size()); ++i) {
    if (m_entries[unsigned(i)].done) continue;
    size_t before = m_entries.size();
    if (trimLoop(i, point, edges)) {
      any = true;
      i += int(m_entries.size() - before);
    }
  }
  return any;
}

bool CHxHatchTrim::removeLoopsAt(const OdGePoint2d& point) {
  int n = countValidLoops();
  if (n <= 1) return false;
  std::vector<std::pair<unsigned, double>> hits;
  for (unsigned i = 0; i < m_entries.size(); ++i) {
    const HatchLoopInfo& e = m_entries[i];
    if (!e.isValid() || (e.loopType & OdDbHatch::kTextbox)) continue;
    double d = 0;
    if (e.contains(point, &d)) hits.emplace_back(i, d);
  }
  if (hits.empty()) return false;
  if (int(hits.size()) == n) {
    size_t keep = 0;
    for (size_t k = 1; k < hits.size(); ++k)
      if (hits[k].second > hits[keep].second) keep = k;
    for (size_t k = 0; k < hits.size(); ++k)
      if (k != keep) m_entries[hits[k].first].removed = 1;
  } else {
    for (const auto& h : hits) m_entries[h.first].removed = 1;
  }
  return true;
}

bool CHxHatchTrim::chooseFace(const OdGePoint2d& point, const OdArray<OdGeCurve2dPtrArray>& faces,
                              const OdArray<OdVoidPtrArray>& tags, int& chosen, bool& hasLoopCurves) {
  chosen = -1;
  double best = 0;
  OdGeHatchBuilder tester;
  for (unsigned f = 0; f < faces.size(); ++f) {
    double d = faces[f].isEmpty() ? -1.0 : distanceToCurves(point, faces[f]);
    if (chosen < 0 || d < best || (std::fabs(d - best) <= 1e-6 && tester.pointOnFace(point, faces[f]) == 0)) {
      chosen = int(f);
      best = d;
    }
  }
  hasLoopCurves = false;
  bool hasEdgeCurves = false;
  if (chosen < 0) return false;
  if (unsigned(chosen) < tags.size())
    for (void* t : tags[unsigned(chosen)]) {
      if (t) hasEdgeCurves = true;
      else hasLoopCurves = true;
    }
  return hasEdgeCurves;
}

bool CHxHatchTrim::curveMatches(const OdGeCurve2d* c, const OdGeCurve2dPtrArray& list, bool exact) {
  for (const OdGeCurve2d* l : list) {
    if (!l || l->type() != c->type()) continue;
    if (c->type() == OdGe::kLineSeg2d) {
      const auto* a = static_cast<const OdGeLineSeg2d*>(c);
      const auto* b = static_cast<const OdGeLineSeg2d*>(l);
      if (exact) {
        if ((a->startPoint().isEqualTo(b->startPoint()) && a->endPoint().isEqualTo(b->endPoint())) ||
            (a->startPoint().isEqualTo(b->endPoint()) && a->endPoint().isEqualTo(b->startPoint())))
          return true;
      } else if (onSegment(*b, a->endPoint()) && onSegment(*b, a->startPoint())) {
        return true;
      }
      continue;
    }
    if (c->type() == OdGe::kCircArc2d) {
      const auto* a = static_cast<const OdGeCircArc2d*>(c);
      const auto* b = static_cast<const OdGeCircArc2d*>(l);
      if (exact) {
        if (!sameCircle(*a, *b)) continue;
        if (a->isClosed() && b->isClosed()) return true;
        if (onArc(*a, b->startPoint()) && onArc(*a, b->endPoint()) && onArc(*a, arcMiddle(*b))) return true;
      } else if (a->isClosed()) {
        if (b->isClosed() && sameCircle(*a, *b)) return true;
      } else if (onArc(*b, a->startPoint()) && onArc(*b, a->endPoint()) && onArc(*b, arcMiddle(*a))) {
        return true;
      }
      continue;
    }
    if (c->isEqualTo(*l)) return true;
  }
  return false;
}

bool CHxHatchTrim::trimLoop(int index, const OdGePoint2d& p, const OdDbObjectIdArray& edges) {
  if (index < 0 || index >= int(m_entries.size())) return false;
  HatchLoopInfo& entry = m_entries[unsigned(index)];
  if (entry.removed || (entry.edges.isEmpty() && entry.vertices.isEmpty())) return false;
  if (!((entry.loopType & OdDbHatch::kDerived) || !(entry.loopType & OdDbHatch::kNotClosed))) return false;
  if (!entry.contains(p)) return false;
  OdDbObjectIdArray cutters;
  for (const OdDbObjectId& id : edges)
    if (id != m_hatchId && !entry.assocIds.contains(id)) cutters.append(id);
  if (cutters.isEmpty()) return false;

  // First stage: the faces of the loop with the cutting edges.
  CHxHatchLoopBuilder first(false, true, CHxHatchLoopBuilder::Light());
  first.CHxBoundLoopBuilder::createHatchBuilder(true);
  first.setPlaneNormal(m_normal);
  if (!entry.edges.isEmpty()) {
    for (const OdGeCurve2d* c : entry.edges) first.addCurve2d(c, nullptr);
  } else {
    first.geBuilder()->addPolyline(entry.vertices, entry.bulges, nullptr);
  }
  first.addEntities(cutters, false);
  if (first.evaluate(false) != RTNORM) return false;
  OdArray<OdGeCurve2dPtrArray> faces;
  OdArray<OdVoidPtrArray> faceTags;
  OdIntArray faceTypes;
  OdBoolArray faceClosed;
  first.geBuilder()->getCountClockWiseLoops(faces, faceTags, faceTypes, faceClosed);
  if (faces.isEmpty()) return false;
  int f = -1;
  bool hasLoopCurves = false;
  if (!chooseFace(p, faces, faceTags, f, hasLoopCurves)) {
    deleteFaces(faces);
    return false;
  }
  bool result = false;
  if (hasLoopCurves) {
    OdGeCurve2dPtrArray loopOwn;
    bool owned = false;
    loopCurves(entry, loopOwn, owned);
    CHxHatchLoopBuilder second(false, false, CHxHatchLoopBuilder::Light());
    second.CHxBoundLoopBuilder::createHatchBuilder(true);
    second.setPlaneNormal(m_normal);
    OdGeCurve2dPtrArray excluded;
    for (unsigned k = 0; k < faces[unsigned(f)].size(); ++k)
      if (!faceTags[unsigned(f)][k]) excluded.append(faces[unsigned(f)][k]);
    for (unsigned j = 0; j < faces.size(); ++j)
      for (unsigned k = 0; k < faces[j].size(); ++k) {
        OdGeCurve2d* c = faces[j][k];
        void* tag = k < faceTags[j].size() ? faceTags[j][k] : nullptr;
        if (int(j) == f && !tag) continue;
        if (int(j) != f && tag && !curveMatches(c, loopOwn, false)) continue;
        if (curveMatches(c, excluded, true)) continue;
        second.addCurve2d(c, tag);
        excluded.append(c);
      }
    if (second.evaluate(false) == RTNORM) {
      OdArray<OdGeCurve2dPtrArray> loops;
      OdArray<OdVoidPtrArray> tags;
      OdIntArray types;
      OdBoolArray closed;
      second.geBuilder()->getLoops(loops, tags, types, closed);
      const OdInt32 typeBefore = entry.loopType;
      const OdGePoint2d seedBefore = entry.seedPoint;
      bool replaced = false;
      std::vector<HatchLoopInfo> added;
      for (unsigned j = 0; j < loops.size(); ++j) {
        if (!(j < closed.size() && closed[j])) {
          deleteCurves(loops[j]);
          continue;
        }
        result = true;
        if (!replaced) {
          HatchLoopInfo& e = m_entries[unsigned(index)];
          e.loopType |= OdDbHatch::kDerived;
          e.done = 1;
          deleteCurves(e.edges);
          e.vertices.clear();
          e.bulges.clear();
          e.edges = loops[j];
          e.addAssocIds(tags[j]);
          e.recomputeSeedPoint(&tags[j]);
          replaced = true;
        } else {
          HatchLoopInfo n;
          n.loopType = typeBefore | OdDbHatch::kDerived;
          n.seedPoint = seedBefore;
          n.addAssocIds(tags[j]);
          n.edges = loops[j];
          n.done = 1;
          n.recomputeSeedPoint(&tags[j]);
          added.push_back(n);
        }
      }
      // Each new entry goes in at the index: the one made last first.
      for (const HatchLoopInfo& n : added) m_entries.insertAt(unsigned(index), n);
    }
    if (owned) deleteCurves(loopOwn);
  } else {
    // A region closed by cutting edges alone.
    result = true;
    m_entries[unsigned(index)].done = 1;
    OdGeHatchBuilder tester;
    OdGeCurve2dPtrArray taken = faces[unsigned(f)];
    faces[unsigned(f)].clear();
    if (tester.pointOnFace(p, taken) == 0) {
      HatchLoopInfo n;
      const HatchLoopInfo& e = m_entries[unsigned(index)];
      n.loopType = e.loopType | OdDbHatch::kDerived;
      n.seedPoint = e.seedPoint;
      n.addAssocIds(faceTags[unsigned(f)]);
      n.edges = taken;
      n.done = 1;
      n.recomputeSeedPoint();
      m_entries.insertAt(unsigned(index), n);
    } else {
      HatchLoopInfo& e = m_entries[unsigned(index)];
      e.loopType |= OdDbHatch::kDerived;
      deleteCurves(e.edges);
      e.vertices.clear();
      e.bulges.clear();
      e.edges = taken;
      e.addAssocIds(faceTags[unsigned(f)]);
      e.recomputeSeedPoint();
    }
  }
  deleteFaces(faces);
  return result;
}
