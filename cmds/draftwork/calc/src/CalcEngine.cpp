#include "CalcEngine.h"

#include <cmath>
#include <cwctype>

#include "PaletteState.h"
#include "ResText.h"
#include "hxdbUnits.h"
#include "hxed.h"

namespace {

CHxCalcEngine* g_engine = nullptr;
bool g_quickCalcTableBuilt = false;

const double kPi = 3.14159265358979323846;

resbuf* newReal(double v) {
  resbuf* rb = odutNewRb(RTREAL);
  rb->resval.rreal = v;
  return rb;
}

resbuf* newPoint(double x, double y, double z) {
  resbuf* rb = odutNewRb(RT3DPOINT);
  rb->resval.rpoint[0] = x;
  rb->resval.rpoint[1] = y;
  rb->resval.rpoint[2] = z;
  return rb;
}

bool isReal(const resbuf* v) { return v && v->restype == RTREAL; }
bool isPoint(const resbuf* v) { return v && v->restype == RT3DPOINT; }

std::wstring text(int id, const wchar_t* def) { return ResText(id, def).load(); }

// Numeric built-ins; angles in degrees.
bool oneReal(const resbuf* args, double& x, std::wstring& error) {
  if (!isReal(args) || args->rbnext) {
    error = ResText(51008, L"表达式语法错误").load();
    return false;
  }
  x = args->resval.rreal;
  return true;
}

#define CAL_REAL_FN(NAME, EXPR)                                               \
  bool NAME(const resbuf* args, resbuf*& result, std::wstring& error) {      \
    double x = 0;                                                             \
    if (!oneReal(args, x, error)) return false;                               \
    double r = (EXPR);                                                        \
    if (!std::isfinite(r)) {                                                  \
      error = ResText(51013, L"数值溢出").load();                              \
      return false;                                                           \
    }                                                                         \
    result = newReal(r);                                                      \
    return true;                                                              \
  }

CAL_REAL_FN(calSin, std::sin(x * kPi / 180.0))
CAL_REAL_FN(calCos, std::cos(x * kPi / 180.0))
CAL_REAL_FN(calTang, std::tan(x * kPi / 180.0))
CAL_REAL_FN(calAsin, std::asin(x) * 180.0 / kPi)
CAL_REAL_FN(calAcos, std::acos(x) * 180.0 / kPi)
CAL_REAL_FN(calAtan, std::atan(x) * 180.0 / kPi)
CAL_REAL_FN(calLn, std::log(x))
CAL_REAL_FN(calLog, std::log10(x))
CAL_REAL_FN(calExp, std::exp(x))
CAL_REAL_FN(calExp10, std::pow(10.0, x))
CAL_REAL_FN(calSqr, x * x)
CAL_REAL_FN(calSqrt, std::sqrt(x))
CAL_REAL_FN(calAbs, std::fabs(x))
CAL_REAL_FN(calRound, std::floor(x + 0.5))
CAL_REAL_FN(calTrunc, std::trunc(x))
CAL_REAL_FN(calR2d, x * 180.0 / kPi)
CAL_REAL_FN(calD2r, x * kPi / 180.0)

struct BuiltIn {
  const wchar_t* name;
  CHxCalcEngine::Function fn;
};
const BuiltIn kBuiltIns[] = {
    {L"SIN", calSin},   {L"COS", calCos},     {L"TANG", calTang}, {L"ASIN", calAsin}, {L"ACOS", calAcos},
    {L"ATAN", calAtan}, {L"LN", calLn},       {L"LOG", calLog},   {L"EXP", calExp},   {L"EXP10", calExp10},
    {L"SQR", calSqr},   {L"SQRT", calSqrt},   {L"ABS", calAbs},   {L"ROUND", calRound}, {L"TRUNC", calTrunc},
    {L"R2D", calR2d},   {L"D2R", calD2r},
};

}  // namespace

// Recursive-descent evaluation of one upper-cased expression.
class CHxCalcParser {
 public:
  CHxCalcParser(CHxCalcEngine& engine, const std::wstring& s) : m_engine(engine), m_s(s) {}

  // The value of the whole text, or null with the error text set.
  resbuf* run() {
    resbuf* v = expr();
    if (!v) return nullptr;
    skip();
    if (m_pos < m_s.size()) {
      odutRelRb(v);
      return fail(51008, L"表达式语法错误");
    }
    return v;
  }

