// MIRROR: reflects the selected objects about a mirror line through a
// plane perpendicular to the XY plane of the current UCS, given by two
// points (with a preview that flips as the second point moves) or by a
// picked straight line or straight polyline segment, also inside blocks;
// the sources are erased or kept. Dimensions associated with the end
// points of reflected arcs follow the arcs' reversed direction.
#pragma once

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "JigBases.h"
#include "RxCommand.h"

class PakEntity;
class RxSelectSet;

class mirrorJig : public AcEdJigEx {
 public:
  DragStatus start(PakEntity* preview, const OdGePoint3d& first);
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;
  const OdGePoint3d& lastPoint() const { return m_last; }

 private:
  OdGePoint3d m_first;
  OdGePoint3d m_firstUcs;
  OdGePoint3d m_last;
  double m_lastAngle = 0.0;
  bool m_firstSample = true;
  OdGeMatrix3d m_matrix;
  OdGeVector3d m_axis = OdGeVector3d::kZAxis;
  PakEntity* m_preview = nullptr;
  bool m_changed = false;
};

class CHxMirrorCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxMirrorCmd)
 public:
  OdUInt32 commandFlags() const override { return 6; }
  const wchar_t* idString() const override { return L"MIRRORCMD"; }
  // 1 after reflecting, -5002 otherwise.
  int execute() override;
};

// The mirror line (WCS): 5100 with both points, else the status.
int getMirrorLine(RxSelectSet& selection, OdGePoint3d& first, OdGePoint3d& second);

// The plane of the mirror line: through the line, perpendicular to the
// UCS XY plane (its normal u x Z, or u x X when the line runs along Z).
OdGeVector3d mirrorPlaneNormal(const OdGePoint3d& first, const OdGePoint3d& second, const OdGeVector3d& ucsX,
                               const OdGeVector3d& ucsZ);

// Dimensions associated with the start or end points of the arcs among the
// ids are switched between the two.
void swapArcDimensionSnaps(const OdDbObjectIdArray& ids);
