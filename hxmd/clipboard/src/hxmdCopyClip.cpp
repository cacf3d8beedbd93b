// COPYCLIP, CUTCLIP, COPYBASE and COPYLINK: the objects written into a
// temporary drawing, and the clipboard given a record that names it.
#include <algorithm>
#include <cstring>
#include <cwctype>

#include "AfxOle.h"
#include "CLmClipboard.h"
#include "CLmSystem.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSortentsTable.h"
#include "DbXline.h"
#include "GeExtents3d.h"
#include "HxApDocManager.h"
#include "HxDbCustomOsnap.h"
#include "HxEdHostWindows.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxmdClipboardCmds.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"

namespace {

// More objects than this get pictures only for the programs that take them.
const unsigned kManyObjects = 3000;

HostClipboardManager* clipboardManager() {
  CLmSystem* sys = CLmSystem::instance();
  HostClipboardManager* manager = nullptr;
  if (!sys || !sys->functionTable()->has(HX_CLIPBOARD_MANAGER_KEY)) return nullptr;
  sys->functionTable()->get(HX_CLIPBOARD_MANAGER_KEY, manager);
  return manager;
}

OdDbDatabase* workingDatabase() { return oddbHostApplicationServices()->workingDatabase(); }

// World to eye coordinates of the current view: its direction and twist.
OdGeMatrix3d viewMatrix() {
  double dir[3] = {0, 0, 1};
  resbuf rb{};
  if (hxedGetVar(L"VIEWDIR", &rb) == RTNORM && (rb.restype == RT3DPOINT || rb.restype == RTPOINT))
    for (int i = 0; i < 3; ++i) dir[i] = rb.resval.rpoint[i];
  OdGeVector3d direction(dir[0], dir[1], dir[2]);
  if (direction.isZeroLength()) return OdGeMatrix3d();
  OdGeMatrix3d m = OdGeMatrix3d::worldToPlane(direction.normal());
  double twist = hxedGetVarR(L"VIEWTWIST", 0.0);
  if (twist != 0.0) m = OdGeMatrix3d::rotation(-twist, OdGeVector3d::kZAxis) * m;
  return m;
}

// Removes the members on locked layers and makes the rest the pickfirst
// set again.
void restorePickfirst(const ads_name set) {
  OdInt32 length = 0;
  hxedSSLength(set, &length);
  OdDbObjectId lastLayer;
  bool lastLocked = false;
  for (OdInt32 i = length - 1; i >= 0; --i) {
    ads_name ent;
    OdDbObjectId id;
    if (hxedSSName(set, i, ent) != RTNORM || oddbGetObjectId(id, ent) != eOk) continue;
    OdDbObjectPtr object = id.openObject();
    OdDbEntity* entity = OdDbEntity::cast(object.get()).get();
    if (!entity) continue;
    if (entity->layerId() != lastLayer) {
      lastLayer = entity->layerId();
      OdDbObjectPtr layer = lastLayer.openObject();
      OdDbLayerTableRecord* record = OdDbLayerTableRecord::cast(layer.get()).get();
      lastLocked = record && record->isLocked();
    }
    if (lastLocked) hxedSSDel(ent, set);
  }
  hxedSSLength(set, &length);
  if (length > 0) hxedSSSetFirst(set, nullptr);
  hxedSSFree(set);
}

// The pickfirst set before a copy, given back after it.
class PickfirstKeeper {
 public:
  PickfirstKeeper() {
    resbuf* grip = nullptr;
    resbuf* pick = nullptr;
    if (hxedSSGetFirst(&grip, &pick) == RTNORM && pick && pick->restype == RTPICKS) {
      m_name[0] = pick->resval.rlname[0];
      m_name[1] = pick->resval.rlname[1];
      m_kept = true;
    }
    if (grip) odutRelRb(grip);
    // The set stays alive for the restore; only the list goes.
    if (pick) {
      pick->restype = RTNONE;
      odutRelRb(pick);
    }
  }
  ~PickfirstKeeper() {
    if (m_kept) restorePickfirst(m_name);
  }
  PickfirstKeeper(const PickfirstKeeper&) = delete;
  PickfirstKeeper& operator=(const PickfirstKeeper&) = delete;

