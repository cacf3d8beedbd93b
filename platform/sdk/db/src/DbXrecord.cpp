#include "DbXrecord.h"

#include <algorithm>

#include "DbClassMacros.h"
#include "DbImpl.h"
#include "GePoint3d.h"
#include "resbuf.h"

ODDB_CONS_DEFINE(OdDbXrecord, OdDbObject, L"XRECORD")

OdDbXrecord::OdDbXrecord() = default;

resbuf* OdDbXrecord::rbChain(OdDbDatabase*) const {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const auto& it : m_items) {
    resbuf* rb = odutNewRb(it.code);
    if (!rb) break;
    switch (it.kind) {
      case OdDbDxfItem::kReal: rb->resval.rreal = it.d[0]; break;
      case OdDbDxfItem::kPoint: std::copy(it.d, it.d + 3, rb->resval.rpoint); break;
      case OdDbDxfItem::kInt: case OdDbDxfItem::kBool:
        switch (odutRbValueKind(it.code)) {
          case kRbInt32: rb->resval.rlong = OdInt32(it.i); break;
          case kRbInt64: rb->resval.mnInt64 = it.i; break;
          default: rb->resval.rint = OdInt16(it.i); break;
        }
        break;
      case OdDbDxfItem::kString: rb->resval.rstring = odutNewString(it.s.c_str()); break;
      case OdDbDxfItem::kHandle: rb->resval.rstring = odutNewString(OdDbHandle(OdUInt64(it.i)).ascii().c_str()); break;
      case OdDbDxfItem::kId: {
        ads_name n = {0, 0};
        oddbGetAdsName(n, it.id);
        rb->resval.rlname[0] = n[0];
        rb->resval.rlname[1] = n[1];
        break;
      }
      case OdDbDxfItem::kBinary:
        rb->resval.rbinary.clen = OdInt16(it.bin.size());
        rb->resval.rbinary.buf = static_cast<char*>(odutNewBuffer(it.bin.size()));
        if (!it.bin.empty()) std::copy(it.bin.begin(), it.bin.end(), rb->resval.rbinary.buf);
        break;
      default: break;
    }
    if (tail) tail->rbnext = rb; else head = rb;
    tail = rb;
  }
  return head;
}

OdResult OdDbXrecord::setFromRbChain(const resbuf* pRb, OdDbDatabase*) {
  OdDbDxfItemArray items;
  for (const resbuf* rb = pRb; rb; rb = rb->rbnext) {
    int code = rb->restype;
    if (code < 0 || code == 0 || code == 5 || code == 100 || code == 101 || code == 102 || code == 105 || code > 1071)
      return eInvalidInput;
    OdDbDxfItem it;
    it.code = code;
    it.kind = oddbDxfItemKind(code);
    switch (it.kind) {
      case OdDbDxfItem::kReal: it.d[0] = rb->resval.rreal; break;
      case OdDbDxfItem::kPoint: std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, it.d); break;
      case OdDbDxfItem::kInt:
        switch (odutRbValueKind(code)) {
          case kRbInt32: it.i = rb->resval.rlong; break;
          case kRbInt64: it.i = rb->resval.mnInt64; break;
          default: it.i = rb->resval.rint; break;
        }
        break;
      case OdDbDxfItem::kString: it.s = rb->resval.rstring ? rb->resval.rstring : L""; break;
      case OdDbDxfItem::kHandle: {
        OdDbHandle h;
        if (rb->resval.rstring) OdDbHandle::parse(rb->resval.rstring, h);
        it.i = OdInt64(h.value());
        break;
      }
      case OdDbDxfItem::kId: oddbGetObjectId(it.id, rb->resval.rlname); break;
      case OdDbDxfItem::kBinary:
        if (rb->resval.rbinary.buf && rb->resval.rbinary.clen > 0)
          it.bin.assign(rb->resval.rbinary.buf, rb->resval.rbinary.buf + rb->resval.rbinary.clen);
        break;
      default: break;
    }
    items.push_back(std::move(it));
  }
  assertWriteEnabled();
  m_items = std::move(items);
  return eOk;
}

void OdDbXrecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbXrecord"));
  pFiler->wrInt16(280, OdInt16(m_mergeStyle));
  for (const auto& it : m_items) {
    switch (it.kind) {
      case OdDbDxfItem::kReal: pFiler->wrDouble(it.code, it.d[0]); break;
      case OdDbDxfItem::kPoint: pFiler->wrPoint3d(it.code, OdGePoint3d(it.d[0], it.d[1], it.d[2])); break;
      case OdDbDxfItem::kInt: case OdDbDxfItem::kBool:
        switch (oddbGroupCodeToType(it.code)) {
          case OdDb::kDwgInt32: pFiler->wrInt32(it.code, OdInt32(it.i)); break;
          case OdDb::kDwgInt64: pFiler->wrInt64(it.code, it.i); break;
          case OdDb::kDwgInt8: pFiler->wrInt8(it.code, OdInt8(it.i)); break;
          default: pFiler->wrInt16(it.code, OdInt16(it.i)); break;
        }
        break;
      case OdDbDxfItem::kHandle: pFiler->wrHandle(it.code, OdDbHandle(OdUInt64(it.i))); break;
      case OdDbDxfItem::kId: pFiler->wrObjectId(it.code, it.id); break;
      case OdDbDxfItem::kBinary: pFiler->wrBinaryChunk(it.code, it.bin.data(), OdUInt32(it.bin.size())); break;
      default: pFiler->wrString(it.code, it.s); break;
    }
  }
}

OdResult OdDbXrecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbXrecord"));
  m_items.clear();
  bool first = true;
  // An extended record holds any groups up to the end of the object.
  while (!pFiler->atEndOfObject()) {
    if (pFiler->atExtendedData()) break;
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (first && code == 280) {
      m_mergeStyle = oddbEnum(pFiler->rdInt16(), 0, 5, OdDb::kDrcIgnore);
      first = false;
      continue;
    }
    first = false;
    OdDbDxfItem it;
    it.code = code;
    it.kind = oddbDxfItemKind(code);
    switch (it.kind) {
      case OdDbDxfItem::kReal: it.d[0] = pFiler->rdDouble(); break;
      case OdDbDxfItem::kPoint: {
        OdGePoint3d p;
        pFiler->rdPoint3d(p);
        it.d[0] = p.x; it.d[1] = p.y; it.d[2] = p.z;
        break;
      }
      case OdDbDxfItem::kInt:
        switch (oddbGroupCodeToType(code)) {
          case OdDb::kDwgInt32: it.i = pFiler->rdInt32(); break;
          case OdDb::kDwgInt64: it.i = pFiler->rdInt64(); break;
          case OdDb::kDwgInt8: it.i = pFiler->rdInt8(); break;
          default: it.i = pFiler->rdInt16(); break;
        }
        break;
      case OdDbDxfItem::kHandle: it.i = OdInt64(pFiler->rdHandle().value()); break;
      case OdDbDxfItem::kId: it.id = pFiler->rdObjectId(); break;
      case OdDbDxfItem::kBinary: {
        OdBinaryData d;
        pFiler->rdBinaryChunk(d);
        it.bin.assign(d.begin(), d.end());
        break;
      }
      default: pFiler->rdString(it.s); break;
    }
    m_items.push_back(std::move(it));
  }
  return eOk;
}

void OdDbXrecord::copyFrom(const OdRxObject* pSource) { OdDbObject::copyFrom(pSource); }
