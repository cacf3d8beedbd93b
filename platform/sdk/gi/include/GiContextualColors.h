// Colours a view gives the furniture it draws for itself (grid lines,
// light and camera glyphs, web meshes): each query answers a colour, or a
// colour whose method is "none" when the view leaves it to the default.
#pragma once

#include "CmColor.h"

class OdGiContextualColors {
 public:
  // The colour items, in the order of the view's queries.
  enum ColorItem {
    kGridMajorLines = 0,
    kGridMinorLines = 1,
    kGridAxisLines = 2,
    kLightGlyphs = 3,
    kLightHotspot = 4,
    kLightFalloff = 5,
    kLightStartLimit = 6,
    kLightEndLimit = 7,
    kLightShape = 8,
    kLightDistance = 9,
    kWebMesh = 10,
    kWebMeshMissing = 11,
    kCameraGlyphs = 12,
    kCameraFrustum = 13,
    kCameraClipping = 14
  };
  // Whether the grid line colours are tinted along the axes.
  enum FlagItem { kGridMajorLineTint = 0, kGridMinorLineTint = 1, kGridAxisLineTint = 2 };

  virtual ~OdGiContextualColors() = default;
  virtual OdCmEntityColor contextualColor(ColorItem item) const = 0;
  virtual bool contextualFlag(FlagItem item) const = 0;
};
