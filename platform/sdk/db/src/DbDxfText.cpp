#include "DbDxfText.h"

#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <cmath>
#include <cstring>
#include <algorithm>

#include "DbDatabase.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeScale3d.h"

namespace oddb {

static const double kRadToDeg = 180.0 / 3.14159265358979323846;

const char* dxfVersionString(OdDb::DwgVersion v) {
  if (v <= OdDb::vAC12) return "AC1009";
  if (v <= OdDb::vAC14) return "AC1014";
  if (v <= OdDb::vAC15) return "AC1015";
  if (v <= OdDb::vAC18) return "AC1018";
  if (v <= OdDb::vAC21) return "AC1021";
  if (v <= OdDb::vAC24) return "AC1024";
  if (v <= OdDb::vAC27) return "AC1027";
  return "AC1032";
}

OdDb::DwgVersion dxfVersionFromString(const std::string& s) {
  // Releases before 13 (AC1001 to AC1011) are read as release 12.
  if (s.size() == 6 && s.compare(0, 4, "AC10") == 0 && s[4] >= '0' && s[4] <= '1' && s[5] >= '0' && s[5] <= '9' &&
      s < "AC1012" && s > "AC1000")
    return OdDb::vAC12;
  if (s == "AC1012" || s == "AC1013" || s == "AC1014") return OdDb::vAC14;
  if (s == "AC1015") return OdDb::vAC15;
  if (s == "AC1018") return OdDb::vAC18;
  if (s == "AC1021") return OdDb::vAC21;
  if (s == "AC1024") return OdDb::vAC24;
  if (s == "AC1027") return OdDb::vAC27;
  if (s == "AC1032") return OdDb::vAC32;
  return OdDb::kDHL_Unknown;
}

bool parseDxfGroups(const char* data, size_t size, std::vector<DxfGroup>& groups, std::string& error) {
  groups.clear();
  // Untouched reserve costs no memory: be generous and avoid regrowth.
  groups.reserve(size / 8 + 16);
  size_t pos = 0;
  OdUInt32 line = 1;
  // A byte-order mark of UTF-8 text is skipped.
  if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) pos = 3;
  auto nextLine = [&](const char*& p, OdUInt32& len) -> bool {
    if (pos >= size) return false;
    const char* start = data + pos;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', size - pos));
    size_t l = nl ? size_t(nl - start) : size - pos;
    pos += l + (nl ? 1 : 0);
    if (l > 0 && start[l - 1] == '\r') --l;
    p = start;
    len = OdUInt32(l);
    return true;
  };
  for (;;) {
    const char* cp;
    OdUInt32 clen;
    OdUInt32 codeLine = line;
    if (!nextLine(cp, clen)) break;
    ++line;
    // Blank lines at the very end are tolerated.
    size_t b = 0, e = clen;
    while (b < e && (cp[b] == ' ' || cp[b] == '\t')) ++b;
    while (e > b && (cp[e - 1] == ' ' || cp[e - 1] == '\t')) --e;
    if (b == e) {
      bool restBlank = true;
      for (size_t i = pos; i < size; ++i)
        if (data[i] != '\n' && data[i] != '\r' && data[i] != ' ' && data[i] != '\t' && data[i] != 0x1A) {
          restBlank = false;
          break;
        }
      if (restBlank) break;
      error = "empty group code at line " + std::to_string(codeLine);
      return false;
    }
    int code = 0;
    bool codeOk = true;
    {
      size_t k = b;
      bool neg = cp[k] == '-';
      if (neg || cp[k] == '+') ++k;
      if (k == e || e - k > 6) codeOk = false;
      for (; codeOk && k < e; ++k) {
        if (cp[k] < '0' || cp[k] > '9') codeOk = false;
        else code = code * 10 + (cp[k] - '0');
      }
      if (neg) code = -code;
    }
    if (!codeOk || code < -5 || code > 1071) {
      error = "invalid group code \"" + std::string(cp + b, std::min<size_t>(e - b, 40)) + "\" at line " +
              std::to_string(codeLine);
      return false;
    }
    const char* vp;
    OdUInt32 vlen;
    if (!nextLine(vp, vlen)) {
      error = "the file ends after group code " + std::to_string(code) + " at line " + std::to_string(codeLine) + ": it is truncated";
      return false;
    }
    ++line;
    groups.push_back({code, codeLine, vp, vlen});
  }
  return true;
}

