// What commands asked the display for. The console draws nothing; tests
// read this record to see redraws, regenerations, temporary vectors and
// the highlight state of objects.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "OdaCommon.h"

struct HxEdGrDrawVector {
  double from[3];
  double to[3];
  int color;
  int highlight;
};

struct HxEdDisplayLog {
  int redraws = 0;          // hxedRedraw of the whole drawing (modes 1 and 2)
  int regens = 0;           // hxedPostRegen
  int regenAlls = 0;        // hxedPostRegenAll
  int updates = 0;          // hxedUpdateDisplay
  int textScreens = 0;      // hxedTextScr
  int graphScreens = 0;     // hxedGraphScr
  bool textScreen = false;  // the text screen is shown
  bool paused = false;      // hxedUpdateDisplayPause
  std::vector<HxEdGrDrawVector> vectors;  // since the last whole redraw
  std::set<std::pair<OdInt32, OdInt32>> highlighted;  // object names
};

const HxEdDisplayLog& hxedDisplayLog();
void hxedResetDisplayLog();
// Whether an object (by name) is highlighted now.
bool hxedIsHighlighted(const OdInt32 name[2]);
