// Text of the GDI: fonts found through the substitution file and
// fontconfig, measured and drawn with FreeType through Cairo; the window
// system's notional metrics for window contexts.
#include "GdiInternal.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

using namespace hxgdi;

namespace {

std::string utf8(const std::wstring& w) {
  std::string out;
  for (wchar_t wc : w) {
    unsigned c = unsigned(wc);
    if (c < 0x80) out += char(c);
    else if (c < 0x800) out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
    else if (c < 0x10000) out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    else
      out += char(0xF0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3F)), out += char(0x80 | ((c >> 6) & 0x3F)),
          out += char(0x80 | (c & 0x3F));
  }
  return out;
}

std::wstring wide(const std::string& s) {
  std::wstring out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned cp = c;
    int n = 0;
    if (c >= 0xF0) cp = c & 0x07, n = 3;
    else if (c >= 0xE0) cp = c & 0x0F, n = 2;
    else if (c >= 0xC0) cp = c & 0x1F, n = 1;
    ++i;
    for (int k = 0; k < n && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out += wchar_t(cp);
  }
  return out;
}

std::wstring lowerW(std::wstring s) {
  for (wchar_t& c : s) c = wchar_t(std::towlower(wint_t(c)));
  return s;
}

std::wstring trimW(const std::wstring& s) {
  size_t a = s.find_first_not_of(L" \t\r\n"), b = s.find_last_not_of(L" \t\r\n");
  return a == std::wstring::npos ? std::wstring() : s.substr(a, b - a + 1);
}

// ---- the substitution file ------------------------------------------------------------------

std::wstring g_mapFile;
bool g_mapLoaded = false;
std::map<std::wstring, std::wstring> g_map;  // lower-case face name -> installed family

std::string exeDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  std::string p(buf);
  size_t s = p.rfind('/');
  return s == std::string::npos ? "." : p.substr(0, s);
}

void loadMap() {
  if (g_mapLoaded) return;
  g_mapLoaded = true;
  std::vector<std::string> candidates;
  if (!g_mapFile.empty()) candidates.push_back(utf8(g_mapFile));
  if (const char* env = std::getenv("HX_FONT_MAP")) candidates.push_back(env);
  std::string dir = exeDir();
  candidates.push_back(dir + "/support/hxfont.map");
  candidates.push_back(dir + "/../support/hxfont.map");
#ifdef HX_SOURCE_SUPPORT_DIR
  candidates.push_back(std::string(HX_SOURCE_SUPPORT_DIR) + "/hxfont.map");
#endif
  for (const std::string& c : candidates) {
    std::ifstream in(c);
    if (!in) continue;
    std::string line;
    while (std::getline(in, line)) {
      std::wstring w = wide(line);
      size_t hash = w.find(L'#');
      if (hash != std::wstring::npos) w.resize(hash);
      size_t semi = w.find(L';');
      if (semi == std::wstring::npos) continue;
      std::wstring face = trimW(w.substr(0, semi)), family = trimW(w.substr(semi + 1));
      if (!face.empty() && !family.empty()) g_map.emplace(lowerW(face), family);
    }
    return;
  }
}

std::string familyFor(const wchar_t* face) {
  loadMap();
  std::wstring f = trimW(face ? std::wstring(face) : std::wstring());
  if (f.empty()) return "sans-serif";
  auto it = g_map.find(lowerW(f));
  if (it != g_map.end()) return utf8(it->second);
  return utf8(f);
}

// ---- fonts -------------------------------------------------------------------------------------

struct FontImpl {
  cairo_scaled_font_t* sf = nullptr;
  double em = 12;
  int ascent = 0, descent = 0, intLeading = 0, extLeading = 0, ave = 0, maxw = 0;
  double ulPos = 0, ulThick = 1, stPos = 0, stThick = 1;
  std::map<unsigned, std::pair<int, unsigned long>> glyphs;  // code point -> (face: -1 main, else fallback), glyph
  std::map<std::pair<int, unsigned long>, double> advances;
  std::vector<cairo_scaled_font_t*> fallbacks;
  std::map<unsigned, int> fallbackFor;  // code point -> fallback index
  std::string family;
  int weight = 400;
  bool italic = false;
  double xs = 1;
};

