#include "GiTextStyle.h"
// The graphics text style lives with the database: entities draw their
// texts in it without linking the graphics library.

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbTextStyleTableRecord.h"

namespace {

bool hasTrueTypeExtension(const OdString& file) {
  OdString lower = file;
  lower.makeLower();
  int dot = lower.reverseFind(L'.');
  if (dot < 0) return false;
  OdString ext = lower.mid(dot);
  return ext == L".ttf" || ext == L".ttc" || ext == L".otf";
}

// Text style flag bits of the drawing record.
const OdUInt8 kBackwardBit = 2;
const OdUInt8 kUpsideDownBit = 4;

}  // namespace

void OdGiTextStyle::set(const OdString& fontName, const OdString& bigFontName, double textSize, double xScale,
                        double obliquingAngle, double trackingPercent, bool isBackward, bool isUpsideDown,
                        bool isVertical, bool isOverlined, bool isUnderlined) {
  setFileName(fontName);
  setBigFontFileName(bigFontName);
  m_textSize = textSize;
  m_xScale = xScale;
  m_obliquingAngle = obliquingAngle;
  m_trackingPercent = trackingPercent;
  m_backward = isBackward;
  m_upsideDown = isUpsideDown;
  m_vertical = isVertical;
  m_overlined = isOverlined;
  m_underlined = isUnderlined;
}

void OdGiTextStyle::setFileName(const OdString& name) {
  m_fileName = name;
  m_loaded = false;
}

void OdGiTextStyle::setBigFontFileName(const OdString& name) {
  m_bigFontFileName = name;
  m_loaded = false;
}

void OdGiTextStyle::setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily) {
  m_typeface = typeface;
  m_bold = bold;
  m_italic = italic;
  m_charset = charset;
  m_pitchAndFamily = pitchAndFamily;
  m_loaded = false;
}

void OdGiTextStyle::font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const {
  typeface = m_typeface;
  bold = m_bold;
  italic = m_italic;
  charset = m_charset;
  pitchAndFamily = m_pitchAndFamily;
}

bool OdGiTextStyle::isTtfFont() const { return !m_typeface.isEmpty() || hasTrueTypeExtension(m_fileName); }

void OdGiTextStyle::loadStyleRec(OdDbDatabase* db) const {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  m_fontPath.empty();
  m_bigFontPath.empty();
  if (!m_fileName.isEmpty()) {
    OdDbHostAppServices::FindFileHint hint =
        hasTrueTypeExtension(m_fileName) ? OdDbHostAppServices::kTrueTypeFontFile : OdDbHostAppServices::kFontFile;
    m_fontPath = services->findFile(m_fileName, db, hint);
  }
  if (!m_bigFontFileName.isEmpty())
    m_bigFontPath = services->findFile(m_bigFontFileName, db, OdDbHostAppServices::kFontFile);
  m_loaded = true;
}

bool OdGiTextStyle::operator==(const OdGiTextStyle& o) const {
  return m_fileName == o.m_fileName && m_bigFontFileName == o.m_bigFontFileName && m_typeface == o.m_typeface &&
         m_bold == o.m_bold && m_italic == o.m_italic && m_charset == o.m_charset &&
         m_pitchAndFamily == o.m_pitchAndFamily && m_textSize == o.m_textSize && m_xScale == o.m_xScale &&
         m_obliquingAngle == o.m_obliquingAngle && m_trackingPercent == o.m_trackingPercent &&
         m_backward == o.m_backward && m_upsideDown == o.m_upsideDown && m_vertical == o.m_vertical &&
         m_underlined == o.m_underlined && m_overlined == o.m_overlined && m_striked == o.m_striked &&
         m_shape == o.m_shape && m_styleName == o.m_styleName;
}

void giFromDbTextStyle(const OdDbTextStyleTableRecord* record, OdGiTextStyle& giStyle) {
  if (!record) return;
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  record->font(typeface, bold, italic, charset, pitch);
  giStyle.set(record->fileName(), record->bigFontFileName(), record->textSize(), record->xScale(),
              record->obliquingAngle(), giStyle.trackingPercent(), (record->flagBits() & kBackwardBit) != 0,
              (record->flagBits() & kUpsideDownBit) != 0, record->isVertical(), giStyle.isOverlined(),
              giStyle.isUnderlined());
  giStyle.setFont(typeface, bold, italic, charset, pitch);
  giStyle.setIsShape(record->isShapeFile());
  giStyle.setStyleName(record->getName());
}

OdResult giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& giStyle) {
  if (styleId.isNull()) return eNullObjectId;
  OdDbObjectPtr obj;
  if (styleId.openObject(obj, OdDb::kForRead) != eOk || obj.isNull()) return eNullObjectId;
  OdDbTextStyleTableRecordPtr record = OdDbTextStyleTableRecord::cast(obj.get());
  if (record.isNull()) return eNullObjectId;
  giFromDbTextStyle(record.get(), giStyle);
  return eOk;
}

void giToDbTextStyle(const OdGiTextStyle& giStyle, OdDbTextStyleTableRecord* record) {
  if (!record) return;
  record->setFileName(giStyle.fileName());
  record->setBigFontFileName(giStyle.bigFontFileName());
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  giStyle.font(typeface, bold, italic, charset, pitch);
  record->setFont(typeface, bold, italic, charset, pitch);
  record->setTextSize(giStyle.textSize());
  record->setXScale(giStyle.xScale());
  record->setObliquingAngle(giStyle.obliquingAngle());
  OdUInt8 bits = OdUInt8(record->flagBits() & ~(kBackwardBit | kUpsideDownBit));
  if (giStyle.isBackward()) bits |= kBackwardBit;
  if (giStyle.isUpsideDown()) bits |= kUpsideDownBit;
  record->setFlagBits(bits);
  record->setIsVertical(giStyle.isVertical());
  record->setIsShapeFile(giStyle.isShape());
}

OdResult giToDbTextStyle(const OdGiTextStyle& giStyle, const OdDbObjectId& styleId) {
  if (styleId.isNull()) return eNullObjectId;
  OdDbObjectPtr obj;
  OdResult res = styleId.openObject(obj, OdDb::kForWrite);
  if (res != eOk) return res;
  if (obj.isNull()) return eNullObjectId;
  OdDbTextStyleTableRecordPtr record = OdDbTextStyleTableRecord::cast(obj.get());
  if (record.isNull()) return eNotThatKindOfClass;
  giToDbTextStyle(giStyle, record.get());
  return eOk;
}
