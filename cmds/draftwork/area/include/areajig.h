// The boundary input of AREA: the user draws a polyline vertex by vertex
// (Undo takes the last one back, Total or Enter closes it); the boundary is
// kept in the drawing for measuring, the caller erases it.
#pragma once

#include "AtlStr.h"
#include "DbObjectId.h"
#include "DbPolyline.h"
#include "GePoint3d.h"
#include "HxEdJig.h"

class CHxAreaPLineJig : public HxEdJig {
 public:
  enum State { kLineMode = 1, kArcMode = 2, kFinished = 3, kCancelled = 4, kNothingDrawn = 5 };

  // presetUcs: the first point the caller already has (UCS), or null.
  CHxAreaPLineJig(const CString& modeText, const OdGePoint3d* presetUcs);
  ~CHxAreaPLineJig() override;

  // RTNORM with a closed boundary in the drawing (boundaryId), RTCAN,
  // RTNONE for fewer than two vertices, or the first point's status.
  virtual int inputPolyline();
  OdDbObjectId boundaryId() const { return m_boundaryId; }
  int state() const { return m_state; }

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override { return m_preview.get(); }

 protected:
  virtual int dragLine();
  virtual void undoSegment();
  virtual int finishBoundary(bool keepMode);

 private:
  bool addVertex(const OdGePoint3d& wcs);
  OdGePoint2d toPlane(const OdGePoint3d& wcs) const;

  CString m_modeText;
  bool m_preset = false;
  OdGePoint3d m_presetPoint;
  int m_state = kLineMode;
  int m_vertexCount = 0;
  double m_elevation = 0.0;  // ECS
  double m_ucsZ = 0.0;       // UCS Z of the first point
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdDbPolylinePtr m_preview;
  OdDbObjectId m_boundaryId;
  OdGePoint3d m_lastVertex;  // WCS
  OdGePoint3d m_current;     // WCS
};
