#include "hxmdAssocWatchers.h"

#include <algorithm>
#include <cwctype>

#include "DbDatabase.h"
#include "DbDimAssoc.h"
#include "DbSubentId.h"
#include "HxApDocManager.h"
#include "RxClass.h"
#include "hxed.h"
#include "hxmdDimAssocRules.h"
#include "hxmdOsnapEval.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxadDimAssocWatcherPE, OdDbEvalWatcherPE)

namespace {

OdDbDatabase* workingDatabase() {
  HxApDocManager* manager = hxDocManagerPtr();
  HxApDocument* document = manager ? manager->curDocument() : nullptr;
  return document ? document->database() : nullptr;
}

// The name without a leading "-", in lower case.
std::wstring plainName(const OdString& name) {
  std::wstring n = name.c_str();
  if (!n.empty() && n[0] == L'-') n.erase(0, 1);
  for (wchar_t& c : n) c = wchar_t(std::towlower(c));
  return n;
}

bool pointOfObject(const OdDbOsnapPointRef* ref, const OdDbObjectId& id) {
  OdDbFullSubentPath main, inter;
  ref->getIdPath(main);
  ref->getIntIdPath(inter);
  return (!main.objectIds().isEmpty() && dimAssocTopObject(main) == id) ||
         (!inter.objectIds().isEmpty() && dimAssocTopObject(inter) == id);
}

}  // namespace

void reevaluateAllPoints(OdDbDimAssoc* association, DimPointSet& points, bool writeNearParam) {
  for (int i = 0; i < 4; ++i) {
    OdDbOsnapPointRefPtr ref = association->pointRef(i);
    if (ref.isNull()) continue;
    OdGePoint3d p = points[i];
    double param = 0;
    if (isPointAttached(association, ref.get()) && evaluateOsnapPointRef(association, ref.get(), p, param)) {
      points[i] = p;
      if (writeNearParam) ref->setNearPointParam(param);
    } else {
      disassociatePoint(association, i, true);
    }
  }
}

void reevaluatePointsOf(OdDbDimAssoc* association, const OdDbObjectId& id, DimPointSet& points, bool writeNearParam) {
  for (int i = 0; i < 4; ++i) {
    OdDbOsnapPointRefPtr ref = association->pointRef(i);
    if (ref.isNull() || !pointOfObject(ref.get(), id)) continue;
    OdGePoint3d p = points[i];
    double param = 0;
    if (evaluateOsnapPointRef(association, ref.get(), p, param)) {
      points[i] = p;
      if (writeNearParam) ref->setNearPointParam(param);
    } else {
      disassociatePoint(association, i, true);
    }
  }
}

void HxadDimAssocWatcherPE::modified(OdDbObject* watcher, const OdDbObject* changed) {
  if (!watcher || !changed || enabled != 1) return;
  if (watcher->database() != workingDatabase()) return;
  OdDbDimAssoc* association = OdDbDimAssoc::cast(watcher).get();
  if (!association) return;
  const OdDbObjectId assocId = association->objectId();
  if (association->isErased() || assocId.isNull()) return;
  const OdDbObjectId dimId = association->dimObjId(), changedId = changed->objectId();
  if (dimId.isNull() || !dimId.isValid() || changedId.isNull() || !changedId.isValid()) return;
  const bool isDimension = changedId == dimId;
  if (!isDimension && !referencesObject(association, changedId)) return;
  if (changedId.isErased()) {
    OdDbObjectPtr open = assocId.openObject(OdDb::kForWrite, true);
    OdDbDimAssoc* writable = OdDbDimAssoc::cast(open.get()).get();
    if (!writable) return;
    enabled = 0;
    if (isDimension) {
      disassociateAll(writable, false);
      enabled = 1;
      pendingChanges.erase(assocId);
    } else {
      disassociateObject(writable, changedId, (commandKind & kSilent) == 0);
      enabled = 1;
      auto entry = pendingChanges.find(assocId);
      if (entry != pendingChanges.end()) {
        auto& list = entry->second;
        list.erase(std::remove(list.begin(), list.end(), changedId), list.end());
        if (list.empty()) pendingChanges.erase(entry);
      }
    }
    return;
  }
  auto& list = pendingChanges[assocId];
  if (std::find(list.begin(), list.end(), changedId) == list.end()) list.push_back(changedId);
  // A change made outside a command is not followed.
  if (inCommand == 0) pendingChanges.clear();
}

