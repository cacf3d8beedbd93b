// The LISP support of the drawing's named layer states, which the
// database's layer-state manager (OdDbLayerStateManager) keeps:
// LAYERSTATE-GETLASTRESTORED, LAYERSTATE-SAVE, LAYERSTATE-RENAME and
// LAYERSTATE-ADDLAYERS.
#pragma once

#include "resbuf.h"

class OdDbDatabase;
class OdDbLayerStateManager;

// The layer-state manager of a drawing (null without one).
OdDbLayerStateManager* layerStateManagerOf(OdDbDatabase* db);

// The LISP bodies; each answers 5100 (or -5001 where its function says)
// and sets its LISP result itself.
int layerStateLastRestoredFromLisp(const resbuf* args);
// (name mask-or-nil viewport-or-nil)
int saveLayerStateFromLisp(const resbuf* args);
// (old-name new-name)
int renameLayerStateFromLisp(const resbuf* args);
// (state-name (layer flags colour lineweight linetype) ...): each list
// names a layer (made when missing) and the settings the state records for
// it; the values after the name are optional. Flag bits: 1 off, 2 frozen,
// 4 locked, 8 not plotted, 16 frozen in new viewports.
int addLayersToLayerStateFromLisp(const resbuf* args);
