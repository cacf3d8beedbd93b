// The host's documents: each holds a drawing database; the manager keeps
// the current and active document, creates, opens, saves and closes them,
// locks them for commands and tells its reactors what happens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OdResult.h"
#include "OdString.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbDatabase;
class HxEdInputPointManager;
class HxApEditorContext;
class HxApDocument;

namespace HxAp {
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x08,
  kRead = 0x10,
  kXWrite = 0x20
};
}  // namespace HxAp

class HxApDocument {
 public:
  // Save formats: 0 the current drawing format, then older releases;
  // kDxf writes DXF.
  enum SaveFormat { kUnknown = -1, kR12_dxf = 1, kR2000_dwg = 12, kR2004_dwg = 24, kR2007_dwg = 36,
                    kR2010_dwg = 48, kR2013_dwg = 60, kR2018_dwg = 64, kNative = kR2018_dwg, kDxf = 100 };

  virtual ~HxApDocument();

  OdDbDatabase* database() const;
  // Full path of the drawing file; empty while the drawing is untitled.
  const OdString& fileName() const { return m_fileName; }
  // The drawing's title ("Drawing1.dwg" while untitled).
  const OdString& docTitle() const { return m_title; }
  bool isReadOnly() const { return m_readOnly; }
  bool isUntitled() const { return m_fileName.isEmpty(); }
  // The drawing changed since it was opened or saved.
  bool isModified() const;
  SaveFormat formatForSave() const { return m_saveFormat; }
  void setFormatForSave(SaveFormat format) { m_saveFormat = format; }

  // Lock state: the strongest lock held and this caller's own.
  HxAp::DocLockMode lockMode(bool includeMyLocks = true) const;
  HxAp::DocLockMode myLockMode() const { return lockMode(true); }
  bool isQuiescent() const { return m_locks.empty(); }

  HxEdInputPointManager* inputPointManager() const { return m_inputPoints.get(); }
  // The editor state commands share for this document.
  HxApEditorContext* editorContext() const { return m_editorContext.get(); }

  // The selection-preview mode: on while a command shows a preview of
  // what it would do to the objects under the cursor.
  bool isSelectionPreviewOn() const { return m_selectionPreview; }
  void setSelectionPreviewMode(bool on) { m_selectionPreview = on; }

  // Named values that live as long as the document (the editor state's
  // store); the document owns nothing through them.
  void* userData(const wchar_t* key) const;
  void setUserData(const wchar_t* key, void* value);

  // Filled by the manager.
  struct Lock {
    HxAp::DocLockMode mode;
    OdString command;
  };

 private:
  friend class HxApDocManager;
  friend class HxApDocManagerImpl;
  HxApDocument();
  OdSmartPtr<OdRxObject> m_database;  // the OdDbDatabase, held
  OdString m_fileName;
  OdString m_title;
  bool m_readOnly = false;
  SaveFormat m_saveFormat = kNative;
  std::vector<Lock> m_locks;
  std::unique_ptr<HxEdInputPointManager> m_inputPoints;
  std::unique_ptr<HxApEditorContext> m_editorContext;
  std::map<std::wstring, void*> m_userData;
  bool m_selectionPreview = false;
};

class HxApDocumentIterator {
 public:
  virtual ~HxApDocumentIterator() = default;
  virtual bool done() const = 0;
  virtual void step() = 0;
  virtual HxApDocument* document() const = 0;
};

// Hears documents come and go. The manager keeps pointers only; the
// reference count does nothing.
class HxApDocManagerReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxApDocManagerReactor);
  void addRef() override {}
  void release() override {}

  virtual void documentCreateStarted(HxApDocument* doc) {}
  virtual void documentCreated(HxApDocument* doc) {}
  virtual void documentToBeDestroyed(HxApDocument* doc) {}
  virtual void documentDestroyed(const wchar_t* fileName) {}
  virtual void documentCreateCanceled(HxApDocument* doc) {}
  virtual void documentLockModeWillChange(HxApDocument* doc, HxAp::DocLockMode myCurrentMode,
                                          HxAp::DocLockMode myNewMode, HxAp::DocLockMode currentMode,
                                          const wchar_t* globalCommandName) {}
  virtual void documentLockModeChanged(HxApDocument* doc, HxAp::DocLockMode myPreviousMode,
                                       HxAp::DocLockMode myCurrentMode, HxAp::DocLockMode currentMode,
                                       const wchar_t* globalCommandName) {}
  virtual void documentBecameCurrent(HxApDocument* doc) {}
  virtual void documentToBeActivated(HxApDocument* doc) {}
  virtual void documentToBeDeactivated(HxApDocument* doc) {}
  virtual void documentActivated(HxApDocument* doc) {}
  virtual void documentActivationModified(bool newValue) {}
};

class HxApDocManager {
 public:
  // Save modes of saveDocument.
  enum SaveMode { kQuickSave = 1, kSave = 2, kSaveAs = 3, kSaveDxf = 5 };
  // Open modes of openDocument.
  enum OpenMode { kOpenNormal = 0, kOpenReadOnly = 1, kOpenRecover = 3, kOpenDxfImport = 4 };

  virtual ~HxApDocManager() = default;

