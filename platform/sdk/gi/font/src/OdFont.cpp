#include "OdFont.h"

#include <dlfcn.h>
#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <map>
#include <mutex>

#include "OdFontImpl.h"

namespace {

std::mutex g_mutex;
std::vector<OdString> g_userFolders;

bool fileExists(const OdString& path) {
  struct stat st;
  return !path.isEmpty() && ::stat(path.utf8().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

OdString lower(const OdString& s) {
  std::wstring w(s.c_str());
  for (auto& c : w) c = wchar_t(std::towlower(c));
  return OdString(w);
}

OdString baseName(const OdString& path) {
  OdString p = path;
  p.replace(L'\\', L'/');
  int slash = p.reverseFind(L'/');
  return slash >= 0 ? p.mid(slash + 1) : p;
}

OdString extensionOf(const OdString& name) {
  int dot = name.reverseFind(L'.');
  return dot >= 0 ? lower(name.mid(dot + 1)) : OdString();
}

OdString stripExtension(const OdString& name) {
  int dot = name.reverseFind(L'.');
  return dot > 0 ? name.left(dot) : name;
}

// The folder of this library: the generated fonts and the support files
// are installed beside it.
OdString libraryFolder() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) && info.dli_fname) {
    OdString p(info.dli_fname);
    int slash = p.reverseFind(L'/');
    if (slash >= 0) return p.left(slash);
  }
  return OdString(L".");
}

std::vector<OdString> searchFolders() {
  std::vector<OdString> out = g_userFolders;
  if (const char* env = getenv("HXAD_FONT_PATH")) {
    std::string s(env);
    size_t b = 0;
    while (b <= s.size()) {
      size_t e = s.find(':', b);
      if (e == std::string::npos) e = s.size();
      if (e > b) out.push_back(OdString(s.substr(b, e - b).c_str()));
      b = e + 1;
    }
  }
  OdString lib = libraryFolder();
  out.push_back(lib + L"/fonts");
  out.push_back(lib + L"/support");
#ifdef HX_FONT_SUPPORT_DIR
  out.push_back(OdString(HX_FONT_SUPPORT_DIR));
#endif
  return out;
}

OdString findInFolders(const OdString& fileName) {
  for (const OdString& f : searchFolders()) {
    OdString candidate = f + L"/" + fileName;
    if (fileExists(candidate)) return candidate;
    // Font names in drawings are written in any case.
    OdString lowerName = lower(fileName);
    if (lowerName != fileName && fileExists(f + L"/" + lowerName)) return f + L"/" + lowerName;
  }
  return OdString();
}

std::map<OdString, OdString>& substitutionTable() {
  static std::map<OdString, OdString> table;
  static bool loaded = false;
  if (loaded) return table;
  loaded = true;
  OdString path = findInFolders(L"hxfont.map");
  std::ifstream in(path.utf8(), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    size_t semi = line.find(';');
    if (semi == std::string::npos) continue;
    auto trim = [](std::string s) {
      size_t b = s.find_first_not_of(" \t\r\xEF\xBB\xBF"), e = s.find_last_not_of(" \t\r");
      return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    };
    std::string key = trim(line.substr(0, semi)), value = trim(line.substr(semi + 1));
    if (key.empty() || value.empty()) continue;
    table[lower(OdString(key.c_str()))] = OdString(value.c_str());
  }
  return table;
}

std::map<OdString, OdFontPtr>& cache() {
  static std::map<OdString, OdFontPtr> c;
  return c;
}

OdFontPtr loadShxFile(const OdString& path) {
  std::ifstream in(path.utf8(), std::ios::binary);
  if (!in) return OdFontPtr();
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!odShxIsCompiled(data.data(), data.size())) return OdFontPtr();
  return odShxLoadFromMemory(data, path);
}

OdFontPtr loadTrueTypeFace(const OdString& face, bool bold, bool italic) {
  OdString family = odFontSubstitute(face);
  int index = 0;
  OdString file = odFontConfigMatch(family, bold, italic, &index);
  if (file.isEmpty()) return OdFontPtr();
  return odTtfLoad(file, index);
}

}  // namespace

void odFontAddSearchFolder(const OdString& folder) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (std::find(g_userFolders.begin(), g_userFolders.end(), folder) == g_userFolders.end())
    g_userFolders.insert(g_userFolders.begin(), folder);
}

OdString odFontSubstitute(const OdString& faceName) {
  auto& t = substitutionTable();
  auto it = t.find(lower(faceName));
  if (it != t.end()) return it->second;
  it = t.find(lower(stripExtension(baseName(faceName))));
  if (it != t.end()) return it->second;
  return faceName;
}

