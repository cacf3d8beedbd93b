#include "hxmdPasteMetaFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AfxWin.h"
#include "Db2dPolyline.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "DbVertex.h"
#include "HxEdHostWindows.h"
#include "hxed.h"
#include "hxmdTexts.h"

namespace {

uint32_t rd32(const ENHMETARECORD* r, size_t offset) {
  if (offset + 4 > r->nSize) return 0;
  const BYTE* p = reinterpret_cast<const BYTE*>(r) + offset;
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t rdLong(const ENHMETARECORD* r, size_t offset) { return int32_t(rd32(r, offset)); }
int16_t rd16(const ENHMETARECORD* r, size_t offset) {
  if (offset + 2 > r->nSize) return 0;
  const BYTE* p = reinterpret_cast<const BYTE*>(r) + offset;
  return int16_t(p[0] | p[1] << 8);
}
float rdFloat(const ENHMETARECORD* r, size_t offset) {
  const uint32_t bits = rd32(r, offset);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

// The points of a record from an offset: count points of 8 (32-bit) or 4
// (16-bit) bytes; only as many as the record holds.
std::vector<std::pair<double, double>> pointsAt(const ENHMETARECORD* r, size_t offset, uint32_t count, bool small) {
  std::vector<std::pair<double, double>> pts;
  const size_t step = small ? 4 : 8;
  if (offset > r->nSize) return pts;
  count = uint32_t(std::min<size_t>(count, (r->nSize - offset) / step));
  for (uint32_t i = 0; i < count; ++i) {
    const size_t at = offset + i * step;
    if (small) pts.emplace_back(rd16(r, at), rd16(r, at + 2));
    else pts.emplace_back(rdLong(r, at), rdLong(r, at + 4));
  }
  return pts;
}

// The colour of what the context draws with: the extended pen, the pen,
// then the brush; black is colour 7.
bool drawingColor(HDC dc, OdCmColor& color) {
  COLORREF c = 0;
  bool found = false;
  HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
  EXTLOGPEN ext{};
  LOGPEN lp{};
  LOGBRUSH lb{};
  if (pen && GetObjectW(pen, sizeof(ext), &ext) == int(sizeof(ext)) && (ext.elpPenStyle & 0xF) != PS_NULL) {
    c = ext.elpColor;
    found = true;
  } else if (pen && GetObjectW(pen, sizeof(lp), &lp) > 0 && lp.lopnStyle != PS_NULL) {
    c = lp.lopnColor;
    found = true;
  } else {
    HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    if (brush && GetObjectW(brush, sizeof(lb), &lb) > 0 && lb.lbStyle != BS_NULL) {
      c = lb.lbColor;
      found = true;
    }
  }
  if (!found) return false;
  if ((c & 0xFFFFFF) == 0) color.setColorIndex(7);
  else color.setRGB(GetRValue(c), GetGValue(c), GetBValue(c));
  return true;
}

}  // namespace

OdString hxmdMetafileTextStyleName(OdDbDatabase* db, const OdString& base, const LOGFONTW* font) {
  OdDbTextStyleTablePtr table = db->getTextStyleTableId().safeOpenObject();
  for (int i = 0;; ++i) {
    const OdString name = odFormatWide(L"%s%d", base.c_str(), i);
    const OdDbObjectId id = table->getAt(name, false);
    if (id.isNull()) return name;
    if (!font) continue;
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(id.openObject().get());
    if (style.isNull()) continue;
    OdString face;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    style->font(face, bold, italic, charset, pitch);
    if (face.iCompare(font->lfFaceName) == 0 && bold == (font->lfWeight >= 700)) return name;
  }
}

CPasteMetaFileProcess::CPasteMetaFileProcess(OdDbDatabase* db) : m_db(db) {}

CPasteMetaFileProcess::~CPasteMetaFileProcess() {
  if (m_dc) DeleteDC(m_dc);
}

OdGePoint3d CPasteMetaFileProcess::toDrawing(double x, double y) const {
  const float fx = float(x), fy = float(y);
  const float X = fx * m_xform[0] + fy * m_xform[2] + m_xform[4];
  const float Y = fx * m_xform[1] + fy * m_xform[3] + m_xform[5];
  return OdGePoint3d(double(X) * m_t, -(double(Y) * m_t), 0);
}

int CPasteMetaFileProcess::CALLBACK_record(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles,
                                           LPARAM self) {
  reinterpret_cast<CPasteMetaFileProcess*>(self)->onRecord(dc, table, record, handles);
  return 1;
}

OdDbObjectId CPasteMetaFileProcess::convert(HENHMETAFILE metafile) {
  if (!metafile || !m_db) return OdDbObjectId();
  m_metafile = metafile;
  CWnd* view = hxedGetHxadDwgView();
  HDC windowDc = view ? GetDC(view->m_hWnd) : nullptr;
  if (windowDc) {
    m_dc = CreateCompatibleDC(windowDc);
    ReleaseDC(view->m_hWnd, windowDc);
  }
  RECT client{0, 0, 0, 0};
  if (view) ::GetClientRect(view->m_hWnd, &client);
  if (!view || !m_dc || client.left == client.right) {
    ResText t(32052, L"\n***无法在当前环境执行此命令***\n");
    hxutPrintf(L"%s", t.load());
    return OdDbObjectId();
  }
  m_out = client;
  resbuf viewSize{};
  double height = 1.0;
  if (hxedGetVar(L"VIEWSIZE", &viewSize) == RTNORM && viewSize.restype == RTREAL) height = viewSize.resval.rreal;
  m_s = height / (double(client.right - client.left) * 2.0);
  // The entities wait for their block, which enters the drawing only
  // when the conversion gave something.
  m_entities.clear();
  if (!EnumEnhMetaFile(m_dc, metafile, &CALLBACK_record, this, &m_out)) {
    m_entities.clear();
    ResText t(32053, L"\n***文件内容处理时出错***\n");
    hxutPrintf(L"%s", t.load());
    return OdDbObjectId();
  }
  if (m_entities.empty()) {
    ResText t(32054, L"\n没有任何对象可供转换.\n");
    hxutPrintf(L"%s", t.load());
    return OdDbObjectId();
  }
  OdDbBlockTablePtr blocks = m_db->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  OdString name;
  for (int i = 0;; ++i) {
    name = odFormatWide(L"WMF%d", i);
    if (!blocks->has(name)) break;
  }
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
  block->setName(name);
  const OdDbObjectId id = blocks->add(block.get());
  blocks.release();
  for (const OdDbEntityPtr& e : m_entities) block->appendOdDbEntity(e.get());
  m_entities.clear();
  return id;
}

void CPasteMetaFileProcess::addPolyline(const std::vector<OdGePoint3d>& points, bool closed) {
  if (points.empty()) return;
  if (m_inPath) {
    m_figures.push_back(points);
    m_closed.push_back(closed);
    return;
  }
  OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
  pl->setDatabaseDefaults(m_db);
  pl->setPolyType(OdDb::k2dSimplePoly);
  if (closed) pl->makeClosed();
  OdCmColor color;
  const bool colored = drawingColor(m_dc, color);
  if (colored) pl->setColor(color);
  // The block is not in the drawing yet: the vertices go with it.
  for (const OdGePoint3d& p : points) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setDatabaseDefaults(m_db);
    v->setPosition(p);
    if (colored) v->setColor(color);
    pl->appendVertexPending(v.get());
  }
  m_entities.push_back(OdDbEntityPtr(pl.get()));
}

void CPasteMetaFileProcess::addText(const ENHMETARECORD* r, bool wide) {
  HGDIOBJ fontObject = GetCurrentObject(m_dc, OBJ_FONT);
  LOGFONTW font{};
  if (!fontObject || GetObjectW(fontObject, sizeof(font), &font) <= 0) return;
  OdDbTextStyleTablePtr styles = m_db->getTextStyleTableId().safeOpenObject(OdDb::kForWrite);
  if (!m_madeSystemStyle) {
    OdDbTextStyleTableRecordPtr system = OdDbTextStyleTableRecord::createObject();
    system->setName(hxmdMetafileTextStyleName(m_db, L"WMF-System", nullptr));
    styles->add(system.get());
    m_madeSystemStyle = true;
  }
  const OdString styleName = hxmdMetafileTextStyleName(m_db, odFormatWide(L"WMF-%s", font.lfFaceName), &font);
  OdDbObjectId styleId = styles->getAt(styleName, false);
  if (styleId.isNull()) {
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::createObject();
    style->setName(styleName);
    style->setFont(font.lfFaceName, font.lfWeight >= 700, font.lfItalic != 0, font.lfCharSet, font.lfPitchAndFamily);
    styleId = styles->add(style.get());
  }
  styles.release();
  OdDbTextPtr text = OdDbText::createObject();
  text->setDatabaseDefaults(m_db);
  const COLORREF c = GetTextColor(m_dc);
  OdCmColor color;
  if ((c & 0xFFFFFF) == 0) color.setColorIndex(7);
  else color.setRGB(GetRValue(c), GetGValue(c), GetBValue(c));
  text->setColor(color);
  text->setTextStyle(styleId);
  const int ppi = GetDeviceCaps(m_dc, LOGPIXELSY) > 0 ? GetDeviceCaps(m_dc, LOGPIXELSY) : 96;
  const double height = std::fabs(double(MulDiv(font.lfHeight, 72, ppi)) * m_t);
  text->setHeight(height > 0 ? height : 1.0);
  text->setRotation(font.lfOrientation * 3.14159265358979323846 / 1800);
  // EMRTEXT at 36: reference point, count, string offset.
  const OdGePoint3d at = toDrawing(rdLong(r, 36), rdLong(r, 40));
  text->setPosition(OdGePoint3d(at.x, at.y - height, 0));
  const uint32_t count = rd32(r, 44), offset = rd32(r, 48);
  OdString s;
  const size_t unit = wide ? 2 : 1;
  if (offset < r->nSize) {
    const size_t n = std::min<size_t>(count, (r->nSize - offset) / unit);
    const BYTE* p = reinterpret_cast<const BYTE*>(r) + offset;
    std::wstring chars;
    for (size_t i = 0; i < n; ++i) chars.push_back(wide ? wchar_t(p[2 * i] | p[2 * i + 1] << 8) : wchar_t(p[i]));
    s = chars.c_str();
  }
  text->setTextString(s);
  m_entities.push_back(OdDbEntityPtr(text.get()));
}

void CPasteMetaFileProcess::onRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* r, int handles) {
  auto converted = [&](const std::vector<std::pair<double, double>>& pts) {
    std::vector<OdGePoint3d> out;
    for (const auto& p : pts) out.push_back(toDrawing(p.first, p.second));
    return out;
  };
  const DWORD type = r->iType;
  switch (type) {
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16: {
      const bool small = type >= EMR_POLYBEZIER16;
      const auto pts = converted(pointsAt(r, 28, rd32(r, 24), small));
      const bool polygon = type == EMR_POLYGON || type == EMR_POLYGON16;
      addPolyline(pts, polygon && pts.size() > 2);
      break;
    }
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16: {
      const bool small = type >= EMR_POLYBEZIER16;
      std::vector<OdGePoint3d> pts{m_current};
      for (const OdGePoint3d& p : converted(pointsAt(r, 28, rd32(r, 24), small))) pts.push_back(p);
      addPolyline(pts, false);
      m_current = pts.back();
      break;
    }
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16: {
      const bool small = type >= EMR_POLYBEZIER16;
      const bool polygon = type == EMR_POLYPOLYGON || type == EMR_POLYPOLYGON16;
      const uint32_t figures = std::min<uint32_t>(rd32(r, 24), (r->nSize) / 4);
      size_t at = 32 + size_t(figures) * 4;
      for (uint32_t f = 0; f < figures; ++f) {
        const uint32_t count = rd32(r, 32 + size_t(f) * 4);
        const auto pts = converted(pointsAt(r, at, count, small));
        addPolyline(pts, polygon && pts.size() > 2);
        at += size_t(count) * (small ? 4 : 8);
      }
      break;
    }
    case EMR_LINETO: {
      const OdGePoint3d p = toDrawing(rdLong(r, 8), rdLong(r, 12));
      addPolyline({m_current, p}, false);
      m_current = p;
      break;
    }
    case EMR_MOVETOEX:
      m_current = toDrawing(rdLong(r, 8), rdLong(r, 12));
      break;
    case EMR_SETWINDOWEXTEX: {
      const double ex = rdLong(r, 8), ey = rdLong(r, 12);
      // A zero extent leaves the scale as it was.
      if (ex != 0 && ey != 0)
        m_t = m_s * std::min(double(m_out.right - m_out.left) / ex, double(m_out.bottom - m_out.top) / ey);
      break;
    }
    case EMR_MODIFYWORLDTRANSFORM: {
      const DWORD mode = rd32(r, 32);
      float x[6];
      for (int i = 0; i < 6; ++i) x[i] = rdFloat(r, 8 + 4 * size_t(i));
      if (mode == MWT_IDENTITY) {
        const float id[6] = {1, 0, 0, 1, 0, 0};
        std::memcpy(m_xform, id, sizeof id);
      } else if (mode == MWT_LEFTMULTIPLY || mode == MWT_RIGHTMULTIPLY) {
        // Row-vector products: left multiply puts the record's transform
        // first (applied before the current one).
        const float* a = mode == MWT_LEFTMULTIPLY ? x : m_xform;
        const float* b = mode == MWT_LEFTMULTIPLY ? m_xform : x;
        const float m[6] = {a[0] * b[0] + a[1] * b[2],        a[0] * b[1] + a[1] * b[3],
                            a[2] * b[0] + a[3] * b[2],        a[2] * b[1] + a[3] * b[3],
                            a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
        std::memcpy(m_xform, m, sizeof m);
      }
      break;
    }
    case EMR_BEGINPATH:
      m_inPath = true;
      m_figures.clear();
      m_closed.clear();
      break;
    case EMR_ENDPATH:
      m_inPath = false;
      break;
    case EMR_FILLPATH:
    case EMR_SELECTCLIPPATH:
      m_figures.clear();
      m_closed.clear();
      break;
    case EMR_STROKEPATH:
    case EMR_STROKEANDFILLPATH: {
      const auto figures = m_figures;
      const auto closed = m_closed;
      m_figures.clear();
      m_closed.clear();
      const bool inPath = m_inPath;
      m_inPath = false;
      for (size_t i = 0; i < figures.size(); ++i) addPolyline(figures[i], closed[i]);
      m_inPath = inPath;
      break;
    }
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW:
      addText(r, type == EMR_EXTTEXTOUTW);
      break;
    case EMR_ANGLEARC:
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
    case EMR_ROUNDRECT:
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE:
    case EMR_ARCTO:
    case EMR_POLYDRAW:
    case EMR_STRETCHDIBITS:
    case EMR_POLYDRAW16:
      break;
    default:
      PlayEnhMetaFileRecord(dc, table, r, UINT(handles));
      break;
  }
}
