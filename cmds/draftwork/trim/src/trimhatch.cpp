// Hatch trimming: the points where a pick or a fence meets a hatch, and
// the hatch's trimmed loops.
//
// The loops around a point are found by the hatch family's loop builders
// and its loop trimmer (CHxHatchTrim). Until the hatch family provides
// them, a hatch cannot be trimmed: TRIM reports it as an object it cannot
// trim, and the trimmer is never made.
#include "DbHatch.h"
#include "GePlane.h"
#include "ResText.h"
#include "hxed.h"
#include "trimcmd.h"
#include "trimhatch.h"

namespace {

// The loop trimmer of the hatch family: the hatch's loops trimmed at the
// points by the edges (every object an edge when allEdges), or null when
// no point changed the loops. None is available yet.
CHxHatchTrim* trimHatchAtPoints(const OdDbHatch*, const OdGePoint3dArray&, const OdDbObjectIdArray&, bool) {
  return nullptr;
}

}  // namespace

void deleteHatchTrim(CHxHatchTrim* trim) {
  // No trimmer is ever made until the hatch family provides it.
  (void)trim;
}

bool applyHatchTrim(CHxHatchTrim* trim, OdDbHatch* hatch) { return trim && hatch && false; }

TrimRecord* CHxTrimCmd::trimHatch(const OdDbHatch* hatch, const OdDbObjectIdArray& edges, OdGePoint3dArray picks,
                                  bool quiet) {
  if (!hatch) return nullptr;
  if (!hatch->normal().isEqualTo(ucsNormal, OdGeContext::gTol)) return nullptr;
  OdGePlane plane;
  OdDb::Planarity kind = OdDb::kNonPlanar;
  if (hatch->getPlane(plane, kind) == eOk && kind == OdDb::kPlanar)
    for (OdGePoint3d& p : picks) p = p.project(plane, viewDir);
  // The fence's crossings with the pattern lines need the hatch's pattern
  // line segments, which come with the hatch family's pattern work; until
  // then every selection trims at its first point.
  OdGePoint3dArray hits;
  if (!picks.isEmpty()) hits.append(picks[0]);
  CHxHatchTrim* trim = trimHatchAtPoints(hatch, hits, edges, edgesAreAll != 0);
  if (trim) {
    TrimRecord* record = new TrimRecord(hatch->objectId(), tolerance);
    record->hatchTrim = trim;
    return record;
  }
  if (!quiet) hxutPrintf(L"%s", ResText(25060, L"\n无法修剪此对象。\n").load());
  return nullptr;
}