OdFontPtr odFontLoad(const OdString& nameIn, bool trueTypeFace, bool bold, bool italic) {
  std::lock_guard<std::mutex> lock(g_mutex);
  OdString key = lower(nameIn) + (trueTypeFace ? L"|ttf" : L"") + (bold ? L"|b" : L"") + (italic ? L"|i" : L"");
  auto& c = cache();
  auto it = c.find(key);
  if (it != c.end()) return it->second;
  OdFontPtr font;
  OdString name = nameIn;
  OdString ext = extensionOf(baseName(name));
  if (trueTypeFace) {
    font = loadTrueTypeFace(name, bold, italic);
  } else if (ext == L"ttf" || ext == L"ttc" || ext == L"otf") {
    OdString path = fileExists(name) ? name : findInFolders(baseName(name));
    if (!path.isEmpty()) font = odTtfLoad(path, 0);
    // A TrueType file the drawing names but this machine lacks: its face
    // through the substitution table.
    if (!font) font = loadTrueTypeFace(stripExtension(baseName(name)), bold, italic);
  } else {
    OdString file = ext.isEmpty() ? baseName(name) + L".shx" : baseName(name);
    OdString path = fileExists(name) && !ext.isEmpty() ? name : findInFolders(file);
    if (!path.isEmpty()) font = loadShxFile(path);
    if (!font) {
      // Shape fonts may also be mapped to a face or a font we have.
      auto& t = substitutionTable();
      auto sub = t.find(lower(file));
      if (sub != t.end()) {
        OdString target = sub->second;
        OdString text = extensionOf(target);
        if (text == L"shx") {
          OdString p = findInFolders(target);
          if (!p.isEmpty()) font = loadShxFile(p);
        } else {
          font = loadTrueTypeFace(target, bold, italic);
        }
      }
    }
  }
  c[key] = font;
  return font;
}

OdTextFonts odTextFonts(const OdTextFontSpec& spec) {
  OdTextFonts f;
  OdString ext = extensionOf(baseName(spec.fontFile));
  if (!spec.typeface.isEmpty()) {
    f.main = odFontLoad(spec.typeface, true, spec.bold, spec.italic);
  } else if (ext == L"ttf" || ext == L"ttc" || ext == L"otf") {
    f.main = odFontLoad(spec.fontFile, false, spec.bold, spec.italic);
  } else {
    if (!spec.fontFile.isEmpty()) f.main = odFontLoad(spec.fontFile);
    if (!f.main) f.main = odFontLoad(L"txt");
    if (!spec.bigFontFile.isEmpty()) {
      f.big = odFontLoad(spec.bigFontFile);
    }
  }
  // Characters no font of the style has (Chinese text in a Latin font, a big
  // font we lack) are drawn with the TrueType face the table gives for the
  // drawing's Chinese text.
  f.fallback = odFontLoad(L"SimSun", true);
  return f;
}

OdString odTextResolveCodes(const OdChar* text, int length, bool raw, std::vector<std::pair<int, int>>* toggles) {
  std::wstring out;
  if (!text) return OdString();
  if (length < 0) length = int(wcslen(text));
  for (int i = 0; i < length; ++i) {
    OdChar c = text[i];
    if (!raw && c == L'%' && i + 2 < length && text[i + 1] == L'%') {
      OdChar k = OdChar(std::towlower(text[i + 2]));
      if (k == L'd') { out += L'\x00B0'; i += 2; continue; }
      if (k == L'p') { out += L'\x00B1'; i += 2; continue; }
      if (k == L'c') { out += L'\x2300'; i += 2; continue; }
      if (k == L'%') { out += L'%'; i += 2; continue; }
      if (k == L'u' || k == L'o' || k == L'k') {
        if (toggles) toggles->push_back({int(out.size()), k == L'u' ? 1 : k == L'o' ? 2 : 3});
        i += 2;
        continue;
      }
      if (std::iswdigit(k)) {
        int v = 0, j = i + 2, d = 0;
        while (j < length && d < 3 && std::iswdigit(text[j])) v = v * 10 + (text[j] - L'0'), ++j, ++d;
        out += OdChar(v);
        i = j - 1;
        continue;
      }
    }
    if (!raw && c == L'\\' && i + 6 < length + 0 && (text[i + 1] == L'U' || text[i + 1] == L'u') && text[i + 2] == L'+') {
      int v = 0, j = i + 3, d = 0;
      while (j < length && d < 4 && std::iswxdigit(text[j])) {
        OdChar h = OdChar(std::towlower(text[j]));
        v = v * 16 + (h <= L'9' ? h - L'0' : h - L'a' + 10);
        ++j, ++d;
      }
      if (d == 4) {
        out += OdChar(v);
        i = j - 1;
        continue;
      }
    }
    out += c;
  }
  return OdString(out);
}

