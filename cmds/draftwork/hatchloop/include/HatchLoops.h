// A working copy of the boundary loops of one hatch: read from the hatch
// into editable entries, changed by an algorithm (hatch trimming,
// associativity), written back in place of the hatch's loops and seed
// points.
#pragma once

#include "DbObjectId.h"
#include "GeCurve2dPtrArray.h"
#include "GeDoubleArray.h"
#include "GeExtents2d.h"
#include "GePoint2d.h"
#include "GePoint2dArray.h"
#include "GeVector3d.h"
#include "OdArray.h"

class OdDbHatch;
struct BLDeferredEntity;

struct HatchLoopInfo {
  OdInt32 loopType = 0;
  OdGeCurve2dPtrArray edges;
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  OdDbObjectIdArray assocIds;
  OdGePoint2d seedPoint;
  OdInt32 done = 0;
  OdInt8 removed = 0;

  bool isValid() const { return !removed && (!edges.isEmpty() || !vertices.isEmpty()); }
  bool contains(const OdGePoint2d& point, double* distance = nullptr) const;
  bool recomputeSeedPoint(const OdArray<void*, OdMemoryAllocator<void*>>* tags = nullptr);
  void addAssocIds(const OdArray<void*, OdMemoryAllocator<void*>>& tags);
  bool bounds(OdGeExtents2d& box) const;
};

class CHxHatchLoops {
 public:
  CHxHatchLoops();
  virtual ~CHxHatchLoops();
  CHxHatchLoops(const CHxHatchLoops&) = delete;
  CHxHatchLoops& operator=(const CHxHatchLoops&) = delete;

  void clearCurves();
  bool loadFromHatch(const OdDbHatch* hatch);
  bool saveToHatch(OdDbHatch* hatch);
  // The same as saveToHatch, under the name hatch trimming uses.
  bool applyTo(OdDbHatch* hatch) { return saveToHatch(hatch); }

  OdArray<HatchLoopInfo> m_entries;
  OdArray<BLDeferredEntity*> m_textSources;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdDbObjectId m_hatchId;
};

// The collection associativity uses; it adds nothing of its own.
class CHxHatchAssoc : public CHxHatchLoops {};
