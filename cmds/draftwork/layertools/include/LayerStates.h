// Layer states of a drawing: named snapshots of the layers' settings, kept
// as extension records in the dictionary "ACAD_LAYERSTATES" of the layer
// table's extension dictionary, and the LISP support of LAYERSTATE-SAVE
// and LAYERSTATE-ADDLAYERS.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "OdString.h"
#include "resbuf.h"

class OdDbDatabase;

// Property mask bits of a layer state; 2047 saves every property.
enum : int { kLayerStateAllProperties = 2047 };

bool hasLayerState(OdDbDatabase* db, const OdString& name);
// Saves the current settings of every layer under the name (an existing
// state of that name is replaced).
OdResult saveLayerState(OdDbDatabase* db, const OdString& name, int mask, const OdDbObjectId& viewportId);
// eKeyNotFound without a state of the old name, eDuplicateKey when one has
// the new name.
OdResult renameLayerState(OdDbDatabase* db, const OdString& oldName, const OdString& newName);
// Sets the layers of the drawing as the state says and remembers it as the
// last restored one.
OdResult restoreLayerState(OdDbDatabase* db, const OdString& name);
// The state restored last in this drawing (empty when none).
OdString lastRestoredLayerState(OdDbDatabase* db);
// The layer names a state holds, in order.
OdArray<OdString> layerStateLayers(OdDbDatabase* db, const OdString& name);
// Mask of a state (0 when there is none).
int layerStateMask(OdDbDatabase* db, const OdString& name);

// LAYERSTATE-SAVE (name, mask or nil, viewport or nil) and
// LAYERSTATE-ADDLAYERS (state name, layer lists...): the LISP bodies.
int saveLayerStateFromLisp(const resbuf* args);
int addLayersToLayerStateFromLisp(const resbuf* args);
