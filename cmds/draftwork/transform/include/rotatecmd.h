// ROTATE: turns the selected objects about a base point around the Z axis
// of the current UCS, or places rotated copies: by a dragged or typed
// angle, once as a copy, by a reference angle and a new angle, or in a
// loop of copies (also evenly spaced by an angle between items or a fill
// angle). The last angles are remembered per drawing and per layout.
// Paper-space viewports turn with their temporary clip boundaries.
#pragma once

#include <vector>

#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "JigBases.h"
#include "OdString.h"
#include "RxCommand.h"
#include "rotateviewports.h"

class PakEntity;
class RxSelectSet;

// The remembered angles of one layout (radians).
struct sRotateLayoutAngles {
  OdString layout;
  double rotation = 0.0;
  double reference = 0.0;
  double newAngle = 0.0;
};

// The per-drawing record: one entry per layout (the first of a name
// counts).
struct sRotateDataEx {
  std::vector<sRotateLayoutAngles> entries;
};

sRotateDataEx& currentRotateData();
// The index of the current layout's entry, -1 when there is none.
int findLayoutRotateData();

// Angles reduced into 0..2pi, less (relative) or plus (absolute) ANGBASE.
double rotateReduceAngle(double a);
double rotateRelativeAngle(double a, double angbase);
double rotateAbsoluteAngle(double a, double angbase);
// The copies of the Between and Fill options: the angles of the copies
// after the source (none for a count below 2 or, for Fill, an angle of 0).
std::vector<double> rotateBetweenAngles(double between, int count);
std::vector<double> rotateFillAngles(double fill, int count);

// The rotation drag jig: the preview always shows the full rotation (the
// acquired angle less the reference angle) from the source position.
class rotateJig : public AcEdJigEx {
 public:
  DragStatus start(PakEntity* preview, const OdGePoint3d& base, double current, double reference,
                   const OdGeVector3d& axis);
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  double currentAngle() const { return m_current; }
  void setReferenceAngle(double a) { m_reference = a; }

 private:
  PakEntity* m_preview = nullptr;
  OdGePoint3d m_base;
  double m_current = 0.0;
  double m_reference = 0.0;
  bool m_first = true;
  OdGeMatrix3d m_matrix;
  OdGeVector3d m_axis = OdGeVector3d::kZAxis;
  bool m_changed = false;
};

class CHxRotateCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxRotateCmd)
 public:
  CHxRotateCmd();
  ~CHxRotateCmd() override = default;

  OdUInt32 commandFlags() const override { return 6; }
  const wchar_t* idString() const override { return L"ROTATECMD"; }
  int execute() override;

  // 0 when a rotation is to be applied (the working rotation), 3 after the
  // Multiple option, -4 otherwise.
  int inputRotation(RxSelectSet& selection, const OdGePoint3d& base, bool& copy);
  int rotateMultiple(RxSelectSet& selection, const OdGePoint3d& base);

  bool m_highlight = true;
  // The temporary viewport boundaries of this run and their copies.
  std::set<OdDbObjectId> m_temporaryBoundaries;
};

// The database change: rotation by the angle about the UCS Z axis through
// the base point (WCS), in place or as copies; then the viewports.
void rotateSelection(RxSelectSet& selection, bool copy, const OdGePoint3d& base, double angle,
                     std::set<OdDbObjectId>* temporaryBoundaries = nullptr);
