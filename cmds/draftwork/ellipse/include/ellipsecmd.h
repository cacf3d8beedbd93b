// ELLIPSE: an ellipse or elliptical arc in the plane of the current UCS, by
// the two ends of one axis and the other half axis (or a rotation about the
// first axis), by the centre, one axis end and the other half axis, or, with
// isometric snap, as an isometric circle. Arcs take a start and an end as
// angles or parameters, or an included angle. With PELLIPSE on, every shape
// is a full ellipse written as a closed 2D polyline of arc segments.
#pragma once

#include "DbEllipse.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "HxEdJig.h"
#include "RxCommand.h"

class CHxEllipseCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxEllipseCmd)
 public:
  const wchar_t* idString() const override { return L"EllipseCmd"; }
  int execute() override;
};

// The preview ellipse, invisible until a shape is known.
class CHxEllipseCmdJig : public HxEdJig {
 public:
  CHxEllipseCmdJig();
  ~CHxEllipseCmdJig() override;
  bool update() override { return true; }
  OdDbEntity* entity() const override;

  // Appends the shape: the ellipse, or in polyline mode a closed 2D
  // polyline of arcs through samples of it.
  OdDbObjectId appendEntity(bool polylineMode);
  // Samples of the full ellipse (odd in number); empty when an axis is
  // too short or the minor axis is the longer one.
  static void sampleEllipse(const OdGePoint3d& centre, const OdGeVector3d& major, const OdGeVector3d& minor,
                            double deviation, OdGePoint3dArray& points);
  // One screen pixel of the current viewport in drawing units (1e-6
  // without a view).
  static double screenDeviation();

  OdDbEllipse* m_preview = nullptr;
};

class CHxAxisEllipseCmdJig : public CHxEllipseCmdJig {
 public:
  enum Mode {
    kCentreAxisEnd = 0, kAxisEnd = 1, kOtherAxis = 2, kStartAngle = 3, kEndAngle = 4, kStartParam = 5,
    kEndParam = 6, kIncluded = 7, kIsoRadius = 8, kIsoDiameter = 9, kRotation = 10
  };

  CHxAxisEllipseCmdJig();
  ~CHxAxisEllipseCmdJig() override;
  DragStatus sampler() override;
  bool update() override;
  virtual DragStatus acquireAxisEnd();

  // Sets the preview to the current shape, 0 to 2π.
  void setFull();
  // The offset that turns a picked direction into an angle from the major
  // axis.
  void computeAngleOffset();
  // Applies a sampled value: no change when it equals the last sample.
  DragStatus storeSample(double value, double& current, double& last, double minChange);

  OdGePoint3d m_firstAxis;
  OdGePoint3d m_secondAxis;
  OdGePoint3d m_centre;
  OdGeVector3d m_majorAxis;
  OdGeVector3d m_normal;
  wchar_t m_includedText[256] = {0};
  double m_otherAxis = 0.00001;
  double m_ratio = 0;
  double m_startAngle = 0, m_lastStartAngle = 0;
  double m_endAngle = 0, m_lastEndAngle = 0;
  double m_startParam = 0, m_lastStartParam = 0;
  double m_endParam = 0, m_lastEndParam = 0;
  double m_included = 0, m_lastIncluded = 0;
  double m_angBase = 0;
  double m_angleOffset = 0;
  int m_mode = kAxisEnd;
  int m_paramFlag = 0;
};

class CHxAxisAndAngleEllipseCmdJig : public CHxAxisEllipseCmdJig {
 public:
  CHxAxisAndAngleEllipseCmdJig(const OdGePoint3d& first, const OdGePoint3d& second);
  ~CHxAxisAndAngleEllipseCmdJig() override;
  DragStatus sampler() override;
  bool update() override;

  double m_rotation = 0, m_lastRotation = 0;
};

class CHxCenterEllipseCmdJig : public CHxAxisEllipseCmdJig {
 public:
  explicit CHxCenterEllipseCmdJig(const OdGePoint3d& centre);
  ~CHxCenterEllipseCmdJig() override;
  DragStatus sampler() override;
  bool update() override;
};

class CHxIsoEllipseCmdJig : public CHxAxisEllipseCmdJig {
 public:
  explicit CHxIsoEllipseCmdJig(const OdGePoint3d& centre);
  ~CHxIsoEllipseCmdJig() override;
  DragStatus sampler() override;
  bool update() override;

  double m_radius = 0, m_diameter = 0;
  short m_isoPlane = 0;
};
