// Substitute text styles: a style with another style's settings but the
// font that an arc-aligned text really shows, and without the backward and
// upside-down flags, so that the exploded pieces of the text are outlined
// as they are seen. They live only as long as the builder that made them.
#include "SubstituteTextStyles.h"

#include <cwchar>
#include <functional>
#include <tuple>

#include "DbTextStyleTable.h"

namespace {

auto fields(const HatchFontKey& k) {
  return std::make_tuple(k.isShapeFont, std::wstring(k.typeface.c_str()), k.bold, k.italic, k.charset,
                         k.pitchAndFamily, std::wstring(k.fileName.c_str()));
}

}  // namespace

bool HatchFontKey::operator<(const HatchFontKey& o) const { return fields(*this) < fields(o); }
bool HatchFontKey::operator==(const HatchFontKey& o) const { return fields(*this) == fields(o); }
bool StyleFontKey::operator<(const StyleFontKey& o) const {
  if (styleId != o.styleId) return styleId < o.styleId;
  return font < o.font;
}

void fontKeyFromStyle(const OdDbTextStyleTableRecord* style, HatchFontKey& key) {
  key = HatchFontKey();
  key.isShapeFont = style->isShapeFile();
  if (key.isShapeFont) {
    key.fileName = style->fileName();
    return;
  }
  style->font(key.typeface, key.bold, key.italic, key.charset, key.pitchAndFamily);
  // A style without a typeface shows its font file.
  if (key.typeface.isEmpty()) key.fileName = style->fileName();
}

OdString fontKeyText(const HatchFontKey& key) {
  // Hashes of the typeface and the file name keep keys apart that differ
  // only there; the name stays short enough for the table.
  std::hash<std::wstring> h;
  wchar_t text[128];
  std::swprintf(text, 128, L"%d%d%d%d%d%x%x", key.isShapeFont ? 1 : 0, key.bold ? 1 : 0, key.italic ? 1 : 0,
                key.charset, key.pitchAndFamily, unsigned(h(key.typeface.c_str()) & 0xFFFFFFFFu),
                unsigned(h(key.fileName.c_str()) & 0xFFFFFFFFu));
  return OdString(text);
}

bool findOrCreateFontStyle(HatchTextStyleCache& cache, const StyleFontKey& key, OdDbObjectId& styleId) {
  auto found = cache.substituteStyles.find(key);
  if (found != cache.substituteStyles.end()) {
    styleId = found->second;
    return true;
  }
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(key.styleId.openObject(OdDb::kForRead));
  if (style.isNull()) return false;
  HatchFontKey own;
  fontKeyFromStyle(style.get(), own);
  if ((style->flagBits() & 6) == 0 && own == key.font) {
    styleId = key.styleId;
    return true;
  }
  OdDbTextStyleTableRecordPtr copy = OdDbTextStyleTableRecord::cast(style->clone());
  if (copy.isNull()) return false;
  copy->setName(style->getName() + L"_" + fontKeyText(key.font));
  copy->setFlagBits(0);
  copy->setIsShapeFile(key.font.isShapeFont);
  if (key.font.isShapeFont) {
    copy->setFileName(key.font.fileName);
  } else {
    copy->setFont(key.font.typeface, key.font.bold, key.font.italic, key.font.charset, key.font.pitchAndFamily);
  }
  OdDbTextStyleTablePtr table = OdDbTextStyleTable::cast(style->ownerId().openObject(OdDb::kForWrite));
  style.release();
  if (table.isNull()) return false;
  OdDbObjectId added;
  try {
    added = table->add(copy);
  } catch (const OdError&) {
    return false;
  }
  if (added.isNull()) return false;
  cache.substituteStyles[key] = added;
  styleId = added;
  return true;
}

void eraseFontStyles(HatchTextStyleCache& cache) {
  auto eraseId = [](const OdDbObjectId& id) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (!o.isNull() && !o->isErased()) o->erase();
  };
  for (const auto& entry : cache.fontStyles) eraseId(entry.second);
  for (const auto& entry : cache.substituteStyles) eraseId(entry.second);
  cache.fontStyles.clear();
  cache.substituteStyles.clear();
}