void odTextLayout(const OdTextFontSpec& spec, const OdChar* text, int length, const OdTextParams& params,
                  OdTextLayout& out, bool wantContours) {
  out = OdTextLayout();
  std::vector<std::pair<int, int>> toggles;
  OdString s = odTextResolveCodes(text, length, params.raw, &toggles);
  out.text = s;
  OdTextFonts fonts = odTextFonts(spec);
  double x = 0;
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  auto grow = [&](double px, double py) {
    minX = std::min(minX, px), minY = std::min(minY, py), maxX = std::max(maxX, px), maxY = std::max(maxY, py);
  };
  bool underline = false, overline = false, strike = false;
  double ulStart = 0, olStart = 0, stStart = 0;
  size_t tog = 0;
  auto line = [&](double x0, double x1, double y) {
    if (x1 <= x0) return;
    grow(x0, y);
    grow(x1, y);
    if (!wantContours) return;
    OdTextLayout::Piece p;
    OdFontContour c;
    c.points = {OdGePoint2d(x0, y), OdGePoint2d(x1, y)};
    p.contours.push_back(c);
    out.pieces.push_back(p);
  };
  const double ulY = -0.2, olY = 1.2, stY = 0.5;
  int n = s.getLength();
  for (int i = 0; i <= n; ++i) {
    while (tog < toggles.size() && toggles[tog].first == i) {
      int k = toggles[tog].second;
      if (k == 1) {
        if (underline) line(ulStart, x, ulY);
        underline = !underline;
        ulStart = x;
      } else if (k == 2) {
        if (overline) line(olStart, x, olY);
        overline = !overline;
        olStart = x;
      } else {
        if (strike) line(stStart, x, stY);
        strike = !strike;
        stStart = x;
      }
      ++tog;
    }
    if (i == n) break;
    OdChar c = s[i];
    OdFontGlyph g;
    bool found = false;
    const OdFont* used = nullptr;
    for (const OdFontPtr& f : {fonts.main, fonts.big, fonts.fallback}) {
      if (f && f->hasGlyph(c) && f->glyph(c, g)) {
        found = true;
        used = f.get();
        break;
      }
    }
    if (!found && c == 0x2300) {
      // The diameter sign: fonts without it have a slashed O.
      for (OdChar alt : {OdChar(0x2205), OdChar(0x00D8)})
        for (const OdFontPtr& f : {fonts.main, fonts.big, fonts.fallback})
          if (!found && f && f->hasGlyph(alt) && f->glyph(alt, g)) found = true;
    }
    if (!found) {
      // A character no font has: a box the size of a capital.
      g = OdFontGlyph();
      g.advance = 0.8;
      if (c != L' ') {
        OdFontContour box;
        box.closed = true;
        box.points = {OdGePoint2d(0.1, 0), OdGePoint2d(0.7, 0), OdGePoint2d(0.7, 1), OdGePoint2d(0.1, 1)};
        g.contours.push_back(box);
      }
    }
    (void)used;
    for (auto& ct : g.contours)
      for (auto& p : ct.points) {
        p.x += x;
        grow(p.x, p.y);
      }
    if (wantContours && !g.contours.empty()) {
      if (out.pieces.empty() || out.pieces.back().filled != g.filled || out.pieces.back().contours.empty()) {
        OdTextLayout::Piece p;
        p.filled = g.filled;
        out.pieces.push_back(p);
      }
      auto& dst = out.pieces.back().contours;
      dst.insert(dst.end(), g.contours.begin(), g.contours.end());
    }
    x += g.advance * params.tracking;
  }
  if (underline) line(ulStart, x, ulY);
  if (overline) line(olStart, x, olY);
  if (strike) line(stStart, x, stY);
  out.advance = x;
  if (minX > maxX) {
    // Only spaces: the box of the advance at the baseline.
    out.minPoint = OdGePoint2d(0, 0);
    out.maxPoint = OdGePoint2d(x, 0);
    out.empty = true;
  } else {
    out.minPoint = OdGePoint2d(minX, minY);
    out.maxPoint = OdGePoint2d(maxX, maxY);
    out.empty = false;
  }
}

OdUInt32 odFontToCodePage936(OdChar c) {
  if (c < 0x80) return OdUInt32(c);
  static std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  static iconv_t cd = iconv_open("GBK", "WCHAR_T");
  if (cd == iconv_t(-1)) return 0;
  wchar_t in[1] = {wchar_t(c)};
  char outBuf[8];
  char* ip = reinterpret_cast<char*>(in);
  char* op = outBuf;
  size_t il = sizeof(in), ol = sizeof(outBuf);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1)) return 0;
  size_t len = sizeof(outBuf) - ol;
  if (len == 2) return (OdUInt32(static_cast<unsigned char>(outBuf[0])) << 8) | static_cast<unsigned char>(outBuf[1]);
  if (len == 1) return static_cast<unsigned char>(outBuf[0]);
  return 0;
}
