// Selection sets: the selection modes of ssget, the interactive
// selection with its keywords and callbacks, filters, and the pick-first,
// previous and current selections.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbRegion.h"
#include "Editor.h"
#include "GeExtents3d.h"
#include "HxApDocManager.h"
#include "HxEdDisplayLog.h"
#include "HxEdSelection.h"
#include "HxSelectionPreview.h"
#include "OdString.h"
#include "RxClass.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSSFilter.h"
#include "hxedSelectGeom.h"
#include "hxedSelectShared.h"
#include "hxedSession.h"
#include "hxedTexts.h"

using namespace hxed;
using namespace hxed::sel;

namespace hxed {

void commandStarting(bool usesPickSet) {
  if (!usesPickSet) {
    memory().pickFirst.clear();
    memory().gripped.clear();
  }
}

}  // namespace hxed

// ---------------------------------------------------------------------------
// Selection sets.

namespace {

struct SelMode {
  std::wstring method;  // "" interactive
  bool prompts = false, single = false, singleObject = false, everything = false, duplicates = false;
  bool rejectLocked = false, rejectOtherSpace = false, rejectViewports = false;
  bool keywords = false, other = false, nested = false, valid = true;
  bool subentity = false;  // ":U": a pick with Ctrl held takes a face of a solid or region
};

SelMode parseMode(const wchar_t* mode) {
  SelMode m;
  std::wstring s = mode ? mode : L"";
  size_t i = 0;
  if (i < s.size() && s[i] == L'_') ++i;
  while (i < s.size() && std::iswalpha(s[i])) m.method += odToUpper(s[i++]);
  static const wchar_t* kMethods[] = {L"", L"W", L"C", L"B", L"BOX", L"WP", L"CP", L"F", L"A", L"ALL", L"X",
                                      L"L", L"P", L"I"};
  m.valid = std::any_of(std::begin(kMethods), std::end(kMethods), [&](const wchar_t* k) { return m.method == k; });
  while (i < s.size()) {
    wchar_t c = s[i++];
    if (i >= s.size()) break;
    wchar_t code = odToUpper(s[i++]);
    if (c == L':') {
      switch (code) {
        case L'$': m.prompts = true; break;
        case L'S': m.single = true; break;
        case L'E': m.everything = true; break;
        case L'D': m.duplicates = true; break;
        case L'L': m.rejectLocked = true; break;
        case L'C': m.rejectOtherSpace = true; break;
        case L'P': m.rejectViewports = true; break;
        case L'K': m.keywords = true; break;
        case L'?': m.other = true; break;
        case L'N': m.nested = true; break;
        case L'U': m.subentity = true; break;
        default: break;  // :R :A :T :V and the like change nothing here
      }
    } else if (c == L'+' && code == L'.') {
      m.singleObject = true;
    }
  }
  return m;
}

resbuf* entityData(const OdDbEntity* ent, const OdDbObjectId& id) {
  if (const HxDbHelperTable* t = hxedDbHelperTable())
    if (t->entGet) {
      ads_name n;
      if (nameOf(id, n)) return t->entGet(n);
    }
  resbuf* head = odutNewRb(0);
  head->resval.rstring = odutNewString(ent->isA() ? ent->isA()->dxfName().c_str() : L"");
  resbuf* tail = head;
  auto add = [&](resbuf* rb) {
    if (!rb) return;
    tail->rbnext = rb;
    while (tail->rbnext) tail = tail->rbnext;
  };
  double pt[3];
  auto p3 = [&](const OdGePoint3d& p) {
    pt[0] = p.x;
    pt[1] = p.y;
    pt[2] = p.z;
    return pt;
  };
  add(odutBuildList(8, ent->layer().c_str(), 62, int(ent->colorIndex()), 6, ent->linetype().c_str(), 370,
                    int(ent->lineWeight()), 0));
  OdDbDatabase* db = currentDatabase();
  if (db) add(odutBuildList(67, ent->blockId() == db->getPaperSpaceId() ? 1 : 0, 0));
  if (const OdDbLine* l = dynamic_cast<const OdDbLine*>(ent)) {
    add(odutBuildList(10, p3(l->startPoint()), 0));
    add(odutBuildList(11, p3(l->endPoint()), 0));
  } else if (const OdDbCircle* c = dynamic_cast<const OdDbCircle*>(ent)) {
    add(odutBuildList(10, p3(c->center()), 40, c->radius(), 0));
  } else if (const OdDbArc* a = dynamic_cast<const OdDbArc*>(ent)) {
    add(odutBuildList(10, p3(a->center()), 40, a->radius(), 0));
  } else if (const OdDbPoint* p = dynamic_cast<const OdDbPoint*>(ent)) {
    add(odutBuildList(10, p3(p->position()), 0));
  }
  if (resbuf* xd = ent->xData()) {
    add(odutNewRb(-3));
    add(xd);
  }
  return head;
}

struct Rejects {
  int locked = 0, space = 0, filtered = 0;
};

bool accept(const OdDbObjectId& id, const SelMode& opts, const resbuf* filter, Rejects& rej) {
  OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
  if (ent.isNull()) return false;
  OdDbDatabase* db = currentDatabase();
  if (opts.rejectOtherSpace && db && ent->blockId() != db->currentSpaceId()) {
    ++rej.space;
    return false;
  }
  if (opts.rejectLocked && layerState(ent.get()).locked) {
    ++rej.locked;
    return false;
  }
  if (opts.rejectViewports && ent->isA() && ent->isA()->dxfName() == L"VIEWPORT") return false;
  if (filter) {
    std::unique_ptr<resbuf, void (*)(resbuf*)> data(entityData(ent.get(), id), odutRelRb);
    if (!hxFilterMatches(filter, data.get())) {
      ++rej.filtered;
      return false;
    }
  }
  return true;
}

void reportRejects(const Rejects& r) {
  if (r.locked) print(odFormatWide(text::kOnLockedLayer, r.locked));
  if (r.space) print(odFormatWide(text::kNotInSpace, r.space));
}

std::vector<OdGePoint3d> windowPolygon(const double a[3], const double b[3]) {
  double c1[3] = {a[0], a[1], a[2]}, c3[3] = {b[0], b[1], b[2]};
  HxPt2 va = ucsToView(c1), vb = ucsToView(c3);
  std::vector<OdGePoint3d> out;
  for (HxPt2 v : {HxPt2{va.x, va.y}, HxPt2{vb.x, va.y}, HxPt2{vb.x, vb.y}, HxPt2{va.x, vb.y}}) {
    double d[3] = {v.x, v.y, 0}, w[3];
    dcsToWcs(d, w);
    out.emplace_back(w[0], w[1], w[2]);
  }
  return out;
}

// Objects of the current space met by a window, polygon or fence (view
// coordinates); hidden layers are skipped.
enum AreaKind { kWindow, kCrossing, kWPolygon, kCPolygon, kFence };
std::vector<HxEdSelEntry> byArea(AreaKind kind, const HxPolyline2& area, const std::vector<OdGePoint3d>& outlineWcs) {
  std::vector<HxEdSelEntry> out;
  for (const auto& id : spaceEntities(false)) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
    if (ent.isNull() || layerState(ent.get()).hidden) continue;
    HxOutline o = outlineOf(ent.get());
    std::vector<HxPt2> hits;
    bool in = false;
    switch (kind) {
      case kWindow: in = hxOutlineInsideWindow(o, area[0], area[1]); break;
      case kCrossing: in = hxOutlineCrossesWindow(o, area[0], area[1]); break;
      case kWPolygon: in = hxOutlineInsidePolygon(o, area); break;
      case kCPolygon: in = hxOutlineCrossesPolygon(o, area); break;
      case kFence: in = hxOutlineCrossesFence(o, area, &hits); break;
    }
    if (!in) continue;
    HxEdSelEntry e;
    e.id = id;
    e.method = kind == kFence ? 4 : (kind == kWindow || kind == kWPolygon) ? 2 : 3;
    if (kind == kFence) {
      for (const auto& h : hits) {
        double d[3] = {h.x, h.y, 0}, w[3];
        dcsToWcs(d, w);
        e.fenceHits.emplace_back(w[0], w[1], w[2]);
      }
    } else {
      e.polygon = outlineWcs;
    }
    out.push_back(e);
  }
  return out;
}

