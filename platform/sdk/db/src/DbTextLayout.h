// Text layout shared by the drawing, the extents and the alignment of
// single-line and paragraph text: the fonts of a text style and where a
// text's glyphs go.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdFont.h"

class OdDbText;
class OdDbMText;

// The fonts of a text style record (the drawing's default font when null).
OdTextFontSpec oddbFontSpecOf(const OdDbObjectId& styleId);
// Laid out at height 1 (advance and box in text units).
void oddbTextLayout(const OdDbObjectId& styleId, const OdString& text, OdTextLayout& layout, bool wantContours = false);

// Where a single-line text is drawn: the start of its baseline, the
// baseline direction (unit), the height and width factor it is drawn with
// (aligned and fit text change them to span their two points).
struct OdDbTextPlacement {
  OdGePoint3d start;
  OdGeVector3d direction;
  OdGeVector3d normal;
  double height = 1.0;
  double widthFactor = 1.0;
  double advance = 0.0;  // in text units
  double minY = 0.0, maxY = 1.0, minX = 0.0, maxX = 0.0;
};
void oddbPlaceText(const OdDbText* text, OdDbTextPlacement& out);

// The lines of a paragraph text: its plain text per line and where each
// starts (in the text's own plane: x along the direction, y up).
struct OdDbMTextLine {
  OdString text;
  double x = 0.0, y = 0.0, width = 0.0;
};
void oddbMTextLines(const OdDbMText* mtext, std::vector<OdDbMTextLine>& lines, double& totalWidth,
                    double& totalHeight);
// The plain text of MTEXT contents: formatting codes removed, \P as line breaks.
OdString oddbMTextPlain(const OdString& contents);
