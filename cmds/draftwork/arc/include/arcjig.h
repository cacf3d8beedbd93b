// The drag that finishes every arc of ARC: it owns the preview arc, knows
// which value the cursor drives (the mode), recomputes centre, radius and
// angles from the fixed points and the dragged value, checks the result,
// appends the arc and keeps its end as the last entity point, so that LINE
// and ARC can continue from it. Holding Ctrl reverses the arc in every mode
// but the three-point one.
#pragma once

#include "DbArc.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "JigBases.h"
#include "SmartPtr.h"

class ArxArcJig : public AcEdJigEx {
 public:
  enum Mode {
    kNoMode = -1,
    threePointEnd = 0,
    startCenterEnd = 1,
    startEndCenter = 2,
    startCenterAngle = 3,
    startCenterChord = 4,
    startEndAngle = 5,
    startEndDirection = 6,
    startEndRadius = 7,
    continueEnd = 8
  };

  ArxArcJig();
  ~ArxArcJig() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  // The runs: each answers the id of the appended arc, or the null id.
  OdDbObjectId runThreePoint(const OdGePoint3d& start, const OdGePoint3d& second);
  OdDbObjectId runStartCenter(const OdGePoint3d& centre, const OdGePoint3d& start);
  OdDbObjectId runStartEnd(const OdGePoint3d& start, const OdGePoint3d& end);
  OdDbObjectId runContinue(const OdGePoint3d& start, double tangentAngle);

  // Two points equal, or M - S parallel to P - M.
  static bool isDegenerateThreePoint(const OdGePoint3d& s, const OdGePoint3d& m, const OdGePoint3d& p);
  // The checks of a start-end run by its final mode; false (after the
  // messages) when the arc is not to be made.
  bool checkStartEndArc();
  // Keeps the end the arc was drawn to, with the direction of travel
  // there, as the last entity point.
  void storeLastEntityPoint(const OdDbArc* arc) const;

  // A new preview arc with the drawing's defaults and thickness; with
  // withNormal the UCS normal as well.
  void createArc(bool withNormal);
  // Adds the offset of the UCS X axis in the arc's plane to a UCS angle.
  double arcAngle(double ucsAngle) const { return ucsAngle + m_ucsAngleOffset; }
  // The UCS angle of the direction from one WCS point to another.
  static double ucsAngle(const OdGePoint3d& from, const OdGePoint3d& to);

  OdSmartPtr<OdDbArc> m_arc;
  int m_mode = kNoMode;
  OdGePoint3d m_start;        // S
  OdGePoint3d m_second;       // M
  OdGePoint3d m_end;          // P
  OdGePoint3d m_centre;       // C
  OdGePoint3d m_chordMid;
  OdGeVector3d m_chord;       // K = P - S
  OdGeVector3d m_normal;      // N
  OdGeVector3d m_startTangent;  // T
  double m_startAngle = 0;    // a
  double m_endAngle = 0;      // b
  double m_includedAngle = 0;
  double m_chordLength = 0;
  double m_radius = 0;
  double m_tangentAngle = 0;
  double m_ucsAngleOffset = 0;
  bool m_ctrl = false;

 private:
  DragStatus samplePoint(OdGePoint3d& stored, const OdGePoint3d& base);
  DragStatus sampleValue(double& stored, bool isAngle, const OdGePoint3d& base, bool exact);
  // The start-end constructions: the centre from the start tangent T.
  bool centreFromTangent();
  void setAngles(double start, double end);
  OdDbObjectId finish();
  void dropArc();
};
