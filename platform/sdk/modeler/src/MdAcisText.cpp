// The two forms of ACIS data (text and binary) read into records and
// written from them, and the character code of SAT lines in drawing files.
//
// The text form carries no types: a number may be an integer or a real, a
// keyword may stand for a logical. The binary form is typed. Records of the
// kinds the modeller maps convert between the forms by their layout;
// records of other kinds convert by rules (integers stay integers, words
// that name one side of a logical become logicals, other words
// identifiers).
#include "MdAcis.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

namespace {

// ---- tokens ---------------------------------------------------------------------

std::string formatReal(double v) {
  if (!std::isfinite(v)) v = 0.0;
  if (v == 0.0) v = 0.0;
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, r.ptr);
}

// A real as an integer of the binary form (32 bits), without overflow.
std::int64_t toInt(double v) {
  if (!(v == v)) return 0;
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483648LL;
  return std::int64_t(v);
}

bool isIntegerText(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  if (i >= s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool parseNumber(const std::string& s, double& v) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  if (*b == '+') ++b;
  auto r = std::from_chars(b, e, v);
  return r.ec == std::errc() && r.ptr == e;
}

// Words that name one side of a logical: the true word first.
const std::pair<const char*, const char*> kBoolWords[] = {
    {"reversed", "forward"}, {"double", "single"}, {"in", "out"},     {"reverse_v", "forward_v"},
    {"F", "I"},              {"rotate", "no_rotate"}, {"reflect", "no_reflect"}, {"shear", "no_shear"},
    {"T", "F"}};

int boolWord(const std::string& w) {
  for (const auto& p : kBoolWords) {
    if (w == p.first) return 1;
    if (w == p.second) return 0;
  }
  return -1;
}

// ---- layouts of the records the modeller maps ---------------------------------------
//
// p pointer, i integer, d real, L point, D direction, s string,
// b<n> logical (index into kBoolWords), n interval bound, S an integer the
// binary form has and the text form has not, T transform, * the rest by
// rules, ? face containment (a logical only after "double").

const char* layoutOf(const std::string& type) {
  static const std::map<std::string, const char*> layouts = {
      {"body", "ppp*"},
      {"lump", "ppp*"},
      {"shell", "ppppp*"},
      {"loop", "ppp*"},
      {"face", "pppppb0b1?*"},
      {"coedge", "ppppb0pSp*"},
      {"edge", "pdpdppb0s*"},
      {"vertex", "pSp*"},
      {"point", "L*"},
      {"straight-curve", "LDnn*"},
      {"ellipse-curve", "LDDdnn*"},
      {"intcurve-curve", "b0*"},
      {"plane-surface", "LDDb3nnnn*"},
      {"cone-surface", "LDDdnndddb0nnnn*"},
      {"sphere-surface", "LdDDb3nnnn*"},
      {"torus-surface", "LDddDb3nnnn*"},
      {"spline-surface", "b0*"},
  };
  auto it = layouts.find(type);
  return it == layouts.end() ? "*" : it->second;
}

bool isAttribute(const std::string& type) {
  return type.size() >= 6 && type.compare(type.size() - 6, 6, "attrib") == 0;
}

// The common part before the layout: the attribute pointer, then from
// version 7.0 the entity id and (but for attributes, transforms and the
// header) the pattern pointer.
std::string headerOf(const std::string& type, int version) {
  if (version < 700) return "p";
  if (isAttribute(type) || type == "transform" || type == "asmheader") return "pi";
  return "pip";
}

class Converter {
 public:
  Converter(const OdMdAcisRecord& in, bool toSab) : m_in(in.tokens), m_toSab(toSab) {}

  std::vector<OdMdAcisToken> run(const std::string& type, int version) {
    std::string layout = headerOf(type, version);
    if (type == "transform") layout += "T";
    else if (type == "asmheader") layout += "s*";
    else if (isAttribute(type)) layout += "*";
    else layout += layoutOf(type);
    bool lastBool = false;
    for (size_t k = 0; k < layout.size() && m_ok; ++k) {
      char c = layout[k];
      switch (c) {
        case 'p': pointer(); break;
        case 'i': integer(); break;
        case 'd': real(); break;
        case 'L': vec(true); break;
        case 'D': vec(false); break;
        case 's': str(); break;
        case 'n': interval(); break;
        case 'S': sabOnly(); break;
        case 'T': transform(); break;
        case 'b': lastBool = logical(layout[++k] - '0'); break;
        case '?':
          if (lastBool) logical(2);
          break;
        case '*': rest(); break;
      }
    }
    // What does not follow the layout goes by the rules.
    if (!m_ok) rest();
    return std::move(m_out);
  }

 private:
  bool more() const { return m_pos < m_in.size(); }
  const OdMdAcisToken& cur() const { return m_in[m_pos]; }

  void emitNumber(double v, bool isInt) {
    if (m_toSab) {
      if (isInt) {
        m_out.push_back(OdMdAcisToken::integer(toInt(v)));
      } else {
        OdMdAcisToken t;
        t.kind = OdMdAcisToken::kDouble;
        t.v[0] = v;
        m_out.push_back(t);
      }
    } else {
      OdMdAcisToken t = OdMdAcisToken::number(v);
      if (isInt) t.s = std::to_string(toInt(v));
      m_out.push_back(t);
    }
  }
  // A number as read keeps its text in the text form.
  void passNumber(bool asInt) {
    const OdMdAcisToken& t = cur();
    if (!m_toSab && t.kind == OdMdAcisToken::kNumber) {
      m_out.push_back(t);
    } else {
      emitNumber(t.real(), asInt);
    }
    ++m_pos;
  }

  void pointer() {
    if (!more() || cur().kind != OdMdAcisToken::kPointer) { m_ok = false; return; }
    m_out.push_back(cur());
    ++m_pos;
  }
  void integer() {
    if (!more() || !cur().isNumeric()) { m_ok = false; return; }
    passNumber(true);
  }
  void real() {
    if (!more() || !cur().isNumeric()) { m_ok = false; return; }
    passNumber(false);
  }
  void vec(bool position) {
    if (!more()) { m_ok = false; return; }
    double v[3];
    if (cur().kind == OdMdAcisToken::kPosition || cur().kind == OdMdAcisToken::kVector) {
      for (int i = 0; i < 3; ++i) v[i] = cur().v[i];
      ++m_pos;
      if (m_toSab) {
        OdMdAcisToken t = cur_or(position);
        for (int i = 0; i < 3; ++i) t.v[i] = v[i];
        m_out.push_back(t);
      } else {
        for (double x : v) emitNumber(x, false);
      }
      return;
    }
    if (m_pos + 3 > m_in.size()) { m_ok = false; return; }
    for (int i = 0; i < 3; ++i)
      if (!m_in[m_pos + i].isNumeric()) { m_ok = false; return; }
    if (m_toSab) {
      OdMdAcisToken t = cur_or(position);
      for (int i = 0; i < 3; ++i) t.v[i] = m_in[m_pos + i].real();
      m_out.push_back(t);
      m_pos += 3;
    } else {
      for (int i = 0; i < 3; ++i) passNumber(false);
    }
  }
  static OdMdAcisToken cur_or(bool position) {
    OdMdAcisToken t;
    t.kind = position ? OdMdAcisToken::kPosition : OdMdAcisToken::kVector;
    return t;
  }
  void str() {
    if (!more() || (cur().kind != OdMdAcisToken::kString && cur().kind != OdMdAcisToken::kLiteral)) {
      m_ok = false;
      return;
    }
    OdMdAcisToken t = cur();
    t.kind = OdMdAcisToken::kString;
    m_out.push_back(t);
    ++m_pos;
  }
  // Returns the value read.
  bool logical(int words) {
    if (!more()) { m_ok = false; return false; }
    bool v;
    const OdMdAcisToken& t = cur();
    if (t.kind == OdMdAcisToken::kTrue || t.kind == OdMdAcisToken::kFalse) {
      v = t.kind == OdMdAcisToken::kTrue;
    } else if (t.kind == OdMdAcisToken::kWord && (t.s == kBoolWords[words].first || t.s == kBoolWords[words].second)) {
      v = t.s == kBoolWords[words].first;
    } else if (t.kind == OdMdAcisToken::kEnum || t.kind == OdMdAcisToken::kInt) {
      v = t.i != 0;
    } else {
      m_ok = false;
      return false;
    }
    ++m_pos;
    OdMdAcisToken o;
    if (m_toSab) {
      o.kind = v ? OdMdAcisToken::kTrue : OdMdAcisToken::kFalse;
    } else {
      o = OdMdAcisToken::word(v ? kBoolWords[words].first : kBoolWords[words].second);
    }
    m_out.push_back(o);
    return v;
  }
  void interval() {
    if (!more()) { m_ok = false; return; }
    const OdMdAcisToken& t = cur();
    bool finite;
    if (t.kind == OdMdAcisToken::kTrue || t.kind == OdMdAcisToken::kFalse) finite = t.kind == OdMdAcisToken::kTrue;
    else if (t.kind == OdMdAcisToken::kWord && (t.s == "F" || t.s == "I")) finite = t.s == "F";
    else { m_ok = false; return; }
    ++m_pos;
    if (m_toSab) {
      OdMdAcisToken o;
      o.kind = finite ? OdMdAcisToken::kTrue : OdMdAcisToken::kFalse;
      m_out.push_back(o);
    } else {
      m_out.push_back(OdMdAcisToken::word(finite ? "F" : "I"));
    }
    if (finite) real();
  }
  void sabOnly() {
    // The text form has the next pointer here; an integer in its place
    // came from the binary form (or a text file that writes it).
    bool present = more() && (cur().kind == OdMdAcisToken::kInt ||
                              (cur().kind == OdMdAcisToken::kNumber && isIntegerText(cur().s)));
    if (m_toSab) {
      emitNumber(present ? cur().real() : 0.0, true);
      if (present) ++m_pos;
    } else if (present) {
      ++m_pos;
    }
  }
  void transform() {
    // Text: 12 numbers, the scale, three words. Binary: one long string of
    // the same text.
    if (!more()) { m_ok = false; return; }
    if (cur().kind == OdMdAcisToken::kLiteral || cur().kind == OdMdAcisToken::kString) {
      std::string text = cur().s;
      ++m_pos;
      if (m_toSab) {
        OdMdAcisToken t = cur_lit(text);
        m_out.push_back(t);
      } else {
        // Split the text into its tokens.
        size_t i = 0;
        while (i < text.size()) {
          while (i < text.size() && text[i] == ' ') ++i;
          size_t j = i;
          while (j < text.size() && text[j] != ' ') ++j;
          if (j > i) {
            std::string w = text.substr(i, j - i);
            double v;
            if (parseNumber(w, v)) {
              OdMdAcisToken t = OdMdAcisToken::number(v);
              t.s = w;
              m_out.push_back(t);
            } else {
              m_out.push_back(OdMdAcisToken::word(w));
            }
          }
          i = j;
        }
      }
      return;
    }
    // Text tokens up to the end of the record.
    std::string text;
    size_t start = m_pos;
    while (more()) {
      const OdMdAcisToken& t = cur();
      if (t.kind == OdMdAcisToken::kNumber || t.kind == OdMdAcisToken::kWord) text += t.s + " ";
      else if (t.isNumeric()) text += formatReal(t.real()) + " ";
      else break;
      ++m_pos;
    }
    if (m_toSab) {
      m_out.push_back(cur_lit(text));
    } else {
      for (size_t k = start; k < m_pos; ++k) m_out.push_back(m_in[k]);
    }
  }
  static OdMdAcisToken cur_lit(const std::string& text) {
    OdMdAcisToken t;
    t.kind = OdMdAcisToken::kLiteral;
    t.s = text;
    return t;
  }
  void rest() {
    bool afterFinite = false;
    while (more()) {
      const OdMdAcisToken& t = cur();
      if (m_toSab) {
        switch (t.kind) {
          case OdMdAcisToken::kNumber:
            emitNumber(t.v[0], !afterFinite && isIntegerText(t.s));
            break;
          case OdMdAcisToken::kWord: {
            int b = boolWord(t.s);
            OdMdAcisToken o;
            if (b >= 0) {
              o.kind = b ? OdMdAcisToken::kTrue : OdMdAcisToken::kFalse;
            } else {
              o.kind = OdMdAcisToken::kIdent;
              o.s = t.s;
            }
            m_out.push_back(o);
            break;
          }
          default: m_out.push_back(t); break;
        }
        afterFinite = t.kind == OdMdAcisToken::kWord && t.s == "F";
      } else {
        switch (t.kind) {
          case OdMdAcisToken::kTrue: m_out.push_back(OdMdAcisToken::word("F")); break;
          case OdMdAcisToken::kFalse: m_out.push_back(OdMdAcisToken::word("I")); break;
          default: m_out.push_back(t); break;
        }
      }
      ++m_pos;
    }
  }

  const std::vector<OdMdAcisToken>& m_in;
  bool m_toSab;
  size_t m_pos = 0;
  bool m_ok = true;
  std::vector<OdMdAcisToken> m_out;
};

// ---- text form -----------------------------------------------------------------------

class SatLexer {
 public:
  explicit SatLexer(const std::string& s) : m_s(s) {}
  void skipSpace() {
    while (m_p < m_s.size() && (m_s[m_p] == ' ' || m_s[m_p] == '\t' || m_s[m_p] == '\r' || m_s[m_p] == '\n')) ++m_p;
  }
  bool atEnd() {
    skipSpace();
    return m_p >= m_s.size();
  }
  // The next whitespace-delimited word.
  std::string word() {
    skipSpace();
    size_t b = m_p;
    while (m_p < m_s.size() && !std::isspace(static_cast<unsigned char>(m_s[m_p]))) ++m_p;
    return m_s.substr(b, m_p - b);
  }
  // @n followed by a blank and n characters.
  bool atString() {
    skipSpace();
    return m_p + 1 < m_s.size() && m_s[m_p] == '@' && std::isdigit(static_cast<unsigned char>(m_s[m_p + 1]));
  }
  bool string(std::string& out) {
    skipSpace();
    ++m_p;
    size_t n = 0;
    while (m_p < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_p]))) {
      n = n * 10 + size_t(m_s[m_p] - '0');
      if (n > m_s.size()) return false;
      ++m_p;
    }
    if (m_p >= m_s.size() || m_s[m_p] != ' ') return false;
    ++m_p;
    if (m_p + n > m_s.size()) return false;
    out = m_s.substr(m_p, n);
    m_p += n;
    return true;
  }
  size_t pos() const { return m_p; }
  void setPos(size_t p) { m_p = p; }
  const std::string& text() const { return m_s; }

 private:
  const std::string& m_s;
  size_t m_p = 0;
};