 private:
  resbuf* fail(int id, const wchar_t* def) {
    if (m_engine.m_error.empty()) m_engine.m_error = text(id, def);
    return nullptr;
  }
  void skip() {
    while (m_pos < m_s.size() && m_s[m_pos] == L' ') ++m_pos;
  }
  bool peek(wchar_t c) {
    skip();
    return m_pos < m_s.size() && m_s[m_pos] == c;
  }
  bool atEnd() {
    skip();
    return m_pos >= m_s.size();
  }

  resbuf* expr() {
    resbuf* a = term();
    while (a && (peek(L'+') || peek(L'-'))) {
      wchar_t op = m_s[m_pos++];
      if (atEnd()) return release(a), fail(51018, L"意外的表达式结尾");
      resbuf* b = term();
      if (!b) return release(a), nullptr;
      resbuf* r = nullptr;
      double sign = op == L'+' ? 1.0 : -1.0;
      if (isReal(a) && isReal(b))
        r = newReal(a->resval.rreal + sign * b->resval.rreal);
      else if (isPoint(a) && isPoint(b))
        r = newPoint(a->resval.rpoint[0] + sign * b->resval.rpoint[0], a->resval.rpoint[1] + sign * b->resval.rpoint[1],
                     a->resval.rpoint[2] + sign * b->resval.rpoint[2]);
      release(a);
      release(b);
      if (!r) return fail(51007, L"运算符“+”和“-”必须有相同类型的操作数");
      a = r;
    }
    return a;
  }

