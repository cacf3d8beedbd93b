// Picking, object snaps and selection sets on the current drawing.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "Editor.h"
#include "GeExtents3d.h"
#include "HxApDocManager.h"
#include "HxEdDisplayLog.h"
#include "HxEdSelection.h"
#include "OdString.h"
#include "RxClass.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSSFilter.h"
#include "hxedSelectGeom.h"
#include "hxedSession.h"
#include "hxedTexts.h"

using namespace hxed;

namespace hxed {
int readPointAnswer(const ReadAnswer& a, const double* baseUcs, const std::wstring& prompt, double out[3],
                    bool updateLastPoint);
}

namespace {

const int kMaxSets = 1024;

// ---------------------------------------------------------------------------
// Names in answers fed by code.

std::wstring encodeName(wchar_t kind, const OdInt32 n[2]) {
  return odFormatWide(L"\x01%lc:%d:%d", kind, n[0], n[1]);
}

bool decodeName(const std::wstring& t, wchar_t kind, OdInt32 n[2]) {
  if (t.size() < 4 || t[0] != L'\x01' || t[1] != kind || t[2] != L':') return false;
  long a = 0, b = 0;
  if (std::swscanf(t.c_str() + 3, L"%ld:%ld", &a, &b) != 2) return false;
  n[0] = OdInt32(a);
  n[1] = OdInt32(b);
  return true;
}

// ---------------------------------------------------------------------------
// The pool of selection sets. A name holds the slot (from 1) and a check
// word, so a stale or made-up name is refused.

struct Slot {
  bool live = false;
  OdInt32 check = 0;
  CLmSelectSetRecord rec;
};

std::vector<Slot>& slots() {
  static std::vector<Slot> s;
  return s;
}

OdInt32 nextCheck() {
  static std::mt19937 gen(0x5eed);
  OdInt32 c = OdInt32(gen() & 0x7FFFFFFF);
  return c ? c : 1;
}

Slot* slotOf(const OdInt32* name) {
  if (!name || name[0] <= 0 || size_t(name[0]) > slots().size()) return nullptr;
  Slot& s = slots()[size_t(name[0]) - 1];
  return s.live && s.check == name[1] ? &s : nullptr;
}

bool newSet(ads_name name, std::vector<HxEdSelEntry> entries = {}) {
  auto& v = slots();
  size_t i = 0;
  while (i < v.size() && v[i].live) ++i;
  if (i == v.size()) {
    if (v.size() >= size_t(kMaxSets)) return false;
    v.emplace_back();
  }
  v[i].live = true;
  v[i].check = nextCheck();
  v[i].rec.m_entries = std::move(entries);
  name[0] = OdInt32(i + 1);
  name[1] = v[i].check;
  return true;
}

void freeSet(const OdInt32* name) {
  if (Slot* s = slotOf(name)) {
    s->live = false;
    s->rec.m_entries.clear();
  }
}

// Selections remembered between commands.
struct Memory {
  std::vector<HxEdSelEntry> previous;
  std::vector<HxEdSelEntry> pickFirst;
  std::vector<HxEdSelEntry> gripped;
  OdDbObjectIdArray current;
};
std::map<const void*, Memory>& memories() {
  static std::map<const void*, Memory> m;
  return m;
}
Memory& memory() { return memories()[drawingKey()]; }

// ---------------------------------------------------------------------------
// Objects of the drawing as the view shows them.

OdDbObjectId idOf(const OdInt32* n) {
  OdDbObjectId id;
  ads_name a = {n[0], n[1]};
  if (oddbGetObjectId(id, a) != eOk) return OdDbObjectId();
  return id;
}

bool nameOf(const OdDbObjectId& id, OdInt32* n) {
  ads_name t;
  if (oddbGetAdsName(t, id) != eOk) return false;
  n[0] = t[0];
  n[1] = t[1];
  return true;
}

HxPt2 toView(const OdGePoint3d& p) {
  double w[3] = {p.x, p.y, p.z}, d[3];
  wcsToDcs(w, d);
  return {d[0], d[1]};
}

HxPt2 ucsToView(const double ucs[3]) {
  double w[3], d[3];
  ucsToWcs(ucs, w);
  wcsToDcs(w, d);
  return {d[0], d[1]};
}

HxOutline outlineOf(const OdDbEntity* ent) {
  HxOutline o;
  if (const OdDbPoint* pt = dynamic_cast<const OdDbPoint*>(ent)) {
    o.parts.push_back({toView(pt->position())});
    return o;
  }
  if (const OdDbLine* ln = dynamic_cast<const OdDbLine*>(ent)) {
    o.parts.push_back({toView(ln->startPoint()), toView(ln->endPoint())});
    return o;
  }
  if (const OdDbCurve* c = dynamic_cast<const OdDbCurve*>(ent)) {
    double s = 0, e = 0;
    if (c->getStartParam(s) == eOk && c->getEndParam(e) == eOk && e > s) {
      const int n = 128;
      HxPolyline2 part;
      for (int i = 0; i <= n; ++i) {
        OdGePoint3d p;
        if (c->getPointAtParam(s + (e - s) * i / n, p) == eOk) part.push_back(toView(p));
      }
      if (!part.empty()) {
        o.parts.push_back(part);
        return o;
      }
    }
  }
  OdGeExtents3d ext;
  if (ent->getGeomExtents(ext) == eOk && ext.isValidExtents()) {
    OdGePoint3d a = ext.minPoint(), b = ext.maxPoint();
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int k = 0; k < 8; ++k) {
      HxPt2 v = toView(OdGePoint3d(k & 1 ? b.x : a.x, k & 2 ? b.y : a.y, k & 4 ? b.z : a.z));
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    o.parts.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
  }
  return o;
}

struct LayerState {
  bool locked = false, hidden = false;
};

LayerState layerState(const OdDbEntity* ent) {
  LayerState s;
  OdSmartPtr<OdDbLayerTableRecord> layer = oddbOpen<OdDbLayerTableRecord>(ent->layerId());
  if (!layer.isNull()) {
    s.locked = layer->isLocked();
    s.hidden = layer->isOff() || layer->isFrozen();
  }
  return s;
}

// The objects of the current space (or of every space), in drawing order.
OdDbObjectIdArray spaceEntities(bool everySpace) {
  OdDbObjectIdArray out;
  OdDbDatabase* db = currentDatabase();
  if (!db) return out;
  std::vector<OdDbObjectId> spaces;
  if (everySpace) {
    spaces.push_back(db->getModelSpaceId());
    if (db->getPaperSpaceId() != db->getModelSpaceId()) spaces.push_back(db->getPaperSpaceId());
  } else {
    spaces.push_back(db->currentSpaceId());
  }
  for (const auto& sid : spaces) {
    OdSmartPtr<OdDbBlockTableRecord> space = oddbOpen<OdDbBlockTableRecord>(sid);
    if (space.isNull()) continue;
    OdDbObjectIdArray ids;
    space->getEntityIds(ids);
    for (const auto& id : ids) out.push_back(id);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Object snaps.

struct SnapRecord {
  bool valid = false;
  int mode = 0;  // 1 + OSMODE bit index
  OdDbObjectId id;
  OdGePoint3d point;  // WCS
};
SnapRecord g_snap;
bool g_captureOsnap = false;

const struct {
  int bit;
  const wchar_t* name;  // full name; three letters at least are typed
  int odMode;           // OdDb::OsnapMode, 0 when computed here
} kSnapModes[] = {
    {0x0001, L"ENDPOINT", OdDb::kOsModeEnd},   {0x0002, L"MIDPOINT", OdDb::kOsModeMid},
    {0x0004, L"CENTER", OdDb::kOsModeCen},     {0x0008, L"NODE", OdDb::kOsModeNode},
    {0x0010, L"QUADRANT", OdDb::kOsModeQuad},  {0x0020, L"INTERSECTION", 0},
    {0x0040, L"INSERTION", OdDb::kOsModeIns},  {0x0080, L"PERPENDICULAR", OdDb::kOsModePerp},
    {0x0100, L"TANGENT", OdDb::kOsModeTan},    {0x0200, L"NEAREST", OdDb::kOsModeNear},
    {0x0800, L"APPINT", 0},                    {0x1000, L"EXTENSION", 0},
    {0x2000, L"PARALLEL", 0},
};

int modeIndex(int bit) {
  int i = 0;
  while (bit > 1) {
    bit >>= 1;
    ++i;
  }
  return i + 1;
}

}  // namespace

int hxedOsnapModeBits(const wchar_t* modes) {
  if (!modes) return 0;
  std::wstring all = OdString(modes).makeUpper().str();
  int bits = 0;
  size_t start = 0;
  for (;;) {
    size_t comma = all.find(L',', start);
    std::wstring m = all.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
    while (!m.empty() && m[0] == L' ') m.erase(0, 1);
    while (!m.empty() && m.back() == L' ') m.pop_back();
    if (!m.empty() && m[0] == L'_') m.erase(0, 1);
    if (m.size() < 3) return 0;
    int found = 0;
    if (std::wstring(L"NONE").compare(0, m.size(), m) == 0 && m.size() <= 4)
      found = -1;
    else if (m == L"APP" || m == L"APPARENT" || std::wstring(L"APPINT").compare(0, m.size(), m) == 0)
      found = 0x0800;
    else
      for (const auto& k : kSnapModes)
        if (std::wstring(k.name).compare(0, m.size(), m) == 0) found = k.bit;
    if (!found) return 0;
    if (found < 0) return comma == std::wstring::npos && bits == 0 ? -1 : 0;
    bits |= found;
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  return bits;
}

namespace {

// Snap points the host reads from the geometry of curves, circles, arcs
// and points, beside what the object itself reports.
bool onArc(const OdDbArc* a, double ang) {
  double s = a->startAngle(), e = a->endAngle(), twoPi = 6.283185307179586;
  double span = std::fmod(e - s + 2 * twoPi, twoPi), off = std::fmod(ang - s + 2 * twoPi, twoPi);
  return off <= span + 1e-12;
}

void circlePoints(int bit, const OdGePoint3d& c, double r, const OdDbArc* arc, const OdGePoint3d& last,
                  OdGePoint3dArray& out) {
  auto add = [&](double ang) {
    if (!arc || onArc(arc, ang)) out.push_back(OdGePoint3d(c.x + r * std::cos(ang), c.y + r * std::sin(ang), c.z));
  };
  if (bit == 0x0004) out.push_back(c);
  if (bit == 0x0010)
    for (int k = 0; k < 4; ++k) add(k * 1.5707963267948966);
  if (bit == 0x0100) {
    double dx = last.x - c.x, dy = last.y - c.y, d = std::hypot(dx, dy);
    if (d > r + 1e-12) {
      double dir = std::atan2(dy, dx), a = std::acos(r / d);
      add(dir + a);
      add(dir - a);
    }
  }
}

void geometrySnaps(const OdDbEntity* ent, int bit, const OdGePoint3d& pick, const OdGePoint3d& last,
                   OdGePoint3dArray& out) {
  if (const OdDbPoint* pt = dynamic_cast<const OdDbPoint*>(ent)) {
    if (bit == 0x0008) out.push_back(pt->position());
    return;
  }
  const OdDbCurve* c = dynamic_cast<const OdDbCurve*>(ent);
  if (!c) return;
  OdGePoint3d p;
  switch (bit) {
    case 0x0001:
      if (!c->isClosed()) {
        if (c->getStartPoint(p) == eOk) out.push_back(p);
        if (c->getEndPoint(p) == eOk) out.push_back(p);
      }
      return;
    case 0x0002: {
      double e = 0, len = 0;
      if (!c->isClosed() && c->getEndParam(e) == eOk && c->getDistAtParam(e, len) == eOk &&
          c->getPointAtDist(len / 2, p) == eOk)
        out.push_back(p);
      return;
    }
    case 0x0200:
      if (c->getClosestPointTo(pick, p) == eOk) out.push_back(p);
      return;
    case 0x0080:
      if (c->getClosestPointTo(last, p) == eOk) out.push_back(p);
      return;
    default: break;
  }
  if (const OdDbCircle* ci = dynamic_cast<const OdDbCircle*>(ent))
    circlePoints(bit, ci->center(), ci->radius(), nullptr, last, out);
  else if (const OdDbArc* a = dynamic_cast<const OdDbArc*>(ent))
    circlePoints(bit, a->center(), a->radius(), a, last, out);
}

}  // namespace

namespace hxed {

void clearSnapRecord() { g_snap = SnapRecord(); }

bool snapPoint(int modeBits, const double pickWcs[3], const double* baseWcs, double outWcs[3]) {
  clearSnapRecord();
  if (modeBits <= 0) return false;
  double aperture = varShort(L"APERTURE", 10) * pixelSize();
  HxPt2 pickView = toView(OdGePoint3d(pickWcs[0], pickWcs[1], pickWcs[2]));
  OdGePoint3d pick(pickWcs[0], pickWcs[1], pickWcs[2]);
  OdGePoint3d last = baseWcs ? OdGePoint3d(baseWcs[0], baseWcs[1], baseWcs[2]) : pick;
  std::vector<OdSmartPtr<OdDbEntity>> near;
  std::vector<OdDbObjectId> nearIds;
  for (const auto& id : spaceEntities(false)) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
    if (ent.isNull() || layerState(ent.get()).hidden) continue;
    if (hxDistanceToOutline(outlineOf(ent.get()), pickView) <= aperture) {
      near.push_back(ent);
      nearIds.push_back(id);
    }
  }
  SnapRecord best;
  double bestDist = 1e300;
  auto consider = [&](const OdGePoint3d& p, int bit, const OdDbObjectId& id) {
    HxPt2 v = toView(p);
    double d = std::hypot(v.x - pickView.x, v.y - pickView.y);
    if (d < bestDist) {
      bestDist = d;
      best.valid = true;
      best.mode = modeIndex(bit);
      best.id = id;
      best.point = p;
    }
  };
  OdGeMatrix3d view;
  for (const auto& k : kSnapModes) {
    if (!(modeBits & k.bit)) continue;
    if (k.bit == 0x0020 || k.bit == 0x0800) {
      for (size_t i = 0; i < near.size(); ++i)
        for (size_t j = i + 1; j < near.size(); ++j) {
          OdGePoint3dArray pts;
          if (near[i]->intersectWith(near[j].get(), OdDb::kOnBothOperands, pts) != eOk) continue;
          for (const auto& p : pts) {
            HxPt2 v = toView(p);
            if (std::hypot(v.x - pickView.x, v.y - pickView.y) <= aperture) consider(p, k.bit, nearIds[i]);
          }
        }
      continue;
    }
    for (size_t i = 0; i < near.size(); ++i) {
      OdGePoint3d deferred;
      if (!baseWcs && (k.bit == 0x0080 || k.bit == 0x0100)) {
        if (deferredSnapPoint(near[i].get(), k.bit, pick, deferred)) consider(deferred, k.bit, nearIds[i]);
        continue;
      }
      OdGePoint3dArray pts;
      if (k.odMode && near[i]->getOsnapPoints(OdDb::OsnapMode(k.odMode), 0, pick, last, view, pts) != eOk)
        pts.clear();
      geometrySnaps(near[i].get(), k.bit, pick, last, pts);
      for (const auto& p : pts) consider(p, k.bit, nearIds[i]);
    }
  }
  if (!best.valid) return false;
  g_snap = best;
  outWcs[0] = best.point.x;
  outWcs[1] = best.point.y;
  outWcs[2] = best.point.z;
  return true;
}

std::wstring encodeEntityAnswer(const ads_name entity) { return encodeName(L'E', entity); }
std::wstring encodeSetAnswer(const ads_name set) { return encodeName(L'S', set); }
bool decodeEntityAnswer(const std::wstring& text, ads_name entity) { return decodeName(text, L'E', entity); }
bool decodeSetAnswer(const std::wstring& text, ads_name set) { return decodeName(text, L'S', set); }

bool pickEntity(const double pickUcs[3], ads_name entity) {
  double tol = std::max(0.5, double(varShort(L"PICKBOX", 3))) * pixelSize();
  HxPt2 p = ucsToView(pickUcs);
  double best = 1e300;
  OdDbObjectId bestId;
  for (const auto& id : spaceEntities(false)) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
    if (ent.isNull() || layerState(ent.get()).hidden) continue;
    double d = hxDistanceToOutline(outlineOf(ent.get()), p);
    // Later objects lie on top: at equal distance the last one wins.
    if (d <= tol && d <= best) {
      best = d;
      bestId = id;
    }
  }
  return !bestId.isNull() && nameOf(bestId, entity);
}

void commandStarting(bool usesPickSet) {
  if (!usesPickSet) {
    memory().pickFirst.clear();
    memory().gripped.clear();
  }
}

}  // namespace hxed

// ---------------------------------------------------------------------------
// Object snaps from code.

int hxedOsnap(const ads_point point, const wchar_t* modes, ads_point result) {
  if (!point || !result) return RTERROR;
  int bits = hxedOsnapModeBits(modes);
  if (bits <= 0) return RTERROR;
  double w[3], out[3];
  ucsToWcs(point, w);
  if (!snapPoint(bits, w, nullptr, out)) {
    result[0] = result[1] = result[2] = 0;
    return RTERROR;
  }
  wcsToUcs(out, result);
  return RTNORM;
}

int hxedBeginOsnapEx(int) {
  g_captureOsnap = true;
  clearSnapRecord();
  return RTNORM;
}

namespace {
void copyOfEntity(const OdDbObjectId& id, OdSmartPtr<OdDbEntity>* copy) {
  if (!copy) return;
  *copy = nullptr;
  OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
  if (ent.isNull()) return;
  OdDbEntityPtr c;
  if (ent->getTransformedCopy(OdGeMatrix3d::kIdentity, c) == eOk) *copy = c;
}
}  // namespace

int hxedGetOsnapEx(int* snapMode, OdDbObjectId* id, OdSmartPtr<OdDbEntity>* entityCopy, ads_point point) {
  if (snapMode) *snapMode = g_snap.valid ? g_snap.mode : 0;
  if (id) *id = g_snap.valid ? g_snap.id : OdDbObjectId();
  if (entityCopy) *entityCopy = nullptr;
  if (!g_snap.valid) return RTNONE;
  copyOfEntity(g_snap.id, entityCopy);
  if (point) {
    double w[3] = {g_snap.point.x, g_snap.point.y, g_snap.point.z};
    wcsToUcs(w, point);
  }
  return RTNORM;
}

int hxedEndOsnapEx() {
  g_captureOsnap = false;
  return RTNORM;
}

int hxedGetPointEx(int, const ads_point base, const wchar_t* prompt, ads_point result, int* snapMode,
                   OdDbObjectId* id, OdSmartPtr<OdDbEntity>* entityCopy) {
  int r = hxedGetPoint(base, prompt, result);
  if (snapMode) *snapMode = 0;
  if (id) *id = OdDbObjectId();
  if (entityCopy) *entityCopy = nullptr;
  if (r == RTNORM && g_snap.valid) hxedGetOsnapEx(snapMode, id, entityCopy, nullptr);
  return r;
}

// ---------------------------------------------------------------------------
// Picking one object.

namespace {

// A point on an object, for picks fed by name.
bool pointOn(const OdDbObjectId& id, double ucs[3]) {
  OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
  if (ent.isNull()) return false;
  OdGePoint3d p;
  if (const OdDbCurve* c = dynamic_cast<const OdDbCurve*>(ent.get())) {
    if (c->getStartPoint(p) != eOk) return false;
  } else if (const OdDbPoint* pt = dynamic_cast<const OdDbPoint*>(ent.get())) {
    p = pt->position();
  } else {
    OdGeExtents3d ext;
    if (ent->getGeomExtents(ext) != eOk) return false;
    p = ext.minPoint() + (ext.maxPoint() - ext.minPoint()) * 0.5;
  }
  double w[3] = {p.x, p.y, p.z};
  wcsToUcs(w, ucs);
  return true;
}

int entSelCore(const wchar_t* prompt, ads_name entity, ads_point point, bool nested, bool pickGiven) {
  if (!entity || !point) return RTERROR;
  InitGet ig = takeInitGet();
  std::wstring pr = prompt ? prompt : text::kSelectObject;
  InputEventData b;
  b.prompt = pr.c_str();
  notifyInput(nested ? kBeginNentsel : kBeginEntsel, b);
  int status = RTNORM;
  for (;;) {
    double p[3];
    if (pickGiven) {
      std::copy(point, point + 3, p);
      if (pickEntity(p, entity)) break;
      setErrno(7);
      status = RTERROR;
      break;
    }
    ReadAnswer a = readAnswer(pr);
    if (a.cancelled) {
      status = RTCAN;
      break;
    }
    if (a.text.empty()) {
      if (ig.bits & RSG_NONULL) {
        print(text::kNoNull);
        continue;
      }
      setErrno(52);
      status = RTERROR;
      break;
    }
    int k = ig.keywords.match(a.text);
    if (k >= 0) {
      session().lastInput = ig.keywords.globalAt(k);
      status = RTKWORD;
      break;
    }
    ads_name fed;
    if (decodeEntityAnswer(a.text, fed)) {
      OdDbObjectId id = idOf(fed);
      if (id.isNull() || id.isErased() || !pointOn(id, p)) {
        setErrno(7);
        status = RTERROR;
        break;
      }
      entity[0] = fed[0];
      entity[1] = fed[1];
      std::copy(p, p + 3, point);
      break;
    }
    HxTypedPoint tp;
    if (!hxParsePoint(a.text, currentUnits(), tp)) {
      if (ig.bits & RSG_OTHER) {
        session().lastInput = a.text;
        status = RTKWORD;
        break;
      }
      print(text::kNeedPoint);
      continue;
    }
    if (readPointAnswer(a, nullptr, L"", p, true) != RTNORM || !pickEntity(p, entity)) {
      setErrno(7);
      status = RTERROR;
      break;
    }
    std::copy(p, p + 3, point);
    break;
  }
  InputEventData e;
  e.status = status;
  double w[3];
  if (status == RTNORM) {
    ucsToWcs(point, w);
    e.point = w;
    e.entity = reinterpret_cast<const ads_name*>(entity);
  }
  notifyInput(nested ? kEndNentsel : kEndEntsel, e);
  return status;
}

}  // namespace

int hxedEntSel(const wchar_t* prompt, ads_name entity, ads_point point) {
  return entSelCore(prompt, entity, point, false, false);
}

namespace {
void identity4(ads_matrix m) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}
}  // namespace