static std::string iconvName(const std::string& cp) {
  std::string u;
  for (char c : cp) u += char(std::toupper(static_cast<unsigned char>(c)));
  if (u.rfind("ANSI_", 0) == 0) {
    std::string n = u.substr(5);
    if (n == "936") return "GBK";
    if (n == "950") return "BIG5";
    if (n == "932") return "SHIFT_JIS";
    if (n == "949") return "CP949";
    return "CP" + n;
  }
  if (u == "GB2312") return "GBK";
  if (u.rfind("DOS", 0) == 0) return "CP" + u.substr(3);
  return "CP1252";
}

OdString decodeDxfString(const char* p, size_t len, bool utf8, const std::string& codepage, bool escapes) {
  std::wstring w;
  bool ascii = true;
  for (size_t i = 0; i < len; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80) { ascii = false; break; }
  if (ascii) {
    w.assign(p, p + len);
  } else if (utf8) {
    w = odFromUtf8(std::string_view(p, len));
  } else {
    std::string name = iconvName(codepage);
    iconv_t cd = iconv_open("WCHAR_T", name.c_str());
    bool done = false;
    if (cd != iconv_t(-1)) {
      std::wstring buf(len + 1, L'\0');
      char* in = const_cast<char*>(p);
      size_t inLeft = len;
      char* outp = reinterpret_cast<char*>(&buf[0]);
      size_t outLeft = buf.size() * sizeof(wchar_t);
      if (iconv(cd, &in, &inLeft, &outp, &outLeft) != size_t(-1)) {
        buf.resize((buf.size() * sizeof(wchar_t) - outLeft) / sizeof(wchar_t));
        w = buf;
        done = true;
      }
      iconv_close(cd);
    }
    if (!done) {
      // Bytes that do not decode stay as Latin-1 characters.
      w.clear();
      for (size_t i = 0; i < len; ++i) w.push_back(wchar_t(static_cast<unsigned char>(p[i])));
    }
  }
  // NUL characters cannot be part of a text value.
  if (w.find(L'\0') != std::wstring::npos) w.erase(std::remove(w.begin(), w.end(), L'\0'), w.end());
  if (escapes) decodeDxfEscapes(w);
  return OdString(std::move(w));
}

// The code of a \U+XXXX escape starting at i, or -1.
static long escapeAt(const std::wstring& w, size_t i) {
  if (i + 7 > w.size() || w[i] != L'\\' || (w[i + 1] != L'U' && w[i + 1] != L'u') || w[i + 2] != L'+') return -1;
  long cp = 0;
  for (int k = 0; k < 4; ++k) {
    wchar_t c = w[i + 3 + size_t(k)];
    int d = (c >= L'0' && c <= L'9') ? c - L'0' : (c >= L'a' && c <= L'f') ? c - L'a' + 10
          : (c >= L'A' && c <= L'F') ? c - L'A' + 10 : -1;
    if (d < 0) return -1;
    cp = cp * 16 + d;
  }
  return cp;
}

void decodeDxfEscapes(std::wstring& w, size_t from, size_t to) {
  if (to > w.size()) to = w.size();
  if (from >= to) return;
  if (w.find(L"\\U+", from) >= to && w.find(L"\\u+", from) >= to) return;
  std::wstring out;
  out.reserve(w.size());
  out.append(w, 0, from);
  size_t i = from;
  for (; i < to; ++i) {
    long cp = escapeAt(w, i);
    if (cp < 0) {
      out.push_back(w[i]);
      continue;
    }
    i += 6;
    // A pair of escapes of UTF-16 surrogates is one character.
    if (cp >= 0xD800 && cp < 0xDC00) {
      long low = escapeAt(w, i + 1);
      if (low >= 0xDC00 && low < 0xE000) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 7;
      }
    }
    if (cp != 0) out.push_back(wchar_t(cp));
  }
  out.append(w, i, std::wstring::npos);
  w.swap(out);
}

