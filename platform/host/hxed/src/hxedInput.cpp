// The input functions: each shows its prompt, reads typed answers until
// one is acceptable, and answers with the host's status codes.
#include "hxed.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "HxEdHostWindows.h"
#include "OdString.h"
#include "WinUser.h"
#include "hxedInternal.h"
#include "hxedSession.h"
#include "hxedTexts.h"

using namespace hxed;

namespace {

const double kTwoPi = 6.283185307179586;

void copy3(const double* in, double* out) {
  if (!in || !out) return;
  out[0] = in[0];
  out[1] = in[1];
  out[2] = in[2];
}

double normalizeAngle(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  if (a >= kTwoPi) a = 0;
  return a;
}

std::wstring promptOr(const wchar_t* prompt, const wchar_t* fallback) {
  return prompt ? std::wstring(prompt) : std::wstring(fallback);
}

// Common answers: cancel, empty, keywords. Answers true when the answer
// decided the status.
bool commonAnswer(const ReadAnswer& a, const InitGet& ig, int& status) {
  Session& s = session();
  if (a.cancelled) {
    status = RTCAN;
    return true;
  }
  if (a.text.empty()) {
    if (ig.bits & RSG_NONULL) {
      print(text::kNoNull);
      return false;
    }
    status = RTNONE;
    return true;
  }
  int k = ig.keywords.match(a.text);
  if (k >= 0) {
    s.lastInput = ig.keywords.globalAt(k);
    status = RTKWORD;
    return true;
  }
  return false;
}

// Other text: a keyword answer with RSG_OTHER, else the message (and the
// prompt is shown again).
bool otherAnswer(const ReadAnswer& a, const InitGet& ig, const wchar_t* message, int& status) {
  if (ig.bits & RSG_OTHER) {
    session().lastInput = a.text;
    status = RTKWORD;
    return true;
  }
  print(message);
  return false;
}

bool checkSign(double v, const InitGet& ig) {
  if ((ig.bits & RSG_NOZERO) && v == 0) {
    print(text::kNoZero);
    return false;
  }
  if ((ig.bits & RSG_NONEG) && v < 0) {
    print(text::kNoNegative);
    return false;
  }
  return true;
}

// Turns a typed point into UCS coordinates: relative to the last point,
// from world coordinates, with the current elevation for 2D forms.
void resolvePoint(const HxTypedPoint& tp, double out[3]) {
  if (tp.relative) {
    double base[3];
    lastPoint(base);
    double off[3] = {tp.x, tp.y, tp.z};
    if (tp.world) wcsToUcsVector(off, off);
    for (int i = 0; i < 3; ++i) out[i] = base[i] + off[i];
    return;
  }
  if (tp.world) {
    double w[3] = {tp.x, tp.y, tp.z};
    wcsToUcs(w, out);
    return;
  }
  out[0] = tp.x;
  out[1] = tp.y;
  out[2] = tp.hasZ ? tp.z : varReal(L"ELEVATION", 0.0);
}

// Object snap modes in force for one answer.
int snapModesFor(const ReadAnswer& a, const InitGet& ig, int overrideModes) {
  if (ig.bits & RSG_NOOSNAP) return 0;
  if (overrideModes > 0) return overrideModes;
  if (overrideModes < 0) return 0;  // "NONe" for this answer
  int osmode = varShort(L"OSMODE", 0);
  if (osmode & 0x4000) return 0;  // running snaps switched off
  bool pick = (a.modifiers & kModPick) != 0;
  int coord = varShort(L"OSNAPCOORD", 1);
  bool typedSnaps = coord == 0 || (coord == 2 && a.source == kHxInputScript);
  return pick || typedSnaps ? osmode : 0;
}

// Reads a point: keywords, object-snap overrides ("END" then the point),
// typed forms, running snaps for picks, ortho for picks. first is an
// answer read already (or null).
int readPoint(const ReadAnswer* first, const InitGet& ig, const double* baseUcs, const std::wstring& prompt,
              double out[3], bool updateLastPoint = true) {
  int overrideModes = 0;
  std::wstring overrideName;
  bool useFirst = first != nullptr;
  for (;;) {
    ReadAnswer a = useFirst ? *first : readAnswer(overrideModes ? std::wstring(text::kSnapOf) : prompt);
    useFirst = false;
    int status = RTNORM;
    if (a.cancelled) return RTCAN;
    if (a.text.empty() && overrideModes) {
      overrideModes = 0;
      continue;
    }
    if (!overrideModes && commonAnswer(a, ig, status)) return status;
    if (a.text.empty()) continue;
    int modeBits = hxedOsnapModeBits(a.text.c_str());
    if (modeBits != 0 && !(ig.bits & RSG_NOOSNAP)) {
      overrideModes = modeBits;
      overrideName = a.text;
      continue;
    }
    HxTypedPoint tp;
    if (!hxParsePoint(a.text, currentUnits(), tp)) {
      overrideModes = 0;
      if (otherAnswer(a, ig, text::kNeedPoint, status)) return status;
      continue;
    }
    double p[3];
    resolvePoint(tp, p);
    int modes = snapModesFor(a, ig, overrideModes);
    clearSnapRecord();
    bool snapped = false;
    if (modes) {
      double w[3], base[3], snappedW[3];
      ucsToWcs(p, w);
      if (baseUcs) ucsToWcs(baseUcs, base);
      if (snapPoint(modes, w, baseUcs ? base : nullptr, snappedW)) {
        wcsToUcs(snappedW, p);
        snapped = true;
      } else if (overrideModes > 0) {
        std::wstring n = OdString(overrideName).makeUpper().str();
        if (!n.empty() && n[0] == L'_') n.erase(0, 1);
        print(odFormatWide(text::kNoSnapPoint, n.c_str()));
        overrideModes = 0;
        continue;
      }
    }
    // Ortho governs picks from a base point, never typed coordinates.
    if (!snapped && baseUcs && (a.modifiers & kModPick) && varShort(L"ORTHOMODE", 0)) {
      double dx = p[0] - baseUcs[0], dy = p[1] - baseUcs[1];
      if (std::fabs(dx) >= std::fabs(dy))
        p[1] = baseUcs[1];
      else
        p[0] = baseUcs[0];
    }
    copy3(p, out);
    if (updateLastPoint) setLastPoint(p);
    return RTNORM;
  }
}

void notifyPoint(InputEvent ev, const wchar_t* prompt, int status, const double* ucs, const double* ucs2 = nullptr) {
  InputEventData d;
  d.prompt = prompt;
  d.status = status;
  double w[3], w2[3];
  if (ucs) {
    ucsToWcs(ucs, w);
    d.point = w;
  }
  if (ucs2) {
    ucsToWcs(ucs2, w2);
    d.point2 = w2;
  }
  notifyInput(ev, d);
}

double pointDistance(const double a[3], const double b[3], bool flat) {
  double dx = b[0] - a[0], dy = b[1] - a[1], dz = flat ? 0 : b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The line an answer that is a point gives: from the base to that point, or,
// without a base, from that point to a second one asked for.
int readLine(const ReadAnswer& a, const double* base, const std::wstring& prompt, double from[3], double to[3]) {
  InitGet none;
  double p[3];
  int status = readPoint(&a, none, base, prompt, p);
  if (status != RTNORM) return status;
  if (base) {
    copy3(base, from);
    copy3(p, to);
    return RTNORM;
  }
  copy3(p, from);
  return readPoint(nullptr, none, from, text::kSecondPointPrompt, to);
}

enum AngleKind { kUserAngle, kOrientation, kRawAngle };

// An angle as typed or as the direction of two points, in the kind asked.
int readAngle(const ads_point base, const wchar_t* prompt, ads_real* result, AngleKind kind) {
  if (!result) return RTERROR;
  InitGet ig = takeInitGet();
  std::wstring pr = promptOr(prompt, L"Specify angle: ");
  HxUnits units = currentUnits();
  notifyInput(kind == kOrientation ? kBeginGetOrientation : kBeginGetAngle, InputEventData{});
  int status = RTNORM;
  for (;;) {
    ReadAnswer a = readAnswer(pr);
    if (commonAnswer(a, ig, status)) break;
    if (a.text.empty()) continue;
    double direction = 0;
    bool typed = false;
    if (kind == kRawAngle) {
      double v = 0;
      bool absolute = false;
      if (hxParseAngle(a.text, units.aunits, v, absolute)) {
        direction = normalizeAngle(v);
        typed = true;
      }
    } else if (hxParseDirection(a.text, units, direction)) {
      typed = true;
    }
    if (!typed) {
      HxTypedPoint tp;
      if (!hxParsePoint(a.text, units, tp)) {
        if (otherAnswer(a, ig, text::kNeedAngle, status)) break;
        continue;
      }
      double p1[3], p2[3];
      status = readLine(a, base, pr, p1, p2);
      if (status != RTNORM) break;
      direction = normalizeAngle(std::atan2(p2[1] - p1[1], p2[0] - p1[0]));
    }
    double value = kind == kUserAngle ? normalizeAngle(direction - units.angbase) : direction;
    if ((ig.bits & RSG_NOZERO) && value == 0) {
      print(text::kNoZero);
      continue;
    }
    *result = value;
    status = RTNORM;
    break;
  }
  InputEventData d;
  d.status = status;
  d.value = status == RTNORM ? *result : 0;
  notifyInput(kind == kOrientation ? kEndGetOrientation : kEndGetAngle, d);
  return status;
}

int writeText(const std::wstring& t, wchar_t* result, size_t size) {
  if (!result || size == 0) return RTERROR;
  size_t n = t.size() < size ? t.size() : size - 1;
  t.copy(result, n);
  result[n] = 0;
  return RTNORM;
}

}  // namespace

namespace {

// A point asked for on its own (getpoint) or as the corner across from a
// base (getcorner); the corner's events carry the base first.
int getPointEvented(const ads_point base, const wchar_t* prompt, ads_point result, bool corner) {
  InitGet ig = takeInitGet();
  std::wstring pr = promptOr(prompt, corner ? text::kCornerPrompt : text::kPointPrompt);
  notifyPoint(corner ? kBeginGetCorner : kBeginGetPoint, pr.c_str(), RTNORM, corner ? base : nullptr);
  double p[3] = {0, 0, 0};
  int status = readPoint(nullptr, ig, base, pr, p);
  if (status == RTNORM) copy3(p, result);
  const double* got = status == RTNORM ? p : nullptr;
  if (corner) notifyPoint(kEndGetCorner, pr.c_str(), status, base, got);
  else notifyPoint(kEndGetPoint, pr.c_str(), status, got);
  return status;
}

}  // namespace

int hxedGetPoint(const ads_point base, const wchar_t* prompt, ads_point result) {
  if (!result) return RTERROR;
  return getPointEvented(base, prompt, result, false);
}

int hxedGetCorner(const ads_point base, const wchar_t* prompt, ads_point result) {
  if (!result || !base) return RTERROR;
  return getPointEvented(base, prompt, result, true);
}

int hxedGetDist(const ads_point base, const wchar_t* prompt, ads_real* result) {
  if (!result) return RTERROR;
  InitGet ig = takeInitGet();
  std::wstring pr = promptOr(prompt, L"Specify distance: ");
  HxUnits units = currentUnits();
  notifyInput(kBeginGetDistance, InputEventData{});
  int status = RTNORM;
  for (;;) {
    ReadAnswer a = readAnswer(pr);
    if (commonAnswer(a, ig, status)) break;
    if (a.text.empty()) continue;
    double d = 0;
    if (!hxParseDistance(a.text, units.lunits, d)) {
      HxTypedPoint tp;
      if (!hxParsePoint(a.text, units, tp)) {
        if (otherAnswer(a, ig, text::kNeedDistance, status)) break;
        continue;
      }
      double p1[3], p2[3];
      status = readLine(a, base, pr, p1, p2);
      if (status != RTNORM) break;
      d = pointDistance(p1, p2, ig.bits & RSG_2D);
    }
    if (!checkSign(d, ig)) continue;
    *result = d;
    status = RTNORM;
    break;
  }
  InputEventData dd;
  dd.status = status;
  dd.value = status == RTNORM ? *result : 0;
  notifyInput(kEndGetDistance, dd);
  return status;
}

int hxedGetAngle(const ads_point base, const wchar_t* prompt, ads_real* result) {
  return readAngle(base, prompt, result, kUserAngle);
}
int hxedGetOrient(const ads_point base, const wchar_t* prompt, ads_real* result) {
  return readAngle(base, prompt, result, kOrientation);
}
int hxedGetRawAngle(const ads_point base, const wchar_t* prompt, ads_real* result) {
  return readAngle(base, prompt, result, kRawAngle);
}

namespace {

int readInteger(const wchar_t* prompt, long long low, long long high, int* value, bool keepOnNone) {
  if (!value) return RTERROR;
  InitGet ig = takeInitGet();
  std::wstring pr = promptOr(prompt, L"Enter an integer: ");
  notifyInput(kBeginGetInteger, InputEventData{});
  int status = RTNORM;
  for (;;) {
    ReadAnswer a = readAnswer(pr);
    if (commonAnswer(a, ig, status)) break;
    if (a.text.empty()) continue;
    long long v = 0;
    if (!hxParseInt(a.text, v)) {
      if (otherAnswer(a, ig, text::kNeedInteger, status)) break;
      continue;
    }
    if (v < low || v > high) {
      print(odFormatWide(text::kNeedIntegerRange, int(low), int(high)));
      continue;
    }
    if (!checkSign(double(v), ig)) continue;
    *value = int(v);
    status = RTNORM;
    break;
  }
  (void)keepOnNone;
  InputEventData d;
  d.status = status;
  d.value = status == RTNORM ? *value : 0;
  notifyInput(kEndGetInteger, d);
  return status;
}

}  // namespace

int hxedGetInt(const wchar_t* prompt, int* result) { return readInteger(prompt, -32768, 32767, result, false); }

int hxedGetIntInRange(const wchar_t* prompt, int low, int high, int* value) {
  if (low > high) std::swap(low, high);
  return readInteger(prompt, low, high, value, true);
}

int hxedGetReal(const wchar_t* prompt, ads_real* result) {
  if (!result) return RTERROR;
  InitGet ig = takeInitGet();
  std::wstring pr = promptOr(prompt, L"Enter a number: ");
  notifyInput(kBeginGetReal, InputEventData{});
  int status = RTNORM;
  for (;;) {
    ReadAnswer a = readAnswer(pr);
    if (commonAnswer(a, ig, status)) break;
    if (a.text.empty()) continue;
    double v = 0;
    if (!hxParseReal(a.text, v)) {
      if (otherAnswer(a, ig, text::kNeedReal, status)) break;
      continue;
    }
    if (!checkSign(v, ig)) continue;
    *result = v;
    status = RTNORM;
    break;
  }
  InputEventData d;
  d.status = status;
  d.value = status == RTNORM ? *result : 0;
  notifyInput(kEndGetReal, d);
  return status;
}

namespace {

int readString(int allowSpaces, const wchar_t* prompt, std::wstring& out) {
  InitGet ig = takeInitGet();
  std::wstring pr = promptOr(prompt, L"Enter text: ");
  InputEventData b;
  b.prompt = pr.c_str();
  notifyInput(kBeginGetString, b);
  ReadAnswer a = readAnswer(pr, allowSpaces != 0);
  int status = RTNORM;
  if (a.cancelled) {
    status = RTCAN;
  } else {
    out = a.text;
    session().lastInput = a.text;
  }
  (void)ig;
  InputEventData d;
  d.status = status;
  d.text = out.c_str();
  notifyInput(kEndGetString, d);
  return status;
}

}  // namespace

int hxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result, size_t size) {
  if (!result || size == 0) return RTERROR;
  std::wstring t;
  int status = readString(allowSpaces, prompt, t);
  if (status != RTNORM) {
    result[0] = 0;
    return status;
  }
  return writeText(t, result, size);
}

int hxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result) {
  return hxedGetString(allowSpaces, prompt, result, 132);
}

int hxedGetFullString(int allowSpaces, const wchar_t* prompt, wchar_t*& result) {
  result = nullptr;
  std::wstring t;
  int status = readString(allowSpaces, prompt, t);
  if (status != RTNORM) return status;
  result = static_cast<wchar_t*>(odutNewBuffer((t.size() + 1) * sizeof(wchar_t)));
  if (!result) return RTERROR;
  std::wmemcpy(result, t.c_str(), t.size() + 1);
  return RTNORM;
}

int hxedGetKword(const wchar_t* prompt, wchar_t* result, size_t size) {
  if (!result || size == 0) return RTERROR;
  result[0] = 0;
  InitGet ig = takeInitGet();
  std::wstring pr = promptOr(prompt, L"");
  InputEventData b;
  b.prompt = pr.c_str();
  notifyInput(kBeginGetKeyword, b);
  int status = RTNORM;
  std::wstring answer;
  for (;;) {
    ReadAnswer a = readAnswer(pr);
    if (commonAnswer(a, ig, status)) {
      if (status == RTKWORD) {
        status = RTNORM;
        answer = session().lastInput;
      }
      break;
    }
    if (a.text.empty()) continue;
    if (ig.bits & RSG_OTHER) {
      answer = a.text;
      session().lastInput = a.text;
      status = RTNORM;
      break;
    }
    print(text::kNeedKeyword);
  }
  if (status == RTNORM) writeText(answer, result, size);
  InputEventData d;
  d.status = status;
  d.text = answer.c_str();
  notifyInput(kEndGetKeyword, d);
  return status;
}