std::vector<HxEdSelEntry> byWindow(const double a[3], const double b[3], bool crossing) {
  HxPolyline2 area{ucsToView(a), ucsToView(b)};
  return byArea(crossing ? kCrossing : kWindow, area, windowPolygon(a, b));
}

std::vector<HxEdSelEntry> byPoints(AreaKind kind, const std::vector<OdGePoint3d>& ucsPoints) {
  HxPolyline2 area;
  std::vector<OdGePoint3d> wcs;
  for (const auto& p : ucsPoints) {
    double u[3] = {p.x, p.y, p.z}, w[3];
    area.push_back(ucsToView(u));
    ucsToWcs(u, w);
    wcs.emplace_back(w[0], w[1], w[2]);
  }
  if ((kind == kFence && area.size() < 2) || (kind != kFence && area.size() < 3)) return {};
  return byArea(kind, area, wcs);
}

bool pickAt(const double ucs[3], HxEdSelEntry& e) {
  ads_name n;
  if (!pickEntity(ucs, n)) return false;
  e.id = idOf(n);
  e.method = 1;
  e.hasPick = true;
  double w[3];
  ucsToWcs(ucs, w);
  e.pick.set(w[0], w[1], w[2]);
  double dir[3] = {0, 0, 1};
  varPoint(L"VIEWDIR", dir);
  double wd[3];
  ucsToWcsVector(dir, wd);
  e.direction.set(-wd[0], -wd[1], -wd[2]);
  return !e.id.isNull();
}

