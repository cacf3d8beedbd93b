#include "hxut.h"

#include <cmath>
#include <cwctype>

#include "OdString.h"

double hxutAngle(const ads_point p1, const ads_point p2) {
  if (!p1 || !p2) return 0.0;
  double a = std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
  if (a < 0) a += 2 * M_PI;
  if (a >= 2 * M_PI) a = 0.0;
  return a;
}

double hxutDistance(const ads_point p1, const ads_point p2) {
  if (!p1 || !p2) return 0.0;
  double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void hxutPolar(const ads_point pt, double angle, double dist, ads_point result) {
  if (!pt || !result) return;
  double x = pt[0] + dist * std::cos(angle);
  double y = pt[1] + dist * std::sin(angle);
  double z = pt[2];
  result[0] = x;
  result[1] = y;
  result[2] = z;
}

namespace {

enum UnitKind { kLength, kAngle, kArea };
struct Unit {
  const wchar_t* names;  // "|"-separated spellings, singular and plural
  UnitKind kind;
  double factor;         // in metres, radians or square metres
};

const Unit kUnits[] = {
    {L"millimeter|millimeters|millimetre|millimetres|mm", kLength, 0.001},
    {L"centimeter|centimeters|centimetre|centimetres|cm", kLength, 0.01},
    {L"decimeter|decimeters|decimetre|decimetres|dm", kLength, 0.1},
    {L"meter|meters|metre|metres|m", kLength, 1.0},
    {L"kilometer|kilometers|kilometre|kilometres|km", kLength, 1000.0},
    {L"inch|inches|in", kLength, 0.0254},
    {L"foot|feet|ft", kLength, 0.3048},
    {L"yard|yards|yd", kLength, 0.9144},
    {L"mile|miles|mi", kLength, 1609.344},
    {L"microinch|microinches", kLength, 0.0254e-6},
    {L"mil|mils", kLength, 0.0254e-3},
    {L"micron|microns|micrometer|micrometers", kLength, 1e-6},
    {L"nanometer|nanometers", kLength, 1e-9},
    {L"angstrom|angstroms", kLength, 1e-10},
    {L"decameter|decameters", kLength, 10.0},
    {L"hectometer|hectometers", kLength, 100.0},
    {L"gigameter|gigameters", kLength, 1e9},
    {L"point|points|pt", kLength, 0.0254 / 72.0},
    {L"light year|light years", kLength, 9.4607304725808e15},
    {L"astronomical unit|astronomical units", kLength, 1.495978707e11},
    {L"parsec|parsecs", kLength, 3.0856775814913673e16},
    {L"us survey foot|us survey feet", kLength, 1200.0 / 3937.0},
    {L"radian|radians|rad", kAngle, 1.0},
    {L"degree|degrees|deg", kAngle, M_PI / 180.0},
    {L"grad|grads|gradian|gradians", kAngle, M_PI / 200.0},
    {L"circle|circles|revolution|revolutions", kAngle, 2 * M_PI},
    {L"sq millimeter|sq millimeters|square millimeter|square millimeters", kArea, 1e-6},
    {L"sq meter|sq meters|square meter|square meters", kArea, 1.0},
    {L"sq inch|sq inches|square inch|square inches", kArea, 0.0254 * 0.0254},
    {L"sq foot|sq feet|square foot|square feet", kArea, 0.3048 * 0.3048},
};

const Unit* findUnit(const wchar_t* name) {
  if (!name) return nullptr;
  std::wstring n = OdString(name).trim().makeLower().str();
  if (n.empty()) return nullptr;
  for (const auto& u : kUnits) {
    std::wstring all = u.names;
    size_t start = 0;
    while (start <= all.size()) {
      size_t bar = all.find(L'|', start);
      if (bar == std::wstring::npos) bar = all.size();
      if (all.compare(start, bar - start, n) == 0) return &u;
      start = bar + 1;
    }
  }
  return nullptr;
}

}  // namespace

int hxutCvUnit(double value, const wchar_t* oldUnit, const wchar_t* newUnit, double* result) {
  if (!result) return RTERROR;
  const Unit* from = findUnit(oldUnit);
  const Unit* to = findUnit(newUnit);
  if (!from || !to || from->kind != to->kind) return RTERROR;
  *result = value * from->factor / to->factor;
  return RTNORM;
}