 private:
  ads_name m_name = {0, 0};
  bool m_kept = false;
};

// Points of a copied dimension that no longer stand on geometry of the
// copy lose their tie.
void detachCopiedDimAssociations(OdDbDatabase* db) {
  OdDbObjectPtr msObject = db->getModelSpaceId().openObject();
  OdDbBlockTableRecord* ms = OdDbBlockTableRecord::cast(msObject.get()).get();
  if (!ms) return;
  OdDbObjectIdArray ids;
  ms->getEntityIds(ids);
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr object = id.openObject();
    if (!OdDbDimension::cast(object.get()).get() || object->extensionDictionary().isNull()) continue;
    OdDbObjectPtr dictObject = object->extensionDictionary().openObject();
    OdDbDictionary* dict = OdDbDictionary::cast(dictObject.get()).get();
    if (!dict) continue;
    OdDbObjectId assocId = dict->getAt(kOdDbDimAssocKey);
    if (assocId.isNull() || assocId.isErased()) continue;
    OdDbObjectPtr assocObject = assocId.openObject(OdDb::kForWrite);
    OdDbDimAssoc* assoc = OdDbDimAssoc::cast(assocObject.get()).get();
    if (!assoc) continue;
    for (int i = 0; i < 4; ++i) {
      OdDbOsnapPointRefPtr ref = assoc->pointRef(i);
      if (ref.isNull()) continue;
      OdDbFullSubentPath path;
      ref->getIdPath(path);
      bool holds = !path.objectIds().isEmpty();
      for (const OdDbObjectId& p : path.objectIds())
        if (p.isNull() || p.isErased() || p.database() != db) holds = false;
      if (!holds) assoc->removePointRef(i);
    }
  }
}

}  // namespace

unsigned long long hxmdCurrentDrawingViewId() {
  // The console shows every drawing in one view window: the drawing is
  // part of what identifies its view.
  auto view = reinterpret_cast<uintptr_t>(hxedGetHxadDwgView());
  auto doc = reinterpret_cast<uintptr_t>(hxDocManagerPtr() ? hxDocManagerPtr()->curDocument() : nullptr);
  return (static_cast<unsigned long long>(view) * 1000003ULL) ^ static_cast<unsigned long long>(doc);
}

void markRunningProcesses(const std::wstring* names, bool* running, int count) {
  for (int i = 0; i < count; ++i) running[i] = false;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (!snapshot || snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    for (int i = 0; i < count; ++i)
      if (!running[i] && OdString(entry.szExeFile).iCompare(names[i].c_str()) == 0) running[i] = true;
  CloseHandle(snapshot);
}

bool clipboardExtents(const OdDbObjectIdArray& ids, const OdGeMatrix3d& matrix, OdGePoint3d& minimum,
                      OdGePoint3d& maximum) {
  bool identity = matrix.isEqualTo(OdGeMatrix3d());
  OdGeExtents3d result, world;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr object = id.openObject();
    OdDbEntity* entity = OdDbEntity::cast(object.get()).get();
    if (!entity) continue;
    auto addPoint = [&](OdGePoint3d p) {
      if (!identity) p.transformBy(matrix);
      result.addPoint(p);
    };
    if (OdDbLine* line = OdDbLine::cast(entity).get()) {
      addPoint(line->startPoint());
      addPoint(line->endPoint());
      continue;
    }
    if (OdDbXline* xline = OdDbXline::cast(entity).get()) {
      addPoint(xline->basePoint());
      continue;
    }
    if (OdDbRay* ray = OdDbRay::cast(entity).get()) {
      addPoint(ray->basePoint());
      continue;
    }
    if (!identity && ids.size() < 100 &&
        (entity->isA() == OdDbPolyline::desc() || entity->isA() == OdDbArc::desc() ||
         entity->isA() == OdDbCircle::desc())) {
      OdDbEntityPtr copy;
      OdGeExtents3d e;
      if (entity->getTransformedCopy(matrix, copy) == eOk && !copy.isNull() && copy->getGeomExtents(e) == eOk &&
          e.isValidExtents()) {
        result.addExt(e);
        continue;
      }
    }
    OdGeExtents3d e;
    if (entity->getGeomExtents(e) == eOk && e.isValidExtents()) world.addExt(e);
  }
  if (world.isValidExtents()) {
    OdGePoint3d lo = world.minPoint(), hi = world.maxPoint();
    for (int corner = 0; corner < 8; ++corner) {
      OdGePoint3d p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
      if (!identity) p.transformBy(matrix);
      result.addPoint(p);
    }
  }
  if (!result.isValidExtents()) return false;
  minimum = result.minPoint();
  maximum = result.maxPoint();
  return true;
}

OdGePoint3d defaultClipboardBasePoint(OdDbDatabase* db, const OdDbObjectIdArray& ids, bool upperLeft) {
  OdGeMatrix3d matrix = viewMatrix();
  OdGePoint3d lo, hi;
  if (!clipboardExtents(ids, matrix, lo, hi)) return OdGePoint3d::kOrigin;
  OdGePoint3d corner(lo.x, upperLeft ? hi.y : lo.y, lo.z);
  corner.transformBy(matrix.inverse());
  double wcs[3] = {corner.x, corner.y, corner.z}, ucs[3] = {corner.x, corner.y, corner.z};
  hxdbWcs2Ucs(wcs, ucs, false);
  // The point lies at the drawing's elevation in the UCS.
  return OdGePoint3d(ucs[0], ucs[1], db ? db->getELEVATION() : ucs[2]);
}