namespace {

// The object inside block references under a pick: from the top-level
// object picked, down through each block reference to the object of its
// block that lies nearest the pick within the pick box. path gets the
// references from the innermost out; xform the block-to-world transform.
OdDbObjectId nestedAt(const OdDbObjectId& top, const double pickUcs[3], std::vector<OdDbObjectId>& path,
                      OdGeMatrix3d& xform) {
  double tol = std::max(0.5, double(varShort(L"PICKBOX", 3))) * pixelSize();
  HxPt2 pick = ucsToView(pickUcs);
  OdDbObjectId current = top;
  xform.setToIdentity();
  for (int depth = 0; depth < 64; ++depth) {
    OdSmartPtr<OdDbBlockReference> ref = oddbOpen<OdDbBlockReference>(current);
    if (ref.isNull()) break;
    OdSmartPtr<OdDbBlockTableRecord> block = oddbOpen<OdDbBlockTableRecord>(ref->blockTableRecord());
    if (block.isNull()) break;
    OdGeMatrix3d inner = xform * ref->blockTransform();
    OdDbObjectIdArray ids;
    block->getEntityIds(ids);
    double best = 1e300;
    OdDbObjectId bestId;
    for (const auto& id : ids) {
      OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
      if (ent.isNull()) continue;
      OdDbEntityPtr copy;
      if (ent->getTransformedCopy(inner, copy) != eOk || copy.isNull()) continue;
      double d = hxDistanceToOutline(outlineOf(copy.get()), pick);
      if (d <= tol && d <= best) {
        best = d;
        bestId = id;
      }
    }
    if (bestId.isNull()) break;
    path.insert(path.begin(), current);
    xform = inner;
    current = bestId;
  }
  return current;
}

}  // namespace

