// Object queries: dimension associations, proxy identity, custom classes;
// the current viewport, layouts and visual styles; text search and fonts.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "OdString.h"
#include "hxdbExport.h"
#include "resbuf.h"

class OdDbDatabase;
class OdDbObject;
class OdDbViewport;
class OdGiTextStyle;

// ---- dimension association, proxies, custom classes
HXDB_API OdResult hxdbGetDimAssocId(const OdDbObjectId& dimId, OdDbObjectId& assocId);
HXDB_API OdResult hxdbGetDimAssocIds(const OdDbObjectId& objectId, OdDbObjectIdArray& assocIds);
HXDB_API OdResult hxdbPostDimAssoc(const OdDbObjectId& dimId, OdDbObject* assoc, OdDbObjectId& assocId,
                                   bool isActive = true);
HXDB_API OdResult hxdbUpdateDimension(const OdDbObjectId& dimId);
// The DXF name, class name and application of a proxy in new texts the
// caller frees (odutDelString); eWrongObjectType (34) for other objects.
HXDB_API OdResult hxdbGetProxyInfo(const OdDbObject* object, wchar_t*& dxfName, wchar_t*& className,
                                   wchar_t*& application);
HXDB_API bool hxdbIsCustomObject(const OdDbObjectId& id);

// ---- viewports, layouts, visual styles, block editor
HXDB_API OdDbObjectId hxdbGetCurVportTableRecordId(OdDbDatabase* db);
HXDB_API OdDbObjectId hxdbGetCurVportId(OdDbDatabase* db);
HXDB_API bool hxdbPSLayoutAnnoAllVisible(const OdDbViewport* viewport);
HXDB_API bool hxdbPSLayoutAnnoAllVisible(const OdDbObjectId& viewportId);
HXDB_API OdResult hxdbRenameLayout(const OdString& oldName, const OdString& newName, OdDbDatabase* db);
HXDB_API OdResult hxdbDeleteLayout(const OdString& name, OdDbDatabase* db);
HXDB_API OdResult hxdbCopyLayout(const OdString& sourceName, const OdString& newName, OdDbDatabase* db);
HXDB_API OdDbObjectId hxdbGetViewportVisualStyle();
HXDB_API OdResult hxdbSetViewportVisualStyle(const OdDbObjectId& visualStyleId);
HXDB_API OdResult hxdbUpdateRenderMode(OdDbDatabase* db);
HXDB_API OdDbObjectId hxdbGetBeditBlockTableRecord();
HXDB_API void hxdbSetBeditBlockTableRecord(const OdDbObjectId& id);

// ---- text search, text styles, fonts
// Search flags: 1 attributes, 2 dimension texts, 4 texts and multiline
// texts, 8 hyperlink descriptions, 16 hyperlink addresses; 0x20 and 0x40
// choose the comparison (see the library's README).
HXDB_API bool hxdbTextFind(OdDbDatabase* db, OdDbObjectIdArray& found, const wchar_t* findText,
                           const wchar_t* replaceText, unsigned char flags, const OdDbObjectIdArray& selection);
HXDB_API OdResult fromHxDbTextStyle(OdGiTextStyle& giStyle, const OdDbObjectId& styleId);
HXDB_API OdResult fromHxDbTextStyle(OdGiTextStyle& giStyle, const OdString& styleName);
HXDB_API OdResult toHxDbTextStyle(const OdDbObjectId& styleId, const OdGiTextStyle& giStyle);
HXDB_API OdResult toHxDbTextStyle(OdGiTextStyle& giStyle, const OdString& styleName, OdDbObjectId& styleId);
HXDB_API OdResult toHxDbTextStyle(OdGiTextStyle& giStyle, const OdString& styleName);
HXDB_API OdResult toHxDbTextStyle(OdGiTextStyle& giStyle, OdDbObjectId& styleId);
HXDB_API OdResult toHxDbTextStyle(OdGiTextStyle& giStyle);
HXDB_API resbuf* hxdbGetBigFontList();
HXDB_API resbuf* hxdbGetShxFontList();
HXDB_API const wchar_t* hxdbGetMappedFontName(const wchar_t* fontName);
