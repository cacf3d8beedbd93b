// The command object of draftwork.hxm: every command runs as a short-lived
// object whose class derives from RxCommand. The command manager creates
// it through the command's factory, files it under the current document,
// calls execute() and destroys it (RxCmdManager.h).
//
// RxCommand gives every command an identity (an id string and a chain of
// class descriptor records), the answers that describe it to the host, an
// input-point monitor that keeps the last computed point, undo marks, a
// stack of saved system variables restored at destruction, and the hooks
// the command selection filter consults while the host builds a selection.
#pragma once

#include <deque>
#include <string>

#include "AtlStr.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "HxEdInputPoint.h"
#include "OdArray.h"
#include "resbuf.h"

class OdDbDatabase;
class OdDbEntity;
class OdGeVector3d;
class CCommandSSGetFilterReactor;
struct MSG;

// One class descriptor record per command class: its name and the record
// of RxCommand as parent.
struct RxCommandDesc {
  const wchar_t* name;
  const RxCommandDesc* parent;
};

class RxCommand : public HxEdInputPointMonitor {
 public:
  RxCommand();
  ~RxCommand() override;

  // Command objects live on the SDK heap.
  static void* operator new(size_t size);
  static void operator delete(void* p);
  // Placement form, for command objects built in place.
  static void* operator new(size_t, void* where) { return where; }
  static void operator delete(void*, void*) {}

  // Input-point monitor: keeps the last computed point.
  OdResult monitorInputPoint(const HxEdInputPoint& input, HxEdInputPointMonitorResult& output) override;
  using HxEdInputPointMonitor::monitorInputPoint;

  virtual const RxCommandDesc* classDesc() const;
  virtual void addPointMonitor();
  virtual void removePointMonitor();
  virtual void beginUndoBlock(const wchar_t* undoName);
  virtual void markUndoStep();
  virtual void undoStep();
  virtual void endUndoBlock();
  virtual OdString formatReal(double value, double limit);
  virtual const wchar_t* groupName() const;
  virtual const wchar_t* globalName() const;
  virtual OdUInt32 commandFlags() const;
  virtual void* uiContext() const;
  virtual int functionCode() const;
  virtual void* resourceModule() const;
  virtual void onMessage(const MSG* message);
  virtual bool isObjectRejected(const OdDbObjectId& id);
  virtual void onSelectionAdded(const OdDbObjectIdArray& current, const OdDbObjectIdArray& added,
                                const OdDbObjectIdArray& removed);
  virtual void onSelectionAddFailed(int flags, void* service, const OdDbObjectIdArray& current,
                                    const OdDbObjectIdArray& failed, void* subentities);
  virtual const wchar_t* idString() const = 0;
  virtual int execute() = 0;

  // Remembers the current value of a system variable; the destructor
  // writes the saved values back, newest first.
  void saveSysVar(const wchar_t* name);
  size_t savedSysVarCount() const { return m_savedVars.size(); }
  // The id string without a trailing "CMD" ("ZOOMCMD" gives "ZOOM").
  CString commandName() const;
  bool isKindOf(const RxCommandDesc* desc) const;
  static const RxCommandDesc* baseDesc();
  // Copies the last computed input point; answers whether there is one.
  bool lastPoint(OdGePoint3d& point) const;
  bool isPointMonitorRegistered() const { return m_monitorRegistered; }
  int undoSteps() const { return m_undoSteps; }
  // The command's selection filter while the host builds a selection.
  void installSSGetFilter();
  void removeSSGetFilter();
  CCommandSSGetFilterReactor* ssgetFilter() const { return m_pFilter; }
  OdString formatAngleText(double angle);

 private:
  struct SavedVar {
    std::wstring name;
    resbuf* value;
  };
  std::deque<SavedVar> m_savedVars;
  OdGePoint3d m_lastPoint;
  bool m_hasPoint = false;
  bool m_monitorRegistered = false;
  int m_undoSteps = 0;
  CCommandSSGetFilterReactor* m_pFilter = nullptr;
};

// Declares the descriptor record and id string of a concrete command
// class.
#define DW_DECLARE_COMMAND(ClassName)                     \
 public:                                                  \
  const RxCommandDesc* classDesc() const override {       \
    return ClassName::desc();                             \
  }                                                       \
  static const RxCommandDesc* desc() {                    \
    static const RxCommandDesc s_desc{L## #ClassName, RxCommand::baseDesc()}; \
    return &s_desc;                                       \
  }

// Whether the host main window is still there: false once the host is
// shutting down, when command objects and the manager no longer talk to
// the host.
bool dwHostMainWindowAlive();

// Typed system-variable reads and writes: 5100 (RTNORM) or -5001 (RTERROR)
// for a null or empty name, a failed host call or a value of another type;
// the out value is written only on success.
int getSysVarShort(const wchar_t* name, short& value);
int getSysVarReal(const wchar_t* name, double& value);
int getSysVarPoint3d(const wchar_t* name, OdGePoint3d& value);
int getSysVarPoint2d(const wchar_t* name, double& x, double& y);
int getSysVarVector(const wchar_t* name, OdGeVector3d& value);
int getSysVarWString(const wchar_t* name, std::wstring& value);
int getSysVarCString(const wchar_t* name, CString& value);
int setSysVarShort(const wchar_t* name, short value);
int setSysVarLong(const wchar_t* name, OdInt32 value);
int setSysVarReal(const wchar_t* name, double value);
int setSysVarPoint3d(const wchar_t* name, const OdGePoint3d& value);
int setSysVarPoint2d(const wchar_t* name, double x, double y);
int setSysVarWString(const wchar_t* name, const std::wstring& value);
int setSysVarCString(const wchar_t* name, const CString& value);

// Puts a new entity into the current space of the database (the current
// document's when null). With closeAfter the caller's pointer is cleared:
// the entity is closed after a successful append and deleted after a failed
// one. Answers the new id, or the id of an entity already in a database, or
// the null id.
OdDbObjectId appendToCurrentSpace(OdSmartPtr<OdDbEntity>& entity, OdDbDatabase* database, bool closeAfter);