bool dxfFilerDecodesEscapes(OdDbDxfFiler* filer) {
  const DxfTextReader* r = dynamic_cast<const DxfTextReader*>(filer);
  return r && r->decodesEscapes();
}

// ---- records -----------------------------------------------------------------

DxfRecordReader::DxfRecordReader(const char* data, size_t size)
    : m_data(data), m_size(size), m_pos(0), m_total(size), m_textEnd(true) {
  // A byte-order mark of UTF-8 text is skipped.
  if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) m_pos = 3;
}

DxfRecordReader::DxfRecordReader(int fd, size_t window)
    : m_data(nullptr), m_size(0), m_pos(0), m_total(0), m_fd(fd), m_textEnd(false) {
  struct stat st {};
  if (::fstat(fd, &st) == 0) m_total = size_t(st.st_size);
  m_buf.resize(std::max<size_t>(std::min<size_t>(m_total + 1, window), 1));
  m_data = m_buf.data();
  refill(nullptr);
}

bool DxfRecordReader::refill(std::vector<DxfGroup>* record) {
  if (m_fd < 0 || m_textEnd) return false;
  const char* oldData = m_data;
  // What comes before the current record is done with.
  size_t keep = std::min(m_recStart, m_pos);
  if (keep > 0) {
    std::memmove(m_buf.data(), m_buf.data() + keep, m_size - keep);
    m_size -= keep;
    m_pos -= keep;
    m_recStart -= keep;
    m_base += keep;
  }
  // A record larger than the window makes it grow.
  if (m_size == m_buf.size()) m_buf.resize(m_buf.size() * 2);
  m_data = m_buf.data();
  if (record) {
    for (DxfGroup& g : *record) g.ptr = m_data + (g.ptr - oldData) - keep;
  }
  for (;;) {
    ssize_t n = ::pread(m_fd, m_buf.data() + m_size, m_buf.size() - m_size, off_t(m_base + m_size));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      m_error = std::string("the file cannot be read: ") + std::strerror(errno);
      m_textEnd = true;
      return false;
    }
    if (n == 0) {
      m_textEnd = true;
      return false;
    }
    m_size += size_t(n);
    return true;
  }
}

const char* DxfRecordReader::lineEnd(size_t& from, std::vector<DxfGroup>* record) {
  size_t searched = from;
  for (;;) {
    const char* nl = searched < m_size
                         ? static_cast<const char*>(std::memchr(m_data + searched, '\n', m_size - searched))
                         : nullptr;
    if (nl || m_textEnd) return nl;
    const size_t before = m_base;
    searched = m_size;
    if (!refill(record) && !m_textEnd) return nullptr;
    // The window may have moved: positions in it move with it.
    from -= m_base - before;
    searched -= m_base - before;
  }
}

DxfRecordReader::Position DxfRecordReader::position() const {
  if (m_hasPending) return {m_pendingOffset, m_pending.line};
  return {m_base + m_pos, m_line};
}

void DxfRecordReader::seek(const Position& p) {
  if (m_fd >= 0) {
    m_base = p.offset;
    m_size = m_pos = m_recStart = 0;
    m_textEnd = false;
  } else {
    m_pos = p.offset;
  }
  m_line = p.line;
  m_hasPending = false;
  m_atEof = false;
  m_error.clear();
}

namespace {
// Checks text for UTF-8 a piece at a time.
struct Utf8Check {
  int need = 0;  // continuation bytes still to come
  bool nonAscii = false;
  bool bad = false;
  void feed(const char* p, size_t n) {
    for (size_t i = 0; i < n && !bad; ++i) {
      unsigned char c = static_cast<unsigned char>(p[i]);
      if (need > 0) {
        if ((c & 0xC0) != 0x80) bad = true;
        --need;
      } else if (c >= 0x80) {
        nonAscii = true;
        need = c >= 0xF5 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
        if (need < 0) bad = true;
      }
    }
  }
  bool result() const { return !bad && need == 0 && nonAscii; }
};
}  // namespace

bool looksLikeUtf8(const char* p, size_t n) {
  Utf8Check check;
  check.feed(p, n);
  return check.result();
}

