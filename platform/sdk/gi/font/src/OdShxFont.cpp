// Compiled shape fonts: the three layouts of the compiled file (shapes,
// Unicode fonts and big fonts) and the interpreter of shape definitions.
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <mutex>

#include "OdFontImpl.h"

namespace {

const char* const kKinds[] = {"shapes 1.0", "unifont 1.0", "bigfont 1.0"};

OdUInt16 rd16(const unsigned char* p) { return OdUInt16(p[0] | (p[1] << 8)); }
OdUInt32 rd32(const unsigned char* p) { return OdUInt32(p[0] | (p[1] << 8) | (p[2] << 16) | (OdUInt32(p[3]) << 24)); }

// Offset of the first byte after the signature line, 0 when there is none.
size_t signatureEnd(const unsigned char* d, size_t n, int* which) {
  size_t lim = n < 64 ? n : 64;
  for (size_t i = 0; i < lim; ++i) {
    if (d[i] != 0x1A) continue;
    std::string head(reinterpret_cast<const char*>(d), i);
    while (!head.empty() && (head.back() == '\n' || head.back() == '\r')) head.pop_back();
    for (int k = 0; k < 3; ++k) {
      size_t len = std::strlen(kKinds[k]);
      if (head.size() >= len && head.compare(head.size() - len, len, kKinds[k]) == 0) {
        if (which) *which = k;
        return i + 1;
      }
    }
    return 0;
  }
  return 0;
}

// The sixteen directions of a vector byte.
const double kDir[16][2] = {{1, 0},  {1, 0.5},   {1, 1},   {0.5, 1},  {0, 1},  {-0.5, 1},  {-1, 1},  {-1, 0.5},
                            {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5}};

class ShxFont : public OdFont {
 public:
  struct Def {
    const unsigned char* spec = nullptr;  // after the name
    size_t size = 0;
  };
  ShxFont(std::vector<unsigned char>&& data, Kind kind) : m_data(std::move(data)), m_kind(kind) {}
  Kind kind() const override { return m_kind; }
  double above() const override { return 1.0; }
  double below() const override { return m_above > 0 ? m_below / m_above : 0.0; }
  bool hasGlyph(OdChar c) const override { return m_defs.count(codeOf(c)) != 0; }
  bool glyph(OdChar c, OdFontGlyph& out) const override { return byCode(codeOf(c), out); }
  bool shape(int number, OdFontGlyph& out) const override { return byCode(OdUInt32(number), out); }
  void shapeNames(std::vector<std::pair<int, OdString>>& out) const override { out = m_names; }

  bool parse();
  void setName(const OdString& path, const OdString& name) {
    m_path = path;
    m_name = name;
  }

 private:
  OdUInt32 codeOf(OdChar c) const {
    if (m_kind != kBigFont) return OdUInt32(c);
    return odFontToCodePage936(c);
  }
  bool byCode(OdUInt32 code, OdFontGlyph& out) const {
    auto it = m_defs.find(code);
    if (it == m_defs.end()) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto cached = m_cache.find(code);
    if (cached != m_cache.end()) {
      out = cached->second;
      return true;
    }
    OdFontGlyph g;
    Pen pen;
    run(it->second, pen, g, 0);
    pen.flush(g);
    double s = m_above > 0 ? 1.0 / m_above : 1.0;
    for (auto& c : g.contours)
      for (auto& p : c.points) p.set(p.x * s, p.y * s);
    g.advance = pen.x * s;
    m_cache[code] = g;
    out = g;
    return true;
  }
  struct Pen {
    double x = 0, y = 0, scale = 1;
    bool down = true;
    std::vector<std::pair<double, double>> stack;
    OdFontContour cur;
    void moveTo(double nx, double ny, OdFontGlyph& g) {
      if (down) {
        if (cur.points.empty()) cur.points.push_back(OdGePoint2d(x, y));
        cur.points.push_back(OdGePoint2d(nx, ny));
      }
      x = nx;
      y = ny;
    }
    void flush(OdFontGlyph& g) {
      if (cur.points.size() >= 2) g.contours.push_back(cur);
      cur.points.clear();
    }
    void arc(double cx, double cy, double r, double a0, double sweep, OdFontGlyph& g) {
      int n = std::max(2, int(std::ceil(std::fabs(sweep) / (M_PI / 16))));
      for (int i = 1; i <= n; ++i) {
        double a = a0 + sweep * i / n;
        moveTo(cx + r * std::cos(a), cy + r * std::sin(a), g);
      }
    }
  };
  // Interprets one definition; depth bounds nested subshapes.
  void run(const Def& d, Pen& pen, OdFontGlyph& g, int depth) const;
  size_t step(const unsigned char* p, size_t n, size_t i, Pen& pen, OdFontGlyph& g, int depth, bool exec) const;
  void bulge(double dx, double dy, int b, Pen& pen, OdFontGlyph& g) const;