  resbuf* term() {
    resbuf* a = power();
    while (a && (peek(L'*') || peek(L'/') || peek(L'&'))) {
      wchar_t op = m_s[m_pos++];
      if (atEnd()) return release(a), fail(51018, L"意外的表达式结尾");
      resbuf* b = power();
      if (!b) return release(a), nullptr;
      resbuf* r = nullptr;
      int err = 0;
      if (op == L'*') {
        if (isReal(a) && isReal(b)) {
          r = newReal(a->resval.rreal * b->resval.rreal);
        } else if (isReal(a) && isPoint(b)) {
          r = scaled(b, a->resval.rreal);
        } else if (isPoint(a) && isReal(b)) {
          r = scaled(a, b->resval.rreal);
        } else if (isPoint(a) && isPoint(b)) {
          r = newReal(a->resval.rpoint[0] * b->resval.rpoint[0] + a->resval.rpoint[1] * b->resval.rpoint[1] +
                      a->resval.rpoint[2] * b->resval.rpoint[2]);
        } else {
          err = 51008;
        }
        if (r && !finite(r)) {
          release(r);
          r = nullptr;
          err = 51013;
        }
      } else if (op == L'/') {
        if ((isReal(a) || isPoint(a)) && isReal(b)) {
          if (std::fabs(b->resval.rreal) <= 1e-11)
            err = 51014;
          else
            r = isReal(a) ? newReal(a->resval.rreal / b->resval.rreal) : scaled(a, 1.0 / b->resval.rreal);
        } else {
          err = 51015;
        }
      } else {
        if (isPoint(a) && isPoint(b)) {
          const double* p = a->resval.rpoint;
          const double* q = b->resval.rpoint;
          r = newPoint(p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]);
        } else {
          err = 51017;
        }
      }
      release(a);
      release(b);
      if (!r) return failCode(err);
      a = r;
    }
    return a;
  }

  resbuf* power() {
    resbuf* a = unary();
    if (a && peek(L'^')) {
      ++m_pos;
      if (atEnd()) return release(a), fail(51018, L"意外的表达式结尾");
      resbuf* b = power();
      if (!b) return release(a), nullptr;
      resbuf* r = nullptr;
      int err = 51016;
      if (isReal(a) && isReal(b)) {
        double v = std::pow(a->resval.rreal, b->resval.rreal);
        if (std::isfinite(v))
          r = newReal(v);
        else
          err = 51013;
      }
      release(a);
      release(b);
      if (!r) return failCode(err);
      a = r;
    }
    return a;
  }

  resbuf* unary() {
    if (peek(L'-') || peek(L'+')) {
      wchar_t op = m_s[m_pos++];
      if (atEnd()) return fail(51018, L"意外的表达式结尾");
      resbuf* v = unary();
      if (!v || op == L'+') return v;
      if (isReal(v)) {
        v->resval.rreal = -v->resval.rreal;
        return v;
      }
      if (isPoint(v)) {
        for (double& c : v->resval.rpoint) c = -c;
        return v;
      }
      release(v);
      return fail(51007, L"运算符“+”和“-”必须有相同类型的操作数");
    }
    return primary();
  }

  resbuf* primary() {
    skip();
    if (m_pos >= m_s.size()) return fail(51018, L"意外的表达式结尾");
    wchar_t c = m_s[m_pos];
    if (c == L'(') {
      ++m_pos;
      resbuf* v = expr();
      if (!v) return nullptr;
      if (!peek(L')')) {
        release(v);
        return missing(L")");
      }
      ++m_pos;
      return v;
    }
    if (c == L'[') return point();
    if (std::iswdigit(c) || c == L'.') return number();
    if (c == L'$' || std::iswalpha(c) || c == L'_') return word();
    return fail(51008, L"表达式语法错误");
  }

  resbuf* number() {
    size_t start = m_pos;
    while (m_pos < m_s.size() && (std::iswdigit(m_s[m_pos]) || m_s[m_pos] == L'.')) ++m_pos;
    if (m_pos < m_s.size() && m_s[m_pos] == L'E') {
      size_t save = m_pos++;
      if (m_pos < m_s.size() && (m_s[m_pos] == L'+' || m_s[m_pos] == L'-')) ++m_pos;
      if (m_pos < m_s.size() && std::iswdigit(m_s[m_pos])) {
        while (m_pos < m_s.size() && std::iswdigit(m_s[m_pos])) ++m_pos;
      } else {
        m_pos = save;
      }
    }
    std::wstring t = m_s.substr(start, m_pos - start);
    wchar_t* end = nullptr;
    double v = wcstod(t.c_str(), &end);
    if (t.empty() || !end || *end) return fail(51021, L"实数“.”错误");
    return newReal(v);
  }

  resbuf* point() {
    ++m_pos;  // '['
    double c[3] = {0, 0, 0};
    int n = 0;
    if (peek(L']')) {
      ++m_pos;
      return newPoint(0, 0, 0);
    }
    for (;;) {
      if (atEnd()) return fail(51018, L"意外的表达式结尾");
      if (peek(L',')) {
        // An empty component counts as 0.
      } else {
        resbuf* v = expr();
        if (!v) return nullptr;
        if (!isReal(v) || n >= 3) {
          release(v);
          return fail(51011, L"矢量分量必须是实数");
        }
        c[n] = v->resval.rreal;
        release(v);
      }
      ++n;
      if (peek(L',')) {
        ++m_pos;
        continue;
      }
      if (peek(L']')) {
        ++m_pos;
        break;
      }
      return missing(L"]");
    }
    return newPoint(c[0], c[1], c[2]);
  }

  resbuf* word() {
    size_t start = m_pos;
    while (m_pos < m_s.size() && (std::iswalnum(m_s[m_pos]) || m_s[m_pos] == L'_' || m_s[m_pos] == L'$' ||
                                  m_s[m_pos] == L'.' || m_s[m_pos] == L'!' || m_s[m_pos] == L':' ||
                                  m_s[m_pos] == L'|' || m_s[m_pos] == L'\\' || m_s[m_pos] == L';' ||
                                  m_s[m_pos] == L'>' || m_s[m_pos] == L'{' || m_s[m_pos] == L'}'))
      ++m_pos;
    std::wstring w = m_s.substr(start, m_pos - start);
    size_t bad = w.find_first_of(L"!:|\\;>{}");
    if (bad != std::wstring::npos) {
      CString t;
      t.Format(ResText(51019, L"非法字符“%s”").load(), std::wstring(1, w[bad]).c_str());
      if (m_engine.m_error.empty()) m_engine.m_error = t.GetString();
      return nullptr;
    }
    if (w == L"PI") return newReal(kPi);
    auto fn = m_engine.m_functions.find(w);
    if (fn != m_engine.m_functions.end() && peek(L'(')) {
      ++m_pos;
      resbuf* args = nullptr;
      resbuf* tail = nullptr;
      if (!peek(L')')) {
        for (;;) {
          resbuf* v = expr();
          if (!v) return release(args), nullptr;
          if (tail)
            tail->rbnext = v;
          else
            args = v;
          tail = v;
          if (peek(L',')) {
            ++m_pos;
            continue;
          }
          break;
        }
      }
      if (!peek(L')')) {
        release(args);
        return missing(L")");
      }
      ++m_pos;
      resbuf* r = nullptr;
      std::wstring err;
      bool ok = fn->second(args, r, err);
      release(args);
      if (!ok) {
        if (m_engine.m_error.empty()) m_engine.m_error = err;
        release(r);
        return nullptr;
      }
      return r;
    }
    if (!w.empty() && w[0] == L'$') {
      auto v = m_engine.m_variables.find(w);
      if (v == m_engine.m_variables.end() || !v->second) return fail(51022, L"未定义全局变量");
      resbuf* copy = odutNewRb(v->second->restype);
      odutCopyRb(copy, v->second);
      return copy;
    }
    resbuf* sym = nullptr;
    if (hxedGetSym(w.c_str(), &sym) == RTNORM && sym) {
      resbuf* r = nullptr;
      if (sym->restype == RTREAL) r = newReal(sym->resval.rreal);
      if (sym->restype == RTSHORT) r = newReal(sym->resval.rint);
      if (sym->restype == RTLONG) r = newReal(sym->resval.rlong);
      if (sym->restype == RT3DPOINT || sym->restype == RTPOINT)
        r = newPoint(sym->resval.rpoint[0], sym->resval.rpoint[1], sym->restype == RT3DPOINT ? sym->resval.rpoint[2] : 0);
      odutRelRb(sym);
      if (r) return r;
    } else if (sym) {
      odutRelRb(sym);
    }
    CString t;
    t.Format(ResText(51023, L"LISP 变量 %s 没有值").load(), w.c_str());
    if (m_engine.m_error.empty()) m_engine.m_error = t.GetString();
    return nullptr;
  }

  resbuf* missing(const wchar_t* what) {
    CString t;
    t.Format(ResText(51009, L"缺少右括号“%s”").load(), what);
    if (m_engine.m_error.empty()) m_engine.m_error = t.GetString();
    return nullptr;
  }

  resbuf* failCode(int code) {
    switch (code) {
      case 51013: return fail(51013, L"数值溢出");
      case 51014: return fail(51014, L"除数为 0");
      case 51015: return fail(51015, L"运算符“/”必须有实数-实数或矢量-实数操作数");
      case 51016: return fail(51016, L"乘方运算符“^”需要实数作为操作数");
      case 51017: return fail(51017, L"运算符“&”必须有矢量操作数");
      default: return fail(51008, L"表达式语法错误");
    }
  }

  static resbuf* scaled(const resbuf* p, double k) {
    return newPoint(p->resval.rpoint[0] * k, p->resval.rpoint[1] * k, p->resval.rpoint[2] * k);
  }
  static bool finite(const resbuf* v) {
    if (isReal(v)) return std::isfinite(v->resval.rreal);
    return std::isfinite(v->resval.rpoint[0]) && std::isfinite(v->resval.rpoint[1]) &&
           std::isfinite(v->resval.rpoint[2]);
  }
  static void release(resbuf* v) {
    if (v) odutRelRb(v);
  }

  CHxCalcEngine& m_engine;
  std::wstring m_s;
  size_t m_pos = 0;
};

