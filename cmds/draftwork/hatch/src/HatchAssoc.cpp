// Hatch associativity: recording during a command, processing at its end,
// and the rebuild of an associative hatch's loops from the boundary objects
// that changed.
#include "HatchAssoc.h"

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "BoundLoop.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "GeCurve2d.h"
#include "HatchLoopBuilder.h"
#include "HxApDocManager.h"
#include "LoopNesting.h"
#include "ResText.h"
#include "RxClass.h"
#include "hxed.h"
#include "hxedHatch.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"

namespace {

const int kObjectLimit = 1000;

std::wstring upper(const wchar_t* s) {
  std::wstring u = s ? s : L"";
  for (wchar_t& c : u) c = wchar_t(std::towupper(c));
  return u;
}

bool isCurve(const OdDbObjectId& id) {
  const OdRxClass* c = id.objectClass();
  return c && c->isDerivedFrom(OdDbCurve::desc());
}

bool isErased(const OdDbObjectId& id) { return id.isNull() || id.isErased(); }

int loopRank(const CHxBoundLoop* l) {
  if (!l) return 3;
  if (l->m_loopType & OdDbHatch::kExternal) return 0;
  if (l->m_loopType & OdDbHatch::kOutermost) return 1;
  return 2;
}

bool containsAll(const OdDbObjectIdArray& have, const OdDbObjectIdArray& need) {
  for (const OdDbObjectId& id : need)
    if (!have.contains(id)) return false;
  return true;
}

// The loops a builder finds among the objects: around a point when one is
// given, else all of them.
void loopsOf(const OdDbObjectIdArray& ids, const OdGeVector3d& normal, bool hatchMode, const OdGePoint2d* around,
             std::vector<CHxBoundLoop*>& out) {
  CHxHatchLoopBuilder builder(false, hatchMode, CHxHatchLoopBuilder::Light());
  builder.CHxBoundLoopBuilder::createHatchBuilder(true);
  builder.setPlaneNormal(normal);
  builder.setCurveCount(0);
  builder.addEntities(ids, false);
  if (builder.evaluate(false) != RTNORM) return;
  if (around) builder.collectLoopsAtPoint(*around, out);
  else builder.collectLoops(out);
}

void release(std::vector<CHxBoundLoop*>& loops) {
  for (CHxBoundLoop* l : loops) delete l;
  loops.clear();
}

class HatchAssocEvaluation {
 public:
  HatchAssocEvaluation(OdDbHatch* hatch, const OdDbObjectIdArray& changed) : m_hatch(hatch), m_changed(changed) {}
  ~HatchAssocEvaluation() {
    release(m_oldLoops);
    release(m_newLoops);
  }

