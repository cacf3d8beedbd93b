#include "DbMText.h"

#include <algorithm>
#include <cmath>

#include "DbClassMacros.h"
#include "DbDxfText.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbProxy.h"
#include "DbText.h"
#include "DbTextLayout.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "resbuf.h"

ODDB_CONS_DEFINE(OdDbMText, OdDbEntity, L"MTEXT")


OdDbMText::OdDbMText() = default;

void OdDbMText::setLocation(const OdGePoint3d& p) { assertWriteEnabled(); m_location = p; }
void OdDbMText::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  double rot = rotation();
  assertWriteEnabled();
  m_normal = n.normal();
  setRotation(rot);
}
void OdDbMText::setDirection(const OdGeVector3d& d) {
  if (d.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_direction = d.normal();
  m_dirForm = 2;
}
double OdDbMText::rotation() const {
  if (m_dirForm == 1) return m_angle;
  OdGeVector3d d = OdGeMatrix3d::worldToPlane(m_normal) * m_direction;
  double a = std::atan2(d.y, d.x);
  return a < 0 ? a + Oda2PI : a;
}
void OdDbMText::setRotation(double a) {
  assertWriteEnabled();
  m_direction = OdGeMatrix3d::planeToWorld(m_normal) * OdGeVector3d(std::cos(a), std::sin(a), 0);
  m_angle = a;
  if (m_dirForm == 0) m_dirForm = 1;
}
void OdDbMText::setWidth(double w) { assertWriteEnabled(); m_width = w; }
void OdDbMText::setHeight(double h) { assertWriteEnabled(); m_definedHeight = h; }
void OdDbMText::setTextHeight(double h) {
  if (!(h > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_textHeight = h;
}
void OdDbMText::setAttachment(AttachmentPoint a) { assertWriteEnabled(); m_attachment = OdInt16(a); }
void OdDbMText::setAttachmentMovingLocation(AttachmentPoint a) {
  // Offsets of attachment points within the text block.
  auto offset = [this](int att) {
    int col = (att - 1) % 3, row = (att - 1) / 3;
    double w = actualWidth(), h = actualHeight();
    OdGeVector3d x = m_direction, y = m_normal.crossProduct(m_direction);
    return x * (w * col / 2.0) - y * (h * row / 2.0);
  };
  OdGeVector3d from = offset(m_attachment), to = offset(a);
  assertWriteEnabled();
  m_location += to - from;
  m_attachment = OdInt16(a);
}
void OdDbMText::setFlowDirection(FlowDirection f) { assertWriteEnabled(); m_flow = OdInt16(f); }
void OdDbMText::setTextStyle(const OdDbObjectId& id) { assertWriteEnabled(); m_styleId = id; }
void OdDbMText::setContents(const OdString& t) { assertWriteEnabled(); m_contents = t; }
void OdDbMText::setLineSpacingStyle(OdInt16 s) { assertWriteEnabled(); m_spacingStyle = s; }
void OdDbMText::setLineSpacingFactor(double f) {
  if (f < 0.25 || f > 4.0) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_spacingFactor = f;
}
void OdDbMText::setBackgroundFill(bool on) { assertWriteEnabled(); m_bgFlags = on ? (m_bgFlags | 1) : (m_bgFlags & ~1); }
void OdDbMText::setBackgroundFillColor(const OdCmColor& c) {
  assertWriteEnabled();
  m_bgColor = c;
  m_bgFileAci = -1;
}
void OdDbMText::setBackgroundScaleFactor(double f) { assertWriteEnabled(); m_bgScale = f; }

OdString oddbMTextPlainText(const OdString& contents) {
  const std::wstring& s = contents.str();
  std::wstring out;
  for (size_t i = 0; i < s.size(); ++i) {
    wchar_t c = s[i];
    if (c == L'{' || c == L'}') continue;
    if (c != L'\\' || i + 1 >= s.size()) {
      out.push_back(c);
      continue;
    }
    wchar_t k = s[++i];
    switch (k) {
      case L'P': out.push_back(L'\n'); break;
      case L'~': out.push_back(L' '); break;
      case L'\\': case L'{': case L'}': out.push_back(k); break;
      case L'L': case L'l': case L'O': case L'o': case L'K': case L'k': break;
      case L'S': {
        // Stacked text a^b: both parts, separated by "/".
        size_t end = s.find(L';', i + 1);
        std::wstring part = s.substr(i + 1, end == std::wstring::npos ? std::wstring::npos : end - i - 1);
        for (wchar_t& ch : part)
          if (ch == L'^' || ch == L'#') ch = L'/';
        out += part;
        i = end == std::wstring::npos ? s.size() : end;
        break;
      }
      case L'U':
        if (i + 5 < s.size() + 1 && s[i + 1] == L'+') {
          OdUInt32 cp = 0;
          bool ok = true;
          for (size_t j = i + 2; j < i + 6 && ok; ++j) {
            wchar_t h = j < s.size() ? s[j] : 0;
            int d = (h >= L'0' && h <= L'9') ? h - L'0' : (h >= L'A' && h <= L'F') ? h - L'A' + 10
                  : (h >= L'a' && h <= L'f') ? h - L'a' + 10 : -1;
            if (d < 0) ok = false; else cp = cp * 16 + OdUInt32(d);
          }
          if (ok) { out.push_back(wchar_t(cp)); i += 5; break; }
        }
        out.push_back(k);
        break;
      default: {
        // Codes with a value up to ";": \f \F \H \W \Q \T \A \C \c \p.
        size_t end = s.find(L';', i + 1);
        i = end == std::wstring::npos ? s.size() : end;
        break;
      }
    }
  }
  return OdString(out);
}

OdString OdDbMText::text() const { return oddbMTextPlainText(m_contents); }

double OdDbMText::actualHeight() const {
  if (m_actualHeight > 0) return m_actualHeight;
  // The lines as they wrap in the text's font and width.
  std::vector<OdDbMTextLine> lines;
  double w = 0, h = 0;
  oddbMTextLines(this, lines, w, h);
  return h;
}

double OdDbMText::actualWidth() const {
  if (m_actualWidth > 0) return m_actualWidth;
  std::vector<OdDbMTextLine> lines;
  double w = 0, h = 0;
  oddbMTextLines(this, lines, w, h);
  return w;
}

void OdDbMText::subSetDatabaseDefaults(OdDbDatabase* pDb) {
  m_styleId = pDb->getTEXTSTYLE();
  m_textHeight = pDb->getTEXTSIZE();
}

OdResult OdDbMText::transformBy(const OdGeMatrix3d& x) {
  OdGeVector3d d = m_direction, up = m_normal.crossProduct(m_direction);
  d.transformBy(x);
  up.transformBy(x);
  OdGeVector3d n = d.crossProduct(up);
  if (n.isZeroLength()) return eInvalidInput;
  assertWriteEnabled();
  double s = up.length();
  m_location.transformBy(x);
  m_direction = d.normal();
  if (m_dirForm == 1) m_dirForm = 2;
  m_normal = n.normal();
  m_textHeight *= s;
  m_width *= s;
  m_definedHeight *= s;
  return eOk;
}

OdResult OdDbMText::getGeomExtents(OdGeExtents3d& ext) const {
  double w = actualWidth(), h = actualHeight();
  OdGeVector3d x = m_direction, y = m_normal.crossProduct(m_direction);
  int col = (m_attachment - 1) % 3, row = (m_attachment - 1) / 3;
  OdGePoint3d topLeft = m_location - x * (w * col / 2.0) + y * (h * row / 2.0);
  ext = OdGeExtents3d();
  ext.addPoint(topLeft);
  ext.addPoint(topLeft + x * w);
  ext.addPoint(topLeft - y * h);
  ext.addPoint(topLeft + x * w - y * h);
  return eOk;
}

OdResult OdDbMText::explode(OdRxObjectPtrArray& set) const {
  // One single-line text per line of the plain text.
  OdString t = text();
  OdGeVector3d x = m_direction, y = m_normal.crossProduct(m_direction);
  int line = 0;
  int start = 0;
  for (int i = 0; i <= t.getLength(); ++i) {
    if (i < t.getLength() && t[i] != L'\n') continue;
    OdDbTextPtr piece = OdDbText::createObject();
    piece->setPropertiesFrom(this);
    piece->setTextString(t.mid(start, i - start));
    piece->setHeight(m_textHeight);
    piece->setNormal(m_normal);
    piece->setRotation(rotation());
    piece->setTextStyle(m_styleId);
    piece->setPosition(m_location - y * (m_textHeight * (1 + line * 1.666666 * m_spacingFactor)));
    set.append(OdRxObjectPtr(piece.get()));
    (void)x;
    ++line;
    start = i + 1;
  }
  return eOk;
}

OdResult OdDbMText::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_location);
  return eOk;
}

OdResult OdDbMText::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  if (idx.isEmpty()) return eOk;
  assertWriteEnabled();
  m_location += off;
  return eOk;
}

