#include "hxdbXref.h"

#include <sys/stat.h>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbXrefMan.h"
#include "hxdbHostApp.h"
#include "hxdbInternal.h"

namespace {

bool pathExists(const OdString& path) {
  struct stat st {};
  return stat(path.utf8().c_str(), &st) == 0;
}

void report(unsigned int id, const wchar_t* dflt, const OdString& arg) {
  OdString fmt = hxdb::loadText(id, dflt);
  OdString text;
  text.format(fmt.c_str(), arg.c_str());
  // Messages are cut to the 512 characters of the host's message buffer.
  if (text.getLength() > 511) text = text.left(511);
  hxdb::showMessage(text);
}

OdDbDatabase* orWorking(OdDbDatabase* db) { return db ? db : hxdbWorkingDatabase(); }

}  // namespace

OdResult hxdbResolveXRefsInternal(OdDbDatabase* db, bool, bool flag2, bool flag3) {
  if (!db) return eInvalidInput;
  return OdDbXRefMan::loadAll(db, flag2, flag3);
}

OdResult hxdbResolveCurrentXRefs(OdDbDatabase* db, bool flag1, bool flag2) {
  return hxdbResolveXRefsInternal(db, flag1, flag2, false);
}

OdResult hxdbAddNewXrefInternal(OdDbDatabase* db, const OdString& path, const OdString& blockName,
                                OdDbObjectId& blockId, bool overlay, const OdString& password, bool flag2,
                                bool doReport) {
  if (!db || path.isEmpty()) return eInvalidInput;
  if (!pathExists(path)) {
    report(17051, L"\"%s\" is not found.\n", path);
    return eFileNotFound;
  }
  bool reloaded = false;
  OdDbObjectId id;
  db->startTransaction();
  try {
    OdDbBlockTablePtr bt;
    if (hxdb::openTyped(db->getBlockTableId(), bt, OdDb::kForWrite) != eOk) {
      db->abortTransaction();
      return OdResult(kHxDbXrefAttachFailed);
    }
    OdDbObjectId existing = bt->getAt(blockName, false);
    bt->close();
    bt.release();
    if (!existing.isNull()) {
      OdDbBlockTableRecordPtr btr;
      if (hxdb::openTyped(existing, btr) == eOk && btr->isFromExternalReference() && btr->isUnloaded()) {
        btr->upgradeOpen();
        btr->setIsUnloaded(false);
        if (btr->pathName().compareNoCase(path.c_str()) != 0) {
          if (OdDbXRefMan::redefine(btr.get(), db, path, blockName, overlay, flag2, password) != eOk) {
            db->abortTransaction();
            return OdResult(kHxDbXrefAttachFailed);
          }
        } else {
          OdDbXRefMan::load(btr.get());
        }
        reloaded = true;
      }
      id = existing;
    } else {
      OdDbXRefMan::attach(db, path, blockName, overlay, flag2, password, id);
    }
    if (id.isNull()) {
      db->abortTransaction();
      return OdResult(kHxDbXrefAttachFailed);
    }
    db->endTransaction();
  } catch (const OdError& e) {
    db->abortTransaction();
    return e.code();
  }
  blockId = id;
  if (reloaded) {
    if (HxDbHostApplication* app = hxdbHostApplication())
      if (app->hasCurrentDocumentWindow()) {
        OdDbObjectIdArray ids;
        ids.append(id);
        app->viewUpdate(4, ids, 1);
      }
    if (doReport) report(17050, L"\"%s\" is loaded.\n", blockName);
  }
  return eOk;
}

OdResult hxdbAttachXref(OdDbDatabase* db, const OdString& path, const OdString& blockName, OdDbObjectId& blockId) {
  return hxdbAddNewXrefInternal(db, path, blockName, blockId, false, OdString(), false, true);
}

OdResult hxdbOverlayXref(OdDbDatabase* db, const OdString& path, const OdString& blockName, OdDbObjectId& blockId) {
  return hxdbAddNewXrefInternal(db, path, blockName, blockId, true, OdString(), false, true);
}

OdResult hxdbDetachXrefInternal(OdDbDatabase* db, const OdDbObjectId& blockId, bool flag) {
  OdDbObjectPtr obj = blockId.isNull() ? OdDbObjectPtr() : blockId.openObject(OdDb::kForWrite);
  if (obj.isNull()) return eInvalidInput;
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj.get());
  if (btr.isNull() || btr->database() != db) return eInvalidInput;
  return OdDbXRefMan::detach(btr.get(), flag);
}

