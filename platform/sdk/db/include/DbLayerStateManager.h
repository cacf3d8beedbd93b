// Named layer states of a drawing: snapshots of the settings of its layers
// that can be restored later, fully or partly. The database owns one
// manager (OdDbDatabase::getLayerStateManager). Each state is one extended
// record in the dictionary "ACAD_LAYERSTATES" of the layer table's
// extension dictionary, so states are saved with the drawing.
//
// Record layout (groups of the extended record, in this order):
//   91  stored mask (LayerStateMask bits, with kStateIsHidden and
//       kLastRestored)
//   301 description
//   302 name of the layer that was current when the state was saved
//   340 the viewport the state was saved in (only when one was given)
// then one entry per layer, beginning with its 330 group:
//   330 the layer
//   90  flags: 1 off, 2 frozen, 4 locked, 8 plotting on, 16 frozen in new
//       viewports, 32 frozen in the state's viewport
//   62  colour index; 92 true colour (0xRRGGBB) and 300 colour-book key
//       when the colour has them
//   370 lineweight
//   331 linetype
//   390 plot style, or 1 "Color_<index>" when the layer has none
//   440 transparency (packed)
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "OdString.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbDatabase;

class OdDbLayerStateManager : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayerStateManager);

  // Properties a state saves and restores. kAll is every setting bit;
  // kStateIsHidden and kLastRestored are only kept in the stored mask.
  enum LayerStateMask : OdUInt32 {
    kNone = 0,
    kOn = 1,
    kFrozen = 2,
    kLocked = 4,
    kPlot = 8,
    kNewViewport = 16,
    kColor = 32,
    kLineType = 64,
    kLineWeight = 128,
    kPlotStyle = 256,
    kCurrentViewport = 512,
    kTransparency = 1024,
    kAll = 2047,
    kStateIsHidden = 0x8000,
    kLastRestored = 0x10000
  };
  // What a restore does with layers the state does not name.
  enum RestoreFlags { kUndefDoNothing = 0, kUndefTurnOff = 1, kUndefFreeze = 2 };
  // Mask argument of restoreLayerState that means "the state's own mask".
  static const OdUInt32 kStoredMask = 0xFFFFFFFFu;

  OdDbLayerStateManager() = default;

  OdDbDatabase* getDatabase() const { return m_db; }
  // The dictionary of the states; made (with the layer table's extension
  // dictionary) when asked and missing, else null when missing.
  OdDbObjectId layerStatesDictionaryId(bool createIfNotPresent = false);

  bool hasLayerState(const OdString& name);
  // Saves the current settings of every layer under a new name; the mask
  // tells what a restore restores. A viewport id records which layers are
  // frozen in that viewport. eDuplicateKey when the name is taken,
  // eInvalidInput for an empty name.
  OdResult saveLayerState(const OdString& name, OdUInt32 mask, const OdDbObjectId& viewportId = OdDbObjectId::kNull);
  // Sets the layers as the state says, for the properties in the client
  // mask (kStoredMask: all the state saved) that the state saved. A
  // viewport id restores viewport freezing in that viewport. The state
  // becomes the last restored one.
  OdResult restoreLayerState(const OdString& name, const OdDbObjectId& viewportId = OdDbObjectId::kNull,
                             int restoreFlags = kUndefDoNothing, OdUInt32 mask = kStoredMask);
  OdResult renameLayerState(const OdString& oldName, const OdString& newName);
  OdResult deleteLayerState(const OdString& name);
  // Names in the dictionary's order; hidden states and states of external
  // references (names with "|") only when asked for.
  OdResult getLayerStateNames(OdStringArray& names, bool includeHidden = true, bool includeXref = true);
  OdResult getLayerStateDescription(const OdString& name, OdString& description);
  OdResult setLayerStateDescription(const OdString& name, const OdString& description);
  OdResult getLayerStateMask(const OdString& name, OdUInt32& mask);
  OdResult setLayerStateMask(const OdString& name, OdUInt32 mask);
  // Names of the layers a state holds, in its order.
  OdResult getLayerStateLayers(OdStringArray& layerNames, const OdString& name, bool invert = false);
  // Adds the given layers to a state with their current settings (a layer
  // already in it is updated).
  OdResult addLayerStateLayers(const OdString& name, const OdDbObjectIdArray& layerIds);
  OdResult removeLayerStateLayers(const OdString& name, const OdStringArray& layerNames);
  // The state restored last (eKeyNotFound and an empty name when none).
  OdResult getLastRestoredLayerState(OdString& name, OdDbObjectId* pRecordId = nullptr);
  OdString getLastRestoredLayerState();
  // Layer-state files (".las"): exportLayerState writes one state,
  // importLayerState reads one and answers its name. Missing layers are
  // made, missing linetypes read as "Continuous" and missing plot styles
  // as none. eFileNotFound / eCantOpenFile for files, eInvalidDxfSection
  // for a file that is not a layer-state file, eDuplicateRecordName (with
  // the name) when the drawing has a state of that name.
  OdResult exportLayerState(const OdString& name, const OdString& fileName);
  OdResult importLayerState(const OdString& fileName, OdString& importedName);
  OdResult importLayerState(const OdString& fileName);

 private:
  friend class OdDbDatabase;
  OdDbDatabase* m_db = nullptr;
};
typedef OdSmartPtr<OdDbLayerStateManager> OdDbLayerStateManagerPtr;
