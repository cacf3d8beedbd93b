// The trim and extend preview. This first form keeps the timer the host
// polls and shows nothing: the selection runs as without a preview.
#include "trimpreview.h"

#include <chrono>

#include "trimcmd.h"

namespace {

OdInt64 nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

CTrimExtendPreview::CTrimExtendPreview(CHxTrimCmd* cmd, bool trimCmd, const OdDbObjectIdArray& edgeIds, bool all)
    : isTrimCommand(trimCmd), edgesAreAll(all), edges(edgeIds), command(cmd) {}

CTrimExtendPreview::~CTrimExtendPreview() = default;

void CTrimExtendPreview::restartTimer() {
  startTime = nowMs();
  waiting = true;
}

void CTrimExtendPreview::pollTimer() {
  if (waiting && nowMs() - startTime >= 0) waiting = false;
}

bool CTrimExtendPreview::preview(const ads_name set, const OdGePoint3d& cursor) { return computeAndDraw(set, cursor); }

bool CTrimExtendPreview::computeAndDraw(const ads_name, const OdGePoint3d&) { return false; }

bool COperationMarker::subWorldDraw(OdGiWorldDraw*) const { return false; }

void COperationMarker::subViewportDraw(OdGiViewportDraw*) const {}
