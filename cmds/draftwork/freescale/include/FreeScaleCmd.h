// FREESCALE: deforms a selection in one of three ways chosen at one
// prompt: a scale with separate X and Y factors about a picked base point,
// the selection's bounding rectangle dragged to a new rectangle, or the
// projective map that carries one four-corner reference frame onto
// another. The first two end in a transformation that the non-uniform
// scaling applies; the third maps the entities itself.
#pragma once

#include "AtlStr.h"
#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "PakEntity.h"
#include "RxCommand.h"

class DbPolylineHolder;
class OdDbPolyline;
class RxSelectSet;

class CHxFreeScaleCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxFreeScaleCmd)
 public:
  const wchar_t* idString() const override { return L"FREESCALECMD"; }
  OdUInt32 commandFlags() const override { return 6; }
  int execute() override;

  // The modes after the selection; each answers the command's result.
  int scaleAboutBasePoint(RxSelectSet& selection, const OdGePoint3d& basePoint);
  int scaleByRectangle(RxSelectSet& selection);
};

RxCommand* createFreeScaleCmd();

// The preview the rectangle jig drags: the selection's clones and the
// rectangle between two corners as a closed outline.
class CPakEntityRect : public PakEntity {
 public:
  CPakEntityRect(const ads_name selectionSet, int refresh);
  ~CPakEntityRect() override;

  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  void subViewportDraw(OdGiViewportDraw*) const override {}
  // Sets the corners and rebuilds the outline from them.
  void setCorners(const OdGePoint3d& first, const OdGePoint3d& second);
  const OdGePoint3d& firstCorner() const { return m_first; }
  const OdGePoint3d& secondCorner() const { return m_second; }
  OdDbPolyline* outline() const { return m_outline; }

 private:
  OdGePoint3d m_first;
  OdGePoint3d m_second;
  OdDbPolyline* m_outline;
};

// FREESCALE's last inputs in one document, offered as defaults.
struct sFreeScaleData {
  double xFactor = 1.0;
  double xRefLength = 1.0;
  double xNewLength = 1.0;
  double yFactor = 1.0;
  double yRefLength = 1.0;
  double yNewLength = 1.0;
  double rectLength = 10.0;
  double rectWidth = 10.0;
};
// The current document's record (made with the defaults on first use).
sFreeScaleData& currentFreeScaleData();

// In which quadrant, seen from `from`, `to` lies: 1 up-right, 2 up-left,
// 3 down-left, 4 down-right, -1 when the points are closer than 1e-10.
int freeScaleDragQuadrant(const OdGePoint3d& from, const OdGePoint3d& to);
bool isWithinTolerance(double value, double tolerance);
// Prints that value is invalid and replaces it by the default.
void resetInvalidScale(double& value, double defaultValue);
CString formatScaleValue(double value);