// Columns of a text as files before release 2018 keep them: in the "ACAD"
// extended data (kind, sizes and the handles of the texts that hold the
// further columns).
bool oddbMTextColumnsOfXData(const OdDbMText* text, OdDbMTextColumns& c) {
  resbuf* head = text->xData(OdString(L"ACAD"));
  if (!head) return false;
  bool inInfo = false, inColumns = false, found = false;
  for (resbuf* rb = head->rbnext; rb; rb = rb->rbnext) {
    if (rb->restype == 1000 && rb->resval.rstring) {
      const OdString marker(rb->resval.rstring);
      inInfo = marker == L"ACAD_MTEXT_COLUMN_INFO_BEGIN";
      inColumns = marker == L"ACAD_MTEXT_COLUMNS_BEGIN";
      found = found || inInfo;
      continue;
    }
    if (rb->restype == 1070 && inInfo && rb->rbnext) {
      const int key = rb->resval.rint;
      resbuf* v = rb->rbnext;
      switch (key) {
        case 75: c.type = v->resval.rint; break;
        case 79: c.autoHeight = v->resval.rint != 0; break;
        case 76: c.count = v->resval.rint; break;
        case 78: c.reversed = v->resval.rint != 0; break;
        case 48: c.width = v->resval.rreal; break;
        case 49: c.gutter = v->resval.rreal; break;
        case 50: {
          int n = v->resval.rint;
          for (resbuf* h = v->rbnext; h && n > 0 && h->restype == 1040; h = h->rbnext, --n) {
            c.heights.push_back(h->resval.rreal);
            v = h;
          }
          break;
        }
        default: continue;
      }
      rb = v;
      continue;
    }
    if (rb->restype == 1005 && inColumns && rb->resval.rstring) {
      OdDbHandle h;
      OdDbDatabase* db = text->database();
      if (db && OdDbHandle::parse(rb->resval.rstring, h)) c.linked.push_back(db->getOdDbObjectId(h));
    }
  }
  odutRelRb(head);
  return found && c.type > 0;
}

