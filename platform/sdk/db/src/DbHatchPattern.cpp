// Hatch patterns: the definitions read from pattern files (.pat), the
// pattern lines of a hatch made from them, the lines cut by the loops
// (evaluation, the density check, explosion) and the filled area as a
// region.
#include "DbHatchPattern.h"

#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "DbRegion.h"
#include "GeCircArc2d.h"
#include "GeEllipArc2d.h"
#include "GeLineSeg2d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve2d.h"
#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbSpline.h"

namespace {

const double kPi = 3.141592653589793;

// ---- text of a pattern file

// UTF-8 when the bytes are valid UTF-8, else the Chinese code page 936.
std::wstring decodeBytes(const std::string& bytes) {
  auto validUtf8 = [&]() {
    size_t i = 0;
    while (i < bytes.size()) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 99;
      if (n == 99 || i + n >= bytes.size() + (n ? 0 : 1)) return false;
      for (size_t k = 1; k <= n; ++k)
        if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
      i += n + 1;
    }
    return true;
  };
  std::wstring out;
  const char* encoding = validUtf8() ? "UTF-8" : "GBK";
  iconv_t cd = iconv_open("WCHAR_T", encoding);
  if (cd == iconv_t(-1)) {
    for (char c : bytes) out.push_back(wchar_t(static_cast<unsigned char>(c)));
    return out;
  }
  std::vector<wchar_t> buffer(bytes.size() + 1);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* outp = reinterpret_cast<char*>(buffer.data());
  size_t outLeft = buffer.size() * sizeof(wchar_t);
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outp, &outLeft) == size_t(-1)) {
      // A byte the code page does not know is taken as it stands.
      if (outLeft < sizeof(wchar_t)) break;
      *reinterpret_cast<wchar_t*>(outp) = wchar_t(static_cast<unsigned char>(*in));
      outp += sizeof(wchar_t);
      outLeft -= sizeof(wchar_t);
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  out.assign(buffer.data(), reinterpret_cast<wchar_t*>(outp));
  return out;
}

std::wstring trim(const std::wstring& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::iswspace(s[a])) ++a;
  while (b > a && std::iswspace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = wchar_t(std::towupper(c));
  return s;
}

bool parseNumbers(const std::wstring& line, std::vector<double>& out) {
  out.clear();
  std::wstring field;
  std::wstringstream in(line);
  while (std::getline(in, field, L',')) {
    std::wstring f = trim(field);
    if (f.empty()) return false;
    wchar_t* end = nullptr;
    double v = std::wcstod(f.c_str(), &end);
    if (!end || *end != 0 || !std::isfinite(v)) return false;
    out.push_back(v);
  }
  return !out.empty();
}

struct CachedFile {
  time_t mtime = 0;
  off_t size = -1;
  std::map<std::wstring, OdHatchPatternDef> patterns;  // upper-case names
  std::vector<std::wstring> problems;
};

std::mutex& cacheMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, CachedFile>& cache() {
  static std::map<std::string, CachedFile> c;
  return c;
}

