#include "HxApDocManager.h"

#include <algorithm>
#include <filesystem>

#include "CLmSystem.h"
#include "DbAudit.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "HxApEditorContext.h"
#include "HxEdInputPoint.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxApDocManagerReactor, OdRxObject)

HxApDocument::HxApDocument() : m_inputPoints(new HxEdInputPointManager), m_editorContext(new HxApEditorContext) {}
HxApDocument::~HxApDocument() = default;

OdDbDatabase* HxApDocument::database() const { return static_cast<OdDbDatabase*>(m_database.get()); }

bool HxApDocument::isModified() const {
  OdDbDatabase* db = database();
  return db && db->getDBMOD() != 0;
}

HxAp::DocLockMode HxApDocument::lockMode(bool) const {
  int mode = 0;
  for (const auto& l : m_locks) mode = std::max(mode, int(l.mode));
  return m_locks.empty() ? HxAp::kNotLocked : HxAp::DocLockMode(mode);
}

void* HxApDocument::userData(const wchar_t* key) const {
  if (!key) return nullptr;
  auto it = m_userData.find(key);
  return it == m_userData.end() ? nullptr : it->second;
}

void HxApDocument::setUserData(const wchar_t* key, void* value) {
  if (!key) return;
  if (value)
    m_userData[key] = value;
  else
    m_userData.erase(key);
}

namespace {

HxApCommandSender g_sender = nullptr;
HxApFileAsker g_fileAsker = nullptr;

OdDb::DwgVersion versionOf(HxApDocument::SaveFormat f) {
  switch (f) {
    case HxApDocument::kR12_dxf: return OdDb::kDHL_1009;
    case HxApDocument::kR2000_dwg: return OdDb::kDHL_1015;
    case HxApDocument::kR2004_dwg: return OdDb::kDHL_1018;
    case HxApDocument::kR2007_dwg: return OdDb::kDHL_1021;
    case HxApDocument::kR2010_dwg: return OdDb::kDHL_1024;
    case HxApDocument::kR2013_dwg: return OdDb::kDHL_1027;
    default: return OdDb::kDHL_CURRENT;
  }
}

bool endsWithNoCase(const OdString& s, const wchar_t* ext) {
  OdString e(ext);
  return s.getLength() >= e.getLength() && s.right(e.getLength()).compareNoCase(ext) == 0;
}

OdString absolutePath(const wchar_t* path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(OdString(path).utf8()), ec);
  return ec ? OdString(path) : OdString(p.lexically_normal().string().c_str());
}

OdString fileTitle(const OdString& path) {
  int slash = std::max(path.reverseFind(L'/'), path.reverseFind(L'\\'));
  return path.mid(slash + 1);
}

class DocIterator : public HxApDocumentIterator {
 public:
  explicit DocIterator(std::vector<HxApDocument*> docs) : m_docs(std::move(docs)) {}
  bool done() const override { return m_i >= m_docs.size(); }
  void step() override { ++m_i; }
  HxApDocument* document() const override { return done() ? nullptr : m_docs[m_i]; }

 private:
  std::vector<HxApDocument*> m_docs;
  size_t m_i = 0;
};

}  // namespace

class HxApDocManagerImpl : public HxApDocManager {
 public:
  HxApDocument* curDocument() const override { return m_current; }
  HxApDocument* mdiActiveDocument() const override { return m_active; }
  int documentCount() const override { return int(m_docs.size()); }

  HxApDocumentIterator* newAcApDocumentIterator() const override {
    std::vector<HxApDocument*> docs;
    for (const auto& d : m_docs) docs.push_back(d.get());
    return new DocIterator(std::move(docs));
  }

  HxApDocument* document(const OdDbDatabase* db) const override {
    if (!db) return nullptr;
    for (const auto& d : m_docs)
      if (d->database() == db) return d.get();
    return nullptr;
  }

  OdResult setCurDocument(HxApDocument* doc, HxAp::DocLockMode mode, bool activate) override {
    if (!owns(doc)) return eInvalidInput;
    if (m_current != doc) {
      m_current = doc;
      oddbHostApplicationServices()->setWorkingDatabase(doc->database());
      for (auto* r : reactors()) r->documentBecameCurrent(doc);
    }
    if (mode != HxAp::kNone) lockDocument(doc, mode, nullptr, nullptr, false);
    if (activate) activateDocument(doc, false);
    return eOk;
  }