struct FontCache {
  std::map<std::wstring, std::unique_ptr<FontImpl>> fonts;
  cairo_font_options_t* opts = nullptr;
};

FontCache& fc() {
  static FontCache* c = [] {
    auto* x = new FontCache();
    FcInit();
    x->opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(x->opts, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(x->opts, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(x->opts, CAIRO_ANTIALIAS_GRAY);
    return x;
  }();
  return *c;
}

FcPattern* matchPattern(const std::string& family, int weight, bool italic, double em, unsigned needChar) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddDouble(p, FC_WEIGHT, FcWeightFromOpenTypeDouble(weight > 0 ? weight : 400));
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddDouble(p, FC_PIXEL_SIZE, em);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  if (needChar) {
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, needChar);
    FcPatternAddCharSet(p, FC_CHARSET, cs);
    FcCharSetDestroy(cs);
  }
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult r;
  FcPattern* m = FcFontMatch(nullptr, p, &r);
  FcPatternDestroy(p);
  return m;
}

cairo_scaled_font_t* scaledFont(FcPattern* match, double em, double xs) {
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  cairo_matrix_t fm, ctm;
  cairo_matrix_init_scale(&fm, em * xs, em);
  cairo_matrix_init_identity(&ctm);
  cairo_scaled_font_t* sf = cairo_scaled_font_create(face, &fm, &ctm, fc().opts);
  cairo_font_face_destroy(face);
  return sf;
}

FontImpl* fontFor(const LOGFONTW& lf) {
  std::wstring key = std::wstring(lf.lfFaceName) + L"|" + std::to_wstring(lf.lfHeight) + L"|" +
                     std::to_wstring(lf.lfWidth) + L"|" + std::to_wstring(lf.lfWeight) + L"|" +
                     std::to_wstring(int(lf.lfItalic));
  FontCache& c = fc();
  auto it = c.fonts.find(key);
  if (it != c.fonts.end()) return it->second.get();
  auto f = std::make_unique<FontImpl>();
  f->family = familyFor(lf.lfFaceName);
  f->weight = lf.lfWeight > 0 ? int(lf.lfWeight) : 400;
  f->italic = lf.lfItalic != 0;
  FcPattern* m = matchPattern(f->family, f->weight, f->italic, 100, 0);
  if (!m) return nullptr;
  // Font-unit metrics at a probe size decide the em size: a positive
  // height is the cell height (ascent + descent), a negative one the em.
  double upem = 2048, winAsc = 1854, winDesc = 434, avgW = 0, lineGap = 0, hheaAsc = 0, hheaDesc = 0, maxAdv = 0;
  double ulPos = -200, ulThick = 100, stPos = 500, stThick = 100;
  {
    cairo_scaled_font_t* probe = scaledFont(m, 100, 1);
    if (FT_Face face = cairo_ft_scaled_font_lock_face(probe)) {
      upem = face->units_per_EM ? face->units_per_EM : 2048;
      hheaAsc = face->ascender;
      hheaDesc = -face->descender;
      lineGap = face->height - (face->ascender - face->descender);
      maxAdv = face->max_advance_width;
      ulPos = face->underline_position;
      ulThick = face->underline_thickness;
      winAsc = hheaAsc;
      winDesc = hheaDesc;
      if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
          winAsc = os2->usWinAscent;
          winDesc = os2->usWinDescent;
        }
        avgW = os2->xAvgCharWidth;
        stPos = os2->yStrikeoutPosition;
        stThick = os2->yStrikeoutSize;
      }
      cairo_ft_scaled_font_unlock_face(probe);
    }
    cairo_scaled_font_destroy(probe);
  }
  double em;
  if (lf.lfHeight < 0) em = -double(lf.lfHeight);
  else if (lf.lfHeight > 0) em = lf.lfHeight * upem / (winAsc + winDesc);
  else em = 12;
  em = std::clamp(em, 1.0, 4096.0);
  double sc = em / upem;
  if (lf.lfWidth > 0 && avgW > 0) f->xs = std::clamp(lf.lfWidth / (avgW * sc), 0.05, 20.0);
  f->em = em;
  f->sf = scaledFont(m, em, f->xs);
  FcPatternDestroy(m);
  f->ascent = int(std::lround(winAsc * sc));
  f->descent = int(std::lround(winDesc * sc));
  f->intLeading = std::max(0, int(std::lround(f->ascent + f->descent - em)));
  f->extLeading = std::max(0, int(std::lround((lineGap - ((winAsc + winDesc) - (hheaAsc + hheaDesc))) * sc)));
  f->ave = int(std::lround((avgW > 0 ? avgW : upem / 2) * sc * f->xs));
  f->maxw = int(std::lround((maxAdv > 0 ? maxAdv : upem) * sc * f->xs));
  f->ulPos = -ulPos * sc;
  f->ulThick = std::max(1.0, ulThick * sc);
  f->stPos = stPos * sc;
  f->stThick = std::max(1.0, stThick * sc);
  FontImpl* raw = f.get();
  c.fonts.emplace(key, std::move(f));
  return raw;
}

