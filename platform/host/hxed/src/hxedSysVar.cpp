// System variables: the table, the stores of each home, computed
// variables, range checks, and the command-prompt form.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <map>
#include <vector>

#include "CLmSystem.h"
#include "Editor.h"
#include "OdString.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedParse.h"
#include "hxedSession.h"
#include "hxedSysVar.h"
#include "hxedTexts.h"
#include "HxEdCommandLine.h"
#include "HxEdViews.h"
#include "DbDatabase.h"

using namespace hxed;

namespace {

struct Value {
  HxVarType type = kHxVarShort;
  long long i = 0;
  double r = 0;
  double p[3] = {0, 0, 0};
  std::wstring s;
};

std::wstring upper(const wchar_t* name) { return OdString(name ? name : L"").makeUpper().trimLeft().trimRight().str(); }

struct Stores {
  std::map<std::wstring, Value> session;
  std::map<std::wstring, Value> profile;
  std::map<const void*, std::map<std::wstring, Value>> drawing;
};
Stores& stores() {
  static Stores s;
  return s;
}

bool parseValue(HxVarType type, const std::wstring& text, Value& v) {
  v.type = type;
  switch (type) {
    case kHxVarShort:
    case kHxVarLong: {
      long long x = 0;
      if (!hxParseInt(text, x)) return false;
      v.i = x;
      return true;
    }
    case kHxVarReal:
      return hxParseReal(text, v.r);
    case kHxVarString:
      v.s = text;
      return true;
    case kHxVarPoint2d:
    case kHxVarPoint3d: {
      std::vector<std::wstring> parts;
      size_t start = 0;
      for (;;) {
        size_t comma = text.find(L',', start);
        parts.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos) break;
        start = comma + 1;
      }
      if (parts.size() < 2 || parts.size() > 3) return false;
      double c[3] = {0, 0, 0};
      for (size_t k = 0; k < parts.size(); ++k)
        if (!hxParseReal(parts[k], c[k])) return false;
      std::copy(c, c + 3, v.p);
      return true;
    }
  }
  return false;
}

Value defaultOf(const HxSysVarDef& d) {
  Value v;
  v.type = d.type;
  parseValue(d.type, d.defaultValue ? d.defaultValue : L"", v);
  return v;
}

void toResbuf(const Value& v, resbuf* rb) {
  switch (v.type) {
    case kHxVarShort:
      rb->restype = RTSHORT;
      rb->resval.rint = OdInt16(v.i);
      break;
    case kHxVarLong:
      rb->restype = RTLONG;
      rb->resval.rlong = OdInt32(v.i);
      break;
    case kHxVarReal:
      rb->restype = RTREAL;
      rb->resval.rreal = v.r;
      break;
    case kHxVarString:
      rb->restype = RTSTR;
      rb->resval.rstring = odutNewString(v.s.c_str());
      break;
    case kHxVarPoint2d:
      rb->restype = RTPOINT;
      rb->resval.rpoint[0] = v.p[0];
      rb->resval.rpoint[1] = v.p[1];
      rb->resval.rpoint[2] = 0;
      break;
    case kHxVarPoint3d:
      rb->restype = RT3DPOINT;
      std::copy(v.p, v.p + 3, rb->resval.rpoint);
      break;
  }
}

// Reads a result buffer as a value of the variable's type; numbers convert
// between the integer and real types when nothing is lost.
bool fromResbuf(const resbuf* rb, HxVarType type, Value& v) {
  if (!rb) return false;
  v.type = type;
  double num = 0;
  bool isNum = true;
  switch (rb->restype) {
    case RTSHORT: num = rb->resval.rint; break;
    case RTLONG: num = rb->resval.rlong; break;
    case RTREAL:
    case RTANG:
    case RTORINT: num = rb->resval.rreal; break;
    default: isNum = false;
  }
  switch (type) {
    case kHxVarShort:
    case kHxVarLong:
      if (!isNum || num != std::floor(num)) return false;
      if (type == kHxVarShort && (num < -32768 || num > 32767)) return false;
      if (num < -2147483648.0 || num > 2147483647.0) return false;
      v.i = (long long)num;
      return true;
    case kHxVarReal:
      if (!isNum) return false;
      v.r = num;
      return true;
    case kHxVarString:
      if (rb->restype != RTSTR) return false;
      v.s = rb->resval.rstring ? rb->resval.rstring : L"";
      return true;
    case kHxVarPoint2d:
    case kHxVarPoint3d:
      if (rb->restype != RTPOINT && rb->restype != RT3DPOINT) return false;
      std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, v.p);
      if (rb->restype == RTPOINT || type == kHxVarPoint2d) v.p[2] = 0;
      return true;
  }
  return false;
}

