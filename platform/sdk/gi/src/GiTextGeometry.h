// Text and shapes broken into glyph strokes and outlines for a simplifier.
#pragma once

#include "GiGeometrySimplifier.h"
#include "OdFont.h"

class OdGiTextStyle;

// The fonts and layout options of a graphics text style.
OdTextFontSpec odgiFontSpec(const OdGiTextStyle& style);

// Lays the text out in its style and hands the strokes to polylineOut and
// the TrueType outlines to ttfPolygonsOut (filled) or polylineOut (outline
// only). direction and upVector carry the scaled em (see textProc).
void odgiTextGeometry(OdGiGeometrySimplifier& out, const OdGePoint3d& position, const OdGeVector3d& direction,
                      const OdGeVector3d& upVector, const OdChar* msg, OdInt32 numChars, bool raw,
                      const OdGiTextStyle& style, bool quickText, bool fillTtf);
void odgiShapeGeometry(OdGiGeometrySimplifier& out, const OdGePoint3d& position, const OdGeVector3d& direction,
                       const OdGeVector3d& upVector, int shapeNumber, const OdGiTextStyle& style);
