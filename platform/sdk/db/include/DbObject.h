// Base of every object of a drawing: identity, ownership, open state,
// erasing, extended data, extension dictionary, reactors and filing.
#pragma once

#include <vector>

#include "DbFiler.h"
#include "DbObjectId.h"
#include "GiDrawable.h"
#include "RxObject.h"

class OdDbObject;
class OdDbObjectReactor;
class OdDbAuditInfo;
class OdDbIdMapping;
struct resbuf;

// Notifications about one object. A transient reactor is added with
// OdDbObject::addReactor; a persistent reactor is an object of the drawing
// (its id is added with addPersistentReactor) that derives from this class.
class OdDbObjectReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectReactor);
  virtual void cancelled(const OdDbObject* pObject) {}
  virtual void copied(const OdDbObject* pObject, const OdDbObject* pNewObj) {}
  virtual void erased(const OdDbObject* pObject, bool erasing = true) {}
  virtual void goodbye(const OdDbObject* pObject) {}
  virtual void openedForModify(const OdDbObject* pObject) {}
  virtual void modified(const OdDbObject* pObject) {}
  virtual void subObjModified(const OdDbObject* pObject, const OdDbObject* pSubObj) {}
  virtual void modifyUndone(const OdDbObject* pObject) {}
  virtual void modifiedXData(const OdDbObject* pObject) {}
  virtual void unappended(const OdDbObject* pObject) {}
  virtual void reappended(const OdDbObject* pObject) {}
  virtual void objectClosed(const OdDbObjectId& objectId) {}
};
typedef OdSmartPtr<OdDbObjectReactor> OdDbObjectReactorPtr;

