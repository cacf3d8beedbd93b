// BTRIM and BEXTEND: nested edge picks, the object loop, and the layers
// unlocked for the run.
#include "btrimcmd.h"

#include "CommandTable.h"
#include "DbBlockReference.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "DbSymbolTable.h"
#include "EntityHelpers.h"
#include "GeMatrix3d.h"
#include "ResText.h"
#include "Win32Types.h"
#include "hxed.h"

DW_DEFINE_COMMAND_ENTRY(CHxBExtendCmd, L"BEXTENDCMD")
DW_DEFINE_COMMAND_ENTRY(CHxBTrimCmd, L"BTRIMCMD")

SHORT GetKeyState(int vk);

namespace {

bool shiftHeld() { return (GetKeyState(VK_SHIFT) & 0xFF00) != 0; }

bool contains(const OdDbObjectIdArray& ids, const OdDbObjectId& id) {
  for (const OdDbObjectId& x : ids)
    if (x == id) return true;
  return false;
}

}  // namespace

CHxBExtendCmd::CHxBExtendCmd() = default;

void CHxBExtendCmd::unlockLayers() {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  OdDbDatabase* db = services ? services->workingDatabase() : nullptr;
  if (!db) return;
  OdDbLayerTablePtr table = OdDbLayerTable::cast(db->getLayerTableId().openObject().get());
  if (table.isNull()) return;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(it->getRecordId().openObject(OdDb::kForWrite).get());
    if (layer.isNull() || !layer->isLocked() || !layer->isInUse()) continue;
    layer->setIsLocked(false);
    unlockedLayers.push_back(layer->objectId());
  }
}

CHxBExtendCmd::~CHxBExtendCmd() { restoreDrawing(); }

void CHxBExtendCmd::restoreDrawing() {
  for (const OdDbObjectId& id : tempEdgeCopies) {
    OdDbObjectPtr copy = id.openObject(OdDb::kForWrite);
    if (!copy.isNull()) copy->erase();
  }
  tempEdgeCopies.clear();
  for (const OdDbObjectId& id : unlockedLayers) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(id.openObject(OdDb::kForWrite).get());
    if (!layer.isNull()) layer->setIsLocked(true);
  }
  unlockedLayers.clear();
}

int CHxBExtendCmd::selectEdges(bool trimCommand, OdDbObjectIdArray& edges) {
  tempEdgeCopies.clear();
  OdString prompt(trimCommand ? ResText(27579, L"\n选择剪切边：").load() : ResText(27580, L"\n选择延伸边：").load());
  OdDbObjectIdArray picked;
  int r;
  for (;;) {
    ads_name entity;
    ads_point point;
    ads_matrix xform;
    resbuf* containers = nullptr;
    r = hxedNEntSelP(prompt.c_str(), entity, point, 0, xform, &containers);
    if (r == RTNORM) {
      OdDbObjectId id;
      if (oddbGetObjectId(id, entity) == eOk && !id.isNull() && !contains(picked, id)) {
        picked.push_back(id);
        OdDbObjectId edgeId = id;
        if (containers) {
          OdDbEntityPtr nested = OdDbEntity::cast(id.openObject().get());
          OdDbEntityPtr copy = nested.isNull() ? OdDbEntityPtr() : OdDbEntity::cast(nested->clone().get());
          if (!copy.isNull()) {
            OdGeMatrix3d m;
            m.setCoordSystem(OdGePoint3d(xform[0][3], xform[1][3], xform[2][3]),
                             OdGeVector3d(xform[0][0], xform[1][0], xform[2][0]),
                             OdGeVector3d(xform[0][1], xform[1][1], xform[2][1]),
                             OdGeVector3d(xform[0][2], xform[1][2], xform[2][2]));
            copy->transformBy(m);
            OdDbObjectId copyId = appendToCurrentSpace(copy, nullptr, true);
            if (!copyId.isNull()) {
              edgeId = copyId;
              tempEdgeCopies.push_back(copyId);
            }
          }
        }
        ads_name shown;
        if (oddbGetAdsName(shown, edgeId) == eOk) hxedRedraw(shown, 3);
        edges.push_back(edgeId);
      }
      if (containers) odutRelRb(containers);
      continue;
    }
    if (containers) odutRelRb(containers);
    if (r == RTERROR) {
      short err = 0;
      getSysVarShort(L"ERRNO", err);
      if (err == 7) continue;
      break;
    }
    if (r == RTCAN) edHighlightIds(edges, false);
    break;
  }
  return r;
}

