#include "NamedObjects.h"

#include <cwchar>
#include <utility>

#include "CLmPlotStyles.h"
#include "CLmSystem.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimStyleTable.h"
#include "DbLayout.h"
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

// Exchange sort: every later entry that orders before the current one
// swaps with it.
template <class Array, class Less>
void exchangeSort(Array& a, int count, Less less) {
  for (int i = 0; i + 1 < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (less(a[j], a[i])) std::swap(a[i], a[j]);
}

bool isNormal(const wchar_t* name) { return OdString(name).compareNoCase(L"Normal") == 0; }

// The local form of "Normal"; the global text when the drawing helper
// library has none.
OdString localNormal() {
  wchar_t* local = nullptr;
  OdString out(L"Normal");
  if (localReservedName(L"Normal", local) == RTNORM && local) out = local;
  odutDelString(local);
  return out;
}

// The style names of the named table, "Normal" left out, through add.
template <class Add>
void tableStyleNames(const CString& tableName, Add add) {
  CLmPlotStyleService* svc = plotStyleService();
  if (!svc) return;
  svc->refreshList();
  CLmPlotStyleTable* table = svc->loadTableByName(tableName.GetString());
  if (!table) return;
  for (int i = 0; i < table->styleCount(); ++i) {
    const wchar_t* name = table->styleName(i);
    if (name && !isNormal(name)) add(name);
  }
  table->release();
}

// The entry names of the drawing's plot style name dictionary, "Normal"
// left out, through add.
template <class Add>
void dictionaryStyleNames(Add add) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(db->getPlotStyleNameDictionaryId(true).openObject().get());
  if (dict.isNull()) return;
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next())
    if (it->name() != L"Normal") add(it->name().c_str());
}

}  // namespace

int currentStyleSheet(CString& name) {
  OdDbObjectId layoutId;
  if (edCurrentLayoutId(layoutId) != RTNORM) return RTERROR;
  OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(layoutId.openObject().get());
  if (settings.isNull()) return RTERROR;
  name = CString(settings->getCurrentStyleSheet().c_str());
  return RTNORM;
}

CLmPlotStyleService* plotStyleService() {
  CLmSystem* sys = CLmSystem::instance();
  return sys ? sys->plotStyleService() : nullptr;
}

int plotStyleNameTexts(CStringArray& names) {
  CString table;
  if (currentStyleSheet(table) == RTNORM) {
    if (!table.IsEmpty())
      tableStyleNames(table, [&](const wchar_t* n) { names.Add(CString(n)); });
    else
      dictionaryStyleNames([&](const wchar_t* n) { names.Add(CString(n)); });
  }
  exchangeSort(names, int(names.GetSize()), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
  names.InsertAt(0, CString(localNormal().c_str()));
  return RTNORM;
}

int plotStyleNameList(OdArray<OdString>& names) {
  CString table;
  if (currentStyleSheet(table) == RTNORM) {
    names.insertAt(0, OdString(L"ByLayer"));
    names.insertAt(1, OdString(L"ByBlock"));
    names.insertAt(2, localNormal());
    if (!table.IsEmpty()) {
      tableStyleNames(table, [&](const wchar_t* n) { names.append(OdString(n)); });
    } else {
      dictionaryStyleNames([&](const wchar_t* n) {
        if (!names.contains(OdString(n))) names.append(OdString(n));
      });
    }
  }
  exchangeSort(names, int(names.size()),
               [](const OdString& a, const OdString& b) { return std::wcscmp(a.c_str(), b.c_str()) < 0; });
  return RTNORM;
}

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
