// Support files, unit conversion and colour models: linetypes and
// multiline styles loaded from their files into a drawing, the scale
// between two insertion units, hue-saturation-lightness and
// red-green-blue colours, and the host application services.
#pragma once

#include "DbEnums.h"
#include "OdResult.h"
#include "hxdbExport.h"

class OdDbDatabase;
class OdDbHostAppServices;
class OdGeVector3d;

HXDB_API OdResult hxdbLoadLineTypeFile(const wchar_t* linetypeName, const wchar_t* fileName, OdDbDatabase* db);
// Loads a multiline style into the working database: eNullObjectPointer
// (15) for a null name, eNoDatabase (124) without a drawing, eFileNotFound
// (72) when the file is not found or does not open.
HXDB_API OdResult hxdbLoadMlineStyleFile(const wchar_t* styleName, const wchar_t* fileName);
// Scale from one insertion unit to another; unitless counts as meters.
HXDB_API OdResult hxdbGetUnitsConversion(OdDb::UnitsValue from, OdDb::UnitsValue to, double& factor);
// Colours as (hue in degrees, saturation, lightness) and (red, green, blue)
// with components 0..1.
HXDB_API void hxdbConvertHslToRgb(const OdGeVector3d& hsl, OdGeVector3d& rgb);
HXDB_API void hxdbConvertRgbToHsl(const OdGeVector3d& rgb, OdGeVector3d& hsl);
HXDB_API OdResult hxdbSetHostApplicationServices(OdDbHostAppServices* services);