std::string narrow(const OdString& s) {
  std::string out;
  for (int i = 0; i < s.getLength(); ++i) {
    wchar_t c = s[i];
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool fileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string exeFolder() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  buf[n] = 0;
  std::string p(buf);
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

}  // namespace

int oddbParsePatternText(const std::wstring& text, std::map<std::wstring, OdHatchPatternDef>& out,
                         std::vector<std::wstring>* problems) {
  int count = 0;
  int lineNo = 0;
  auto problem = [&](const wchar_t* what) {
    if (problems) problems->push_back(L"line " + std::to_wstring(lineNo) + L": " + what);
  };
  OdHatchPatternDef* current = nullptr;
  bool skipping = false;  // the lines of a name defined before
  size_t i = 0;
  while (i <= text.size()) {
    // A line ends at a carriage return, a line feed or both.
    size_t end = text.find_first_of(L"\r\n", i);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = trim(text.substr(i, end - i));
    ++lineNo;
    i = end + 1;
    if (end < text.size() && text[end] == L'\r' && i < text.size() && text[i] == L'\n') ++i;
    if (line.empty() || line[0] == L';') continue;
    if (line[0] == L'*') {
      std::wstring header = line.substr(1);
      size_t comma = header.find(L',');
      std::wstring name = trim(comma == std::wstring::npos ? header : header.substr(0, comma));
      current = nullptr;
      skipping = false;
      if (name.empty()) {
        problem(L"a pattern header without a name");
        continue;
      }
      std::wstring key = upper(name);
      if (out.count(key)) {  // the first definition of a name wins
        skipping = true;
        continue;
      }
      OdHatchPatternDef& def = out[key];
      def.name = name.c_str();
      if (comma != std::wstring::npos) def.description = trim(header.substr(comma + 1)).c_str();
      current = &def;
      ++count;
      continue;
    }
    if (skipping) continue;
    if (!current) {
      problem(L"a line family before any pattern header");
      continue;
    }
    std::vector<double> v;
    if (!parseNumbers(line, v)) {
      problem(L"not a list of numbers");
      continue;
    }
    if (v.size() < 5) {
      problem(L"a line family needs angle, x-origin, y-origin, delta-x and delta-y");
      continue;
    }
    OdHatchPatternLine l;
    l.angle = v[0] * kPi / 180.0;
    l.baseX = v[1];
    l.baseY = v[2];
    l.offsetX = v[3];
    l.offsetY = v[4];
    for (size_t k = 5; k < v.size(); ++k) l.dashes.push_back(v[k]);
    current->lines.push_back(l);
  }
  return count;
}

bool oddbReadPatternFile(const OdString& path, std::map<std::wstring, OdHatchPatternDef>& out,
                         std::vector<std::wstring>* problems) {
  std::string p = narrow(path);
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  {
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto it = cache().find(p);
    if (it != cache().end() && it->second.mtime == st.st_mtime && it->second.size == st.st_size) {
      out = it->second.patterns;
      if (problems) problems->insert(problems->end(), it->second.problems.begin(), it->second.problems.end());
      return true;
    }
  }
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<std::wstring, OdHatchPatternDef> parsed;
  std::vector<std::wstring> found;
  oddbParsePatternText(decodeBytes(bytes), parsed, &found);
  if (problems) problems->insert(problems->end(), found.begin(), found.end());
  std::lock_guard<std::mutex> lock(cacheMutex());
  CachedFile& f = cache()[p];
  f.mtime = st.st_mtime;
  f.size = st.st_size;
  f.patterns = parsed;
  f.problems = found;
  out = parsed;
  return true;
}

OdString oddbFindPatternFile(const OdString& fileName, OdDbDatabase* db) {
  OdString found = oddbHostApplicationServices()->findFile(fileName, db, OdDbHostAppServices::kPatternFile);
  if (!found.isEmpty()) return found;
  std::string name = narrow(fileName);
  std::vector<std::string> folders;
  std::string exe = exeFolder();
  if (!exe.empty()) {
    folders.push_back(exe + "/support");
    folders.push_back(exe + "/../support");
  }
  if (const char* env = std::getenv("HXAD_SUPPORT_PATH")) {
    std::string list(env);
    size_t start = 0;
    while (start <= list.size()) {
      size_t semi = list.find_first_of(";:", start);
      if (semi == std::string::npos) semi = list.size();
      if (semi > start) folders.push_back(list.substr(start, semi - start));
      start = semi + 1;
    }
  }
  for (const std::string& f : folders) {
    std::string candidate = f + "/" + name;
    if (fileExists(candidate)) return OdString(candidate.c_str());
  }
  return OdString();
}

bool oddbFindPattern(OdDbHatch::HatchPatternType type, const OdString& nameIn, OdDbDatabase* db,
                     OdHatchPatternDef& def) {
  std::wstring name = trim(nameIn.c_str());
  // Leading marks of the command line ("*" explode, "_" global) are not
  // part of a pattern's name.
  while (!name.empty() && (name[0] == L'*' || name[0] == L'_')) name.erase(0, 1);
  if (name.empty()) return false;
  std::wstring key = upper(name);
  std::vector<OdString> files;
  if (type == OdDbHatch::kPreDefined) {
    bool metric = db && db->measurement() == OdDb::kMetric;
    files.push_back(metric ? L"hxadiso.pat" : L"hxad.pat");
    files.push_back(metric ? L"hxad.pat" : L"hxadiso.pat");
  } else if (type == OdDbHatch::kCustomDefined) {
    files.push_back(OdString(name.c_str()) + L".pat");
    files.push_back(L"hxadusr.pat");
  } else {
    return false;
  }
  for (const OdString& f : files) {
    OdString path = oddbFindPatternFile(f, db);
    if (path.isEmpty()) continue;
    std::map<std::wstring, OdHatchPatternDef> defs;
    if (!oddbReadPatternFile(path, defs)) continue;
    auto it = defs.find(key);
    if (it == defs.end()) continue;
    def = it->second;
    return true;
  }
  return false;
}

// ---- the hatch's own pattern machinery

namespace {

OdDbDatabase* databaseOf(const OdDbHatch* h) {
  if (h->database()) return h->database();
  return oddbHostApplicationServices()->workingDatabase();
}

// The loops as point rings in the hatch plane, curves sampled finely
// enough for the cut of pattern lines.
void loopRings(const OdDbHatch* h, std::vector<std::vector<OdGePoint2d>>& rings) {
  for (int i = 0; i < h->numLoops(); ++i) {
    OdInt32 type = 0;
    OdGeCurve2dPtrArray edges;
    try {
      h->getLoopAt(i, type, edges);
    } catch (const OdError&) {
      continue;
    }
    std::vector<OdGePoint2d> ring;
    for (OdGeCurve2d* c : edges) {
      OdGePoint2dArray pts;
      if (c->type() == OdGe::kLineSeg2d) {
        const auto* l = static_cast<const OdGeLineSeg2d*>(c);
        pts.append(l->startPoint());
        pts.append(l->endPoint());
      } else {
        c->getSamplePoints(64, pts);
      }
      for (const OdGePoint2d& p : pts)
        if (ring.empty() || !ring.back().isEqualTo(p)) ring.push_back(p);
      delete c;
    }
    if (ring.size() >= 2 && ring.front().isEqualTo(ring.back())) ring.pop_back();
    if (ring.size() >= 3) rings.push_back(ring);
  }
}

}  // namespace

void OdDbHatch::makePatternLines(const OdHatchPatternDef* def) {
  m_patternLines.clear();
  double a0 = m_patternAngle, s = m_patternScale;
  OdGeVector2d o(m_origin.x, m_origin.y);
  if (m_patternType == kUserDefined) {
    int families = m_patternDouble ? 2 : 1;
    for (int k = 0; k < families; ++k) {
      PatternLine l;
      l.angle = a0 + k * kPi / 2.0;
      l.baseX = o.x;
      l.baseY = o.y;
      l.offsetX = -std::sin(l.angle) * m_patternSpace;
      l.offsetY = std::cos(l.angle) * m_patternSpace;
      m_patternLines.push_back(l);
    }
    return;
  }
  if (!def) return;
  double c0 = std::cos(a0), s0 = std::sin(a0);
  for (const OdHatchPatternLine& d : def->lines) {
    PatternLine l;
    double a = d.angle + a0;
    l.angle = a;
    double bx = d.baseX * s, by = d.baseY * s;
    l.baseX = bx * c0 - by * s0 + o.x;
    l.baseY = bx * s0 + by * c0 + o.y;
    l.offsetX = (d.offsetX * std::cos(a) - d.offsetY * std::sin(a)) * s;
    l.offsetY = (d.offsetX * std::sin(a) + d.offsetY * std::cos(a)) * s;
    for (double v : d.dashes) l.dashes.push_back(v * s);
    m_patternLines.push_back(l);
  }
}

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name) {
  bool solid = name.iCompare(L"SOLID") == 0 || name.iCompare(L"_SOLID") == 0;
  OdHatchPatternDef def;
  if (!solid && type != kUserDefined && !oddbFindPattern(type, name, databaseOf(this), def))
    throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_patternType = OdInt16(type);
  // A pattern of the files takes the name as the file writes it.
  m_patternName = solid ? OdString(L"SOLID") : (type == kUserDefined || def.name.isEmpty()) ? name : def.name;
  m_solid = solid;
  m_patternLines.clear();
  if (solid) return;
  makePatternLines(type == kUserDefined ? nullptr : &def);
}