int hxedNEntSelP(const wchar_t* prompt, ads_name entity, ads_point point, int pickFlag, ads_matrix xform,
                 resbuf** containers) {
  if (containers) *containers = nullptr;
  if (xform) identity4(xform);
  int r = entSelCore(prompt, entity, point, true, pickFlag != 0);
  if (r != RTNORM) return r;
  std::vector<OdDbObjectId> path;
  OdGeMatrix3d m;
  OdDbObjectId inner = nestedAt(idOf(entity), point, path, m);
  if (path.empty()) return r;
  nameOf(inner, entity);
  if (xform)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) xform[i][j] = m(unsigned(i), unsigned(j));
  if (containers) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const auto& c : path) {
      ads_name n;
      if (!nameOf(c, n)) continue;
      *tail = odutBuildList(RTENAME, n, 0);
      tail = &(*tail)->rbnext;
    }
    *containers = head;
  }
  return r;
}

int hxedNEntSelP2(const wchar_t* prompt, ads_name entity, ads_point point, int pickFlag, ads_matrix xform,
                  resbuf** containers) {
  return hxedNEntSelP(prompt, entity, point, pickFlag, xform, containers);
}

int hxedNEntSel(const wchar_t* prompt, ads_name entity, ads_point point, ads_point xform[4], resbuf** containers) {
  ads_matrix m;
  int r = hxedNEntSelP(prompt, entity, point, 0, m, containers);
  if (xform)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) xform[i][j] = i < 3 ? m[j][i] : m[j][3];
  return r;
}

