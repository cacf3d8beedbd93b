// The working copy of a hatch's loops: read into editable entries, changed
// by hatch trimming or associativity, written back in place of the hatch's
// loops and seed points.
#include "HatchLoops.h"

#include <cmath>

#include "BoundLoopBuilder.h"
#include "DbEntity.h"
#include "DbHatch.h"
#include "GeCurve2d.h"
#include "GeHatchBuilder.h"
#include "GeLineSeg2d.h"
#include "HatchLoopGeometry.h"

namespace {

// The loop's curves (its edges copied, or made from vertices and bulges
// with the closing segment); false when there are none.
bool loopCurves(const HatchLoopInfo& info, OdGeCurve2dPtrArray& curves) {
  if (!info.edges.isEmpty()) {
    for (const OdGeCurve2d* c : info.edges) curves.append(static_cast<OdGeCurve2d*>(c->copy()));
    return true;
  }
  if (info.vertices.size() < 2) return false;
  OdGePoint2dArray v = info.vertices;
  OdGeDoubleArray b = info.bulges;
  if (!v.first().isEqualTo(v.last())) {
    v.append(v.first());
    if (!b.isEmpty()) b.append(0.0);
  }
  return verticesToCurves(v, b, curves) && !curves.isEmpty();
}

}  // namespace

bool HatchLoopInfo::contains(const OdGePoint2d& point, double* distance) const {
  OdGeCurve2dPtrArray curves;
  if (!loopCurves(*this, curves)) return false;
  OdGeHatchBuilder builder;
  int where = builder.pointOnFace(point, curves);
  if (distance) *distance = distanceToCurves(point, curves);
  deleteCurves(curves);
  return where == 0 || where == 2;
}

bool HatchLoopInfo::bounds(OdGeExtents2d& box) const {
  if (!edges.isEmpty()) return curvesBounds(edges, box);
  if (vertices.isEmpty()) return false;
  box = OdGeExtents2d();
  for (const OdGePoint2d& p : vertices) box.addPoint(p);
  return true;
}

bool HatchLoopInfo::recomputeSeedPoint(const OdArray<void*, OdMemoryAllocator<void*>>* tags) {
  if (!isValid() || (loopType & (OdDbHatch::kExternal | OdDbHatch::kDerived)) !=
                        (OdDbHatch::kExternal | OdDbHatch::kDerived))
    return false;
  if (contains(seedPoint)) return false;
  OdGeExtents2d box;
  if (!bounds(box)) return false;
  OdGePoint2d centre = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
  if (contains(centre)) {
    seedPoint = centre;
    return true;
  }
  if (!edges.isEmpty()) {
    int untagged = -1;
    if (!tags) {
      untagged = 0;
    } else {
      for (unsigned i = 0; i < edges.size(); ++i) {
        if (tags->size() != edges.size() && i >= tags->size()) break;
        if (i < tags->size() && (*tags)[i] == nullptr) {
          untagged = int(i);
          break;
        }
      }
    }
    if (untagged < 0) return true;
    seedPoint = edges[unsigned(untagged)]->closestPointTo(centre);
    return true;
  }
  seedPoint = vertices.first();
  return true;
}

void HatchLoopInfo::addAssocIds(const OdArray<void*, OdMemoryAllocator<void*>>& tags) {
  for (void* tag : tags) {
    if (!tag) continue;
    OdDbObjectId id = boundIdOfTag(tag);
    if (!id.isNull() && !assocIds.contains(id)) assocIds.append(id);
  }
}

CHxHatchLoops::CHxHatchLoops() = default;

CHxHatchLoops::~CHxHatchLoops() {
  clearCurves();
  for (BLDeferredEntity* d : m_textSources) delete d;
}

void CHxHatchLoops::clearCurves() {
  for (HatchLoopInfo& e : m_entries) deleteCurves(e.edges);
}

bool CHxHatchLoops::loadFromHatch(const OdDbHatch* hatch) {
  clearCurves();
  m_entries.clear();
  for (BLDeferredEntity* d : m_textSources) delete d;
  m_textSources.clear();
  m_normal = hatch->normal();
  const bool associative = hatch->associative();
  int seedIndex = 0;
  for (int i = 0; i < hatch->numLoops(); ++i) {
    HatchLoopInfo info;
    if (associative) info.assocIds = hatch->getAssocObjIdsAt(i);
    OdGeCurve2dPtrArray edges;
    OdIntArray codes;
    bool asEdges = false;
    try {
      hatch->getLoopAt(i, info.loopType, edges, codes);
      asEdges = true;
    } catch (const OdError&) {
    }
    if (asEdges) {
      // The hatch hands out new curves: the entry owns them.
      info.edges = edges;
    } else {
      try {
        hatch->getLoopAt(i, info.loopType, info.vertices, info.bulges);
      } catch (const OdError&) {
      }
    }
    // The seed point of the running index, when the hatch has one: a
    // hatch with fewer seed points than derived loops gives (0, 0).
    if (seedIndex < hatch->numSeedPoints()) info.seedPoint = hatch->getSeedPointAt(seedIndex);
    if (info.loopType & OdDbHatch::kDerived) ++seedIndex;
    m_entries.append(info);
  }
  m_hatchId = hatch->objectId();
  return true;
}

bool CHxHatchLoops::saveToHatch(OdDbHatch* hatch) {
  bool any = false;
  for (const HatchLoopInfo& e : m_entries)
    if (e.isValid() && !(e.loopType & OdDbHatch::kTextbox)) any = true;
  if (!any) return false;
  hatch->setNormal(m_normal);
  for (int i = hatch->numLoops(); i-- > 0;) hatch->removeLoopAt(i);
  for (int i = hatch->numSeedPoints(); i-- > 0;) hatch->removeSeedPointAt(i);
  OdGePoint2dArray seeds;
  for (const HatchLoopInfo& e : m_entries) {
    if (e.removed) continue;
    int before = hatch->numLoops();
    bool done = false;
    if (!e.edges.isEmpty() && (e.loopType & OdDbHatch::kPolyline)) {
      OdGePoint2dArray v;
      OdGeDoubleArray b;
      if (curvesToVertices(e.edges, v, b)) {
        if (!v.isEmpty()) hatch->appendLoop(e.loopType | OdDbHatch::kPolyline, v, b);
        done = true;
      }
    }
    if (!done && !e.edges.isEmpty()) {
      OdIntArray codes;
      if (!curveTypeCodes(e.edges, codes)) continue;
      // The hatch keeps copies of the curves.
      hatch->appendLoop(e.loopType & ~OdDbHatch::kPolyline, e.edges, codes);
      done = true;
    }
    if (!done && !e.vertices.isEmpty()) hatch->appendLoop(e.loopType | OdDbHatch::kPolyline, e.vertices, e.bulges);
    if (hatch->numLoops() == before) continue;
    if (hatch->associative() && !e.assocIds.isEmpty()) hatch->setAssocObjIdsAt(hatch->numLoops() - 1, e.assocIds);
    if (e.loopType & OdDbHatch::kDerived) seeds.append(e.seedPoint);
  }
  for (BLDeferredEntity* d : m_textSources) appendOutlineLoop(d, hatch);
  for (const OdGePoint2d& p : seeds) hatch->appendSeedPoint(p);
  return true;
}