  bool run() {
    const int n = m_hatch->numLoops();
    // An erased object of an external loop: the hatch cannot follow.
    for (const OdDbObjectId& c : m_changed) {
      if (!isErased(c)) continue;
      for (int i = 0; i < n; ++i)
        if ((m_hatch->loopTypeAt(i) & OdDbHatch::kExternal) && m_hatch->getAssocObjIdsAt(i).contains(c)) return false;
    }
    for (int i = 0; i < n; ++i) {
      CHxBoundLoop* loop = nullptr;
      if (!hatchLoopFromHatch(m_hatch, i, loop)) return false;
      m_oldLoops.push_back(loop);
    }
    std::stable_sort(m_oldLoops.begin(), m_oldLoops.end(),
                     [](const CHxBoundLoop* a, const CHxBoundLoop* b) { return loopRank(a) < loopRank(b); });
    m_newLoops.assign(m_oldLoops.size(), nullptr);
    m_status.assign(m_oldLoops.size(), 0);
    if (!withinLimit()) return false;
    for (const OdDbObjectId& c : m_changed)
      if (!rebuildLoopsOf(c)) return false;
    if (std::all_of(m_status.begin(), m_status.end(), [](int s) { return s == 0; })) return true;
    const OdGeVector3d normal = m_hatch->normal();
    if (!m_plainObjects.isEmpty()) {
      std::vector<CHxBoundLoop*> extra;
      loopsOf(m_plainObjects, normal, false, nullptr, extra);
      m_newLoops.insert(m_newLoops.end(), extra.begin(), extra.end());
    }
    std::vector<CHxBoundLoop*> composed;
    for (size_t k = 0; k < m_oldLoops.size(); ++k) {
      if (m_status[k] == 0) composed.push_back(m_oldLoops[k]);
      else if (m_status[k] == 1) composed.push_back(m_newLoops[k]);
    }
    for (size_t k = m_oldLoops.size(); k < m_newLoops.size(); ++k) composed.push_back(m_newLoops[k]);
    composed.erase(std::remove(composed.begin(), composed.end(), nullptr), composed.end());
    if (composed.empty()) return false;
    CHxLoopNesting nesting(normal, composed);
    nesting.sort();
    std::vector<CHxBoundLoop*> nested;
    if (!nesting.nestAll(nested) || nested.empty()) return false;
    removeAllHatchLoops(m_hatch);
    CHxHatchLoopBuilder writer(false, true, CHxHatchLoopBuilder::Light());
    int k = 0;
    for (CHxBoundLoop* loop : nested) {
      int mode = 0;
      OdDbObjectIdArray ids;
      if (loop->writeToHatch(m_hatch, &writer, k, &mode, ids)) ++k;
    }
    m_hatch->evaluateHatch();
    return k > 0;
  }

 private:
  // No rebuild looks at more than the limit of objects, counting the
  // entities of referenced blocks.
  bool withinLimit() const {
    for (const OdDbObjectId& c : m_changed)
      for (const CHxBoundLoop* loop : m_oldLoops) {
        if (!loop || !loop->m_assocIds.contains(c)) continue;
        OdDbObjectIdArray ids = loop->m_assocIds;
        if (isErased(c)) ids.remove(c);
        int count = int(ids.size());
        for (const OdDbObjectId& id : ids) {
          OdDbBlockReferencePtr ref = OdDbBlockReference::cast(id.openObject());
          if (ref.isNull()) continue;
          OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(ref->blockTableRecord().openObject());
          if (block.isNull()) continue;
          for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) ++count;
        }
        if (count > kObjectLimit) return false;
      }
    return true;
  }

  bool rebuildLoopsOf(const OdDbObjectId& c) {
    for (size_t f = 0; f < m_oldLoops.size(); ++f) {
      CHxBoundLoop* old = m_oldLoops[f];
      if (m_newLoops[f] || !old) continue;
      if ((old->m_loopType & OdDbHatch::kTextbox) &&
          std::all_of(old->m_assocIds.begin(), old->m_assocIds.end(), isCurve))
        old->m_loopType &= ~OdDbHatch::kTextbox;
      if (!old->m_assocIds.contains(c)) continue;
      OdDbObjectIdArray d = old->m_assocIds;
      if (isErased(c)) {
        if (old->m_loopType & OdDbHatch::kExternal) return false;
        d.remove(c);
      }
      if (d.isEmpty()) {
        m_status[f] = 2;
        continue;
      }
      std::sort(d.begin(), d.end());
      if (old->m_loopType & OdDbHatch::kDerived) {
        if (!derivedRebuild(f, d)) return false;
        continue;
      }
      if (old->m_loopType & OdDbHatch::kTextbox) {
        // Text boxes are made again from their objects as plain loops.
        m_status[f] = 2;
        for (const OdDbObjectId& id : d)
          if (!m_plainObjects.contains(id)) m_plainObjects.append(id);
        continue;
      }
      if (std::all_of(d.begin(), d.end(), isCurve)) {
        std::vector<CHxBoundLoop*> got;
        loopsOf(d, m_hatch->normal(), false, nullptr, got);
        if (got.empty()) {
          m_status[f] = 2;
          continue;
        }
        if (got.size() > 1) {
          release(got);
          return false;
        }
        got[0]->m_assocIds = d;
        m_newLoops[f] = got[0];
        m_status[f] = 1;
        continue;
      }
      m_status[f] = 2;
      for (const OdDbObjectId& id : d)
        if (!m_plainObjects.contains(id)) m_plainObjects.append(id);
    }
    return true;
  }

