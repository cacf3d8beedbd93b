// TRIM and EXTEND: the edge prompt, the object loop with its options, the
// undo history, and one pick's trim or extension.
#include "trimcmd.h"

#include <algorithm>
#include <memory>

#include "CommandTable.h"
#include "DbAttributeDefinition.h"
#include "DbDimension.h"
#include "DbLight.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "EntityHelpers.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxCmdManager.h"
#include "RxSelectSet.h"
#include "Win32Types.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"
#include "trimdimassoc.h"
#include "trimhatch.h"
#include "trimpreview.h"

DW_DEFINE_COMMAND_ENTRY(CHxTrimCmd, L"TRIMCMD")
DW_DEFINE_COMMAND_ENTRY(CHxExtendCmd, L"EXTENDCMD")

SHORT GetKeyState(int vk);

namespace {

const wchar_t* const kTrimMode = L"_:C:L:S:$:K:?:R-I-L-P-A-G-M-#";
const wchar_t* const kExtendMode = L"_:L:S:$:K:?:R-I-L-P-A-P-G-M-#";

bool shiftHeld() { return (GetKeyState(VK_SHIFT) & 0xFF00) != 0; }

bool isWord(const wchar_t* text, const wchar_t* word) { return text && OdString(text).iCompare(word) == 0; }

// Whether a class derives from the one registered under a name (false
// while no such class is registered).
bool isKindOfNamed(const OdRxObject* obj, const wchar_t* className) {
  for (OdRxClass* c = obj ? obj->isA() : nullptr; c; c = c->myParent())
    if (c->name() == className) return true;
  return false;
}

OdDbObjectId idOfName(const ads_name name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return OdDbObjectId();
  return id;
}

// The names of a set's members as object ids, in order.
OdDbObjectIdArray idsOf(const ads_name set) {
  OdDbObjectIdArray ids;
  long n = 0;
  if (hxedSSLength(set, &n) != RTNORM) return ids;
  for (long i = 0; i < n; ++i) {
    ads_name e;
    if (hxedSSName(set, OdInt32(i), e) != RTNORM) continue;
    OdDbObjectId id = idOfName(e);
    if (!id.isNull()) ids.push_back(id);
  }
  return ids;
}

// The running command of the family the callbacks belong to, or null.
CHxTrimCmd* currentTrimCommand() {
  RxCmdManager* m = RxCmdManager::instance();
  RxCommand* cmd = m ? m->currentCommand() : nullptr;
  if (!cmd) return nullptr;
  // Every command of the family derives from TRIM's command object.
  return dynamic_cast<CHxTrimCmd*>(cmd);
}

// A result buffer that ends the selection with ERRNO 2.
resbuf* endSelectionAnswer() {
  resbuf* rb = odutNewRb(RTENAME);
  rb->resval.rlname[0] = rb->resval.rlname[1] = 0;
  return rb;
}

// Asks one of the two settings; true with the keyword taken.
bool askSetting(const wchar_t* prompt, const wchar_t* keywords, wchar_t* answer) {
  hxedInitGet(0, keywords);
  return hxedGetKword(prompt, answer, 255) == RTNORM;
}

}  // namespace

// ---------------------------------------------------------------------------
// The implied-window tracker.

void CSSGetReactor::endGetPoint(int, const OdGePoint3d& pointOut, const OdString&) {
  if (!hasFirstCorner) {
    firstCorner = pointOut;
    hasFirstCorner = true;
  } else {
    secondCorner = pointOut;
    hasSecondCorner = true;
  }
}

void CSSGetReactor::endGetCorner(int status, const OdGePoint3d& first, const OdGePoint3d& second, const OdString&) {
  if (status != RTNORM) return;
  if (!hasFirstCorner) {
    firstCorner = first;
    hasFirstCorner = true;
  }
  secondCorner = second;
  hasSecondCorner = true;
}

// ---------------------------------------------------------------------------
// Construction.

CHxTrimCmd::CHxTrimCmd() {
  short v = 0;
  if (getSysVarShort(L"EDGEMODE", v) != RTNORM) v = 0;
  edgeMode = v;
  v = 0;
  if (getSysVarShort(L"PROJMODE", v) != RTNORM) v = 0;
  projMode = v;
  OdGeVector3d n = ucsXDir().crossProduct(ucsYDir());
  if (!n.isZeroLength()) n.normalize();
  else n = OdGeVector3d::kZAxis;
  ucsNormal = n;
  OdGePoint3d origin;
  getSysVarPoint3d(L"UCSORG", origin);
  ucsPlane.set(origin, ucsNormal);
  windowTracker = new CSSGetReactor;
}

