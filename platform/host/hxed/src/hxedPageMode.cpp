// Paged output of long listings (LIST) and its cancel. The console shows
// every page at once; a break key pressed while a listing runs ends it,
// and it stays ended until page mode is switched off.
#include "hxed.h"

namespace {

struct PageState {
  bool pageMode = false;
  bool cancelled = false;
};

PageState& pageState() {
  static PageState s;
  return s;
}

}  // namespace

int hxedSetPrintfPageMode(bool on) {
  PageState& s = pageState();
  const bool was = s.pageMode;
  s.pageMode = on;
  if (on && !was) s.cancelled = false;  // a new listing starts uncancelled
  return RTNORM;
}

bool hxedPrintfPageMode() { return pageState().pageMode; }

bool hxedListCancelled() {
  PageState& s = pageState();
  if (!s.cancelled && hxedUsrBrk()) s.cancelled = true;
  return s.cancelled;
}
