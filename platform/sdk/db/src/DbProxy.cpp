#include "DbProxy.h"

#include "DbClassMacros.h"
#include "DbImpl.h"
#include "GePoint3d.h"

ODDB_CONS_DEFINE(OdDbProxyObject, OdDbObject, L"")
ODDB_CONS_DEFINE(OdDbProxyEntity, OdDbEntity, L"")

OdDbProxyObject::OdDbProxyObject() = default;
OdDbProxyEntity::OdDbProxyEntity() = default;

void oddbReadRawItems(OdDbDxfFiler* f, OdDbDxfItemArray& items) {
  items.clear();
  while (!f->atEndOfObject()) {
    if (f->atExtendedData()) break;
    int code = f->nextItem();
    if (code == -9999) break;
    items.push_back(oddbReadRawItem(f, code));
  }
}

OdDbDxfItem oddbReadRawItem(OdDbDxfFiler* f, int code) {
  {
    OdDbDxfItem it;
    it.code = code;
    it.kind = oddbDxfItemKind(code);
    switch (it.kind) {
      case OdDbDxfItem::kReal: it.d[0] = f->rdDouble(); break;
      case OdDbDxfItem::kPoint: {
        // Coordinates stay separate groups, as they were read.
        it.kind = OdDbDxfItem::kReal;
        it.d[0] = f->rdDouble();
        break;
      }
      case OdDbDxfItem::kInt: {
        switch (oddbGroupCodeToType(code)) {
          case OdDb::kDwgInt32: it.i = f->rdInt32(); break;
          case OdDb::kDwgInt64: it.i = f->rdInt64(); break;
          default: it.i = f->rdInt16(); break;
        }
        break;
      }
      case OdDbDxfItem::kHandle: it.i = OdInt64(f->rdHandle().value()); break;
      case OdDbDxfItem::kId: it.id = f->rdObjectId(); break;
      case OdDbDxfItem::kBinary: {
        OdBinaryData d;
        f->rdBinaryChunk(d);
        it.bin.assign(d.begin(), d.end());
        break;
      }
      default: f->rdString(it.s); break;
    }
    return it;
  }
}

void oddbWriteRawItems(OdDbDxfFiler* f, const OdDbDxfItemArray& items) {
  for (const auto& it : items) {
    switch (it.kind) {
      case OdDbDxfItem::kReal: f->wrDouble(it.code, it.d[0]); break;
      case OdDbDxfItem::kPoint: f->wrPoint3d(it.code, OdGePoint3d(it.d[0], it.d[1], it.d[2])); break;
      case OdDbDxfItem::kInt: case OdDbDxfItem::kBool:
        switch (oddbGroupCodeToType(it.code)) {
          case OdDb::kDwgInt32: f->wrInt32(it.code, OdInt32(it.i)); break;
          case OdDb::kDwgInt64: f->wrInt64(it.code, it.i); break;
          default: f->wrInt16(it.code, OdInt16(it.i)); break;
        }
        break;
      case OdDbDxfItem::kHandle: f->wrHandle(it.code, OdDbHandle(OdUInt64(it.i))); break;
      case OdDbDxfItem::kId: f->wrObjectId(it.code, it.id); break;
      case OdDbDxfItem::kBinary: f->wrBinaryChunk(it.code, it.bin.data(), OdUInt32(it.bin.size())); break;
      default: f->wrString(it.code, it.s); break;
    }
  }
}

// Points are read coordinate by coordinate, so the raw reader must not
// treat x as a whole point: the text filer gives the x group alone when the
// object is a proxy (see the reader's raw mode).
OdResult OdDbProxyObject::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  oddbReadRawItems(f, m_data);
  return eOk;
}

void OdDbProxyObject::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  oddbWriteRawItems(f, m_data);
}

OdResult OdDbProxyEntity::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  oddbReadRawItems(f, m_data);
  return eOk;
}

void OdDbProxyEntity::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  oddbWriteRawItems(f, m_data);
}

OdResult OdDbProxyEntity::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->seek(0, OdDb::kSeekFromStart);
  OdDbDxfItemArray all;
  oddbReadRawItems(f, all);
  // Keep what the entity level does not hold.
  m_data.clear();
  for (auto& it : all)
    if (it.code != 5 && it.code != 8 && it.code != 6 && it.code != 62 && it.code != 67) m_data.push_back(it);
  return eOk;
}

void OdDbProxyEntity::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  oddbWriteRawItems(f, m_data);
}