// Record types are words of letters, digits, '_' and '-', starting with a
// letter or '_'.
bool validType(const std::string& t) {
  if (t.empty() || t.size() > 255 || !(std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_')) return false;
  for (char c : t)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

bool isEndMarker(const std::string& w) {
  return w.size() > 7 && w.compare(0, 7, "End-of-") == 0 && w.size() >= 5 && w.compare(w.size() - 5, 5, "-data") == 0;
}

}  // namespace

OdMdAcisToken OdMdAcisToken::pointer(std::int64_t index) {
  OdMdAcisToken t;
  t.kind = kPointer;
  t.i = index;
  return t;
}
OdMdAcisToken OdMdAcisToken::number(double value) {
  OdMdAcisToken t;
  t.kind = kNumber;
  t.v[0] = value;
  t.s = formatReal(value);
  return t;
}
OdMdAcisToken OdMdAcisToken::integer(std::int64_t value) {
  OdMdAcisToken t;
  t.kind = kInt;
  t.i = value;
  t.v[0] = double(value);
  return t;
}
OdMdAcisToken OdMdAcisToken::word(const std::string& w) {
  OdMdAcisToken t;
  t.kind = kWord;
  t.s = w;
  return t;
}
OdMdAcisToken OdMdAcisToken::string(const std::string& text) {
  OdMdAcisToken t;
  t.kind = kString;
  t.s = text;
  return t;
}
OdMdAcisToken OdMdAcisToken::position(double x, double y, double z) {
  OdMdAcisToken t;
  t.kind = kPosition;
  t.v[0] = x;
  t.v[1] = y;
  t.v[2] = z;
  return t;
}
OdMdAcisToken OdMdAcisToken::vector(double x, double y, double z) {
  OdMdAcisToken t = position(x, y, z);
  t.kind = kVector;
  return t;
}

OdResult odmdReadSat(const std::string& text, OdMdAcisData& data, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return eInvalidInput;
  };
  data = OdMdAcisData();
  SatLexer lx(text);
  // Header: version, records, bodies, flags; then the product strings;
  // then units and tolerances.
  int head[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    size_t save = lx.pos();
    std::string w = lx.word();
    long long v = 0;
    auto res = std::from_chars(w.data() + (w.size() > 1 && w[0] == '+' ? 1 : 0), w.data() + w.size(), v);
    if (!isIntegerText(w) || res.ec != std::errc() || v < -2147483648LL || v > 2147483647LL) {
      if (k < 3) return fail("the header does not start with the version and counts");
      lx.setPos(save);
      break;
    }
    head[k] = int(v);
  }
  data.version = head[0];
  data.numRecords = head[1];
  data.numBodies = head[2];
  data.flags = head[3];
  if (data.version < 100 || data.version > 100000) return fail("unknown ACIS version " + std::to_string(data.version));
  std::string* strs[3] = {&data.product, &data.acisVersion, &data.date};
  for (std::string* s : strs) {
    if (!lx.atString() || !lx.string(*s)) return fail("the header lacks its product strings");
  }
  double* reals[3] = {&data.unitsScale, &data.resabs, &data.resnor};
  for (double* r : reals) {
    if (!parseNumber(lx.word(), *r)) return fail("the header lacks its units and tolerances");
  }
  data.endMarker.clear();
  while (!lx.atEnd()) {
    std::string type = lx.word();
    if (isEndMarker(type)) {
      data.endMarker = type;
      break;
    }
    // Files saved with sequence numbers put "-n" before each record.
    if (type.size() > 1 && type[0] == '-' && isIntegerText(type)) type = lx.word();
    if (!validType(type)) return fail("record " + std::to_string(data.records.size()) + " has no type");
    OdMdAcisRecord rec;
    rec.type = type;
    bool closed = false;
    int depth = 0;
    while (!lx.atEnd()) {
      if (lx.atString()) {
        std::string s;
        if (!lx.string(s)) return fail("a string runs past the end of the data");
        rec.tokens.push_back(OdMdAcisToken::string(s));
        continue;
      }
      std::string w = lx.word();
      if (w == "#") {
        closed = true;
        break;
      }
      if (w == "{") {
        ++depth;
        OdMdAcisToken t;
        t.kind = OdMdAcisToken::kOpen;
        rec.tokens.push_back(t);
      } else if (w == "}") {
        --depth;
        OdMdAcisToken t;
        t.kind = OdMdAcisToken::kClose;
        rec.tokens.push_back(t);
      } else if (w.size() > 1 && w[0] == '$') {
        std::int64_t v = 0;
        auto r = std::from_chars(w.data() + 1, w.data() + w.size(), v);
        if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return fail("a bad pointer \"" + w + "\"");
        rec.tokens.push_back(OdMdAcisToken::pointer(v));
      } else {
        double v;
        if (parseNumber(w, v)) {
          OdMdAcisToken t;
          t.kind = OdMdAcisToken::kNumber;
          t.v[0] = v;
          t.s = w;
          rec.tokens.push_back(t);
        } else {
          rec.tokens.push_back(OdMdAcisToken::word(w));
        }
      }
      if (rec.tokens.size() > text.size()) return fail("a record does not end");
    }
    if (!closed) return fail("record " + std::to_string(data.records.size()) + " (" + type + ") does not end with #");
    if (depth != 0) return fail("the braces of record " + std::to_string(data.records.size()) + " do not match");
    data.records.push_back(std::move(rec));
  }
  if (data.endMarker.empty()) data.endMarker = "End-of-ACIS-data";
  for (const OdMdAcisRecord& r : data.records)
    for (const OdMdAcisToken& t : r.tokens)
      if (t.kind == OdMdAcisToken::kPointer && (t.i < -1 || t.i >= std::int64_t(data.records.size())))
        return fail("a pointer $" + std::to_string(t.i) + " names no record");
  return eOk;
}

namespace {

class SabReader {
 public:
  SabReader(const std::uint8_t* b, size_t n) : m_b(b), m_n(n) {}
  bool has(size_t k) const { return m_p + k <= m_n; }
  bool byte(std::uint8_t& v) {
    if (!has(1)) return false;
    v = m_b[m_p++];
    return true;
  }
  template <typename T>
  bool pod(T& v) {
    if (!has(sizeof(T))) return false;
    std::memcpy(&v, m_b + m_p, sizeof(T));
    m_p += sizeof(T);
    return true;
  }
  bool bytes(size_t k, std::string& out) {
    if (!has(k)) return false;
    out.assign(reinterpret_cast<const char*>(m_b + m_p), k);
    m_p += k;
    return true;
  }
  size_t pos() const { return m_p; }

 private:
  const std::uint8_t* m_b;
  size_t m_n;
  size_t m_p = 0;
};

enum SabTag : std::uint8_t {
  kTagChar = 0x02, kTagShort = 0x03, kTagInt = 0x04, kTagFloat = 0x05, kTagDouble = 0x06,
  kTagStr1 = 0x07, kTagStr2 = 0x08, kTagStr4 = 0x09, kTagTrue = 0x0A, kTagFalse = 0x0B,
  kTagPointer = 0x0C, kTagIdent = 0x0D, kTagIdentPart = 0x0E, kTagOpen = 0x0F, kTagClose = 0x10,
  kTagEnd = 0x11, kTagLiteral = 0x12, kTagPosition = 0x13, kTagVector = 0x14, kTagEnum = 0x15, kTagVector2 = 0x16
};

// Reads one tagged value; parts of identifiers are joined with '-' into
// one identifier token.
bool readToken(SabReader& r, std::uint8_t tag, OdMdAcisToken& t, std::string& identParts) {
  t = OdMdAcisToken();
  switch (tag) {
    case kTagChar: { std::uint8_t v; if (!r.byte(v)) return false; t.kind = OdMdAcisToken::kChar; t.i = v; return true; }
    case kTagShort: { std::int16_t v; if (!r.pod(v)) return false; t.kind = OdMdAcisToken::kShort; t.i = v; return true; }
    case kTagInt: { std::int32_t v; if (!r.pod(v)) return false; t.kind = OdMdAcisToken::kInt; t.i = v; t.v[0] = v; return true; }
    case kTagFloat: { float v; if (!r.pod(v)) return false; t.kind = OdMdAcisToken::kFloat; t.v[0] = v; return true; }
    case kTagDouble: { double v; if (!r.pod(v)) return false; t.kind = OdMdAcisToken::kDouble; t.v[0] = v; return true; }
    case kTagStr1: { std::uint8_t n; if (!r.byte(n) || !r.bytes(n, t.s)) return false; t.kind = OdMdAcisToken::kString; return true; }
    case kTagStr2: { std::uint16_t n; if (!r.pod(n) || !r.bytes(n, t.s)) return false; t.kind = OdMdAcisToken::kString; return true; }
    case kTagStr4: { std::uint32_t n; if (!r.pod(n) || !r.bytes(n, t.s)) return false; t.kind = OdMdAcisToken::kString; return true; }
    case kTagLiteral: { std::uint32_t n; if (!r.pod(n) || !r.bytes(n, t.s)) return false; t.kind = OdMdAcisToken::kLiteral; return true; }
    case kTagTrue: t.kind = OdMdAcisToken::kTrue; t.i = 1; return true;
    case kTagFalse: t.kind = OdMdAcisToken::kFalse; return true;
    case kTagPointer: { std::int32_t v; if (!r.pod(v)) return false; t.kind = OdMdAcisToken::kPointer; t.i = v; return true; }
    case kTagEnum: { std::int32_t v; if (!r.pod(v)) return false; t.kind = OdMdAcisToken::kEnum; t.i = v; return true; }
    case kTagOpen: t.kind = OdMdAcisToken::kOpen; return true;
    case kTagClose: t.kind = OdMdAcisToken::kClose; return true;
    case kTagPosition:
    case kTagVector: {
      double v[3];
      if (!r.pod(v)) return false;
      t.kind = tag == kTagPosition ? OdMdAcisToken::kPosition : OdMdAcisToken::kVector;
      std::memcpy(t.v, v, sizeof(v));
      return true;
    }
    case kTagVector2: {
      double v[2];
      if (!r.pod(v)) return false;
      t.kind = OdMdAcisToken::kVector2;
      t.v[0] = v[0];
      t.v[1] = v[1];
      return true;
    }
    case kTagIdent:
    case kTagIdentPart: {
      std::uint8_t n;
      std::string s;
      if (!r.byte(n) || !r.bytes(n, s)) return false;
      identParts += identParts.empty() ? s : "-" + s;
      t.kind = OdMdAcisToken::kIdent;
      t.s = identParts;
      if (tag == kTagIdent) identParts.clear();
      return true;
    }
    default: return false;
  }
}

}  // namespace

OdResult odmdReadSab(const std::uint8_t* bytes, std::size_t size, OdMdAcisData& data, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return eInvalidInput;
  };
  data = OdMdAcisData();
  if (!bytes || size < 15 + 16) return fail("the binary data is too short");
  std::string sig(reinterpret_cast<const char*>(bytes), 15);
  if (sig != "ACIS BinaryFile" && sig != "ASM BinaryFile4") return fail("the binary data has no ACIS signature");
  data.binarySignature = sig;
  SabReader r(bytes + 15, size - 15);
  std::int32_t head[4];
  if (!r.pod(head)) return fail("the binary header is cut short");
  data.version = head[0];
  data.numRecords = head[1];
  data.numBodies = head[2];
  data.flags = head[3];
  if (data.version < 100 || data.version > 100000) return fail("unknown ACIS version " + std::to_string(data.version));
  std::string parts;
  std::string* strs[3] = {&data.product, &data.acisVersion, &data.date};
  for (std::string* s : strs) {
    std::uint8_t tag;
    OdMdAcisToken t;
    if (!r.byte(tag) || !readToken(r, tag, t, parts) || t.kind != OdMdAcisToken::kString)
      return fail("the binary header lacks its product strings");
    *s = t.s;
  }
  double* reals[3] = {&data.unitsScale, &data.resabs, &data.resnor};
  for (double* v : reals) {
    std::uint8_t tag;
    OdMdAcisToken t;
    if (!r.byte(tag) || !readToken(r, tag, t, parts) || t.kind != OdMdAcisToken::kDouble)
      return fail("the binary header lacks its units and tolerances");
    *v = t.v[0];
  }
  data.endMarker.clear();
  while (true) {
    std::uint8_t tag;
    if (!r.byte(tag)) break;  // data without an end marker ends here
    // The record type: identifier parts, then the identifier.
    std::string type;
    parts.clear();
    OdMdAcisToken t;
    while (tag == kTagIdentPart) {
      if (!readToken(r, tag, t, parts)) return fail("a record type is cut short");
      if (!r.byte(tag)) return fail("a record type is cut short");
    }
    if (tag != kTagIdent || !readToken(r, tag, t, parts)) return fail("record " + std::to_string(data.records.size()) + " has no type");
    type = t.s;
    if (!validType(type)) return fail("record " + std::to_string(data.records.size()) + " has no type");
    if (isEndMarker(type)) {
      data.endMarker = type;
      break;
    }
    OdMdAcisRecord rec;
    rec.type = type;
    bool closed = false;
    int depth = 0;
    while (r.byte(tag)) {
      if (tag == kTagEnd) {
        closed = true;
        break;
      }
      if (!readToken(r, tag, t, parts)) return fail("record " + std::to_string(data.records.size()) + " holds a bad value");
      if (t.kind == OdMdAcisToken::kIdent && tag == kTagIdentPart) continue;  // joined into the next
      if (t.kind == OdMdAcisToken::kOpen) ++depth;
      if (t.kind == OdMdAcisToken::kClose) --depth;
      rec.tokens.push_back(t);
    }
    if (!closed) return fail("record " + std::to_string(data.records.size()) + " (" + type + ") does not end");
    if (depth != 0) return fail("the braces of record " + std::to_string(data.records.size()) + " do not match");
    data.records.push_back(std::move(rec));
  }
  if (data.endMarker.empty()) data.endMarker = sig[1] == 'S' ? "End-of-ASM-data" : "End-of-ACIS-data";
  for (const OdMdAcisRecord& rec : data.records)
    for (const OdMdAcisToken& tok : rec.tokens)
      if (tok.kind == OdMdAcisToken::kPointer && (tok.i < -1 || tok.i >= std::int64_t(data.records.size())))
        return fail("a pointer $" + std::to_string(tok.i) + " names no record");
  return eOk;
}

