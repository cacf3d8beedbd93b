#include "Win32Metafile.h"

#include <cstring>
#include <memory>

namespace {

struct Metafile {
  std::vector<BYTE> bytes;
  WORD handles = 1;
};

uint32_t rd32(const BYTE* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t rd16(const BYTE* p) { return uint16_t(p[0] | p[1] << 8); }

Metafile* metafileOf(HENHMETAFILE h) { return reinterpret_cast<Metafile*>(h); }

// Reads a 32-bit value at an offset of a record, 0 beyond its end.
uint32_t field(const ENHMETARECORD* r, size_t offset) {
  if (offset + 4 > r->nSize) return 0;
  return rd32(reinterpret_cast<const BYTE*>(r) + offset);
}

}  // namespace

HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data) {
  if (!data || size < 88) return nullptr;
  if (rd32(data) != EMR_HEADER || rd32(data + 40) != ENHMETA_SIGNATURE) return nullptr;
  size_t at = 0;
  DWORD lastType = 0;
  while (at < size) {
    if (size - at < 8) return nullptr;
    const uint32_t type = rd32(data + at), length = rd32(data + at + 4);
    if (length < 8 || length % 4 != 0 || length > size - at) return nullptr;
    lastType = type;
    at += length;
  }
  if (lastType != EMR_EOF) return nullptr;
  auto* m = new Metafile;
  m->bytes.assign(data, data + size);
  m->handles = rd16(data + 56) ? rd16(data + 56) : 1;
  return reinterpret_cast<HENHMETAFILE>(m);
}

UINT GetEnhMetaFileBits(HENHMETAFILE h, UINT size, BYTE* buffer) {
  Metafile* m = metafileOf(h);
  if (!m) return 0;
  if (!buffer) return UINT(m->bytes.size());
  if (size < m->bytes.size()) return 0;
  std::memcpy(buffer, m->bytes.data(), m->bytes.size());
  return UINT(m->bytes.size());
}

BOOL DeleteEnhMetaFile(HENHMETAFILE h) {
  Metafile* m = metafileOf(h);
  if (!m) return FALSE;
  delete m;
  return TRUE;
}

BOOL EnumEnhMetaFile(HDC dc, HENHMETAFILE h, ENHMFENUMPROC proc, LPVOID data, const RECT*) {
  Metafile* m = metafileOf(h);
  if (!m || !proc) return FALSE;
  std::vector<HGDIOBJ> table(m->handles, nullptr);
  auto* handles = reinterpret_cast<HANDLETABLE*>(table.data());
  BOOL ok = TRUE;
  // Each record is handed over in an aligned copy of its own.
  std::vector<DWORD> copy;
  for (size_t at = 0; at < m->bytes.size();) {
    const uint32_t length = rd32(m->bytes.data() + at + 4);
    copy.assign(length / 4, 0);
    std::memcpy(copy.data(), m->bytes.data() + at, length);
    if (!proc(dc, handles, reinterpret_cast<const ENHMETARECORD*>(copy.data()), int(table.size()),
              reinterpret_cast<LPARAM>(data))) {
      ok = FALSE;
      break;
    }
    at += length;
  }
  for (size_t i = 1; i < table.size(); ++i)
    if (table[i]) DeleteObject(table[i]);
  return ok;
}