bool DxfRecordReader::looksLikeUtf8() const {
  if (m_fd < 0) return oddb::looksLikeUtf8(m_data, m_size);
  Utf8Check check;
  std::vector<char> chunk(size_t(1) << 20);
  for (size_t offset = 0; !check.bad;) {
    ssize_t n = ::pread(m_fd, chunk.data(), chunk.size(), off_t(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    check.feed(chunk.data(), size_t(n));
    offset += size_t(n);
  }
  return check.result();
}

bool DxfRecordReader::readGroup(DxfGroup& g, std::vector<DxfGroup>* record) {
  size_t start = m_pos;
  const char* nl = lineEnd(start, record);
  if (start >= m_size) return false;
  m_pos = start;
  const size_t groupStart = m_base + m_pos;
  const char* cp = m_data + m_pos;
  size_t clen = nl ? size_t(nl - cp) : m_size - m_pos;
  // A byte-order mark of UTF-8 text is skipped.
  if (groupStart == 0 && clen >= 3 && std::memcmp(cp, "\xEF\xBB\xBF", 3) == 0) {
    cp += 3;
    clen -= 3;
    m_pos += 3;
  }
  const OdUInt32 codeLine = m_line;
  m_pos += clen + (nl ? 1 : 0);
  ++m_line;
  size_t b = 0, e = clen;
  while (b < e && (cp[b] == ' ' || cp[b] == '\t')) ++b;
  while (e > b && (cp[e - 1] == ' ' || cp[e - 1] == '\t' || cp[e - 1] == '\r')) --e;
  if (b == e) {
    // Blank lines at the very end are tolerated.
    for (size_t rel = 0;;) {
      if (m_pos + rel >= m_size) {
        if (m_textEnd || !refill(record)) break;
        continue;
      }
      char c = m_data[m_pos + rel];
      if (c != '\n' && c != '\r' && c != ' ' && c != '\t' && c != 0x1A) {
        m_error = "empty group code at line " + std::to_string(codeLine);
        return false;
      }
      ++rel;
    }
    m_pos = m_size;
    return false;
  }
  int code = 0;
  bool ok = true;
  {
    size_t k = b;
    bool neg = cp[k] == '-';
    if (neg || cp[k] == '+') ++k;
    if (k == e || e - k > 6) ok = false;
    for (; ok && k < e; ++k) {
      if (cp[k] < '0' || cp[k] > '9') ok = false;
      else code = code * 10 + (cp[k] - '0');
    }
    if (neg) code = -code;
  }
  if (!ok || code < -5 || code > 1071) {
    m_error = "invalid group code \"" + std::string(cp + b, std::min<size_t>(e - b, 40)) + "\" at line " +
              std::to_string(codeLine);
    return false;
  }
  size_t vstart = m_pos;
  nl = lineEnd(vstart, record);
  m_pos = vstart;
  if (m_pos >= m_size) {
    m_error = "the file ends after group code " + std::to_string(code) + " at line " + std::to_string(codeLine) +
              ": it is truncated";
    return false;
  }
  const char* vp = m_data + m_pos;
  size_t vlen = nl ? size_t(nl - vp) : m_size - m_pos;
  m_pos += vlen + (nl ? 1 : 0);
  ++m_line;
  if (vlen > 0 && vp[vlen - 1] == '\r') --vlen;
  g.code = code;
  g.line = codeLine;
  g.ptr = vp;
  g.len = OdUInt32(vlen);
  m_lastGroupStart = groupStart;
  return true;
}

static bool isEofValue(const DxfGroup& g) {
  size_t b = 0, e = g.len;
  while (b < e && (g.ptr[b] == ' ' || g.ptr[b] == '\t')) ++b;
  while (e > b && (g.ptr[e - 1] == ' ' || g.ptr[e - 1] == '\t')) --e;
  return e - b == 3 && std::memcmp(g.ptr + b, "EOF", 3) == 0;
}

bool DxfRecordReader::next(std::vector<DxfGroup>& record) {
  record.clear();
  if (m_atEof || !m_error.empty()) return false;
  DxfGroup g;
  if (m_hasPending) {
    g = m_pending;
    m_hasPending = false;
    m_recStart = m_pendingOffset - m_base;
  } else {
    m_recStart = m_pos;
    if (!readGroup(g, &record)) return false;
    m_recStart = m_lastGroupStart - m_base;
  }
  record.push_back(g);
  // Nothing after the end of the drawing is read.
  if (g.code == 0 && isEofValue(g)) {
    m_atEof = true;
    return true;
  }
  while (readGroup(g, &record)) {
    if (g.code == 0) {
      m_pending = g;
      m_pendingOffset = m_lastGroupStart;
      m_hasPending = true;
      break;
    }
    record.push_back(g);
  }
  return m_error.empty();
}

// ---- reader ------------------------------------------------------------------

void DxfTextReader::reset(size_t begin, size_t end, OdDb::DwgVersion version, bool flat) {
  m_begin = m_pos = begin;
  m_end = end;
  m_cur = size_t(-1);
  m_version = version;
  m_flat = flat && version > OdDb::vAC12;
  m_flatLevels = false;
  m_state.assign(end > begin ? end - begin : 0, 0);
  if (m_flat) {
    // The handle belongs to no class level.
    for (size_t i = begin; i < end; ++i)
      if (m_groups[i].code == 5 || m_groups[i].code == 105) m_state[i - begin] |= kUsed;
  }
}

void DxfTextReader::seek(OdInt64 offset, OdDb::FilerSeekType type) {
  if (type == OdDb::kSeekFromStart) m_pos = m_begin + size_t(offset < 0 ? 0 : offset);
  else if (type == OdDb::kSeekFromEnd) m_pos = m_end;
  else m_pos = size_t(OdInt64(m_pos) + offset);
  if (m_pos > m_end) m_pos = m_end;
  if (m_pos < m_begin) m_pos = m_begin;
  m_cur = size_t(-1);
}

bool DxfTextReader::atEOF() {
  if (m_flatLevels) skipFlat();
  if (m_pos >= m_end) return true;
  int c = m_groups[m_pos].code;
  if (c == 0 || c == 1001 || c == -3) return true;
  return c == 100 && m_version > OdDb::vAC12;
}

bool DxfTextReader::atExtendedData() {
  if (m_pos >= m_end) return false;
  int c = m_groups[m_pos].code;
  if (c == -3) { m_cur = m_pos++; return true; }
  return c == 1001;
}

bool DxfTextReader::atSubclassData(const OdString& name) {
  if (m_version <= OdDb::vAC12 || m_flat) {
    // No markers to follow: every class level reads all groups of the
    // object (flat mode skips what an earlier level took).
    m_pos = m_begin;
    m_cur = size_t(-1);
    m_flatLevels = m_flat;
    return true;
  }
  if (m_pos >= m_end || m_groups[m_pos].code != 100) return false;
  const DxfGroup& g = m_groups[m_pos];
  // Markers are plain ASCII names: compare the bytes without decoding.
  size_t len = g.len;
  while (len > 0 && (g.ptr[len - 1] == ' ' || g.ptr[len - 1] == '\t')) --len;
  const wchar_t* n = name.c_str();
  const size_t nlen = size_t(name.getLength());
  if (len != nlen) return false;
  for (size_t i = 0; i < len; ++i) {
    wchar_t a = wchar_t(static_cast<unsigned char>(g.ptr[i])), b = n[i];
    if (a >= L'a' && a <= L'z') a = wchar_t(a - 32);
    if (b >= L'a' && b <= L'z') b = wchar_t(b - 32);
    if (a != b) return false;
  }
  m_state[m_pos - m_begin] |= kTaken;
  m_cur = m_pos++;
  return true;
}

bool DxfTextReader::passedOverData() const {
  if (m_version <= OdDb::vAC12 || m_flat) return false;
  for (size_t i = m_begin; i < m_end; ++i) {
    int c = m_groups[i].code;
    if (c == 1001 || c == -3) break;
    if (c != 100 || (m_state[i - m_begin] & kTaken)) continue;
    // A marker no level asked for: data after it was passed over.
    if (i + 1 < m_end && m_groups[i + 1].code != 100 && m_groups[i + 1].code != 1001 && m_groups[i + 1].code != -3)
      return true;
  }
  return false;
}

int DxfTextReader::nextItem() {
  if (m_flatLevels) skipFlat();
  if (m_pos >= m_end) { m_cur = size_t(-1); return -9999; }
  m_cur = m_pos++;
  return m_groups[m_cur].code;
}

void DxfTextReader::pushBackItem() {
  if (m_pos > m_begin) --m_pos;
  m_cur = size_t(-1);
}

void DxfTextReader::rdString(OdString& value) {
  if (m_cur >= m_end) { value.empty(); return; }
  markUsed(m_cur);
  const DxfGroup& g = m_groups[m_cur];
  value = decodeDxfString(g.ptr, g.len, m_utf8, *m_codepage, m_escapes);
}

OdInt64 DxfTextReader::parseInt() {
  if (m_cur >= m_end) return 0;
  markUsed(m_cur);
  const DxfGroup& g = m_groups[m_cur];
  const char* b = g.ptr;
  const char* e = g.ptr + g.len;
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
  if (b < e && *b == '+') ++b;
  OdInt64 v = 0;
  auto r = std::from_chars(b, e, v);
  if (r.ec != std::errc() || r.ptr != e) {
    // Some writers put reals where integers belong ("1.0").
    double d = 0;
    auto rd = std::from_chars(b, e, d);
    if (rd.ec == std::errc() && rd.ptr == e && std::isfinite(d) && std::fabs(d) < 9e18) return OdInt64(d);
    if (m_valueError.empty())
      m_valueError = "bad integer \"" + std::string(g.ptr, std::min<OdUInt32>(g.len, 40)) + "\" at line " +
                     std::to_string(g.line + 1);
    return 0;
  }
  return v;
}

double DxfTextReader::parseDouble(size_t index) {
  if (index >= m_end) return 0.0;
  markUsed(index);
  const DxfGroup& g = m_groups[index];
  const char* b = g.ptr;
  const char* e = g.ptr + g.len;
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
  if (b < e && *b == '+') ++b;
  double v = 0.0;
  auto r = std::from_chars(b, e, v);
  if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) {
    if (m_valueError.empty())
      m_valueError = "bad number \"" + std::string(g.ptr, std::min<OdUInt32>(g.len, 40)) + "\" at line " +
                     std::to_string(g.line + 1);
    return 0.0;
  }
  return v;
}

double DxfTextReader::rdAngle() { return parseDouble(m_cur) / kRadToDeg; }

OdDbHandle DxfTextReader::rdHandle() {
  if (m_cur >= m_end) return OdDbHandle();
  markUsed(m_cur);
  const DxfGroup& g = m_groups[m_cur];
  OdDbHandle h;
  OdDbHandle::parse(g.ptr, g.len, h);
  return h;
}

OdDbObjectId DxfTextReader::rdObjectId() {
  OdDbHandle h = rdHandle();
  if (h.isNull() || !m_db) return OdDbObjectId();
  return m_db->getOdDbObjectId(h, true);
}

void DxfTextReader::readCoords(double* xyz, int count) {
  if (m_cur >= m_end) return;
  int code = m_groups[m_cur].code;
  xyz[0] = parseDouble(m_cur);
  for (int k = 1; k < 3; ++k) {
    if (m_flatLevels) skipFlat();
    if (m_pos < m_end && m_groups[m_pos].code == code + 10 * k) {
      if (k < count) xyz[k] = parseDouble(m_pos);
      markUsed(m_pos);
      ++m_pos;
    } else {
      break;
    }
  }
}

void DxfTextReader::rdPoint2d(OdGePoint2d& v) {
  double c[3] = {0, 0, 0};
  readCoords(c, 2);
  v.set(c[0], c[1]);
}
void DxfTextReader::rdVector2d(OdGeVector2d& v) {
  double c[3] = {0, 0, 0};
  readCoords(c, 2);
  v.set(c[0], c[1]);
}
void DxfTextReader::rdPoint3d(OdGePoint3d& v) {
  double c[3] = {0, 0, 0};
  readCoords(c, 3);
  v.set(c[0], c[1], c[2]);
}
void DxfTextReader::rdVector3d(OdGeVector3d& v) {
  double c[3] = {0, 0, 0};
  readCoords(c, 3);
  v.set(c[0], c[1], c[2]);
}
void DxfTextReader::rdScale3d(OdGeScale3d& v) {
  double c[3] = {1, 1, 1};
  readCoords(c, 3);
  v.set(c[0], c[1], c[2]);
}

void DxfTextReader::rdBinaryChunk(OdBinaryData& v) {
  v.clear();
  if (m_cur >= m_end) return;
  markUsed(m_cur);
  const DxfGroup& g = m_groups[m_cur];
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  v.reserve(g.len / 2);
  for (OdUInt32 i = 0; i + 1 < g.len; i += 2) {
    int a = hex(g.ptr[i]), b = hex(g.ptr[i + 1]);
    if (a < 0 || b < 0) break;
    v.push_back(OdUInt8(a * 16 + b));
  }
}

// ---- writer ------------------------------------------------------------------

namespace {
// The text of every group code line ("  0\n" ... "1071\n"), made once.
struct CodeLines {
  char text[1077][8];
  unsigned char len[1077];
  CodeLines() {
    for (int code = -5; code <= 1071; ++code) {
      char buf[16];
      int n = std::snprintf(buf, sizeof buf, "%3d\n", code);
      std::memcpy(text[code + 5], buf, size_t(n));
      len[code + 5] = static_cast<unsigned char>(n);
    }
  }
};
const CodeLines& codeLines() {
  static const CodeLines lines;
  return lines;
}
}  // namespace

void DxfTextWriter::writeCode(int code) {
  if (code >= -5 && code <= 1071) {
    const CodeLines& c = codeLines();
    m_out.append(c.text[code + 5], c.len[code + 5]);
    return;
  }
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof(buf), code);
  size_t n = size_t(r.ptr - buf);
  if (n < 3) m_out.append(3 - n, ' ');
  m_out.append(buf, n);
  m_out.push_back('\n');
}

