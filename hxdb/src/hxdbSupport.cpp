#include "hxdbSupport.h"

#include <cmath>
#include <cstdio>

#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "GeVector3d.h"
#include "hxdbStatus.h"

OdResult hxdbLoadLineTypeFile(const wchar_t* linetypeName, const wchar_t* fileName, OdDbDatabase* db) {
  if (!db) return eNoDatabase;
  try {
    return db->loadLineTypeFile(OdString(linetypeName ? linetypeName : L""), OdString(fileName ? fileName : L""),
                                OdDb::kDrcIgnore);
  } catch (const OdError& e) {
    return e.code();
  }
}

OdResult hxdbLoadMlineStyleFile(const wchar_t* styleName, const wchar_t* fileName) {
  if (!styleName || !fileName) return eNullObjectPointer;
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return eNoDatabase;
  try {
    OdString path = oddbHostApplicationServices()->findFile(OdString(fileName), nullptr);
    if (path.isEmpty()) return eFileNotFound;
    std::FILE* f = std::fopen(path.utf8().c_str(), "rb");
    if (!f) return eFileNotFound;
    std::fclose(f);
    odDbLoadMlineStyleFile(db, OdString(styleName), path);
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult hxdbGetUnitsConversion(OdDb::UnitsValue from, OdDb::UnitsValue to, double& factor) {
  if (from == OdDb::kUnitsUndefined) from = OdDb::kUnitsMeters;
  if (to == OdDb::kUnitsUndefined) to = OdDb::kUnitsMeters;
  factor = oddbGetUnitsConversion(from, to);
  return eOk;
}

namespace {
double channel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (6 * t < 1) return p + (q - p) * 6 * t;
  if (2 * t < 1) return q;
  if (3 * t < 2) return p + (q - p) * (2.0 / 3.0 - t) * 6;
  return p;
}
}  // namespace

void hxdbConvertHslToRgb(const OdGeVector3d& hsl, OdGeVector3d& rgb) {
  rgb.set(0, 0, 0);
  double h = hsl.x, s = hsl.y, l = hsl.z;
  if (std::fabs(s) <= 1e-4) {
    rgb.set(l, l, l);
    return;
  }
  double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  double p = 2 * l - q;
  double hh = h / 360.0;
  rgb.set(channel(p, q, hh + 1.0 / 3.0), channel(p, q, hh), channel(p, q, hh - 1.0 / 3.0));
}

void hxdbConvertRgbToHsl(const OdGeVector3d& rgb, OdGeVector3d& hsl) {
  double r = rgb.x, g = rgb.y, b = rgb.z;
  double mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b));
  double l = (mx + mn) / 2;
  double d = mx - mn;
  if (std::fabs(d) <= 1e-4) {
    hsl.set(0, 0, l);
    return;
  }
  double s = l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
  double h;
  if (r == mx) h = (g - b) / d;
  else if (g == mx) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  if (h < 0) h += 6;
  if (h > 6) h -= 6;
  hsl.set(h * 60, s, l);
}

OdResult hxdbSetHostApplicationServices(OdDbHostAppServices* services) {
  odInitHostApp(services);
  return eOk;
}
