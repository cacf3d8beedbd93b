#include "hxdbTables.h"

#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "CDbHelper.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "hxdbEntity.h"
#include "hxdbEntityMake.h"
#include "hxdbInternal.h"

using hxdb::setErrno;

namespace {

const wchar_t* const kTables[CDbHelper::kTableCount] = {L"BLOCK", L"LTYPE", L"STYLE", L"LAYER", L"VIEW",
                                                        L"DIMSTYLE", L"UCS", L"APPID", L"VPORT"};

int tableIndex(const wchar_t* name) {
  for (int i = 0; i < CDbHelper::kTableCount; ++i)
    if (hxdb::equalsNoCase(name, kTables[i])) return i;
  return -1;
}

OdDbObjectId tableId(OdDbDatabase* db, int index) {
  switch (index) {
    case 0: return db->getBlockTableId();
    case 1: return db->getLinetypeTableId();
    case 2: return db->getTextStyleTableId();
    case 3: return db->getLayerTableId();
    case 4: return db->getViewTableId();
    case 5: return db->getDimStyleTableId();
    case 6: return db->getUCSTableId();
    case 7: return db->getRegAppTableId();
    default: return db->getViewportTableId();
  }
}

bool isLayoutBlockName(const OdString& name) {
  return name.compareNoCase(L"*MODEL_SPACE") == 0 || name.left(12).compareNoCase(L"*PAPER_SPACE") == 0;
}

OdString recordName(const OdDbObjectId& id) {
  OdDbSymbolTableRecordPtr rec;
  if (hxdb::openTyped(id, rec) != eOk) return OdString();
  return rec->getName();
}

// Copies of the groups of a list whose codes are wanted.
resbuf* filtered(const resbuf* list, bool (*keep)(const resbuf*)) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (; list; list = list->rbnext) {
    if (!keep(list)) continue;
    resbuf* rb = odutNewRb(list->restype);
    odutCopyRb(rb, list);
    *tail = rb;
    tail = &rb->rbnext;
  }
  return head;
}

bool keepBlockGroup(const resbuf* rb) {
  switch (rb->restype) {
    case 0: case RTDXF0: case 2: case 10: case 70: case -2: return true;
    case 1: return !(rb->resval.rstring && std::wcslen(rb->resval.rstring) >= 5 &&
                     OdString(rb->resval.rstring).left(5).compareNoCase(L"Acad:") == 0);
    default: return false;
  }
}

bool keepLayerGroup(const resbuf* rb) {
  switch (rb->restype) {
    case 0: case RTDXF0: case 2: case 6: case 62: case 70: return true;
    default: return false;
  }
}

// The list of a record: a block by its block begin, a layer by a few
// groups, any other record whole.
resbuf* recordList(const OdDbObjectId& id) {
  ads_name n = {0, 0};
  if (id.isNull() || oddbGetAdsName(n, id) != eOk) {
    setErrno(kHxErrNoMore);
    return nullptr;
  }
  OdDbObjectPtr obj = id.openObject();
  if (obj.isNull()) return nullptr;
  if (OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj.get())) {
    OdDbObjectId begin = btr->blockBeginId();
    btr->close();
    resbuf* whole = hxdb::entityList(begin, nullptr);
    resbuf* out = filtered(whole, keepBlockGroup);
    odutRelRb(whole);
    return out;
  }
  bool layer = OdDbLayerTableRecord::cast(obj.get()).get() != nullptr;
  obj->close();
  resbuf* whole = hxdb::entityList(id, nullptr);
  if (!layer) return whole;
  resbuf* out = filtered(whole, keepLayerGroup);
  odutRelRb(whole);
  return out;
}

double xdGroupSize(const resbuf* rb, bool& ok) {
  if (rb->restype == 1005) return 9;
  switch (oddbGroupCodeToType(rb->restype)) {
    case OdDb::kDwgReal: return 8;
    case OdDb::kDwgInt32: return 4;
    case OdDb::kDwgInt16: return 2;
    case OdDb::kDwgText:
      if (!rb->resval.rstring) break;
      return 2.0 * double(std::wcslen(rb->resval.rstring)) + 2;
    case OdDb::kDwgBChunk: return rb->resval.rbinary.clen > 0 ? rb->resval.rbinary.clen : 0;
    case OdDb::kDwg3Real: return 24;
    default: break;
  }
  ok = false;
  return 0;
}

}  // namespace

