// MEASURE: points, or insertions of a block, at every multiple of a
// segment length along one picked curve, counted from the end nearer the
// pick (circles from their start). Block insertions may follow the curve's
// direction. What is made becomes the Previous selection.
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "OdString.h"
#include "RxCommand.h"
#include "resbuf.h"

class OdDbCurve;

class CHxMeasureCmdImpl : public RxCommand {
  DW_DECLARE_COMMAND(CHxMeasureCmdImpl)
 public:
  CHxMeasureCmdImpl();
  ~CHxMeasureCmdImpl() override;
  const wchar_t* idString() const override { return L"MeasureCmd"; }
  int execute() override;

  int measureWithPoints(double length, const ads_name curve);
  int askBlockOptions(const ads_name curve);
  int measureWithBlocks(double length, const ads_name curve, const OdDbObjectId& blockId, bool aligned);
  bool startFromFarEnd(double totalLength, const OdDbCurve* curve) const;

  OdGeVector3d normal;
  OdArray<OdString> yesNoKeywords;
  OdGePoint3d pickPoint;  // UCS
  double ucsRotation = 0.0;
  ads_name madeSet = {0, 0};

 private:
  // Places n marks along the curve; make builds the entity of mark i at a
  // position.
  template <class Make>
  int placeMarks(double length, const ads_name curve, bool pointsForm, Make make);
};

// The angle of a direction by quadrant: -pi/2 for no direction, pi/2 or
// 3pi/2 for a vertical one, else atan(y/x) (plus pi for x < 0).
double measureQuadrantAngle(double x, double y);
// Whether a block name may be looked up (not empty, none of , / ` < > ? ; '
// " : \ | = *).
bool measureBlockNameValid(const OdString& name);
// The yes/no answer: 1 yes, 0 no, -1 no keyword matches.
int measureYesNo(const OdArray<OdString>& keywords, const OdString& answer);
