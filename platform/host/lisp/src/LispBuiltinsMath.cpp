// Arithmetic and comparison. Integers are 32-bit and wrap on overflow;
// an operation with a real gives a real.
#include <cmath>

#include "LispInterp.h"

namespace hxlisp {

namespace {

int32_t wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

bool allInts(Args& a) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (!isNumber(a[i])) a.badType(L"numberp", i);
    if (!a[i].is(Type::Int)) return false;
  }
  return true;
}

int32_t iv(Args& a, size_t i) { return a[i].as<IntObj>()->value; }

[[noreturn]] void undefinedFor(const Ref& v) { fail(L"function undefined for argument: " + toText(v, true)); }

Ref fPlus(Interp&, Args& a) {
  if (allInts(a)) {
    int32_t r = 0;
    for (size_t i = 0; i < a.size(); ++i) r = wrap(int64_t(r) + iv(a, i));
    return mkInt(r);
  }
  double r = 0;
  for (size_t i = 0; i < a.size(); ++i) r += a.number(i);
  return mkReal(r);
}

Ref fMinus(Interp&, Args& a) {
  if (a.size() == 0) return mkInt(0);
  if (allInts(a)) {
    int32_t r = iv(a, 0);
    if (a.size() == 1) return mkInt(wrap(-int64_t(r)));
    for (size_t i = 1; i < a.size(); ++i) r = wrap(int64_t(r) - iv(a, i));
    return mkInt(r);
  }
  double r = a.number(0);
  if (a.size() == 1) return mkReal(-r);
  for (size_t i = 1; i < a.size(); ++i) r -= a.number(i);
  return mkReal(r);
}

Ref fTimes(Interp&, Args& a) {
  if (allInts(a)) {
    int32_t r = 1;
    for (size_t i = 0; i < a.size(); ++i) r = wrap(int64_t(r) * iv(a, i));
    return mkInt(r);
  }
  double r = 1;
  for (size_t i = 0; i < a.size(); ++i) r *= a.number(i);
  return mkReal(r);
}

Ref fDivide(Interp&, Args& a) {
  if (a.size() == 0) return mkInt(0);
  if (allInts(a)) {
    int32_t r = iv(a, 0);
    for (size_t i = 1; i < a.size(); ++i) {
      int32_t d = iv(a, i);
      if (d == 0) fail(L"divide by zero");
      r = wrap(int64_t(r) / d);
    }
    return mkInt(r);
  }
  double r = a.number(0);
  for (size_t i = 1; i < a.size(); ++i) {
    double d = a.number(i);
    if (d == 0.0) fail(L"divide by zero");
    r /= d;
  }
  return mkReal(r);
}

Ref fRem(Interp&, Args& a) {
  if (allInts(a)) {
    int32_t r = iv(a, 0);
    for (size_t i = 1; i < a.size(); ++i) {
      int32_t d = iv(a, i);
      if (d == 0) fail(L"divide by zero");
      r = int32_t(int64_t(r) % d);
    }
    return mkInt(r);
  }
  double r = a.number(0);
  for (size_t i = 1; i < a.size(); ++i) {
    double d = a.number(i);
    if (d == 0.0) fail(L"divide by zero");
    r = std::fmod(r, d);
  }
  return mkReal(r);
}

Ref fOnePlus(Interp&, Args& a) {
  if (a[0].is(Type::Int)) return mkInt(wrap(int64_t(iv(a, 0)) + 1));
  return mkReal(a.number(0) + 1);
}

Ref fOneMinus(Interp&, Args& a) {
  if (a[0].is(Type::Int)) return mkInt(wrap(int64_t(iv(a, 0)) - 1));
  return mkReal(a.number(0) - 1);
}

Ref fAbs(Interp&, Args& a) {
  if (a[0].is(Type::Int)) return mkInt(wrap(std::abs(int64_t(iv(a, 0)))));
  return mkReal(std::fabs(a.number(0)));
}

Ref minMax(Args& a, bool wantMax) {
  if (a.size() == 0) return mkInt(0);
  if (allInts(a)) {
    int32_t r = iv(a, 0);
    for (size_t i = 1; i < a.size(); ++i) r = wantMax ? std::max(r, iv(a, i)) : std::min(r, iv(a, i));
    return mkInt(r);
  }
  double r = a.number(0);
  for (size_t i = 1; i < a.size(); ++i) r = wantMax ? std::max(r, a.number(i)) : std::min(r, a.number(i));
  return mkReal(r);
}
Ref fMax(Interp&, Args& a) { return minMax(a, true); }
Ref fMin(Interp&, Args& a) { return minMax(a, false); }

Ref fGcd(Interp&, Args& a) {
  int64_t x = a.integer(0), y = a.integer(1);
  if (x <= 0 || y <= 0) a.badValue(x <= 0 ? 0 : 1);
  while (y) {
    int64_t t = x % y;
    x = y;
    y = t;
  }
  return mkInt(int32_t(x));
}

Ref fSqrt(Interp&, Args& a) {
  double x = a.number(0);
  if (x < 0) undefinedFor(a[0]);
  return mkReal(std::sqrt(x));
}

Ref fSin(Interp&, Args& a) { return mkReal(std::sin(a.number(0))); }
Ref fCos(Interp&, Args& a) { return mkReal(std::cos(a.number(0))); }

Ref fAtan(Interp&, Args& a) {
  if (a.has(1)) {
    double y = a.number(0), x = a.number(1);
    return mkReal(std::atan2(y, x));
  }
  return mkReal(std::atan(a.number(0)));
}