resbuf* hxdbTblNext(const wchar_t* table, int rewind) {
  if (!table || !*table) {
    setErrno(kHxErrMissingArg);
    return nullptr;
  }
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return nullptr;
  int index = tableIndex(table);
  if (index < 0) {
    setErrno(kHxErrBadTable);
    return nullptr;
  }
  CDbHelper* h = CDbHelper::of(db);
  OdDbSymbolTableIteratorPtr& cursor = h->cursors[index];
  OdDbObjectId id;
  if (rewind || cursor.isNull()) {
    OdDbSymbolTablePtr t;
    if (hxdb::openTyped(tableId(db, index), t) != eOk) return nullptr;
    cursor = t->newIterator(true, true);
    t->close();
  } else {
    cursor->step(true, true);
  }
  id = cursor->done() ? OdDbObjectId() : cursor->getRecordId();
  if (index == 1) {
    // The two pseudo linetypes lead the table and are passed over.
    for (int pass = 0; pass < 2; ++pass) {
      OdString name = recordName(id);
      if (!id.isNull() && (name.compareNoCase(L"BYLAYER") == 0 || name.compareNoCase(L"BYBLOCK") == 0)) {
        cursor->step(true, true);
        id = cursor->done() ? OdDbObjectId() : cursor->getRecordId();
      }
    }
  } else if (index == 0) {
    while (!id.isNull() && isLayoutBlockName(recordName(id))) {
      cursor->step(true, true);
      id = cursor->done() ? OdDbObjectId() : cursor->getRecordId();
    }
  }
  return recordList(id);
}

resbuf* hxdbTblSearch(const wchar_t* table, const wchar_t* name, int setNext) {
  if (!table || !*table || !name) {
    setErrno(kHxErrMissingArg);
    return nullptr;
  }
  int index = tableIndex(table);
  if (index == 0 && isLayoutBlockName(name)) {
    setErrno(kHxErrBadName);
    return nullptr;
  }
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return nullptr;
  if (index < 0) {
    setErrno(kHxErrBadTable);
    return nullptr;
  }
  OdDbSymbolTablePtr t;
  if (hxdb::openTyped(tableId(db, index), t) != eOk) return nullptr;
  OdDbObjectId id = t->getAt(OdString(name), false);
  if (setNext && !id.isNull()) {
    CDbHelper* h = CDbHelper::of(db);
    OdDbSymbolTableIteratorPtr& cursor = h->cursors[index];
    if (cursor.isNull()) cursor = t->newIterator(true, true);
    cursor->seek(id);
  }
  t->close();
  return recordList(id);
}

int hxdbTblObjName(const wchar_t* table, const wchar_t* name, ads_name result) {
  if (result) result[0] = result[1] = 0;
  if (!table || !*table || !name || !*name) {
    setErrno(kHxErrMissingArg);
    return RTERROR;
  }
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return RTERROR;
  int index = tableIndex(table);
  OdDbSymbolTablePtr t;
  if (index < 0 || hxdb::openTyped(tableId(db, index), t) != eOk) {
    setErrno(kHxErrBadTable);
    return RTERROR;
  }
  OdDbObjectId id = t->getAt(OdString(name), false);
  t->close();
  if (index == 0 && !id.isNull()) {
    OdDbBlockTableRecordPtr btr;
    if (hxdb::openTyped(id, btr) != eOk) {
      setErrno(kHxErrBadName);
      return RTERROR;
    }
    id = btr->blockBeginId();
  }
  ads_name n = {0, 0};
  if (id.isNull() || oddbGetAdsName(n, id) != eOk) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  if (result) {
    result[0] = n[0];
    result[1] = n[1];
  }
  return RTNORM;
}

int hxdbRegApp(const wchar_t* application) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return RTERROR;
  if (!application || !*application) {
    setErrno(kHxErrMissingArg);
    return RTERROR;
  }
  try {
    OdDbSymbolTablePtr t;
    if (hxdb::openTyped(db->getRegAppTableId(), t) == eOk && !t->has(OdString(application))) {
      t->close();
      if (!db->newRegApp(OdString(application)).isNull()) return RTNORM;
    }
  } catch (const OdError&) {
  }
  setErrno(kHxErrKeyRefused);
  return RTERROR;
}

