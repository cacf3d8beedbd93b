// The pool of selection sets: their names (also as answers fed by code),
// the sets' records and the functions on sets, and the selections the
// host remembers per drawing.
#include <algorithm>
#include <map>
#include <random>

#include "DbDatabase.h"
#include "HxEdSelection.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSelectShared.h"
#include "hxedSession.h"

using namespace hxed;
using namespace hxed::sel;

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

}  // namespace

namespace hxed {

std::wstring encodeEntityAnswer(const ads_name entity) { return encodeName(L'E', entity); }
std::wstring encodeSetAnswer(const ads_name set) { return encodeName(L'S', set); }
bool decodeEntityAnswer(const std::wstring& text, ads_name entity) { return decodeName(text, L'E', entity); }
bool decodeSetAnswer(const std::wstring& text, ads_name set) { return decodeName(text, L'S', set); }

namespace sel {

// ---------------------------------------------------------------------------
// The sets.

std::vector<Slot>& slots() {
  static std::vector<Slot> s;
  return s;
}

}  // namespace sel

namespace {

OdInt32 nextCheck() {
  static std::mt19937 gen(0x5eed);
  OdInt32 c = OdInt32(gen() & 0x7FFFFFFF);
  return c ? c : 1;
}

}  // namespace

namespace sel {

Slot* slotOf(const OdInt32* name) {
  if (!name || name[0] <= 0 || size_t(name[0]) > slots().size()) return nullptr;
  Slot& s = slots()[size_t(name[0]) - 1];
  return s.live && s.check == name[1] ? &s : nullptr;
}

bool newSet(ads_name name, std::vector<HxEdSelEntry> entries) {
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

std::map<const void*, Memory>& memories() {
  static std::map<const void*, Memory> m;
  return m;
}
Memory& memory() { return memories()[drawingKey()]; }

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

}  // namespace sel
}  // namespace hxed

// ---------------------------------------------------------------------------
// Functions on sets.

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

namespace hxed {
namespace sel {

resbuf* describeEntry(const HxEdSelEntry& e) {
  ads_name n = {0, 0};
  nameOf(e.id, n);
  // A pick on an object inside a block reference that a selection filter
  // may want names the picked nested object where a nested pick has its
  // flag.
  ads_name inner = {0, 0};
  resbuf* head = !e.nestedEntity.isNull() && nameOf(e.nestedEntity, inner)
                     ? odutBuildList(RTSHORT, e.method, RTENAME, n, RTENAME, inner, RTLONG, e.marker, 0)
                     : odutBuildList(RTSHORT, e.method, RTENAME, n, RTSHORT, e.nested ? 1 : 0, RTLONG, e.marker, 0);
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
  if (e.nested || !e.nestedEntity.isNull()) {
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
  return head;
}

}  // namespace sel
}  // namespace hxed

int hxedSSNameX(resbuf** result, const ads_name set, OdInt32 index, OdInt32) {
  if (!result) return RTERROR;
  *result = nullptr;
  Slot* s = slotOf(set);
  if (!s || index < 0 || index >= s->rec.count()) return RTERROR;
  *result = describeEntry(s->rec.m_entries[size_t(index)]);
  return RTNORM;
}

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
  sel::resetCallbacks();
  sel::resetSnaps();
}
}  // namespace hxed
