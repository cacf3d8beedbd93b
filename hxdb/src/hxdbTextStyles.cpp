// Conversions between the drawing's text styles and graphics text styles.
#include "hxdbObjectQueries.h"

#include "DbDatabase.h"
#include "DbTextStyleTableRecord.h"
#include "GiTextStyle.h"
#include "hxdbInternal.h"

namespace {

// The name a graphics style without one is filed under: "+HXGI" and the
// drawing's handle seed in hexadecimal.
OdString fallbackName(OdDbDatabase* db) { return OdString(L"+HXGI") + db->handseed().ascii(); }

// Finds the text style of that name in the working database, creating it
// when createMissing; the result code of the lookup.
OdResult findStyle(OdDbDatabase* db, const OdString& name, bool createMissing, OdDbObjectId& id) {
  id = OdDbObjectId();
  if (name.isEmpty()) return eInvalidInput;
  try {
    OdDbTextStyleTablePtr table = OdDbTextStyleTable::cast(db->getTextStyleTableId().openObject().get());
    if (table.isNull()) return eInvalidInput;
    id = table->getAt(name, false);
    if (!id.isNull()) return eOk;
    if (!createMissing) return eInvalidSymbolTableName;
    OdDbTextStyleTableRecordPtr record = OdDbTextStyleTableRecord::createObject();
    OdResult res = record->setName(name);
    if (res != eOk) return res;
    table->upgradeOpen();
    id = table->add(record);
    table->downgradeOpen();
    record->close();
  } catch (const OdError& e) {
    id = OdDbObjectId();
    return e.code();
  }
  return eOk;
}

OdResult toNamedStyle(OdGiTextStyle& giStyle, const OdString& name, OdDbObjectId* styleId) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return eNoDatabase;
  if (styleId) *styleId = OdDbObjectId();
  if (name.isEmpty()) return eInvalidInput;
  giStyle.setStyleName(name);
  OdDbObjectId id;
  OdResult res = findStyle(db, name, true, id);
  if (res != eOk) return res;
  res = toHxDbTextStyle(id, giStyle);
  if (res == eOk && styleId) *styleId = id;
  return res;
}

OdResult toOwnStyle(OdGiTextStyle& giStyle, OdDbObjectId* styleId) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return eNoDatabase;
  OdString name = giStyle.styleName();
  if (name.isEmpty()) name = fallbackName(db);
  return toNamedStyle(giStyle, name, styleId);
}

}  // namespace

OdResult fromHxDbTextStyle(OdGiTextStyle& giStyle, const OdDbObjectId& styleId) {
  try {
    return giFromDbTextStyle(styleId, giStyle) == eOk ? eOk : eNullObjectId;
  } catch (const OdError&) {
    return eNullObjectId;
  }
}

OdResult fromHxDbTextStyle(OdGiTextStyle& giStyle, const OdString& styleName) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return eNoDatabase;
  OdDbObjectId id;
  OdResult res = findStyle(db, styleName, false, id);
  return res == eOk ? fromHxDbTextStyle(giStyle, id) : res;
}

OdResult toHxDbTextStyle(const OdDbObjectId& styleId, const OdGiTextStyle& giStyle) {
  try {
    return giToDbTextStyle(giStyle, styleId) == eOk ? eOk : eNullObjectId;
  } catch (const OdError&) {
    return eNullObjectId;
  }
}

OdResult toHxDbTextStyle(OdGiTextStyle& giStyle, const OdString& styleName, OdDbObjectId& styleId) {
  return toNamedStyle(giStyle, styleName, &styleId);
}

OdResult toHxDbTextStyle(OdGiTextStyle& giStyle, const OdString& styleName) {
  return toNamedStyle(giStyle, styleName, nullptr);
}

OdResult toHxDbTextStyle(OdGiTextStyle& giStyle, OdDbObjectId& styleId) { return toOwnStyle(giStyle, &styleId); }

OdResult toHxDbTextStyle(OdGiTextStyle& giStyle) { return toOwnStyle(giStyle, nullptr); }