  virtual HxApDocument* curDocument() const = 0;
  virtual HxApDocument* mdiActiveDocument() const = 0;
  virtual int documentCount() const = 0;
  // A new iterator over the documents, in creation order; the caller
  // deletes it.
  virtual HxApDocumentIterator* newAcApDocumentIterator() const = 0;
  // The document of a database, or null.
  virtual HxApDocument* document(const OdDbDatabase* database) const = 0;

  virtual OdResult setCurDocument(HxApDocument* doc, HxAp::DocLockMode mode = HxAp::kNone, bool activate = false) = 0;
  virtual OdResult activateDocument(HxApDocument* doc, bool passive = false) = 0;

  virtual OdResult lockDocument(HxApDocument* doc, HxAp::DocLockMode mode = HxAp::kWrite,
                                const wchar_t* globalCommand = nullptr, const wchar_t* localCommand = nullptr,
                                bool prompt = true) = 0;
  virtual OdResult unlockDocument(HxApDocument* doc) = 0;

  // The host's own NEW (from the default template) and OPEN (asks for
  // the file, see hxapSetFileAsker).
  virtual OdResult newDocument() = 0;
  virtual OdResult openDocument() = 0;
  // Opens a drawing the host asks the user for: kOpenNormal as OPEN,
  // kOpenRecover reads a damaged drawing with its errors repaired,
  // kOpenDxfImport makes an untitled drawing of a DXF file. eUserBreak when
  // no file was chosen.
  virtual OdResult openDocumentWithMode(OpenMode mode) = 0;
  // A new document from a template path (empty: the default drawing);
  // eOk on success. The new document becomes current.
  virtual OdResult appContextNewDocument(const wchar_t* templatePath) = 0;
  virtual OdResult appContextOpenDocument(const wchar_t* path) = 0;
  // Opens a drawing; the new document or null (the reason in *result).
  virtual HxApDocument* openDocument(const wchar_t* path, OpenMode mode, const wchar_t* password = nullptr,
                                     OdResult* result = nullptr) = 0;
  // Saves a document: quick save to its file (save as when untitled),
  // save and save as to fileName, DXF to fileName. Without fileName, save,
  // save as (with the file format) and DXF ask for the name (their own
  // file when nothing can ask); eUserBreak when none was given, the
  // document's own file then untouched.
  virtual OdResult saveDocument(HxApDocument* doc, SaveMode mode, const wchar_t* fileName = nullptr) = 0;
  // Closes a document. With unsaved changes it first asks whether to save
  // them (yes saves, no discards, cancel keeps the document open and
  // answers eUserBreak); discard closes without asking.
  virtual OdResult closeDocument(HxApDocument* doc, bool discard = false) = 0;
  virtual HxApDocument::SaveFormat defaultFormatForSave() const = 0;
  virtual void setDefaultFormatForSave(HxApDocument::SaveFormat format) = 0;

  // Runs a function in the application context, outside every document's
  // command, before the call returns.
  virtual void executeInApplicationContext(void (*function)(void*), void* data) = 0;
  virtual bool isApplicationContext() const = 0;
  // Feeds text to a document's command line (run when its current input
  // ends).
  virtual OdResult sendStringToExecute(HxApDocument* doc, const wchar_t* text, bool activate = true,
                                       bool wrapUpInactiveDoc = false, bool echo = true) = 0;

  virtual void addReactor(HxApDocManagerReactor* reactor) = 0;
  virtual void removeReactor(HxApDocManagerReactor* reactor) = 0;
};

// The host's document manager (never null).
HxApDocManager* hxDocManagerPtr();
OdResult hxapSaveAsDocument(HxApDocument* doc, const wchar_t* fileName, HxApDocument::SaveFormat format);
OdResult hxapLockDocument(HxApDocument* doc, HxAp::DocLockMode mode = HxAp::kWrite);
OdResult hxapUnlockDocument(HxApDocument* doc);

// Where the command-line text of sendStringToExecute goes; the editor
// library installs itself.
typedef void (*HxApCommandSender)(const wchar_t* text);
void hxapSetCommandSender(HxApCommandSender sender);

// A file the document manager needs from the user: the editor library
// installs the asking (the command line, or the file dialog). The asker
// fills path (and, for save as, format) and answers true, or answers false
// when the user gave none.
struct HxApFileRequest {
  enum Kind { kOpen, kRecover, kDxfImport, kSave, kSaveAs, kDxfOut };
  Kind kind = kOpen;
  OdString defaultName;                                     // proposed
  HxApDocument::SaveFormat format = HxApDocument::kNative;  // in: current
  OdString path;                                            // out
};
typedef bool (*HxApFileAsker)(HxApFileRequest& request);
void hxapSetFileAsker(HxApFileAsker asker);
// Closes every document without asking and forgets the reactors (the
// host's shutdown, and tests).
void hxapResetDocuments();

// Data kept per document: one T for each document that asks, dropped when
// the document goes.
template <class T>
class HxApDataManager : public HxApDocManagerReactor {
 public:
  HxApDataManager() { hxDocManagerPtr()->addReactor(this); }
  ~HxApDataManager() override { hxDocManagerPtr()->removeReactor(this); }
  T& docData(HxApDocument* doc) { return m_data[doc]; }
  T& docData() { return docData(hxDocManagerPtr()->curDocument()); }
  void documentToBeDestroyed(HxApDocument* doc) override { m_data.erase(doc); }

 private:
  std::map<HxApDocument*, T> m_data;
};