int hxedGetKword(const wchar_t* prompt, wchar_t* result) { return hxedGetKword(prompt, result, 132); }

namespace {

// The middle button as the window messages tell it to the watchers.
void tellMiddleButton(bool down) {
  MSG m{};
  m.message = down ? 0x207 : 0x208;
  hxedWatchWinMsg(&m);
}

}  // namespace

int hxedGrRead(int track, int* type, resbuf* result) {
  if (!type || !result) return RTERROR;
  Session& s = session();
  if (s.middleHeld) {
    s.middleHeld = false;
    tellMiddleButton(false);
  }
  ReadAnswer a = readAnswer(L"");
  if (a.cancelled) return RTCAN;
  if (a.modifiers & kModMiddle) {
    s.middleHeld = true;
    tellMiddleButton(true);
  }
  HxTypedPoint tp;
  if (!a.text.empty() && hxParsePoint(a.text, currentUnits(), tp)) {
    double p[3];
    resolvePoint(tp, p);
    bool pick = (a.modifiers & kModPick) || !(track & 1);
    *type = pick ? 3 : 5;
    result->restype = RT3DPOINT;
    copy3(p, result->resval.rpoint);
    return RTNORM;
  }
  *type = 2;
  result->restype = RTSHORT;
  result->resval.rint = a.text.empty() ? 13 : OdInt16(a.text[0]);
  // The rest of a typed word stays for the next read, as keys do.
  if (a.text.size() > 1) {
    ReadAnswer rest = a;
    rest.text = a.text.substr(1);
    unreadAnswer(rest);
  }
  return RTNORM;
}

namespace hxed {

// Used by the jig: a point from an answer read already.
int readPointAnswer(const ReadAnswer& a, const double* baseUcs, const std::wstring& prompt, double out[3],
                    bool updateLastPoint) {
  InitGet none;
  return readPoint(&a, none, baseUcs, prompt, out, updateLastPoint);
}

}  // namespace hxed
