// The host application object: what libraries ask of the host about
// fonts, the document window and its view, published in the CLmSystem
// service table under kHxAdApplicationService. Every operation has the
// answer of a host without that service; the host's own object
// (hxedHostApplication) answers from its support folders, its font
// mapping file and its display.
#pragma once

#include <vector>

#include "CLmSystem.h"
#include "DbObjectId.h"
#include "OdString.h"

class OdDbDatabase;

#define kHxAdApplicationService L"HxAdApplication"

struct HxAdFont {
  OdString name;
  bool bigFont = false;
  bool trueType = false;
};

class HxAdApplication : public CLmUnknown {
 public:
  ~HxAdApplication() override = default;

  // The host's save-veto check: 0 stops checking, 1 checks again.
  virtual void setCheckSaveVeto(int /*check*/) {}
  // Size of the object-snap marker in pixels.
  virtual int osnapMarkerSize() const { return 6; }
  // An entity changed outside a command (the classic interface's update).
  virtual void entityChanged(const OdDbObjectId& /*id*/) {}
  // An undo record started in a database.
  virtual void undoRecordStarted(OdDbDatabase* /*db*/) {}
  // The host's font table; false when it has none.
  virtual bool fontTable(std::vector<HxAdFont>& /*fonts*/) const { return false; }
  // The font the host uses in place of a font of the given kind (1 shape
  // font, 2 TrueType font, 3 shape file, 4 big font, 5 any font); empty
  // when it substitutes none.
  virtual OdString substituteFont(const OdString& /*fontName*/, int /*kind*/) const { return OdString(); }

  // The current document window and its view service.
  virtual bool hasCurrentDocumentWindow() const { return false; }
  // Update of the view for a reason code (4 references reloaded, 11 blocks
  // with updated fields) with the objects concerned.
  virtual void viewUpdate(int /*reason*/, const OdDbObjectIdArray& /*ids*/, int /*flag*/) {}
  // A block definition was made or replaced through the classic interface.
  virtual void viewBlockChanged(const OdString& /*blockName*/) {}
  // Refresh of the current view.
  virtual void refreshView(int /*flag*/) {}
  // The database of the current document (null without one).
  virtual OdDbDatabase* currentDatabase() const { return nullptr; }

  // The hatch preview setting: not 0 shows the hatch a pick would make
  // while an internal point is picked.
  virtual OdInt16 hatchPreview() const { return 0; }
  // The product's own file for a well-known support file name (category
  // "FILE": pattern, linetype and multiline style files); empty when the
  // name is the product's own or has no substitute.
  virtual OdString productSubstitute(const OdString& /*category*/, const OdString& /*name*/) const {
    return OdString();
  }
};

// The host's own application object (registered by
// hxedInstallHostServices).
HxAdApplication* hxedHostApplication();
// Whether the host checks for save vetoes now (switched by
// setCheckSaveVeto).
bool hxedChecksSaveVeto();