CHxTrimCmd::~CHxTrimCmd() {
  delete windowTracker;
  windowTracker = nullptr;
  history.clear();
}

// ---------------------------------------------------------------------------
// The selection filter's answers.

bool CHxTrimCmd::isObjectRejected(const OdDbObjectId& id) {
  if (selectPhase != 0 && selectPhase != 2 && selectPhase != 3 && selectPhase != 5) return false;
  OdDbObjectPtr obj = id.openObject();
  if (obj.isNull()) return false;
  static OdRxClass* const* const classes[] = {&OdDbTrace::g_pDesc,       &OdDbPolyFaceMesh::g_pDesc,
                                              &OdDb3dSolid::g_pDesc,     &OdDbDimension::g_pDesc,
                                              &OdDbPoint::g_pDesc,       &OdDbSolid::g_pDesc,
                                              &OdDbFace::g_pDesc,        &OdDbPolygonMesh::g_pDesc,
                                              &OdDbLight::g_pDesc,       &OdDbAttributeDefinition::g_pDesc};
  for (OdRxClass* const* c : classes)
    if (*c && obj->isKindOf(*c)) return true;
  // Shapes are known once the drawing library has their class.
  return isKindOfNamed(obj.get(), L"OdDbShape");
}

void CHxTrimCmd::onSelectionAdded(const OdDbObjectIdArray&, const OdDbObjectIdArray&,
                                  const OdDbObjectIdArray& removed) {
  if ((selectPhase == 0 || selectPhase == 3) && !removed.isEmpty())
    hxutPrintf(ResText(25067, L"\n%d 个不是有效的边或选择方法。\n").load(), int(removed.size()));
}

void CHxTrimCmd::onSelectionAddFailed(int flags, void*, const OdDbObjectIdArray&, const OdDbObjectIdArray&, void*) {
  subSelectCancelled = 0;
  failedAddMode = flags;
}

void CHxTrimCmd::filterSelection(const ads_name set) {
  // The host consults the command's filter while the user selects; the
  // selections the command makes itself (automatic edges, the screen) are
  // checked here as well. Objects already taken out are not met again.
  if (!set || (set[0] == 0 && set[1] == 0)) return;
  OdDbObjectIdArray current = idsOf(set), removed;
  for (const OdDbObjectId& id : current) {
    if (!isObjectRejected(id)) continue;
    ads_name e;
    if (oddbGetAdsName(e, id) == eOk && hxedSSDel(e, set) == RTNORM) removed.push_back(id);
  }
  if (!removed.isEmpty()) onSelectionAdded(current, current, removed);
}

// ---------------------------------------------------------------------------
// History and Undo.

void CHxTrimCmd::pushHistory(const wchar_t* name, OdInt16 value) {
  TrimHistoryEntry e;
  if (isWord(name, L"Project") || isWord(name, L"Edge")) {
    e.name = name;
    e.value = value;
  }
  history.push_back(e);
  if (!noUndoMarks) markUndoStep();
}

void CHxTrimCmd::undoLast() {
  const wchar_t* allUndone = ResText(25053, L"\n命令已完全放弃。").load();
  if (history.isEmpty()) {
    hxutPrintf(L"%s", allUndone);
    return;
  }
  bool operationTaken = false;
  for (;;) {
    const TrimHistoryEntry e = history.last();
    if (e.name == L"Project") projMode = e.value;
    else if (e.name == L"Edge") edgeMode = e.value;
    else operationTaken = true;
    undoStep();
    history.removeLast();
    if (history.isEmpty()) {
      hxutPrintf(L"%s", allUndone);
      return;
    }
    const OdString& next = history.last().name;
    if (operationTaken && next != L"Project" && next != L"Edge") return;
  }
}

void CHxTrimCmd::setAreaColors() {
  short window = 150, crossing = 150;
  if (getSysVarShort(L"WINDOWAREACOLOR", window) != RTNORM) window = 150;
  savedWindowAreaColor = window;
  if (getSysVarShort(L"CROSSINGAREACOLOR", crossing) != RTNORM) crossing = 150;
  if (window != crossing) setSysVarShort(L"WINDOWAREACOLOR", crossing);
}

