#include "DbImpl.h"

#include "DbDimStyleTableRecord.h"
#include "DbFiler.h"
#include "resbuf.h"

// Overrides ride in extended data of "ACAD": DSTYLE { code value ... }.
void oddbGetDimOverrides(const OdDbObject* obj, const OdDbObjectId& styleId, OdDbDimStyleTableRecord* rec) {
  if (!obj || !rec) return;
  OdDbObject* style = oddbRawObject(styleId);
  if (style && style->isKindOf(OdDbDimStyleTableRecord::desc()))
    rec->setData(static_cast<OdDbDimStyleTableRecord*>(style)->data());
  resbuf* xd = obj->xData(OdString(L"ACAD"));
  bool inStyle = false;
  for (resbuf* rb = xd; rb; rb = rb->rbnext) {
    if (rb->restype == 1000 && rb->resval.rstring && OdString(rb->resval.rstring) == L"DSTYLE") { inStyle = true; continue; }
    if (!inStyle) continue;
    if (rb->restype == 1002 && rb->resval.rstring && OdString(rb->resval.rstring) == L"}") break;
    if (rb->restype != 1070 || !rb->rbnext) continue;
    int code = rb->resval.rint;
    resbuf* v = rb->rbnext;
    OdDbDimStyleData::Value& val = rec->data().value(code);
    switch (v->restype) {
      case 1040: val.d = v->resval.rreal; break;
      case 1070: val.i = v->resval.rint; val.color.setColorIndex(v->resval.rint); break;
      case 1071: val.i = v->resval.rlong; break;
      case 1000: val.s = v->resval.rstring ? v->resval.rstring : L""; break;
      case 1005: {
        OdDbHandle h;
        if (v->resval.rstring) OdDbHandle::parse(v->resval.rstring, h);
        if (OdDbDatabase* db = obj->database()) val.id = db->getOdDbObjectId(h);
        break;
      }
      default: break;
    }
    rb = v;
  }
  odutRelRb(xd);
}

void oddbSetDimOverrides(OdDbObject* obj, const OdDbObjectId& styleId, const OdDbDimStyleTableRecord* rec) {
  if (!obj || !rec) return;
  OdDbDimStyleTableRecordPtr base = OdDbDimStyleTableRecord::createObject();
  OdDbObject* style = oddbRawObject(styleId);
  if (style && style->isKindOf(OdDbDimStyleTableRecord::desc()))
    base->setData(static_cast<OdDbDimStyleTableRecord*>(style)->data());
  resbuf head;
  head.rbnext = nullptr;
  resbuf* tail = &head;
  auto add = [&](resbuf* rb) { tail->rbnext = rb; tail = rb; };
  resbuf* app = odutNewRb(1001);
  app->resval.rstring = odutNewString(L"ACAD");
  add(app);
  resbuf* tag = odutNewRb(1000);
  tag->resval.rstring = odutNewString(L"DSTYLE");
  add(tag);
  resbuf* open = odutNewRb(1002);
  open->resval.rstring = odutNewString(L"{");
  add(open);
  const int codes[] = {3, 4, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                       140, 141, 142, 143, 144, 145, 146, 147, 148, 170, 171, 172, 173, 174, 175, 176, 177, 178,
                       179, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 288,
                       289, 290, 294, 340, 341, 342, 343, 344, 345, 346, 347, 371, 372};
  for (int code : codes) {
    const auto& a = rec->data().value(code);
    const auto& b = base->data().value(code);
    resbuf* c = odutNewRb(1070);
    c->resval.rint = OdInt16(code);
    resbuf* v = nullptr;
    switch (oddbGroupCodeToType(code)) {
      case OdDb::kDwgReal:
        if (a.d == b.d) break;
        v = odutNewRb(1040);
        v->resval.rreal = a.d;
        break;
      case OdDb::kDwgText:
        if (a.s == b.s) break;
        v = odutNewRb(1000);
        v->resval.rstring = odutNewString(a.s.c_str());
        break;
      case OdDb::kDwgHardPointerId:
        if (a.id == b.id) break;
        v = odutNewRb(1005);
        v->resval.rstring = odutNewString(a.id.getHandle().ascii().c_str());
        break;
      default: {
        OdInt64 ai = (code >= 176 && code <= 178) || code == 70 ? a.color.colorIndex() : a.i;
        OdInt64 bi = (code >= 176 && code <= 178) || code == 70 ? b.color.colorIndex() : b.i;
        if (ai == bi) break;
        v = odutNewRb(1070);
        v->resval.rint = OdInt16(ai);
        break;
      }
    }
    if (!v) {
      odutRelRb(c);
      continue;
    }
    add(c);
    add(v);
  }
  resbuf* close = odutNewRb(1002);
  close->resval.rstring = odutNewString(L"}");
  add(close);
  obj->assertWriteEnabled();
  obj->removeXData(L"ACAD");
  obj->setXData(head.rbnext);
  odutRelRb(head.rbnext);
}
