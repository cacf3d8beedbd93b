// What the library asks of the host application object. The host publishes
// its application object in the CLmSystem service table under
// kHxDbHostApplicationService; every operation has the answer the library
// uses when the host has no application object (or does not override it).
#pragma once

#include <vector>

#include "CLmSystem.h"
#include "DbObjectId.h"
#include "OdString.h"
#include "hxdbExport.h"

class OdDbDatabase;

#define kHxDbHostApplicationService L"HxAdApplication"

struct HxDbHostFont {
  OdString name;
  bool bigFont = false;
  bool trueType = false;
};

class HxDbHostApplication : public CLmUnknown {
 public:
  ~HxDbHostApplication() override = default;

  // The host's save-veto check: 0 stops checking, 1 checks again.
  virtual void setCheckSaveVeto(int /*check*/) {}
  // Size of the object-snap marker in pixels.
  virtual int osnapMarkerSize() const { return 6; }
  // An entity changed outside a command (the classic interface's update).
  virtual void entityChanged(const OdDbObjectId& /*id*/) {}
  // An undo record started in a database.
  virtual void undoRecordStarted(OdDbDatabase* /*db*/) {}
  // The host's font table; false when it has none.
  virtual bool fontTable(std::vector<HxDbHostFont>& /*fonts*/) const { return false; }
  // The font the host uses in place of a font of the given kind (1 to 5);
  // empty when it substitutes none.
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
};

// The host application object published through CLmSystem, or null.
HXDB_API HxDbHostApplication* hxdbHostApplication();

// Fills the host's tables with the library's functions: the LISP
// interpreter's database table (rtos, distof, angtos, angtof, entget,
// entmod, entmake and kin) and the host editor's conversions. The console
// calls it once at start, after loading the library.
HXDB_C_API void hxdbFillHostTables();
