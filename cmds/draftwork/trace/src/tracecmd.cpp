#include "tracecmd.h"

#include <cwchar>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbSolid.h"
#include "FormatRealBuf.h"
#include "GiWorldDraw.h"
#include "HxApDocManager.h"
#include "OdAlloc.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "tracegeom.h"

DW_DEFINE_COMMAND_ENTRY(CHxTraceCmd, L"TRACECMD")

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdGeVector3d ucsNormal() {
  OdGeVector3d n;
  ucsNormalVector(n);
  return n.isZeroLength() ? OdGeVector3d::kZAxis : n;
}

OdGePoint3d convert(bool (*fn)(const double*, double*, bool), const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  fn(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}
OdGePoint3d ucsToWcs(const OdGePoint3d& p) { return convert(hxdbUcs2Wcs, p); }
OdGePoint3d wcsToUcs(const OdGePoint3d& p) { return convert(hxdbWcs2Ucs, p); }

OdGePoint3d withNormal(bool (*fn)(const double*, double*, const double*, bool), const OdGePoint3d& p) {
  const OdGeVector3d n = ucsNormal();
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z}, nn[3] = {n.x, n.y, n.z};
  fn(in, out, nn, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}
OdGePoint3d ucsToEcs(const OdGePoint3d& p) { return withNormal(hxdbUcs2Ecs, p); }
OdGePoint3d ecsToUcs(const OdGePoint3d& p) { return withNormal(hxdbEcs2Ucs, p); }
OdGePoint3d ecsToWcs(const OdGePoint3d& p) { return withNormal(hxdbEcs2Wcs, p); }

}  // namespace

// ---------------------------------------------------------------------------
// Writing traces.

OdDbObjectId createTrace(const OdGePoint3d& c1, const OdGePoint3d& c2, const OdGePoint3d& c3, const OdGePoint3d& c4) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return OdDbObjectId();
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite).get());
  if (space.isNull()) return OdDbObjectId();
  // The corners come in the ECS of the UCS normal; the entity keeps world
  // coordinates.
  OdDbTracePtr trace = OdDbTrace::createObject();
  trace->setDatabaseDefaults(db);
  trace->setPointAt(0, ecsToWcs(c1));
  trace->setPointAt(1, ecsToWcs(c2));
  trace->setPointAt(2, ecsToWcs(c3));
  trace->setPointAt(3, ecsToWcs(c4));
  trace->setThickness(db->thickness());
  trace->setNormal(ucsNormal());
  try {
    return space->appendOdDbEntity(trace);
  } catch (const OdError&) {
    return OdDbObjectId();
  }
}

void addTraceSegment(CHxTraceCmd& cmd, double width, const OdGePoint3dArray& points, bool more) {
  const unsigned n = points.size();
  if (n == 2) hxedSetVar(L"TRACEWID", &cmd.width);
  const double h = width / 2;
  TraceCorners k;
  k.previousLeft = ecsToUcs(cmd.previousLeft);
  k.previousRight = ecsToUcs(cmd.previousRight);
  if (more) {
    if (n < 3) return;
    traceJointCorners(points[n - 3], points[n - 2], points[n - 1], h, n == 3, k);
  } else {
    if (n < 2) return;
    traceEndCorners(points[n - 2], points[n - 1], h, n == 2, k);
  }
  createTrace(ucsToEcs(k.previousLeft), ucsToEcs(k.previousRight), ucsToEcs(k.newLeft), ucsToEcs(k.newRight));
  cmd.previousLeft = ucsToEcs(k.newLeft);
  cmd.previousRight = ucsToEcs(k.newRight);
}

OdGePoint3dArray traceSegmentCorners(CHxTraceCmdJig& jig, double width, const OdGePoint3dArray& points, bool joint) {
  OdGePoint3dArray out;
  const unsigned n = points.size();
  const double h = width / 2;
  TraceCorners k;
  k.previousLeft = jig.workingLeft;
  k.previousRight = jig.workingRight;
  if (joint) {
    if (n < 3) return out;
    traceJointCorners(points[n - 3], points[n - 2], points[n - 1], h, n == 3, k);
    jig.workingLeft = k.newLeft;
    jig.workingRight = k.newRight;
  } else {
    if (n < 2) return out;
    traceEndCorners(points[n - 2], points[n - 1], h, n == 2, k);
  }
  out.append(k.previousLeft);
  out.append(k.previousRight);
  out.append(k.newLeft);
  out.append(k.newRight);
  return out;
}

int dragNextTracePoint(const OdGePoint3dArray& points, OdGePoint3d& next, CHxTraceCmdJig& jig, double width) {
  jig.points = points;
  jig.width = width;
  jig.preview = OdSmartPtr<CHxEntityEx>(new CHxEntityEx());
  jig.firstSample = true;
  OdGePoint3dArray saved = traceSegmentCorners(jig, width, points, points.size() != 2);
  if (saved.size() == 4) {
    if (points.size() == 2) {
      jig.savedLeft = saved[0];
      jig.savedRight = saved[1];
    } else {
      jig.savedLeft = saved[2];
      jig.savedRight = saved[3];
    }
  }
  jig.points.append(jig.basePoint);
  const int status = jig.drag();
  if (status == HxEdJig::kNormal) {
    next = wcsToUcs(jig.cursorPoint);
    return RTNORM;
  }
  return status == HxEdJig::kCancel ? RTCAN : RTNONE;
}

