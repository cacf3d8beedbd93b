// Layer utilities of the current drawing.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbObjectId.h"

class LayerTools {
 public:
  LayerTools() = delete;
  // Appends the id of every entity that is not erased, lies in any block of
  // the current drawing (model space, layouts and block definitions) and is
  // on the layer itself; ids already in the array stay in front. False
  // when there is no drawing or its block table cannot be walked.
  static bool getEntsOnLayer(const OdDbObjectId& layerId, OdDbObjectIdArray& ids);
};

#pragma GCC visibility pop