// The face (main or a fallback that has the character) and glyph of a
// code point.
std::pair<int, unsigned long> glyphOf(FontImpl& f, unsigned cp) {
  auto it = f.glyphs.find(cp);
  if (it != f.glyphs.end()) return it->second;
  std::pair<int, unsigned long> g{-1, 0};
  if (FT_Face face = cairo_ft_scaled_font_lock_face(f.sf)) {
    g.second = FT_Get_Char_Index(face, cp);
    cairo_ft_scaled_font_unlock_face(f.sf);
  }
  if (g.second == 0 && cp >= 0x20) {
    // Another installed font that has the character draws it.
    FcPattern* m = matchPattern(f.family, f.weight, f.italic, f.em, cp);
    if (m) {
      cairo_scaled_font_t* sf = scaledFont(m, f.em, f.xs);
      FcPatternDestroy(m);
      unsigned long gi = 0;
      if (FT_Face face = cairo_ft_scaled_font_lock_face(sf)) {
        gi = FT_Get_Char_Index(face, cp);
        cairo_ft_scaled_font_unlock_face(sf);
      }
      if (gi) {
        f.fallbacks.push_back(sf);
        g = {int(f.fallbacks.size() - 1), gi};
      } else {
        cairo_scaled_font_destroy(sf);
      }
    }
  }
  f.glyphs.emplace(cp, g);
  return g;
}

cairo_scaled_font_t* sfOf(FontImpl& f, int idx) { return idx < 0 ? f.sf : f.fallbacks[size_t(idx)]; }

double advanceOf(FontImpl& f, std::pair<int, unsigned long> g) {
  auto it = f.advances.find(g);
  if (it != f.advances.end()) return it->second;
  cairo_glyph_t gl{g.second, 0, 0};
  cairo_text_extents_t e;
  cairo_scaled_font_glyph_extents(sfOf(f, g.first), &gl, 1, &e);
  double a = e.x_advance;
  f.advances.emplace(g, a);
  return a;
}

std::mutex g_textMutex;

}  // namespace

