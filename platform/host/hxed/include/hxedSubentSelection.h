// Subentity picks of the current selection: a selection made with
// subentity picking (":U") holds, for a pick with Ctrl held on a solid, a
// region or a body, the face nearest the pick in place of the entity; its
// selection record then starts with method 5.
#pragma once

#include "DbSubentId.h"
#include "OdArray.h"
#include "resbuf.h"

// The selection method of a record that picked subentities.
const short kHxSubentSelectionMethod = 5;

// The full subentity paths picked on the entity in the current selection:
// RTNORM with the paths appended, RTNONE when the entity was selected
// whole (or is in no live selection set).
int hxedGetFullSubentPathsForCurrentSelection(const ads_name entity, OdArray<OdDbFullSubentPath>& paths);
