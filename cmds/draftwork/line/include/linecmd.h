// LINE: a chain of separate lines, one for every two consecutive points.
// Each segment goes into the current space as soon as its end is known;
// the options fix the direction (Angle) or the length (Length) and drag the
// other, Close joins the last point to the first and Undo takes back the
// last segment. Enter at the first prompt continues from the end of the
// last line or arc drawn; a first point snapped tangent or perpendicular to
// an object hands the first segment to the tangent construction
// (speciallinejig.h). At the end the last line's end and direction are kept
// for the next drawing command.
//
// The same input runs in rectangle mode for the rectangle command: no
// entity is made and the input stops after two points, which the caller
// reads from points().
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "HxEdJig.h"
#include "OdArray.h"
#include "RxCommand.h"
#include "SmartPtr.h"

class OdDbLine;

class LineCmd : public RxCommand {
  DW_DECLARE_COMMAND(LineCmd)
 public:
  LineCmd();
  ~LineCmd() override;

  OdUInt32 commandFlags() const override { return 0; }
  const wchar_t* idString() const override { return L"LINECMD"; }
  int execute() override;

  // The whole prompt sequence. Answers the result of recording the last
  // entity point when a line was made, else the status of the last input
  // (RTCAN after a cancel, RTNONE after Enter ...).
  int inputLines(bool rectangleMode);
  // A line from start to end (WCS) in the current space, with the UCS
  // normal and the drawing's thickness; the null id when it could not be
  // added.
  OdDbObjectId createLine(const OdGePoint3d& start, const OdGePoint3d& end);
  // The length drag from the point at lastIndex along a direction given in
  // UCS coordinates; true when the drag was cancelled.
  bool dragLength(OdGePoint3dArray& points, int lastIndex, OdDbObjectIdArray& created,
                  const OdGeVector3d& direction);
  // The direction drag of a line of fixed length from the point at
  // lastIndex; true when the command is to end.
  bool dragAngle(OdGePoint3dArray& points, int lastIndex, OdDbObjectIdArray& created, double length);

  // Every point accepted so far, WCS, in input order (kept across runs on
  // the same object).
  const OdGePoint3dArray& points() const { return m_points; }
  OdGePoint3dArray& points() { return m_points; }
  bool rectangleMode() const { return m_rectangleMode; }
  // The length drag along a direction given in WCS already (the
  // continuation from an arc, whose end direction is kept in WCS).
  bool dragLengthWcs(OdGePoint3dArray& points, int lastIndex, OdDbObjectIdArray& created,
                     const OdGeVector3d& direction);

 private:
  // Appends the end of a finished drag and, outside rectangle mode, the
  // line to it; the id is kept also when null (Undo then drops it).
  void appendDragged(const OdGePoint3d& end, OdGePoint3dArray& points, OdDbObjectIdArray& created);

  bool m_rectangleMode = false;
  OdGePoint3dArray m_points;
};

// Drags a line from a fixed start along a fixed direction: only its length
// follows the input.
class HxLineJig : public HxEdJig {
 public:
  HxLineJig(const OdGePoint3d& start, const OdGeVector3d& direction);
  ~HxLineJig() override;
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  const OdGePoint3d& endPoint() const { return m_endPoint; }
  double distance() const { return m_distance; }

 private:
  OdSmartPtr<OdDbLine> m_line;
  OdGePoint3d m_startPoint;
  double m_distance = 0;
  OdGePoint3d m_endPoint;
  OdGeVector3d m_direction;
};

// Drags a line of fixed length from a fixed start: only its direction
// follows the input. In reference mode the typed angle counts from a
// reference direction (or, for an included angle, back from it).
class HxLinelengthJig : public HxEdJig {
 public:
  HxLinelengthJig(const OdGePoint3d& start, double length);
  ~HxLinelengthJig() override;
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  // The keyword text handed to the host on every sample (null clears it).
  void setKeywordText(const wchar_t* keywords);
  void setReference(const OdGeVector3d& direction, bool included);
  const OdGePoint3d& endPoint() const { return m_endPoint; }
  double angle() const { return m_angle; }

 private:
  OdSmartPtr<OdDbLine> m_line;
  OdGePoint3d m_startPoint;
  double m_angle = 0;
  OdGePoint3d m_endPoint;
  double m_length = 0;
  bool m_referenceMode = false;
  wchar_t* m_keywordText = nullptr;
  OdGeVector3d m_referenceDirection;
  bool m_included = false;
};