namespace hxgdi {

const LOGFONTW& fontLf(HFONT f) {
  Obj* o = objOf(f, Kind::Font);
  if (!o) o = objOf(GetStockObject(SYSTEM_FONT), Kind::Font);
  return o->lf;
}

int notionalHeight(const LOGFONTW& lf) {
  int h = std::abs(int(lf.lfHeight));
  return h ? h : 11;
}

int notionalCharWidth(const LOGFONTW& lf, wchar_t c) {
  int h = notionalHeight(lf);
  int w = c < 0x1100 ? (h + 1) / 2 : h;
  if (lf.lfWeight >= FW_SEMIBOLD) w += 1;
  return w;
}

bool realTextMetrics(const LOGFONTW& lf, TEXTMETRICW& tm) {
  std::lock_guard<std::mutex> lock(g_textMutex);
  FontImpl* f = fontFor(lf);
  if (!f) return false;
  std::memset(&tm, 0, sizeof tm);
  tm.tmAscent = f->ascent;
  tm.tmDescent = f->descent;
  tm.tmHeight = f->ascent + f->descent;
  tm.tmInternalLeading = f->intLeading;
  tm.tmExternalLeading = f->extLeading;
  tm.tmAveCharWidth = f->ave;
  tm.tmMaxCharWidth = f->maxw;
  tm.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
  tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = L'?';
  tm.tmBreakChar = L' ';
  tm.tmItalic = lf.lfItalic;
  tm.tmUnderlined = lf.lfUnderline;
  tm.tmStruckOut = lf.lfStrikeOut;
  tm.tmPitchAndFamily = 0x06;  // variable pitch, outline font
  tm.tmCharSet = lf.lfCharSet;
  return true;
}

std::vector<int> realAdvances(const LOGFONTW& lf, const std::wstring& s) {
  std::lock_guard<std::mutex> lock(g_textMutex);
  std::vector<int> out;
  FontImpl* f = fontFor(lf);
  if (!f) return std::vector<int>(s.size(), 0);
  out.reserve(s.size());
  for (wchar_t c : s) out.push_back(int(std::lround(advanceOf(*f, glyphOf(*f, unsigned(c))))));
  return out;
}

void drawText(Target* t, PathRec* path, const LOGFONTW& lf, double x, double y, const std::wstring& s,
              const std::vector<double>& adv, Px color) {
  std::lock_guard<std::mutex> lock(g_textMutex);
  FontImpl* f = fontFor(lf);
  if (!f || s.empty()) return;
  double angle = lf.lfEscapement / 10.0 * M_PI / 180.0;
  // Runs of glyphs per face, positioned along the baseline.
  struct Run {
    int face;
    std::vector<cairo_glyph_t> glyphs;
  };
  std::vector<Run> runs;
  double pos = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    auto g = glyphOf(*f, unsigned(s[i]));
    if (runs.empty() || runs.back().face != g.first) runs.push_back(Run{g.first, {}});
    runs.back().glyphs.push_back(cairo_glyph_t{g.second, pos, 0});
    pos += i < adv.size() ? adv[i] : advanceOf(*f, g);
  }
  double italicShear = 0;
  auto draw = [&](cairo_t* cr, bool asPath) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -angle);
    if (italicShear != 0) {
      cairo_matrix_t m{1, 0, italicShear, 1, 0, 0};
      cairo_transform(cr, &m);
    }
    for (const Run& r : runs) {
      cairo_set_scaled_font(cr, sfOf(*f, r.face));
      if (asPath) cairo_glyph_path(cr, r.glyphs.data(), int(r.glyphs.size()));
      else cairo_show_glyphs(cr, r.glyphs.data(), int(r.glyphs.size()));
    }
    double w = pos;
    auto bar = [&](double off, double thick) {
      cairo_rectangle(cr, 0, off - thick / 2, w, thick);
      if (!asPath) cairo_fill(cr);
    };
    if (lf.lfUnderline) bar(f->ulPos, f->ulThick);
    if (lf.lfStrikeOut) bar(-f->stPos, f->stThick);
    cairo_restore(cr);
  };
  if (path) {
    cairo_surface_t* s1 = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s1);
    draw(cr, true);
    cairo_identity_matrix(cr);
    cairo_path_t* p = cairo_copy_path_flat(cr);
    for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
      const cairo_path_data_t* dd = &p->data[i];
      switch (dd->header.type) {
        case CAIRO_PATH_MOVE_TO:
          path->figs.push_back(Figure{});
          path->figs.back().xy = {dd[1].point.x, dd[1].point.y};
          break;
        case CAIRO_PATH_LINE_TO:
          if (path->figs.empty()) path->figs.push_back(Figure{});
          path->figs.back().xy.push_back(dd[1].point.x);
          path->figs.back().xy.push_back(dd[1].point.y);
          break;
        case CAIRO_PATH_CLOSE_PATH:
          if (!path->figs.empty()) path->figs.back().closed = true;
          break;
        default: break;
      }
    }
    cairo_path_destroy(p);
    cairo_destroy(cr);
    cairo_surface_destroy(s1);
    return;
  }
  if (t) paintMask(*t, [&](cairo_t* cr) { draw(cr, false); }, color, true);
}

