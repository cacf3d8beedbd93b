#include "hxedInputHelpers.h"

#include <cmath>
#include <cwchar>

#include "hxdbUnits.h"
#include "hxed.h"

OdString hxUtReal2String(double value, int unit, int precision) {
  wchar_t buf[255] = {0};
  hxdbRToS(value, unit, precision, buf, 255);
  return OdString(buf);
}

OdString hxUt2dPoint2String(const double p[2], int unit, int precision) {
  OdString s;
  s.format(L"%s,%s", hxUtReal2String(p[0], unit, precision).c_str(), hxUtReal2String(p[1], unit, precision).c_str());
  return s;
}

OdString hxUt3dPoint2String(const double p[3], int unit, int precision) {
  OdString s;
  s.format(L"%s,%s,%s", hxUtReal2String(p[0], unit, precision).c_str(),
           hxUtReal2String(p[1], unit, precision).c_str(), hxUtReal2String(p[2], unit, precision).c_str());
  return s;
}

namespace {
bool inSet(wchar_t c, const wchar_t* set) { return std::wcschr(set ? set : L" ", c) != nullptr && c != 0; }
}  // namespace

void hxUtTrimLeftString(wchar_t* text, const wchar_t* set) {
  if (!text || !text[0]) return;
  size_t i = 0;
  while (text[i] && inSet(text[i], set)) ++i;
  if (i) std::wmemmove(text, text + i, std::wcslen(text + i) + 1);
}

void hxUtTrimRightString(wchar_t* text, const wchar_t* set) {
  if (!text) return;
  for (size_t n = std::wcslen(text); n > 0 && inSet(text[n - 1], set); --n) text[n - 1] = 0;
}

void hxUtTrimString(wchar_t* text, const wchar_t* set) {
  hxUtTrimRightString(text, set);
  hxUtTrimLeftString(text, set);
}

OdGeTol guUtGetPointEqTol(const OdGePoint3d& point, double tolerance) {
  double d2 = point.x * point.x + point.y * point.y + point.z * point.z;
  double t = tolerance * tolerance > d2 ? tolerance : tolerance * std::sqrt(d2);
  return OdGeTol(t, 1e-10);
}

bool hxUtIsPoint3dEq(const double a[3], const double b[3], double tolerance) {
  OdGePoint3d p(a[0], a[1], a[2]), q(b[0], b[1], b[2]);
  return p.isEqualTo(q, guUtGetPointEqTol(p, tolerance));
}

int hxedEntSelPlus(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage, ads_name result,
                   const wchar_t* keywords, EntSelPlusInputFn inputCallback) {
  entSelPlus sel;
  return sel.select(prompt, modeSuffix, invalidMessage, result, keywords, inputCallback);
}

int hxedEntSelPlus(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage,
                   ads_name result) {
  entSelPlus sel;
  return sel.select(prompt, modeSuffix, invalidMessage, result);
}

int hxedGetSelectPoint(const ads_name selection, int index, double point[3], double direction[3], int* kind) {
  resbuf* list = nullptr;
  if (hxedSSNameX(&list, selection, index, 0) != RTNORM) {
    odutRelRb(list);
    return RTERROR;
  }
  direction[0] = direction[1] = 0.0;
  direction[2] = 1.0;
  if (odutRbLength(list) < 4) {
    odutRelRb(list);
    return RTERROR;
  }
  const resbuf* fourth = list->rbnext->rbnext->rbnext;
  if (kind) *kind = fourth->restype == RTSHORT ? fourth->resval.rint : int(fourth->resval.rlong);
  int r = RTNONE;
  for (const resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == RT3DPOINT) {
      for (int i = 0; i < 3; ++i) point[i] = rb->resval.rpoint[i];
      if (rb->rbnext && rb->rbnext->restype == RT3DPOINT)
        for (int i = 0; i < 3; ++i) direction[i] = rb->rbnext->resval.rpoint[i];
      r = RTNORM;
      break;
    }
  odutRelRb(list);
  return r;
}

int hxmdGetStringBSpedial(int onlyReturn, const wchar_t* prompt, wchar_t* result, int length) {
  // The host's special input switch lets a blank end nothing; the host
  // here reads the whole answer line for text prompts that allow spaces.
  return hxedGetString(onlyReturn, prompt, result, size_t(length > 0 ? length : 1));
}

int hxmdGetStringSpecial(int onlyReturn, const wchar_t* prompt, wchar_t* result) {
  return hxmdGetStringBSpedial(onlyReturn, prompt, result, 133);
}