OdResult hxdbDetachXref(OdDbDatabase* db, const OdDbObjectId& blockId) {
  return hxdbDetachXrefInternal(db, blockId, false);
}

namespace {
OdResult unloadOrReload(OdDbDatabase* db, const OdDbObjectIdArray& ids, bool flag, bool reload) {
  db = orWorking(db);
  for (const auto& id : ids) {
    OdDbObjectPtr obj = id.isNull() ? OdDbObjectPtr() : id.openObject(OdDb::kForWrite);
    if (obj.isNull()) continue;
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj.get());
    if (btr.isNull() || btr->database() != db) return eInvalidInput;
    OdDbXRefMan::unload(btr.get(), flag);
    if (reload) OdDbXRefMan::load(btr.get(), flag);
  }
  return eOk;
}
}  // namespace

OdResult hxdbUnloadXrefs(OdDbDatabase* db, const OdDbObjectIdArray& blockIds, bool flag) {
  return unloadOrReload(db, blockIds, flag, false);
}

OdResult hxdbReloadXrefs(OdDbDatabase* db, const OdDbObjectIdArray& blockIds, bool flag) {
  return unloadOrReload(db, blockIds, flag, true);
}

OdResult hxdbBindXrefs(OdDbDatabase* db, const OdDbObjectIdArray& blockIds, bool insertBind, bool allowUnresolved,
                       bool quiet) {
  db = orWorking(db);
  if (!db) return eInvalidInput;
  OdDbXrefGraph graph;
  OdDbXrefGraph::getFrom(db, graph, true);
  OdResult result = eInvalidInput;
  for (const auto& id : blockIds) {
    OdDbObjectPtr obj = id.isNull() ? OdDbObjectPtr() : id.openObject(OdDb::kForWrite);
    if (obj.isNull()) continue;
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj.get());
    if (btr.isNull() || btr->database() != db) break;
    result = eOk;
    const OdDbXrefGraphNode* node = graph.findNode(id);
    if (node && node->isNested()) {
      if (!quiet) report(17052, L"\"%s\"是嵌套的外部参照，无法绑定。", btr->getName());
      return OdResult(kHxDbXrefNestedBind);
    }
    OdDb::XrefStatus st = btr->xrefStatus();
    if (st == OdDb::kXrfUnloaded || (st == OdDb::kXrfUnresolved && !allowUnresolved)) continue;
    result = OdDbXRefMan::bind(btr.get(), insertBind, quiet);
    if (result != eOk) break;
  }
  return result;
}

OdResult hxdbXBindXrefs(OdDbDatabase* db, OdDbObjectIdArray recordIds, bool insertBind, bool) {
  db = orWorking(db);
  if (!db || recordIds.isEmpty()) return eInvalidInput;
  // The drawing's own bind of single records: renamed, made independent of
  // the reference, with the dependent records they use.
  return hxdbBindSymbolTableRecords(db, recordIds, insertBind);
}

OdResult hxdbGetHostDwgXrefGraph(OdDbDatabase* db, OdDbXrefGraph& graph, int includeGhosts) {
  graph.reset();
  OdDbXrefGraph::getFrom(db, graph, includeGhosts == 1);
  return eOk;
}

const wchar_t* hxdbOriginalXrefFullPathFor(OdDbDatabase* db) {
  if (!db || db->xrefBlockId().isNull()) return nullptr;
  // The text lives as long as the reference's database.
  return db->originalFileName().c_str();
}

bool hxdbGetXrefNeedReloadList(OdDbDatabase* db, OdDbObjectIdArray& blockIds) {
  db = orWorking(db);
  if (!db) return false;
  OdDbBlockTablePtr bt = db->getBlockTable();
  OdDbObjectIdArray ids;
  bt->getRecordIds(ids);
  bt->close();
  bool any = false;
  for (const auto& id : ids) {
    OdDbBlockTableRecordPtr btr;
    if (hxdb::openTyped(id, btr) != eOk || !btr->isFromExternalReference()) continue;
    any = true;
    if (OdDbXRefMan::fileChanged(btr.get())) blockIds.append(id);
  }
  return any;
}
