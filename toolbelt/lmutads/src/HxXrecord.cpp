#include "HxXrecord.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <vector>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbFiler.h"
#include "DbXrecord.h"
#include "OdError.h"

namespace {

template <class T>
OdSmartPtr<T> openAs(const OdDbObjectId& id, OdDb::OpenMode mode) {
  if (id.isNull()) return OdSmartPtr<T>();
  OdDbObjectPtr obj;
  if (id.openObject(obj, mode) != eOk) return OdSmartPtr<T>();
  OdSmartPtr<T> typed = T::cast(obj.get());
  if (typed.isNull()) obj->close();
  return typed;
}

OdDbDictionaryPtr namedObjects(OdDbDatabase* db, OdDb::OpenMode mode) {
  return db ? openAs<OdDbDictionary>(db->getNamedObjectsDictionaryId(), mode) : OdDbDictionaryPtr();
}

// The entry key of the dictionary opened in mode as T.
template <class T>
OdSmartPtr<T> entryAs(OdDbDictionary* dict, const CString& key, OdDb::OpenMode mode) {
  OdDbObjectId id;
  if (!dict || dict->getAt(OdString(key.GetString()), id) != eOk) return OdSmartPtr<T>();
  return openAs<T>(id, mode);
}

// The record of the extension dictionary whose entry name matches, opened
// for reading.
OdDbXrecordPtr findRecord(OdDbObject* object, const CString& xrecName) {
  if (!object || object->extensionDictionary().isNull()) return OdDbXrecordPtr();
  OdDbDictionaryPtr dict = openAs<OdDbDictionary>(object->extensionDictionary(), OdDb::kForRead);
  if (dict.isNull()) return OdDbXrecordPtr();
  OdDbXrecordPtr found;
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdDbObjectPtr entry;
    if (it->objectId().openObject(entry, OdDb::kForRead) != eOk) continue;
    CString name(it->name().c_str());
    name.Trim();
    OdDbXrecordPtr rec = OdDbXrecord::cast(entry.get());
    if (found.isNull() && !rec.isNull() && name.CompareNoCase(xrecName) == 0) {
      found = rec;
    } else {
      entry->close();
    }
  }
  dict->close();
  return found;
}

// The record xrecName of the object's extension dictionary opened for
// writing, made when missing.
OdDbXrecordPtr recordForWrite(OdDbObject* object, const CString& xrecName) {
  if (!object) return OdDbXrecordPtr();
  try {
    object->createExtensionDictionary();
  } catch (const OdError&) {
    return OdDbXrecordPtr();
  }
  OdDbDictionaryPtr dict = openAs<OdDbDictionary>(object->extensionDictionary(), OdDb::kForWrite);
  if (dict.isNull()) return OdDbXrecordPtr();
  OdString key(xrecName.GetString());
  OdDbXrecordPtr rec;
  if (!dict->has(key)) {
    rec = OdDbXrecord::createObject();
    if (dict->setAt(key, rec).isNull()) rec.release();
  } else {
    rec = entryAs<OdDbXrecord>(dict.get(), xrecName, OdDb::kForWrite);
  }
  dict->close();
  return rec;
}

enum ValueKind { kReal, kInt32, kInt16, kText, kPoint, kOther };

ValueKind kindOf(int groupCode) {
  switch (oddbGroupCodeToType(groupCode)) {
    case OdDb::kDwgReal: return kReal;
    case OdDb::kDwgInt32: return kInt32;
    case OdDb::kDwgInt16: return kInt16;
    case OdDb::kDwgText: return kText;
    case OdDb::kDwg3Real: return kPoint;
    default: return kOther;
  }
}

// Fills item with the value laid out for its group code.
void putValue(resbuf* item, ValueKind kind, const void* value) {
  switch (kind) {
    case kReal: std::memcpy(&item->resval.rreal, value, sizeof(double)); break;
    case kInt32: {
      int32_t v;
      std::memcpy(&v, value, sizeof v);
      item->resval.rlong = v;
      break;
    }
    case kInt16: {
      int16_t v;
      std::memcpy(&v, value, sizeof v);
      item->resval.rint = v;
      break;
    }
    case kText:
      odutDelString(item->resval.rstring);
      item->resval.rstring = odutNewString(static_cast<const wchar_t*>(value));
      break;
    case kPoint: std::memcpy(item->resval.rpoint, value, 3 * sizeof(double)); break;
    case kOther: break;
  }
}