void DxfTextWriter::writeRaw(int code, const std::string& value) {
  writeCode(code);
  m_out.append(value);
  m_out.push_back('\n');
}

void DxfTextWriter::writeInt(int code, OdInt64 v) {
  writeCode(code);
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof(buf), v);
  size_t n = size_t(r.ptr - buf);
  // Integers are right-aligned in six columns by custom.
  if (n < 6) m_out.append(6 - n, ' ');
  m_out.append(buf, n);
  m_out.push_back('\n');
}

void DxfTextWriter::wrString(int code, const OdString& v) {
  writeCode(code);
  const std::wstring& s = v.str();
  // Plain ASCII, the usual text, goes over in one piece.
  size_t plain = 0;
  while (plain < s.size() && s[plain] < 0x80 && s[plain] != L'\n' && s[plain] != L'\r') ++plain;
  if (plain == s.size()) {
    const size_t at = m_out.size();
    m_out.resize(at + plain + 1);
    char* out = &m_out[at];
    for (size_t i = 0; i < plain; ++i) out[i] = char(s[i]);
    out[plain] = '\n';
    return;
  }
  bool utf8 = m_version >= OdDb::vAC21;
  for (wchar_t c : s) {
    OdUInt32 cp = OdUInt32(c);
    if (cp == '\n' || cp == '\r') {
      // A value is one line.
      m_out.push_back(' ');
    } else if (cp < 0x80) {
      m_out.push_back(char(cp));
    } else if (cp >= 0xD800 && cp < 0xE000) {
      // A lone UTF-16 surrogate has no encoding: it stays an escape.
      char buf[16];
      std::snprintf(buf, sizeof(buf), "\\U+%04X", cp);
      m_out.append(buf);
    } else if (utf8) {
      char buf[8];
      int n = 0;
      if (cp > 0x10FFFF) cp = 0xFFFD;
      if (cp < 0x800) { buf[n++] = char(0xC0 | (cp >> 6)); buf[n++] = char(0x80 | (cp & 0x3F)); }
      else if (cp < 0x10000) {
        buf[n++] = char(0xE0 | (cp >> 12)); buf[n++] = char(0x80 | ((cp >> 6) & 0x3F)); buf[n++] = char(0x80 | (cp & 0x3F));
      } else {
        buf[n++] = char(0xF0 | (cp >> 18)); buf[n++] = char(0x80 | ((cp >> 12) & 0x3F));
        buf[n++] = char(0x80 | ((cp >> 6) & 0x3F)); buf[n++] = char(0x80 | (cp & 0x3F));
      }
      m_out.append(buf, size_t(n));
    } else if (cp >= 0xA0 && cp <= 0xFF) {
      // Files before 2007 are in the 1252 code page, which holds these.
      m_out.push_back(char(cp));
    } else {
      char buf[24];
      if (cp > 0x10FFFF) {
        std::snprintf(buf, sizeof(buf), "\\U+FFFD");
      } else if (cp > 0xFFFF) {
        // Beyond 16 bits: the escapes of its UTF-16 surrogate pair.
        cp -= 0x10000;
        std::snprintf(buf, sizeof(buf), "\\U+%04X\\U+%04X", 0xD800 + (cp >> 10), 0xDC00 + (cp & 0x3FF));
      } else {
        std::snprintf(buf, sizeof(buf), "\\U+%04X", cp);
      }
      m_out.append(buf);
    }
  }
  m_out.push_back('\n');
}

