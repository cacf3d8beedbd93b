// The trim and extend preview: what a pick would remove or add, drawn as
// transient graphics, with a marker beside the cursor.
#include "trimpreview.h"

#include <chrono>
#include <cmath>

#include "DbBlockEntityCount.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCurve.h"
#include "DbDimension.h"
#include "DbHatch.h"
#include "DbObjectIterator.h"
#include "GeCircArc3d.h"
#include "GiWorldDraw.h"
#include "HxApDocManager.h"
#include "Win32Types.h"
#include "WinUser.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxedWcs2Dcs.h"
#include "trimcmd.h"
#include "trimhatch.h"

SHORT GetKeyState(int vk);

namespace {

OdInt64 nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

HxApDocument* activeDocument() { return hxDocManagerPtr() ? hxDocManagerPtr()->curDocument() : nullptr; }

OdCmColor darkGrey() {
  OdCmColor c;
  c.setRGB(64, 64, 64);
  return c;
}

constexpr int kEdgeLimit = 1000;

// Adds the entities of a block reference's definition, and of the block
// references in it, to the count; false as soon as it exceeds the limit.
bool countBlockEntities(const OdDbBlockReference* ref, int& count) {
  OdDbBlockTableRecordPtr def = OdDbBlockTableRecord::cast(ref->blockTableRecord().openObject().get());
  if (def.isNull()) return true;
  count += oddbEntCountInBlockTable(def.get());
  if (count > kEdgeLimit) return false;
  for (OdDbObjectIteratorPtr it = def->newIterator(); !it->done(); it->step()) {
    OdDbBlockReferencePtr inner = OdDbBlockReference::cast(it->objectId().openObject().get());
    if (!inner.isNull() && !countBlockEntities(inner.get(), count)) return false;
  }
  return true;
}

bool withinEdgeLimit(const OdDbObjectIdArray& edges) {
  if (edges.size() > unsigned(kEdgeLimit)) return false;
  int count = int(edges.size());
  for (const OdDbObjectId& id : edges) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::cast(id.openObject().get());
    if (!ref.isNull() && !countBlockEntities(ref.get(), count)) return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------

CTrimExtendPreview::CTrimExtendPreview(CHxTrimCmd* cmd, bool trimCmd, const OdDbObjectIdArray& edgeIds, bool all)
    : isTrimCommand(trimCmd), edgesAreAll(all), edges(edgeIds), command(cmd), startTime(nowMs()) {
  if (HxApDocument* doc = activeDocument()) doc->setSelectionPreviewMode(true);
}

CTrimExtendPreview::~CTrimExtendPreview() {
  if (HxApDocument* doc = activeDocument()) doc->setSelectionPreviewMode(false);
}

void CTrimExtendPreview::restartTimer() { startTime = nowMs(); }

void CTrimExtendPreview::pollTimer() {
  const OdInt32 elapsed = OdInt32(OdUInt32(nowMs()) - OdUInt32(startTime));
  if (elapsed > 500) waiting = false;
}

bool CTrimExtendPreview::preview(const ads_name set, const OdGePoint3d& cursor) {
  const bool noSet = set[0] == 0 && set[1] == 0;
  if (windowTracker && noSet && windowTracker->hasFirstCorner) {
    double corner[3] = {windowTracker->firstCorner.x, windowTracker->firstCorner.y, windowTracker->firstCorner.z};
    double at[3] = {cursor.x, cursor.y, cursor.z};
    hxdbWcs2Ucs(corner, corner, false);
    hxdbWcs2Ucs(at, at, false);
    OdGePoint2d cornerDcs, cursorDcs;
    hxedWcs2Dcs(windowTracker->firstCorner, cornerDcs);
    hxedWcs2Dcs(cursor, cursorDcs);
    if (cursorDcs.x >= cornerDcs.x) {
      ads_name caught = {0, 0};
      if (hxedSSGet(L"C", corner, at, nullptr, caught) == RTNORM) {
        long n = 0;
        hxedSSLength(caught, &n);
        if (n == 0) {
          hxedSSFree(caught);
          return false;
        }
        bool shown = computeAndDraw(caught, cursor);
        hxedSSFree(caught);
        return shown;
      }
    }
  }
  return computeAndDraw(set, cursor);
}

bool CTrimExtendPreview::computeAndDraw(const ads_name set, const OdGePoint3d& cursor) {
  long n = 0;
  if ((set[0] == 0 && set[1] == 0) || hxedSSLength(set, &n) != RTNORM || n == 0) return false;
  const bool shift = (GetKeyState(VK_SHIFT) & 0xFF00) != 0;
  const bool trim = isTrimCommand != shift;

  OdDbObjectIdArray edgeList = edges;
  if (edgesAreAll) {
    edgeList.clear();
    for (long i = 0; i < n; ++i) {
      ads_name e;
      OdDbObjectId id;
      if (hxedSSName(set, OdInt32(i), e) != RTNORM || oddbGetObjectId(id, e) != eOk) continue;
      if (!canTrimOrExtend(trim, id)) continue;
      command->collectAllEdges(set, isTrimCommand, shift, edgeList);
      break;
    }
  }
  if (!withinEdgeLimit(edgeList)) return false;

  OdRxObjectPtrArray pieces;
  MarkerKind marker = kNoOperation;
  if (!edgeList.isEmpty()) {
    const bool nothingLeft = command->projMode == 1 && !command->dropPerpendicularObjects(edgeList, set);
    if (!nothingLeft) {
      if (trim) {
        command->extendOperation = 0;
        OdArray<TrimRecord*> records;
        command->collectTrimRecords(edgeList, set, records, true, &pieces);
        int lastCode = 0;
        for (TrimRecord* record : records) {
          lastCode = makeTrimPreviewPieces(*record, pieces);
          deleteHatchTrim(record->hatchTrim);
          record->hatchTrim = nullptr;
          delete record;
        }
        if (records.size() == 1 && lastCode == 87) marker = kLockedLayer;
      } else {
        if (command->extendOnCopies(edgeList, set, pieces) == OdResult(87)) marker = kLockedLayer;
      }
    }
  }

  if (HxEdTransientChannel* channel = hxedTransientChannel()) {
    const bool saved = channel->drawingState();
    channel->setDrawingState(false);
    const OdCmColor grey = darkGrey();
    for (OdRxObjectPtr& p : pieces) {
      OdDbEntity* piece = OdDbEntity::cast(p.get()).get();
      if (!piece) continue;
      int style = 4;
      if (trim) {
        marker = kTrim;
        const bool hatch = piece->isA() == OdDbHatch::desc();
        const bool ownDimension = piece->isKindOf(OdDbDimension::desc()) && piece->color() != grey;
        style = hatch || ownDimension ? 1 : 260;
      } else {
        marker = kExtend;
      }
      channel->draw(piece, style, 0, 0);
    }
    if (marker != kExtend) {
      COperationMarker mark(marker, cursor);
      channel->draw(&mark, 1, 0, 0);
    }
    channel->setDrawingState(saved);
  }
  pieces.clear();
  return true;
}

// ---------------------------------------------------------------------------

int makeTrimPreviewPieces(const TrimRecord& record, OdRxObjectPtrArray& pieces) {
  OdDbObjectPtr obj;
  OdResult opened = record.objectId.openObject(obj, OdDb::kForWrite);
  if (opened != eOk || obj.isNull()) return opened != eOk ? int(opened) : 2;
  const OdCmColor grey = darkGrey();
  if (OdDbHatch* hatch = OdDbHatch::cast(obj.get()).get()) {
    if (!record.hatchTrim) return 2;
    OdDbEntityPtr under = OdDbEntity::cast(hatch->clone().get());
    under->setColor(grey, true);
    pieces.push_back(under);
    OdDbHatchPtr trimmed = OdDbHatch::cast(hatch->clone().get());
    pieces.push_back(trimmed);
    applyHatchTrim(record.hatchTrim, trimmed.get());
    return 0;
  }
  const OdDbCurve* curve = OdDbCurve::cast(obj.get()).get();
  if (!curve) return 2;
  OdGeDoubleArray params;
  for (double p : record.splitParams) params.append(p);
  OdRxObjectPtrArray split;
  if (curve->getSplitCurves(params, split) != eOk || split.size() == 1) return 2;
  for (OdInt32 index : record.removals) {
    if (index < 0 || unsigned(index) >= split.size()) continue;
    OdDbEntity* e = OdDbEntity::cast(split[unsigned(index)].get()).get();
    if (!e) continue;
    e->setColor(grey, true);
    pieces.push_back(split[unsigned(index)]);
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The marker.

bool COperationMarker::subWorldDraw(OdGiWorldDraw*) const { return false; }

void COperationMarker::subViewportDraw(OdGiViewportDraw* vd) const {
  const OdGeMatrix3d toScreen = lmtfWorld2Screen();
  const OdGeMatrix3d toWorld = lmtfScreen2World();
  OdGePoint3d a = toScreen * position;
  a.x += 10;
  a.y -= 10;
  auto world = [&](double x, double y) { return toWorld * OdGePoint3d(x, y, 0.0); };
  auto stroke = [&](std::initializer_list<OdGePoint3d> screenPoints) {
    OdGePoint3dArray pts;
    for (const OdGePoint3d& p : screenPoints) pts.append(world(p.x, p.y));
    vd->geometry().polyline(OdInt32(pts.size()), pts.getPtr(), nullptr, -1);
  };
  OdGiSubEntityTraits& traits = vd->subEntityTraits();
  switch (kind) {
    case kNoOperation: {
      traits.setColor(7);
      OdGeCircArc3d circle(OdGePoint3d(a.x, a.y, 0), OdGeVector3d::kZAxis, 4.0);
      OdGePoint3dArray samples;
      circle.getSamplePoints(16, samples);
      for (OdGePoint3d& p : samples) p = world(p.x, p.y);
      vd->geometry().polyline(OdInt32(samples.size()), samples.getPtr(), nullptr, -1);
      const double s = 2.356194490192345, e = 5.497787143782138;
      stroke({OdGePoint3d(a.x + 4 * std::cos(s), a.y + 4 * std::sin(s), 0),
              OdGePoint3d(a.x + 4 * std::cos(e), a.y + 4 * std::sin(e), 0)});
      break;
    }
    case kTrim: {
      OdCmEntityColor red;
      red.setRGB(255, 0, 0);
      traits.setTrueColor(red);
      stroke({OdGePoint3d(a.x + 3, a.y + 3, 0), OdGePoint3d(a.x - 3, a.y - 3, 0)});
      stroke({OdGePoint3d(a.x - 3, a.y + 3, 0), OdGePoint3d(a.x + 3, a.y - 3, 0)});
      break;
    }
    case kLockedLayer: {
      const OdCmEntityColor savedColor = traits.trueColor();
      const OdGiFillType savedFill = traits.fillType();
      OdCmEntityColor white;
      white.setColorIndex(7);
      traits.setTrueColor(white);
      traits.setFillType(kOdGiFillAlways);
      OdGePoint3d body[4] = {world(a.x, a.y), world(a.x, a.y - 6), world(a.x + 6, a.y - 6), world(a.x + 6, a.y)};
      vd->geometry().polygon(4, body);
      traits.setFillType(kOdGiFillNever);
      stroke({OdGePoint3d(a.x + 1, a.y - 2, 0), OdGePoint3d(a.x + 6, a.y - 2, 0)});
      stroke({OdGePoint3d(a.x + 1, a.y - 7, 0), OdGePoint3d(a.x + 1, a.y - 9, 0), OdGePoint3d(a.x + 2, a.y - 10, 0),
              OdGePoint3d(a.x + 4, a.y - 10, 0), OdGePoint3d(a.x + 5, a.y - 9, 0), OdGePoint3d(a.x + 5, a.y - 6, 0)});
      traits.setTrueColor(savedColor);
      traits.setFillType(savedFill);
      break;
    }
    default:
      break;
  }
}