std::vector<std::wstring> installedFamilies() {
  std::lock_guard<std::mutex> lock(g_textMutex);
  fc();
  std::vector<std::wstring> out;
  FcPattern* p = FcPatternCreate();
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(nullptr, p, os);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* fam = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch && fam)
        out.push_back(wide(reinterpret_cast<const char*>(fam)));
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(p);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace hxgdi

// ---- the calls ---------------------------------------------------------------------------------------

void hxGdiSetFontMapFile(const wchar_t* path) {
  std::lock_guard<std::mutex> lock(g_textMutex);
  g_mapFile = path ? path : L"";
  g_mapLoaded = false;
  g_map.clear();
  // Fonts resolved through the old table are found again.
  fc().fonts.clear();
}

static HFONT fontOf(const Dc& d) {
  return objOf(d.st.font, Kind::Font) ? d.st.font : reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

static int notionalWidth(const LOGFONTW& lf, const std::wstring& s) {
  int w = 0;
  for (wchar_t c : s) w += (c == L'\t') ? 8 * notionalCharWidth(lf, L' ') : notionalCharWidth(lf, c);
  return w;
}

SIZE hxTextExtent(HFONT font, const wchar_t* text, int count) {
  HFONT f = font ? font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  std::wstring s = text ? (count < 0 ? std::wstring(text) : std::wstring(text, size_t(count))) : std::wstring();
  const LOGFONTW& lf = fontLf(f);
  return SIZE{notionalWidth(lf, s), notionalHeight(lf) + 2};
}

int hxNotionalLineHeight(HFONT font) {
  return notionalHeight(fontLf(font ? font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))) + 2;
}

// Advances of a text in a context's metrics (logical units).
static std::vector<int> advancesIn(const Dc& d, const std::wstring& s) {
  const LOGFONTW& lf = fontLf(fontOf(d));
  std::vector<int> a;
  if (d.realText) {
    a = realAdvances(lf, s);
    double sx = std::fabs(scaleX(d));
    if (sx != 1.0 && sx > 0)
      for (int& v : a) v = int(std::lround(v / sx));
  } else {
    for (wchar_t c : s) a.push_back(c == L'\t' ? 8 * notionalCharWidth(lf, L' ') : notionalCharWidth(lf, c));
  }
  if (d.st.charExtra)
    for (int& v : a) v += d.st.charExtra;
  return a;
}

static int lineHeightIn(const Dc& d) {
  const LOGFONTW& lf = fontLf(fontOf(d));
  if (!d.realText) return notionalHeight(lf) + 2;
  TEXTMETRICW tm;
  return realTextMetrics(lf, tm) ? int(tm.tmHeight) : notionalHeight(lf) + 2;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm) {
  Dc* d = dcOf(dc);
  if (!d || !tm) return FALSE;
  const LOGFONTW& lf = fontLf(fontOf(*d));
  if (d->realText && realTextMetrics(lf, *tm)) return TRUE;
  int h = notionalHeight(lf);
  std::memset(tm, 0, sizeof *tm);
  tm->tmHeight = h + 2;
  tm->tmAscent = h;
  tm->tmDescent = 2;
  tm->tmInternalLeading = 2;
  tm->tmAveCharWidth = notionalCharWidth(lf, L'x');
  tm->tmMaxCharWidth = notionalCharWidth(lf, 0x4E00);
  tm->tmWeight = lf.lfWeight;
  tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFFFC;
  tm->tmDefaultChar = L'?';
  tm->tmBreakChar = L' ';
  tm->tmCharSet = lf.lfCharSet;
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size) {
  Dc* d = dcOf(dc);
  if (!d || !size || count < 0) return FALSE;
  std::wstring s = text ? std::wstring(text, size_t(count)) : std::wstring();
  int w = 0;
  for (int a : advancesIn(*d, s)) w += a;
  size->cx = w;
  size->cy = lineHeightIn(*d);
  return TRUE;
}

BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size) {
  Dc* d = dcOf(dc);
  if (!d || !size || count < 0) return FALSE;
  std::wstring s = text ? std::wstring(text, size_t(count)) : std::wstring();
  std::vector<int> a = advancesIn(*d, s);
  int w = 0, n = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    w += a[i];
    if (dx) dx[i] = w;
    if (fit && w <= maxExtent) n = int(i) + 1;
  }
  if (fit) *fit = n;
  size->cx = w;
  size->cy = lineHeightIn(*d);
  return TRUE;
}

BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, LPINT widths) {
  Dc* d = dcOf(dc);
  if (!d || !widths || last < first || last - first > 0x10000) return FALSE;
  std::wstring s;
  for (UINT c = first; c <= last; ++c) s += wchar_t(c);
  std::vector<int> a = advancesIn(*d, s);
  std::copy(a.begin(), a.end(), widths);
  return TRUE;
}

BOOL GetCharABCWidthsW(HDC dc, UINT first, UINT last, ABC* abc) {
  Dc* d = dcOf(dc);
  if (!d || !abc || last < first || last - first > 0x10000) return FALSE;
  std::vector<int> w(last - first + 1);
  if (!GetCharWidth32W(dc, first, last, w.data())) return FALSE;
  for (size_t i = 0; i < w.size(); ++i) abc[i] = ABC{0, UINT(std::max(0, w[i])), 0};
  return TRUE;
}

int GetTextFaceW(HDC dc, int count, LPWSTR face) {
  Dc* d = dcOf(dc);
  if (!d || !face || count <= 0) return 0;
  const LOGFONTW& lf = fontLf(fontOf(*d));
  size_t n = std::min<size_t>(std::wcslen(lf.lfFaceName), size_t(count - 1));
  std::wmemcpy(face, lf.lfFaceName, n);
  face[n] = 0;
  return int(n);
}