// Pictures are drawn by the host's preview service ("key_PreviewService");
// this host has none, so no picture is made and the copy goes on.
bool CCopyClipboardCommand::renderBitmap(COleDataSource*, const OdDbObjectIdArray&) { return false; }

void* CCopyClipboardCommand::cacheEnhMetafile(COleDataSource*, const OdDbObjectIdArray&) { return nullptr; }

void* CCopyClipboardCommand::cacheMetafilePicture(COleDataSource*, const OdDbObjectIdArray&) { return nullptr; }

bool CCopyClipboardCommand::copyToClipboard(const OdDbObjectIdArray& ids, const OdGePoint3d& basePoint,
                                            std::wstring& outPath, bool wblockSelection) {
  if (ids.isEmpty() || !m_db) return false;
  HxDbDisableCheckSaveVeto noVeto;
  HostClipboardManager* manager = clipboardManager();
  outPath = manager ? manager->tempDrawingPath() : std::wstring();
  // A path the clipboard record cannot hold whole fails the copy.
  if (outPath.empty() || outPath.size() > kHxClipboardRecordMaxPath) return false;
  if (wblockSelection) {
    OdDbDatabasePtr copy;
    if (m_db->wblock(copy, ids, basePoint) != eOk || copy.isNull()) return false;
    detachCopiedDimAssociations(copy.get());
    if (OdDbDatabase* current = workingDatabase()) copy->setMSLTSCALE(current->getMSLTSCALE());
    copy->setLWDISPLAY(false);
    if (copy->writeFile(OdString(outPath.c_str()), OdDb::kDwg, OdDb::vAC24, false) != eOk) return false;
  } else if (m_db->writeFile(OdString(outPath.c_str()), OdDb::kDwg, OdDb::vAC24, false) != eOk) {
    return false;
  }
  COleDataSource source;
  source.Empty();
  if (ids.size() <= kManyObjects) {
    const std::wstring corel[] = {L"CorelPP.exe"};
    bool running[1];
    markRunningProcesses(corel, running, 1);
    if (running[0])
      cacheMetafilePicture(&source, ids);
    else
      cacheEnhMetafile(&source, ids);
    renderBitmap(&source, ids);
  } else {
    const std::wstring programs[] = {L"WINWORD.EXE", L"MSPAINT.EXE", L"EXCEL.EXE",    L"POWERPNT.EXE",
                                     L"wps.exe",     L"soffice.exe", L"CorelDRW.exe", L"CorelPP.exe"};
    bool running[8];
    markRunningProcesses(programs, running, 8);
    if (running[7]) {
      cacheMetafilePicture(&source, ids);
      renderBitmap(&source, ids);
    } else if (running[0] || running[2] || running[3] || running[4] || running[5] || running[6]) {
      cacheEnhMetafile(&source, ids);
      renderBitmap(&source, ids);
    } else if (running[1]) {
      renderBitmap(&source, ids);
    }
  }
  HxClipboardDrawingRecord record;
  record.path = outPath;
  record.basePoint[0] = basePoint.x;
  record.basePoint[1] = basePoint.y;
  record.basePoint[2] = basePoint.z;
  record.sourceView = hxmdCurrentDrawingViewId();
  record.threadId = GetCurrentThreadId();
  HGLOBAL block = GlobalAlloc(GHND, kHxClipboardRecordSize);
  if (!block) return false;
  bool encoded = hxEncodeClipboardRecord(record, static_cast<unsigned char*>(GlobalLock(block)));
  GlobalUnlock(block);
  if (!encoded) {
    GlobalFree(block);
    return false;
  }
  source.CacheGlobalData(CLIPFORMAT(RegisterClipboardFormatW(HX_DRAWING_CLIPBOARD_FORMAT)), block);
  source.SetClipboard();
  Sleep(1);
  COleDataSource::FlushClipboard();
  return true;
}

