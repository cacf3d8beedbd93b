// The module's dockable palettes: the tool-palette window (a static
// object of the module, not managed) and the QuickCalc, external
// references, properties, quick properties and visual styles palette sets
// that the palette-set manager of toolbelt.dll owns, with the two object
// sets that receive the same events. The contents of each palette belong
// to its own family; here they are created in a fixed order at start-up,
// listed with the host and taken out again at unload.
//
// The module keeps one pointer to each managed palette set, but the
// manager owns them: a kept pointer is used only while the manager still
// lists the palette, and every kept pointer is dropped before the manager
// is deleted.
#pragma once

#include "DbObjectId.h"
#include "HxRxPaletteSet.h"
#include "resbuf.h"

// The palette classes; their windows are empty until their families fill
// them.
class CHxQuickCalcPaletteSet : public CHxRxPaletteSet {
  DECLARE_DYNAMIC(CHxQuickCalcPaletteSet)
};
class CHxXRefControlPanel : public CHxRxPaletteSet {
  DECLARE_DYNAMIC(CHxXRefControlPanel)
};
class CHxPropertiesPaletteSet : public CHxRxPaletteSet {
  DECLARE_DYNAMIC(CHxPropertiesPaletteSet)
 public:
  CHxPropertiesPaletteSet() { SetPaneId(59595); }

  // The objects the palette shows: the editor's pick-first selection.
  static OdDbObjectIdArray selectedObjectIds();
  // Whether a change made from the palette is running.
  bool modelessOperation() const { return m_modeless; }
  // Nothing when the flag already has that value. With notify, starting
  // tells the host that the properties change (text 41295) starts; ending
  // tells it that it ended, then updates the shown objects and the display.
  void setModelessOperation(bool running, bool notify);

 private:
  bool m_modeless = false;
};
class CHxQuickPropertiesPaletteSet : public CHxRxPaletteSet {
  DECLARE_DYNAMIC(CHxQuickPropertiesPaletteSet)
 public:
  CHxQuickPropertiesPaletteSet() { SetPaneId(59596); }
};
class CHxVisualStylePanel : public CHxRxPaletteSet {
  DECLARE_DYNAMIC(CHxVisualStylePanel)
};
// The tool-palette window: one static object of the module.
class CHxToolPaletteWindow : public CHyUiPaletteSet {
  DECLARE_DYNAMIC(CHxToolPaletteWindow)
 public:
  void setFrame(CWnd* frame) { m_frame = frame; }
  CWnd* frame() const { return m_frame; }

 private:
  CWnd* m_frame = nullptr;
};

// The object sets of the quick-properties palette and of associative
// arrays: they follow the events without a window.
class CHxQuickPropertiesObjSet : public CHxRxObjectSet {
 public:
  void Refurbish() override {}
  void sysVarChanged(const wchar_t*, int) override {}
  void pickfirstModified() override {}
  void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override {}
  void objectModified(const OdDbDatabase*, const OdDbObject*) override {}
  void objectErased(const OdDbDatabase*, const OdDbObject*, int) override {}
  void objectAppended(const OdDbDatabase*, const OdDbObject*) override {}
  void objectUnAppended(const OdDbDatabase*, const OdDbObject*) override {}
  void objectReAppended(const OdDbDatabase*, const OdDbObject*) override {}
  void documentActivated(HxApDocument*) override {}
  void documentDestroyed(const wchar_t*) override {}
  void documentToBeDeactivated(HxApDocument*) override {}
};
class CHxArrayObjSet : public CHxQuickPropertiesObjSet {};

// The managed palettes the module keeps.
enum class DwPalette { kQuickCalc, kXref, kProperties, kQuickProperties, kVisualStyles };

// The kept palette set, null when it was never made or the manager no
// longer lists it (a palette released by its manager is also taken out of
// the host's palette list then).
CHxRxPaletteSet* draftworkPalette(DwPalette which);
// The module's tool-palette window.
CHxToolPaletteWindow& toolPaletteWindow();

// The palette-set manager of the module's start-up: made when there is
// none yet; deleted at unload after every kept pointer is dropped.
void createPaletteSetManager();
void deletePaletteSetManager();

// Start-up: the tool palettes, QuickCalc, external references, properties,
// quick properties, the two object sets, visual styles and "VSSTATE".
void createDraftworkPalettes();
// Unload: "VSSTATE" and the visual styles palette leave the host's list,
// then the tool palettes, QuickCalc, external references and properties;
// the tool-palette window shuts down.
void releaseDraftworkPalettes();

// The computed state variables: 1 while the palette's window is visible.
resbuf* toolPaletteStateValue();
resbuf* quickCalcStateValue();
resbuf* xrefPaletteStateValue();
resbuf* propertiesStateValue();
resbuf* visualStylesStateValue();
