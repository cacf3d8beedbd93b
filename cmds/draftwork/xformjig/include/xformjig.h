// The transform drag jig: drags a preview entity from a base point to the
// cursor by translation and reports the point where the user clicked. The
// move, copy and copy-to-layer commands hand it a preview of their
// selection (a PakEntity) and read lastPoint() after the drag; the jig
// never changes the drawing, only the preview it is given.
//
// The preview always sits at (initial position + last applied point - base
// point): the first sample of a drag only records its point, every later
// sample moves the preview from the last applied point to the new one.
#pragma once

#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeTol.h"
#include "GeVector3d.h"
#include "JigBases.h"

class OdDbEntity;

class xformJig : public AcEdJigEx {
 public:
  xformJig();
  ~xformJig() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override { return m_entity; }

  // Starts a drag of the entity (which stays the caller's) from the base
  // point (WCS): answers the host's drag status (0 a point, -1 Enter, 1..n a
  // keyword of the option text, -4 cancel). A further drag of the same
  // preview calls HxEdJig::drag() directly, after setForceUpdate().
  DragStatus dragEntity(OdDbEntity* entity, const OdGePoint3d& basePoint);

  // The point of the latest accepted sample (WCS).
  const OdGePoint3d& lastPoint() const { return m_lastPoint; }
  const OdGePoint3d& basePoint() const { return m_basePoint; }
  // The next sample equal to the last point still moves the preview once.
  void setForceUpdate(bool on) { m_forceUpdate = on; }
  bool forceUpdate() const { return m_forceUpdate; }
  // The UCS Z axis (WCS) at the start of the drag, for commands that turn
  // their preview about it.
  const OdGeVector3d& rotationAxis() const { return m_rotationAxis; }
  const OdGeTol& pointTolerance() const { return m_tol; }

 protected:
  // step = compensation x translation(point - base point).
  void buildStep(const OdGePoint3d& point);
  // Applies the step to the entity and keeps the way back to the base point.
  void applyStep();

  OdDbEntity* m_entity = nullptr;
  bool m_firstSample = true;
  OdGePoint3d m_lastPoint;
  OdGePoint3d m_basePoint;
  OdGeMatrix3d m_step;
  OdGeMatrix3d m_compensation;
  OdGeTol m_tol;
  bool m_forceUpdate = false;
  bool m_firstUpdateDone = false;
  OdGeVector3d m_rotationAxis = OdGeVector3d::kZAxis;
};

// The move jig: redraws only on a real change of position (at least 1e-4
// from the last point) and ignores the force-update flag.
class CHxMoveJig : public xformJig {
 public:
  CHxMoveJig() = default;
  ~CHxMoveJig() override = default;

  DragStatus sampler() override;
  bool update() override;

  bool updatePending() const { return m_updatePending; }

 private:
  bool m_updatePending = false;
};
