#include "hxdbDictionary.h"

#include <initializer_list>
#include <unordered_map>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "hxdbEntityMake.h"
#include "hxdbInternal.h"

using hxdb::setErrno;
using hxdb::setErrnoOn;

namespace {

// The walk position of each dictionary, by the dictionary's id.
std::unordered_map<OdDbObjectId, OdDbObjectId>& walkPositions() {
  static std::unordered_map<OdDbObjectId, OdDbObjectId> m;
  return m;
}

OdDbObjectId currentEntry(const OdDbObjectId& dict) {
  auto it = walkPositions().find(dict);
  return it == walkPositions().end() ? OdDbObjectId() : it->second;
}

void setCurrentEntry(const OdDbObjectId& dict, const OdDbObjectId& entry) { walkPositions()[dict] = entry; }

bool validName(const ads_name n) { return n && n[0] != 0 && n[1] != 0; }

OdResult openDictionary(const ads_name n, OdDbDictionaryPtr& dict, OdDb::OpenMode mode) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, n) != eOk) return eInvalidAdsName;
  return hxdb::openTyped(id, dict, mode);
}

// The dictionary name first, then each text argument: a bad name or a
// missing text sets errno and answers false.
bool argumentsGiven(const ads_name dictionary, std::initializer_list<const wchar_t*> texts) {
  if (!validName(dictionary)) {
    setErrno(kHxErrBadName);
    return false;
  }
  for (const wchar_t* t : texts)
    if (!t || !*t) {
      setErrno(kHxErrMissingArg);
      return false;
    }
  return true;
}

// Opens the named dictionary; a name that does not open sets errno.
bool openNamed(const ads_name dictionary, OdDbDictionaryPtr& dict, OdDb::OpenMode mode) {
  if (openDictionary(dictionary, dict, mode) == eOk) return true;
  setErrno(kHxErrBadName);
  return false;
}

resbuf* entryList(const OdDbObjectId& id, OdDbDatabase* db) {
  if (id.isNull()) {
    setErrnoOn(db, kHxErrNoMore);
    return nullptr;
  }
  return hxdb::entityList(id, nullptr);
}

}  // namespace

int hxdbNamedObjDict(ads_name result) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!result) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  if (!db) return RTERROR;
  ads_name n = {0, 0};
  if (oddbGetAdsName(n, db->getNamedObjectsDictionaryId()) != eOk) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  result[0] = n[0];
  result[1] = n[1];
  return RTNORM;
}

resbuf* hxdbDictSearch(const ads_name dictionary, const wchar_t* entry, int setNext) {
  OdDbDictionaryPtr dict;
  if (!argumentsGiven(dictionary, {entry}) || !openNamed(dictionary, dict, OdDb::kForRead)) return nullptr;
  OdDbObjectId id = dict->getAt(OdString(entry));
  if (setNext) setCurrentEntry(dict->objectId(), id);
  OdDbDatabase* db = dict->database();
  dict->close();
  return entryList(id, db);
}

resbuf* hxdbDictNext(const ads_name dictionary, int rewind) {
  OdDbDictionaryPtr dict;
  if (!argumentsGiven(dictionary, {}) || !openNamed(dictionary, dict, OdDb::kForRead)) return nullptr;
  OdDbDictionaryIteratorPtr it = dict->newIterator();
  OdDbObjectId current = currentEntry(dict->objectId());
  if (!rewind && !current.isNull()) {
    if (it->setPosition(current)) it->next();
    else while (!it->done()) it->next();
  }
  OdDbObjectId id = it->done() ? OdDbObjectId() : it->objectId();
  setCurrentEntry(dict->objectId(), id);
  OdDbDatabase* db = dict->database();
  dict->close();
  return entryList(id, db);
}

int hxdbDictRename(const ads_name dictionary, const wchar_t* oldName, const wchar_t* newName) {
  OdDbDictionaryPtr dict;
  if (!argumentsGiven(dictionary, {oldName, newName}) || !openNamed(dictionary, dict, OdDb::kForWrite))
    return RTERROR;
  bool ok = false;
  try {
    ok = dict->setName(OdString(oldName), OdString(newName));
  } catch (const OdError&) {
    ok = false;
  }
  if (!ok) setErrnoOn(dict->database(), kHxErrKeyRefused);
  dict->close();
  return ok ? RTNORM : RTERROR;
}

int hxdbDictRemove(const ads_name dictionary, const wchar_t* entry) {
  OdDbDictionaryPtr dict;
  if (!argumentsGiven(dictionary, {entry}) || !openNamed(dictionary, dict, OdDb::kForWrite)) return RTERROR;
  OdDbObjectId removed;
  OdResult res;
  try {
    res = dict->remove(OdString(entry), removed);
  } catch (const OdError& e) {
    res = e.code();
  }
  if (res != eOk) setErrnoOn(dict->database(), kHxErrKeyRefused);
  dict->close();
  return res == eOk ? RTNORM : RTERROR;
}

int hxdbDictAdd(const ads_name dictionary, const wchar_t* entry, const ads_name object) {
  if (!argumentsGiven(dictionary, {entry})) return RTERROR;
  OdDbObjectId objId;
  if (!object || oddbGetObjectId(objId, object) != eOk || objId.isNull()) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  OdDbDictionaryPtr dict;
  if (!openNamed(dictionary, dict, OdDb::kForWrite)) return RTERROR;
  OdDbDatabase* db = dict->database();
  if (dict->has(OdString(entry))) {
    setErrnoOn(db, kHxErrKeyRefused);
    dict->close();
    return RTERROR;
  }
  OdDbObjectPtr obj;
  try {
    obj = objId.openObject(OdDb::kForWrite);
  } catch (const OdError&) {
    obj.release();
  }
  if (obj.isNull()) {
    setErrnoOn(db, kHxErrBadName);
    dict->close();
    return RTERROR;
  }
  try {
    dict->setAt(OdString(entry), obj.get());
  } catch (const OdError&) {
    obj->close();
    dict->close();
    setErrnoOn(db, kHxErrKeyRefused);
    return RTERROR;
  }
  obj->close();
  dict->close();
  return RTNORM;
}
