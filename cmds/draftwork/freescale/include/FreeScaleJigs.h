// The two drag jigs of FREESCALE: the non-uniform scale jig (X factor,
// then Y factor, each typed, dragged or given by reference lengths) and the
// rectangle jig (the selection's extents fitted into a rectangle dragged
// out from a first corner, or given by length and width).
#pragma once

#include <map>

#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "JigBases.h"

class CPakEntityRect;
class PakEntity;

class CHxNonUniformScaleJig : public AcEdJigEx {
 public:
  CHxNonUniformScaleJig();
  ~CHxNonUniformScaleJig() override;

  // 0 when both factors were given, -4 on cancel or without a preview.
  int run(PakEntity* preview, const OdGePoint3d& basePointUcs);

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  int askXScale();
  int askYScale();
  DragStatus sampleXFactor();
  DragStatus sampleXLength();
  DragStatus sampleYFactor();
  DragStatus sampleYLength();
  void applyXFactor();
  void applyYFactor();
  void applyXLengths();
  void applyYLengths();
  void setXReference(double length);
  void setYReference(double length);

  OdGePoint3d m_basePoint;
  PakEntity* m_preview = nullptr;
  OdGeMatrix3d m_dragMatrix;
  OdInt32 m_state = 0;
  double m_scale[3] = {1, 1, 1};
  OdGeMatrix3d m_matrix;
  bool m_copy = false;
  double m_xRefLength = 1.0, m_xNewLength = 1.0;
  double m_yRefLength = 1.0, m_yNewLength = 1.0;
  double m_xFactor = 1.0, m_yFactor = 1.0;
  std::map<int, DragStatus (CHxNonUniformScaleJig::*)()> m_samplers;

 private:
  void setScaling(double sx, double sy, double sz);
  void checkDiagonal();
  OdString m_promptFormat;
  OdString m_prompt;
};

class CHxRectScaleJig : public AcEdJigEx {
 public:
  CHxRectScaleJig();
  ~CHxRectScaleJig() override;

  // 0 when a rectangle was accepted, -4 on cancel or without a preview, 2
  // when a side of the rectangle was not given.
  int run(CPakEntityRect* preview, const OdGePoint3d& firstPointUcs, const OdGePoint3d& extMin,
          const OdGePoint3d& extMax);

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  DragStatus sampleCorner();
  DragStatus sampleDimensions();

  OdGePoint3d m_firstPoint;
  CPakEntityRect* m_preview = nullptr;
  OdGeMatrix3d m_dragMatrix;
  OdGePoint3d m_extMin, m_extMax;
  OdInt32 m_state = 0;
  OdGeMatrix3d m_scaleMatrix;
  OdGeMatrix3d m_moveMatrix;
  bool m_copy = false;
  double m_length = 0.0, m_width = 0.0;
  std::map<int, DragStatus (CHxRectScaleJig::*)()> m_samplers;

 private:
  // The extents' corner laid onto the first corner, and the signs of the
  // sides, for the quadrant of point; false for quadrant -1.
  bool anchorFor(const OdGePoint3d& point, OdGePoint3d& anchor, double& signX, double& signY) const;
  void fit(const OdGePoint3d& anchor, double sx, double sy);
};

// A side of the rectangle: the typed distance, Enter for the remembered
// value (when above 0), else 0.
double askRectSide(const wchar_t* promptFormat, double remembered);
