// The base of the command modules' dockable palette sets, and the interface
// of objects that want the same events without being windows. The manager
// that owns them and passes them the events of the current drawing, the
// documents, the editor and system variables is CHxRxPaletteSetManager.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "HxUiPalette.h"

class OdDbDatabase;
class OdDbObject;
class HxApDocument;

class AFX_EXT_CLASS CHxRxPaletteSet : public CHyUiPaletteSet {
  DECLARE_DYNAMIC(CHxRxPaletteSet)
 public:
  CHxRxPaletteSet() : CHyUiPaletteSet(0) {}
  ~CHxRxPaletteSet() override = default;

  // Creates the window so that it can float in its own frame (the
  // horizontal pane frame); 1 on success, 0 otherwise.
  int CreateFloat(const wchar_t* title, DWORD style, const RECT& rect, CWnd* parent, DWORD paletteStyle);
  // 150 x 200, or the host's minimum while docked when panes keep to their
  // minimum size.
  void GetMinSize(CSize& size) const override;

  virtual void sysVarChanged(const wchar_t* name, int success) {}
  virtual void pickfirstModified() {}
  virtual void objectOpenedForModify(const OdDbDatabase* db, const OdDbObject* obj) {}
  virtual void objectModified(const OdDbDatabase* db, const OdDbObject* obj) {}
  virtual void objectErased(const OdDbDatabase* db, const OdDbObject* obj, int erased) {}
  virtual void objectAppended(const OdDbDatabase* db, const OdDbObject* obj) {}
  virtual void objectUnAppended(const OdDbDatabase* db, const OdDbObject* obj) {}
  virtual void objectReAppended(const OdDbDatabase* db, const OdDbObject* obj) {}
  virtual void documentActivated(HxApDocument* doc) {}
  virtual void documentDestroyed(const wchar_t* fileName) {}
  virtual void documentToBeDestroyed(HxApDocument* doc) {}
  virtual void documentToBeDeactivated(HxApDocument* doc) {}
  // Deferred work of a palette (it marks itself in an event and rebuilds here).
  virtual void Refurbish() {}
  // Where a palette keeps its visibility in its state system variable.
  virtual void SetSysState(bool) {}
  virtual bool IsWindowVisibleEx() { return isVisible(); }

 protected:
  DECLARE_MESSAGE_MAP()
};

class CHxRxObjectSet {
 public:
  virtual ~CHxRxObjectSet() = default;
  virtual void Refurbish() = 0;
  virtual void sysVarChanged(const wchar_t* name, int success) = 0;
  virtual void pickfirstModified() = 0;
  virtual void objectOpenedForModify(const OdDbDatabase* db, const OdDbObject* obj) = 0;
  virtual void objectModified(const OdDbDatabase* db, const OdDbObject* obj) = 0;
  virtual void objectErased(const OdDbDatabase* db, const OdDbObject* obj, int erased) = 0;
  virtual void objectAppended(const OdDbDatabase* db, const OdDbObject* obj) = 0;
  virtual void objectUnAppended(const OdDbDatabase* db, const OdDbObject* obj) = 0;
  virtual void objectReAppended(const OdDbDatabase* db, const OdDbObject* obj) = 0;
  virtual void documentActivated(HxApDocument* doc) = 0;
  virtual void documentDestroyed(const wchar_t* fileName) = 0;
  virtual void documentToBeDeactivated(HxApDocument* doc) = 0;
};

#pragma GCC visibility pop
