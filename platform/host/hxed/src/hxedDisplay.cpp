#include "HxEdDisplayLog.h"
#include "hxed.h"

namespace {
HxEdDisplayLog& log() {
  static HxEdDisplayLog l;
  return l;
}
}  // namespace

const HxEdDisplayLog& hxedDisplayLog() { return log(); }
void hxedResetDisplayLog() { log() = HxEdDisplayLog(); }

bool hxedIsHighlighted(const OdInt32 name[2]) {
  return name && log().highlighted.count({name[0], name[1]}) != 0;
}

int hxedRedraw(const ads_name entity, int mode) {
  if (mode < 0 || mode > 4) return RTERROR;
  HxEdDisplayLog& l = log();
  if (!entity || (entity[0] == 0 && entity[1] == 0)) {
    if (mode == 0 || mode == 1 || mode == 2) {
      ++l.redraws;
      l.vectors.clear();
    } else if (mode == 4) {
      l.highlighted.clear();
    }
    return RTNORM;
  }
  std::pair<OdInt32, OdInt32> key{entity[0], entity[1]};
  if (mode == 3)
    l.highlighted.insert(key);
  else if (mode == 4)
    l.highlighted.erase(key);
  return RTNORM;
}

int hxedGrDraw(const ads_point from, const ads_point to, int color, int highlight) {
  if (!from || !to) return RTERROR;
  HxEdGrDrawVector v{{from[0], from[1], from[2]}, {to[0], to[1], to[2]}, color, highlight};
  log().vectors.push_back(v);
  return RTNORM;
}

int hxedGrVecs(const resbuf* vectors, ads_matrix) {
  // Pairs of points, each pair a vector; a colour item sets the colour.
  int color = 7;
  for (const resbuf* rb = vectors; rb; rb = rb->rbnext) {
    if (rb->restype == RTSHORT) {
      color = rb->resval.rint;
      continue;
    }
    if ((rb->restype == RTPOINT || rb->restype == RT3DPOINT) && rb->rbnext &&
        (rb->rbnext->restype == RTPOINT || rb->rbnext->restype == RT3DPOINT)) {
      hxedGrDraw(rb->resval.rpoint, rb->rbnext->resval.rpoint, color, 0);
      rb = rb->rbnext;
      continue;
    }
    return RTERROR;
  }
  return RTNORM;
}

int hxedPostRegen() {
  ++log().regens;
  return RTNORM;
}
int hxedPostRegenAll() {
  ++log().regenAlls;
  return RTNORM;
}
int hxedUpdateDisplay() {
  ++log().updates;
  return RTNORM;
}
int hxedUpdateDisplayPause(bool pause) {
  log().paused = pause;
  return RTNORM;
}
bool hxedIsUpdateDisplayPaused() { return log().paused; }

int hxedTextScr() {
  ++log().textScreens;
  log().textScreen = true;
  return RTNORM;
}
int hxedGraphScr() {
  ++log().graphScreens;
  log().textScreen = false;
  return RTNORM;
}