namespace {


// Whether a word reads back as the same word in the text form.
bool plainWord(const std::string& w) {
  if (w.empty() || w[0] == '@' || w[0] == '$' || w == "#" || w == "{" || w == "}") return false;
  for (char c : w)
    if (std::isspace(static_cast<unsigned char>(c)) || c == '#' || static_cast<unsigned char>(c) < 32) return false;
  double v;
  return !parseNumber(w, v) && !isEndMarker(w);
}

std::string atString(const std::string& s) { return "@" + std::to_string(s.size()) + " " + s; }

std::string tokenText(const OdMdAcisToken& t) {
  switch (t.kind) {
    case OdMdAcisToken::kPointer: return "$" + std::to_string(t.i);
    case OdMdAcisToken::kNumber: return t.s.empty() ? formatReal(t.v[0]) : t.s;
    case OdMdAcisToken::kInt:
    case OdMdAcisToken::kShort:
    case OdMdAcisToken::kChar:
    case OdMdAcisToken::kEnum: return std::to_string(t.i);
    case OdMdAcisToken::kDouble:
    case OdMdAcisToken::kFloat: return formatReal(t.v[0]);
    case OdMdAcisToken::kWord:
    case OdMdAcisToken::kIdent: return plainWord(t.s) ? t.s : atString(t.s);
    case OdMdAcisToken::kTrue: return "F";
    case OdMdAcisToken::kFalse: return "I";
    case OdMdAcisToken::kString: return atString(t.s);
    case OdMdAcisToken::kLiteral: {
      // A transform's text is its words; anything else is kept whole.
      std::string s = t.s;
      while (!s.empty() && s.back() == ' ') s.pop_back();
      std::istringstream in(s);
      std::string w;
      while (in >> w) {
        double v;
        if (!parseNumber(w, v) && !plainWord(w)) return atString(t.s);
      }
      return s.empty() ? atString(t.s) : s;
    }
    case OdMdAcisToken::kPosition:
    case OdMdAcisToken::kVector: return formatReal(t.v[0]) + " " + formatReal(t.v[1]) + " " + formatReal(t.v[2]);
    case OdMdAcisToken::kVector2: return formatReal(t.v[0]) + " " + formatReal(t.v[1]);
    case OdMdAcisToken::kOpen: return "{";
    case OdMdAcisToken::kClose: return "}";
  }
  return std::string();
}

void putBytes(std::vector<std::uint8_t>& out, const void* p, size_t n) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  out.insert(out.end(), b, b + n);
}
template <typename T>
void putPod(std::vector<std::uint8_t>& out, std::uint8_t tag, T v) {
  out.push_back(tag);
  putBytes(out, &v, sizeof(T));
}
void putString(std::vector<std::uint8_t>& out, const std::string& s) {
  if (s.size() <= 0xFF) {
    out.push_back(kTagStr1);
    out.push_back(std::uint8_t(s.size()));
  } else if (s.size() <= 0xFFFF) {
    putPod(out, kTagStr2, std::uint16_t(s.size()));
  } else {
    putPod(out, kTagStr4, std::uint32_t(s.size()));
  }
  putBytes(out, s.data(), s.size());
}
void putIdent(std::vector<std::uint8_t>& out, const std::string& name) {
  // Identifiers longer than a byte cannot be stored; they are cut.
  size_t b = 0;
  while (true) {
    size_t e = name.find('-', b);
    bool last = e == std::string::npos;
    std::string part = name.substr(b, last ? std::string::npos : e - b).substr(0, 255);
    out.push_back(last ? kTagIdent : kTagIdentPart);
    out.push_back(std::uint8_t(part.size()));
    putBytes(out, part.data(), part.size());
    if (last) break;
    b = e + 1;
  }
}

