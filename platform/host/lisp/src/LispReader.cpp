#include "LispReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cwctype>

namespace hxlisp {

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f' || c == L'\v'; }

bool endsToken(wchar_t c) {
  return isBlank(c) || c == L'(' || c == L')' || c == L'"' || c == L';' || c == L'\'';
}

wchar_t upper(wchar_t c) { return (c >= L'a' && c <= L'z') ? wchar_t(c - L'a' + L'A') : c; }

const uintptr_t kNoBase = 0;
uintptr_t g_stackBase = kNoBase;
size_t g_stackBudget = size_t(2) << 20;

uintptr_t here() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

}  // namespace

StackScope::StackScope() : outermost_(g_stackBase == kNoBase) {
  if (outermost_) g_stackBase = here();
}

StackScope::~StackScope() {
  if (outermost_) g_stackBase = kNoBase;
}

void checkStack() {
  if (g_stackBase == kNoBase) return;
  uintptr_t now = here();
  if (now < g_stackBase && g_stackBase - now > g_stackBudget) throw LispError(L"internal stack limit reached");
}

void setStackBudget(size_t bytes) { g_stackBudget = bytes; }

Reader::Reader(std::wstring_view text, Interner intern) : text_(text), intern_(std::move(intern)) {
  quote_ = intern_(L"QUOTE");
}

bool Reader::skipBlanks() {
  while (pos_ < text_.size()) {
    wchar_t c = text_[pos_];
    if (isBlank(c)) {
      ++pos_;
    } else if (c == L';') {
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == L'|') {
        size_t end = text_.find(L"|;", pos_ + 2);
        pos_ = end == std::wstring_view::npos ? text_.size() : end + 2;
      } else {
        while (pos_ < text_.size() && text_[pos_] != L'\n') ++pos_;
      }
    } else {
      return true;
    }
  }
  return false;
}

bool Reader::next(Ref& out) {
  if (!skipBlanks()) return false;
  StackScope scope;
  out = read(0);
  return true;
}

bool Reader::atDot() const {
  return pos_ < text_.size() && text_[pos_] == L'.' && (pos_ + 1 >= text_.size() || endsToken(text_[pos_ + 1]));
}

Ref Reader::read(int depth) {
  if (depth > kMaxReadDepth) throw LispError(L"malformed list on input: nested too deeply");
  checkStack();
  if (!skipBlanks()) throw LispError(L"malformed list on input");
  wchar_t c = text_[pos_];
  switch (c) {
    case L'(':
      return readList(depth);
    case L')':
      ++pos_;
      throw LispError(L"extra right paren on input");
    case L'\'': {
      ++pos_;
      Ref x = read(depth + 1);
      return cons(quote_, cons(std::move(x), Ref()));
    }
    case L'"':
      return readString();
    default:
      if (atDot()) {
        ++pos_;
        throw LispError(L"misplaced dot on input");
      }
      return readAtom();
  }
}

Ref Reader::readList(int depth) {
  ++pos_;  // (
  ListBuilder items;
  for (;;) {
    if (!skipBlanks()) throw LispError(L"malformed list on input");
    if (text_[pos_] == L')') {
      ++pos_;
      return items.take();
    }
    if (atDot()) {
      ++pos_;
      if (items.empty()) throw LispError(L"misplaced dot on input");
      if (skipBlanks() && text_[pos_] == L')') throw LispError(L"misplaced dot on input");
      Ref tail = read(depth + 1);
      if (!skipBlanks()) throw LispError(L"malformed list on input");
      if (text_[pos_] != L')') throw LispError(L"misplaced dot on input");
      ++pos_;
      items.setTail(std::move(tail));
      return items.take();
    }
    items.add(read(depth + 1));
  }
}

Ref Reader::readString() {
  ++pos_;  // "
  std::wstring s;
  while (pos_ < text_.size()) {
    wchar_t c = text_[pos_++];
    if (c == L'"') return mkStr(std::move(s));
    if (c != L'\\') {
      s += c;
      continue;
    }
    if (pos_ >= text_.size()) break;
    wchar_t e = text_[pos_++];
    switch (e) {
      case L'n': s += L'\n'; break;
      case L'r': s += L'\r'; break;
      case L't': s += L'\t'; break;
      case L'e': s += wchar_t(27); break;
      default:
        if (e >= L'0' && e <= L'7') {
          // Up to three octal digits give a character code.
          unsigned v = unsigned(e - L'0');
          for (int k = 0; k < 2 && pos_ < text_.size() && text_[pos_] >= L'0' && text_[pos_] <= L'7'; ++k)
            v = v * 8 + unsigned(text_[pos_++] - L'0');
          s += wchar_t(v);
        } else {
          s += e;  // \\ and \" and any other character stand for themselves
        }
    }
  }
  throw LispError(L"malformed string on input");
}

