// The first segment of LINE when its first point was snapped tangent or
// perpendicular to an object: the start of the line is not known until its
// end is, so the jig keeps the start on the snapped object while the end
// follows the input — tangent to a circle or arc, or perpendicular to a
// circle, arc, line, construction line or ray. An end snapped tangent or
// perpendicular to a second object fits the line to both; a typed relative
// polar point or a bare length fixes a tangent line's length and direction.
#pragma once

#include <utility>
#include <vector>

#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "HxEdJig.h"
#include "SmartPtr.h"

class OdDbEntity;
class OdDbLine;
class OdGeCircArc3d;

class HxSpecialLineJig : public HxEdJig {
 public:
  // Kinds of the objects the line is fitted to.
  enum ObjectKind { kNoKind = -1, kCircle = 0, kArc = 1, kLine = 5, kXline = 6, kRay = 7 };
  // How the line meets the first object.
  enum FitMode { kTangent = 0, kPerpendicular = 1 };
  // Object snap modes of the host's point input.
  enum { kSnapPerpendicular = 8, kSnapTangent = 9 };

  typedef std::pair<OdGePoint3d, OdGePoint3d> Segment;

  // The pick point (WCS) and the snapped object, which stays the caller's.
  HxSpecialLineJig(const OdGePoint3d& pickPoint, OdDbEntity* firstObject);
  ~HxSpecialLineJig() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  // The drag loop: 0 with start and end point set, 1 for the Undo keyword,
  // -1 or -4 to end the command, or another drag status.
  int run();
  // Fits the line to the first object and to the entity the end was
  // snapped to (the jig takes the entity over); true when the start and end
  // point now form the line.
  bool fitToSecondObject(const OdSmartPtr<OdDbEntity>& entity, int snapMode);
  // The choice among common tangents: the candidate most nearly parallel
  // to the line as it stands (arcs keep only candidates on them).
  bool pickSegment(const std::vector<Segment>& candidates, Segment& result) const;
  // The candidate nearest to the reference point, among those on the
  // chosen object when that is an arc.
  bool pickNearest(const OdGePoint3dArray& candidates, OdGePoint3d& result, bool secondObject,
                   const OdGePoint3d& reference) const;

  // The jig's state; LINE sets mode, kind, centre and radius before the run.
  OdGePoint3d m_startPoint;
  OdSmartPtr<OdDbLine> m_line;
  OdGePoint3d m_endPoint;
  OdGePoint3d m_centre;
  double m_radius = 0;
  OdGePoint3d m_pickPoint;
  OdDbEntity* m_firstObject = nullptr;
  OdSmartPtr<OdDbEntity> m_secondObject;
  OdInt32 m_mode = kTangent;
  OdInt32 m_kind = kNoKind;
  OdInt32 m_secondKind = kNoKind;
  bool m_tangentFound = true;
  bool m_perpendicularFound = true;
  bool m_typedInput = false;

 private:
  void tangentConstruction();
  bool perpendicularConstruction();
  void typedInputConstruction();
  // The constructions on two objects (see fitToSecondObject).
  bool tangentTangent(const OdGeCircArc3d& second, const OdGePoint3d& c2, double r2);
  bool tangentPerpendicularCircle(const OdGePoint3d& c2, double r2);
  bool tangentPerpendicularLine();
  bool perpendicularLineTangent(const OdGePoint3d& c2, double r2);
  bool perpendicularCircleTangent(const OdGePoint3d& c2, double r2);
  bool perpendicularLineCircle(const OdGePoint3d& c2, double r2);
  bool perpendicularCircleLine();
  bool perpendicularCircles(const OdGePoint3d& c2, double r2);
  bool isSameCircle() const;
  const OdDbEntity* objectOf(bool secondObject) const;
  OdInt32 kindOf(bool secondObject) const;
};

// Whether a typed answer fixes a tangent line's length and direction: a
// relative polar point with a whole-number length and an angle of at least
// two digits ("@10<45", "@10<22.5"), or a whole number alone.
bool isTypedTangentInput(const wchar_t* text);