// ---------------------------------------------------------------------------
// The command.

CHxTraceCmd::CHxTraceCmd() {
  width.restype = RTREAL;
  width.resval.rreal = 0.0;
  width.rbnext = nullptr;
}

CHxTraceCmd::~CHxTraceCmd() = default;

int CHxTraceCmd::execute() {
  hxedGetVar(L"TRACEWID", &width);
  double current = width.restype == RTREAL ? width.resval.rreal : 0.0;
  wchar_t text[256] = {0};
  {
    short dimzin = 0;
    const bool haveDimzin = getSysVarShort(L"DIMZIN", dimzin) == RTNORM;
    setSysVarShort(L"DIMZIN", 1);
    formatRealBuf256(current > 10000000000.0 ? 1 : -1, -1, current, text);
    if (haveDimzin) setSysVarShort(L"DIMZIN", dimzin);
  }
  wchar_t prompt[ResText::kCapacity + 256] = {0};
  std::swprintf(prompt, sizeof(prompt) / sizeof(prompt[0]), ResText(22317, L"\n指定宽线宽度 <%s>: ").load(), text);
  hxedInitGet(4, nullptr);
  double typed = current;
  int r = hxedGetDist(nullptr, prompt, &typed);
  if (r == RTNORM) {
    width.restype = RTREAL;
    width.resval.rreal = typed;
    current = typed;
  } else if (r == RTCAN) {
    return RTCAN;
  } else if (r != RTNONE) {
    return RTERROR;
  }
  double elevation = 0.0;
  getSysVarReal(L"ELEVATION", elevation);
  ads_point start = {0, 0, 0};
  r = hxedGetPoint(nullptr, ResText(22315, L"指定起点：").load(), start);
  if (r != RTNORM) {
    setSysVarReal(L"ELEVATION", elevation);
    return r;
  }
  setSysVarReal(L"ELEVATION", start[2]);
  OdGePoint3dArray points;
  points.append(OdGePoint3d(start[0], start[1], start[2]));
  int status = RTNORM;
  for (;;) {
    CHxTraceCmdJig jig(points.last());
    jig.setDispPrompt(L"%s", ResText(22316, L"\n指定下一点：").load());
    OdGePoint3d next;
    status = dragNextTracePoint(points, next, jig, current);
    if (status == RTNORM) {
      points.append(next);
      addTraceSegment(*this, current, points, true);
      continue;
    }
    addTraceSegment(*this, current, points, false);
    break;
  }
  setSysVarReal(L"ELEVATION", elevation);
  return status;
}

// ---------------------------------------------------------------------------
// The preview entity and the jig.

ODRX_NO_CONS_DEFINE_MEMBERS(CHxEntityEx, OdDbEntity)

CHxEntityEx::CHxEntityEx() {
  if (!desc()) rxInit();
  m_first = OdDbTrace::createObject();
  m_second = OdDbTrace::createObject();
}

CHxEntityEx::~CHxEntityEx() = default;

void* CHxEntityEx::operator new(size_t size) { return odrxAlloc(size); }
void CHxEntityEx::operator delete(void* p) { odrxFree(p); }

OdDbTrace* CHxEntityEx::first() const { return m_first.get(); }
OdDbTrace* CHxEntityEx::second() const { return m_second.get(); }

bool CHxEntityEx::subWorldDraw(OdGiWorldDraw* pWd) const {
  m_first->worldDraw(pWd);
  m_second->worldDraw(pWd);
  return true;
}

namespace {
void setCorners(OdDbTrace* trace, const OdGePoint3dArray& ucs) {
  for (unsigned i = 0; i < 4 && i < ucs.size(); ++i) trace->setPointAt(OdUInt16(i), ucsToWcs(ucs[i]));
}
}  // namespace

void CHxEntityEx::setFirstTrace(const OdGePoint3dArray& ucsPoints) { setCorners(m_first.get(), ucsPoints); }
void CHxEntityEx::setSecondTrace(const OdGePoint3dArray& ucsPoints) { setCorners(m_second.get(), ucsPoints); }

CHxTraceCmdJig::CHxTraceCmdJig(const OdGePoint3d& baseUcs) : basePoint(baseUcs) {}

CHxTraceCmdJig::~CHxTraceCmdJig() = default;

OdDbEntity* CHxTraceCmdJig::entity() const { return preview.get(); }

HxEdJig::DragStatus CHxTraceCmdJig::sampler() {
  setUserInputControls(points.size() == 2 ? 0 : 2);
  setSpecialCursorType(2);
  OdGePoint3d p;
  DragStatus status = acquirePoint(p, ucsToWcs(basePoint));
  if (status != kNormal) return status;
  if (firstSample) {
    firstSample = false;
  } else if (p.distanceTo(cursorPoint) < 1e-10) {
    return kNoChange;
  }
  cursorPoint = p;
  return kNormal;
}

bool CHxTraceCmdJig::update() {
  if (points.isEmpty() || preview.isNull()) return true;
  points[points.size() - 1] = wcsToUcs(cursorPoint);
  workingLeft = savedLeft;
  workingRight = savedRight;
  OdGePoint3dArray joint = traceSegmentCorners(*this, width, points, true);
  if (joint.size() == 4) preview->setFirstTrace(joint);
  OdGePoint3dArray end = traceSegmentCorners(*this, width, points, false);
  if (end.size() == 4) preview->setSecondTrace(end);
  return true;
}
