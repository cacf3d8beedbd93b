#include "hxedAnswers.h"

#include <algorithm>
#include <vector>

#include "hxedInternal.h"
#include "hxedSession.h"

namespace {

using hxed::QueuedAnswer;
using hxed::session;

// Where the next answer is, by the rules the prompts read with: the top
// segment first, falling through to the segments below when it is empty;
// a pause marker stands for the first answer of the segments below it.
// Markers passed on the way are counted so that taking the answer can
// remove them as reading would.
struct Place {
  size_t segment = 0;
};

bool findNext(size_t top, Place& at) {
  auto& segs = session().segments;
  for (size_t k = top + 1; k-- > 0;) {
    const auto& seg = segs[k];
    if (seg.empty()) continue;
    if (seg.front().pause) {
      if (k > 0) {
        if (hxed::segmentsEmpty(k - 1)) hxed::supplyInput(true);
        if (findNext(k - 1, at)) return true;
      }
      continue;
    }
    at.segment = k;
    return true;
  }
  return false;
}

// Removes the next answer as reading does, pause markers included.
bool popNext(size_t top, QueuedAnswer& out) {
  auto& segs = session().segments;
  for (size_t k = top + 1; k-- > 0;) {
    auto& seg = segs[k];
    if (seg.empty()) continue;
    QueuedAnswer a = seg.front();
    seg.pop_front();
    if (a.pause) {
      if (k > 0 && popNext(k - 1, out)) return true;
      continue;
    }
    out = a;
    return true;
  }
  return false;
}

std::vector<HxEdSessionStartHook>& hooks() {
  static std::vector<HxEdSessionStartHook> h;
  return h;
}

}  // namespace

bool hxedPeekAnswer(std::wstring& next) {
  auto& segs = session().segments;
  if (segs.empty()) return false;
  Place at;
  // Looking ahead may read the next line of the input.
  if (!findNext(segs.size() - 1, at) && !(hxed::supplyInput(true) && findNext(segs.size() - 1, at))) return false;
  next = segs[at.segment].front().answer.text;
  return true;
}

void hxedTakeAnswer() {
  auto& segs = session().segments;
  if (segs.empty()) return;
  Place at;
  // Only an answer that peeking would show is taken: trailing pause
  // markers with nothing below them stay for the prompts.
  if (!findNext(segs.size() - 1, at)) return;
  QueuedAnswer a;
  if (!popNext(segs.size() - 1, a)) return;
  if (a.answer.shown) hxed::lineEndedOnScreen();
  else if (hxed::echoOn()) hxed::print(a.answer.text + L"\n");
}

void hxedAddSessionStartHook(HxEdSessionStartHook hook) {
  if (hook && std::find(hooks().begin(), hooks().end(), hook) == hooks().end()) hooks().push_back(hook);
}

void hxedRemoveSessionStartHook(HxEdSessionStartHook hook) {
  hooks().erase(std::remove(hooks().begin(), hooks().end(), hook), hooks().end());
}

void hxedRunSessionStartHooks() {
  // A copy: a hook may register or remove hooks.
  std::vector<HxEdSessionStartHook> now = hooks();
  for (HxEdSessionStartHook h : now) h();
}