// The numeric range of a variable: "a..b" (with a note after it), ">0",
// ">=0", "not 0"; descriptive ranges check nothing.
struct Range {
  bool has = false;
  double lo = -1e308, hi = 1e308;
  bool loOpen = false, notZero = false;
};
Range rangeOf(const HxSysVarDef& d) {
  Range r;
  std::wstring t = d.range ? d.range : L"";
  if (t == L">0") return r.has = true, r.lo = 0, r.loOpen = true, r;
  if (t == L">=0") return r.has = true, r.lo = 0, r;
  if (t == L"not 0") return r.has = true, r.notZero = true, r;
  size_t dots = t.find(L"..");
  if (dots == std::wstring::npos) return r;
  size_t end = t.find(L' ', dots);
  double lo = 0, hi = 0;
  if (!hxParseReal(t.substr(0, dots), lo) || !hxParseReal(t.substr(dots + 2, end == std::wstring::npos ? end : end - dots - 2), hi))
    return r;
  r.has = true;
  r.lo = lo;
  r.hi = hi;
  return r;
}

std::wstring numText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return odFormatWide(L"%lld", (long long)v);
  return odFormatWide(L"%g", v);
}

bool inRange(const HxSysVarDef& d, const Value& v, OdString* error) {
  if (d.type != kHxVarShort && d.type != kHxVarLong && d.type != kHxVarReal) return true;
  Range r = rangeOf(d);
  if (!r.has) return true;
  double x = d.type == kHxVarReal ? v.r : double(v.i);
  bool ok = !(x < r.lo || x > r.hi || (r.loOpen && x <= r.lo) || (r.notZero && x == 0));
  if (!ok && error) *error = OdString(numText(r.lo) + L"_" + numText(r.hi));
  return ok;
}

std::map<std::wstring, Value>* storeFor(HxVarHome home) {
  Stores& s = stores();
  switch (home) {
    case kHxVarSession: return &s.session;
    case kHxVarProfile: return &s.profile;
    case kHxVarDrawing: return &s.drawing[drawingKey()];
  }
  return nullptr;
}

// Julian day with the fraction of the day, as DATE reads.
double julianNow(bool utc) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tmv{};
  if (utc)
    gmtime_r(&t, &tmv);
  else
    localtime_r(&t, &tmv);
  double ms = double(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  int y = tmv.tm_year + 1900, m = tmv.tm_mon + 1, dd = tmv.tm_mday;
  int a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  long jdn = dd + (153 * mm + 2) / 5 + 365L * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
  double frac = (tmv.tm_hour * 3600.0 + tmv.tm_min * 60.0 + tmv.tm_sec + ms / 1000.0) / 86400.0;
  return double(jdn) + frac;
}

int cmdActive() {
  const Session& s = session();
  int bits = 0;
  if (!s.running.empty()) bits |= 1;
  for (const auto& r : s.running) {
    if (r.transparent) bits |= 2;
    if (r.source == kHxInputScript) bits |= 4;
    if (r.source == kHxInputLisp) bits |= 32;
    if (r.source == kHxInputCode) bits |= 64;
  }
  if (s.scriptDepth > 0) bits |= 4;
  if (s.lispDepth > 0 || hxedLispActive()) bits |= 32;
  return bits;
}

bool inLayout() {
  OdDbDatabase* db = hxed::currentDatabase();
  return db && !db->getTILEMODE();
}