void CHxBExtendCmd::objectLoop(bool trimCommand, OdDbObjectIdArray& edges) {
  HxSSCallback savedKeyword = nullptr, savedOther = nullptr;
  hxedSSGetKwordCallbackPtr(&savedKeyword);
  hxedSSGetOtherCallbackPtr(&savedOther);
  hxedSSSetKwordCallbackPtr(&trimKeywordCallback);
  hxedSSSetOtherCallbackPtr(&trimKeywordCallback);
  OdString addPrompt(trimCommand
                         ? ResText(25043, L"\n选择要修剪的对象，或按住 SHIFT 键选择要延伸的对象，或\n[栏选(F)/窗交(C)/投影(P)/边(E)/删除(R)/放弃(U)]: ").load()
                         : ResText(25052, L"\n选择要延伸的对象，或按住 SHIFT 键选择要修剪的对象，或\n[栏选(F)/窗交(C)/投影(P)/边(E)/放弃(U)]: ").load());
  OdString removePrompt(ResText(25051, L"删除对象").load());
  const wchar_t* prompts[2] = {addPrompt.c_str(), removePrompt.c_str()};
  installSSGetFilter();
  short savedPickAdd = 0;
  getSysVarShort(L"PICKADD", savedPickAdd);
  setSysVarShort(L"PICKADD", 0);
  OdString keywords(trimCommand
                        ? ResKeyword(35061, L"Fence Project Edge Undo Crossing eRase _Fence Project Edge Undo Crossing eRase").load()
                        : ResKeyword(35060, L"Fence Project Edge Undo Crossing _Fence Project Edge Undo Crossing").load());
  for (;;) {
    hxedInitGet(0, keywords.c_str());
    selectPhase = 4;
    ads_name ss = {0, 0};
    int rs = hxedSSGet(L"_:L:S:$:K:?:R-I-L-P-A-P-G-M-#", prompts, keywords.c_str(), nullptr, ss);
    if (rs == RTCAN || rs == RTNONE) break;
    if (rs == RTERROR) {
      short err = 0;
      getSysVarShort(L"ERRNO", err);
      if (err == 0) {
        hxutPrintf(L"%s", ResText(25056, L"\n窗交窗口中未包括任何对象。\n").load());
        continue;
      }
      if (err == 2) {
        if (subSelectCancelled) break;
        continue;
      }
      if (err == 52) break;
      continue;
    }
    if (rs != RTNORM) continue;
    // The copies of nested edges are not objects of the drawing: trimming
    // or extending one would leave its pieces behind when the copies go.
    for (const OdDbObjectId& id : tempEdgeCopies) {
      ads_name e;
      if (oddbGetAdsName(e, id) == eOk) hxedSSDel(e, ss);
    }
    long n = 0;
    if (hxedSSLength(ss, &n) == RTNORM && n > 0) {
      const bool trim = shiftHeld() ? !trimCommand : trimCommand;
      if (trim) trimObjects(edges, ss);
      else extendObjects(edges, ss);
    }
    hxedSSFree(ss);
  }
  setSysVarShort(L"PICKADD", savedPickAdd);
  removeSSGetFilter();
  hxedSSSetKwordCallbackPtr(savedKeyword);
  hxedSSSetOtherCallbackPtr(savedOther);
}

int CHxBExtendCmd::runBoundary(bool trimCommand) {
  // One undo block holds the whole run: the unlocking, the copies of
  // nested edges, the changes, the erasing of the copies and the locking
  // again, so that U takes it all back at once.
  beginUndoBlock(nullptr);
  unlockLayers();
  OdDbObjectIdArray edges;
  int r = selectEdges(trimCommand, edges);
  if (r != RTCAN && !edges.isEmpty()) {
    objectLoop(trimCommand, edges);
    edHighlightIds(edges, false);
  }
  restoreDrawing();
  endUndoBlock();
  if (r == RTCAN) return RTCAN;
  return edges.isEmpty() ? RTERROR : RTNORM;
}

int CHxBExtendCmd::execute() { return runBoundary(false); }

int CHxBTrimCmd::execute() { return runBoundary(true); }