void HxadDimAssocWatcherPE::dimAssocCommandWillStart(const OdString& name) {
  inCommand = 1;
  enabled = 1;
  commandKind = 0;
  pendingChanges.clear();
  static const wchar_t* const kOff[] = {L"dimlinear", L"dimaligned", L"dimordinate", L"dimradius", L"dimdiameter",
                                        L"dimangular", L"dimarc",     L"dimjogged",   L"qdim",      L"dimbaseline",
                                        L"dimcontinue", L"bedit",     L"bsave",       L"bclose",    L"copyclip",
                                        L"pasteclip",  L"zoom",       L"close",       L"closeall",  L"quit"};
  const std::wstring n = plainName(name);
  for (const wchar_t* off : kOff) {
    if (n == off) {
      enabled = 0;
      return;
    }
  }
  if (n == L"dimstyle") commandKind |= kDimstyle;
  else if (n == L"copy" || n == L"array") commandKind |= kCopyRule;
  else if (n == L"block") commandKind |= kCopyRule | kSilent;
}

void HxadDimAssocWatcherPE::flushPending(bool process) {
  if (process && !pendingChanges.empty()) {
    hxedUpdateDisplay();
    enabled = 0;
    const auto table = pendingChanges;
    for (const auto& entry : table) {
      OdDbObjectPtr open;
      if (entry.first.openObject(open, OdDb::kForWrite) != eOk || open.isNull() || open->isErased()) continue;
      OdDbDimAssoc* association = OdDbDimAssoc::cast(open.get()).get();
      if (!association) throw OdError(eNotThatKindOfClass);
      if (commandKind & kCopyRule) {
        detachUnattachedPoints(association, (commandKind & kSilent) == 0);
        continue;
      }
      std::vector<OdDbObjectId> list = entry.second;
      const OdDbObjectId dimId = association->dimObjId();
      const auto dimAt = std::find(list.begin(), list.end(), dimId);
      const bool dimensionChanged = dimAt != list.end();
      if (dimensionChanged) list.erase(dimAt);
      if (!list.empty()) {
        DimPointSet points;
        captureDimPoints(association, points);
        for (const OdDbObjectId& id : list) reevaluatePointsOf(association, id, points, true);
        recomputeRadialChords(points, association);
        if (!association->isErased()) applyDimPoints(points, association);
      }
      if (dimensionChanged && !association->isErased()) {
        DimPointSet P;
        captureDimPoints(association, P);
        const DimPointSet S = P;
        reevaluateAllPoints(association, P, false);
        if ((commandKind & kDimstyle) && list.empty()) {
          if (!association->isErased()) applyDimPoints(P, association);
        } else {
          for (int i = 0; i < 4; ++i) {
            if (association->isErased() || association->pointRef(i).isNull()) continue;
            bool kept = false;
            for (int j = 0; j < 4; ++j)
              if (S[i].isEqualTo(P[j])) kept = true;
            if (!kept) disassociatePoint(association, i, true);
          }
        }
      }
    }
  }
  inCommand = 0;
  enabled = 1;
  pendingChanges.clear();
  commandKind = 0;
}

// ---- the editor reactor

void HxadAssocWatchers::commandWillStart(const OdString& name) {
  if (!name.isEmpty()) dimAssoc.dimAssocCommandWillStart(name);
}

void HxadAssocWatchers::commandEnded(const OdString&) { dimAssoc.flushPending(true); }
void HxadAssocWatchers::commandCancelled(const OdString&) { dimAssoc.flushPending(false); }
void HxadAssocWatchers::commandFailed(const OdString&) { dimAssoc.flushPending(false); }
void HxadAssocWatchers::lispWillStart(const OdString& name) { commandWillStart(name.isEmpty() ? OdString(L"(") : name); }
void HxadAssocWatchers::lispEnded() { commandEnded(L"LispEnded"); }
void HxadAssocWatchers::lispCancelled() { commandCancelled(L"lispCancelled"); }
void HxadAssocWatchers::modelessOperationWillStart(const OdString& name) { commandWillStart(name); }
void HxadAssocWatchers::modelessOperationEnded(const OdString& name) { commandEnded(name); }

HxadAssocWatchers& hxmdAssocWatchers() {
  static HxadAssocWatchers watchers;
  return watchers;
}

namespace {
bool g_installed = false;
}

void hxmdInstallAssocWatchers() {
  if (g_installed) return;
  if (!HxadDimAssocWatcherPE::desc()) HxadDimAssocWatcherPE::rxInit();
  if (OdEditor* editor = odedEditor()) editor->addReactor(&hxmdAssocWatchers());
  OdDbDimAssoc::desc()->addX(OdDbEvalWatcherPE::desc(), &hxmdAssocWatchers().dimAssoc);
  g_installed = true;
}

void hxmdRemoveAssocWatchers() {
  if (!g_installed) return;
  if (OdEditor* editor = odedEditor()) editor->removeReactor(&hxmdAssocWatchers());
  OdDbDimAssoc::desc()->delX(OdDbEvalWatcherPE::desc());
  g_installed = false;
}
