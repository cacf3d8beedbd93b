// The gradient record of the command-line hatch commands: the gradient
// settings (GFNAME, GFCLRSTATE, GFCLRLUM, GFANG, GFSHIFT and the drawing's
// GFCLR1 and GFCLR2), loaded from the variables or a gradient hatch,
// changed through a short question dialogue, applied to hatches and
// written back.
#pragma once

#include "CmColor.h"
#include "OdString.h"

class OdDbHatch;

class CommandLineGradient {
 public:
  short gradientIndex = 1;
  short oneColor = 0;
  short shifted = 0;
  double tint = 1.0;
  double angle = 0.0;
  OdCmColor color1;
  OdCmColor color2;

  void loadFromVariables();
  bool loadFromHatch(const OdDbHatch* hatch);
  int prompt();
  bool applyToHatch(OdDbHatch* hatch) const;
  void storeToVariables() const;
};

// Names of a zero-based gradient index (short or full form; others give
// the first), and the zero-based index of a full or short name.
const wchar_t* gradientShortName(int index, bool shortForm);
int gradientIndexFromName(const wchar_t* name);
int listGradients();
int runCommandLineGradient();
// Packed colour conversions for gradient tints (red, green, blue and hue,
// saturation, lightness each a byte, the first in bits 16..23).
unsigned long rgbToHls(unsigned long rgb);
unsigned long hlsToRgb(unsigned long hls);
