// FLATTEN: turns the selected objects into flat geometry. Every entity is
// projected along the current view direction onto the plane through the
// WCS origin perpendicular to it, and the flat result replaces the source
// in the current space. Associative hatches are handled first, together
// with their boundary objects, so that they stay associated to the flat
// copies.
#pragma once

#include <set>

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "RxCommand.h"

class OdDbDatabase;

// The projection of the module, set up by FLATTEN and read by the
// flattening vectorizer; it outlives the command and keeps its values
// between runs.
struct FlattenProjection {
  OdGeVector3d viewDir;    // unit, WCS
  OdGePlane plane;         // through the WCS origin, normal viewDir
  OdGeMatrix3d matrix;     // parallel projection along viewDir onto plane
  double pixelSize = 0.0;  // world length of one pixel: the tessellation deviation
};
FlattenProjection& flattenProjection();

// Sets the view direction (VIEWDIR, UCS to WCS), the plane and the matrix.
void prepareFlattenProjection();

class CHxFlattenCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxFlattenCmd)
 public:
  CHxFlattenCmd();
  ~CHxFlattenCmd() override;

  const wchar_t* idString() const override { return L"FlattenCmd"; }
  // 1 when the selection succeeded (whatever the flattening did), else the
  // selection's status.
  int execute() override;

  // Moves the associative hatches of the set into m_assocHatchIds.
  void collectAssociativeHatches();
  // The hatch pass, then the main pass, into the current space of db.
  void flattenSelection(OdDbDatabase* db);

  OdDbObjectIdArray m_assocHatchIds;
  std::set<OdDbObjectId> m_ids;
};

RxCommand* createFlattenCmd();