void OdDbMText::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbMText"));
  bool file = oddbIsFileFiler(f);
  f->wrPoint3d(10, m_location);
  f->wrDouble(40, m_textHeight);
  f->wrDoubleOpt(41, m_width, 0.0);
  if (m_definedHeight != 0 || m_definedHeightFiled || !file) f->wrDouble(46, m_definedHeight);
  f->wrInt16(71, m_attachment);
  f->wrInt16Opt(72, m_flow, kLtoR);
  // A release-2018 file keeps columns in an embedded object, and the text
  // of all columns in this one: columns kept the older way (the further
  // ones in texts of their own) are written so.
  OdDbMTextColumns columns;
  const bool columnsOfXData =
      file && f->dwgVersion() >= OdDb::vAC32 && m_embedded.empty() && oddbMTextColumnsOfXData(this, columns);
  OdString merged;
  if (columnsOfXData && columns.type == 1) {
    merged = m_contents;
    for (const auto& id : columns.linked)
      if (const OdDbMText* t = OdDbMText::cast(oddbRawObject(id)).get()) merged += t->m_contents;
  }
  // Text goes in chunks of 250 characters: 3 for all but the last, 1 last.
  const OdString& c = columnsOfXData && columns.type == 1 ? merged : m_contents;
  int pos = 0;
  if (file) {
    while (c.getLength() - pos > 250) {
      f->wrString(3, c.mid(pos, 250));
      pos += 250;
    }
    f->wrString(1, c.mid(pos));
  } else {
    f->wrString(1, c);
  }
  if (file) {
    OdString style = oddbRecordName(m_styleId);
    if (!style.isEmpty() && style != L"Standard") f->wrString(7, style);
  } else {
    f->wrObjectId(7, m_styleId);
  }
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  if (!file) {
    f->wrVector3d(11, m_direction);
    f->wrInt16(270, m_dirForm);
    f->wrDouble(51, m_angle);
  } else if (m_dirForm == 1) {
    f->wrAngle(50, rotation());
  } else if (m_dirForm == 2 || !m_direction.isEqualTo(OdGeVector3d::kXAxis)) {
    f->wrVector3d(11, m_direction);
  }
  if (m_actualHeight > 0 || !file) {
    f->wrDouble(42, m_actualWidth);
    f->wrDouble(43, m_actualHeight);
  }
  f->wrInt16Opt(73, m_spacingStyle, 1);
  f->wrDoubleOpt(44, m_spacingFactor, 1.0);
  if (m_bgFlags || !file) {
    f->wrInt32(90, m_bgFlags);
    f->wrInt16(63, m_bgColor.isByColor() && m_bgFileAci >= 0 ? m_bgFileAci : m_bgColor.colorIndex());
    if (m_bgColor.isByColor()) f->wrInt32(421, OdInt32(m_bgColor.color() & 0xFFFFFF));
    f->wrDouble(45, m_bgScale);
    f->wrInt32(441, m_bgTransparency);
  }
  oddbWriteRawItems(f, m_extra);
  if (columnsOfXData) {
    const int n = std::max(columns.count, 1);
    f->wrString(101, OdString(L"Embedded Object"));
    f->wrInt16(70, 1);
    f->wrVector3d(10, m_direction);
    f->wrPoint3d(11, m_location);
    f->wrDouble(40, columns.width);
    f->wrDouble(41, m_definedHeight);
    f->wrDouble(42, n * columns.width + (n - 1) * columns.gutter);
    double total = m_definedHeight;
    for (double h : columns.heights) total = std::max(total, h);
    f->wrDouble(43, total);
    f->wrInt16(71, OdInt16(columns.type));
    f->wrInt16(72, OdInt16(columns.autoHeight ? 0 : n));
    f->wrDouble(44, columns.width);
    f->wrDouble(45, columns.gutter);
    f->wrInt16(73, columns.autoHeight ? 1 : 0);
    f->wrInt16(74, columns.reversed ? 1 : 0);
    for (double h : columns.heights) f->wrDouble(46, h);
  }
  // Files before release 2018 have no embedded column data: the text stays
  // whole in one column there.
  if (!m_embedded.empty() && (!file || f->dwgVersion() >= OdDb::vAC32)) {
    f->wrString(101, OdString(L"Embedded Object"));
    for (OdDbDxfItem it : m_embedded) {
      // The embedded copy of the direction and position follows the text.
      if (file && it.kind == OdDbDxfItem::kReal && it.code >= 10 && it.code <= 31 && it.code % 10 <= 1) {
        const OdGeVector3d& v = it.code % 10 == 0 ? m_direction : m_location.asVector();
        it.d[0] = v[(it.code / 10) - 1];
      }
      oddbWriteRawItems(f, OdDbDxfItemArray(1, it));
    }
  }
}