  OdResult activateDocument(HxApDocument* doc, bool) override {
    if (!owns(doc)) return eInvalidInput;
    if (m_active == doc) return eOk;
    if (m_active)
      for (auto* r : reactors()) r->documentToBeDeactivated(m_active);
    for (auto* r : reactors()) r->documentToBeActivated(doc);
    m_active = doc;
    setCurDocument(doc, HxAp::kNone, false);
    for (auto* r : reactors()) r->documentActivated(doc);
    return eOk;
  }

  OdResult lockDocument(HxApDocument* doc, HxAp::DocLockMode mode, const wchar_t* globalCommand, const wchar_t*,
                        bool) override {
    if (!owns(doc)) return eInvalidInput;
    HxAp::DocLockMode before = doc->lockMode();
    // Only one writer: an exclusive lock is refused while another lock is
    // held, and no lock is given while an exclusive one is.
    for (const auto& l : doc->m_locks)
      if (l.mode == HxAp::kXWrite) return eLockViolation;
    if (mode == HxAp::kXWrite && !doc->m_locks.empty()) return eLockViolation;
    for (auto* r : reactors())
      r->documentLockModeWillChange(doc, before, mode, before, globalCommand ? globalCommand : L"");
    doc->m_locks.push_back({mode, OdString(globalCommand ? globalCommand : L"")});
    for (auto* r : reactors())
      r->documentLockModeChanged(doc, before, doc->lockMode(), doc->lockMode(), globalCommand ? globalCommand : L"");
    return eOk;
  }

  OdResult unlockDocument(HxApDocument* doc) override {
    if (!owns(doc) || doc->m_locks.empty()) return eNotApplicable;
    HxAp::DocLockMode before = doc->lockMode();
    OdString cmd = doc->m_locks.back().command;
    doc->m_locks.pop_back();
    for (auto* r : reactors()) r->documentLockModeChanged(doc, before, doc->lockMode(), doc->lockMode(), cmd.c_str());
    return eOk;
  }

  OdResult newDocument() override { return appContextNewDocument(nullptr); }

  OdResult openDocument() override { return openDocumentWithMode(kOpenNormal); }

  OdResult openDocumentWithMode(OpenMode mode) override {
    HxApFileRequest request;
    request.kind = mode == kOpenRecover     ? HxApFileRequest::kRecover
                   : mode == kOpenDxfImport ? HxApFileRequest::kDxfImport
                                            : HxApFileRequest::kOpen;
    if (!g_fileAsker) return eNotApplicable;
    if (!g_fileAsker(request) || request.path.isEmpty()) return eUserBreak;
    OdResult r = eOk;
    openDocument(request.path.c_str(), mode, nullptr, &r);
    return r;
  }

  OdResult appContextNewDocument(const wchar_t* templatePath) override {
    OdDbDatabasePtr db;
    if (templatePath && *templatePath) {
      db = oddbHostApplicationServices()->createDatabase(false);
      OdResult r = db->readFile(OdString(templatePath));
      if (r != eOk) return r;
      db->setDBMOD(0);
    } else {
      db = oddbHostApplicationServices()->createDatabase(true);
    }
    HxApDocument* doc = addDocument(db, OdString(), odFormatWide(L"Drawing%d.dwg", ++m_untitledCount));
    activateDocument(doc, false);
    return eOk;
  }

  OdResult appContextOpenDocument(const wchar_t* path) override {
    OdResult r = eOk;
    return openDocument(path, kOpenNormal, nullptr, &r) ? eOk : r;
  }