// ---------------------------------------------------------------------------
// Selection sets.

namespace {

struct SelMode {
  std::wstring method;  // "" interactive
  bool prompts = false, single = false, singleObject = false, everything = false, duplicates = false;
  bool rejectLocked = false, rejectOtherSpace = false, rejectViewports = false;
  bool keywords = false, other = false, nested = false, valid = true;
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
        default: break;  // :U :R :A :T :V and the like change nothing here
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
    history.push_back(set);
    int n = int(found.size()), dup = 0, removed = 0;
    for (const auto& e : found) {
      auto it = std::find_if(set.begin(), set.end(), [&](const HxEdSelEntry& s) { return s.id == e.id; });
      if (removing) {
        if (it != set.end()) {
          highlight({*it}, false);
          set.erase(it);
          ++removed;
        }
      } else if (it != set.end() && !opts.duplicates) {
        ++dup;
      } else {
        set.push_back(e);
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
      if (opts.singleObject) {
        setErrno(0);
        status = RTERROR;
        break;
      }
      // A pick on empty space opens a window: to the right a window, to the
      // left a crossing.
      ads_point c;
      int r = hxedGetCorner(p, text::kCornerPrompt, c);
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
  return finish(found, result, false);
}

}  // namespace

int CLmSSGet::ssget(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter,
                    ads_name result, OdUInt32 flags, int, int) {
  m_lastFlags = flags;
  return runSsget(mode, point1, point2, filter, result);
}

int hxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result) {
  return runSsget(mode, point1, point2, filter, result);
}

int hxedSSFree(const ads_name set) {
  if (!slotOf(set)) return RTERROR;
  freeSet(set);
  return RTNORM;
}

int hxedSSAdd(const ads_name entity, const ads_name set, ads_name result) {
  if (!result) return RTERROR;
  HxEdSelEntry e;
  if (entity) {
    e.id = idOf(entity);
    if (e.id.isNull() || !e.id.isValid() || e.id.isErased()) return RTERROR;
  }
  if (!set) {
    std::vector<HxEdSelEntry> v;
    if (entity) v.push_back(e);
    return newSet(result, v) ? RTNORM : RTERROR;
  }
  Slot* s = slotOf(set);
  if (!s) return RTERROR;
  if (entity && std::none_of(s->rec.m_entries.begin(), s->rec.m_entries.end(),
                             [&](const HxEdSelEntry& x) { return x.id == e.id; }))
    s->rec.m_entries.push_back(e);
  result[0] = set[0];
  result[1] = set[1];
  return RTNORM;
}

int hxedSSDel(const ads_name entity, const ads_name set) {
  Slot* s = slotOf(set);
  if (!s || !entity) return RTERROR;
  OdDbObjectId id = idOf(entity);
  auto& v = s->rec.m_entries;
  auto it = std::find_if(v.begin(), v.end(), [&](const HxEdSelEntry& x) { return x.id == id; });
  if (id.isNull() || it == v.end()) return RTERROR;
  v.erase(it);
  return RTNORM;
}

int hxedSSMemb(const ads_name entity, const ads_name set) {
  Slot* s = slotOf(set);
  if (!s || !entity) return RTERROR;
  OdDbObjectId id = idOf(entity);
  for (const auto& x : s->rec.m_entries)
    if (!id.isNull() && x.id == id) return RTNORM;
  return RTERROR;
}

int hxedSSName(const ads_name set, OdInt32 index, ads_name entity) {
  Slot* s = slotOf(set);
  if (!s || !entity || index < 0 || index >= s->rec.count()) return RTERROR;
  return nameOf(s->rec.m_entries[size_t(index)].id, entity) ? RTNORM : RTERROR;
}

int hxedSSLength(const ads_name set, OdInt32* length) {
  Slot* s = slotOf(set);
  if (!s || !length) return RTERROR;
  *length = s->rec.count();
  return RTNORM;
}

int hxedSSLength(const ads_name set, long* length) {
  OdInt32 n = 0;
  int r = hxedSSLength(set, &n);
  if (r == RTNORM && length) *length = n;
  return r;
}

int hxedSSNameX(resbuf** result, const ads_name set, OdInt32 index, OdInt32) {
  if (!result) return RTERROR;
  *result = nullptr;
  Slot* s = slotOf(set);
  if (!s || index < 0 || index >= s->rec.count()) return RTERROR;
  const HxEdSelEntry& e = s->rec.m_entries[size_t(index)];
  ads_name n = {0, 0};
  nameOf(e.id, n);
  resbuf* head = odutBuildList(RTSHORT, e.method, RTENAME, n, RTSHORT, e.nested ? 1 : 0, RTLONG, e.marker, 0);
  resbuf* tail = head;
  auto add = [&](resbuf* rb) {
    if (!rb) return;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = rb;
  };
  auto pt = [](const OdGePoint3d& p) {
    static double v[3];
    v[0] = p.x;
    v[1] = p.y;
    v[2] = p.z;
    return v;
  };
  if (e.method == 1 && e.hasPick) {
    OdGePoint3d dir(e.direction.x, e.direction.y, e.direction.z);
    add(odutBuildList(RTSHORT, 0, RT3DPOINT, pt(e.pick), 0));
    add(odutBuildList(RT3DPOINT, pt(dir), 0));
  } else if ((e.method == 2 || e.method == 3) && !e.polygon.empty()) {
    add(odutBuildList(RTSHORT, -1, 0));
    for (const auto& p : e.polygon) add(odutBuildList(RTSHORT, 0, RT3DPOINT, pt(p), 0));
  } else if (e.method == 4) {
    for (const auto& p : e.fenceHits) add(odutBuildList(RTSHORT, 0, RT3DPOINT, pt(p), 0));
  }
  if (e.nested) {
    OdGePoint3d o;
    OdGeVector3d x, y, z;
    e.xform.getCoordSystem(o, x, y, z);
    add(odutBuildList(RTSHORT, 3, 0));
    add(odutBuildList(RT3DPOINT, pt(OdGePoint3d(x.x, x.y, x.z)), 0));
    add(odutBuildList(RT3DPOINT, pt(OdGePoint3d(y.x, y.y, y.z)), 0));
    add(odutBuildList(RT3DPOINT, pt(OdGePoint3d(z.x, z.y, z.z)), 0));
    add(odutBuildList(RT3DPOINT, pt(o), 0));
    for (const auto& c : e.containers) {
      ads_name cn;
      if (nameOf(c, cn)) add(odutBuildList(RTENAME, cn, 0));
    }
  }
  *result = head;
  return RTNORM;
}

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

// ---------------------------------------------------------------------------
// The pool's records.

int CLmSelectSetRecord::objectId(int index, OdDbObjectId& id) const {
  const HxEdSelEntry* e = entry(index);
  if (!e || e->id.isNull()) return RTERROR;
  id = e->id;
  return RTNORM;
}

int CLmSelectSetRecord::selectionMethod(int index, unsigned char& nested, unsigned char& reserved) const {
  const HxEdSelEntry* e = entry(index);
  nested = reserved = 0;
  if (!e) return -1;
  nested = e->nested ? 1 : 0;
  return e->method;
}

bool CLmSelectSetRecord::pickPoints(int index, OdGePoint3dArray& points, OdGeVector3dArray& directions) const {
  points.clear();
  directions.clear();
  const HxEdSelEntry* e = entry(index);
  if (!e || !e->hasPick) return false;
  points.push_back(e->pick);
  directions.push_back(e->direction);
  return true;
}

bool CLmSelectSetRecord::containerPath(int index, OdDbObjectIdArray& path, OdGeMatrix3d& xform) const {
  const HxEdSelEntry* e = entry(index);
  if (!e || !e->nested) return false;
  path.clear();
  path.push_back(e->id);
  for (const auto& c : e->containers) path.push_back(c);
  xform = e->xform;
  return true;
}

const HxEdSelEntry* CLmSelectSetRecord::entry(int index) const {
  return index >= 0 && index < count() ? &m_entries[size_t(index)] : nullptr;
}

CLmSelectSetRecord* CLmSelectSetPool::find(const ads_name set) {
  Slot* s = slotOf(set);
  return s ? &s->rec : nullptr;
}

bool CLmSelectSetPool::release(const ads_name set) { return hxedSSFree(set) == RTNORM; }

int CLmSelectSetPool::count() const {
  int n = 0;
  for (const auto& s : slots()) n += s.live ? 1 : 0;
  return n;
}

CLmSelectSetPool* zOvSSPool() {
  static CLmSelectSetPool pool;
  return &pool;
}

namespace hxed {
// Forgets every set and remembered selection (a new host session).
void resetSelections() {
  slots().clear();
  memories().clear();
  g_kwordCallback = g_otherCallback = nullptr;
  clearSnapRecord();
  g_captureOsnap = false;
}
}  // namespace hxed
