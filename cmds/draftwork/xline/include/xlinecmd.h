// XLINE: construction lines (infinite both ways) through two points, along
// the UCS axes, at an angle (absolute or from a reference line), bisecting
// an angle, or parallel to a linear object at a distance or through a
// point; the first point may be a deferred tangent or perpendicular snap
// that follows the second point. One run makes any number of them.
#pragma once

#include "DbEntity.h"
#include "DbObjectId.h"
#include "DbXline.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "HxEdJig.h"
#include "RxCommand.h"
#include "SmartPtr.h"

class CHxXlineCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxXlineCmd)
 public:
  const wchar_t* idString() const override { return L"XLineCmd"; }
  // RTERROR when the run ended with an error, else RTNORM.
  int execute() override;
};

class CHxXLineJig : public HxEdJig {
 public:
  enum Mode { kTwoPoints = 0, kFixedDirection = 1, kBisect = 2, kHorizontal = 3, kThrough = 4, kVertical = 5 };
  enum Kind { kNoKind = -1, kCircle = 0, kArc = 1, kLine = 5, kXline = 6, kRay = 7, kEllipse = 8 };

  CHxXLineJig();
  ~CHxXLineJig() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  int run();
  int appendXline();
  int doOption();
  int doAngle();
  int doBisect();
  int doOffset();
  // The new base point on the picked side of the line through point.
  int getOffsetSide(const OdGePoint3d& point, const OdGeVector3d& inPlaneNormal, OdGePoint3d& result);
  // A linear object picked by the user: its unit direction, a point on it
  // and the in-plane normal (UCS normal × direction).
  int selectLinearObject(OdGeVector3d& direction, OdGePoint3d& point, OdGeVector3d& inPlaneNormal, bool checkZ);
  int unhighlightReference();
  void setDeferredSnap(const OdDbEntity* snapped, int snapMode);
  // The first point of a deferred snap for the cursor; false when there is
  // none (the preview stays).
  bool computeDeferredPoint(const OdGePoint3d& cursor);
  void releaseEntities();

  OdDbXline* m_preview = nullptr;
  OdGePoint3d m_basePoint;
  OdGePoint3d m_lastPoint;
  OdGeVector3d m_direction;
  int m_mode = kTwoPoints;
  OdGePoint3d m_vertex;
  OdGePoint3d m_startPoint;
  OdGePoint3d m_endPoint;
  double m_offsetDistance = 0;
  OdDbObjectId m_referenceId;
  OdGePoint3d m_deferredPoint;
  OdGePoint3d m_cursorCopy;
  OdGePoint3d m_centre;
  double m_radius = 0;
  OdGePoint3d m_snapPoint;
  OdSmartPtr<OdDbEntity> m_snapEntity;
  int m_perpendicular = 0;
  int m_snapKind = kNoKind;
  bool m_firstPointFixed = true;
  bool m_deferredValid = true;
};
