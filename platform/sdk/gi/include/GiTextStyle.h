// The text style of the graphics interfaces: the font files (or TrueType
// typeface), size, width factor, obliquing and the drawing flags that text
// is drawn with, filled from a drawing's text style record and written back
// into one (giFromDbTextStyle, giToDbTextStyle).
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbTextStyleTableRecord;

class OdGiTextStyle {
 public:
  OdGiTextStyle() = default;
  // Sets the whole style at once; the font files are looked up again by
  // the next loadStyleRec.
  void set(const OdString& fontName, const OdString& bigFontName, double textSize, double xScale,
           double obliquingAngle, double trackingPercent, bool isBackward, bool isUpsideDown, bool isVertical,
           bool isOverlined, bool isUnderlined);

  // Font file (a shape font or a TrueType file) and big-font file.
  const OdString& fileName() const { return m_fileName; }
  void setFileName(const OdString& name);
  const OdString& bigFontFileName() const { return m_bigFontFileName; }
  void setBigFontFileName(const OdString& name);
  // A TrueType font by typeface; an empty typeface means the font file.
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
  // TrueType: a typeface is set, or the font file is a TrueType file.
  bool isTtfFont() const;

  double textSize() const { return m_textSize; }
  void setTextSize(double size) { m_textSize = size; }
  double xScale() const { return m_xScale; }
  void setXScale(double scale) { m_xScale = scale; }
  // Radians.
  double obliquingAngle() const { return m_obliquingAngle; }
  void setObliquingAngle(double angle) { m_obliquingAngle = angle; }
  double trackingPercent() const { return m_trackingPercent; }
  void setTrackingPercent(double percent) { m_trackingPercent = percent; }

  bool isBackward() const { return m_backward; }
  void setBackward(bool on) { m_backward = on; }
  bool isUpsideDown() const { return m_upsideDown; }
  void setUpsideDown(bool on) { m_upsideDown = on; }
  bool isVertical() const { return m_vertical; }
  void setVertical(bool on) { m_vertical = on; }
  bool isUnderlined() const { return m_underlined; }
  void setUnderlined(bool on) { m_underlined = on; }
  bool isOverlined() const { return m_overlined; }
  void setOverlined(bool on) { m_overlined = on; }
  bool isStriked() const { return m_striked; }
  void setStriked(bool on) { m_striked = on; }
  // The style is a shape file (its records are shapes, not text).
  bool isShape() const { return m_shape; }
  void setIsShape(bool on) { m_shape = on; }

  const OdString& styleName() const { return m_styleName; }
  void setStyleName(const OdString& name) { m_styleName = name; }

  // Finds the style's font files through the host application services'
  // file search for the database (the drawing's folder, then the support
  // folders): afterwards fontFilePath and bigFontFilePath give the files
  // found, empty for those that are missing.
  void loadStyleRec(OdDbDatabase* db) const;
  bool isLoaded() const { return m_loaded; }
  const OdString& fontFilePath() const { return m_fontPath; }
  const OdString& bigFontFilePath() const { return m_bigFontPath; }

  bool operator==(const OdGiTextStyle& other) const;

 private:
  OdString m_fileName;
  OdString m_bigFontFileName;
  OdString m_typeface;
  bool m_bold = false;
  bool m_italic = false;
  int m_charset = 0;
  int m_pitchAndFamily = 0;
  double m_textSize = 0.0;
  double m_xScale = 1.0;
  double m_obliquingAngle = 0.0;
  double m_trackingPercent = 1.0;
  bool m_backward = false;
  bool m_upsideDown = false;
  bool m_vertical = false;
  bool m_underlined = false;
  bool m_overlined = false;
  bool m_striked = false;
  bool m_shape = false;
  OdString m_styleName;
  mutable bool m_loaded = false;
  mutable OdString m_fontPath;
  mutable OdString m_bigFontPath;
};

// Fills a graphics text style from a drawing's text style record: name,
// font and big-font files, typeface, size, width factor, obliquing angle,
// backward, upside-down, vertical and shape-file settings.
void giFromDbTextStyle(const OdDbTextStyleTableRecord* record, OdGiTextStyle& giStyle);
// The same by id: eNullObjectId for a null id, an id that does not open or
// is not a text style.
OdResult giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle);
// Writes a graphics text style into a record open for writing (everything
// giFromDbTextStyle reads except the name).
void giToDbTextStyle(const OdGiTextStyle& giStyle, OdDbTextStyleTableRecord* record);
// The same by id (the record is opened for writing and closed): the open
// error, or eNotThatKindOfClass for another kind of object.
OdResult giToDbTextStyle(const OdGiTextStyle& giStyle, const OdDbObjectId& styleId);