void putToken(std::vector<std::uint8_t>& out, const OdMdAcisToken& t) {
  switch (t.kind) {
    case OdMdAcisToken::kPointer: putPod(out, kTagPointer, std::int32_t(t.i)); break;
    case OdMdAcisToken::kInt: putPod(out, kTagInt, std::int32_t(t.i)); break;
    case OdMdAcisToken::kShort: putPod(out, kTagShort, std::int16_t(t.i)); break;
    case OdMdAcisToken::kChar: putPod(out, kTagChar, std::uint8_t(t.i)); break;
    case OdMdAcisToken::kEnum: putPod(out, kTagEnum, std::int32_t(t.i)); break;
    case OdMdAcisToken::kNumber:
    case OdMdAcisToken::kDouble: putPod(out, kTagDouble, t.v[0]); break;
    case OdMdAcisToken::kFloat: putPod(out, kTagFloat, float(t.v[0])); break;
    case OdMdAcisToken::kTrue: out.push_back(kTagTrue); break;
    case OdMdAcisToken::kFalse: out.push_back(kTagFalse); break;
    case OdMdAcisToken::kWord:
    case OdMdAcisToken::kIdent: putIdent(out, t.s); break;
    case OdMdAcisToken::kString: putString(out, t.s); break;
    case OdMdAcisToken::kLiteral:
      putPod(out, kTagLiteral, std::uint32_t(t.s.size()));
      putBytes(out, t.s.data(), t.s.size());
      break;
    case OdMdAcisToken::kPosition:
    case OdMdAcisToken::kVector:
      out.push_back(t.kind == OdMdAcisToken::kPosition ? kTagPosition : kTagVector);
      putBytes(out, t.v, sizeof(double) * 3);
      break;
    case OdMdAcisToken::kVector2:
      out.push_back(kTagVector2);
      putBytes(out, t.v, sizeof(double) * 2);
      break;
    case OdMdAcisToken::kOpen: out.push_back(kTagOpen); break;
    case OdMdAcisToken::kClose: out.push_back(kTagClose); break;
  }
}

}  // namespace