  bool derivedRebuild(size_t f, const OdDbObjectIdArray& d) {
    CHxBoundLoop* old = m_oldLoops[f];
    const bool external = (old->m_loopType & OdDbHatch::kExternal) != 0;
    const OdGeVector3d normal = m_hatch->normal();
    CHxBoundLoop* chosen = nullptr;
    for (int attempt = 1; attempt <= 2 && !chosen; ++attempt) {
      std::vector<CHxBoundLoop*> candidates;
      loopsOf(d, normal, true, attempt == 1 ? &old->m_seedPoint : nullptr, candidates);
      double best = 1.7e308;
      for (CHxBoundLoop*& cand : candidates) {
        if (!cand) continue;
        if (external) {
          if (!chosen && containsAll(cand->m_assocIds, d)) {
            chosen = cand;
            cand = nullptr;
          }
          continue;
        }
        OdGeCurve2dPtrArray curves;
        if (!cand->getCurves(normal, curves)) continue;
        double dist = distanceToLoop(old->m_seedPoint, curves);
        for (OdGeCurve2d* c : curves) delete c;
        if (dist < best) {
          best = dist;
          if (chosen) delete chosen;
          chosen = cand;
          cand = nullptr;
        }
      }
      release(candidates);
    }
    if (!chosen) {
      m_status[f] = 2;
      return !external;
    }
    if (external && !containsAll(chosen->m_assocIds, old->m_assocIds.isEmpty() ? d : d)) {
      delete chosen;
      return false;
    }
    chosen->m_loopType |= OdDbHatch::kDerived;
    chosen->m_seedPoint = old->m_seedPoint;
    chosen->m_assocIds = d;
    m_newLoops[f] = chosen;
    m_status[f] = 1;
    return true;
  }

  OdDbHatch* m_hatch;
  OdDbObjectIdArray m_changed;
  std::vector<CHxBoundLoop*> m_oldLoops;
  std::vector<CHxBoundLoop*> m_newLoops;
  std::vector<int> m_status;
  OdDbObjectIdArray m_plainObjects;
};

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

}  // namespace

bool reevaluateAssocHatch(OdDbHatch* hatch, const OdDbObjectIdArray& changed) {
  HatchAssocEvaluation evaluation(hatch, changed);
  return evaluation.run();
}

void CHatchAssocWatcherPE::beginCommand(const wchar_t* name) {
  m_inCommand = true;
  m_pendingChanges.clear();
  m_selfModified.clear();
  m_tracking = true;
  std::wstring n = upper(name);
  static const wchar_t* const kUntracked[] = {
      L"CLOSE",     L"CLOSEALL",        L"CLOSEOTHERS",       L"OPEN",           L"COPYCLIP",
      L"PASTECLIP", L"MATCHPROP",       L"GROUP",             L"REFEDIT",        L"QUIT",
      L"EXPLODE",   L"BVHIDE",          L"BVSHOW",            L"ISOLATEOBJECTS", L"HIDEOBJECTS",
      L"UNISOLATEOBJECTS", L"GRIPORIGINMOVE", L"GRIPPATTERNROTATE", L"GRIPPATTERNSCALE", L"GRIP_VISIBLE"};
  bool untracked = n.find(L"HATCH") != std::wstring::npos;
  for (const wchar_t* u : kUntracked)
    if (n == u) untracked = true;
  if (!lmutads::isCalledLispOrArx() && (n == L"U" || n == L"UNDO" || n == L"REDO" || n == L"MREDO")) untracked = true;
  if (untracked) {
    m_tracking = false;
    return;
  }
  const std::wstring propertyChange = upper(ResText(41295, L"特性修改").load());
  m_trackSelfChanges = !(n.empty() || n == L"TRIM" || n == propertyChange || n == L"COLORCONTROL" ||
                         n == L"LINETYPECONTROL" || n == L"LINEWEIGHTCONTROL" || n == L"CHPROP" ||
                         n == L"OBJECTSCALE" || n == L"SETVAR");
  m_gripEdit = n.find(L"GRIP_") != std::wstring::npos || n == L"STRETCH" || n == L"BCLOSE";
  m_reportOnce = true;
}

