// SPLINE: a spline through fit points given one after the other while a
// drag shows the spline through the points so far and the cursor; finished
// open with optional start and end tangents, or closed with one tangent
// for both ends. The fit tolerance can be changed during point input.
// Object turns spline-fit polylines into splines.
#pragma once

#include "DbObjectId.h"
#include "DbSpline.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "HxEdJig.h"
#include "RxCommand.h"

class SPlineCmd : public RxCommand {
  DW_DECLARE_COMMAND(SPlineCmd)
 public:
  OdUInt32 commandFlags() const override { return 0; }
  const wchar_t* idString() const override { return L"SPlineCmd"; }
  int execute() override;
};

class CSPlineCmdJig : public HxEdJig {
 public:
  enum Mode { kNextPoint = 0, kStartTangent = 1, kEndTangent = 2, kCloseTangent = 3, kFitTolerance = 4 };

  CSPlineCmdJig();
  ~CSPlineCmdJig() override;

  // The whole dialogue of one run.
  void run();

  DragStatus sampler() override;
  bool update() override { return true; }
  OdDbEntity* entity() const override { return m_preview; }

  // Sets the fit data of a spline from the fit points and a point, as the
  // mode says.
  void rebuildPreview(OdDbSpline* spline, const OdGePoint3d& point) const;
  // The two ways to finish: 0 to append the preview, else the drag result.
  int closeSpline();
  int getTangents();

  OdGePoint3d m_currentPoint;
  OdGePoint2d m_lastDisplayPoint{1e300, 1e300};
  int m_mode = kNextPoint;
  OdGeVector3d m_startTangent;
  OdGeVector3d m_endTangent;
  OdGePoint3dArray m_fitPoints;
  double m_fitTolerance = 0;
  double m_lastSampledTolerance = 0;
  OdDbSpline* m_preview = nullptr;
  bool m_fromLisp = false;
  OdDbObjectId m_placeholderId;

 private:
  // The first two points and the placeholder; false ends the run.
  bool firstPoints();
  void createPlaceholder();
  void erasePlaceholder();
  // Enter or a picked point at a tangent prompt, as the tangent it gives.
  static OdGeVector3d tangentTo(const OdGePoint3d& from, const OdGePoint3d& to);
};

// The Object option: spline-fit polylines of a selection become splines.
void convertToSplines();