CHxCalcEngine* CHxCalcEngine::instancePtr() { return g_engine; }

CHxCalcEngine::CHxCalcEngine() {
  for (const BuiltIn& b : kBuiltIns) m_functions[b.name] = b.fn;
}

CHxCalcEngine::~CHxCalcEngine() {
  reset();
  for (auto& v : m_variables)
    if (v.second) odutRelRb(v.second);
  if (g_engine == this) g_engine = nullptr;
}

void CHxCalcEngine::reset() {
  m_error.clear();
  if (m_result) odutRelRb(m_result);
  m_result = nullptr;
}

void CHxCalcEngine::addFunction(const std::wstring& name, Function fn) {
  if (fn) m_functions[name] = fn;
}

bool CHxCalcEngine::hasFunction(const std::wstring& name) const { return m_functions.count(name) != 0; }

bool CHxCalcEngine::evaluate(const CString& expression, resbuf*& result) {
  return getResult(std::wstring(expression.GetString()), result);
}

bool CHxCalcEngine::getResult(const std::wstring& expression, resbuf*& result) {
  result = nullptr;
  if (m_busy) {
    m_error = text(41245, L"命令正在执行");
    return false;
  }
  m_busy = true;
  reset();
  std::wstring s = expression;
  for (auto& c : s) c = wchar_t(std::towupper(c));
  if (s.empty() || s.find_first_of(L"~#%?") != std::wstring::npos) {
    m_busy = false;
    return false;
  }
  // Assignment: NAME=expression.
  std::wstring target;
  size_t eq = s.find(L'=');
  if (eq != std::wstring::npos) {
    target = s.substr(0, eq);
    s = s.substr(eq + 1);
    while (!target.empty() && target.back() == L' ') target.pop_back();
    while (!target.empty() && target.front() == L' ') target.erase(0, 1);
    bool valid = !target.empty() && s.find(L'=') == std::wstring::npos &&
                 s.find_first_not_of(L' ') != std::wstring::npos &&
                 target.find_first_of(L"!:|\\;>{}<()[],+-/^&*@= .'\"") == std::wstring::npos &&
                 target != L"PI" && !hasFunction(target) &&
                 (target[0] == L'$' || (target[0] >= L'A' && target[0] <= L'Z'));
    if (!valid) {
      m_error = text(51008, L"表达式语法错误");
      m_busy = false;
      return false;
    }
  }
  CHxCalcParser parser(*this, s);
  m_result = parser.run();
  if (m_result && !target.empty()) {
    if (target[0] == L'$') {
      resbuf*& slot = m_variables[target];
      if (slot) odutRelRb(slot);
      slot = odutNewRb(m_result->restype);
      odutCopyRb(slot, m_result);
    } else if (hxedPutSym(target.c_str(), m_result) != RTNORM) {
      m_error = text(51008, L"表达式语法错误");
      odutRelRb(m_result);
      m_result = nullptr;
    }
  }
  m_busy = false;
  result = m_result;
  return m_result != nullptr;
}