void OdDbHatch::regeneratePattern() {
  if (m_solid || m_gradient) return;
  if (m_patternType == kUserDefined) {
    makePatternLines(nullptr);
    return;
  }
  OdHatchPatternDef def;
  // A pattern whose file is gone keeps the lines it has.
  if (!oddbFindPattern(HatchPatternType(m_patternType), m_patternName, databaseOf(this), def)) return;
  makePatternLines(&def);
}

bool OdDbHatch::patternSegments(std::vector<std::pair<OdGePoint2d, OdGePoint2d>>& segments, long maxLines) const {
  std::vector<std::vector<OdGePoint2d>> rings;
  loopRings(this, rings);
  if (rings.empty()) return true;
  for (const PatternLine& pl : m_patternLines) {
    OdGeVector2d d(std::cos(pl.angle), std::sin(pl.angle)), n(-d.y, d.x);
    OdGeVector2d off(pl.offsetX, pl.offsetY);
    double spacing = off.dotProduct(n);
    if (std::fabs(spacing) < 1e-12) continue;
    double shift = off.dotProduct(d);
    OdGePoint2d base(pl.baseX, pl.baseY);
    double tmin = 1e300, tmax = -1e300;
    for (const auto& ring : rings)
      for (const auto& p : ring) {
        double t = (p - base).dotProduct(n);
        tmin = std::min(tmin, t);
        tmax = std::max(tmax, t);
      }
    double k0d = std::ceil(std::min(tmin / spacing, tmax / spacing));
    double k1d = std::floor(std::max(tmin / spacing, tmax / spacing));
    if (k1d - k0d > double(maxLines) * 4) return false;
    double patLen = 0;
    for (double v : pl.dashes) patLen += std::fabs(v);
    std::vector<double> cuts;
    for (long k = long(k0d); k <= long(k1d); ++k) {
      OdGePoint2d o = base + n * (spacing * double(k)) + d * (shift * double(k));
      cuts.clear();
      for (const auto& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) {
          const OdGePoint2d &a = ring[i], &b = ring[(i + 1) % ring.size()];
          double sa = (a - o).dotProduct(n), sb = (b - o).dotProduct(n);
          if ((sa > 0) == (sb > 0)) continue;
          double t = sa / (sa - sb);
          cuts.push_back(((a + (b - a) * t) - o).dotProduct(d));
        }
      std::sort(cuts.begin(), cuts.end());
      for (size_t c = 0; c + 1 < cuts.size(); c += 2) {
        double s0 = cuts[c], s1 = cuts[c + 1];
        auto add = [&](double a, double b) {
          if (b - a <= 1e-12) return true;
          if (long(segments.size()) >= maxLines) return false;
          segments.emplace_back(o + d * a, o + d * b);
          return true;
        };
        if (pl.dashes.empty() || patLen <= 0) {
          if (!add(s0, s1)) return false;
          continue;
        }
        double pos = std::floor(s0 / patLen) * patLen;
        while (pos < s1) {
          for (double len : pl.dashes) {
            if (pos >= s1) break;
            double a = pos, b = pos + std::fabs(len);
            if (len > 0 && b > s0 && !add(std::max(a, s0), std::min(b, s1))) return false;
            if (len == 0 && a >= s0 && !add(a, a + 1e-9)) return false;
            pos = b;
          }
        }
      }
    }
  }
  return true;
}