// Acts on the dictionary dictName (under the named objects, open for
// write) when it has an entry xrecName; what act answers, FALSE without
// the dictionary or the entry.
template <class Act>
BOOL withXrecordEntry(OdDbDatabase* db, const CString& dictName, const CString& xrecName, Act act) {
  OdDbDictionaryPtr nod = namedObjects(db, OdDb::kForWrite);
  if (nod.isNull()) return FALSE;
  OdDbDictionaryPtr dict = entryAs<OdDbDictionary>(nod.get(), dictName, OdDb::kForWrite);
  nod->close();
  if (dict.isNull()) return FALSE;
  OdDbObjectPtr entry = entryAs<OdDbObject>(dict.get(), xrecName, OdDb::kForRead);
  BOOL done = FALSE;
  if (!entry.isNull()) {
    entry->close();
    done = act(dict.get());
  }
  dict->close();
  return done;
}

}  // namespace

BOOL hxDeleteDictAll(OdDbDatabase* db, CString dictName) {
  OdDbDictionaryPtr nod = namedObjects(db, OdDb::kForWrite);
  if (nod.isNull()) return FALSE;
  OdDbObjectPtr entry = entryAs<OdDbObject>(nod.get(), dictName, OdDb::kForRead);
  BOOL done = FALSE;
  if (!entry.isNull()) {
    entry->close();
    done = nod->remove(OdString(dictName.GetString())).isNull() ? FALSE : TRUE;
  }
  nod->close();
  return done;
}

BOOL hxDeleteDictPart(OdDbDatabase* db, CString dictName) {
  OdDbDictionaryPtr nod = namedObjects(db, OdDb::kForWrite);
  if (nod.isNull()) return FALSE;
  OdDbDictionaryPtr dict = entryAs<OdDbDictionary>(nod.get(), dictName, OdDb::kForWrite);
  nod->close();
  if (!dict.isNull()) {
    std::vector<OdString> names;
    for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next())
      if (!it->name().isEmpty()) names.push_back(it->name());
    for (const OdString& name : names) dict->remove(name);
    dict->close();
  }
  return TRUE;
}

BOOL hxDeleteXrecordAll(OdDbDatabase* db, CString dictName, CString xrecName) {
  return withXrecordEntry(db, dictName, xrecName, [&](OdDbDictionary* dict) -> BOOL {
    return dict->remove(OdString(xrecName.GetString())).isNull() ? FALSE : TRUE;
  });
}

BOOL hxDeleteXrecordPart(OdDbDatabase* db, CString dictName, CString xrecName) {
  return withXrecordEntry(db, dictName, xrecName, [&](OdDbDictionary* dict) -> BOOL {
    OdDbXrecordPtr empty = OdDbXrecord::createObject();
    if (dict->setAt(OdString(xrecName.GetString()), empty).isNull()) return FALSE;
    empty->setFromRbChain(nullptr);
    empty->close();
    return TRUE;
  });
}

BOOL hxGetResbufInDictionaryXRecord(OdDbDatabase* db, CString dictName, CString xrecName, resbuf** chain) {
  OdDbDictionaryPtr nod = namedObjects(db, OdDb::kForRead);
  if (nod.isNull() || !chain) return FALSE;
  OdDbDictionaryPtr dict = entryAs<OdDbDictionary>(nod.get(), dictName, OdDb::kForRead);
  nod->close();
  if (dict.isNull()) return FALSE;
  OdDbXrecordPtr rec = entryAs<OdDbXrecord>(dict.get(), xrecName, OdDb::kForRead);
  dict->close();
  if (rec.isNull()) return FALSE;
  *chain = rec->rbChain(db);
  rec->close();
  return TRUE;
}