static BOOL textOut(HDC dc, int x, int y, UINT options, const RECT* rc, LPCWSTR text, UINT count, const INT* dx,
                    bool recordAsTextOut) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  std::wstring s = text ? std::wstring(text, count) : std::wstring();
  if (options & ETO_GLYPH_INDEX) s.clear();  // glyph indices of another font system: nothing to draw
  if ((options & ETO_OPAQUE) && rc) {
    HxGdiOp fill = newOp(*d, "FillRect");
    POINT a = toDevicePt(*d, rc->left, rc->top), b = toDevicePt(*d, rc->right, rc->bottom);
    fill.rc = RECT{a.x, a.y, b.x, b.y};
    fill.color = d->st.bk;
    addOp(*d, fill);
    if (d->path.state != 1) {
      Target t(d);
      BrushSrc br;
      br.type = BrushSrc::Solid;
      br.color = colorPx(*d, d->st.bk);
      int saveRop = t.rop2;
      t.rop2 = R2_COPYPEN;
      fillShape(t,
                [&](cairo_t* cr) {
                  cairo_rectangle(cr, std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
                },
                CAIRO_FILL_RULE_WINDING, br);
      t.rop2 = saveRop;
    }
  }
  if (s.empty()) return TRUE;
  (void)recordAsTextOut;
  std::vector<int> adv = advancesIn(*d, s);
  if (dx) {
    bool pdy = options & ETO_PDY;
    for (size_t i = 0; i < s.size(); ++i) adv[i] = dx[pdy ? 2 * i : i];
  }
  int width = 0;
  for (int a : adv) width += a;
  const LOGFONTW& lf = fontLf(fontOf(*d));
  bool update = d->st.textAlign & TA_UPDATECP;
  POINT org = update ? d->st.cur : POINT{x, y};
  {
    HxGdiOp op = newOp(*d, "TextOut");
    op.text = s;
    op.color = d->st.text;
    int h = lineHeightIn(*d);
    POINT a = toDevicePt(*d, org.x, org.y);
    op.rc = RECT{a.x, a.y, a.x + width, a.y + h};
    addOp(*d, std::move(op));
  }
  // Where the baseline starts, in device pixels, for the alignment.
  TEXTMETRICW tm{};
  if (!realTextMetrics(lf, tm)) {
    tm.tmAscent = notionalHeight(lf);
    tm.tmDescent = 2;
  }
  double sx = scaleX(*d);
  double angle = lf.lfEscapement / 10.0 * M_PI / 180.0;
  double ux = std::cos(angle), uy = -std::sin(angle);  // along the baseline (device, y down)
  double vx = std::sin(angle), vy = std::cos(angle);   // down across it
  double ox, oy;
  toDevice(*d, org.x, org.y, ox, oy);
  double devW = width * std::fabs(sx);
  double along = 0, down = 0;
  UINT ha = d->st.textAlign & (TA_CENTER | TA_RIGHT | TA_LEFT);
  if (ha == TA_CENTER) along = -devW / 2;
  else if (ha == TA_RIGHT) along = -devW;
  UINT va = d->st.textAlign & TA_BASELINE;
  if (va == TA_BASELINE) down = 0;
  else if (va == TA_BOTTOM) down = -tm.tmDescent;
  else down = tm.tmAscent;
  double bx = ox + ux * along + vx * down, by = oy + uy * along + vy * down;
  std::vector<double> devAdv(adv.size());
  for (size_t i = 0; i < adv.size(); ++i) devAdv[i] = adv[i] * std::fabs(sx);
  if (d->path.state == 1) {
    drawText(nullptr, &d->path, lf, bx, by, s, devAdv, 0);
  } else {
    RegionPtr savedClip = d->st.clip;
    if ((options & ETO_CLIPPED) && rc) {
      HxGdiQuiet q(dc);
      IntersectClipRect(dc, rc->left, rc->top, rc->right, rc->bottom);
    }
    {
      Target t(d);
      if (t.ok()) {
        if (d->st.bkMode == OPAQUE) {
          BrushSrc br;
          br.type = BrushSrc::Solid;
          br.color = colorPx(*d, d->st.bk);
          double a = tm.tmAscent, de = tm.tmDescent;
          fillShape(t,
                    [&](cairo_t* cr) {
                      // The cell, in pixel-centre coordinates.
                      cairo_translate(cr, -0.5, -0.5);
                      cairo_move_to(cr, bx - vx * a, by - vy * a);
                      cairo_line_to(cr, bx - vx * a + ux * devW, by - vy * a + uy * devW);
                      cairo_line_to(cr, bx + vx * de + ux * devW, by + vy * de + uy * devW);
                      cairo_line_to(cr, bx + vx * de, by + vy * de);
                      cairo_close_path(cr);
                    },
                    CAIRO_FILL_RULE_WINDING, br);
        }
        drawText(&t, nullptr, lf, bx, by, s, devAdv, colorPx(*d, d->st.text));
      }
    }
    d->st.clip = savedClip;
  }
  if (update) d->st.cur.x += (ha == TA_RIGHT ? -width : width);
  return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  if (count < 0) return FALSE;
  return textOut(dc, x, y, 0, nullptr, text, UINT(count), nullptr, true);
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rc, LPCWSTR text, UINT count, const INT* dx) {
  return textOut(dc, x, y, options, rc, text, count, dx, false);
}

int EnumFontFamiliesExW(HDC dc, LPLOGFONTW lf, FONTENUMPROCW proc, LPARAM lParam, DWORD) {
  if (!proc) return 0;
  std::wstring want = lf ? lowerW(lf->lfFaceName) : std::wstring();
  int last = 1;
  for (const std::wstring& fam : installedFamilies()) {
    if (!want.empty() && lowerW(fam) != want) continue;
    LOGFONTW out{};
    std::wcsncpy(out.lfFaceName, fam.c_str(), LF_FACESIZE - 1);
    out.lfCharSet = lf ? lf->lfCharSet : BYTE(DEFAULT_CHARSET);
    out.lfWeight = FW_NORMAL;
    ENUMLOGFONTEXW full{};
    full.elfLogFont = out;
    std::wcsncpy(full.elfFullName, fam.c_str(), 63);
    TEXTMETRICW tm{};
    realTextMetrics(out, tm);
    last = proc(&full.elfLogFont, &tm, TRUETYPE_FONTTYPE, lParam);
    if (!last) break;
  }
  (void)dc;
  return last;
}