class OdDbObject : public OdGiDrawable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObject);

  OdDbObject();
  ~OdDbObject() override;

  // Reference counting. The database holds one reference to each object it
  // contains; when the last other reference goes, the object is closed.
  void addRef() override;
  void release() override;
  long numRefs() const override { return m_nRefs; }

  // ---- identity and ownership
  OdDbObjectId objectId() const { return m_id; }
  OdDbObjectId ownerId() const { return m_ownerId; }
  virtual void setOwnerId(OdDbObjectId ownerId);
  OdDbDatabase* database() const;
  OdDbHandle getDbHandle() const;
  OdDbHandle handle() const { return getDbHandle(); }
  // True when the object belongs to a database.
  bool isDBRO() const { return !m_id.isNull(); }
  // The drawable's id for the graphics interfaces.
  OdDbObjectId id() const override { return m_id; }
  bool isAProxy() const { return false; }

  // ---- open state
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const { return m_openMode == OdDb::kForNotify; }
  bool isNewObject() const { return (m_flags & kNew) != 0; }
  bool isModified() const { return (m_flags & kModified) != 0; }
  bool isModifiedXData() const { return (m_flags & kModifiedXData) != 0; }
  bool isModifiedGraphics() const { return isModified(); }
  bool isUndoing() const { return (m_flags & kUndoing) != 0; }
  bool isNotifying() const { return (m_flags & kNotifying) != 0; }
  bool isErased() const;
  bool isEraseStatusToggled() const { return (m_flags & kEraseToggled) != 0; }
  OdDb::OpenMode openMode() const { return m_openMode; }
  // Throws OdError(eNotOpenForRead / eNotOpenForWrite) when not open so.
  void assertReadEnabled() const;
  // Makes the object writable state part of the current undo step (a
  // before-image is filed the first time) and marks it modified.
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  void assertNotifyEnabled() const;
  OdResult upgradeOpen();
  OdResult downgradeOpen();
  OdResult upgradeFromNotify(bool& wasWritable);
  OdResult downgradeToNotify(bool wasWritable);
  // Ends an open explicitly (the object also closes when the last smart
  // pointer other than the database's goes).
  void close();
  void cancel() { close(); }

  // Erases (or with false restores) the object. Erased objects stay in the
  // database, are skipped by iterators, and are not saved.
  OdResult erase(bool eraseIt = true);
  // This object gives its identity (id, handle, owner, reactors, and on
  // request extended data and extension dictionary) to pNewObject, which
  // takes its place in the database; this object leaves it.
  virtual void handOverTo(OdDbObject* pNewObject, bool keepXData = true, bool keepExtDict = true);
  virtual void subHandOverTo(OdDbObject* pNewObject) {}

  // ---- extended data
  // The extended data of one application (all when regappName is empty) as
  // a new list of 1001.. groups the caller frees with odutRelRb; null when
  // there is none.
  virtual resbuf* xData(const OdString& regappName = OdString()) const;
  // Replaces the extended data of each application named in the list; an
  // application with no groups after its 1001 group is removed. The
  // application must be registered (eRegappIdNotFound otherwise is not
  // checked: unknown names are registered).
  virtual OdResult setXData(const resbuf* xdata);
  // Names of the applications that have extended data on this object.
  OdStringArray xDataApps() const;
  void removeXData(const OdString& regappName);

  // ---- extension dictionary
  OdDbObjectId extensionDictionary() const { return m_extDictId; }
  void createExtensionDictionary();
  // Erases the extension dictionary when it is empty; false otherwise.
  bool releaseExtensionDictionary();

  // ---- reactors
  void addReactor(OdDbObjectReactor* pReactor) const;
  void removeReactor(OdDbObjectReactor* pReactor) const;
  void addPersistentReactor(const OdDbObjectId& objId);
  void removePersistentReactor(const OdDbObjectId& objId);
  bool hasPersistentReactor(const OdDbObjectId& objId) const;
  OdDbObjectIdArray getPersistentReactors() const { return m_persReactors; }
  // Transient reactors.
  std::vector<OdDbObjectReactor*> reactors() const { return m_transReactors; }

  // ---- filing
  // Writes "0 <class name>" and the object's fields; the extended data of
  // every application (allXdata) or of those listed in regapps (comma
  // separated) follows.
  virtual OdResult dxfOut(OdDbDxfFiler* pFiler, bool allXdata = true, const OdChar* regapps = nullptr) const;
  // Reads the object's fields and extended data from the filer (the filer
  // stands before the first field).
  virtual OdResult dxfIn(OdDbDxfFiler* pFiler);
  virtual OdResult dxfInFields(OdDbDxfFiler* pFiler);
  virtual void dxfOutFields(OdDbDxfFiler* pFiler) const;
  // Release-12 forms (no subclass markers, no ownership groups).
  virtual OdResult dxfInFields_R12(OdDbDxfFiler* pFiler);
  virtual void dxfOutFields_R12(OdDbDxfFiler* pFiler) const;
  // Reads -3 and 1001 sections from the filer into this object.
  OdResult dxfInXData(OdDbDxfFiler* pFiler);
  // Writes the extended data: of every application with allXdata, else of
  // those named in regapps (comma-separated, "*" for all; none when empty).
  void dxfOutXData(OdDbDxfFiler* pFiler, bool allXdata, const OdChar* regapps) const;
  // Name under which the object is written (0 group), by its class.
  virtual OdString dxfClassName() const;

  // ---- copying
  void copyFrom(const OdRxObject* pSource) override;
  OdRxObjectPtr clone() const override;
  // Copies the object (and what it owns) for a copy within or between
  // databases, recording old and new ids in the mapping. The copy is
  // added to the owner when given.
  virtual OdDbObjectPtr deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool isPrimary = true) const;
  virtual OdDbObjectPtr wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool isPrimary = true) const;

  // ---- audit
  virtual OdResult audit(OdDbAuditInfo* pAuditInfo);

  // ---- notifications an object receives as persistent reactor of another
  virtual void modified(const OdDbObject* pObject) {}
  virtual void erased(const OdDbObject* pObject, bool erasing = true) {}
  virtual void copied(const OdDbObject* pObject, const OdDbObject* pNewObject) {}
  virtual void goodbye(const OdDbObject* pObject) {}
  virtual void openedForModify(const OdDbObject* pObject) {}
  virtual void modifiedXData(const OdDbObject* pObject) {}
  virtual void modifyUndone(const OdDbObject* pObject) {}
  virtual void unappended(const OdDbObject* pObject) {}
  virtual void reappended(const OdDbObject* pObject) {}
  virtual void objectClosed(const OdDbObjectId& objectId) {}

  // ---- notification hooks for subclasses
  virtual OdResult subErase(bool erasing) { return eOk; }
  virtual void subClose() {}
  virtual void subOpen(OdDb::OpenMode mode) {}
  // Objects this one owns (for copying and purging).
  virtual void getOwnedIds(OdDbObjectIdArray& ids) const;
  // Called once the object has joined a database (to add what it keeps
  // pending, such as vertices).
  virtual void subAddedToDatabase() {}
  // Tells reactors that the object changed (without closing it).
  void xmitPropagateModify() const;
  // Records that the object changed as part of an undo or redo.
  void setUndoing(bool on) { if (on) m_flags |= kUndoing; else m_flags &= ~kUndoing; }

 protected:
  // Reads the groups of the object level (handle, reactors, extension
  // dictionary, owner) up to the first subclass marker.
  OdResult dxfInObjectFields(OdDbDxfFiler* pFiler);

 private:
  friend struct OdDbObjectInternals;
  enum Flags : OdUInt32 {
    kNew = 1,
    kModified = 2,
    kModifiedXData = 4,
    kUndoing = 8,
    kNotifying = 16,
    kEraseToggled = 32,
    kCaptured = 64
  };
  long m_nRefs = 0;
  OdDbObjectId m_id;
  OdDbObjectId m_ownerId;
  OdDbObjectId m_extDictId;
  OdDb::OpenMode m_openMode = OdDb::kForWrite;
  int m_openCount = 0;
  OdUInt32 m_flags = kNew;
  OdUInt32 m_undoSerial = 0;
  OdUInt32 m_txSerial = 0;
  OdDbObjectIdArray m_persReactors;
  mutable std::vector<OdDbObjectReactor*> m_transReactors;
  struct XDataStore;
  XDataStore* m_pXData = nullptr;
};

typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;
typedef OdArray<OdDbObjectPtr> OdDbObjectPtrArray;

// Opens an object by id in the given mode; eOk or the reason it failed.
OdResult oddbOpenObject(OdDbObjectPtr& pObj, const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead,
                        bool openErased = false);

// Opens an object of class T; null when the id does not open or the object
// is of another class.
template <class T>
OdSmartPtr<T> oddbOpen(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead, bool openErased = false) {
  return T::cast(id.openObject(mode, openErased).get());
}