void CHatchAssocWatcherPE::endCommand() {
  m_inCommand = false;
  m_tracking = false;
  processPending();
  m_pendingChanges.clear();
  m_selfModified.clear();
  m_gripEdit = false;
}

void CHatchAssocWatcherPE::cancelCommand() {
  m_inCommand = false;
  m_tracking = false;
  m_gripEdit = false;
  m_pendingChanges.clear();
  m_selfModified.clear();
}

bool CHatchAssocWatcherPE::isTrackable(const OdDbObject* object) const {
  if (!object) return false;
  OdDbObjectId id = object->objectId();
  if (id.isNull() || !id.isValid()) return false;
  if (m_gripEdit) return true;
  OdDbDatabase* db = object->database();
  if (!db) return false;
  OdDbObjectId owner = object->ownerId();
  if (owner == db->getModelSpaceId() || owner == db->getPaperSpaceId()) return true;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(owner.openObject());
  if (block.isNull() || !block->isAnonymous()) return false;
  resbuf* xd = block->xData(L"AcDbBlockRepBTag");
  bool rep = xd != nullptr;
  if (xd) odutRelRb(xd);
  return rep;
}

void CHatchAssocWatcherPE::modified(OdDbObject* pWatcher, const OdDbObject* pChanged) {
  if (!m_tracking || !pWatcher || !pChanged) return;
  // Undo and redo bring hatch and boundary back together.
  if (pChanged->isUndoing() || pWatcher->isUndoing()) return;
  OdDbDatabase* db = currentDatabase();
  if (!db || pWatcher->database() != db) return;
  if (!isTrackable(pWatcher) || !isTrackable(pChanged)) return;
  OdDbObjectId changed = pChanged->objectId();
  if (OdDbHatch* hatch = OdDbHatch::cast(pWatcher).get()) {
    OdDbObjectIdArray assoc;
    hatch->getAssocObjIds(assoc);
    if (!assoc.contains(changed)) return;
  }
  OdDbObjectIdArray& list = m_pendingChanges[pWatcher->objectId()];
  if (!list.contains(changed)) list.append(changed);
}

void CHatchAssocWatcherPE::modifiedItself(OdDbObject* pObject) {
  if (!m_tracking || !m_trackSelfChanges || !pObject || pObject->isUndoing()) return;
  OdDbDatabase* db = currentDatabase();
  if (!db || pObject->database() != db || !isTrackable(pObject)) return;
  OdDbObjectId id = pObject->objectId();
  if (!m_selfModified.contains(id)) m_selfModified.append(id);
}

void CHatchAssocWatcherPE::removeAssociativity(OdDbHatch* hatch) {
  if (!hatch) return;
  if (m_reportOnce && hatch->associative()) {
    hxedPrompt(ResText(208702, L"\n已删除填充边界关联性。").load());
    m_reportOnce = false;
  }
  hatch->setAssociative(false);
}

void CHatchAssocWatcherPE::evaluate(OdDbObject* pWatcher, const OdDbObjectIdArray& changedIds) {
  OdDbHatch* hatch = OdDbHatch::cast(pWatcher).get();
  if (!hatch) return;
  if (!reevaluateAssocHatch(hatch, changedIds)) removeAssociativity(hatch);
}

