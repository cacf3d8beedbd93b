#include "DbMlineStyle.h"

#include <algorithm>

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbLinetypeTable.h"

ODDB_CONS_DEFINE(OdDbMlineStyle, OdDbObject, L"MLINESTYLE")

OdDbMlineStyle::OdDbMlineStyle() = default;

void OdDbMlineStyle::initMlineStyle() {
  assertWriteEnabled();
  m_elements.clear();
  m_flags = 0;
  m_fillColor = OdCmColor();
  m_startAngle = m_endAngle = 1.5707963267948966;
  Element a, b;
  a.offset = 0.5;
  b.offset = -0.5;
  m_elements.push_back(a);
  m_elements.push_back(b);
}

int OdDbMlineStyle::addElement(double offset, const OdCmColor& color, const OdDbObjectId& lt, bool) {
  if (m_elements.size() >= 16) throw OdError(eOutOfRange);
  assertWriteEnabled();
  Element e;
  e.offset = offset;
  e.color = color;
  e.linetypeId = lt;
  auto it = std::find_if(m_elements.begin(), m_elements.end(), [&](const Element& x) { return x.offset < offset; });
  it = m_elements.insert(it, e);
  return int(it - m_elements.begin());
}

void OdDbMlineStyle::getElementAt(int i, double& offset, OdCmColor& color, OdDbObjectId& lt) const {
  if (i < 0 || i >= int(m_elements.size())) throw OdError(eInvalidIndex);
  offset = m_elements[size_t(i)].offset;
  color = m_elements[size_t(i)].color;
  lt = m_elements[size_t(i)].linetypeId;
}

void OdDbMlineStyle::setElement(int i, double offset, const OdCmColor& color, const OdDbObjectId& lt) {
  if (i < 0 || i >= int(m_elements.size())) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  m_elements[size_t(i)] = {offset, color, lt};
}

void OdDbMlineStyle::removeElementAt(int i) {
  if (i < 0 || i >= int(m_elements.size())) throw OdError(eInvalidIndex);
  assertWriteEnabled();
  m_elements.erase(m_elements.begin() + i);
}

void OdDbMlineStyle::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbMlineStyle"));
  f->wrString(2, m_name);
  f->wrInt16(70, m_flags);
  f->wrString(3, m_description);
  bool file = f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
  OdInt16 fill = m_fillColor.colorIndex();
  f->wrInt16(62, file && (fill < 0 || fill > 256) ? OdInt16(256) : fill);
  if (m_fillColor.isByColor()) f->wrInt32(420, OdInt32(m_fillColor.color() & 0xFFFFFF));
  f->wrAngle(51, m_startAngle);
  f->wrAngle(52, m_endAngle);
  f->wrInt16(71, OdInt16(m_elements.size()));
  for (const auto& e : m_elements) {
    f->wrDouble(49, e.offset);
    f->wrInt16(62, e.color.colorIndex());
    if (e.color.isByColor()) f->wrInt32(420, OdInt32(e.color.color() & 0xFFFFFF));
    if (file) {
      OdString lt = oddbRecordName(e.linetypeId);
      f->wrString(6, lt.isEmpty() ? OdString(L"BYLAYER") : lt);
    } else {
      f->wrObjectId(6, e.linetypeId);
    }
  }
}

OdResult OdDbMlineStyle::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbMlineStyle"));
  m_elements.clear();
  bool file = f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
  OdDbDatabase* db = f->database();
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    Element* e = m_elements.empty() ? nullptr : &m_elements.back();
    switch (code) {
      case 2: f->rdString(m_name); break;
      case 70: m_flags = f->rdInt16(); break;
      case 3: f->rdString(m_description); break;
      case 51: m_startAngle = f->rdAngle(); break;
      case 52: m_endAngle = f->rdAngle(); break;
      case 49:
        if (m_elements.size() < 16) {
          m_elements.emplace_back();
          m_elements.back().offset = f->rdDouble();
        }
        break;
      case 62: {
        OdInt16 c = f->rdInt16();
        if (e) e->color.setColorIndex(c);
        else m_fillColor.setColorIndex(c);
        break;
      }
      case 420: {
        OdUInt32 v = f->rdUInt32();
        OdCmColor& c = e ? e->color : m_fillColor;
        c.setRGB(OdUInt8(v >> 16), OdUInt8(v >> 8), OdUInt8(v));
        break;
      }
      case 6:
        if (!e) break;
        if (file) {
          OdString name;
          f->rdString(name);
          if (db && name.compareNoCase(L"BYLAYER") != 0) e->linetypeId = oddbRecordByName(db->getLinetypeTableId(), name);
        } else {
          e->linetypeId = f->rdObjectId();
        }
        break;
      default: break;
    }
  }
  return eOk;
}
