// Text layout shared by the drawing, the extents and the alignment of
// single-line and paragraph text: the fonts of a text style and where a
// text's glyphs go.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "CmColor.h"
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

// A piece of a paragraph text in one format: its text, font, height,
// width factor, obliquing, tracking, colour (when the text sets one) and
// underline and overline, and where it starts on its line.
struct OdDbMTextRun {
  OdString text;
  OdTextFontSpec font;
  double height = 1.0;
  double widthFactor = 1.0;
  double oblique = 0.0;  // radians
  double tracking = 1.0;
  bool hasColor = false;
  OdCmEntityColor color;
  bool underline = false;
  bool overline = false;
  double x = 0.0;
  double width = 0.0;
};

// The lines of a paragraph text: its runs and where the line's baseline
// lies (in the text's own plane: x along the direction, y up).
struct OdDbMTextLine {
  std::vector<OdDbMTextRun> runs;
  double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
  // The plain text of the line.
  OdString text() const;
};
// Lays a paragraph text out: its formatting codes applied (\P, \f and \F
// fonts, \H heights, \W widths, \Q obliquing, \T tracking, \C and \c
// colours, \L and \O lines, \S stacks, {} groups), its lines wrapped to
// its width, and placed by its attachment point.
void oddbMTextLines(const OdDbMText* mtext, std::vector<OdDbMTextLine>& lines, double& totalWidth,
                    double& totalHeight);