  HxApDocument* openDocument(const wchar_t* path, OpenMode mode, const wchar_t*, OdResult* result) override {
    OdResult dummy;
    OdResult& r = result ? *result : dummy;
    if (!path || !*path) {
      r = eInvalidInput;
      return nullptr;
    }
    OdString full = absolutePath(path);
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(std::filesystem::path(full.utf8()), ec);
    if (ec || !std::filesystem::exists(st)) {
      r = eFileNotFound;
      return nullptr;
    }
    // Only a regular file is read as a drawing: a folder or a device
    // (/dev/zero) is no drawing and must not be read to its end.
    if (!std::filesystem::is_regular_file(st)) {
      r = eCantOpenFile;
      return nullptr;
    }
    OdDbDatabasePtr db = oddbHostApplicationServices()->createDatabase(false);
    if (mode == kOpenRecover) {
      // Recovery repairs what the audit finds; the repaired drawing counts
      // as changed.
      OdDbAuditInfo audit;
      audit.setFixErrors(true);
      r = db->readFile(full, &audit);
      if (r != eOk) return nullptr;
      db->setDBMOD(audit.numFixes() > 0 ? 1 : 0);
    } else {
      r = db->readFile(full);
      if (r != eOk) return nullptr;
      db->setDBMOD(0);
    }
    // A DXF import gives an untitled drawing; the other modes open the
    // file itself.
    bool import = mode == kOpenDxfImport;
    HxApDocument* doc = import ? addDocument(db, OdString(), odFormatWide(L"Drawing%d.dwg", ++m_untitledCount))
                               : addDocument(db, full, fileTitle(full));
    doc->m_readOnly = mode == kOpenReadOnly;
    // A drawing read from a file saves in the version it was read in until
    // a save names another.
    if (!import) doc->m_saveFormat = HxApDocument::kUnknown;
    activateDocument(doc, false);
    r = eOk;
    return doc;
  }

  OdResult saveDocument(HxApDocument* doc, SaveMode mode, const wchar_t* fileName) override {
    if (!owns(doc) || !doc->database()) return eInvalidInput;
    // Without a name, save, save as, DXF out and the first save of an
    // untitled drawing ask for one.
    OdString asked;
    if (!(fileName && *fileName) && g_fileAsker && (mode != kQuickSave || doc->fileName().isEmpty())) {
      HxApFileRequest request;
      request.kind = mode == kSaveDxf ? HxApFileRequest::kDxfOut
                     : mode == kSave  ? HxApFileRequest::kSave
                                      : HxApFileRequest::kSaveAs;
      OdString base = doc->fileName().isEmpty() ? doc->docTitle() : doc->fileName();
      if (mode == kSaveDxf) {
        int dot = base.reverseFind(L'.');
        int slash = std::max(base.reverseFind(L'/'), base.reverseFind(L'\\'));
        if (dot > slash) base = base.left(dot);
        base += L".dxf";
      }
      request.defaultName = base;
      request.format = doc->m_saveFormat;
      if (!g_fileAsker(request) || request.path.isEmpty()) return eUserBreak;
      asked = request.path;
      if (request.kind == HxApFileRequest::kSaveAs) doc->m_saveFormat = request.format;
      fileName = asked.c_str();
    }
    OdString target = fileName && *fileName ? absolutePath(fileName) : doc->fileName();
    if (mode == kQuickSave && !doc->fileName().isEmpty()) target = doc->fileName();
    if (target.isEmpty()) target = absolutePath(doc->docTitle().c_str());
    if (doc->isReadOnly() && target == doc->fileName()) return eFileAccessErr;
    bool dxf = mode == kSaveDxf || doc->m_saveFormat == HxApDocument::kDxf || endsWithNoCase(target, L".dxf");
    OdDb::DwgVersion version = doc->m_saveFormat == HxApDocument::kUnknown ? doc->database()->originalFileVersion()
                                                                           : versionOf(doc->m_saveFormat);
    OdResult r = doc->database()->writeFile(target, dxf ? OdDb::kDxf : OdDb::kDwg, version);
    if (r != eOk) return r;
    if (mode != kSaveDxf || doc->fileName().isEmpty()) {
      doc->m_fileName = target;
      doc->m_title = fileTitle(target);
      doc->m_readOnly = false;
    }
    doc->database()->setDBMOD(0);
    return eOk;
  }

  OdResult closeDocument(HxApDocument* doc, bool discard) override {
    if (!owns(doc)) return eInvalidInput;
    if (!discard && doc->isModified()) {
      CLmSystem* sys = CLmSystem::instance();
      int answer = sys ? sys->messageBox(sys->title(), odFormatWide(L"Save changes to %s?", doc->docTitle().c_str()).c_str(),
                                         kHxMbYesNoCancel)
                       : kHxIdNo;
      if (answer == kHxIdCancel) return eUserBreak;
      if (answer == kHxIdYes) {
        OdResult r = saveDocument(doc, kQuickSave, nullptr);
        if (r != eOk) return r;
      }
    }
    destroy(doc);
    return eOk;
  }

  HxApDocument::SaveFormat defaultFormatForSave() const override { return m_defaultFormat; }
  void setDefaultFormatForSave(HxApDocument::SaveFormat f) override { m_defaultFormat = f; }

