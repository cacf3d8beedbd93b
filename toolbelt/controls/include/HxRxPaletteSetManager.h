// The one owner of the command modules' palette sets and object sets: it
// makes each palette's window, docks it at the left of the host's main
// frame or floats it, owns it until the end, and passes the events of the
// current drawing, of the documents, of the editor and of system variables
// to every palette set and object set; at idle time it lets them refresh
// themselves. The command module makes the manager at start-up and deletes
// it when it unloads; nothing else deletes it.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <vector>

#include "HxRxPaletteSet.h"

class CRxPaletteSetDatabaseReactor;
class CRxPaletteSetDocReactor;
class OdDbDatabaseReactor;
class HxApDocManagerReactor;

// A class with one process-wide instance, kept in ms_Singleton while it
// lives.
template <class T>
class Singleton {
 public:
  Singleton() { ms_Singleton = static_cast<T*>(this); }
  ~Singleton() {
    if (ms_Singleton == static_cast<T*>(this)) ms_Singleton = nullptr;
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  static T* ms_Singleton;
};

class AFX_EXT_CLASS CHxRxPaletteSetManager : public Singleton<CHxRxPaletteSetManager> {
 public:
  CHxRxPaletteSetManager();
  ~CHxRxPaletteSetManager();

  // The current manager (null pointer when there is none).
  static CHxRxPaletteSetManager& instance();
  static CHxRxPaletteSetManager* instancePtr();

  // Makes the palette's window and docks it at the left of the main frame.
  // When a palette of the same class is managed already, the given one is
  // deleted and the managed one returned; when the window cannot be made,
  // the given one is deleted and null returned. Either way the manager
  // owns what it is given.
  CHxRxPaletteSet* Append(CHxRxPaletteSet* set, const wchar_t* title);
  // The same, with floating non-zero: the palette floats hidden at a small
  // rectangle until its own code shows it.
  CHxRxPaletteSet* Append(CHxRxPaletteSet* set, const wchar_t* title, int floating);
  // Not supported: creates nothing and returns null.
  CHxRxPaletteSet* Append(CHxRxPaletteSet* set, CWnd* parent, CRect rect, const wchar_t* title, UINT id);
  // Takes an object set (false when it is listed already).
  bool Append(CHxRxObjectSet* set);
  // The first managed palette set of the same class as the given one.
  CHxRxPaletteSet* IsPossession(CHxRxPaletteSet* set);
  // Destroys the palette's window, deletes it and forgets it. The manager
  // itself stays (its owner deletes it), also when no palette is left.
  void ReleasePaletteSet(CHxRxPaletteSet* set);
  void DeleteAll();
  // Visible palette sets, then every object set, do their deferred work;
  // nothing while no palette set is managed.
  void Refurbish();
  void CheakShow() {}

  // Events, passed to the palette sets (the visible ones for object,
  // pickfirst and system-variable events) and then to the object sets.
  void sysVarChanged(const wchar_t* name, int success);
  void pickfirstModified();
  void objectOpenedForModify(const OdDbDatabase* db, const OdDbObject* obj);
  void objectModified(const OdDbDatabase* db, const OdDbObject* obj);
  void objectErased(const OdDbDatabase* db, const OdDbObject* obj, int erased);
  void objectAppended(const OdDbDatabase* db, const OdDbObject* obj);
  void objectUnAppended(const OdDbDatabase* db, const OdDbObject* obj);
  void objectReAppended(const OdDbDatabase* db, const OdDbObject* obj);
  void documentActivated(HxApDocument* doc);
  void documentDestroyed(const wchar_t* fileName);
  void documentToBeDeactivated(HxApDocument* doc);
  void documentToBeDestroyed(HxApDocument* doc);

  const std::vector<CHxRxPaletteSet*>& paletteSets() const { return m_paletteSets; }
  const std::vector<CHxRxObjectSet*>& objectSets() const { return m_objectSets; }
  // The manager's reactors (null when not made).
  OdDbDatabaseReactor* databaseReactor() const;
  HxApDocManagerReactor* documentReactor() const;

 private:
  template <class F>
  void toVisiblePalettes(F f);
  std::vector<CHxRxObjectSet*> m_objectSets;
  std::vector<CHxRxPaletteSet*> m_paletteSets;
  CRxPaletteSetDatabaseReactor* m_databaseReactor = nullptr;
  CRxPaletteSetDocReactor* m_documentReactor = nullptr;
};

// The one instance lives in the library.
template <>
CHxRxPaletteSetManager* Singleton<CHxRxPaletteSetManager>::ms_Singleton;

#pragma GCC visibility pop