BOOL hxSetDictionaryXRecordInfo(OdDbDatabase* db, CString dictName, CString xrecName, resbuf& data) {
  OdDbDictionaryPtr nod = namedObjects(db, OdDb::kForWrite);
  if (nod.isNull()) return FALSE;
  OdString dictKey(dictName.GetString());
  OdDbDictionaryPtr dict;
  if (!nod->has(dictKey)) {
    dict = OdDbDictionary::createObject();
    if (nod->setAt(dictKey, dict).isNull()) {
      nod->close();
      return FALSE;
    }
  } else {
    dict = entryAs<OdDbDictionary>(nod.get(), dictName, OdDb::kForWrite);
  }
  nod->close();
  if (dict.isNull()) return FALSE;
  OdString recKey(xrecName.GetString());
  OdDbXrecordPtr rec;
  if (!dict->has(recKey)) {
    rec = OdDbXrecord::createObject();
    if (dict->setAt(recKey, rec).isNull()) rec.release();
  } else {
    rec = entryAs<OdDbXrecord>(dict.get(), xrecName, OdDb::kForWrite);
  }
  dict->close();
  if (rec.isNull()) return FALSE;
  OdResult r = rec->setFromRbChain(&data, db);
  rec->close();
  return r == eOk ? TRUE : FALSE;
}

BOOL hxGetXRecordRbFromObj(OdDbObject* object, CString xrecName, resbuf** chain) {
  if (!chain) return FALSE;
  OdDbXrecordPtr rec = findRecord(object, xrecName);
  if (rec.isNull()) return FALSE;
  *chain = rec->rbChain(object->database());
  rec->close();
  return TRUE;
}

BOOL hxGetXRecordDataFromObj(OdDbObject* object, CString xrecName, int groupCode, void* value, size_t valueSize) {
  if (!value) return FALSE;
  resbuf* chain = nullptr;
  if (!hxGetXRecordRbFromObj(object, xrecName, &chain)) return FALSE;
  const resbuf* item = chain;
  while (item && item->restype != groupCode) item = item->rbnext;
  BOOL done = FALSE;
  if (item) {
    done = TRUE;
    switch (kindOf(groupCode)) {
      case kReal: std::memcpy(value, &item->resval.rreal, sizeof(double)); break;
      case kInt32: {
        int32_t v = item->resval.rlong;
        std::memcpy(value, &v, sizeof v);
        break;
      }
      case kInt16: {
        int16_t v = item->resval.rint;
        std::memcpy(value, &v, sizeof v);
        break;
      }
      case kText: {
        const wchar_t* text = item->resval.rstring ? item->resval.rstring : L"";
        size_t n = std::wcslen(text);
        if (n + 1 > valueSize) {
          done = FALSE;  // the caller's buffer cannot hold it
          break;
        }
        std::wmemcpy(static_cast<wchar_t*>(value), text, n + 1);
        break;
      }
      case kPoint: std::memcpy(value, item->resval.rpoint, 3 * sizeof(double)); break;
      case kOther: done = FALSE; break;
    }
  }
  odutRelRb(chain);
  return done;
}

BOOL hxSetXRecordRbToObj(OdDbObject* object, CString xrecName, resbuf* data) {
  OdDbXrecordPtr rec = recordForWrite(object, xrecName);
  if (rec.isNull()) return FALSE;
  OdResult r = rec->setFromRbChain(data, object->database());
  rec->close();
  return r == eOk ? TRUE : FALSE;
}

BOOL hxSetXRecordDataToObj(OdDbObject* object, CString xrecName, int groupCode, void* value) {
  OdDbXrecordPtr rec = recordForWrite(object, xrecName);
  if (rec.isNull()) return FALSE;
  ValueKind kind = kindOf(groupCode);
  if (kind == kOther || !value) {
    rec->close();
    return TRUE;
  }
  resbuf* chain = rec->rbChain(object->database());
  resbuf* item = chain;
  resbuf* last = nullptr;
  while (item && item->restype != groupCode) {
    last = item;
    item = item->rbnext;
  }
  if (!item) {
    item = odutNewRb(groupCode);
    if (last) last->rbnext = item;
    else chain = item;
  }
  putValue(item, kind, value);
  OdResult r = rec->setFromRbChain(chain, object->database());
  odutRelRb(chain);
  rec->close();
  return r == eOk ? TRUE : FALSE;
}