  void executeInApplicationContext(void (*function)(void*), void* data) override {
    if (!function) return;
    bool saved = m_appContext;
    m_appContext = true;
    function(data);
    m_appContext = saved;
  }
  bool isApplicationContext() const override { return m_appContext; }

  OdResult sendStringToExecute(HxApDocument* doc, const wchar_t* text, bool activate, bool, bool) override {
    if (!text) return eInvalidInput;
    if (doc && !owns(doc)) return eInvalidInput;
    if (doc && activate) activateDocument(doc, false);
    if (!g_sender) return eNotApplicable;
    g_sender(text);
    return eOk;
  }

  void addReactor(HxApDocManagerReactor* r) override {
    if (r && std::find(m_reactors.begin(), m_reactors.end(), r) == m_reactors.end()) m_reactors.push_back(r);
  }
  void removeReactor(HxApDocManagerReactor* r) override {
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), r), m_reactors.end());
  }

  void reset() {
    while (!m_docs.empty()) destroy(m_docs.back().get());
    m_untitledCount = 0;
    m_defaultFormat = HxApDocument::kNative;
  }

 private:
  bool owns(HxApDocument* doc) const {
    return doc && std::any_of(m_docs.begin(), m_docs.end(), [&](const auto& d) { return d.get() == doc; });
  }
  std::vector<HxApDocManagerReactor*> reactors() const { return m_reactors; }

  HxApDocument* addDocument(const OdDbDatabasePtr& db, const OdString& file, const OdString& title) {
    std::unique_ptr<HxApDocument> d(new HxApDocument);
    d->m_database = OdSmartPtr<OdRxObject>(db.get());
    d->m_fileName = file;
    d->m_title = title;
    d->m_saveFormat = m_defaultFormat;
    HxApDocument* doc = d.get();
    for (auto* r : reactors()) r->documentCreateStarted(doc);
    m_docs.push_back(std::move(d));
    for (auto* r : reactors()) r->documentCreated(doc);
    return doc;
  }

  void destroy(HxApDocument* doc) {
    for (auto* r : reactors()) r->documentToBeDestroyed(doc);
    OdString name = doc->fileName().isEmpty() ? doc->docTitle() : doc->fileName();
    auto it = std::find_if(m_docs.begin(), m_docs.end(), [&](const auto& d) { return d.get() == doc; });
    std::unique_ptr<HxApDocument> held = std::move(*it);
    m_docs.erase(it);
    if (m_current == doc) m_current = nullptr;
    if (m_active == doc) m_active = nullptr;
    if (oddbHostApplicationServices()->workingDatabase() == doc->database())
      oddbHostApplicationServices()->setWorkingDatabase(nullptr);
    held.reset();
    for (auto* r : reactors()) r->documentDestroyed(name.c_str());
    if (!m_active && !m_docs.empty()) activateDocument(m_docs.back().get(), false);
  }

  std::vector<std::unique_ptr<HxApDocument>> m_docs;
  std::vector<HxApDocManagerReactor*> m_reactors;
  HxApDocument* m_current = nullptr;
  HxApDocument* m_active = nullptr;
  int m_untitledCount = 0;
  HxApDocument::SaveFormat m_defaultFormat = HxApDocument::kNative;
  bool m_appContext = false;
};

namespace {
HxApDocManagerImpl& manager() {
  static HxApDocManagerImpl m;
  return m;
}
}  // namespace

HxApDocManager* hxDocManagerPtr() { return &manager(); }

void hxapResetDocuments() { manager().reset(); }

void hxapSetCommandSender(HxApCommandSender sender) { g_sender = sender; }

void hxapSetFileAsker(HxApFileAsker asker) { g_fileAsker = asker; }

OdResult hxapSaveAsDocument(HxApDocument* doc, const wchar_t* fileName, HxApDocument::SaveFormat format) {
  if (!doc) return eInvalidInput;
  // The format chosen for a save as stays the document's format.
  if (format != HxApDocument::kUnknown) doc->setFormatForSave(format);
  return hxDocManagerPtr()->saveDocument(
      doc, format == HxApDocument::kDxf ? HxApDocManager::kSaveDxf : HxApDocManager::kSaveAs, fileName);
}

OdResult hxapLockDocument(HxApDocument* doc, HxAp::DocLockMode mode) {
  return hxDocManagerPtr()->lockDocument(doc, mode, nullptr, nullptr, false);
}

OdResult hxapUnlockDocument(HxApDocument* doc) { return hxDocManagerPtr()->unlockDocument(doc); }
