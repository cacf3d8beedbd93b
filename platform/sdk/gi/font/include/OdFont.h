// Fonts of the drawings SDK: compiled shape fonts (SHX: normal, Unicode and
// big fonts) and TrueType fonts through FreeType, found by file name, by
// face name through the substitution table hxfont.map and fontconfig. A
// text is laid out into glyph strokes and outlines in text units: the text
// height is 1, x runs along the baseline.
#pragma once

#include <memory>
#include <vector>

#include "GePoint2d.h"
#include "OdString.h"

struct OdFontContour {
  std::vector<OdGePoint2d> points;
  bool closed = false;
};

struct OdFontGlyph {
  std::vector<OdFontContour> contours;
  // Distance to the next glyph's origin.
  double advance = 0.0;
  // Outlines to fill (TrueType) rather than strokes (shape fonts).
  bool filled = false;
};

class OdFont {
 public:
  enum Kind { kShapeFont, kUnicodeShapeFont, kBigFont, kShapeFile, kTrueType };
  virtual ~OdFont() = default;
  virtual Kind kind() const = 0;
  virtual bool hasGlyph(OdChar c) const = 0;
  // The glyph of a character in text units (false when the font lacks it).
  virtual bool glyph(OdChar c, OdFontGlyph& out) const = 0;
  // A shape of a shape file by number.
  virtual bool shape(int number, OdFontGlyph& out) const { return glyph(OdChar(number), out); }
  // The shapes of a shape file or font by number and name, in the order
  // the file lists them (the names as the file spells them).
  virtual void shapeNames(std::vector<std::pair<int, OdString>>& out) const { out.clear(); }
  // Heights above and below the baseline in text units (above is 1).
  virtual double above() const { return 1.0; }
  virtual double below() const { return 0.0; }
  const OdString& path() const { return m_path; }
  const OdString& name() const { return m_name; }

 protected:
  OdString m_path;
  OdString m_name;
};
typedef std::shared_ptr<const OdFont> OdFontPtr;

// What a text is drawn in: a shape font and a big font, or a TrueType face
// (by typeface name, or a TrueType file in fontFile).
struct OdTextFontSpec {
  OdString fontFile;
  OdString bigFontFile;
  OdString typeface;
  bool bold = false;
  bool italic = false;
};

struct OdTextParams {
  // Factor on every advance (tracking), and whether %% codes and \U+ escapes
  // are taken literally.
  double tracking = 1.0;
  bool raw = false;
};

// A laid-out text: glyph contours in text units, with underline and
// overline strokes, the advance of the whole text and its box.
struct OdTextLayout {
  struct Piece {
    std::vector<OdFontContour> contours;
    bool filled = false;
  };
  std::vector<Piece> pieces;
  double advance = 0.0;
  OdGePoint2d minPoint;
  OdGePoint2d maxPoint;
  bool empty = true;
  // Characters after the escape codes are resolved.
  OdString text;
};

// Finds and loads a font (cached): a path, a shape-font name ("txt",
// "simplex.shx"), a TrueType file name or a face name ("Arial", "宋体").
// A shape font that is not found falls back to the system's own txt; a
// TrueType face to a free face through the substitution table.
OdFontPtr odFontLoad(const OdString& name, bool trueTypeFace = false, bool bold = false, bool italic = false);
// The fonts a text uses: main, big font (may be null) and the TrueType
// fallback for characters neither has.
struct OdTextFonts {
  OdFontPtr main;
  OdFontPtr big;
  OdFontPtr fallback;
};
OdTextFonts odTextFonts(const OdTextFontSpec& spec);
// Lays out one line of text (no line breaks). wantContours false gives
// only the advance and box (faster).
void odTextLayout(const OdTextFontSpec& spec, const OdChar* text, int length, const OdTextParams& params,
                  OdTextLayout& out, bool wantContours = true);
// Resolves %%d, %%p, %%c, %%%, %%nnn and \U+XXXX, and reports the
// underline and overline toggles by position (codes 1 and 2 in the result).
OdString odTextResolveCodes(const OdChar* text, int length, bool raw, std::vector<std::pair<int, int>>* toggles);
// Adds a folder searched for fonts (before the built-in ones).
void odFontAddSearchFolder(const OdString& folder);
// The installed family a face name maps to through hxfont.map (the name
// itself when it has no entry).
OdString odFontSubstitute(const OdString& faceName);
// The file fontconfig gives for a family (empty when none); face index out.
OdString odFontConfigMatch(const OdString& family, bool bold, bool italic, int* faceIndex = nullptr);

// Compiled shape fonts: the signature line of each kind, and a check that
// a file's first bytes are one.
bool odShxIsCompiled(const unsigned char* data, size_t size, OdFont::Kind* kind = nullptr);
// Loads a compiled shape font from memory (null when malformed).
OdFontPtr odShxLoadFromMemory(const std::vector<unsigned char>& data, const OdString& name);