BOOL PlayEnhMetaFileRecord(HDC dc, LPHANDLETABLE table, const ENHMETARECORD* r, UINT handles) {
  if (!r || !table) return FALSE;
  auto slot = [&](uint32_t index) -> HGDIOBJ* { return index < handles ? &table->objectHandle[index] : nullptr; };
  switch (r->iType) {
    case EMR_CREATEPEN: {
      HGDIOBJ* s = slot(field(r, 8));
      if (!s) return FALSE;
      LOGPEN lp{};
      lp.lopnStyle = field(r, 12);
      lp.lopnWidth.x = LONG(field(r, 16));
      lp.lopnColor = field(r, 24);
      if (*s) DeleteObject(*s);
      *s = CreatePenIndirect(&lp);
      return TRUE;
    }
    case EMR_EXTCREATEPEN: {
      HGDIOBJ* s = slot(field(r, 8));
      if (!s) return FALSE;
      // EXTLOGPEN32 after the four offsets and sizes of its bitmap.
      LOGBRUSH lb{};
      lb.lbStyle = field(r, 36);
      lb.lbColor = field(r, 40);
      if (*s) DeleteObject(*s);
      *s = ExtCreatePen(field(r, 28), field(r, 32), &lb, 0, nullptr);
      return TRUE;
    }
    case EMR_CREATEBRUSHINDIRECT: {
      HGDIOBJ* s = slot(field(r, 8));
      if (!s) return FALSE;
      LOGBRUSH lb{};
      lb.lbStyle = field(r, 12);
      lb.lbColor = field(r, 16);
      lb.lbHatch = field(r, 20);
      if (*s) DeleteObject(*s);
      *s = CreateBrushIndirect(&lb);
      return TRUE;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
      HGDIOBJ* s = slot(field(r, 8));
      if (!s) return FALSE;
      LOGFONTW lf{};
      lf.lfHeight = LONG(field(r, 12));
      lf.lfWidth = LONG(field(r, 16));
      lf.lfEscapement = LONG(field(r, 20));
      lf.lfOrientation = LONG(field(r, 24));
      lf.lfWeight = LONG(field(r, 28));
      const BYTE* bytes = reinterpret_cast<const BYTE*>(r);
      if (r->nSize >= 92) {
        lf.lfItalic = bytes[32];
        lf.lfUnderline = bytes[33];
        lf.lfStrikeOut = bytes[34];
        lf.lfCharSet = bytes[35];
        lf.lfPitchAndFamily = bytes[39];
        for (int i = 0; i < LF_FACESIZE - 1; ++i) {
          const uint16_t c = rd16(bytes + 40 + 2 * i);
          if (!c) break;
          lf.lfFaceName[i] = WCHAR(c);
        }
      }
      if (*s) DeleteObject(*s);
      *s = CreateFontIndirectW(&lf);
      return TRUE;
    }
    case EMR_SELECTOBJECT: {
      const uint32_t index = field(r, 8);
      if (index & ENHMETA_STOCK_OBJECT) {
        HGDIOBJ stock = GetStockObject(int(index & ~ENHMETA_STOCK_OBJECT));
        if (stock) SelectObject(dc, stock);
        return TRUE;
      }
      HGDIOBJ* s = slot(index);
      if (s && *s) SelectObject(dc, *s);
      return TRUE;
    }
    case EMR_DELETEOBJECT: {
      HGDIOBJ* s = slot(field(r, 8));
      if (s && *s) {
        // An object still selected goes out of the context first.
        if (GetCurrentObject(dc, OBJ_PEN) == *s) SelectObject(dc, GetStockObject(BLACK_PEN));
        if (GetCurrentObject(dc, OBJ_BRUSH) == *s) SelectObject(dc, GetStockObject(WHITE_BRUSH));
        if (GetCurrentObject(dc, OBJ_FONT) == *s) SelectObject(dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(*s);
        *s = nullptr;
      }
      return TRUE;
    }
    case EMR_SETTEXTCOLOR:
      SetTextColor(dc, field(r, 8));
      return TRUE;
    default:
      return TRUE;
  }
}

// ---- writing

void HxEmfWriter::put32(std::vector<BYTE>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(BYTE(v >> (8 * i)));
}

void HxEmfWriter::putFloat(std::vector<BYTE>& out, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  put32(out, bits);
}

void HxEmfWriter::record(DWORD type, const std::vector<BYTE>& data) {
  std::vector<BYTE> padded = data;
  while (padded.size() % 4) padded.push_back(0);
  put32(m_records, type);
  put32(m_records, uint32_t(8 + padded.size()));
  m_records.insert(m_records.end(), padded.begin(), padded.end());
  ++m_count;
}

std::vector<BYTE> HxEmfWriter::finish() const {
  std::vector<BYTE> header;
  for (int i = 0; i < 8; ++i) put32(header, 0);  // bounds and frame
  put32(header, ENHMETA_SIGNATURE);
  put32(header, 0x10000);
  const uint32_t total = 88 + uint32_t(m_records.size()) + 20;
  put32(header, total);
  put32(header, m_count + 2);
  header.push_back(BYTE(m_handles));
  header.push_back(BYTE(m_handles >> 8));
  header.push_back(0);
  header.push_back(0);
  for (int i = 0; i < 7; ++i) put32(header, 0);  // description, palette, device sizes
  std::vector<BYTE> out;
  put32(out, EMR_HEADER);
  put32(out, 88);
  out.insert(out.end(), header.begin(), header.end());
  out.insert(out.end(), m_records.begin(), m_records.end());
  put32(out, EMR_EOF);
  put32(out, 20);
  for (int i = 0; i < 3; ++i) put32(out, 0);
  return out;
}

void HxEmfWriter::polyline(DWORD type, const std::vector<POINT>& points) {
  std::vector<BYTE> d;
  for (int i = 0; i < 4; ++i) put32(d, 0);
  put32(d, uint32_t(points.size()));
  for (const POINT& p : points) {
    put32(d, uint32_t(p.x));
    put32(d, uint32_t(p.y));
  }
  record(type, d);
}

void HxEmfWriter::polyline16(DWORD type, const std::vector<POINT>& points) {
  std::vector<BYTE> d;
  for (int i = 0; i < 4; ++i) put32(d, 0);
  put32(d, uint32_t(points.size()));
  for (const POINT& p : points) {
    d.push_back(BYTE(p.x));
    d.push_back(BYTE(p.x >> 8));
    d.push_back(BYTE(p.y));
    d.push_back(BYTE(p.y >> 8));
  }
  record(type, d);
}

void HxEmfWriter::polyPolyline(DWORD type, const std::vector<std::vector<POINT>>& figures) {
  std::vector<BYTE> d;
  for (int i = 0; i < 4; ++i) put32(d, 0);
  uint32_t total = 0;
  for (const auto& f : figures) total += uint32_t(f.size());
  put32(d, uint32_t(figures.size()));
  put32(d, total);
  for (const auto& f : figures) put32(d, uint32_t(f.size()));
  for (const auto& f : figures)
    for (const POINT& p : f) {
      put32(d, uint32_t(p.x));
      put32(d, uint32_t(p.y));
    }
  record(type, d);
}

void HxEmfWriter::point(DWORD type, LONG x, LONG y) {
  std::vector<BYTE> d;
  put32(d, uint32_t(x));
  put32(d, uint32_t(y));
  record(type, d);
}

void HxEmfWriter::empty(DWORD type) {
  std::vector<BYTE> d;
  for (int i = 0; i < 4; ++i) put32(d, 0);
  record(type, d);
}

void HxEmfWriter::createPen(DWORD index, UINT style, COLORREF color) {
  std::vector<BYTE> d;
  put32(d, index);
  put32(d, style);
  put32(d, 1);
  put32(d, 0);
  put32(d, color);
  record(EMR_CREATEPEN, d);
}

void HxEmfWriter::createBrush(DWORD index, UINT style, COLORREF color) {
  std::vector<BYTE> d;
  put32(d, index);
  put32(d, style);
  put32(d, color);
  put32(d, 0);
  record(EMR_CREATEBRUSHINDIRECT, d);
}

void HxEmfWriter::createFont(DWORD index, LONG height, LONG weight, BYTE italic, LONG orientation,
                             const std::wstring& face) {
  std::vector<BYTE> d;
  put32(d, index);
  put32(d, uint32_t(height));
  put32(d, 0);
  put32(d, uint32_t(orientation));
  put32(d, uint32_t(orientation));
  put32(d, uint32_t(weight));
  d.push_back(italic);
  d.push_back(0);
  d.push_back(0);
  d.push_back(1);  // character set
  d.push_back(0);
  d.push_back(0);
  d.push_back(0);
  d.push_back(0);  // pitch and family
  for (int i = 0; i < LF_FACESIZE; ++i) {
    const uint16_t c = i < int(face.size()) ? uint16_t(face[size_t(i)]) : 0;
    d.push_back(BYTE(c));
    d.push_back(BYTE(c >> 8));
  }
  record(EMR_EXTCREATEFONTINDIRECTW, d);
}

void HxEmfWriter::selectObject(DWORD index) {
  std::vector<BYTE> d;
  put32(d, index);
  record(EMR_SELECTOBJECT, d);
}

namespace {

// EMR_EXTTEXTOUT: bounds, graphics mode, two scales, then the EMRTEXT
// (reference point, count, string offset, options, rectangle, spacing
// offset) and the characters.
std::vector<BYTE> textRecord(LONG x, LONG y, uint32_t count, const std::vector<BYTE>& chars) {
  std::vector<BYTE> d;
  for (int i = 0; i < 4; ++i) HxEmfWriter::put32(d, 0);
  HxEmfWriter::put32(d, 1);
  HxEmfWriter::putFloat(d, 1.0f);
  HxEmfWriter::putFloat(d, 1.0f);
  HxEmfWriter::put32(d, uint32_t(x));
  HxEmfWriter::put32(d, uint32_t(y));
  HxEmfWriter::put32(d, count);
  HxEmfWriter::put32(d, 76);  // the characters follow the record's fixed part
  HxEmfWriter::put32(d, 0);
  for (int i = 0; i < 4; ++i) HxEmfWriter::put32(d, 0);
  HxEmfWriter::put32(d, 0);
  d.insert(d.end(), chars.begin(), chars.end());
  return d;
}

}  // namespace

void HxEmfWriter::textOutW(LONG x, LONG y, const std::wstring& text) {
  std::vector<BYTE> chars;
  for (wchar_t c : text) {
    chars.push_back(BYTE(c));
    chars.push_back(BYTE(uint32_t(c) >> 8));
  }
  record(EMR_EXTTEXTOUTW, textRecord(x, y, uint32_t(text.size()), chars));
}

void HxEmfWriter::textOutA(LONG x, LONG y, const std::string& text) {
  record(EMR_EXTTEXTOUTA, textRecord(x, y, uint32_t(text.size()), std::vector<BYTE>(text.begin(), text.end())));
}

void HxEmfWriter::modifyWorldTransform(const float m[6], DWORD mode) {
  std::vector<BYTE> d;
  for (int i = 0; i < 6; ++i) putFloat(d, m[i]);
  put32(d, mode);
  record(EMR_MODIFYWORLDTRANSFORM, d);
}
