// The host's editor seen from LISP: system variables, running commands,
// user input and selection sets.
#include "LispBuiltinsHost.h"

#include <cwchar>
#include <cwctype>

#include "LispInterp.h"
#include "LispResbuf.h"
#include "hxed.h"

// The selection functions are reached weakly: until the editor offers
// them, their LISP functions report that they are not available.
int hxedEntSel(const wchar_t* prompt, ads_name entity, ads_point point) __attribute__((weak));
int hxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result)
    __attribute__((weak));
int hxedSSFree(const ads_name set) __attribute__((weak));
int hxedSSAdd(const ads_name entity, const ads_name set, ads_name result) __attribute__((weak));
int hxedSSDel(const ads_name entity, const ads_name set) __attribute__((weak));
int hxedSSName(const ads_name set, OdInt32 index, ads_name entity) __attribute__((weak));
int hxedSSLength(const ads_name set, OdInt32* length) __attribute__((weak));
int hxedSSSetFirst(const ads_name pickSet, const ads_name unused) __attribute__((weak));

namespace hxlisp {

namespace {

const size_t kAnswerSize = 2048;

int (*const ssLengthFn)(const ads_name, OdInt32*) = hxedSSLength;

template <class Fn>
Fn* need(Args& a, Fn* fn) {
  if (!fn) fail(L"function not available: " + std::wstring(a.fn.name));
  return fn;
}

// The value of a variable or an input read into one buffer.
Ref bufferValue(Interp& in, resbuf& rb) {
  resbuf* copy = odutNewRb(RTNONE);
  if (!copy) throw LispError(L"insufficient memory");
  *copy = rb;  // takes over a text the host left in the buffer
  copy->rbnext = nullptr;
  ResbufChain owned(copy);
  return firstValue(in, copy);
}

Ref fGetvar(Interp& in, Args& a) {
  auto fn = hxedGetVar;
  resbuf rb{};
  if (fn(a.string(0).c_str(), &rb) != RTNORM) return Ref();
  return bufferValue(in, rb);
}

Ref fSetvar(Interp&, Args& a) {
  auto fn = hxedSetVar;
  const std::wstring& name = a.string(0);
  const Ref& v = a[1];
  if (v.is(Type::Cons)) {
    double pt[3];
    if (!valueToPoint(v, pt)) a.badType(L"2D/3D point", 1);
  } else if (!isNumber(v) && !v.is(Type::Str)) {
    a.badType(L"numberp", 1);
  }
  ResbufChain value;
  appendArgument(value, v);
  int r = fn(name.c_str(), value.head());
  if (r != RTNORM && v.is(Type::Int)) {
    // An integer given for a real variable.
    resbuf real{};
    real.restype = RTREAL;
    real.resval.rreal = numValue(v);
    r = fn(name.c_str(), &real);
  }
  if (r != RTNORM) fail(L"variable setting rejected: " + toText(a[0], true) + L" " + toText(v, true));
  return v;
}

Ref fCommand(Interp&, Args& a) {
  auto fn = hxedCmd;
  ResbufChain args;
  for (size_t i = 0; i < a.size(); ++i) {
    const Ref& v = a[i];
    if (v.is(Type::Cons)) {
      double pt[3];
      if (!valueToPoint(v, pt)) a.badType(L"command argument", i);
    } else if (v.is(Type::Subr) || v.is(Type::Usubr) || v.is(Type::Exsubr)) {
      a.badType(L"command argument", i);
    }
    if (v.nil()) continue;  // nil answers nothing
    appendArgument(args, v);
  }
  int r = fn(args.head());
  if (r == RTCAN) fail(L"Function cancelled");
  return Ref();
}

// Status of an input function as LISP sees it.
Ref inputResult(Interp&, Args& a, int status, Ref value) {
  switch (status) {
    case RTNORM: return value;
    case RTCAN: fail(L"Function cancelled");
    case RTKWORD: {
      wchar_t buf[kAnswerSize] = {0};
      hxedGetInput(buf, kAnswerSize);
      buf[kAnswerSize - 1] = 0;
      return mkStr(buf);
    }
    default: return Ref();
  }
}

// Optional base point and prompt, in either order.
const wchar_t* pointAndPrompt(Args& a, double base[3], bool* hasBase) {
  const wchar_t* prompt = nullptr;
  *hasBase = false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].is(Type::Str)) prompt = a[i].as<StrObj>()->value.c_str();
    else if (a[i]) *hasBase = (a.point(i, base), true);
  }
  return prompt;
}