// Variables the host computes when they are read.
bool computed(const std::wstring& n, resbuf* rb) {
  auto setShort = [&](int v) {
    rb->restype = RTSHORT;
    rb->resval.rint = OdInt16(v);
    return true;
  };
  auto setString = [&](const std::wstring& v) {
    rb->restype = RTSTR;
    rb->resval.rstring = odutNewString(v.c_str());
    return true;
  };
  auto setReal = [&](double v) {
    rb->restype = RTREAL;
    rb->resval.rreal = v;
    return true;
  };
  if (n == L"CMDACTIVE") return setShort(cmdActive());
  // In a layout CVPORT is the number of its active viewport.
  if (n == L"CVPORT" && inLayout()) return setShort(hxedCurrentVPortNumber());
  if (graphicsVar(n, rb)) return true;
  int err = 0;
  if (n == L"ERRNO" && dbGetErrno(err)) return setShort(err);
  int undoCtl = 0;
  if (n == L"UNDOCTL" && dbGetUndoCtl(undoCtl)) return setShort(undoCtl);
  if (n == L"CMDNAMES") {
    std::wstring names;
    for (const auto& r : session().running) names += (names.empty() ? L"" : L"'") + r.name;
    return setString(OdString(names).makeUpper().str());
  }
  if (n == L"LASTPROMPT") return setString(lastPrompt());
  if (n == L"DATE") return setReal(julianNow(false));
  if (n == L"TDUCREATE" || n == L"TDUUPDATE") return false;
  if (n == L"CDATE") {
    std::time_t t = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    double v = (tmv.tm_year + 1900) * 10000.0 + (tmv.tm_mon + 1) * 100.0 + tmv.tm_mday +
               (tmv.tm_hour * 10000.0 + tmv.tm_min * 100.0 + tmv.tm_sec) / 1e6;
    return setReal(v);
  }
  if (n == L"MILLISECS") {
    rb->restype = RTLONG;
    rb->resval.rlong = OdInt32(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count() &
                               0x7FFFFFFF);
    return true;
  }
  if (n == L"DWGNAME" || n == L"DWGPREFIX" || n == L"DWGTITLED") {
    std::wstring file = documentFileName();
    if (n == L"DWGTITLED") return setShort(file.empty() ? 0 : 1);
    if (file.empty()) return false;  // untitled: the table's default name
    size_t slash = file.find_last_of(L"/\\");
    std::wstring folder = slash == std::wstring::npos ? L"" : file.substr(0, slash + 1);
    return setString(n == L"DWGNAME" ? file.substr(slash == std::wstring::npos ? 0 : slash + 1) : folder);
  }
  if (n == L"DBMOD") {
    int m = documentModified();
    if (m < 0) return false;
    return setShort(m);
  }
  return false;
}

// Any value of a variable, without computed values of the registry.
int readVar(const std::wstring& n, resbuf* value) {
  if (computed(n, value)) return RTNORM;
  const HxSysVarDef* d = hxedFindSysVar(n.c_str());
  if ((!d || d->home == kHxVarDrawing) && dbHasVar(n)) return dbGetVar(n, value) ? RTNORM : RTERROR;
  if (!d) return RTERROR;
  auto* store = storeFor(d->home);
  auto it = store->find(n);
  toResbuf(it != store->end() ? it->second : defaultOf(*d), value);
  return RTNORM;
}

int writeVar(const std::wstring& n, const resbuf* value, OdString* error, bool forced) {
  if (n.empty() || !value) return RTERROR;
  if (CLmSystem* sys = CLmSystem::instance())
    if (sys->sysVarCallback(n.c_str())) {
      if (error) *error = L"read only";
      return RTERROR;
    }
  const HxSysVarDef* d = hxedFindSysVar(n.c_str());
  if (!d) {
    if (dbHasVar(n)) return dbSetVar(n, value);
    if (error) *error = L"unknown";
    return RTERROR;
  }
  if (d->readOnly && !forced) {
    if (error) *error = L"read only";
    return RTERROR;
  }
  Value v;
  if (!fromResbuf(value, d->type, v)) {
    if (error) *error = L"type";
    return RTERROR;
  }
  if (!inRange(*d, v, error)) return RTERROR;
  // In a layout CVPORT makes the viewport of that number active.
  if (n == L"CVPORT" && inLayout()) {
    OdDbObjectId vp = hxedVPortOfNumber(int(v.i));
    if (vp.isNull() || hxedSetCurrentVPort(vp) != RTNORM) {
      if (error) *error = L"no such viewport";
      return RTERROR;
    }
    return RTNORM;
  }
  // ERRNO belongs to the working database, where the libraries set it.
  if (n == L"ERRNO") dbSetErrno(int(v.i));
  // UNDOCTL is the current drawing's undo setting; the table's value
  // stands only while no drawing is open.
  if (n == L"UNDOCTL" && dbSetUndoCtl(int(v.i))) return RTNORM;
  if (d->home == kHxVarDrawing && dbHasVar(n)) {
    resbuf rb{};
    toResbuf(v, &rb);
    int r = dbSetVar(n, &rb);
    if (rb.restype == RTSTR) odutDelString(rb.resval.rstring);
    return r;
  }
  (*storeFor(d->home))[n] = v;
  return RTNORM;
}

