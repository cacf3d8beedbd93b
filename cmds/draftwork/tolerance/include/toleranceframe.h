// The text of a feature control frame and the boxes of the tolerance
// dialog that make it. A frame text has up to four lines joined by "\n":
// two rows (a symbol, then two tolerances and three datums, each field
// after "%%v"), the projected-zone height line and the datum identifier.
// Symbols and material conditions are one-character switches to the "gdt"
// symbol font: "{\Fgdt;" + letter + "}".
#pragma once

#include "OdString.h"

// Box kinds of the dialog.
enum ToleranceBoxKind { kSymbolBox = 0, kMaterialBox = 1, kDiameterBox = 2, kProjectedBox = 3 };

// The code a box value stands for: a symbol 0 to 13, a material condition
// 0 to 2 (m, l, s), a diameter or projected-zone box that is on (value
// 0); empty for anything else.
OdString toleranceCode(int kind, int value);
// The box index a code stands for (its letter looked up in the symbol and
// material tables); 14 (blank) for anything that is not exactly one code.
int toleranceCodeIndex(const OdString& code);
// The picture of a box value (resource bitmap ids; 321 is the blank box).
int tolerancePicture(int kind, int value);

struct ToleranceRow {
  int symbol = -1;
  int diameter[2] = {-1, -1};
  OdString tolerance[2];
  int toleranceMaterial[2] = {-1, -1};
  OdString datum[3];
  int datumMaterial[3] = {-1, -1, -1};
};

struct ToleranceFrame {
  ToleranceRow rows[2];
  OdString height;
  int projected = -1;
  OdString datumIdentifier;
};

// The frame text of the boxes; empty when nothing is filled in.
OdString buildToleranceText(const ToleranceFrame& frame);
// The boxes of a frame text (loaded as the dialog loads a frame): rows of
// six fields fill row 1, then row 2 (later rows overwrite row 2); a line
// holding the projected-zone code gives the height, any other line the
// datum identifier.
ToleranceFrame parseToleranceText(const OdString& text);