void CHatchAssocWatcherPE::processPending() {
  m_reportOnce = true;
  for (const OdDbObjectId& id : m_selfModified) {
    OdDbHatchPtr hatch = OdDbHatch::cast(id.openObject(OdDb::kForWrite));
    if (hatch.isNull()) continue;
    auto entry = m_pendingChanges.find(id);
    OdDbObjectIdArray assoc;
    hatch->getAssocObjIds(assoc);
    if (entry == m_pendingChanges.end()) {
      removeAssociativity(hatch.get());
    } else if (entry->second.size() < assoc.size()) {
      removeAssociativity(hatch.get());
      m_pendingChanges.erase(entry);
    } else {
      bool textBoxes = false;
      for (int i = 0; i < hatch->numLoops(); ++i)
        if (hatch->loopTypeAt(i) & OdDbHatch::kTextbox) textBoxes = true;
      if (!m_gripEdit && !textBoxes) m_pendingChanges.erase(entry);
    }
  }
  OdDbObjectIdArray blocks;
  for (auto& entry : m_pendingChanges) {
    OdDbHatchPtr hatch = OdDbHatch::cast(entry.first.openObject(OdDb::kForWrite));
    if (hatch.isNull() || !hatch->associative()) continue;
    if (lmutads::isObjLocked(hatch.get(), 1)) {
      hxutPrintf(L"\n%s", ResText(431060, L"关联填充图元位于锁定或冻结的图层上。未执行更新。").load());
      continue;
    }
    evaluate(hatch.get(), entry.second);
    if (OdDbDatabase* db = hatch->database()) {
      OdDbObjectId owner = hatch->ownerId();
      if (owner != db->getModelSpaceId() && owner != db->getPaperSpaceId() && !blocks.contains(owner))
        blocks.append(owner);
    }
  }
  if (!blocks.isEmpty()) hxedPostRegen(11, blocks);
}

CHatchAssocReactor* CHatchAssocReactor::instance() {
  static OdStaticRxObject<CHatchAssocReactor> s_reactor;
  return &s_reactor;
}

void CHatchAssocReactor::attach() {
  CHatchAssocReactor* r = instance();
  if (OdEditor* ed = odedEditor()) ed->addReactor(r);
  if (OdDbHatch::desc() && OdDbEvalWatcherPE::desc())
    OdDbHatch::desc()->addX(OdDbEvalWatcherPE::desc(), r->watcher());
}

void CHatchAssocReactor::detach() {
  CHatchAssocReactor* r = instance();
  if (OdEditor* ed = odedEditor()) ed->removeReactor(r);
  if (OdDbHatch::desc() && OdDbEvalWatcherPE::desc()) {
    // Only the module's own watcher is taken away.
    OdRxObjectPtr current = OdDbHatch::desc()->getX(OdDbEvalWatcherPE::desc());
    if (current.get() == r->watcher()) OdDbHatch::desc()->delX(OdDbEvalWatcherPE::desc());
  }
  r->watcher()->cancelCommand();
}

void CHatchAssocReactor::commandWillStart(const OdString& globalName) { m_watcher.beginCommand(globalName.c_str()); }

void CHatchAssocReactor::commandEnded(const OdString&) { m_watcher.endCommand(); }

void CHatchAssocReactor::commandFailed(const OdString&) { m_watcher.endCommand(); }

void CHatchAssocReactor::commandCancelled(const OdString&) { m_watcher.cancelCommand(); }

void CHatchAssocReactor::lispWillStart(const OdString& firstLine) { commandWillStart(firstLine); }

void CHatchAssocReactor::lispEnded() { commandEnded(OdString()); }

void CHatchAssocReactor::lispCancelled() { commandCancelled(OdString()); }