std::wstring formatValue(const resbuf& rb, bool quoteStrings) {
  int prec = varShort(L"LUPREC", 4);
  switch (rb.restype) {
    case RTSHORT: return odFormatWide(L"%d", rb.resval.rint);
    case RTLONG: return odFormatWide(L"%d", rb.resval.rlong);
    case RTREAL: return hxFormatReal(rb.resval.rreal, prec);
    case RTSTR: {
      std::wstring s = rb.resval.rstring ? rb.resval.rstring : L"";
      return quoteStrings ? L"\"" + s + L"\"" : s;
    }
    case RTPOINT:
      return hxFormatReal(rb.resval.rpoint[0], prec) + L"," + hxFormatReal(rb.resval.rpoint[1], prec);
    case RT3DPOINT:
      return hxFormatReal(rb.resval.rpoint[0], prec) + L"," + hxFormatReal(rb.resval.rpoint[1], prec) + L"," +
             hxFormatReal(rb.resval.rpoint[2], prec);
  }
  return L"";
}

}  // namespace

const HxSysVarDef* hxedFindSysVar(const wchar_t* name) {
  if (!name) return nullptr;
  std::wstring n = upper(name);
  size_t count = 0;
  const HxSysVarDef* t = hxedSysVarTable(&count);
  const HxSysVarDef* end = t + count;
  const HxSysVarDef* it =
      std::lower_bound(t, end, n, [](const HxSysVarDef& d, const std::wstring& key) { return key.compare(d.name) > 0; });
  return it != end && n == it->name ? it : nullptr;
}

int hxedGetVar(const wchar_t* name, resbuf* value) {
  if (!name || !value) return RTERROR;
  std::wstring n = upper(name);
  if (n.empty()) return RTERROR;
  if (CLmSystem* sys = CLmSystem::instance())
    if (CLmSystem::SysVarCallback cb = sys->sysVarCallback(n.c_str())) {
      resbuf* rb = cb();
      if (!rb) return RTERROR;
      odutCopyRb(value, rb);
      value->rbnext = nullptr;
      odutRelRb(rb);
      return RTNORM;
    }
  return readVar(n, value);
}

int hxedGetVarEx(const wchar_t* name, resbuf* value, OdDbDatabase*) { return hxedGetVar(name, value); }

int hxedSetVarEx(const wchar_t* name, const resbuf* value, OdString* errorText, bool forced) {
  std::wstring n = upper(name);
  int r = writeVar(n, value, errorText, forced);
  // Editor reactors hear of every setting made through the editor; the
  // host's own bookkeeping (forced writes such as ERRNO) is not announced.
  if (!forced && !n.empty()) odedEditor()->fire_sysVarChanged(n.c_str(), r == RTNORM);
  return r;
}

int hxedSetVarEx(const wchar_t* name, const resbuf* value, bool forced) {
  return hxedSetVarEx(name, value, nullptr, forced);
}

int hxedSetVar(const wchar_t* name, const resbuf* value) { return hxedSetVarEx(name, value, nullptr, false); }

bool hxedHasVar(const wchar_t* name) {
  std::wstring n = upper(name);
  if (n.empty()) return false;
  if (hxedFindSysVar(n.c_str())) return true;
  if (CLmSystem* sys = CLmSystem::instance())
    if (sys->sysVarCallback(n.c_str())) return true;
  return dbHasVar(n);
}

