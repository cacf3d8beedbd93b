// SCALE: enlarges or reduces the selected objects uniformly about a base
// point, or places a scaled copy; the factor is dragged as a distance,
// typed, or given by a reference length and a new length. The last
// factor, reference and new length of each drawing are the defaults.
// Scaled rectangular viewports keep their zoom and the place of their
// content on the sheet: only their window changes.
#pragma once

#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "JigBases.h"
#include "OdArray.h"
#include "RxCommand.h"

class PakEntity;

// Factors below this are refused.
const double kScaleMinFactor = 1e-9;

// The remembered values of the drawing (1.0 until stored).
double scaleLastFactor();
double scaleLastReferenceLength();
double scaleLastNewLength();
void setScaleLastFactor(double value);
void setScaleLastReferenceLength(double value);
void setScaleLastNewLength(double value);

class CHxScaleJig : public AcEdJigEx {
 public:
  // -4 at once without a preview, or in reference mode with a reference
  // length of 0 or less.
  DragStatus dragEntity(PakEntity* preview, const OdGePoint3d& base, bool referenceMode, double referenceLength);
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  double factor() const { return m_factor; }
  double lastDistance() const { return m_lastDistance; }

 private:
  OdGePoint3d m_base;
  double m_lastDistance = 0.0;
  double m_factor = 1.0;
  bool m_referenceMode = false;
  double m_referenceLength = 0.0;
  bool m_first = true;
  PakEntity* m_preview = nullptr;
  OdGeMatrix3d m_matrix;
  bool m_changed = false;
};

class CHxScaleCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxScaleCmd)
 public:
  OdUInt32 commandFlags() const override { return 6; }
  const wchar_t* idString() const override { return L"SCALECMD"; }
  int execute() override;
};

// A rectangular viewport as it was before the scaling.
struct sViewportScaleData {
  OdDbObjectId id;
  OdGePoint3d center;
  OdGePoint2d viewCenter;
  double width = 0.0;
  double height = 0.0;
  double viewHeight = 0.0;
  double customScale = 1.0;
};

void collectViewportScaleData(const OdDbObjectIdArray& ids, OdArray<sViewportScaleData>& data);
// After a scaling by the factor: each viewport back to its custom scale,
// its view centre moved so that the content stays in place on the sheet.
void keepViewportContent(double factor, const OdArray<sViewportScaleData>& data);
void transformClones(const OdDbObjectIdArray& ids, const OdGeMatrix3d& m);
