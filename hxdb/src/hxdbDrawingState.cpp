#include "hxdbDrawingState.h"

#include "CDbHelper.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimStyleTable.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbRegAppTable.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "DbUCSTable.h"
#include "DbViewTable.h"
#include "DbViewportTable.h"
#include "hxdbAnnotative.h"
#include "hxdbHostApp.h"
#include "hxdbInternal.h"
#include "hxedSysVar.h"

namespace {

const wchar_t kExemptApp[] = L"ACAD_EXEMPT_FROM_CAD_STANDARDS";

bool isExemptable(const OdDbObject* o) {
  return o && (OdDbLayerTableRecord::cast(o) || OdDbLinetypeTableRecord::cast(o) || OdDbDimStyleTableRecord::cast(o) ||
               OdDbBlockTableRecord::cast(o) || OdDbTextStyleTableRecord::cast(o) || OdDbViewTableRecord::cast(o) ||
               OdDbUCSTableRecord::cast(o) || OdDbViewportTableRecord::cast(o) || OdDbRegAppTableRecord::cast(o));
}

void registerExemptApp(OdDbDatabase* db) {
  if (!db) return;
  OdDbRegAppTablePtr t = db->getRegAppTable(OdDb::kForWrite);
  OdDbObjectIdArray ids;
  t->getRecordIds(ids);
  for (const auto& id : ids) {
    OdDbSymbolTableRecordPtr r = OdDbSymbolTableRecord::cast(id.openObject(OdDb::kForWrite).get());
    if (!r.isNull() && r->getName() == kExemptApp) return;
  }
  OdDbRegAppTableRecordPtr rec = OdDbRegAppTableRecord::createObject();
  rec->setName(kExemptApp);
  t->add(rec);
}

void adjustTexts(const OdDbObjectIdArray& ids, int depth) {
  if (depth > 64) return;  // blocks that contain themselves
  for (const auto& id : ids) {
    OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
    if (obj.isNull()) continue;
    if (OdDbTextPtr text = OdDbText::cast(obj.get())) {
      if (text->upgradeOpen() == eOk) {
        text->adjustAlignment(nullptr);
        text->downgradeOpen();
      }
      text->close();
    } else if (OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj.get())) {
      OdDbObjectIdArray ents;
      btr->getEntityIds(ents);
      btr->close();
      adjustTexts(ents, depth + 1);
    } else if (OdDbBlockReferencePtr ref = OdDbBlockReference::cast(obj.get())) {
      OdDbObjectIdArray blk;
      blk.append(ref->blockTableRecord());
      ref->close();
      adjustTexts(blk, depth + 1);
    } else {
      obj->close();
    }
  }
}

}  // namespace

bool hxdbGetExemptCheckFlag(const OdDbObject* object, int& value) {
  if (!isExemptable(object)) return false;
  resbuf* x = object->xData(kExemptApp);
  bool ok = false;
  if (x && x->rbnext && x->rbnext->restype == 1070) {
    value = x->rbnext->resval.rint;
    ok = true;
  }
  odutRelRb(x);
  return ok;
}

bool hxdbSetExemptCheckFlag(OdDbObject* object, int value) {
  if (!isExemptable(object)) return false;
  if (value == 0) {
    resbuf* only = odutNewRb(1001);
    only->resval.rstring = odutNewString(kExemptApp);
    object->setXData(only);
    odutRelRb(only);
    return true;
  }
  registerExemptApp(object->database() ? object->database() : hxdbWorkingDatabase());
  resbuf* all = object->xData();
  resbuf* app = all;
  while (app && !(app->restype == 1001 && app->resval.rstring && OdString(app->resval.rstring) == kExemptApp))
    app = app->rbnext;
  if (app) {
    if (app->rbnext && app->rbnext->restype == 1070) {
      app->rbnext->resval.rint = OdInt16(value);
    } else {
      resbuf* v = odutNewRb(1070);
      v->resval.rint = OdInt16(value);
      v->rbnext = app->rbnext;
      app->rbnext = v;
    }
  } else {
    resbuf* pair = odutNewRb(1001);
    pair->resval.rstring = odutNewString(kExemptApp);
    pair->rbnext = odutNewRb(1070);
    pair->rbnext->resval.rint = OdInt16(value);
    if (!all) {
      all = pair;
    } else {
      resbuf* last = all;
      while (last->rbnext) last = last->rbnext;
      last->rbnext = pair;
    }
  }
  object->setXData(all);
  odutRelRb(all);
  return true;
}

bool lmdbIsReadOnlySysvar(const wchar_t* name) {
  if (!name) return false;
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (hxdb::equalsNoCase(name, L"ANNOTATIVEDWG")) {
    if (!db) return false;
    OdDbBlockTableRecordPtr ms;
    if (hxdb::openTyped(db->getModelSpaceId(), ms) != eOk) return false;
    OdDbObjectIdArray ids;
    ms->getEntityIds(ids);
    ms->close();
    for (const auto& id : ids) {
      OdDbObjectPtr o = id.openObject();
      if (!o.isNull() && hxdb::isAnnotative(o.get())) return true;
    }
    return false;
  }
  const HxSysVarDef* def = hxedFindSysVar(name);
  bool known = def || (db && db->hasHeaderVar(OdString(name)));
  if (!known) return false;
  if (def && def->readOnly) return true;
  if ((hxdb::equalsNoCase(name, L"CPLOTSTYLE") || hxdb::equalsNoCase(name, L"DEFLPLSTYLE")) && db &&
      db->getPSTYLEMODE())
    return true;
  return false;
}

bool lmdbSetUndoRecord(OdDbDatabase* db, const wchar_t* name) {
  if (!db || !name) return false;
  if (db->numActiveTransactions() >= 1) return false;
  if (!(db->getUNDOCTL() & 1)) return false;
  db->startUndoRecord(OdString(name));
  if (HxDbHostApplication* app = hxdbHostApplication()) app->undoRecordStarted(db);
  return true;
}

void lmdbSetCommandEraseEntity(const OdDbObjectIdArray& ids) {
  if (CDbHelper* h = CDbHelper::of(hxdbWorkingDatabase())) h->commandEraseList = ids;
}

void lmdbGetCommandEraseEntity(OdDbObjectIdArray& ids) {
  CDbHelper* h = CDbHelper::of(hxdbWorkingDatabase());
  if (!h) return;
  ids.clear();
  ids = h->commandEraseList;
}

OdResult hxdbForceTextAdjust(const OdDbObjectIdArray& ids) {
  adjustTexts(ids, 0);
  return eOk;
}