namespace {
// Nine significant digits, trailing zeros suppressed.
std::wstring numberText(double v) {
  wchar_t buf[128] = {0};
  if (v != 0 && (std::fabs(v) >= 1e9 || std::fabs(v) < 1e-4)) {
    swprintf(buf, 128, L"%.9g", v);
    std::wstring t = buf;
    size_t e = t.find(L'e');
    if (e != std::wstring::npos && t.size() - e == 4) t.insert(e + 2, L"0");
    return t;
  }
  swprintf(buf, 128, L"%.9g", v);
  return buf;
}
}  // namespace

bool CHxCalcEngine::execute(const std::wstring& expression, std::wstring& output) {
  output.clear();
  resbuf* r = nullptr;
  if (!getResult(expression, r)) {
    if (!m_error.empty()) {
      CString t;
      t.Format(ResText(51024, L"错误：\n%s\n").load(), m_error.c_str());
      output = t.GetString();
    }
    return false;
  }
  if (r->restype == RT3DPOINT) {
    output = numberText(r->resval.rpoint[0]) + L"," + numberText(r->resval.rpoint[1]) + L"," +
             numberText(r->resval.rpoint[2]) + L"\n";
    return true;
  }
  if (r->restype == RTREAL) {
    output = numberText(r->resval.rreal) + L"\n";
    return true;
  }
  return true;
}

void createCalFunctionRegistry() {
  if (!g_engine) g_engine = new CHxCalcEngine();
}

void deleteCalFunctionRegistry() {
  delete g_engine;
  g_engine = nullptr;
}

bool isQuickCalcFunctionTableBuilt() { return g_quickCalcTableBuilt; }
// The QuickCalc evaluator's name table comes with QuickCalc; the mark
// tells QuickCalc that the start-up did its part.
void buildQuickCalcFunctionTable() { g_quickCalcTableBuilt = true; }
void clearQuickCalcFunctionTable() { g_quickCalcTableBuilt = false; }

// The QuickCalc palette comes with the palette windows.
resbuf* quickCalcStateVar() { return paletteStateValue(false); }