void DxfTextWriter::wrHandle(int code, OdDbHandle v) {
  if (code == 5 && v.isNull() && m_tempSeed) v = OdDbHandle((*m_tempSeed)++);
  writeCode(code);
  static const char digits[] = "0123456789ABCDEF";
  char buf[20];
  int n = 0;
  OdUInt64 x = v.value();
  do {
    buf[19 - n++] = digits[x & 15];
    x >>= 4;
  } while (x);
  m_out.append(buf + 20 - n, size_t(n));
  m_out.push_back('\n');
}

void DxfTextWriter::wrObjectId(int code, OdDbObjectId v) {
  wrHandle(code, (v.isValid() && v.database() == m_db) ? v.getHandle() : OdDbHandle());
}

static void appendDouble(std::string& out, double v) {
  if (!std::isfinite(v)) v = 0.0;
  if (v == 0.0) v = 0.0;  // no negative zero
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof(buf), v);
  size_t n = size_t(r.ptr - buf);
  out.append(buf, n);
  bool hasDot = false;
  for (size_t i = 0; i < n; ++i)
    if (buf[i] == '.' || buf[i] == 'e' || buf[i] == 'E') hasDot = true;
  if (!hasDot) out.append(".0");
}

void DxfTextWriter::wrDouble(int code, double v, int) {
  writeCode(code);
  appendDouble(m_out, v);
  m_out.push_back('\n');
}

