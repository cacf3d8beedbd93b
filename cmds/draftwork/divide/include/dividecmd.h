// DIVIDE: marks one picked curve at equal lengths with point objects or
// with references of a named block (aligned with the curve or not).
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "GeVector3d.h"
#include "RxCommand.h"

class OdDbBlockReference;
class OdDbCurve;
class OdDbEntity;

class CHxDivideCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxDivideCmd)
 public:
  CHxDivideCmd();
  ~CHxDivideCmd() override = default;

  const wchar_t* idString() const override { return L"DivideCmd"; }
  int execute() override;

  int divideWithPoints(const ads_name curve, int count);
  int divideWithBlocks(const ads_name curve);
  void insertBlocks(const ads_name curve, const OdDbObjectId& block, int count, bool align);
  // The normal of the point objects on the curve (zero for an unknown kind).
  OdGeVector3d pointNormalFor(const OdDbCurve* curve) const;
  // Normal and rotation of the i-th of n block references on the curve.
  void alignReference(const OdDbCurve* curve, const OdGePoint3d& at, int index, int count, bool align,
                      OdDbBlockReference* reference) const;

  OdGeVector3d m_ucsNormal;
  double m_ucsAngle = 0.0;
};

// The distances from the start of the marks on a curve of the length: i x
// L / n for i = 1 .. n-1 (open) or 0 .. n-1 (closed).
std::vector<double> divideDistances(double length, int count, bool closed);
// The direction angle of the X and Y components.
double directionAngle2d(const OdGeVector3d& v);
// Whether a block name may be looked up (none of the reserved characters).
bool isValidDivideBlockName(const OdString& name);
