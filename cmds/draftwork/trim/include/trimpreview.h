// The trim and extend preview: while TRIM or EXTEND asks for the objects,
// the host calls it with the objects under the cursor, and it draws what
// the command would remove (dark grey) or add as transient graphics, with
// a marker beside the cursor. The drawing is never changed.
#pragma once

#include "DbEntity.h"
#include "HxSelectionPreview.h"
#include "OdArray.h"

class CHxTrimCmd;
class CSSGetReactor;
class TrimRecord;

class CTrimExtendPreview : public HxSelectionPreview {
 public:
  CTrimExtendPreview(CHxTrimCmd* command, bool isTrimCommand, const OdDbObjectIdArray& edges, bool edgesAreAll);
  ~CTrimExtendPreview() override;

  bool isWaiting() override { return waiting; }
  void restartTimer() override;
  void pollTimer() override;
  bool preview(const ads_name set, const OdGePoint3d& cursor) override;

  bool isTrimCommand;
  bool edgesAreAll;
  OdDbObjectIdArray edges;
  CHxTrimCmd* command;
  OdInt64 startTime = 0;
  bool waiting = true;
  CSSGetReactor* windowTracker = nullptr;

 private:
  bool computeAndDraw(const ads_name set, const OdGePoint3d& cursor);
};

// The marker drawn beside the cursor: what a pick there would do.
enum MarkerKind { kNoOperation = 0, kTrim = 1, kExtend = 2, kLockedLayer = 3 };

class COperationMarker : public OdDbEntity {
 public:
  COperationMarker(MarkerKind k, const OdGePoint3d& at) : kind(k), position(at) {}
  bool subWorldDraw(OdGiWorldDraw* wd) const override;
  void subViewportDraw(OdGiViewportDraw* vd) const override;

  MarkerKind kind;
  OdGePoint3d position;
};

// The preview pieces of one trim record (grey pieces that would go; for a
// hatch a grey copy under the trimmed copy); 0, 2 for nothing to show, or
// the open failure (87 for a locked layer).
int makeTrimPreviewPieces(const TrimRecord& record, OdRxObjectPtrArray& pieces);