std::vector<std::string> odmdWriteSat(const OdMdAcisData& data) {
  std::vector<std::string> lines;
  lines.push_back(std::to_string(data.version) + " " + std::to_string(data.numRecords) + " " +
                  std::to_string(data.numBodies) + " " + std::to_string(data.flags) + " ");
  auto at = [](const std::string& s) { return "@" + std::to_string(s.size()) + " " + s; };
  lines.push_back(at(data.product) + " " + at(data.acisVersion) + " " + at(data.date) + " ");
  char buf[96];
  std::snprintf(buf, sizeof(buf), "%s %.17g %.17g ", formatReal(data.unitsScale).c_str(), data.resabs, data.resnor);
  lines.push_back(buf);
  for (const OdMdAcisRecord& rec : data.records) {
    Converter c(rec, false);
    std::vector<OdMdAcisToken> toks = c.run(rec.type, data.version);
    std::string line = rec.type;
    for (const OdMdAcisToken& t : toks) line += " " + tokenText(t);
    line += " #";
    lines.push_back(std::move(line));
  }
  // Readers of the text form know this end marker only.
  lines.push_back("End-of-ACIS-data ");
  return lines;
}

std::vector<std::uint8_t> odmdWriteSab(const OdMdAcisData& data) {
  std::vector<std::uint8_t> out;
  std::string sig = data.binarySignature.size() == 15 ? data.binarySignature : "ACIS BinaryFile";
  putBytes(out, sig.data(), 15);
  std::int32_t head[4] = {data.version, data.numRecords, data.numBodies, data.flags};
  putBytes(out, head, sizeof(head));
  putString(out, data.product);
  putString(out, data.acisVersion);
  putString(out, data.date);
  putPod(out, kTagDouble, data.unitsScale);
  putPod(out, kTagDouble, data.resabs);
  putPod(out, kTagDouble, data.resnor);
  for (const OdMdAcisRecord& rec : data.records) {
    putIdent(out, rec.type);
    Converter c(rec, true);
    for (const OdMdAcisToken& t : c.run(rec.type, data.version)) putToken(out, t);
    out.push_back(kTagEnd);
  }
  putIdent(out, sig[1] == 'S' ? "End-of-ASM-data" : "End-of-ACIS-data");
  return out;
}

std::string odmdEncodeSatLine(const std::string& line) {
  std::string out;
  out.reserve(line.size() + 8);
  for (char ch : line) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ') {
      out.push_back(' ');
    } else if (c > ' ' && c < 127) {
      out.push_back(char(159 - c));
      // A caret starts a control character in drawing texts: the caret
      // itself is written with a blank after it.
      if (c == 'A') out.push_back(' ');
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

std::string odmdDecodeSatLine(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == ' ') {
      out.push_back(' ');
    } else if (c == '^') {
      // The caret stands for an 'A'; the blank written after it is no
      // part of the data.
      out.push_back('A');
      if (i + 1 < line.size() && line[i + 1] == ' ') ++i;
    } else if (c > ' ' && c < 127) {
      out.push_back(char(159 - c));
    } else {
      out.push_back(char(c));
    }
  }
  return out;
}