// A pick with Ctrl held where subentities may be picked: on a solid, a
// region or a body the face nearest the pick replaces the object itself.
void pickSubentity(HxEdSelEntry& e) {
  OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(e.id);
  if (ent.isNull() || !ent->isKindOf(OdDbModelerGeometryEntity::desc())) return;
  OdDbFullSubentPathArray paths;
  if (ent->getSubentPathsAtGsMarker(OdDb::kFaceSubentType, OdGsMarker(e.marker), e.pick, OdGeMatrix3d::kIdentity,
                                    paths, nullptr) != eOk ||
      paths.isEmpty())
    return;
  e.method = 5;
  e.subents.clear();
  for (const OdDbFullSubentPath& path : paths) {
    OdDbObjectIdArray ids;
    ids.append(e.id);
    e.subents.push_back(OdDbFullSubentPath(ids, path.subentId()));
  }
}

// Every object within the pick box (":E").
std::vector<HxEdSelEntry> everythingAt(const double ucs[3]) {
  std::vector<HxEdSelEntry> out;
  double tol = std::max(0.5, double(varShort(L"PICKBOX", 3))) * pixelSize();
  HxPt2 p = ucsToView(ucs);
  for (const auto& id : spaceEntities(false)) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
    if (ent.isNull() || layerState(ent.get()).hidden) continue;
    if (hxDistanceToOutline(outlineOf(ent.get()), p) > tol) continue;
    HxEdSelEntry e;
    e.id = id;
    e.method = 1;
    e.hasPick = true;
    double w[3];
    ucsToWcs(ucs, w);
    e.pick.set(w[0], w[1], w[2]);
    out.push_back(e);
  }
  return out;
}

std::vector<HxEdSelEntry> everyObject(bool everySpace) {
  std::vector<HxEdSelEntry> out;
  for (const auto& id : spaceEntities(everySpace)) {
    if (!everySpace) {
      OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
      if (ent.isNull()) continue;
      OdSmartPtr<OdDbLayerTableRecord> layer = oddbOpen<OdDbLayerTableRecord>(ent->layerId());
      if (!layer.isNull() && layer->isFrozen()) continue;
    }
    HxEdSelEntry e;
    e.id = id;
    out.push_back(e);
  }
  return out;
}