OdString hxedGetVarS(const wchar_t* name) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) != RTNORM) return OdString();
  OdString s = rb.restype == RTSTR ? OdString(rb.resval.rstring ? rb.resval.rstring : L"")
                                   : OdString(formatValue(rb, false));
  if (rb.restype == RTSTR) odutDelString(rb.resval.rstring);
  return s;
}

int hxedGetVarI(const wchar_t* name, int defaultValue) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) != RTNORM) return defaultValue;
  switch (rb.restype) {
    case RTSHORT: return rb.resval.rint;
    case RTLONG: return rb.resval.rlong;
    case RTREAL: return int(rb.resval.rreal);
    case RTSTR: odutDelString(rb.resval.rstring); break;
  }
  return defaultValue;
}

double hxedGetVarR(const wchar_t* name, double defaultValue) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) != RTNORM) return defaultValue;
  switch (rb.restype) {
    case RTSHORT: return rb.resval.rint;
    case RTLONG: return rb.resval.rlong;
    case RTREAL: return rb.resval.rreal;
    case RTSTR: odutDelString(rb.resval.rstring); break;
  }
  return defaultValue;
}

bool hxedGetVarB(const wchar_t* name) { return hxedGetVarI(name, 0) != 0; }

int hxedSetVarI(const wchar_t* name, int value) {
  const HxSysVarDef* d = hxedFindSysVar(name);
  resbuf rb{};
  if (d && d->type == kHxVarReal) {
    rb.restype = RTREAL;
    rb.resval.rreal = value;
  } else if (d && d->type == kHxVarLong) {
    rb.restype = RTLONG;
    rb.resval.rlong = value;
  } else {
    rb.restype = RTSHORT;
    rb.resval.rint = OdInt16(value);
  }
  return hxedSetVar(name, &rb);
}

int hxedSetVarR(const wchar_t* name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  return hxedSetVar(name, &rb);
}

int hxedSetVarS(const wchar_t* name, const wchar_t* value) {
  resbuf rb{};
  rb.restype = RTSTR;
  rb.resval.rstring = const_cast<wchar_t*>(value ? value : L"");
  return hxedSetVar(name, &rb);
}

namespace hxed {

int varShort(const wchar_t* name, int defaultValue) { return hxedGetVarI(name, defaultValue); }

double varReal(const wchar_t* name, double defaultValue) { return hxedGetVarR(name, defaultValue); }

bool varPoint(const wchar_t* name, double out[3]) {
  resbuf rb{};
  if (hxedGetVar(name, &rb) != RTNORM) return false;
  if (rb.restype == RTSTR) {
    odutDelString(rb.resval.rstring);
    return false;
  }
  if (rb.restype != RTPOINT && rb.restype != RT3DPOINT) return false;
  std::copy(rb.resval.rpoint, rb.resval.rpoint + 3, out);
  if (rb.restype == RTPOINT) out[2] = 0;
  return true;
}

void setVarPoint(const wchar_t* name, const double p[3]) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  std::copy(p, p + 3, rb.resval.rpoint);
  hxedSetVarEx(name, &rb, true);
}

void setVarShortQuiet(const wchar_t* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = OdInt16(value);
  hxedSetVarEx(name, &rb, true);
}

void resetVariables() {
  stores().session.clear();
  stores().profile.clear();
  stores().drawing.clear();
}

void lastPoint(double ucs[3]) {
  if (!varPoint(L"LASTPOINT", ucs)) ucs[0] = ucs[1] = ucs[2] = 0;
}

void setLastPoint(const double ucs[3]) { setVarPoint(L"LASTPOINT", ucs); }