OdResult OdDbMText::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbMText"));
  m_extra.clear();
  m_embedded.clear();
  m_definedHeightFiled = false;
  m_contents.empty();
  OdString head;
  std::vector<size_t> junctions;  // where one group's text ends in the whole
  bool haveDir = false;
  double rot = 0.0;
  bool haveRot = false;
  bool file = oddbIsFileFiler(f);
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code == 101) {
      // The embedded object's groups are its own, to the end of the text's.
      while (!f->atEOF()) {
        int c = f->nextItem();
        if (c == -9999) break;
        m_embedded.push_back(oddbReadRawItem(f, c));
      }
      break;
    }
    switch (code) {
      case 10: f->rdPoint3d(m_location); break;
      case 40: m_textHeight = f->rdDouble(); break;
      case 41: m_width = f->rdDouble(); break;
      case 46: m_definedHeight = f->rdDouble(); m_definedHeightFiled = file; break;
      case 71: m_attachment = f->rdInt16(); break;
      case 72: m_flow = f->rdInt16(); break;
      case 3: case 1: {
        OdString s;
        f->rdString(s);
        if (!head.isEmpty()) junctions.push_back(size_t(head.getLength()));
        head += s;
        if (code == 1) {
          m_contents = head;
          head.empty();
        }
        break;
      }
      case 7:
        if (file) {
          OdString name;
          f->rdString(name);
          OdDbDatabase* db = f->database();
          if (db) {
            OdDbObjectId id = oddbRecordByName(db->getTextStyleTableId(), name);
            if (!id.isNull()) m_styleId = id;
          }
        } else {
          m_styleId = f->rdObjectId();
        }
        break;
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
      case 11: { OdGeVector3d d; f->rdVector3d(d); if (!d.isZeroLength()) { m_direction = d.normal(); haveDir = true; } break; }
      case 50: rot = f->rdAngle(); haveRot = true; break;
      case 270: m_dirForm = f->rdInt16(); break;
      case 51: m_angle = f->rdDouble(); break;
      case 42: m_actualWidth = f->rdDouble(); break;
      case 43: m_actualHeight = f->rdDouble(); break;
      case 73: m_spacingStyle = f->rdInt16(); break;
      case 44: m_spacingFactor = f->rdDouble(); break;
      case 90: m_bgFlags = f->rdInt32(); break;
      case 63: m_bgFileAci = f->rdInt16(); m_bgColor.setColorIndex(m_bgFileAci); break;
      case 421: { OdUInt32 v = f->rdUInt32(); m_bgColor.setRGB(OdUInt8(v >> 16), OdUInt8(v >> 8), OdUInt8(v)); break; }
      case 45: m_bgScale = f->rdDouble(); break;
      case 441: m_bgTransparency = f->rdInt32(); break;
      default: m_extra.push_back(oddbReadRawItem(f, code)); break;
    }
  }
  if (!head.isEmpty()) m_contents = head + m_contents;
  if (!junctions.empty() && oddb::dxfFilerDecodesEscapes(f)) {
    // An escape the writer split between two groups is whole again.
    std::wstring w = m_contents.c_str();
    for (auto it = junctions.rbegin(); it != junctions.rend(); ++it)
      oddb::decodeDxfEscapes(w, *it >= 6 ? *it - 6 : 0, *it);
    m_contents = OdString(w.c_str());
  }
  if (file) {
    m_dirForm = haveDir ? 2 : haveRot ? 1 : 0;
    if (m_dirForm == 1) {
      m_angle = rot;
      m_direction = OdGeMatrix3d::planeToWorld(m_normal) * OdGeVector3d(std::cos(rot), std::sin(rot), 0);
    }
  }
  if (m_attachment < 1 || m_attachment > 9) m_attachment = kTopLeft;
  if (m_flow < 1 || m_flow > 5) m_flow = kLtoR;
  if (!(m_textHeight > 0) || !std::isfinite(m_textHeight)) m_textHeight = 1.0;
  if (m_styleId.isNull() && f->database()) m_styleId = f->database()->getTextStyleStandardId();
  return eOk;
}