std::vector<HxEdSelEntry> lastObject() {
  OdDbObjectIdArray ids = spaceEntities(false);
  for (size_t i = ids.size(); i-- > 0;) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(ids[unsigned(i)]);
    if (ent.isNull() || layerState(ent.get()).hidden) continue;
    HxEdSelEntry e;
    e.id = ids[unsigned(i)];
    return {e};
  }
  return {};
}

std::vector<HxEdSelEntry> alive(const std::vector<HxEdSelEntry>& v) {
  std::vector<HxEdSelEntry> out;
  for (const auto& e : v)
    if (!e.id.isNull() && e.id.isValid() && !e.id.isErased()) out.push_back(e);
  return out;
}

std::vector<HxEdSelEntry> filtered(const std::vector<HxEdSelEntry>& in, const SelMode& opts, const resbuf* filter,
                                   Rejects& rej) {
  std::vector<HxEdSelEntry> out;
  for (const auto& e : in)
    if (accept(e.id, opts, filter, rej)) out.push_back(e);
  return out;
}

void highlight(const std::vector<HxEdSelEntry>& v, bool on) {
  for (const auto& e : v) {
    ads_name n;
    if (nameOf(e.id, n)) hxedRedraw(n, on ? 3 : 4);
  }
}

int finish(std::vector<HxEdSelEntry> entries, ads_name result, bool interactive) {
  if (entries.empty()) {
    setErrno(0);
    return RTERROR;
  }
  if (!newSet(result, entries)) {
    setErrno(0);
    return RTERROR;
  }
  Memory& m = memory();
  m.current.clear();
  for (const auto& e : entries) m.current.push_back(e.id);
  if (interactive) m.previous = entries;
  return RTNORM;
}

// Points of a polygon or fence typed one by one; Enter ends, "U" takes the
// last one back. False on cancel.
bool askPoints(const wchar_t* first, const wchar_t* next, std::vector<OdGePoint3d>& pts) {
  for (;;) {
    ads_point p;
    if (!pts.empty()) hxedInitGet(0, L"Undo");
    int r = pts.empty() ? hxedGetPoint(nullptr, first, p)
                        : hxedGetPoint(std::vector<double>{pts.back().x, pts.back().y, pts.back().z}.data(), next, p);
    if (r == RTCAN) return false;
    if (r == RTNONE) return true;
    if (r == RTKWORD) {
      if (!pts.empty()) pts.pop_back();
      continue;
    }
    if (r == RTNORM) pts.emplace_back(p[0], p[1], p[2]);
  }
}

// One answer of the interactive selection turned into objects. Answers
// false on cancel.
enum StepResult { kStepDone, kStepNothing, kStepCancel, kStepEnd, kStepError };

}  // namespace

CLmSSGet* gSSGet(HxApDocument* doc) {
  static std::map<HxApDocument*, std::unique_ptr<CLmSSGet>> services;
  if (!doc) doc = hxDocManagerPtr()->curDocument();
  if (!doc) return nullptr;
  // Services of closed documents are dropped when asked next.
  for (auto it = services.begin(); it != services.end();) {
    bool live = false;
    std::unique_ptr<HxApDocumentIterator> di(hxDocManagerPtr()->newAcApDocumentIterator());
    for (; !di->done(); di->step())
      if (di->document() == it->first) live = true;
    it = live ? std::next(it) : services.erase(it);
  }
  auto& s = services[doc];
  if (!s) s.reset(new CLmSSGet);
  return s.get();
}