bool parseNumber(std::wstring_view tok, Ref& out) {
  if (tok.empty() || tok.size() > 400) return false;
  // Shape check first: digits with an optional sign, point and exponent.
  size_t i = 0;
  if (tok[i] == L'+' || tok[i] == L'-') ++i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < tok.size() && tok[i] >= L'0' && tok[i] <= L'9') ++i, ++intDigits;
  bool point = false, exponent = false;
  if (i < tok.size() && tok[i] == L'.') {
    point = true;
    ++i;
    while (i < tok.size() && tok[i] >= L'0' && tok[i] <= L'9') ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return false;
  if (i < tok.size() && (tok[i] == L'e' || tok[i] == L'E')) {
    exponent = true;
    ++i;
    if (i < tok.size() && (tok[i] == L'+' || tok[i] == L'-')) ++i;
    size_t expDigits = 0;
    while (i < tok.size() && tok[i] >= L'0' && tok[i] <= L'9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != tok.size()) return false;
  std::string ascii(tok.begin(), tok.end());
  const char* first = ascii.c_str();
  if (*first == '+') ++first;
  const char* last = ascii.c_str() + ascii.size();
  if (!point && !exponent) {
    long long v = 0;
    auto r = std::from_chars(first, last, v);
    if (r.ec == std::errc() && r.ptr == last && v >= INT32_MIN && v <= INT32_MAX) {
      out = mkInt(int32_t(v));
      return true;
    }
    // Integers beyond 32 bits read as reals.
  }
  double d = 0;
  auto r = std::from_chars(first, last, d);
  if (r.ptr != last) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone: overflow gives infinity, underflow 0.
    bool negative = *first == '-';
    const char* e = std::strpbrk(first, "eE");
    bool tiny = e && e[1] == '-';
    d = tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
  } else if (r.ec != std::errc()) {
    return false;
  }
  out = mkReal(d);
  return true;
}

Ref Reader::readAtom() {
  size_t start = pos_;
  while (pos_ < text_.size() && !endsToken(text_[pos_])) ++pos_;
  std::wstring_view tok = text_.substr(start, pos_ - start);
  Ref n;
  if (parseNumber(tok, n)) return n;
  std::wstring name(tok);
  for (auto& c : name) c = upper(c);
  if (name == L"NIL") return Ref();
  return intern_(name);
}

InputState scanInput(std::wstring_view text) {
  long depth = 0;
  size_t i = 0, n = text.size();
  while (i < n) {
    wchar_t c = text[i];
    if (c == L'"') {
      ++i;
      while (i < n && text[i] != L'"') i += (text[i] == L'\\') ? 2 : 1;
      if (i >= n) return InputState::Incomplete;
      ++i;
    } else if (c == L';') {
      if (i + 1 < n && text[i + 1] == L'|') {
        size_t end = text.find(L"|;", i + 2);
        if (end == std::wstring_view::npos) return InputState::Incomplete;
        i = end + 2;
      } else {
        while (i < n && text[i] != L'\n') ++i;
      }
    } else {
      if (c == L'(') ++depth;
      if (c == L')' && --depth < 0) return InputState::ExtraParen;
      ++i;
    }
  }
  return depth > 0 ? InputState::Incomplete : InputState::Complete;
}

// ---- Printing --------------------------------------------------------------

std::wstring formatReal(double v) {
  if (std::isnan(v)) return L"1.#QNAN";
  if (std::isinf(v)) return v < 0 ? L"-1.#INF" : L"1.#INF";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  std::string s(buf, r.ptr);
  size_t e = s.find('e');
  std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
  if (mantissa.find('.') == std::string::npos) mantissa += ".0";
  if (e != std::string::npos) mantissa += s.substr(e);
  return std::wstring(mantissa.begin(), mantissa.end());
}

namespace {

void appendString(std::wstring& out, const std::wstring& s, bool escape) {
  if (!escape) {
    out += s;
    return;
  }
  out += L'"';
  for (wchar_t c : s) {
    switch (c) {
      case L'"': out += L"\\\""; break;
      case L'\\': out += L"\\\\"; break;
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      case L'\t': out += L"\\t"; break;
      case 27: out += L"\\e"; break;
      default:
        if ((c >= 0 && c < 32) || c == 127) {
          wchar_t b[5] = {L'\\', wchar_t(L'0' + ((c >> 6) & 7)), wchar_t(L'0' + ((c >> 3) & 7)),
                          wchar_t(L'0' + (c & 7)), 0};
          out += b;
        } else {
          out += c;
        }
    }
  }
  out += L'"';
}

void appendHex(std::wstring& out, uint32_t v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
  out.append(buf, r.ptr);
}

void appendValue(std::wstring& out, const Ref& v, bool escape, int depth);

void appendList(std::wstring& out, const Ref& v, bool escape, int depth) {
  out += L'(';
  Ref p = v;
  bool first = true;
  while (p.is(Type::Cons)) {
    if (!first) out += L' ';
    first = false;
    appendValue(out, car(p), escape, depth + 1);
    p = cdr(p);
  }
  if (p) {
    out += L" . ";
    appendValue(out, p, escape, depth + 1);
  }
  out += L')';
}

void appendValue(std::wstring& out, const Ref& v, bool escape, int depth) {
  checkStack();
  if (v.nil()) {
    out += L"nil";
    return;
  }
  switch (v.get()->type) {
    case Type::Int: out += std::to_wstring(v.as<IntObj>()->value); break;
    case Type::Real: out += formatReal(v.as<RealObj>()->value); break;
    case Type::Str: appendString(out, v.as<StrObj>()->value, escape); break;
    case Type::Sym: out += v.as<SymObj>()->name; break;
    case Type::Cons: appendList(out, v, escape, depth); break;
    case Type::Ename:
      out += L"<Entity name: ";
      appendHex(out, uint32_t(v.as<NameObj>()->name[0]));
      out += L'>';
      break;
    case Type::Pickset:
      out += L"<Selection set: ";
      appendHex(out, uint32_t(v.as<NameObj>()->name[0]));
      out += L'>';
      break;
    case Type::Subr: out += L"<Subr: " + std::wstring(v.as<SubrObj>()->def->name) + L">"; break;
    case Type::Usubr: {
      const std::wstring& n = v.as<UsubrObj>()->name;
      out += L"<Usubr: " + (n.empty() ? std::wstring(L"lambda") : n) + L">";
      break;
    }
    case Type::Exsubr: out += L"<Exsubr: " + v.as<ExsubrObj>()->name + L">"; break;
  }
}

bool equalAtoms(const Ref& a, const Ref& b, double fuzz) {
  if (a == b) return true;
  if (a.nil() || b.nil()) return false;
  if (isNumber(a) && isNumber(b)) {
    if (a.is(Type::Int) && b.is(Type::Int)) return a.as<IntObj>()->value == b.as<IntObj>()->value;
    return std::fabs(numValue(a) - numValue(b)) <= fuzz;
  }
  if (a.get()->type != b.get()->type) return false;
  switch (a.get()->type) {
    case Type::Str: return a.as<StrObj>()->value == b.as<StrObj>()->value;
    case Type::Ename:
    case Type::Pickset:
      return a.as<NameObj>()->name[0] == b.as<NameObj>()->name[0] &&
             a.as<NameObj>()->name[1] == b.as<NameObj>()->name[1];
    case Type::Subr: return a.as<SubrObj>()->def == b.as<SubrObj>()->def;
    case Type::Exsubr: return a.as<ExsubrObj>()->name == b.as<ExsubrObj>()->name;
    default: return false;
  }
}

}  // namespace

std::wstring toText(const Ref& v, bool escape) {
  std::wstring out;
  appendValue(out, v, escape, 0);
  return out;
}

bool equalValues(const Ref& a, const Ref& b, double fuzz) {
  checkStack();
  Ref x = a, y = b;
  while (x.is(Type::Cons) && y.is(Type::Cons)) {
    if (!equalValues(car(x), car(y), fuzz)) return false;
    x = cdr(x);
    y = cdr(y);
  }
  if (x.is(Type::Cons) || y.is(Type::Cons)) return false;
  return equalAtoms(x, y, fuzz);
}

}  // namespace hxlisp
