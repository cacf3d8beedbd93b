#include "NamedObjects.h"

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimStyleTable.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbSymbolTable.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbReservedNames.h"
#include "hxdbTables.h"
#include "resbuf.h"

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->database() : nullptr;
}

int collectTable(const OdRxClass* tableClass, CHxCellInfoArray& list) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  OdDbSymbolTablePtr table = db->getSymbolTable(tableClass);
  if (table.isNull()) return RTERROR;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbSymbolTableRecordPtr rec = it->getRecord();
    if (rec.isNull()) continue;
    list.Add(CHxCellInfo{CString(rec->getName().c_str()), rec->objectId()});
  }
  return RTNORM;
}

int collectDictionary(const OdDbObjectId& dictId, CHxCellInfoArray& list) {
  OdDbDictionaryPtr dict = OdDbDictionary::cast(dictId.openObject().get());
  if (dict.isNull()) return RTERROR;
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next())
    list.Add(CHxCellInfo{CString(it->name().c_str()), it->objectId()});
  return RTNORM;
}

}  // namespace

int localReservedName(const wchar_t* text, wchar_t*& localName) {
  localName = nullptr;
  if (!text) return RTERROR;
  for (int kind = 0; kind <= 24; ++kind) {
    if (!hxdbIsReservedString(text, kind)) continue;
    const wchar_t* local = hxdbGetReservedString(kind, true);
    if (!local) return RTERROR;
    localName = odutNewString(local);
    return localName ? RTNORM : RTERROR;
  }
  return RTERROR;
}

int edCurrentLayoutId(OdDbObjectId& layoutId) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  OdDbBlockTableRecordPtr space = oddbOpen<OdDbBlockTableRecord>(db->currentSpaceId());
  if (space.isNull()) return RTERROR;
  layoutId = space->getLayoutId();
  return layoutId.isNull() ? RTERROR : RTNORM;
}

int collectLayerNames(CHxCellInfoArray& list) { return collectTable(OdDbLayerTable::desc(), list); }

int collectLinetypeNames(CHxCellInfoArray& list) { return collectTable(OdDbLinetypeTable::desc(), list); }

int collectMaterialNames(CHxCellInfoArray& list) {
  OdDbDatabase* db = currentDatabase();
  return db ? collectDictionary(db->getMaterialDictionaryId(false), list) : RTERROR;
}

int collectGroupNames(CHxCellInfoArray& list) {
  OdDbDatabase* db = currentDatabase();
  return db ? collectDictionary(db->getGroupDictionaryId(false), list) : RTERROR;
}

OdDbObjectId getBlockIdByName(const OdString& name) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return OdDbObjectId();
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbBlockTable::desc());
  if (table.isNull()) return OdDbObjectId();
  OdDbObjectId id;
  table->getAt(name, id);
  return id;
}

bool hasBlockNamed(const OdString& name, OdDbDatabase* db) {
  if (!db) return false;
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbBlockTable::desc());
  return !table.isNull() && table->has(name);
}

CString symbolRecordName(const OdDbObjectId& id) {
  if (id.isNull()) return CString();
  OdDbSymbolTableRecordPtr rec = OdDbSymbolTableRecord::cast(id.openObject().get());
  return rec.isNull() ? CString() : CString(rec->getName().c_str());
}

bool addBlockRecord(OdDbBlockTableRecordPtr& record, OdDbObjectId& id) {
  OdDbDatabase* db = currentDatabase();
  OdDbSymbolTablePtr table = db ? db->getSymbolTable(OdDbBlockTable::desc(), OdDb::kForWrite) : OdDbSymbolTablePtr();
  if (table.isNull()) return false;
  id = OdDbObjectId();
  try {
    id = table->add(record.get());
  } catch (...) {
    id = OdDbObjectId();
  }
  // Closed after a successful add, freed after a failed one.
  record.release();
  return !id.isNull();
}

bool dimStyleExists(const OdString& name, OdDbDatabase* db) {
  if (!db) return false;
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbDimStyleTable::desc());
  return !table.isNull() && table->has(name);
}

bool isInvalidSymbolName(const CString& name) { return hxdbSNValid(name.GetString(), 0) != RTNORM; }

bool makeUniqueCopyName(const CString& name, CString& out, int kind) {
  if (name.IsEmpty()) return false;
  out = name;
  CString base = name;
  int counter = 2;
  CString copyWord = ResText(25425, L"副本 ").load();
  auto inUse = [&](const CString& n) {
    if (kind == 0) return dimStyleExists(OdString(n.GetString()), currentDatabase());
    if (kind == 1) {
      OdDbDatabase* db = currentDatabase();
      if (!db) return false;
      OdDbDictionaryPtr dict = OdDbDictionary::cast(db->getMLeaderStyleDictionaryId(false).openObject().get());
      return !dict.isNull() && dict->has(OdString(n.GetString()));
    }
    return false;
  };
  while (inUse(out)) {
    if (out.Find(copyWord) < 0) {
      out = copyWord + out;
      base = out;
    } else {
      CString number;
      number.Format(L"(%d) ", counter++);
      int at = base.Find(copyWord) + copyWord.GetLength();
      out = base.Left(at) + number + base.Mid(at);
    }
  }
  return true;
}
