// Compiles a shape font from stroke data in the Hershey "jhf" form into a
// compiled Unicode shape font (the form the font library reads).
//
//   shxgen NAME OUTPUT.shx INPUT.jhf [FIRSTCODE]
//
// Glyphs of INPUT take consecutive character codes from FIRSTCODE (32 by
// default: the Hershey ASCII sets start at the space). Three characters
// drawings use through %% codes are added: degree, plus-minus, diameter.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Stroke {
  std::vector<std::pair<int, int>> pts;  // shape units, y up, baseline 0
};
struct Glyph {
  int left = 0, right = 0;  // advance = right - left
  std::vector<Stroke> strokes;
};

// The cap line and baseline of the Hershey roman sets (y grows downwards).
const int kTop = -12, kBase = 9;

bool readJhf(const char* path, std::vector<Glyph>& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line, rec;
  std::vector<std::string> records;
  // A record may continue on the next lines: its length is in its header.
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.empty()) continue;
    if (rec.empty()) rec = line;
    else rec += line;
    if (rec.size() < 8) continue;
    int count = std::atoi(rec.substr(5, 3).c_str());
    if (int(rec.size()) >= 8 + 2 * count) {
      records.push_back(rec);
      rec.clear();
    }
  }
  for (const std::string& r : records) {
    int count = std::atoi(r.substr(5, 3).c_str());
    Glyph g;
    g.left = r[8] - 'R';
    g.right = r[9] - 'R';
    Stroke cur;
    for (int i = 1; i < count; ++i) {
      char a = r[8 + 2 * i], b = r[9 + 2 * i];
      if (a == ' ' && b == 'R') {
        if (!cur.pts.empty()) g.strokes.push_back(cur);
        cur.pts.clear();
        continue;
      }
      cur.pts.push_back({(a - 'R') - g.left, kBase - (b - 'R')});
    }
    if (!cur.pts.empty()) g.strokes.push_back(cur);
    out.push_back(g);
  }
  return true;
}

Glyph circleGlyph(int cx, int cy, int r, int advance) {
  Glyph g;
  g.right = advance;
  Stroke s;
  for (int i = 0; i <= 16; ++i) {
    double a = 2 * M_PI * i / 16;
    s.pts.push_back({cx + int(std::lround(r * std::cos(a))), cy + int(std::lround(r * std::sin(a)))});
  }
  g.strokes.push_back(s);
  return g;
}

void put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}

// A definition: name, then the pen moves as displacement lists.
std::vector<unsigned char> encode(const Glyph& g, const std::string& name) {
  std::vector<unsigned char> d(name.begin(), name.end());
  d.push_back(0);
  int x = 0, y = 0;
  auto move = [&](int tx, int ty, bool draw) {
    d.push_back(draw ? 1 : 2);
    while (tx != x || ty != y) {
      int dx = std::max(-127, std::min(127, tx - x)), dy = std::max(-127, std::min(127, ty - y));
      d.push_back(8);
      d.push_back(static_cast<unsigned char>(static_cast<signed char>(dx)));
      d.push_back(static_cast<unsigned char>(static_cast<signed char>(dy)));
      x += dx;
      y += dy;
    }
  };
  for (const Stroke& s : g.strokes) {
    if (s.pts.empty()) continue;
    move(s.pts[0].first, s.pts[0].second, false);
    d.push_back(1);
    for (size_t i = 1; i < s.pts.size(); ++i) {
      // Runs of pen-down moves as one displacement list.
      d.push_back(9);
      int dx = s.pts[i].first - x, dy = s.pts[i].second - y;
      while (dx || dy) {
        int sx = std::max(-127, std::min(127, dx)), sy = std::max(-127, std::min(127, dy));
        d.push_back(static_cast<unsigned char>(static_cast<signed char>(sx)));
        d.push_back(static_cast<unsigned char>(static_cast<signed char>(sy)));
        dx -= sx, dy -= sy;
      }
      d.push_back(0);
      d.push_back(0);
      x = s.pts[i].first;
      y = s.pts[i].second;
    }
  }
  move(g.right - g.left, 0, false);
  d.push_back(0);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: shxgen NAME OUTPUT.shx INPUT.jhf [FIRSTCODE]\n");
    return 2;
  }
  std::string name = argv[1];
  std::vector<Glyph> glyphs;
  if (!readJhf(argv[3], glyphs)) {
    std::fprintf(stderr, "shxgen: cannot read %s\n", argv[3]);
    return 1;
  }
  int first = argc > 4 ? std::atoi(argv[4]) : 32;
  std::map<unsigned, Glyph> byCode;
  for (size_t i = 0; i < glyphs.size(); ++i) byCode[unsigned(first + int(i))] = glyphs[i];
  // Degree, plus-minus and diameter.
  byCode[0x00B0] = circleGlyph(4, 17, 4, 10);
  {
    Glyph pm;
    pm.right = 18;
    pm.strokes.push_back({{{9, 17}, {9, 5}}});
    pm.strokes.push_back({{{3, 11}, {15, 11}}});
    pm.strokes.push_back({{{3, 0}, {15, 0}}});
    byCode[0x00B1] = pm;
  }
  {
    Glyph dia = circleGlyph(10, 10, 8, 20);
    dia.strokes.push_back({{{1, 0}, {19, 20}}});
    byCode[0x2300] = dia;
  }
  std::vector<unsigned char> out;
  // The signature line of a compiled Unicode shape font.
  std::string sig = "HXAD unifont 1.0\r\n\x1A";
  out.insert(out.end(), sig.begin(), sig.end());
  unsigned count = unsigned(byCode.size()) + 1;
  out.push_back(count & 0xFF);
  out.push_back((count >> 8) & 0xFF);
  out.push_back((count >> 16) & 0xFF);
  out.push_back((count >> 24) & 0xFF);
  // Font information: name, height above and below the baseline, modes
  // (0: horizontal only), encoding (0: Unicode), type (0), end.
  std::vector<unsigned char> info(name.begin(), name.end());
  info.push_back(0);
  info.push_back(kBase - kTop);
  info.push_back(7);
  info.push_back(0);
  info.push_back(0);
  info.push_back(0);
  info.push_back(0);
  put16(out, unsigned(info.size()));
  out.insert(out.end(), info.begin(), info.end());
  for (auto& [code, g] : byCode) {
    std::vector<unsigned char> def = encode(g, "");
    put16(out, code);
    put16(out, unsigned(def.size()));
    out.insert(out.end(), def.begin(), def.end());
  }
  std::ofstream o(argv[2], std::ios::binary);
  o.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  return o ? 0 : 1;
}
