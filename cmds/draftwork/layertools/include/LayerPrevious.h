// Layer-previous tracking: per drawing, a recorder that groups layer
// changes so that one LAYERP step undoes a group; the run-time classes of
// its reactors; the profile setting "LayerPMode".
#pragma once

#include <map>
#include <vector>

#include "DbDatabase.h"
#include "HxApDocManager.h"
#include "RxObject.h"

class LayerPRecorder {
 public:
  // Starts a group of layer changes that one LAYERP step undoes (nothing
  // when a mark is already open).
  void openMark();
  // Ends the group and drops trailing empty groups.
  void closeMark();
  // Switches recording on or off (nothing when unchanged).
  void setRecording(bool on);

  bool recording = true;
  bool markOpen = false;
  // The groups recorded, oldest first; each holds the changes of one step.
  std::vector<std::vector<OdDbObjectId>> groups;
};

// The recorders of the drawings, created on first use.
std::map<const OdDbDatabase*, LayerPRecorder*>& layerPreviousRecorders();
// Gives a drawing its recorder (recording as the profile setting says).
void attachLayerPreviousDatabase(OdDbDatabase* db);
void detachLayerPreviousDatabase(const OdDbDatabase* db);

// The profile setting "LayerPMode" under "Dialogs\LayerTools": true when
// missing or greater than 0; written as the text 1 or 0.
bool readLayerPMode();
void writeLayerPMode(bool on);

// The run-time classes of the layer-previous reactors.
class LayerpDBReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(LayerpDBReactor);
};
class LayerpVpReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(LayerpVpReactor);
};
class LayerpLTRReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(LayerpLTRReactor);
};
class LayerEditReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(LayerEditReactor);
};

// Document-manager reactor: a drawing that opens gets its recorder, one
// that goes loses it.
class LayerpDocMagReactor : public HxApDocManagerReactor {
 public:
  ODRX_DECLARE_MEMBERS(LayerpDocMagReactor);
  LayerpDocMagReactor() = default;
  void documentCreated(HxApDocument* doc) override;
  void documentToBeDestroyed(HxApDocument* doc) override;
};

// Registers the five run-time classes (each only when missing); the
// shutdown deletes them and the recorders.
void setupLayerPrevious();
void shutdownLayerPrevious();