bool CCopyClipboardCommand::copySelection(int mode) {
  if (!m_db) return false;
  OdGePoint3d base;
  if (mode == 2) {
    hxedInitGet(RSG_NONULL, nullptr);
    ResText prompt(32131, L"指定基点:");
    ads_point p = {0, 0, 0};
    if (hxedGetPoint(nullptr, prompt.load(), p) != RTNORM) return false;
    base.set(p[0], p[1], p[2]);
  }
  resbuf* filter = nullptr;
  if (hxedGetVarI(L"BLOCKEDITOR", 0) == 1) {
    // The authoring objects of the block editor stay out of a copy.
    static const wchar_t* const kAuthoring[] = {
        L"ALIGNMENTPARAMETERENTITY", L"BASEPOINTPARAMETERENTITY", L"FLIPPARAMETERENTITY",
        L"LINEARPARAMETERENTITY",    L"LOOKUPPARAMETERENTITY",    L"POINTPARAMETERENTITY",
        L"POLARPARAMETERENTITY",     L"ROTATIONPARAMETERENTITY",  L"VISIBILITYPARAMETERENTITY",
        L"XYPARAMETERENTITY",        L"ALIGNMENTGRIPENTITY",      L"FLIPGRIPENTITY",
        L"LINEARGRIPENTITY",         L"LOOKUPGRIPENTITY",         L"POLARGRIPENTITY",
        L"ROTATIONGRIPENTITY",       L"VISIBILITYGRIPENTITY",     L"XYGRIPENTITY",
        L"ARRAYACTIONENTITY",        L"FLIPACTIONENTITY",         L"LOOKUPACTIONENTITY",
        L"MOVEACTIONENTITY",         L"POLARSTRETCHACTIONENTITY", L"ROTATEACTIONENTITY",
        L"SCALEACTIONENTITY",        L"STRETCHACTIONENTITY"};
    filter = odutBuildList(-4, L"<NOT", -4, L"<OR", 0);
    resbuf* tail = filter;
    while (tail && tail->rbnext) tail = tail->rbnext;
    for (const wchar_t* name : kAuthoring) {
      tail->rbnext = odutBuildList(RTDXF0, name, 0);
      tail = tail->rbnext;
    }
    tail->rbnext = odutBuildList(-4, L"OR>", -4, L"NOT>", 0);
  }
  hxutPrintf(L"\n");
  ads_name set = {0, 0};
  OdDbObjectIdArray ids;
  if (hxedSSGet(L"_:L:C:P", nullptr, nullptr, filter, set) == RTNORM) {
    OdInt32 length = 0;
    hxedSSLength(set, &length);
    for (OdInt32 i = 0; i < length; ++i) {
      ads_name ent;
      OdDbObjectId id;
      if (hxedSSName(set, i, ent) == RTNORM && oddbGetObjectId(id, ent) == eOk) ids.append(id);
    }
    hxedSSFree(set);
  }
  if (filter) odutRelRb(filter);
  std::reverse(ids.begin(), ids.end());
  {
    OdDbObjectPtr spaceObject = m_db->currentSpaceId().openObject();
    if (OdDbBlockTableRecord* space = OdDbBlockTableRecord::cast(spaceObject.get()).get()) {
      OdDbSortentsTablePtr order = space->getSortentsTable(OdDb::kForRead, false);
      if (!order.isNull()) order->getRelativeDrawOrder(ids);
    }
  }
  if (ids.isEmpty()) return false;
  if (mode == 0 || mode == 1) base = defaultClipboardBasePoint(m_db, ids, false);
  std::wstring path;
  if (!copyToClipboard(ids, base, path, true)) return false;
  m_db->setDBMOD(OdInt16(m_db->getDBMOD() | 1));
  if (mode == 1)
    for (int i = int(ids.size()) - 1; i >= 0; --i) {
      OdDbObjectPtr object = ids[unsigned(i)].openObject(OdDb::kForWrite);
      if (!object.isNull()) object->erase(true);
    }
  return true;
}

bool CCopyClipboardCommand::copyModelSpace() {
  if (!m_db) return false;
  hxedPostRegenAll();
  OdDbObjectPtr msObject = m_db->getModelSpaceId().openObject();
  OdDbBlockTableRecord* ms = OdDbBlockTableRecord::cast(msObject.get()).get();
  if (!ms) return false;
  OdDbObjectIdArray ids;
  ms->getEntityIds(ids);
  if (ids.isEmpty()) return true;
  std::wstring path;
  return copyToClipboard(ids, defaultClipboardBasePoint(m_db, ids, false), path, false);
}

void hxmdCmdCopyclip() {
  OdDbDatabase* db = workingDatabase();
  if (!db) return;
  PickfirstKeeper keeper;
  CCopyClipboardCommand(db).copySelection(0);
}

void hxmdCmdCutclip() {
  if (OdDbDatabase* db = workingDatabase()) CCopyClipboardCommand(db).copySelection(1);
}

void hxmdCmdCopybase() {
  OdDbDatabase* db = workingDatabase();
  if (!db) return;
  PickfirstKeeper keeper;
  CCopyClipboardCommand(db).copySelection(2);
}

void hxmdCmdCopylink() {
  if (OdDbDatabase* db = workingDatabase()) CCopyClipboardCommand(db).copyModelSpace();
}