namespace {

HxSSCallback g_kwordCallback = nullptr;
HxSSCallback g_otherCallback = nullptr;

// What a callback answered: null goes on, a set or object is added, an
// empty object name or an error ends the selection (ERRNO 2), RTCAN cancels.
enum CallbackOutcome { kCbContinue, kCbAdd, kCbEnd, kCbCancel };
CallbackOutcome callbackOutcome(resbuf* rb, std::vector<HxEdSelEntry>& add) {
  if (!rb) return kCbContinue;
  CallbackOutcome o = kCbContinue;
  for (resbuf* r = rb; r; r = r->rbnext) {
    if (r->restype == RTCAN) o = kCbCancel;
    else if (r->restype == RTERROR) o = kCbEnd;
    else if (r->restype == RTENAME) {
      if (r->resval.rlname[0] == 0 && r->resval.rlname[1] == 0) {
        o = kCbEnd;
      } else {
        HxEdSelEntry e;
        e.id = idOf(r->resval.rlname);
        if (!e.id.isNull()) add.push_back(e), o = o == kCbContinue ? kCbAdd : o;
      }
    } else if (r->restype == RTPICKS) {
      if (Slot* s = slotOf(r->resval.rlname))
        for (const auto& e : s->rec.m_entries) add.push_back(e);
      o = o == kCbContinue ? kCbAdd : o;
    }
    if (o == kCbCancel || o == kCbEnd) break;
  }
  odutRelRb(rb);
  return o;
}

// A pick on a block reference remembers the nested object under the pick,
// for the selection filters that work on nested objects.
void withNestedPick(HxEdSelEntry& e, const double pickUcs[3]) {
  OdDbObjectPtr obj = e.id.openObject();
  if (obj.isNull() || !obj->isKindOf(OdDbBlockReference::desc())) return;
  obj.release();
  std::vector<OdDbObjectId> path;
  OdGeMatrix3d xform;
  OdDbObjectId inner = nestedAt(e.id, pickUcs, path, xform);
  if (path.empty() || inner == e.id) return;
  e.nestedEntity = inner;
  e.xform = xform;
  e.containers.clear();
  for (const auto& c : path) e.containers.push_back(c);
}

int interactive(const SelMode& opts, const void* p1, const void* p2, const resbuf* filter, ads_name result) {
  std::wstring addPrompt = opts.singleObject ? text::kSelectObject : text::kSelectObjects;
  std::wstring removePrompt = text::kRemoveObjects;
  if (opts.prompts && p1) {
    const wchar_t* const* pr = static_cast<const wchar_t* const*>(p1);
    if (pr[0] && *pr[0]) addPrompt = pr[0];
    if (pr[1] && *pr[1]) removePrompt = pr[1];
  }
  HxKeywordList commandKeywords;
  if (opts.keywords && p2) commandKeywords = hxParseKeywordList(static_cast<const wchar_t*>(p2));
  HxKeywordList hostKeywords = hxParseKeywordList(text::kSelectionKeywords);
  std::vector<HxEdSelEntry> set;
  std::vector<std::vector<HxEdSelEntry>> history;
  bool removing = false, singleStep = opts.single;
  InputEventData b;
  b.prompt = addPrompt.c_str();
  notifyInput(kBeginSSGet, b);
  int status = RTNORM;
  auto apply = [&](std::vector<HxEdSelEntry> found) {
    Rejects rej;
    found = filtered(found, opts, filter, rej);
    reportRejects(rej);
    if (!removing) runAddFilters(0, found, set);
    history.push_back(set);
    int n = int(found.size()), dup = 0, removed = 0;
    // The members by id, so that adding many objects (ALL on a large
    // drawing) does not search the set once per object.
    std::set<OdDbObjectId> members;
    for (const auto& s : set) members.insert(s.id);
    for (const auto& e : found) {
      const bool member = members.count(e.id) != 0;
      if (removing) {
        if (member) {
          auto it = std::find_if(set.begin(), set.end(), [&](const HxEdSelEntry& s) { return s.id == e.id; });
          highlight({*it}, false);
          set.erase(it);
          if (std::none_of(set.begin(), set.end(), [&](const HxEdSelEntry& s) { return s.id == e.id; }))
            members.erase(e.id);
          ++removed;
        }
      } else if (member && !opts.duplicates) {
        ++dup;
      } else {
        set.push_back(e);
        members.insert(e.id);
        highlight({e}, true);
      }
    }
    if (removing)
      print(odFormatWide(text::kRemoved, n, removed, int(set.size())));
    else if (dup)
      print(odFormatWide(text::kFoundDuplicates, n, dup, int(set.size())));
    else if (int(set.size()) != n)
      print(odFormatWide(text::kFoundTotal, n, int(set.size())));
    else
      print(odFormatWide(text::kFound, n));
    return n;
  };
  auto windowOp = [&](int kind) -> bool {  // 0 window, 1 crossing, 2 box
    ads_point a, c;
    int r = hxedGetPoint(nullptr, text::kFirstCorner, a);
    if (r != RTNORM) return r != RTCAN;
    r = hxedGetCorner(a, text::kCornerPrompt, c);
    if (r != RTNORM) return r != RTCAN;
    bool crossing = kind == 1 || (kind == 2 && ucsToView(c).x < ucsToView(a).x);
    apply(byWindow(a, c, crossing));
    return true;
  };
  for (;;) {
    ReadAnswer a = readAnswer(removing ? removePrompt : addPrompt);
    if (a.cancelled) {
      status = RTCAN;
      break;
    }
    if (hoverAnswer(a, false)) continue;
    if (a.text.empty()) {
      if (!set.empty()) break;
      setErrno(52);
      status = singleStep ? RTERROR : RTNONE;
      break;
    }
    ads_name fed;
    if (decodeEntityAnswer(a.text, fed)) {
      HxEdSelEntry e;
      e.id = idOf(fed);
      if (!e.id.isNull() && !e.id.isErased()) apply({e});
      if (singleStep || opts.singleObject) break;
      continue;
    }
    if (decodeSetAnswer(a.text, fed)) {
      if (Slot* s = slotOf(fed)) apply(alive(s->rec.m_entries));
      if (singleStep) break;
      continue;
    }
    // The command's keywords reach its callback first.
    int ck = commandKeywords.match(a.text);
    if (ck >= 0 && g_kwordCallback) {
      std::wstring global = commandKeywords.globalAt(ck);
      std::vector<HxEdSelEntry> add;
      CallbackOutcome o = callbackOutcome(g_kwordCallback(global.c_str()), add);
      if (o == kCbCancel) {
        status = RTCAN;
        break;
      }
      if (o == kCbEnd) {
        setErrno(2);
        status = RTERROR;
        set.clear();
        break;
      }
      if (o == kCbAdd) {
        apply(add);
        if (singleStep) break;
        continue;
      }
      // Handled: a host method of the same name runs, anything else asks again.
      if (hostKeywords.match(global) < 0) continue;
      a.text = global;
    }
    int hk = hostKeywords.match(a.text);
    if (hk >= 0 && !opts.singleObject) {
      std::wstring k = hostKeywords.globalAt(hk);
      bool ok = true;
      if (k == L"Window") ok = windowOp(0);
      else if (k == L"Crossing") ok = windowOp(1);
      else if (k == L"BOX") ok = windowOp(2);
      else if (k == L"ALL") apply(everyObject(false));
      else if (k == L"Last") apply(lastObject());
      else if (k == L"Previous") {
        if (memory().previous.empty()) print(text::kNoPrevious);
        else apply(alive(memory().previous));
      } else if (k == L"Fence" || k == L"WPolygon" || k == L"CPolygon") {
        std::vector<OdGePoint3d> pts;
        ok = k == L"Fence" ? askPoints(text::kFirstFencePoint, L"Specify next fence point or [Undo]: ", pts)
                           : askPoints(text::kFirstPolygonPoint, text::kPolygonPoint, pts);
        if (ok) apply(byPoints(k == L"Fence" ? kFence : k == L"WPolygon" ? kWPolygon : kCPolygon, pts));
      } else if (k == L"Add") {
        removing = false;
        continue;
      } else if (k == L"Remove") {
        removing = true;
        continue;
      } else if (k == L"Undo") {
        if (!history.empty()) {
          highlight(set, false);
          set = history.back();
          history.pop_back();
          highlight(set, true);
        }
        continue;
      } else if (k == L"SIngle") {
        singleStep = true;
        continue;
      } else if (k == L"AUto") {
        continue;
      }
      if (!ok) {
        status = RTCAN;
        break;
      }
      if (singleStep) break;
      continue;
    }
    HxTypedPoint tp;
    if (hxParsePoint(a.text, currentUnits(), tp)) {
      double p[3];
      InputEventData pb;
      notifyInput(kBeginGetPoint, pb);
      if (readPointAnswer(a, nullptr, L"", p, false) != RTNORM) continue;
      double w[3];
      ucsToWcs(p, w);
      InputEventData pe;
      pe.status = RTNORM;
      pe.point = w;
      notifyInput(kEndGetPoint, pe);
      HxEdSelEntry e;
      if (opts.everything) {
        std::vector<HxEdSelEntry> all = everythingAt(p);
        if (!all.empty()) {
          apply(all);
          if (singleStep || opts.singleObject) break;
          continue;
        }
      } else if (pickAt(p, e)) {
        if (!opts.nested && haveSSGetFilters()) withNestedPick(e, p);
        if (opts.subentity && (a.modifiers & kModCtrl)) pickSubentity(e);
        if (opts.nested) {
          std::vector<OdDbObjectId> path;
          OdDbObjectId inner = nestedAt(e.id, p, path, e.xform);
          if (!path.empty()) {
            e.id = inner;
            e.nested = true;
            for (const auto& c : path) e.containers.push_back(c);
          }
        }
        apply({e});
        if (singleStep || opts.singleObject) break;
        continue;
      }
      runAddFailed(1, set, w);
      if (opts.singleObject) {
        setErrno(0);
        status = RTERROR;
        break;
      }
      // A pick on empty space opens a window: to the right a window, to the
      // left a crossing.
      ads_point c;
      int r = impliedWindowCorner(p, c);
      if (r == RTCAN) {
        status = RTCAN;
        break;
      }
      if (r == RTNORM) apply(byWindow(p, c, ucsToView(c).x < ucsToView(p).x));
      if (singleStep) break;
      continue;
    }
    if (opts.other && g_otherCallback) {
      std::vector<HxEdSelEntry> add;
      CallbackOutcome o = callbackOutcome(g_otherCallback(a.text.c_str()), add);
      if (o == kCbCancel) {
        status = RTCAN;
        break;
      }
      if (o == kCbEnd) {
        setErrno(2);
        status = RTERROR;
        set.clear();
        break;
      }
      if (o == kCbAdd) apply(add);
      if (singleStep && o == kCbAdd) break;
      continue;
    }
    print(text::kNeedSelection);
  }
  highlight(set, false);
  if (status == RTNORM) status = finish(set, result, true);
  InputEventData e;
  e.status = status;
  OdDbObjectIdArray ids;
  for (const auto& s : set) ids.push_back(s.id);
  e.ids = &ids;
  notifyInput(kEndSSGet, e);
  return status;
}

int runSsget(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter, ads_name result) {
  if (!result) return RTERROR;
  result[0] = result[1] = 0;
  if (!currentDatabase()) return RTERROR;
  if (filter && !hxFilterIsValid(filter)) return RTERROR;
  SelMode opts = parseMode(mode);
  if (!opts.valid) return RTERROR;
  const std::wstring& m = opts.method;
  Rejects rej;
  std::vector<HxEdSelEntry> found;
  if (m.empty()) {
    if (p1 && !opts.prompts) {
      HxEdSelEntry e;
      if (!pickAt(static_cast<const double*>(p1), e)) {
        setErrno(7);
        return RTERROR;
      }
      if (haveSSGetFilters()) withNestedPick(e, static_cast<const double*>(p1));
      found.push_back(e);
    } else {
      return interactive(opts, p1, p2, filter, result);
    }
  } else if (m == L"W" || m == L"C" || m == L"B" || m == L"BOX") {
    if (!p1 || !p2) return RTERROR;
    const double* a = static_cast<const double*>(p1);
    const double* b = static_cast<const double*>(p2);
    bool crossing = m == L"C" || (m != L"W" && ucsToView(b).x < ucsToView(a).x);
    found = byWindow(a, b, crossing);
  } else if (m == L"WP" || m == L"CP" || m == L"F") {
    std::vector<OdGePoint3d> pts;
    for (const resbuf* rb = static_cast<const resbuf*>(p1); rb; rb = rb->rbnext)
      if (rb->restype == RTPOINT || rb->restype == RT3DPOINT)
        pts.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->restype == RT3DPOINT ? rb->resval.rpoint[2] : 0);
    if (pts.size() < (m == L"F" ? 2u : 3u)) return RTERROR;
    found = byPoints(m == L"F" ? kFence : m == L"WP" ? kWPolygon : kCPolygon, pts);
  } else if (m == L"A" || m == L"ALL") {
    found = everyObject(false);
  } else if (m == L"X") {
    found = everyObject(true);
  } else if (m == L"L") {
    found = lastObject();
  } else if (m == L"P") {
    found = alive(memory().previous);
  } else if (m == L"I") {
    found = alive(memory().pickFirst);
  }
  found = filtered(found, opts, filter, rej);
  runAddFilters(0, found, {});
  return finish(found, result, false);
}

}  // namespace

