// LENGTHEN: changes the length of open curves at the end nearest the pick,
// by an increment, a percentage, to a total or by dragging; before an
// option is chosen a pick reports the length. The change of one curve is
// in LengthenCurve.cpp.
#pragma once

#include "GePoint3d.h"
#include "GeVector3d.h"
#include "HxEdJig.h"
#include "RxCommand.h"
#include "resbuf.h"

class OdDbCurve;
class OdDbEntity;
class OdDbObject;
class OdDbPolyline;

class CHxLengthenCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxLengthenCmd)
 public:
  // One change of one curve: (curve open for write, point on it, value).
  typedef int (CHxLengthenCmd::*ChangeOperation)(OdDbCurve* curve, const OdGePoint3d& point, double* value);

  CHxLengthenCmd() = default;
  ~CHxLengthenCmd() override;

  void undoStep() override;
  const wchar_t* idString() const override { return L"LengthenCmd"; }
  int execute() override;

  int runOption(const wchar_t* keyword);
  int promptDelta();
  int promptPercent();
  int promptTotal();
  // kind 0 length changes, 1 angle changes, 2 dynamic.
  int modifyLoop(int kind, double* value, ChangeOperation change);
  int reportLength(const ads_name entity, OdString& text);

  // The change operations of one curve.
  int lengthenByDelta(OdDbCurve* curve, const OdGePoint3d& point, double* value);
  int lengthenByAngle(OdDbCurve* curve, const OdGePoint3d& point, double* value);
  int lengthenByPercent(OdDbCurve* curve, const OdGePoint3d& point, double* value);
  int lengthenToTotal(OdDbCurve* curve, const OdGePoint3d& point, double* value);
  int lengthenToTotalAngle(OdDbCurve* curve, const OdGePoint3d& point, double* value);
  int lengthenDynamically(OdDbCurve* curve, const OdGePoint3d& point, double* value);

  void setTypedKeyword(const wchar_t* keyword);
  void freeTypedKeyword();

  // The last keyword the selection callback took (owned; null for none).
  wchar_t* typedKeyword = nullptr;
  // Which message an arc's out-of-range angle change prints: 1 the angle
  // message, 0 the length message, any other value none.
  int messageMode = 1;
};

// The drag of one end of a line, arc or elliptical arc.
class CHxLengthenJig : public HxEdJig {
 public:
  ~CHxLengthenJig() override;
  int setUp(OdDbCurve* curve, const OdGePoint3d& pointOnCurve);
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  OdDbCurve* previewCurve = nullptr;
  OdDbCurve* referenceCurve = nullptr;
  OdGePoint3d endPoint;
  OdGeVector3d viewDirection = OdGeVector3d::kZAxis;
  bool atStart = false;
  OdGePoint3d lastPoint;
};

resbuf* lengthenKeywordCallback(const wchar_t* keyword);
resbuf* lengthenUndoKeywordCallback(const wchar_t* keyword);

// Whether a curve may have its length changed in that kind (0 length, 1
// angle, 2 dynamic); prints the refusal.
bool canLengthen(const OdDbObject* object, int kind);
// 5100 with atStart set when the point lies nearer the start; -5001 when a
// query fails.
int pickIsAtStart(const OdDbCurve* curve, const OdGePoint3d& point, bool& atStart);
// The point at a distance beyond an end along the end's tangent.
int extendEndAlongTangent(const OdDbCurve* curve, bool atStart, double distance, OdGePoint3d& point);
int lengthenLwPolyline(OdDbPolyline* polyline, bool atStart, double distance);
// The included angle of an arc or elliptical arc in [0, 2π); false for
// other objects.
bool includedAngle(const OdDbObject* object, double& angle);
// An angle brought into [0, 2π).
double reduceAngle(double angle);
