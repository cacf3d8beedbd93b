// Tangent and perpendicular snaps at a point where no rubber band starts
// yet (the first point of a line): the point they stand for depends on
// where the line goes, so the snap records the object and answers the
// point of it nearest the pick. The command reads the object with
// hxedGetPointEx or hxedGetOsnapEx and works the real point out once the
// other end is known.
#include "hxedInternal.h"

#include "DbCurve.h"
#include "GePoint3d.h"

namespace hxed {

bool deferredSnapPoint(const OdDbEntity* entity, int modeBit, const OdGePoint3d& pick, OdGePoint3d& out) {
  if (modeBit != 0x0080 && modeBit != 0x0100) return false;
  const OdDbCurve* curve = dynamic_cast<const OdDbCurve*>(entity);
  return curve && curve->getClosestPointTo(pick, out, false) == eOk;
}

}  // namespace hxed
