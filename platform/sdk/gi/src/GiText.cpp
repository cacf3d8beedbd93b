#include <cmath>

#include "GiTextGeometry.h"
#include "GiTextStyle.h"

OdTextFontSpec odgiFontSpec(const OdGiTextStyle& style) {
  OdTextFontSpec spec;
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  style.font(typeface, bold, italic, charset, pitch);
  spec.typeface = typeface;
  spec.bold = bold;
  spec.italic = italic;
  spec.fontFile = style.fileName();
  spec.bigFontFile = style.bigFontFileName();
  return spec;
}

namespace {

struct TextFrame {
  OdGePoint3d origin;
  OdGeVector3d x, y;
  double shear = 0;
  bool backward = false, upsideDown = false;
  OdGePoint3d map(const OdGePoint2d& p) const {
    double px = backward ? -p.x : p.x;
    double py = upsideDown ? -p.y : p.y;
    return origin + x * (px + py * shear) + y * py;
  }
};

void emit(OdGiGeometrySimplifier& out, const TextFrame& f, const std::vector<OdFontContour>& contours, bool filled,
          bool fill) {
  std::vector<OdGePoint3d> pts;
  if (filled && fill) {
    std::vector<OdInt32> faces;
    std::vector<OdGePoint3d> verts;
    bool first = true;
    for (const OdFontContour& c : contours) {
      if (c.points.size() < 3) continue;
      faces.push_back(first ? OdInt32(c.points.size()) : -OdInt32(c.points.size()));
      first = false;
      for (const OdGePoint2d& p : c.points) {
        faces.push_back(OdInt32(verts.size()));
        verts.push_back(f.map(p));
      }
    }
    if (!faces.empty()) out.ttfPolygonsOut(OdInt32(verts.size()), verts.data(), OdInt32(faces.size()), faces.data());
    return;
  }
  for (const OdFontContour& c : contours) {
    pts.clear();
    for (const OdGePoint2d& p : c.points) pts.push_back(f.map(p));
    if (c.closed && !pts.empty()) pts.push_back(pts.front());
    if (pts.size() >= 2) out.polylineOut(OdInt32(pts.size()), pts.data());
  }
}

}  // namespace

void odgiTextGeometry(OdGiGeometrySimplifier& out, const OdGePoint3d& position, const OdGeVector3d& direction,
                      const OdGeVector3d& upVector, const OdChar* msg, OdInt32 numChars, bool raw,
                      const OdGiTextStyle& style, bool quickText, bool fillTtf) {
  OdTextParams params;
  params.raw = raw;
  params.tracking = style.trackingPercent() > 0 ? style.trackingPercent() : 1.0;
  OdTextLayout layout;
  odTextLayout(odgiFontSpec(style), msg, numChars, params, layout, !quickText);
  TextFrame f;
  f.origin = position;
  f.x = direction;
  f.y = upVector;
  f.shear = std::tan(style.obliquingAngle());
  f.backward = style.isBackward();
  f.upsideDown = style.isUpsideDown();
  if (quickText) {
    // The text's box only.
    OdFontContour box;
    box.closed = true;
    box.points = {OdGePoint2d(0, 0), OdGePoint2d(layout.advance, 0), OdGePoint2d(layout.advance, 1),
                  OdGePoint2d(0, 1)};
    emit(out, f, {box}, false, false);
    return;
  }
  for (const OdTextLayout::Piece& p : layout.pieces) emit(out, f, p.contours, p.filled, fillTtf);
  // Underline and overline of the style itself.
  std::vector<OdFontContour> lines;
  if (style.isUnderlined()) lines.push_back({{OdGePoint2d(0, -0.2), OdGePoint2d(layout.advance, -0.2)}, false});
  if (style.isOverlined()) lines.push_back({{OdGePoint2d(0, 1.2), OdGePoint2d(layout.advance, 1.2)}, false});
  if (style.isStriked()) lines.push_back({{OdGePoint2d(0, 0.5), OdGePoint2d(layout.advance, 0.5)}, false});
  if (!lines.empty()) emit(out, f, lines, false, false);
}

void odgiShapeGeometry(OdGiGeometrySimplifier& out, const OdGePoint3d& position, const OdGeVector3d& direction,
                       const OdGeVector3d& upVector, int shapeNumber, const OdGiTextStyle& style) {
  OdTextFonts fonts = odTextFonts(odgiFontSpec(style));
  if (!fonts.main) return;
  OdFontGlyph g;
  if (!fonts.main->shape(shapeNumber, g)) return;
  TextFrame f;
  f.origin = position;
  f.x = direction;
  f.y = upVector;
  f.shear = std::tan(style.obliquingAngle());
  emit(out, f, g.contours, g.filled, true);
}