void DxfTextWriter::wrAngle(int code, double v, int prec) { wrDouble(code, v * kRadToDeg, prec); }

void DxfTextWriter::wrPoint2d(int code, const OdGePoint2d& v, int) {
  wrDouble(code, v.x);
  wrDouble(code + 10, v.y);
}
void DxfTextWriter::wrVector2d(int code, const OdGeVector2d& v, int) {
  wrDouble(code, v.x);
  wrDouble(code + 10, v.y);
}
void DxfTextWriter::wrPoint3d(int code, const OdGePoint3d& v, int) {
  wrDouble(code, v.x);
  wrDouble(code + 10, v.y);
  wrDouble(code + 20, v.z);
}
void DxfTextWriter::wrVector3d(int code, const OdGeVector3d& v, int) {
  wrDouble(code, v.x);
  wrDouble(code + 10, v.y);
  wrDouble(code + 20, v.z);
}
void DxfTextWriter::wrScale3d(int code, const OdGeScale3d& v, int) {
  wrDouble(code, v.sx);
  wrDouble(code + 10, v.sy);
  wrDouble(code + 20, v.sz);
}

void DxfTextWriter::wrBinaryChunk(int code, const OdUInt8* p, OdUInt32 n) {
  static const char digits[] = "0123456789ABCDEF";
  writeCode(code);
  for (OdUInt32 i = 0; i < n; ++i) {
    m_out.push_back(digits[p[i] >> 4]);
    m_out.push_back(digits[p[i] & 15]);
  }
  m_out.push_back('\n');
}

}  // namespace oddb
