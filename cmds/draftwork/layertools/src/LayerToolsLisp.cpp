// The layer tools' part of the module: the LISP functions of the
// layer-previous recorder and of layer states, and the start-up and unload
// of layer-previous tracking.
#include "LayerPrevious.h"

#include "DbDatabase.h"
#include "HxApDocManager.h"
#include "LayerStates.h"
#include "ModuleRegistry.h"
#include "hxed.h"

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->database() : nullptr;
}

LayerPRecorder* currentRecorder() {
  auto& m = layerPreviousRecorders();
  auto it = m.find(currentDatabase());
  return it == m.end() ? nullptr : it->second;
}

int lispLayerpMode(resbuf* args) {
  LayerPRecorder* r = currentRecorder();
  if (!r) return RTNORM;
  if (!args) {
    if (readLayerPMode())
      hxedRetT();
    else
      hxedRetNil();
    return RTNORM;
  }
  if (args->restype == RTT) {
    r->setRecording(true);
    writeLayerPMode(true);
    hxedRetT();
  } else if (args->restype == RTNIL) {
    r->setRecording(false);
    writeLayerPMode(false);
    hxedRetNil();
  }
  return RTNORM;
}

int lispLayerpMark(resbuf* args) {
  LayerPRecorder* r = currentRecorder();
  if (!r) return RTNORM;
  if (!args) {
    if (r->markOpen)
      hxedRetT();
    else
      hxedRetNil();
    return RTNORM;
  }
  if (args->restype == RTT) {
    if (!r->recording) {
      hxedRetNil();
      return RTNORM;
    }
    if (!r->markOpen) r->openMark();
    hxedRetT();
  } else if (args->restype == RTNIL) {
    if (r->markOpen) r->closeMark();
    hxedRetNil();
  }
  return RTNORM;
}

int lispLayerStateGetLastRestored(resbuf* args) { return layerStateLastRestoredFromLisp(args); }
int lispLayerStateSave(resbuf* args) { return saveLayerStateFromLisp(args); }
int lispLayerStateRename(resbuf* args) { return renameLayerStateFromLisp(args); }
int lispLayerStateAddLayers(resbuf* args) { return addLayersToLayerStateFromLisp(args); }

// The document reactor lives from start-up to unload; a drawing open at
// start-up gets its recorder at once.
HxApDocManagerReactor* g_docReactor = nullptr;

void addLayerPreviousReactor() {
  HxApDocManager* dm = hxDocManagerPtr();
  if (!dm) return;
  g_docReactor = new LayerpDocMagReactor();
  dm->addReactor(g_docReactor);
  HxApDocument* doc = dm->curDocument();
  if (doc && doc->database()) attachLayerPreviousDatabase(doc->database());
}

void removeLayerPreviousReactor() {
  if (!g_docReactor) return;
  if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(g_docReactor);
  delete g_docReactor;
  g_docReactor = nullptr;
}

}  // namespace

DW_DEFINE_LISP_FUNCTION(3, L"ACET-LAYERP-MODE", lispLayerpMode)
DW_DEFINE_LISP_FUNCTION(4, L"ACET-LAYERP-MARK", lispLayerpMark)
DW_DEFINE_LISP_FUNCTION(5, L"LAYERSTATE-GETLASTRESTORED", lispLayerStateGetLastRestored)
DW_DEFINE_LISP_FUNCTION(6, L"LAYERSTATE-SAVE", lispLayerStateSave)
DW_DEFINE_LISP_FUNCTION(7, L"LAYERSTATE-RENAME", lispLayerStateRename)
DW_DEFINE_LISP_FUNCTION(9, L"LAYERSTATE-ADDLAYERS", lispLayerStateAddLayers)
DW_ON_START(kStartLayerPrevious, setupLayerPrevious)
DW_ON_START(kStartLayerPreviousReactor, addLayerPreviousReactor)
DW_ON_UNLOAD(kUnloadLayerPreviousReactor, removeLayerPreviousReactor)
DW_ON_UNLOAD(kUnloadLayerPrevious, shutdownLayerPrevious)