// ---------------------------------------------------------------------------
// The keyword callback.

resbuf* trimKeywordCallback(const wchar_t* text) {
  CHxTrimCmd* cmd = currentTrimCommand();
  if (!cmd) return nullptr;
  wchar_t answer[256] = {0};
  if (isWord(text, L"Project")) {
    const wchar_t* prompt =
        cmd->projMode == 0   ? ResText(25044, L"\n输入投影选项 [无(N)/UCS(U)/视图(V)] <无>: ").load()
        : cmd->projMode == 1 ? ResText(25045, L"\n输入投影选项 [无(N)/UCS(U)/视图(V)] <UCS>: ").load()
                             : ResText(25046, L"\n输入投影选项 [无(N)/UCS(U)/视图(V)] <视图>: ").load();
    OdString p(prompt);
    ResKeyword kw(35058, L"None Ucs View _None Ucs View");
    if (!askSetting(p.c_str(), kw.load(), answer)) return endSelectionAnswer();
    cmd->pushHistory(L"Project", OdInt16(cmd->projMode));
    cmd->projMode = isWord(answer, L"None") ? 0 : isWord(answer, L"Ucs") ? 1 : 2;
    setSysVarShort(L"PROJMODE", short(cmd->projMode));
    return nullptr;
  }
  if (isWord(text, L"Edge")) {
    OdString p(cmd->edgeMode == 1 ? ResText(25047, L"\n输入隐含边延伸模式 [延伸(E)/不延伸(N)] <延伸>: ").load()
                                  : ResText(25048, L"\n输入隐含边延伸模式 [延伸(E)/不延伸(N)] <不延伸>: ").load());
    ResKeyword kw(35059, L"Extend Noextend _Extend Noextend");
    if (!askSetting(p.c_str(), kw.load(), answer)) return endSelectionAnswer();
    cmd->pushHistory(L"Edge", OdInt16(cmd->edgeMode));
    cmd->edgeMode = isWord(answer, L"Extend") ? 1 : 0;
    setSysVarShort(L"EDGEMODE", short(cmd->edgeMode));
    return nullptr;
  }
  if (isWord(text, L"Undo")) {
    cmd->undoLast();
    return nullptr;
  }
  if (isWord(text, L"Crossing")) return nullptr;
  if (isWord(text, L"eRase")) {
    cmd->pushHistory(L"eRase", 0);
    RxSelectSet ss;
    ss.setRejectNonCurrentSpace(true);
    ss.setRejectPaperSpaceViewport(true);
    ss.setFilterLockedLayer(true, true);
    ss.setSubentity(true);
    hxedInitGet(8, nullptr);
    lmutads::setVar(L"PICKADD", short(1));
    int status = ss.userSelect(ResText(25049, L"\n选择要删除的对象或 <退出>: ").load(), nullptr);
    resbuf* answerRb = nullptr;
    if (status != RxSelectSet::kSelSetNormal) {
      cmd->subSelectCancelled = 1;
      answerRb = endSelectionAnswer();
    } else {
      OdDbObjectIdArray ids;
      ss.asIdArray(ids);
      for (const OdDbObjectId& id : ids) {
        OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
        if (!obj.isNull()) obj->erase();
      }
    }
    lmutads::setVar(L"PICKADD", short(0));
    return answerRb;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// One pick.

void CHxTrimCmd::trimObjects(OdDbObjectIdArray& edges, const ads_name set) {
  dropEdgesOnLayersOff(edges);
  extendOperation = 0;
  OdArray<TrimRecord*> records;
  collectTrimRecords(edges, set, records, false, nullptr);
  if (!records.isEmpty()) pushHistory(L"Trim", 0);
  for (TrimRecord* record : records) {
    DimAssocCaptureMap captures;
    captureDimAssocPoints(record->objectId, captures);
    OdDbObjectIdArray ids;
    performTrimRecord(*record, ids);
    reattachDimAssocPoints(ids, record->objectId, captures);
    if (std::find(edges.begin(), edges.end(), record->objectId) != edges.end())
      for (const OdDbObjectId& id : ids)
        if (std::find(edges.begin(), edges.end(), id) == edges.end()) edges.push_back(id);
    // The new pieces take the trimmed object's place in the draw order
    // through the host's draw-order service once it is there; until then
    // they follow the other objects of the space.
    deleteHatchTrim(record->hatchTrim);
    record->hatchTrim = nullptr;
    delete record;
  }
}

void CHxTrimCmd::extendObjects(OdDbObjectIdArray& edges, const ads_name set) {
  dropEdgesOnLayersOff(edges);
  extendOperation = 1;
  OdArray<ExtendRecord> records;
  collectExtendRecords(edges, set, records, false, nullptr);
  if (!records.isEmpty()) pushHistory(L"Extend", 0);
  for (const ExtendRecord& r : records) applyExtendRecord(r);
}

void CHxTrimCmd::processSelection(bool trimCommand, OdDbObjectIdArray& edges, ads_name ss) {
  ads_name single = {0, 0};
  bool one = false;
  if (edgesAreAll) {
    long n = 0;
    one = hxedSSLength(ss, &n) == RTNORM && n == 1 && hxedSSName(ss, 0, single) == RTNORM;
  }
  const bool shift = shiftHeld();
  const bool extend = trimCommand ? shift : !shift;
  if (edgesAreAll) {
    ads_name found = {0, 0};
    OdDbObjectIdArray autoEdges;
    if (trimCommand) {
      selectPhase = 2;
      installSSGetFilter();
      int r = extend ? (one ? autoExtendEdgesForObject(single, found, false) : autoEdgesInView(ss, found, false))
                     : (one ? autoTrimEdgesForObject(single, found, false) : autoTrimEdgesForObjects(ss, found, false));
      if (r == RTNORM) {
        filterSelection(found);
        autoEdges = idsOf(found);
      }
      if (found[0] || found[1]) hxedSSFree(found);
      removeSSGetFilter();
    } else {
      selectPhase = 5;
      installSSGetFilter();
      RxSelectSet screen;
      screen.screenSelect(nullptr, false, false);
      ads_name held;
      screen.asAdsName(held);
      filterSelection(held);
      screen.updateObjIds();
      screen.asIdArray(autoEdges);
      removeSSGetFilter();
    }
    if (autoEdges.isEmpty()) {
      hxedSSFree(ss);
      return;
    }
    edges = autoEdges;
  }
  if (extend) extendObjects(edges, ss);
  else trimObjects(edges, ss);
  hxedSSFree(ss);
}

// ---------------------------------------------------------------------------
// The run.

int CHxTrimCmd::run(bool trimCommand) {
  OdString settings = formatSettings();
  OdString ask(trimCommand ? ResText(25054, L"\n选择剪切边...\n").load() : ResText(25068, L"\n选择边界的边...\n").load());
  if (lmutads::isCalledLispOrArx()) {
    hxedPrompt(settings.c_str());
    hxedPrompt(ask.c_str());
  } else {
    hxutPrintf(L"%s", settings.c_str());
    hxutPrintf(L"%s", ask.c_str());
  }

  // The edges.
  RxSelectSet edgeSet;
  edgeSet.setRejectNonCurrentSpace(true);
  edgeSet.setRejectPaperSpaceViewport(true);
  edgeSet.setSubentity(true);
  edgeSet.setNoPromptInReactor(true);
  edgeSet.SetViewportEntity(true);
  if (!trimCommand) hxedInitGet(8, nullptr);
  selectPhase = trimCommand ? 0 : 3;
  installSSGetFilter();
  int edgeStatus = edgeSet.userSelect(ResText(25055, L"选择对象或 <全部选择>: ").load(), nullptr);
  if (edgeStatus == RxSelectSet::kSelSetCancel || edgeStatus == RxSelectSet::kSelSetRejected) {
    removeSSGetFilter();
    return edgeStatus;
  }
  OdDbObjectIdArray edges;
  if (edgeStatus == RxSelectSet::kSelSetEmpty) {
    edgesAreAll = 1;
  } else {
    edgesAreAll = 0;
    ads_name held;
    edgeSet.asAdsName(held);
    filterSelection(held);
    edgeSet.updateObjIds();
    edgeSet.asIdArray(edges);
    edHighlightIds(edges, true);
  }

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

  beginUndoBlock(nullptr);
  short savedPickAdd = 0;
  if (getSysVarShort(L"PICKADD", savedPickAdd) != RTNORM) savedPickAdd = 0;
  setSysVarShort(L"PICKADD", 0);
  HxApDocument* doc = hxDocManagerPtr() ? hxDocManagerPtr()->curDocument() : nullptr;
  if (doc && doc->inputPointManager()) doc->inputPointManager()->addInputContextReactor(windowTracker);
  setAreaColors();

  for (;;) {
    selectPhase = trimCommand ? 1 : 4;
    OdString keywords(trimCommand
                          ? ResKeyword(35061, L"Fence Project Edge Undo Crossing eRase _Fence Project Edge Undo Crossing eRase").load()
                          : ResKeyword(35060, L"Fence Project Edge Undo Crossing _Fence Project Edge Undo Crossing").load());
    ads_name ss = {0, 0};
    windowTracker->clear();
    int rs;
    if (trimCommand && lmutads::isCalledLispOrArx()) {
      rs = hxedSSGet(kTrimMode, prompts, keywords.c_str(), nullptr, ss);
    } else {
      CTrimExtendPreview preview(this, trimCommand, edges, edgesAreAll != 0);
      preview.windowTracker = windowTracker;
      rs = trimCommand ? selectWithPreview(kTrimMode, prompts, keywords.c_str(), nullptr, ss, false, true, &preview)
                       : hxedSSGet(kExtendMode, prompts, keywords.c_str(), nullptr, ss, &preview);
    }
    if (rs == RTNONE || rs == RTCAN) break;
    if (rs == RTERROR) {
      short err = 0;
      getSysVarShort(L"ERRNO", err);
      if (err == 52) break;
      if (err == 2) {
        if (subSelectCancelled) break;
        continue;
      }
      if (err != 0) continue;
      // Nothing found by a pick on empty space or a dragged window: a
      // crossing selection between the window's corners.
      if (!windowTracker->hasFirstCorner || !windowTracker->hasSecondCorner) {
        if (!trimCommand) hxutPrintf(L"%s", ResText(25056, L"\n窗交窗口中未包括任何对象。\n").load());
        continue;
      }
      double a[3] = {windowTracker->firstCorner.x, windowTracker->firstCorner.y, windowTracker->firstCorner.z};
      double b[3] = {windowTracker->secondCorner.x, windowTracker->secondCorner.y, windowTracker->secondCorner.z};
      hxdbWcs2Ucs(a, a, false);
      hxdbWcs2Ucs(b, b, false);
      if (failedAddMode == 7) continue;
      rs = hxedSSGet(L"C", a, b, nullptr, ss);
      bool outsideWorkSet = (failedAddMode == 2 || failedAddMode == 3) && lmutads::isRefEditting() &&
                            rs == RTNORM && !lmutads::isObjInWorkset(ss, 0);
      if (rs != RTNORM || outsideWorkSet) {
        if (rs == RTNORM) hxedSSFree(ss);
        hxutPrintf(L"%s", ResText(25056, L"\n窗交窗口中未包括任何对象。\n").load());
        continue;
      }
    } else if (rs != RTNORM) {
      continue;
    }
    processSelection(trimCommand, edges, ss);
  }

  setSysVarShort(L"PICKADD", savedPickAdd);
  removeSSGetFilter();
  endUndoBlock();
  hxedSSSetKwordCallbackPtr(savedKeyword);
  hxedSSSetOtherCallbackPtr(savedOther);
  edHighlightIds(edges, false);
  if (doc && doc->inputPointManager()) doc->inputPointManager()->removeInputContextReactor(windowTracker);
  setSysVarShort(L"WINDOWAREACOLOR", savedWindowAreaColor);
  return trimCommand ? RTNONE : edgeStatus;
}

int CHxTrimCmd::execute() { return run(true); }

int CHxExtendCmd::execute() { return run(false); }

// ---------------------------------------------------------------------------
// The export.

extern "C" void extrimEx(const ads_name edge, const ads_name set) {
  CHxTrimCmd cmd;
  cmd.noUndoMarks = true;
  OdDbObjectId id = idOfName(edge);
  if (id.isNull()) return;
  OdDbObjectIdArray edges;
  edges.push_back(id);
  cmd.trimObjects(edges, set);
}
