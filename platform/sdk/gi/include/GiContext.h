// The drawing context of a vectorization: which database is drawn, how its
// objects are opened, and the display settings that the drawing follows
// (text quality, fills, lineweights, plot generation).
#pragma once

#include "CmColor.h"
#include "DbObjectId.h"
#include "GiDrawable.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbDatabase;
class OdGiTextStyle;

class OdGiContext : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiContext);

  enum PStyleType { kPsNone = 0, kPsByColor = 1, kPsByName = 2 };
  enum SolidHatchAsPolygonMode { kHatchPolygonNever = 0, kHatchPolygonAlways = 1, kHatchPolygonShaded = 2,
                                 kHatchPolygonDefault = 3 };
  enum ImageQuality { kImageQualityDraft = 0, kImageQualityHigh = 1 };

  virtual OdDbDatabase* database() const = 0;
  // Opens a drawable of the database for drawing (null when it does not open).
  virtual OdGiDrawablePtr openDrawable(const OdDbObjectId& drawableId) = 0;
  // True once the drawing is to stop.
  virtual bool regenAbort() const { return false; }
  virtual bool isPlotGeneration() const { return false; }
  // Whether filled areas are filled (FILLMODE).
  virtual bool fillMode() const { return true; }
  // TrueType text as outlines filled (TEXTFILL) and the curve quality (TEXTQLTY).
  virtual bool fillTtf() const { return true; }
  virtual OdUInt32 textQuality() const { return 50; }
  // Text drawn as its box (QTEXTMODE).
  virtual bool quickTextMode() const { return false; }
  // How TrueType text reaches the device: 0 as text primitives the device
  // may draw natively, 1 as outlines.
  virtual OdInt32 ttfPolyDrawMode() const { return 1; }
  virtual SolidHatchAsPolygonMode hatchAsPolygon() const { return kHatchPolygonDefault; }
  virtual ImageQuality imageQuality() const { return kImageQualityHigh; }
  virtual PStyleType plotStyleType() const { return kPsNone; }
  // Lineweights shown (LWDISPLAY).
  virtual bool isLineWeightDisplayOn() const { return false; }
  virtual OdUInt32 fadingIntensityPercentage() const { return 50; }
  // Segments of a full circle for the default tessellation (VIEWRES based).
  virtual OdUInt32 circleZoomPercent() const { return 100; }
};
typedef OdSmartPtr<OdGiContext> OdGiContextPtr;