const wchar_t* promptArg(Args& a, size_t i) { return a.has(i) && a[i] ? a.string(i).c_str() : nullptr; }

Ref fGetpoint(Interp& in, Args& a) {
  auto fn = hxedGetPoint;
  double base[3] = {0, 0, 0}, pt[3] = {0, 0, 0};
  bool hasBase = false;
  const wchar_t* prompt = pointAndPrompt(a, base, &hasBase);
  int r = fn(hasBase ? base : nullptr, prompt, pt);
  return inputResult(in, a, r, r == RTNORM ? pointValue(pt, true) : Ref());
}

Ref fGetdist(Interp& in, Args& a) {
  auto fn = hxedGetDist;
  double base[3] = {0, 0, 0}, d = 0;
  bool hasBase = false;
  const wchar_t* prompt = pointAndPrompt(a, base, &hasBase);
  int r = fn(hasBase ? base : nullptr, prompt, &d);
  return inputResult(in, a, r, r == RTNORM ? mkReal(d) : Ref());
}

Ref fGetreal(Interp& in, Args& a) {
  auto fn = hxedGetReal;
  double d = 0;
  int r = fn(promptArg(a, 0), &d);
  return inputResult(in, a, r, r == RTNORM ? mkReal(d) : Ref());
}

Ref fGetint(Interp& in, Args& a) {
  auto fn = hxedGetInt;
  int v = 0;
  int r = fn(promptArg(a, 0), &v);
  return inputResult(in, a, r, r == RTNORM ? mkInt(v) : Ref());
}

Ref fGetstring(Interp& in, Args& a) {
  auto fn = [](int spaces, const wchar_t* prompt, wchar_t* buf, size_t size) {
    return hxedGetString(spaces, prompt, buf, size);
  };
  // (getstring [allow-spaces] [prompt])
  int spaces = 0;
  const wchar_t* prompt = nullptr;
  if (a.size() == 2) {
    spaces = a[0] ? 1 : 0;
    prompt = promptArg(a, 1);
  } else if (a.size() == 1) {
    if (a[0].is(Type::Str)) prompt = a[0].as<StrObj>()->value.c_str();
    else spaces = a[0] ? 1 : 0;
  }
  std::wstring buf(kAnswerSize, L'\0');
  int r = fn(spaces, prompt, buf.data(), kAnswerSize);
  buf.resize(std::wcslen(buf.c_str()));
  return inputResult(in, a, r, r == RTNORM ? mkStr(buf) : Ref());
}

Ref fGetkword(Interp& in, Args& a) {
  auto fn = [](const wchar_t* prompt, wchar_t* buf, size_t size) { return hxedGetKword(prompt, buf, size); };
  wchar_t buf[kAnswerSize] = {0};
  int r = fn(promptArg(a, 0), buf, kAnswerSize);
  buf[kAnswerSize - 1] = 0;
  return inputResult(in, a, r, r == RTNORM ? mkStr(buf) : Ref());
}

Ref fInitget(Interp&, Args& a) {
  auto fn = hxedInitGet;
  int bits = 0;
  const wchar_t* keywords = nullptr;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].is(Type::Str)) keywords = a[i].as<StrObj>()->value.c_str();
    else bits = a.integer(i);
  }
  fn(bits, keywords);
  return Ref();
}

Ref fEntsel(Interp& in, Args& a) {
  auto fn = need(a, hxedEntSel);
  ads_name e = {0, 0};
  double pt[3] = {0, 0, 0};
  int r = fn(promptArg(a, 0), e, pt);
  if (r != RTNORM) return inputResult(in, a, r, Ref());
  return cons(mkName(Type::Ename, e), cons(pointValue(pt, true), Ref()));
}

bool isFilter(const Ref& v) {
  return v.is(Type::Cons) && car(v).is(Type::Cons) && car(car(v)).is(Type::Int);
}

bool modeTakesPolygon(const std::wstring& mode) {
  std::wstring m = mode;
  if (!m.empty() && m[0] == L'_') m.erase(0, 1);
  for (auto& c : m) c = wchar_t(std::towupper(wint_t(c)));
  return m == L"WP" || m == L"CP" || m == L"F";
}

