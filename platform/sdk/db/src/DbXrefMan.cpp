#include "DbXrefMan.h"

#include <sys/stat.h>

#include <map>
#include <set>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbIdMapping.h"
#include "DbImpl.h"
#include "DbImpl.h"

namespace {

struct XrefState {
  std::set<OdDbObjectId> resolved;
  std::map<OdDbObjectId, long long> readTimes;
};

XrefState& state() {
  static XrefState s;
  return s;
}

long long modificationTime(const OdString& path) {
  struct stat st {};
  if (stat(path.utf8().c_str(), &st) != 0) return -1;
  return (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

OdString findReferenceFile(OdDbDatabase* host, const OdString& path) {
  if (path.isEmpty()) return OdString();
  return oddbHostApplicationServices()->findFile(path, host, OdDbHostAppServices::kXRefDrawing);
}

void eraseContent(OdDbBlockTableRecord* btr) {
  OdDbObjectIdArray ids;
  btr->getEntityIds(ids);
  for (const auto& id : ids) {
    OdDbObjectPtr e = id.openObject(OdDb::kForWrite);
    if (!e.isNull()) e->erase(true);
  }
}

// Reads the reference's file and copies its model space into the block.
OdResult loadContent(OdDbBlockTableRecord* btr) {
  OdDbDatabase* host = btr->database();
  if (!host) return eNoDatabase;
  OdString file = findReferenceFile(host, btr->pathName());
  if (file.isEmpty()) return eFileNotFound;
  OdDbDatabasePtr xdb(new OdDbDatabase(false));
  OdResult res = xdb->readFile(file);
  if (res != eOk) return res;
  OdDbObjectIdArray ids;
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(xdb->getModelSpaceId().openObject().get());
    if (ms.isNull()) return eInvalidInput;
    ms->getEntityIds(ids);
  }
  eraseContent(btr);
  if (!ids.isEmpty()) {
    OdDbIdMapping map;
    map.setDestDb(host);
    oddbSetXrefClonePrefix(btr->getName());
    res = host->wblockCloneObjects(ids, btr->objectId(), map, OdDb::kDrcXrefMangleName);
    oddbSetXrefClonePrefix(OdString());
    if (res != eOk) return res;
  }
  state().resolved.insert(btr->objectId());
  state().readTimes[btr->objectId()] = modificationTime(file);
  // The reference's own database stays with the host while it is loaded.
  xdb->impl()->xrefBlock = btr->objectId();
  host->impl()->xrefDatabases[btr->objectId().rawValue()] = xdb;
  return eOk;
}

void forget(const OdDbObjectId& id) {
  state().resolved.erase(id);
  state().readTimes.erase(id);
  if (OdDbDatabase* host = id.database()) host->impl()->xrefDatabases.erase(id.rawValue());
}

}  // namespace

bool oddbXrefIsResolved(const OdDbBlockTableRecord* pBlock) {
  return pBlock && state().resolved.count(pBlock->objectId()) != 0;
}

OdDbObjectId OdDbDatabase::xrefBlockId() const { return m_pImpl->xrefBlock; }

OdDbDatabase* OdDbBlockTableRecord::xrefDatabase(bool) const {
  // Only a reference that resolved has a database of its own here.
  OdDbDatabase* host = database();
  if (!host || !isFromExternalReference() || isUnloaded()) return nullptr;
  auto& dbs = host->impl()->xrefDatabases;
  auto it = dbs.find(objectId().rawValue());
  return it == dbs.end() ? nullptr : it->second.get();
}

OdResult OdDbXRefMan::attach(OdDbDatabase* pHostDb, const OdString& path, const OdString& blockName, bool overlay,
                             bool, const OdString&, OdDbObjectId& blockId) {
  blockId = OdDbObjectId();
  if (!pHostDb || path.isEmpty() || blockName.isEmpty()) return eInvalidInput;
  if (findReferenceFile(pHostDb, path).isEmpty()) return eFileNotFound;
  try {
    OdDbBlockTablePtr bt = pHostDb->getBlockTable(OdDb::kForWrite);
    if (bt->has(blockName)) return eInvalidInput;
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
    btr->setName(blockName);
    btr->setPathName(path);
    btr->setFlags(OdInt16(4 | (overlay ? 8 : 0)));
    blockId = bt->add(btr);
    bt->close();
    OdResult res = loadContent(btr.get());
    if (res != eOk) {
      btr->erase(true);
      blockId = OdDbObjectId();
      return res;
    }
  } catch (const OdError& e) {
    blockId = OdDbObjectId();
    return e.code();
  }
  return eOk;
}

OdResult OdDbXRefMan::redefine(OdDbBlockTableRecord* pBlock, OdDbDatabase*, const OdString& path,
                               const OdString& blockName, bool overlay, bool, const OdString&) {
  if (!pBlock || path.isEmpty()) return eInvalidInput;
  try {
    if (!blockName.isEmpty() && blockName.compareNoCase(pBlock->getName().c_str()) != 0) pBlock->setName(blockName);
    pBlock->setPathName(path);
    pBlock->setFlags(OdInt16((pBlock->flags() & ~8) | 4 | (overlay ? 8 : 0)));
    pBlock->setIsUnloaded(false);
    return loadContent(pBlock);
  } catch (const OdError& e) {
    return e.code();
  }
}

OdResult OdDbXRefMan::detach(OdDbBlockTableRecord* pBlock, bool) {
  if (!pBlock || !pBlock->isFromExternalReference()) return eInvalidInput;
  try {
    OdDbObjectIdArray refs;
    pBlock->getBlockReferenceIds(refs);
    for (const auto& id : refs) {
      OdDbObjectPtr r = id.openObject(OdDb::kForWrite);
      if (!r.isNull()) r->erase(true);
    }
    eraseContent(pBlock);
    forget(pBlock->objectId());
    pBlock->erase(true);
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbXRefMan::load(OdDbBlockTableRecord* pBlock, bool) {
  if (!pBlock || !pBlock->isFromExternalReference()) return eInvalidInput;
  try {
    pBlock->setIsUnloaded(false);
    return loadContent(pBlock);
  } catch (const OdError& e) {
    return e.code();
  }
}

OdResult OdDbXRefMan::unload(OdDbBlockTableRecord* pBlock, bool) {
  if (!pBlock || !pBlock->isFromExternalReference()) return eInvalidInput;
  try {
    eraseContent(pBlock);
    pBlock->setIsUnloaded(true);
    forget(pBlock->objectId());
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbXRefMan::loadAll(OdDbDatabase* pHostDb, bool, bool) {
  if (!pHostDb) return eInvalidInput;
  OdDbBlockTablePtr bt = pHostDb->getBlockTable();
  OdDbObjectIdArray ids;
  bt->getRecordIds(ids);
  bt->close();
  OdResult result = eOk;
  for (const auto& id : ids) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(id.openObject(OdDb::kForWrite).get());
    if (btr.isNull() || !btr->isFromExternalReference() || btr->isUnloaded()) continue;
    OdResult r = loadContent(btr.get());
    if (r != eOk && result == eOk) result = r;
  }
  return result;
}

OdResult OdDbXRefMan::bind(OdDbBlockTableRecord* pBlock, bool insertBind, bool) {
  if (!pBlock || !pBlock->isFromExternalReference()) return eInvalidInput;
  OdDbDatabase* db = pBlock->database();
  if (!db) return eNoDatabase;
  try {
    OdString prefix = pBlock->getName() + L"|";
    // The records the reference brought ("name|record") become the host's.
    const OdDbObjectId tables[] = {db->getLayerTableId(),     db->getLinetypeTableId(), db->getTextStyleTableId(),
                                   db->getDimStyleTableId(),  db->getBlockTableId(),    db->getViewTableId(),
                                   db->getUCSTableId(),       db->getRegAppTableId()};
    OdDbObjectIdArray brought;
    for (const auto& tid : tables) {
      OdDbSymbolTablePtr t = OdDbSymbolTable::cast(tid.openObject().get());
      if (t.isNull()) continue;
      OdDbObjectIdArray recs;
      t->getRecordIds(recs);
      for (const auto& rid : recs) {
        OdDbSymbolTableRecord* rec = oddbRaw<OdDbSymbolTableRecord>(rid);
        if (!rec || rid.isErased() || !rec->isDependent()) continue;
        OdString name = rec->getName();
        if (name.getLength() > prefix.getLength() && name.left(prefix.getLength()).compareNoCase(prefix.c_str()) == 0)
          brought.append(rid);
      }
    }
    if (!brought.isEmpty()) {
      OdResult r = hxdbBindSymbolTableRecords(db, brought, insertBind);
      if (r != eOk) return r;
    }
    pBlock->setFlags(OdInt16(pBlock->flags() & ~(4 | 8 | 16 | 32)));
    pBlock->setPathName(OdString());
    forget(pBlock->objectId());
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

bool OdDbXRefMan::fileChanged(const OdDbBlockTableRecord* pBlock) {
  if (!pBlock || !pBlock->isFromExternalReference()) return false;
  auto it = state().readTimes.find(pBlock->objectId());
  if (it == state().readTimes.end()) return false;
  OdString file = findReferenceFile(pBlock->database(), pBlock->pathName());
  return !file.isEmpty() && modificationTime(file) != it->second;
}

const OdDbXrefGraphNode* OdDbXrefGraph::xrefNode(int index) const {
  return index >= 0 && index < numNodes() ? &m_nodes[size_t(index)] : nullptr;
}

const OdDbXrefGraphNode* OdDbXrefGraph::findNode(const OdDbObjectId& btrId) const {
  for (const auto& n : m_nodes)
    if (n.m_btrId == btrId) return &n;
  return nullptr;
}

OdResult OdDbXrefGraph::getFrom(OdDbDatabase* pDb, OdDbXrefGraph& graph, bool includeGhosts) {
  graph.reset();
  if (!pDb) return eInvalidInput;
  OdDbBlockTablePtr bt = pDb->getBlockTable();
  OdDbObjectIdArray ids;
  bt->getRecordIds(ids);
  bt->close();
  for (const auto& id : ids) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(id.openObject().get());
    if (btr.isNull() || !btr->isFromExternalReference()) continue;
    OdDbObjectIdArray refs;
    btr->getBlockReferenceIds(refs);
    // Used directly when an insert of it lies outside every reference's
    // content; unreferenced ones count as the host's own.
    bool direct = refs.isEmpty();
    for (const auto& r : refs) {
      OdDbObjectPtr ins = r.openObject();
      OdDbBlockTableRecordPtr owner =
          ins.isNull() ? OdDbBlockTableRecordPtr() : OdDbBlockTableRecord::cast(ins->ownerId().openObject().get());
      if (!owner.isNull() && !owner->isFromExternalReference()) direct = true;
    }
    if (refs.isEmpty() && !includeGhosts) continue;
    OdDbXrefGraphNode node;
    node.m_btrId = id;
    node.m_name = btr->getName();
    node.m_status = btr->xrefStatus();
    node.m_flags = direct ? OdDbXrefGraphNode::kFirstLevel : 0;
    graph.m_nodes.push_back(node);
  }
  return eOk;
}