int CLmSSGet::ssget(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter,
                    ads_name result, OdUInt32 flags, int, int, HxSelectionPreview* preview) {
  m_lastFlags = flags;
  if (preview) return hxedSSGet(mode, point1, point2, filter, result, preview);
  PreviewScope none(nullptr);
  return runSsget(mode, point1, point2, filter, result);
}

int hxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result) {
  PreviewScope none(nullptr);
  return runSsget(mode, point1, point2, filter, result);
}

namespace hxed {
namespace sel {
int selectWithActivePreview(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter,
                            ads_name result) {
  return runSsget(mode, p1, p2, filter, result);
}
}  // namespace sel
}  // namespace hxed

namespace {
resbuf* setList(const std::vector<HxEdSelEntry>& entries) {
  std::vector<HxEdSelEntry> v = alive(entries);
  ads_name n;
  if (v.empty() || !newSet(n, v)) return nullptr;
  return odutBuildList(RTPICKS, n, 0);
}
}  // namespace

int hxedSSGetFirst(resbuf** gripSet, resbuf** pickSet) {
  if (gripSet) *gripSet = setList(memory().gripped);
  if (pickSet) *pickSet = setList(memory().pickFirst);
  return RTNORM;
}

int hxedSSSetFirst(const ads_name pickSet, const ads_name) {
  Memory& m = memory();
  if (!pickSet || (pickSet[0] == 0 && pickSet[1] == 0)) {
    m.pickFirst.clear();
    m.gripped.clear();
    odedEditor()->fire_pickfirstModified();
    return RTNORM;
  }
  Slot* s = slotOf(pickSet);
  if (!s) return RTERROR;
  m.pickFirst = s->rec.m_entries;
  odedEditor()->fire_pickfirstModified();
  return RTNORM;
}

