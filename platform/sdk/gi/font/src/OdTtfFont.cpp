// TrueType fonts through FreeType, found through fontconfig.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>
#include <mutex>

#include "OdFontImpl.h"

namespace {

std::mutex g_ftMutex;
FT_Library ftLibrary() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

class TtfFont : public OdFont {
 public:
  TtfFont(FT_Face face, const OdString& path) : m_face(face) {
    m_path = path;
    m_name = OdString(face->family_name ? face->family_name : "");
    // Text height is the height of capitals.
    double cap = 0;
    if (TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)))
      if (os2->version >= 2 && os2->sCapHeight > 0) cap = os2->sCapHeight;
    if (cap <= 0 && FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      cap = double(box.yMax);
    }
    if (cap <= 0) cap = face->ascender > 0 ? face->ascender * 0.7 : face->units_per_EM * 0.7;
    m_scale = 1.0 / cap;
    m_below = face->descender < 0 ? -face->descender * m_scale : 0.0;
  }
  ~TtfFont() override {
    std::lock_guard<std::mutex> lock(g_ftMutex);
    FT_Done_Face(m_face);
  }
  Kind kind() const override { return kTrueType; }
  double below() const override { return m_below; }
  double unitScale() const { return m_scale; }
  bool hasGlyph(OdChar c) const override {
    std::lock_guard<std::mutex> lock(g_ftMutex);
    return FT_Get_Char_Index(m_face, FT_ULong(c)) != 0;
  }
  bool glyph(OdChar c, OdFontGlyph& out) const override;
  // The advance FreeType gives for a character, in text units.
  double freeTypeAdvance(OdChar c) const;

 private:
  FT_Face m_face;
  double m_scale = 1;
  double m_below = 0;
  mutable std::map<OdChar, OdFontGlyph> m_cache;
};

struct Decompose {
  OdFontGlyph* g;
  double s;
  double tol;  // font units
  OdGePoint2d last;
  OdGePoint2d pt(const FT_Vector* v) const { return OdGePoint2d(double(v->x), double(v->y)); }
  void add(const OdGePoint2d& p) { g->contours.back().points.push_back(OdGePoint2d(p.x * s, p.y * s)); }
  int segments(double len) const { return std::max(1, std::min(16, int(std::ceil(std::sqrt(len / tol))))); }
};

int moveTo(const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  d->g->contours.emplace_back();
  d->g->contours.back().closed = true;
  d->last = d->pt(to);
  d->add(d->last);
  return 0;
}
int lineTo(const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  d->last = d->pt(to);
  d->add(d->last);
  return 0;
}
int conicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  OdGePoint2d p0 = d->last, p1 = d->pt(c), p2 = d->pt(to);
  int n = d->segments(p0.distanceTo(p1) + p1.distanceTo(p2));
  for (int i = 1; i <= n; ++i) {
    double t = double(i) / n, u = 1 - t;
    d->add(OdGePoint2d(u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y));
  }
  d->last = p2;
  return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  OdGePoint2d p0 = d->last, p1 = d->pt(c1), p2 = d->pt(c2), p3 = d->pt(to);
  int n = d->segments(p0.distanceTo(p1) + p1.distanceTo(p2) + p2.distanceTo(p3));
  for (int i = 1; i <= n; ++i) {
    double t = double(i) / n, u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, e = t * t * t;
    d->add(OdGePoint2d(a * p0.x + b * p1.x + cc * p2.x + e * p3.x, a * p0.y + b * p1.y + cc * p2.y + e * p3.y));
  }
  d->last = p3;
  return 0;
}

bool TtfFont::glyph(OdChar c, OdFontGlyph& out) const {
  std::lock_guard<std::mutex> lock(g_ftMutex);
  auto it = m_cache.find(c);
  if (it != m_cache.end()) {
    out = it->second;
    return true;
  }
  FT_UInt index = FT_Get_Char_Index(m_face, FT_ULong(c));
  if (index == 0) return false;
  if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  OdFontGlyph g;
  g.filled = true;
  g.advance = m_face->glyph->advance.x * m_scale;
  if (m_face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Outline_Funcs funcs = {moveTo, lineTo, conicTo, cubicTo, 0, 0};
    Decompose d{&g, m_scale, std::max(1.0, m_face->units_per_EM * 0.002), OdGePoint2d()};
    FT_Outline_Decompose(&m_face->glyph->outline, &funcs, &d);
  }
  m_cache[c] = g;
  out = g;
  return true;
}

double TtfFont::freeTypeAdvance(OdChar c) const {
  std::lock_guard<std::mutex> lock(g_ftMutex);
  if (FT_Load_Char(m_face, FT_ULong(c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 0;
  return m_face->glyph->advance.x * m_scale;
}

}  // namespace

OdFontPtr odTtfLoad(const OdString& path, int faceIndex) {
  std::lock_guard<std::mutex> lock(g_ftMutex);
  FT_Library lib = ftLibrary();
  if (!lib) return OdFontPtr();
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.utf8().c_str(), faceIndex, &face) != 0 || !face) return OdFontPtr();
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return OdFontPtr();
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  return std::make_shared<TtfFont>(face, path);
}

double odTtfFreeTypeAdvance(const OdFont* font, OdChar c) {
  const TtfFont* t = dynamic_cast<const TtfFont*>(font);
  return t ? t->freeTypeAdvance(c) : 0.0;
}

OdString odFontConfigMatch(const OdString& family, bool bold, bool italic, int* faceIndex) {
  static std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  // A configuration of our own, given back when the process ends.
  struct Config {
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    ~Config() {
      if (cfg) FcConfigDestroy(cfg);
    }
  };
  static Config config;
  if (!config.cfg) return OdString();
  FcPattern* pat = FcPatternCreate();
  std::string fam = family.utf8();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(config.cfg, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(config.cfg, pat, &res);
  OdString out;
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      out = OdString(reinterpret_cast<const char*>(file));
    int idx = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &idx) != FcResultMatch) idx = 0;
    if (faceIndex) *faceIndex = idx;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return out;
}
