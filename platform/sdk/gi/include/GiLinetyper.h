// The conveyor node that draws curves in their linetype: dashes, gaps,
// dots, and the shapes and texts of complex linetypes, from the drawing's
// linetype records. It reads the linetype and its scale from the effective
// traits of its draw context; continuous lines pass unchanged.
#pragma once

#include "GeDoubleArray.h"
#include "GeVector2d.h"
#include "GiConveyorNode.h"

class OdDbDatabase;

// One element of a linetype pattern.
struct OdGiLinetypeDash {
  double length = 0.0;  // > 0 dash, < 0 gap, 0 dot
  // A shape or text drawn at the start of the element (complex linetypes).
  int shapeNumber = 0;
  OdString text;
  OdDbObjectId styleId;
  OdGeVector2d offset;
  double scale = 1.0;
  double rotation = 0.0;
  bool ucsOriented = false;  // rotation absolute rather than along the line
  bool isEmbeddedShape() const { return shapeNumber != 0 || !text.isEmpty(); }
};

class OdGiLinetyper : public OdGiConveyorNode {
 public:
  ODRX_DECLARE_MEMBERS(OdGiLinetyper);
  virtual void setDrawContext(OdGiConveyorContext* pContext) = 0;
  virtual void setDeviation(const OdGiDeviation* pDeviation) = 0;
  // Off: everything passes continuous.
  virtual void enable(bool on) = 0;
  virtual bool enabled() const = 0;
  // The global factor (LTSCALE times the view's factor).
  virtual void setGlobalScale(double scale) = 0;
  // Below this dash length in the output a pattern is drawn continuous
  // (0: always dashed).
  virtual void setMinDashLength(double length) = 0;
};
typedef OdSmartPtr<OdGiLinetyper> OdGiLinetyperPtr;

// The pattern of a linetype record (empty for a continuous one), and the
// dashes of a polyline in that pattern: the pieces to draw, each a run of
// points. Exposed for tests and for devices that dash themselves.
bool odgiLinetypePattern(const OdDbObjectId& linetypeId, OdArray<OdGiLinetypeDash>& dashes, double& patternLength);
void odgiDashPolyline(const OdGePoint3d* points, OdInt32 numPoints, const OdArray<OdGiLinetypeDash>& dashes,
                      double scale, OdArray<OdGePoint3dArray>& pieces);