Ref fSsget(Interp&, Args& a) {
  auto fn = need(a, hxedSSGet);
  // (ssget [mode] [point1 [point2]] [filter])
  size_t i = 0;
  const wchar_t* mode = nullptr;
  std::wstring modeText;
  if (a.has(i) && a[i].is(Type::Str)) {
    modeText = a.string(i++);
    mode = modeText.c_str();
  }
  double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 0};
  const void* pt1 = nullptr;
  const void* pt2 = nullptr;
  ResbufChain polygon, filter;
  if (a.has(i) && !isFilter(a[i]) && modeTakesPolygon(modeText)) {
    for (Ref p = a.list(i); p.is(Type::Cons); p = cdr(p)) {
      double q[3];
      if (!valueToPoint(car(p), q)) badType(L"2D/3D point", car(p));
      resbuf* rb = polygon.add(RT3DPOINT);
      for (int k = 0; k < 3; ++k) rb->resval.rpoint[k] = q[k];
    }
    pt1 = polygon.head();
    ++i;
  } else {
    if (a.has(i) && !isFilter(a[i]) && a[i]) {
      a.point(i++, p1);
      pt1 = p1;
    }
    if (a.has(i) && !isFilter(a[i]) && a[i]) {
      a.point(i++, p2);
      pt2 = p2;
    }
  }
  if (a.has(i)) listToDxf(filter, a.list(i++));
  if (a.has(i)) fail(L"too many arguments");
  ads_name set = {0, 0};
  if (fn(mode, pt1, pt2, filter.head(), set) != RTNORM) return Ref();
  return mkName(Type::Pickset, set);
}

Ref fSslength(Interp&, Args& a) {
  auto fn = need(a, ssLengthFn);
  OdInt32 n = 0;
  if (fn(a.pickset(0), &n) != RTNORM) return Ref();
  return mkInt(n);
}

Ref fSsname(Interp&, Args& a) {
  auto fn = need(a, hxedSSName);
  const int32_t* set = a.pickset(0);
  int32_t index = a.integer(1);
  ads_name e = {0, 0};
  if (fn(set, index, e) != RTNORM) return Ref();
  return mkName(Type::Ename, e);
}

Ref fSsadd(Interp&, Args& a) {
  auto fn = need(a, hxedSSAdd);
  const int32_t* e = a.has(0) && a[0] ? a.ename(0) : nullptr;
  const int32_t* set = a.has(1) && a[1] ? a.pickset(1) : nullptr;
  ads_name result = {0, 0};
  if (fn(e, set, result) != RTNORM) return Ref();
  // Adding to a set gives that same set back.
  return set ? a[1] : mkName(Type::Pickset, result);
}

Ref fSsdel(Interp&, Args& a) {
  auto fn = need(a, hxedSSDel);
  return fn(a.ename(0), a.pickset(1)) == RTNORM ? a[1] : Ref();
}

// (sssetfirst gripset pickset): the pickfirst set becomes pickset (nil
// clears it); the answer is the list of the two arguments.
Ref fSssetfirst(Interp&, Args& a) {
  auto fn = need(a, hxedSSSetFirst);
  const int32_t* set = a.has(1) && a[1] ? a.pickset(1) : nullptr;
  if (fn(set, nullptr) != RTNORM) return Ref();
  return cons(a.has(0) ? a[0] : Ref(), cons(a.has(1) ? a[1] : Ref(), Ref()));
}

const Builtin kHost[] = {
    {L"GETVAR", fGetvar, 1, 1},       {L"SETVAR", fSetvar, 2, 2},     {L"COMMAND", fCommand, 0, -1},
    {L"GETPOINT", fGetpoint, 0, 2},   {L"GETDIST", fGetdist, 0, 2},   {L"GETREAL", fGetreal, 0, 1},
    {L"GETINT", fGetint, 0, 1},       {L"GETSTRING", fGetstring, 0, 2}, {L"GETKWORD", fGetkword, 0, 1},
    {L"INITGET", fInitget, 0, 2},     {L"ENTSEL", fEntsel, 0, 1},     {L"SSGET", fSsget, 0, 4},
    {L"SSLENGTH", fSslength, 1, 1},   {L"SSNAME", fSsname, 2, 2},     {L"SSADD", fSsadd, 0, 2},
    {L"SSDEL", fSsdel, 2, 2},
    {L"SSSETFIRST", fSssetfirst, 1, 2},
};

void freeSet(const int32_t name[2]) {
  if (hxedSSFree) hxedSSFree(name);
}

}  // namespace

void addHostBuiltins(Interp& in) {
  in.addBuiltins(kHost, sizeof kHost / sizeof kHost[0]);
  setPicksetFree(&freeSet);
}

void installHostEvaluator(HxLispEvaluator evaluator) { hxedSetLispEvaluator(evaluator); }

}  // namespace hxlisp