int OdDbHatch::evaluateHatch(bool) {
  if (numLoops() == 0) return 1;
  m_tooDense = false;
  if (m_solid || m_gradient) return 0;
  long maxLines = 1000000;
  if (OdDbDatabase* db = databaseOf(this)) {
    OdDbHeaderValue v;
    if (db->getHeaderVar(OdString(L"HPMAXLINES"), v) && v.i > 0) maxLines = long(v.i);
  }
  std::vector<std::pair<OdGePoint2d, OdGePoint2d>> segments;
  if (!patternSegments(segments, maxLines)) {
    m_tooDense = true;
    return 420;
  }
  return 0;
}

OdResult OdDbHatch::explode(OdRxObjectPtrArray& entitySet) const {
  if (m_solid || m_gradient) return eNotApplicable;
  std::vector<std::pair<OdGePoint2d, OdGePoint2d>> segments;
  if (!patternSegments(segments, 10000000)) return eInvalidInput;
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  for (const auto& s : segments) {
    OdDbLinePtr line = OdDbLine::createObject();
    line->setPropertiesFrom(this);
    line->setStartPoint(toWorld * OdGePoint3d(s.first.x, s.first.y, m_elevation));
    line->setEndPoint(toWorld * OdGePoint3d(s.second.x, s.second.y, m_elevation));
    entitySet.append(OdRxObjectPtr(line.get()));
  }
  return eOk;
}

