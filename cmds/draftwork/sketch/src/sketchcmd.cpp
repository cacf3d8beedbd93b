#include "sketchcmd.h"

#include <cmath>
#include <cwchar>

#include "CmColor.h"
#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "EdVarHelpers.h"
#include "EntityHelpers.h"
#include "HxApDocManager.h"
#include "HxEdHostWindows.h"
#include "HxEdJig.h"
#include "ResText.h"
#include "RxCmdManager.h"
#include "WinUser.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxut.h"

DW_DEFINE_COMMAND_ENTRY(CHxSketchCmd, L"SKETCHCMD")

namespace {

const double kTol = 1e-10;

void toArray(const OdGePoint3d& p, double out[3]) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

double distanceOf(const OdGePoint3d& a, const OdGePoint3d& b) {
  ads_point p = {a.x, a.y, a.z}, q = {b.x, b.y, b.z};
  return hxutDistance(p, q);
}

// A point (UCS) in the coordinate system of a normal.
OdGePoint3d ucsToEcs(const OdGePoint3d& p, const OdGeVector3d& normal) {
  double in[3], out[3], n[3] = {normal.x, normal.y, normal.z};
  toArray(p, in);
  toArray(p, out);
  hxdbUcs2Ecs(in, out, n, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d ecsToUcs(const OdGePoint3d& p, const OdGeVector3d& normal) {
  double in[3], w[3], n[3] = {normal.x, normal.y, normal.z};
  toArray(p, in);
  toArray(p, w);
  hxdbEcs2Wcs(in, w, n, false);
  double out[3] = {w[0], w[1], w[2]};
  hxdbWcs2Ucs(w, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// A green stroke polyline in the sketch's plane, not yet in the drawing.
OdDbPolylinePtr newStroke(const OdGeVector3d& normal, double elevation, bool withLineweight) {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  if (OdDbDatabase* db = currentDatabase()) pl->setDatabaseDefaults(db);
  OdCmColor green;
  green.setRGB(0, 255, 0);
  pl->setColor(green, true);
  if (withLineweight) pl->setLineWeight(OdDb::kLnWt000, true);
  pl->setNormal(normal);
  pl->setElevation(elevation);
  return pl;
}

bool isOrtho() {
  short ortho = 0;
  return edGetVarShort(L"ORTHOMODE", ortho) == RTNORM && ortho != 0;
}

void redrawAll() { hxedRedraw(nullptr, 1); }

}  // namespace

CHxSketchCmd::CHxSketchCmd() = default;

CHxSketchCmd::~CHxSketchCmd() = default;

void CHxSketchCmd::printPenUp() { hxutPrintf(L"%s", ResText(20596, L" <笔 提> ").load()); }

void CHxSketchCmd::printPenDown() { hxutPrintf(L"%s", ResText(20597, L" <笔 落> ").load()); }

int CHxSketchCmd::execute() {
  short skpoly = 0;
  if (edGetVarShort(L"SKPOLY", skpoly) == RTNORM) {
    m_polyMode = skpoly;
    if (skpoly == 1) {
      short plinetype = 1;
      m_polyMode = (edGetVarShort(L"PLINETYPE", plinetype) == RTNORM && plinetype == 0) ? 2 : 1;
    }
  }
  short ucsicon = 0, dynmode = 0;
  const bool haveUcsicon = edGetVarShort(L"UCSICON", ucsicon) == RTNORM;
  const bool haveDynmode = edGetVarShort(L"DYNMODE", dynmode) == RTNORM;
  edSetVarShort(L"UCSICON", 0);
  edSetVarShort(L"DYNMODE", 0);
  auto restoreVars = [&] {
    if (haveUcsicon) edSetVarShort(L"UCSICON", ucsicon);
    if (haveDynmode) edSetVarShort(L"DYNMODE", dynmode);
  };

  edGetVarReal(L"ELEVATION", m_elevation);
  m_normal = ucsXDir().crossProduct(ucsYDir());
  if (edGetVarReal(L"SKETCHINC", m_increment) != RTNORM) m_increment = 1.0;
  wchar_t shown[260] = {0};
  edDistanceToString(&m_increment, shown);
  wchar_t prompt[1100] = {0};
  hxutSPrintf(prompt, 1100, ResText(20598, L"记录增量 <%s>: ").load(), shown);
  hxedInitGet(0, nullptr);
  double typed = 0.0;
  int r = hxedGetDist(nullptr, prompt, &typed);
  if (r == RTNORM) {
    if (edSetVarReal(L"SKETCHINC", typed) == RTNORM) m_increment = typed;
  } else if (r == RTCAN) {
    restoreVars();
    return RTERROR;
  }
  m_increment = std::fabs(m_increment);

  int wasLocked = 0;
  edUnlockCurrentLayer(wasLocked);

  HxEdJig start;
  ResText mainPrompt(20599, L"\n徒手画.  画笔(P)/退出(X)/结束(Q)/记录(R)/删除(E)/连接(C)。");
  start.setDispPrompt(L"%s", mainPrompt.load());
  start.setUserInputControls(0x1202);
  start.setKeywordList(ResKeyword(35010, L"Pen Erase Connect Record eXit Quit _Pen Erase Connect Record eXit Quit").load());
  // Pen typed at the start prompt has no point of its own: the pen goes
  // down where the answer buffer points, the world origin.
  OdGePoint3d picked(0, 0, 0);
  int answer = start.acquirePoint(picked);
  if (answer == HxEdJig::kCancel) answer = RTCAN;
  else if (answer == HxEdJig::kNull) answer = RTNONE;
  else if (answer == HxEdJig::kNormal) answer = RTNORM;

  int result = RTNORM;
  enum { kPen = 1, kEraseKw, kConnectKw, kRecordKw, kExitKw, kQuitKw };
  if (answer == RTNORM || answer == kPen) {
    m_normal = ucsXDir().crossProduct(ucsYDir());
    double w[3] = {picked.x, picked.y, picked.z}, e[3] = {picked.x, picked.y, picked.z};
    double n[3] = {m_normal.x, m_normal.y, m_normal.z};
    hxdbWcs2Ecs(w, e, n, false);
    if (std::fabs(e[2]) > kTol) m_elevation = e[2];
    double u[3] = {picked.x, picked.y, picked.z};
    hxdbWcs2Ucs(w, u, false);
    m_lastPoint.set(u[0], u[1], u[2]);
    m_cursor = m_lastPoint;
    printPenDown();
    m_penDown = 1;
    startSegment();
    result = sketchLoop(kPenDown);
  } else if (answer == kEraseKw) {
    hxutPrintf(L"%s", ResText(20608, L"\n 删除: 选择删除端点。").load());
    result = sketchLoop(kErase);
  } else if (answer == kConnectKw) {
    hxutPrintf(L"%s%s%s%s", ResText(20604, L"\n 连接: 移到直线端点。").load(),
               ResText(20606, L"\n没有已知的最后一点。").load(), ResText(20607, L"\n 连接终止。").load(),
               mainPrompt.text());
    result = sketchLoop(kPenUp);
  } else if (answer == kRecordKw) {
    hxutPrintf(L"%s", ResText(20603, L"\n没有做任何记录。").load());
    result = sketchLoop(kPenUp);
  } else if (answer == RTNONE) {
    result = sketchLoop(kPenUp);
  } else if (answer == kExitKw) {
    hxutPrintf(L"%s", ResText(20603, L"\n没有做任何记录。").load());
  } else {
    result = answer;
  }
  edRelockCurrentLayer(wasLocked);
  restoreVars();
  return result;
}

void sketchMsgWatcher(const MSG* message) {
  if (!message) return;
  RxCmdManager* manager = RxCmdManager::instance();
  RxCommand* cmd = manager ? manager->currentCommand() : nullptr;
  if (!cmd || wcscasecmp(cmd->idString(), L"SKETCHCMD") != 0) return;
  CHxSketchCmd* sketch = static_cast<CHxSketchCmd*>(cmd);
  if (message->message == 0x207) sketch->setMidButtonDown(true);
  else if (message->message == 0x208) sketch->setMidButtonDown(false);
}

void CHxSketchCmd::abortErase() {
  eraseTo(m_cursor, kAbort);
  hxutPrintf(L"%s%s", ResText(20609, L"\n 删除终止。").load(),
             ResText(20599, L"\n徒手画.  画笔(P)/退出(X)/结束(Q)/记录(R)/删除(E)/连接(C)。").load());
}

void CHxSketchCmd::endConnect() {
  hxutPrintf(L"%s%s", ResText(20607, L"\n 连接终止。").load(),
             ResText(20599, L"\n徒手画.  画笔(P)/退出(X)/结束(Q)/记录(R)/删除(E)/连接(C)。").load());
}

int CHxSketchCmd::sketchLoop(int state) {
  hxedRegisterWatchWinMsg(&sketchMsgWatcher);
  int status = RTNORM;
  for (bool done = false; !done;) {
    int type = 0;
    resbuf event{};
    status = hxedGrRead(9, &type, &event);
    if (status != RTNORM) {
      if (state == kErase) {
        abortErase();
        state = kPenUp;
      } else if (state == kConnect) {
        endConnect();
        state = kPenUp;
      } else {
        m_cancelled = true;
        record(true, false);
        redrawAll();
        done = true;
      }
      continue;
    }
    if (type == 5) {
      m_cursor.set(event.resval.rpoint[0], event.resval.rpoint[1], event.resval.rpoint[2]);
      if (m_midButtonDown) continue;
      switch (state) {
        case kPenDown: {
          const double d = distanceOf(m_lastPoint, m_cursor);
          redrawAll();
          if (d - m_increment > kTol) {
            if (isOrtho()) addOrthoCorner(m_cursor);
            m_lastPoint = m_cursor;
            addPoint(m_cursor);
          } else {
            ads_point a = {m_lastPoint.x, m_lastPoint.y, m_lastPoint.z};
            ads_point b = {m_cursor.x, m_cursor.y, m_cursor.z};
            hxedGrDraw(a, b, -1, 0);
          }
          break;
        }
        case kErase:
          eraseTo(m_cursor, kFollow);
          break;
        case kConnect:
          if (distanceOf(m_lastPoint, m_cursor) - m_increment < kTol) {
            printPenDown();
            m_penDown = 1;
            hxutPrintf(L"%s", ResText(20599, L"\n徒手画.  画笔(P)/退出(X)/结束(Q)/记录(R)/删除(E)/连接(C)。").load());
            state = kPenDown;
            if (m_allPoints.isNull()) startSegment();
          }
          break;
        default:
          break;
      }
    } else if (type == 3) {
      // The pointer is where it was picked.
      m_cursor.set(event.resval.rpoint[0], event.resval.rpoint[1], event.resval.rpoint[2]);
      switch (state) {
        case kPenUp:
          m_lastPoint = m_cursor;
          startSegment();
          printPenDown();
          m_penDown = 1;
          state = kPenDown;
          redrawAll();
          break;
        case kPenDown:
          if (isOrtho()) addOrthoCorner(m_cursor);
          m_lastPoint = m_cursor;
          addPoint(m_cursor);
          state = kPenUp;
          printPenUp();
          m_penDown = 0;
          redrawAll();
          break;
        case kErase:
          eraseTo(m_cursor, kCommit);
          hxutPrintf(L"%s", ResText(20599, L"\n徒手画.  画笔(P)/退出(X)/结束(Q)/记录(R)/删除(E)/连接(C)。").load());
          state = kPenUp;
          redrawAll();
          break;
        default:
          redrawAll();
          break;
      }
    } else if (type == 2) {
      done = onKey(event.resval.rint, state);
    }
  }
  hxedRemoveWatchWinMsg(&sketchMsgWatcher);
  return status;
}

void CHxSketchCmd::onConnectKey(int& state) {
  ResText connect(20604, L"\n 连接: 移到直线端点。");
  if (state == kPenDown) {
    hxutPrintf(L"%s%s%s%s", connect.load(), ResText(20605, L"\n落笔时，连接命令无意义。").load(),
               ResText(20607, L"\n 连接终止。").load(),
               ResText(20599, L"\n徒手画.  画笔(P)/退出(X)/结束(Q)/记录(R)/删除(E)/连接(C)。").load());
    return;
  }
  if (m_lastIndex < 0) {
    hxutPrintf(L"%s%s%s%s", connect.load(), ResText(20606, L"\n没有已知的最后一点。").load(),
               ResText(20607, L"\n 连接终止。").load(),
               ResText(20599, L"\n徒手画.  画笔(P)/退出(X)/结束(Q)/记录(R)/删除(E)/连接(C)。").load());
    return;
  }
  hxutPrintf(L"%s", connect.load());
  state = kConnect;
  redrawAll();
}

bool CHxSketchCmd::onKey(int key, int& state) {
  enum Action { kNone, kExitAct, kLineAct, kConnectAct, kEraseAct, kPenAct, kQuitAct, kRecordAct };
  Action action = kNone;
  switch (key) {
    case 13: case L' ': case L'X': case L'x': action = kExitAct; break;
    case L'.': action = kLineAct; break;
    case L'C': case L'c': action = kConnectAct; break;
    case L'E': case L'e': action = kEraseAct; break;
    case L'P': case L'p': action = kPenAct; break;
    case L'Q': case L'q': action = kQuitAct; break;
    case L'R': case L'r': action = kRecordAct; break;
    default: return false;
  }
  // In the erase and connect modes every key only ends the mode.
  if (state == kErase) {
    abortErase();
    state = kPenUp;
    return false;
  }
  if (state == kConnect) {
    endConnect();
    state = kPenUp;
    return false;
  }
  const bool down = state == kPenDown;
  switch (action) {
    case kPenAct:
      if (!down) {
        m_lastPoint = m_cursor;
        startSegment();
        state = kPenDown;
        printPenDown();
        m_penDown = 1;
      } else {
        if (distanceOf(m_lastPoint, m_cursor) > kTol) addPoint(m_cursor);
        m_lastPoint = m_cursor;
        state = kPenUp;
        printPenUp();
        m_penDown = 0;
      }
      return false;
    case kEraseAct:
      hxutPrintf(L"%s", ResText(20608, L"\n 删除: 选择删除端点。").load());
      if (m_penDown) {
        printPenUp();
        m_penDown = 0;
      }
      state = kErase;
      return false;
    case kConnectAct:
      onConnectKey(state);
      return false;
    case kRecordAct:
      record(false, down);
      if (down) {
        startSegment();
        printPenDown();
        m_penDown = 1;
      }
      return false;
    case kExitAct:
      record(false, down);
      return true;
    case kQuitAct:
      record(true, false);
      return true;
    case kLineAct:
      if (down) return false;
      printPenDown();
      m_penDown = 1;
      if (distanceOf(m_lastPoint, m_cursor) > kTol) {
        m_lastPoint = m_cursor;
        addPoint(m_cursor);
      }
      printPenUp();
      m_penDown = 0;
      return false;
    default:
      return false;
  }
}

void CHxSketchCmd::startSegment() {
  if (m_allPoints.isNull()) m_allPoints = OdDbPolyline::createObject();
  OdDbPolylinePtr pl = newStroke(m_normal, m_elevation, true);
  const OdGePoint3d first = ucsToEcs(m_lastPoint, pl->normal());
  pl->addVertexAt(0, OdGePoint2d(first.x, first.y));
  OdSmartPtr<OdDbEntity> entity = pl;
  OdDbObjectId id;
  if (edAppendToCurrentSpace(id, entity) != RTNORM) return;  // the stroke is dropped with its pointer
  m_segmentIds.append(id);
  m_lastIndex = int(m_allPoints->numVerts());
  m_segmentStarts.append(m_lastIndex);
  m_allPoints->addVertexAt(m_allPoints->numVerts(), OdGePoint2d(first.x, first.y));
}

void CHxSketchCmd::addPoint(const OdGePoint3d& ucsPoint) {
  if (m_segmentIds.isEmpty() || m_allPoints.isNull()) return;
  OdDbPolylinePtr seg = OdDbPolyline::cast(m_segmentIds.last().openObject(OdDb::kForWrite).get());
  if (seg.isNull()) return;
  const OdGePoint3d e = ucsToEcs(ucsPoint, seg->normal());
  seg->addVertexAt(seg->numVerts(), OdGePoint2d(e.x, e.y));
  m_lastIndex = int(m_allPoints->numVerts());
  m_allPoints->addVertexAt(m_allPoints->numVerts(), OdGePoint2d(e.x, e.y));
  const unsigned n = seg->numVerts();
  if (n > 3) {
    OdGePoint2d a, b, c;
    seg->getPointAt(n - 1, a);
    seg->getPointAt(n - 2, b);
    seg->getPointAt(n - 3, c);
    const bool alongY = std::fabs(a.x - b.x) <= kTol && std::fabs(a.x - c.x) <= kTol;
    const bool alongX = std::fabs(a.y - b.y) <= kTol && std::fabs(a.y - c.y) <= kTol;
    if (alongX || alongY) {
      seg->removeVertexAt(n - 2);
      m_allPoints->removeVertexAt(m_allPoints->numVerts() - 2);
      m_lastIndex -= 1;
    }
  }
}

void CHxSketchCmd::addOrthoCorner(const OdGePoint3d& p) {
  OdGePoint3d corner = std::fabs(p.y - m_lastPoint.y) > std::fabs(p.x - m_lastPoint.x)
                           ? OdGePoint3d(m_lastPoint.x, p.y, p.z)
                           : OdGePoint3d(p.x, m_lastPoint.y, p.z);
  addPoint(corner);
}

OdGePoint3d CHxSketchCmd::ucsOfAllPoint(int index) const {
  OdGePoint2d v;
  m_allPoints->getPointAt(unsigned(index), v);
  return ecsToUcs(OdGePoint3d(v.x, v.y, m_elevation), m_normal);
}

int CHxSketchCmd::record(bool discard, bool penWasDown) {
  if (penWasDown && distanceOf(m_lastPoint, m_cursor) > kTol) {
    if (isOrtho()) addOrthoCorner(m_cursor);
    addPoint(m_cursor);
  }
  const int n = int(m_segmentIds.size());
  if (n < 1) {
    if (!m_cancelled) hxutPrintf(L"%s", ResText(20603, L"\n没有做任何记录。").load());
    return 0;
  }
  if (m_penDown) printPenUp();
  int count = n, edges = 0;
  OdDbDatabase* db = currentDatabase();
  for (const OdDbObjectId& id : m_segmentIds) {
    OdDbEntityPtr ent = OdDbEntity::cast(id.openObject(OdDb::kForWrite, true).get());
    if (ent.isNull()) continue;
    if (discard) {
      ent->erase();
      continue;
    }
    OdDbPolylinePtr pl = OdDbPolyline::cast(ent.get());
    if (pl.isNull()) continue;
    count -= 1;
    if (pl->numVerts() < 2) {
      pl->erase();
      continue;
    }
    if (db) {
      pl->setColor(db->getCECOLOR(), true);
      pl->setLineWeight(OdDb::LineWeight(db->getCELWEIGHT()), true);
      pl->setThickness(db->getTHICKNESS());
    }
    if (m_polyMode == 0) {
      OdRxObjectPtrArray pieces;
      if (pl->explode(pieces) == eOk) {
        for (auto& piece : pieces) {
          OdSmartPtr<OdDbEntity> e = OdDbEntity::cast(piece.get());
          if (e.isNull()) continue;
          OdDbObjectId lineId;
          edAppendToCurrentSpace(lineId, e);  // a piece that cannot be added goes with its pointer
        }
        count += int(pieces.size());
      }
      pl->erase();
    } else if (m_polyMode == 2) {
      const int segs = int(pl->numVerts()) - 1;
      OdDb2dPolylinePtr heavy;
      if (pl->convertTo(heavy, true) == eOk && !heavy.isNull() && heavy->objectId() == id) {
        edges += segs;
        count += 1;
      }
    } else {
      edges += int(pl->numVerts()) - 1;
      count += 1;
    }
  }
  m_lastPoint = m_cursor;
  if (!m_allPoints.isNull()) {
    if (m_allPoints->numVerts() > 0) m_lastPoint = ucsOfAllPoint(int(m_allPoints->numVerts()) - 1);
    m_allPoints = nullptr;
  }
  m_segmentIds.clear();
  m_segmentStarts.clear();
  if (!discard) {
    if (count > 0) {
      if (m_polyMode == 0)
        hxutPrintf(ResText(20601, L"\n已记录 %d 条直线。").load(), count);
      else
        hxutPrintf(ResText(20602, L"\n已记录 %d 条多段线和 %d 个边。").load(), count, edges);
    } else {
      hxutPrintf(L"%s", ResText(20603, L"\n没有做任何记录。").load());
    }
  }
  redrawAll();
  return count;
}

void CHxSketchCmd::eraseTo(const OdGePoint3d& ucsPoint, int mode) {
  if (m_allPoints.isNull()) return;
  if (mode == kFollow) {
    OdGePoint3d e = ucsToEcs(ucsPoint, m_normal);
    e.z = 0.0;
    OdGePoint3d onSketch;
    double param = 0.0;
    if (m_allPoints->getClosestPointTo(e, onSketch, false) != eOk) return;
    if (m_allPoints->getParamAtPoint(onSketch, param) != eOk) return;
    const int k = int(param - 1.0);  // truncated toward zero: anything below 2 gives 0
    if (k > m_lastIndex) {
      for (int i = 0; i < int(m_segmentStarts.size()); ++i)
        if (m_segmentStarts[i] < k) restoreSegment(k, i);
      return;
    }
    // Trim the shown tail back to vertex k, from the last stroke backwards.
    // Only strokes that reach beyond k are touched: the ones before stay as
    // they are (a lone vertex among them waits for Record), so the id taken
    // out is always the one of the stroke erased, the last remaining.
    for (int i = int(m_segmentIds.size()) - 1; i >= 0; --i) {
      const int excess = m_lastIndex - k;
      if (excess <= 0) break;
      OdDbPolylinePtr seg = OdDbPolyline::cast(m_segmentIds[i].openObject(OdDb::kForWrite).get());
      if (seg.isNull()) continue;
      const int c = int(seg->numVerts());
      if (excess < c) {
        for (int j = 0; j < excess; ++j) seg->removeVertexAt(seg->numVerts() - 1);
        m_lastIndex = k;
        if (seg->numVerts() > 1) continue;
        m_lastIndex -= 1;
      } else {
        m_lastIndex -= c;
      }
      seg->erase();
      m_segmentIds.removeAt(i);
    }
    return;
  }
  if (mode == kAbort) {
    const int last = int(m_allPoints->numVerts()) - 1;
    for (int i = 0; i < int(m_segmentStarts.size()); ++i) restoreSegment(last, i);
    return;
  }
  // Commit: what was trimmed is gone for good.
  while (!m_segmentStarts.isEmpty() && m_segmentStarts.last() > m_lastIndex) m_segmentStarts.removeLast();
  while (int(m_allPoints->numVerts()) > m_lastIndex + 1 && m_allPoints->numVerts() > 0)
    m_allPoints->removeVertexAt(m_allPoints->numVerts() - 1);
  if (m_lastIndex >= 0) m_lastPoint = ucsOfAllPoint(m_lastIndex);
}

void CHxSketchCmd::restoreSegment(int upTo, int i) {
  if (m_allPoints.isNull() || i < 0 || i >= int(m_segmentStarts.size())) return;
  const int first = m_segmentStarts[i];
  const int last = i + 1 < int(m_segmentStarts.size()) ? m_segmentStarts[i + 1] - 1 : int(m_allPoints->numVerts()) - 1;
  int end = upTo < last ? upTo : last;
  if (i >= int(m_segmentIds.size())) {
    OdDbPolylinePtr pl = newStroke(m_normal, m_elevation, false);
    for (int j = first; j <= end; ++j) {
      OdGePoint2d v;
      m_allPoints->getPointAt(unsigned(j), v);
      pl->addVertexAt(pl->numVerts(), v);
    }
    OdSmartPtr<OdDbEntity> entity = pl;
    OdDbObjectId id;
    if (edAppendToCurrentSpace(id, entity) == RTNORM) m_segmentIds.append(id);
  } else {
    OdDbPolylinePtr seg = OdDbPolyline::cast(m_segmentIds[i].openObject(OdDb::kForWrite).get());
    if (seg.isNull()) {
      end = last;
    } else {
      for (int j = first + int(seg->numVerts()); j <= end; ++j) {
        OdGePoint2d v;
        m_allPoints->getPointAt(unsigned(j), v);
        seg->addVertexAt(seg->numVerts(), v);
      }
    }
  }
  m_lastIndex = end;
}