int hxdbSNValid(const wchar_t* name, int allowVerticalBar) {
  auto refuse = []() {
    setErrno(kHxErrBadSymbolName);
    return RTERROR;
  };
  if (!name || !*name) return refuse();
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return RTERROR;
  bool ext = db->getEXTNAMES();
  size_t len = std::wcslen(name);
  if (len > (ext ? 255u : 31u)) return refuse();
  if (std::iswspace(name[0]) || std::iswspace(name[len - 1]) || name[0] == L'|' || name[len - 1] == L'|')
    return refuse();
  for (const wchar_t* p = name; *p; ++p) {
    if (std::wcschr(L"<>/\\\":;?*,=`", *p)) return refuse();
    if (*p == L'|' && !allowVerticalBar) return refuse();
    if (!ext && (*p == L' ' || *p == L'%')) return refuse();
  }
  return RTNORM;
}

int hxdbXdSize(const resbuf* list, OdInt32* size) {
  if (!size) return RTERROR;
  *size = 0;
  if (!list || (list->restype != -3 && list->restype != 1001)) return RTERROR;
  const resbuf* rb = list->restype == -3 ? list->rbnext : list;
  double sum = 0;
  for (; rb && rb->restype != -3; rb = rb->rbnext) {
    bool ok = true;
    sum += xdGroupSize(rb, ok);
    if (!ok || sum >= kHxDbXDataLimit) return RTERROR;
  }
  *size = OdInt32(sum);
  return RTNORM;
}

int hxdbXdRoom(const ads_name entity, OdInt32* room) {
  if (!room) return RTERROR;
  resbuf* apps = odutNewRb(RTSTR);
  apps->resval.rstring = odutNewString(L"*");
  resbuf* list = hxdbEntGetX(entity, apps);
  odutRelRb(apps);
  if (!list) return RTERROR;
  const resbuf* x = list;
  while (x && x->restype != -3) x = x->rbnext;
  OdInt32 used = 0;
  if (x && hxdbXdSize(x, &used) != RTNORM) used = 0;
  *room = kHxDbXDataLimit - used;
  odutRelRb(list);
  return RTNORM;
}

wchar_t* hxdbXStrSave(const wchar_t* text, wchar_t** out) {
  wchar_t* copy = nullptr;
  if (text) {
    size_t n = std::wcslen(text) + 1;
    copy = static_cast<wchar_t*>(std::malloc(n * sizeof(wchar_t)));
    if (copy) std::wmemcpy(copy, text, n);
  }
  if (out) *out = copy;
  return copy;
}

int hxdbXStrCase(wchar_t* text) {
  if (text)
    for (wchar_t* p = text; *p; ++p) *p = wchar_t(std::towupper(*p));
  return RTNORM;
}

void hxdbFreeResBufContents(resbuf* group) {
  if (!group) return;
  switch (oddbGroupCodeToType(group->restype)) {
    case OdDb::kDwgText:
      odutDelBuffer(group->resval.rstring);
      group->resval.rstring = nullptr;
      break;
    case OdDb::kDwgBChunk:
      odutDelBuffer(group->resval.rbinary.buf);
      group->resval.rbinary.buf = nullptr;
      break;
    default: break;
  }
}

int hxdbInters(const ads_point p1, const ads_point p2, const ads_point p3, const ads_point p4, int onlySegments,
               ads_point result) {
  if (!p1 || !p2 || !p3 || !p4 || !result) return RTERROR;
  OdGePoint3d a(p1[0], p1[1], p1[2]), b(p2[0], p2[1], p2[2]), c(p3[0], p3[1], p3[2]), d(p4[0], p4[1], p4[2]);
  if (a.isEqualTo(b) || c.isEqualTo(d)) return RTERROR;
  if ((a.isEqualTo(c) && b.isEqualTo(d)) || (a.isEqualTo(d) && b.isEqualTo(c))) return RTERROR;
  OdGePoint3d p;
  bool hit;
  if (onlySegments) hit = OdGeLineSeg3d(a, b).intersectWith(OdGeLineSeg3d(c, d), p);
  else hit = OdGeLine3d(a, b).intersectWith(OdGeLine3d(c, d), p);
  if (!hit) return RTERROR;
  result[0] = p.x;
  result[1] = p.y;
  result[2] = p.z;
  return RTNORM;
}