// A variable typed at the command prompt: shown, and set from the next
// answer unless it is read-only; Enter keeps the value.
int variableAtPrompt(const std::wstring& typed) {
  std::wstring n = upper(typed.c_str());
  resbuf cur{};
  if (hxedGetVar(n.c_str(), &cur) != RTNORM) return RTERROR;
  std::wstring shown = formatValue(cur, true);
  HxVarType type = kHxVarShort;
  switch (cur.restype) {
    case RTLONG: type = kHxVarLong; break;
    case RTREAL: type = kHxVarReal; break;
    case RTSTR: type = kHxVarString; odutDelString(cur.resval.rstring); break;
    case RTPOINT: type = kHxVarPoint2d; break;
    case RT3DPOINT: type = kHxVarPoint3d; break;
  }
  const HxSysVarDef* d = hxedFindSysVar(n.c_str());
  bool readOnly = (d && d->readOnly) || (CLmSystem::instance() && CLmSystem::instance()->sysVarCallback(n.c_str()));
  if (readOnly) {
    print(odFormatWide(text::kVarReadOnly, n.c_str(), shown.c_str()));
    return RTNORM;
  }
  bool isAngle = d && d->range && std::wcsstr(d->range, L"angle");
  std::wstring prompt = odFormatWide(text::kVarNewValue, n.c_str(), shown.c_str());
  for (;;) {
    ReadAnswer a = readAnswer(prompt, type == kHxVarString);
    if (a.cancelled) return RTCAN;
    if (a.text.empty()) return RTNORM;
    Value v;
    bool ok = false;
    if (isAngle) {
      double dir = 0;
      bool absolute = false;
      ok = hxParseAngle(a.text, currentUnits().aunits, dir, absolute);
      v.type = kHxVarReal;
      v.r = dir;
    } else if (type == kHxVarReal) {
      v.type = kHxVarReal;
      ok = hxParseDistance(a.text, currentUnits().lunits, v.r);
    } else if (type == kHxVarPoint2d || type == kHxVarPoint3d) {
      HxTypedPoint tp;
      ok = hxParsePoint(a.text, currentUnits(), tp) && !tp.relative;
      v.type = type;
      v.p[0] = tp.x;
      v.p[1] = tp.y;
      v.p[2] = tp.z;
    } else {
      ok = parseValue(type, a.text, v);
    }
    if (!ok) {
      print(odFormatWide(text::kVarBadValue, n.c_str()));
      continue;
    }
    resbuf rb{};
    toResbuf(v, &rb);
    OdString error;
    int r = hxedSetVarEx(n.c_str(), &rb, &error, false);
    if (rb.restype == RTSTR) odutDelString(rb.resval.rstring);
    if (r == RTNORM) return RTNORM;
    int sep = error.find(L'_');
    if (sep > 0)
      print(odFormatWide(text::kVarOutOfRange, error.left(sep).c_str(), error.mid(sep + 1).c_str()));
    else
      print(odFormatWide(text::kVarBadValue, n.c_str()));
  }
}

}  // namespace hxed

// Profile variables live in the profile's "Variables" section as text.
void hxedLoadProfileVariables() {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return;
  size_t count = 0;
  const HxSysVarDef* t = hxedSysVarTable(&count);
  const wchar_t* kMissing = L"\x01";
  for (size_t i = 0; i < count; ++i) {
    if (t[i].home != kHxVarProfile || t[i].readOnly) continue;
    std::wstring text = sys->getProfileString(L"Variables", t[i].name, kMissing);
    if (text == kMissing) continue;
    Value v;
    // A value the host cannot read or that is out of range is left out.
    if (parseValue(t[i].type, text, v) && inRange(t[i], v, nullptr)) stores().profile[t[i].name] = v;
  }
}

void hxedSaveProfileVariables() {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return;
  for (const auto& [name, v] : stores().profile) {
    resbuf rb{};
    toResbuf(v, &rb);
    std::wstring text = rb.restype == RTSTR ? std::wstring(rb.resval.rstring ? rb.resval.rstring : L"")
                                            : rb.restype == RTREAL ? odFormatWide(L"%.17g", rb.resval.rreal)
                                            : rb.restype == RTPOINT || rb.restype == RT3DPOINT
                                                ? odFormatWide(L"%.17g,%.17g,%.17g", rb.resval.rpoint[0],
                                                               rb.resval.rpoint[1], rb.resval.rpoint[2])
                                                : formatValue(rb, false);
    if (rb.restype == RTSTR) odutDelString(rb.resval.rstring);
    sys->writeProfileString(L"Variables", name.c_str(), text.c_str());
  }
}