  std::vector<unsigned char> m_data;
  Kind m_kind;
  double m_above = 1, m_below = 0;
  std::map<OdUInt32, Def> m_defs;
  std::vector<std::pair<int, OdString>> m_names;  // shapes in the order of the file
  std::string m_lastName;                          // name of the definition read last
  mutable std::map<OdUInt32, OdFontGlyph> m_cache;
  mutable std::mutex m_mutex;
};

void ShxFont::run(const Def& d, Pen& pen, OdFontGlyph& g, int depth) const {
  size_t i = 0;
  while (i < d.size && d.spec[i] != 0) {
    size_t next = step(d.spec, d.size, i, pen, g, depth, true);
    if (next <= i) break;
    i = next;
  }
}

void ShxFont::bulge(double dx, double dy, int b, Pen& pen, OdFontGlyph& g) const {
  double ex = pen.x + dx * pen.scale, ey = pen.y + dy * pen.scale;
  if (b == 0) return pen.moveTo(ex, ey, g);
  double chord = std::hypot(ex - pen.x, ey - pen.y);
  if (chord <= 0) return;
  double bulge = b / 127.0;
  double sweep = 4 * std::atan(bulge);
  double r = chord / (2 * std::sin(std::fabs(sweep) / 2));
  double mx = (pen.x + ex) / 2, my = (pen.y + ey) / 2;
  double ux = (ex - pen.x) / chord, uy = (ey - pen.y) / chord;
  double h = r * std::cos(std::fabs(sweep) / 2);
  double sgn = sweep > 0 ? 1 : -1;
  double cx = mx - uy * h * sgn, cy = my + ux * h * sgn;
  double a0 = std::atan2(pen.y - cy, pen.x - cx);
  pen.arc(cx, cy, r, a0, sweep, g);
  pen.x = ex;
  pen.y = ey;
}

size_t ShxFont::step(const unsigned char* p, size_t n, size_t i, Pen& pen, OdFontGlyph& g, int depth,
                     bool exec) const {
  auto sb = [&](size_t k) { return k < n ? int(static_cast<signed char>(p[k])) : 0; };
  auto ub = [&](size_t k) { return k < n ? int(p[k]) : 0; };
  unsigned char c = p[i];
  if (c >= 0x10) {
    if (exec) {
      int len = c >> 4, dir = c & 0xF;
      pen.moveTo(pen.x + kDir[dir][0] * len * pen.scale, pen.y + kDir[dir][1] * len * pen.scale, g);
    }
    return i + 1;
  }
  switch (c) {
    case 1:
      if (exec) pen.down = true;
      return i + 1;
    case 2:
      if (exec) {
        pen.flush(g);
        pen.down = false;
      }
      return i + 1;
    case 3:
      if (exec && ub(i + 1)) pen.scale /= ub(i + 1);
      return i + 2;
    case 4:
      if (exec) pen.scale *= ub(i + 1);
      return i + 2;
    case 5:
      if (exec && pen.stack.size() < 16) pen.stack.push_back({pen.x, pen.y});
      return i + 1;
    case 6:
      if (exec && !pen.stack.empty()) {
        pen.flush(g);
        pen.x = pen.stack.back().first;
        pen.y = pen.stack.back().second;
        pen.stack.pop_back();
      }
      return i + 1;
    case 7: {
      OdUInt32 code;
      size_t next;
      if (m_kind == kShapeFont || m_kind == kShapeFile) {
        code = OdUInt32(ub(i + 1));
        next = i + 2;
      } else if (m_kind == kBigFont && ub(i + 1) == 0) {
        code = OdUInt32((ub(i + 2) << 8) | ub(i + 3));
        next = i + 8;
      } else {
        code = OdUInt32((ub(i + 1) << 8) | ub(i + 2));
        next = i + 3;
      }
      if (exec && depth < 8) {
        auto it = m_defs.find(code);
        if (it != m_defs.end()) run(it->second, pen, g, depth + 1);
      }
      return next;
    }
    case 8:
      if (exec) pen.moveTo(pen.x + sb(i + 1) * pen.scale, pen.y + sb(i + 2) * pen.scale, g);
      return i + 3;
    case 9: {
      size_t k = i + 1;
      while (k + 1 < n && (p[k] != 0 || p[k + 1] != 0)) {
        if (exec) pen.moveTo(pen.x + sb(k) * pen.scale, pen.y + sb(k + 1) * pen.scale, g);
        k += 2;
      }
      return k + 2;
    }
    case 0xA: {
      if (exec) {
        double r = ub(i + 1) * pen.scale;
        int oct = sb(i + 2);
        bool cw = oct < 0;
        int a = std::abs(oct);
        int start = (a >> 4) & 7, count = a & 7;
        if (count == 0) count = 8;
        double a0 = start * M_PI / 4, sweep = count * M_PI / 4 * (cw ? -1 : 1);
        double cx = pen.x - r * std::cos(a0), cy = pen.y - r * std::sin(a0);
        pen.arc(cx, cy, r, a0, sweep, g);
      }
      return i + 3;
    }
    case 0xB: {
      if (exec) {
        int so = ub(i + 1), eo = ub(i + 2);
        double r = ((ub(i + 3) << 8) | ub(i + 4)) * pen.scale;
        int oct = sb(i + 5);
        bool cw = oct < 0;
        int a = std::abs(oct);
        int start = (a >> 4) & 7, count = a & 7;
        if (count == 0) count = 8;
        double a0 = (start + so / 256.0) * M_PI / 4 * (cw ? 1 : 1);
        double total = count * M_PI / 4;
        double sweep = (total - so / 256.0 * M_PI / 4 - (eo ? (1 - eo / 256.0) * M_PI / 4 : 0)) * (cw ? -1 : 1);
        if (cw) a0 = (start - so / 256.0) * M_PI / 4;
        double cx = pen.x - r * std::cos(a0), cy = pen.y - r * std::sin(a0);
        pen.arc(cx, cy, r, a0, sweep, g);
      }
      return i + 6;
    }
    case 0xC:
      if (exec) bulge(sb(i + 1), sb(i + 2), sb(i + 3), pen, g);
      return i + 4;
    case 0xD: {
      size_t k = i + 1;
      while (k + 1 < n && (p[k] != 0 || p[k + 1] != 0)) {
        if (exec) bulge(sb(k), sb(k + 1), sb(k + 2), pen, g);
        k += 3;
      }
      return k + 2;
    }
    case 0xE:
      // The next command is for vertical text only: skip it.
      if (i + 1 < n) return step(p, n, i + 1, pen, g, depth, false);
      return i + 1;
    default:
      return i + 1;
  }
}

bool ShxFont::parse() {
  const unsigned char* d = m_data.data();
  size_t n = m_data.size();
  int which = -1;
  size_t pos = signatureEnd(d, n, &which);
  if (!pos) return false;
  auto defFrom = [&](const unsigned char* b, size_t len, Def& def) {
    // A definition starts with its name (zero-terminated).
    size_t k = 0;
    while (k < len && b[k] != 0) ++k;
    if (k >= len) return false;
    def.spec = b + k + 1;
    def.size = len - k - 1;
    m_lastName.assign(reinterpret_cast<const char*>(b), k);
    return true;
  };
  auto named = [&](int number) {
    // Names are single-byte text: each byte one character.
    OdString n;
    for (unsigned char c : m_lastName) n += OdChar(c);
    m_names.emplace_back(number, n);
  };
  auto readInfo = [&](const Def& info) {
    if (info.size >= 2) {
      m_above = info.spec[0];
      m_below = info.spec[1];
    }
    if (m_above <= 0) m_above = 1;
  };
  if (which == 0) {
    if (pos + 6 > n) return false;
    OdUInt16 count = rd16(d + pos + 4);
    size_t idx = pos + 6, defs = idx + size_t(count) * 4;
    if (defs > n) return false;
    bool font = false;
    for (OdUInt16 k = 0; k < count; ++k) {
      OdUInt16 num = rd16(d + idx + k * 4), len = rd16(d + idx + k * 4 + 2);
      if (defs + len > n) return false;
      Def def;
      if (defFrom(d + defs, len, def)) {
        if (num == 0) {
          readInfo(def);
          font = true;
        } else {
          m_defs[num] = def;
          named(num);
        }
      }
      defs += len;
    }
    m_kind = font ? kShapeFont : kShapeFile;
    if (!font) m_above = 1;
    return true;
  }
  if (which == 1) {
    if (pos + 6 > n) return false;
    OdUInt32 count = rd32(d + pos);
    OdUInt16 infoLen = rd16(d + pos + 4);
    size_t k = pos + 6;
    if (k + infoLen > n) return false;
    Def info;
    if (defFrom(d + k, infoLen, info)) readInfo(info);
    k += infoLen;
    for (OdUInt32 s = 1; s < count && k + 4 <= n; ++s) {
      OdUInt16 code = rd16(d + k), len = rd16(d + k + 2);
      k += 4;
      if (k + len > n) return false;
      Def def;
      if (defFrom(d + k, len, def)) {
        m_defs[code] = def;
        named(code);
      }
      k += len;
    }
    m_kind = kUnicodeShapeFont;
    return true;
  }
  // Big font: index of (code, length, offset) after the escape ranges.
  if (pos + 6 > n) return false;
  OdUInt16 count = rd16(d + pos + 2), ranges = rd16(d + pos + 4);
  size_t k = pos + 6 + size_t(ranges) * 4;
  if (k + size_t(count) * 8 > n) return false;
  for (OdUInt16 s = 0; s < count; ++s, k += 8) {
    OdUInt16 code = rd16(d + k), len = rd16(d + k + 2);
    OdUInt32 off = rd32(d + k + 4);
    if (len == 0 || off >= n || off + len > n) continue;
    Def def;
    if (!defFrom(d + off, len, def)) continue;
    if (code == 0) {
      readInfo(def);
    } else {
      m_defs[code] = def;
      named(code);
    }
  }
  m_kind = kBigFont;
  return true;
}

}  // namespace

bool odShxIsCompiled(const unsigned char* data, size_t size, OdFont::Kind* kind) {
  int which = -1;
  if (!signatureEnd(data, size, &which)) return false;
  if (kind) *kind = which == 0 ? OdFont::kShapeFont : which == 1 ? OdFont::kUnicodeShapeFont : OdFont::kBigFont;
  return true;
}

OdFontPtr odShxLoadFromMemory(const std::vector<unsigned char>& data, const OdString& name) {
  std::vector<unsigned char> copy = data;
  auto f = std::make_shared<ShxFont>(std::move(copy), OdFont::kShapeFont);
  if (!f->parse()) return OdFontPtr();
  f->setName(name, name);
  return f;
}