OdDbRegionPtr OdDbHatch::getRegionArea(short segLimit) const {
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  OdRxObjectPtrArray curves;
  OdDbRegionPtr result;
  OdRxObjectPtrArray regions;
  for (int i = 0; i < numLoops(); ++i) {
    OdInt32 type = 0;
    OdGeCurve2dPtrArray edges;
    getLoopAt(i, type, edges);
    if (segLimit > 0 && int(edges.size()) > segLimit) {
      for (OdGeCurve2d* c : edges) delete c;
      return OdDbRegionPtr();
    }
    OdRxObjectPtrArray loop;
    for (OdGeCurve2d* c : edges) {
      OdDbCurvePtr curve;
      std::unique_ptr<OdGeCurve2d> own(c);
      OdGeCurve3d* c3 = nullptr;
      switch (c->type()) {
        case OdGe::kLineSeg2d: {
          const auto* l = static_cast<const OdGeLineSeg2d*>(c);
          c3 = new OdGeLineSeg3d(OdGePoint3d(l->startPoint().x, l->startPoint().y, m_elevation),
                                 OdGePoint3d(l->endPoint().x, l->endPoint().y, m_elevation));
          break;
        }
        default: {
          OdGePoint2dArray pts;
          c->getSamplePoints(3, pts);
          if (c->type() == OdGe::kCircArc2d && !c->isClosed() && pts.size() == 3)
            c3 = new OdGeCircArc3d(OdGePoint3d(pts[0].x, pts[0].y, m_elevation),
                                   OdGePoint3d(pts[1].x, pts[1].y, m_elevation),
                                   OdGePoint3d(pts[2].x, pts[2].y, m_elevation));
          else if (c->type() == OdGe::kCircArc2d) {
            const auto* a = static_cast<const OdGeCircArc2d*>(c);
            c3 = new OdGeCircArc3d(OdGePoint3d(a->center().x, a->center().y, m_elevation), OdGeVector3d::kZAxis,
                                   a->radius());
          } else {
            c3 = c->asCurve3d().copy() ? static_cast<OdGeCurve3d*>(c->asCurve3d().copy()) : nullptr;
            if (c3) c3->translateBy(OdGeVector3d(0, 0, m_elevation));
          }
          break;
        }
      }
      if (!c3) continue;
      c3->transformBy(toWorld);
      if (OdDbCurve::createFromOdGeCurve(*c3, curve, const_cast<OdGeVector3d*>(&m_normal)) == eOk && !curve.isNull())
        loop.append(OdRxObjectPtr(curve.get()));
      delete c3;
    }
    OdRxObjectPtrArray made;
    if (loop.isEmpty() || OdDbRegion::createFromCurves(loop, made) != eOk || made.isEmpty()) continue;
    OdDbRegionPtr r = OdDbRegion::cast(made[0]);
    if (r.isNull()) continue;
    if (result.isNull()) {
      result = r;
    } else {
      // An island is taken away from the area, an outer loop added to it.
      bool island = (type & kOutermost) != 0;
      result->booleanOper(island ? OdDb::kBoolSubtract : OdDb::kBoolUnite, r.get());
    }
  }
  if (!result.isNull()) result->setPropertiesFrom(this);
  return result;
}
