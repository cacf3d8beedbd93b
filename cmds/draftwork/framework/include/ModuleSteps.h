// The order of draftwork.hxm's start-up and unload. Each command family
// registers its own steps (ModuleRegistry.h) in one of these slots; the
// application object runs them in slot order on the initialise message
// and on the unload message. The order is the module's contract with the
// host and with toolbelt.dll, not the order in which families happen to be
// linked, so it is written down here once.
//
// A slot is the application step times 1000 plus, within the module
// start-up (application step 5) or the module unload (application step 6),
// the module step times 10; a step holding several registrations gives
// each its own offset from 0 to 9 (kStartServices + 2). A slot value is
// used once per direction: a second registration in a taken slot is
// refused, and the module says so when it starts.
#pragma once

enum DwStartSlot : int {
  // 1. The base initialise of the application object runs before any slot.
  // 2. The dynamic-property manager comes with the automation server.
  kStartPaletteSetManager = 3000,  // 3. the palette-set manager of toolbelt.dll
  // 4. The type document reactor of toolbelt.dll comes with its reactors.
  // 5. The module start-up.
  kStartDialogTemplates = 5000,    // the dialog templates of the resource library
  kStartCommands = 5020,           // 1, 2. the command manager and the command table
  kStartQuickCalcTable = 5030,     // 3. the expression functions of QuickCalc
  kStartPalettes = 5040,           // 4 to 10. the palette sets and "VSSTATE"
  kStartStateVariables = 5110,     // 11. TPSTATE, QCSTATE, OPMSTATE, ERSTATE (+0 to +3)
  kStartServices = 5120,           // 12. the services the module makes (+0 to +5)
  kStartSectionPlaneSettings = 5130,  // 13.
  kStartHatchWatchers = 5140,      // 14. the hatch editor reactor and evaluation watcher
  kStartCalFunctions = 5150,       // 15. the CAL function registry
  kStartBlockManager = 6000,       // 6. "key_TcBlockManager"
  // 7. The scale-list editor dialog function comes with the host hook.
  kStartRenamePalettes = 8000,     // 8. "key_RenamePalettes"
  kStartMemberServices = 9000,     // 9. the services that are members of the application object
  kStartFunctions = 10000,         // 10. the published functions (+0 to +3)
  kStartLayerPrevious = 11000,     // 11. layer-previous tracking
  kStartLayerPreviousReactor = 12000,  // 12. its document reactor
  kStartMirrorDraw = 13000,        // 13. the mirror-draw reactors
  kStartObjectClasses = 14000,     // 14. run-time classes of the module's objects (+0 to +2)
  kStartAutoLayer = 15000,         // 15. the auto-layer manager
  kStartDocumentData = 16000,      // the per-drawing records of the transform commands (+0 to +9)
};

enum DwUnloadSlot : int {
  // 1. The dynamic-property manager comes with the automation server.
  kUnloadLayerPreviousReactor = 2000,  // 2.
  kUnloadLayerPrevious = 3000,         // 3.
  kUnloadMirrorDraw = 4000,            // 4.
  // 5. The automatic tables are empty.
  // 6. The module unload.
  kUnloadSectionPlaneSettings = 6010,  // 1.
  kUnloadCommands = 6020,              // 2. the command manager with its commands
  kUnloadQuickCalcTable = 6030,        // 3.
  kUnloadStateVariables = 6040,        // 4. ERSTATE, OPMSTATE, QCSTATE, TPSTATE (+0 to +3)
  kUnloadPalettes = 6050,              // 4 ("VSSTATE"), 5, 6.
  kUnloadServices = 6070,              // 7. each service freed with its removal (+0 to +5)
  kUnloadCalFunctions = 6080,          // 8.
  kUnloadHatchWatchers = 6090,         // 9.
  kUnloadDialogTemplates = 6100,       // the dialog templates
  kUnloadPaletteSetManager = 7000,     // 7. the manager with its palette sets
  // 8. The type document reactor comes with its reactors.
  kUnloadBlockManager = 9000,          // 9.
  // 10. The scale-list editor dialog function comes with the host hook.
  kUnloadRenamePalettes = 11000,       // 11.
  kUnloadMemberServices = 12000,       // 12.
  kUnloadFunctions = 13000,            // 13. (+0 to +3)
  kUnloadGlobalValues = 14000,         // 14. the shared global-value manager of toolbelt.dll
  kUnloadObjectClasses = 15000,        // 15. (+0 to +2)
  kUnloadAutoLayer = 16000,            // 16.
  kUnloadDocumentData = 17000,         // the per-drawing records of the transform commands (+0 to +9)
};
