// Object snaps: the snap modes by name, the snap point nearest a pick
// among the objects within the aperture, and the object snap functions
// for code.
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
#include "hxedSelectShared.h"
#include "hxedSession.h"
#include "hxedTexts.h"

using namespace hxed;
using namespace hxed::sel;

namespace {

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

namespace sel {
void resetSnaps() {
  clearSnapRecord();
  g_captureOsnap = false;
}
}  // namespace sel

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

