// The rectangle jig: the state of one RECTANG run (or one call of
// procCopyM), the rectangle settings a drawing remembers between runs, the
// corners for each kind of input (two corners, a placement after
// Dimensions, a base line and a height, the preview while the rotation is
// dragged), the closed light-weight polyline with square, chamfered or
// filleted corners, its form from an area, and the host's drag. The
// prompt dialogue (rectangcmd.cpp) is made of further members.
#pragma once

#include "AtlStr.h"
#include "DbCircle.h"
#include "DbPolyline.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "HxEdJig.h"

class CHxRectang : public HxEdJig {
 public:
  enum Phase { kCorner = 0, kRotation = 1, kPlacement = 2, kRotationPoint1 = 3, kRotationPoint2 = 4 };
  enum Type { kSquare = 0, kChamfered = 1, kFilleted = 2 };

  // Reads the remembered settings of the current drawing.
  CHxRectang();
  // Stores the settings (also after a cancel or an error).
  ~CHxRectang() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  // Geometry: RTNORM or RTERROR.
  int computeCorners(OdGePoint3d corners[4]);
  int cornerVertices(OdGePoint2d vertices[8], int& count);
  int chamferVertices(const OdGePoint3d corners[4], OdGeVector3d normal, OdGePoint2d vertices[8]);
  int filletVertices(const OdGePoint3d corners[4], OdGeVector3d normal, OdGePoint2d vertices[8]);
  int filletBulge(double& bulge);
  int updatePolyline();
  int buildFromArea(int mode);
  // Appends the polyline to the current space and lets go of it.
  int post();

  // The dialogue.
  int run();
  int askOption();
  int askChamfer();
  int askOblique();
  int printCurrentMode(CString& line);
  int askOtherCorner(const OdGePoint3d& firstCornerUcs);
  int askDimensions();
  int askRotation();
  int askArea();
  // The polyline and the empty circle of a run, with the current colour
  // and linetype.
  void createEntities();
  // After a run: the polyline deleted unless it was appended, the circle
  // deleted.
  void releaseEntities(int result);
  // The elevation of the rectangle from the first corner (UCS).
  void setElevationFrom(const OdGePoint3d& firstCornerUcs);

  OdDbPolyline* polyline = nullptr;  // owned until appended
  OdDbCircle* emptyEntity = nullptr;
  OdGePoint3d firstCorner;
  OdGePoint3d otherCorner;
  double draggedAngle = 0;
  double side1Length = 0, side3Length = 0;
  int phase = kCorner;
  double side1Angle = 0, side3Angle = 0;
  OdGePoint3d baseStart, baseEnd;
  OdGeVector3d baseVector, perpDir, cursorVector;
  OdGeVector3d normal;
  OdGeVector3d xAxis, yAxis;
  double height = 0;
  double savedAngle = 0;
  bool obliqueUsed = false;
  bool heightFlag = false;
  bool heightOnLeft = false;
  OdGePoint3d rotPoint1, rotPoint2;
  // The remembered settings.
  double chamferA = 0;
  double chamferB = 0;
  double elevationSetting = 0;
  double filletRadius = 0;
  double thickness = 0;
  double width = 0;
  double rotation = 0;
  double rectLength = 10.0;
  double rectWidth = 10.0;
  double area = 100.0;
  short rectType = kSquare;
  double rectElevation = 0;

 private:
  // The axes turned by the rotation.
  void turnAxes();
  // Moves or adds the vertices.
  void writeVertices(const OdGePoint2d* vertices, int count, double bulge, double vertexWidth);
};