int hxedSSSetPrevious(const ads_name set) {
  Slot* s = slotOf(set);
  if (!s) return RTERROR;
  memory().previous = s->rec.m_entries;
  return RTNORM;
}

int hxedGetCurrentSelectionSet(OdDbObjectIdArray& ids) {
  ids = memory().current;
  return RTNORM;
}

namespace {

int setCallback(HxSSCallback& slot, HxSSCallback callback) {
  slot = callback;
  return RTNORM;
}

int getCallback(HxSSCallback slot, HxSSCallback* callback) {
  if (!callback) return RTERROR;
  *callback = slot;
  return RTNORM;
}

}  // namespace

int hxedSSSetKwordCallbackPtr(HxSSCallback callback) { return setCallback(g_kwordCallback, callback); }
int hxedSSGetKwordCallbackPtr(HxSSCallback* callback) { return getCallback(g_kwordCallback, callback); }
int hxedSSSetOtherCallbackPtr(HxSSCallback callback) { return setCallback(g_otherCallback, callback); }
int hxedSSGetOtherCallbackPtr(HxSSCallback* callback) { return getCallback(g_otherCallback, callback); }

namespace hxed {
namespace sel {
void resetCallbacks() { g_kwordCallback = g_otherCallback = nullptr; }
}  // namespace sel
}  // namespace hxed
