// Compiles a big font (double-byte characters of code page 936) from the
// glyph outlines of a TrueType font: each character becomes the strokes of
// its outline, in the compiled big-font form the font library reads.
//
//   shxbig NAME OUTPUT.shx FONTFILE [FACEINDEX]
//
// The characters of GB 2312 (the rows of symbols and the two levels of
// ideographs) that the font has are compiled.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <iconv.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Pt {
  double x, y;
};

struct Outline {
  std::vector<std::vector<Pt>> contours;
  double scale;  // font units to shape units
  double tol;    // flattening tolerance in font units
  Pt last{0, 0};
};

Pt pt(const FT_Vector* v) { return Pt{double(v->x), double(v->y)}; }

int moveTo(const FT_Vector* to, void* u) {
  auto* o = static_cast<Outline*>(u);
  o->contours.emplace_back();
  o->last = pt(to);
  o->contours.back().push_back(o->last);
  return 0;
}
int lineTo(const FT_Vector* to, void* u) {
  auto* o = static_cast<Outline*>(u);
  o->last = pt(to);
  o->contours.back().push_back(o->last);
  return 0;
}
int segs(const Outline* o, double len) { return std::max(1, std::min(8, int(std::ceil(std::sqrt(len / o->tol))))); }
int conicTo(const FT_Vector* c, const FT_Vector* to, void* u) {
  auto* o = static_cast<Outline*>(u);
  Pt p0 = o->last, p1 = pt(c), p2 = pt(to);
  int n = segs(o, std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y));
  for (int i = 1; i <= n; ++i) {
    double t = double(i) / n, s = 1 - t;
    o->contours.back().push_back(
        Pt{s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x, s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
  }
  o->last = p2;
  return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
  auto* o = static_cast<Outline*>(u);
  Pt p0 = o->last, p1 = pt(c1), p2 = pt(c2), p3 = pt(to);
  int n = segs(o, std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p3.x - p2.x, p3.y - p2.y));
  for (int i = 1; i <= n; ++i) {
    double t = double(i) / n, s = 1 - t;
    double a = s * s * s, b = 3 * s * s * t, cc = 3 * s * t * t, d = t * t * t;
    o->contours.back().push_back(
        Pt{a * p0.x + b * p1.x + cc * p2.x + d * p3.x, a * p0.y + b * p1.y + cc * p2.y + d * p3.y});
  }
  o->last = p3;
  return 0;
}

void put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& b, unsigned v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A definition: an empty name, then each contour as a pen-up move to its
// start and pen-down displacements round it, then the advance.
std::vector<unsigned char> encode(const Outline& o, int advance) {
  std::vector<unsigned char> d;
  d.push_back(0);
  int x = 0, y = 0;
  auto moveBy = [&](int tx, int ty) {
    while (tx != x || ty != y) {
      int dx = std::max(-127, std::min(127, tx - x)), dy = std::max(-127, std::min(127, ty - y));
      d.push_back(8);
      d.push_back(static_cast<unsigned char>(static_cast<signed char>(dx)));
      d.push_back(static_cast<unsigned char>(static_cast<signed char>(dy)));
      x += dx;
      y += dy;
    }
  };
  for (const auto& c : o.contours) {
    if (c.size() < 2) continue;
    d.push_back(2);
    moveBy(int(std::lround(c[0].x * o.scale)), int(std::lround(c[0].y * o.scale)));
    d.push_back(1);
    for (size_t i = 1; i <= c.size(); ++i) {
      const Pt& p = c[i % c.size()];
      int tx = int(std::lround(p.x * o.scale)), ty = int(std::lround(p.y * o.scale));
      if (tx != x || ty != y) moveBy(tx, ty);
    }
  }
  d.push_back(2);
  moveBy(advance, 0);
  d.push_back(0);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: shxbig NAME OUTPUT.shx FONTFILE [FACEINDEX]\n");
    return 2;
  }
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, argv[3], argc > 4 ? std::atoi(argv[4]) : 0, &face) != 0) {
    std::fprintf(stderr, "shxbig: cannot read %s\n", argv[3]);
    return 1;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  iconv_t cd = iconv_open("UTF-32LE", "GBK");
  if (cd == iconv_t(-1)) return 1;
  // A character's height: the em in 120 units, 100 of them above the baseline.
  const int em = 120, above = 100;
  double scale = double(em) / face->units_per_EM;
  std::vector<std::pair<unsigned, std::vector<unsigned char>>> defs;
  for (unsigned lead = 0xA1; lead <= 0xF7; ++lead) {
    if (lead > 0xA9 && lead < 0xB0) continue;
    for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
      char in[2] = {char(lead), char(trail)};
      uint32_t out = 0;
      char* ip = in;
      char* op = reinterpret_cast<char*>(&out);
      size_t il = 2, ol = 4;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || ol != 0) continue;
      FT_UInt index = FT_Get_Char_Index(face, out);
      if (!index || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        continue;
      Outline o;
      o.scale = scale;
      o.tol = std::max(1.0, face->units_per_EM / 400.0);
      FT_Outline_Funcs funcs = {moveTo, lineTo, conicTo, cubicTo, 0, 0};
      if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Decompose(&face->glyph->outline, &funcs, &o);
      int advance = int(std::lround(face->glyph->advance.x * scale));
      defs.push_back({(lead << 8) | trail, encode(o, advance)});
    }
  }
  iconv_close(cd);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);

  std::string sig = "HXAD bigfont 1.0\r\n\x1A";
  std::vector<unsigned char> file(sig.begin(), sig.end());
  unsigned count = unsigned(defs.size()) + 1;
  put16(file, count);
  put16(file, count);
  put16(file, 1);
  put16(file, 0xA1);  // lead bytes of double-byte characters
  put16(file, 0xFE);
  std::vector<unsigned char> info(argv[1], argv[1] + std::string(argv[1]).size());
  info.push_back(0);
  info.push_back(above);
  info.push_back(0);
  info.push_back(0);
  info.push_back(em);
  info.push_back(0);
  size_t indexAt = file.size();
  size_t offset = indexAt + size_t(count) * 8;
  std::vector<unsigned char> index, body;
  put16(index, 0);
  put16(index, unsigned(info.size()));
  put32(index, unsigned(offset));
  body.insert(body.end(), info.begin(), info.end());
  for (auto& [code, def] : defs) {
    put16(index, code);
    put16(index, unsigned(def.size()));
    put32(index, unsigned(offset + body.size()));
    body.insert(body.end(), def.begin(), def.end());
  }
  file.insert(file.end(), index.begin(), index.end());
  file.insert(file.end(), body.begin(), body.end());
  std::ofstream o(argv[2], std::ios::binary);
  o.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  std::printf("%s: %u characters\n", argv[2], count - 1);
  return o ? 0 : 1;
}