Ref fExp(Interp&, Args& a) { return mkReal(std::exp(a.number(0))); }

Ref fLog(Interp&, Args& a) {
  double x = a.number(0);
  if (x <= 0) undefinedFor(a[0]);
  return mkReal(std::log(x));
}

Ref fExpt(Interp&, Args& a) {
  if (allInts(a) && iv(a, 1) >= 0) {
    // Square and multiply modulo 2^32: the same wrap as repeated products.
    uint32_t base = uint32_t(iv(a, 0)), r = 1;
    for (uint32_t e = uint32_t(iv(a, 1)); e; e >>= 1) {
      if (e & 1) r *= base;
      base *= base;
    }
    return mkInt(int32_t(r));
  }
  double b = a.number(0), e = a.number(1);
  if (b < 0 && e != std::floor(e)) undefinedFor(a[0]);
  if (b == 0 && e < 0) fail(L"divide by zero");
  return mkReal(std::pow(b, e));
}

Ref fFix(Interp&, Args& a) {
  if (a[0].is(Type::Int)) return a[0];
  double x = std::trunc(a.number(0));
  if (!(x >= -2147483648.0 && x <= 2147483647.0)) a.badValue(0);
  return mkInt(int32_t(x));
}

Ref fFloat(Interp&, Args& a) { return mkReal(a.number(0)); }

Ref fZerop(Interp& in, Args& a) { return in.truth(a.number(0) == 0.0); }
Ref fMinusp(Interp& in, Args& a) { return in.truth(a.number(0) < 0.0); }

Ref fLogand(Interp&, Args& a) {
  int32_t r = -1;
  for (size_t i = 0; i < a.size(); ++i) r &= a.integer(i);
  return mkInt(a.size() ? r : 0);
}

Ref fLogior(Interp&, Args& a) {
  int32_t r = 0;
  for (size_t i = 0; i < a.size(); ++i) r |= a.integer(i);
  return mkInt(r);
}

Ref fNot(Interp&, Args& a) { return mkInt(~a.integer(0)); }

Ref fLsh(Interp&, Args& a) {
  uint32_t v = uint32_t(a.has(0) ? a.integer(0) : 0);
  int32_t n = a.has(1) ? a.integer(1) : 0;
  if (n >= 32 || n <= -32) return mkInt(0);
  return mkInt(int32_t(n >= 0 ? v << n : v >> -n));
}

// Comparison of two values: numbers by value, strings by character codes.
int compare(Args& a, size_t i, size_t j) {
  if (a[i].is(Type::Str) || a[j].is(Type::Str)) {
    const std::wstring& x = a.string(i);
    const std::wstring& y = a.string(j);
    return x < y ? -1 : (x == y ? 0 : 1);
  }
  double x = a.number(i), y = a.number(j);
  return x < y ? -1 : (x == y ? 0 : 1);
}

template <class Test>
Ref chain(Interp& in, Args& a, Test test) {
  if (a.size() == 1) {
    if (!isNumber(a[0]) && !a[0].is(Type::Str)) a.badType(L"numberp", 0);
    return in.t();
  }
  for (size_t i = 0; i + 1 < a.size(); ++i)
    if (!test(compare(a, i, i + 1))) return Ref();
  return in.t();
}

Ref fEq(Interp& in, Args& a) { return chain(in, a, [](int c) { return c == 0; }); }
Ref fNe(Interp& in, Args& a) { return chain(in, a, [](int c) { return c != 0; }); }
Ref fLt(Interp& in, Args& a) { return chain(in, a, [](int c) { return c < 0; }); }
Ref fLe(Interp& in, Args& a) { return chain(in, a, [](int c) { return c <= 0; }); }
Ref fGt(Interp& in, Args& a) { return chain(in, a, [](int c) { return c > 0; }); }
Ref fGe(Interp& in, Args& a) { return chain(in, a, [](int c) { return c >= 0; }); }

const Builtin kMath[] = {
    {L"+", fPlus, 0, -1},      {L"-", fMinus, 0, -1},     {L"*", fTimes, 0, -1},   {L"/", fDivide, 0, -1},
    {L"REM", fRem, 1, -1},     {L"1+", fOnePlus, 1, 1},   {L"1-", fOneMinus, 1, 1}, {L"ABS", fAbs, 1, 1},
    {L"MAX", fMax, 0, -1},     {L"MIN", fMin, 0, -1},     {L"GCD", fGcd, 2, 2},    {L"SQRT", fSqrt, 1, 1},
    {L"SIN", fSin, 1, 1},      {L"COS", fCos, 1, 1},      {L"ATAN", fAtan, 1, 2},  {L"EXP", fExp, 1, 1},
    {L"LOG", fLog, 1, 1},      {L"EXPT", fExpt, 2, 2},    {L"FIX", fFix, 1, 1},    {L"FLOAT", fFloat, 1, 1},
    {L"ZEROP", fZerop, 1, 1},  {L"MINUSP", fMinusp, 1, 1}, {L"LOGAND", fLogand, 0, -1},
    {L"LOGIOR", fLogior, 0, -1}, {L"~", fNot, 1, 1},      {L"LSH", fLsh, 0, 2},    {L"=", fEq, 1, -1},
    {L"/=", fNe, 1, -1},       {L"<", fLt, 1, -1},        {L"<=", fLe, 1, -1},     {L">", fGt, 1, -1},
    {L">=", fGe, 1, -1},
};

}  // namespace

void addMathBuiltins(Interp& in) { in.addBuiltins(kMath, sizeof kMath / sizeof kMath[0]); }

}  // namespace hxlisp
