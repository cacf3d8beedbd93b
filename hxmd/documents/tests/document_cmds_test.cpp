// The document commands run through the host's command line: which host
// operation each one calls, what it asks, in which order documents close
// and when closing stops.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CLmSystem.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbXrefMan.h"
#include "HxApDocManager.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"

namespace fs = std::filesystem;

namespace {

class DocumentCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    std::string tmpl = (fs::temp_directory_path() / "hxmd-docs-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    hxmdUnloadStep();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::wstring path(const char* name) const { return (dir / name).wstring(); }
  void addLine() {
    HxEdRunResult r = host.run(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))");
    ASSERT_EQ(r.unknownCommands, 0);
  }
  size_t entities(OdDbDatabase* db) {
    size_t n = 0;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) ++n;
    return n;
  }
  // A drawing file with one line, saved by the document manager.
  std::wstring drawingWithALine(const char* name) {
    HxApDocManager* docs = hxDocManagerPtr();
    HxApDocument* before = docs->curDocument();
    docs->appContextNewDocument(nullptr);
    addLine();
    std::wstring p = path(name);
    EXPECT_EQ(docs->saveDocument(docs->curDocument(), HxApDocManager::kSaveAs, p.c_str()), eOk);
    docs->closeDocument(docs->curDocument(), true);
    if (before) docs->setCurDocument(before, HxAp::kNone, true);
    return p;
  }
  static bool has(const HxEdRunResult& r, const wchar_t* text) { return r.transcript.find(text) != std::wstring::npos; }
  static std::string versionOf(const std::wstring& file) {
    std::ifstream in{fs::path(file)};
    std::string line;
    while (std::getline(in, line))
      if (line == "$ACADVER") {
        std::getline(in, line);
        std::getline(in, line);
        return line;
      }
    return "";
  }

  HxEdTestHost host;
  fs::path dir;
};

TEST_F(DocumentCommands, SaveAsWritesTheVersionAskedFor) {
  struct Case {
    const wchar_t* format;
    const char* file;
    const char* version;
  };
  const Case cases[] = {
      {L"R12", "r12.dxf", "AC1009"},
      {L"2000", "r2000.dxf", "AC1015"},
      {L"2018", "r2018.dxf", "AC1032"},
      {L"2004", "r2004", "AC1018"},  // the first extension, .dwg, is added
  };
  addLine();
  for (const Case& c : cases) {
    HxEdRunResult r = host.run(L"SAVEAS", {c.format, path(c.file)});
    EXPECT_TRUE(has(r, L"Enter file format [R12/2000/2004/2007/2010/2013/2018]"));
    std::wstring saved = path(c.file);
    if (fs::path(saved).extension().empty()) saved += L".dwg";
    EXPECT_EQ(versionOf(saved), c.version) << c.file;
    EXPECT_EQ(host.document()->fileName(), OdString(saved.c_str()));
  }
  // Cancelled at the name: nothing written, the document keeps its file.
  OdString before = host.document()->fileName();
  host.run(L"SAVEAS", {L"", L"^C"});
  EXPECT_EQ(host.document()->fileName(), before);
}

TEST_F(DocumentCommands, SaveQsaveDxfoutAndSaveall) {
  addLine();
  // QSAVE of an untitled drawing asks as SAVEAS does.
  host.run(L"QSAVE", {L"", path("first.dxf")});
  ASSERT_TRUE(fs::exists(path("first.dxf")));
  EXPECT_EQ(host.database()->getDBMOD(), 0);
  // QSAVE of a titled drawing writes its file without asking.
  fs::remove(path("first.dxf"));
  addLine();
  HxEdRunResult r = host.run(L"QSAVE");
  EXPECT_TRUE(fs::exists(path("first.dxf")));
  EXPECT_FALSE(has(r, L"Save drawing as"));
  // SAVE asks for the name, proposing the drawing's own.
  r = host.run(L"SAVE", {path("second.dxf")});
  EXPECT_TRUE(has(r, (L"Save drawing as <" + path("first.dxf") + L">").c_str())) << OdString(r.transcript.c_str()).utf8();
  EXPECT_TRUE(fs::exists(path("second.dxf")));
  // DXFOUT proposes the name with .dxf and leaves the document's name.
  r = host.run(L"DXFOUT", {path("out")});
  EXPECT_TRUE(fs::exists(path("out.dxf")));
  EXPECT_EQ(host.document()->fileName(), OdString(path("second.dxf").c_str()));

  // SAVEALL saves the changed drawings only.
  std::wstring a = drawingWithALine("a.dxf"), b = drawingWithALine("b.dxf"), c = drawingWithALine("c.dxf");
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* mine = host.document();
  for (const std::wstring& p : {a, b, c}) ASSERT_NE(docs->openDocument(p.c_str(), HxApDocManager::kOpenNormal), nullptr);
  // a and c change, b does not.
  std::unique_ptr<HxApDocumentIterator> it(docs->newAcApDocumentIterator());
  for (; !it->done(); it->step())
    if (it->document()->fileName() == OdString(a.c_str()) || it->document()->fileName() == OdString(c.c_str())) {
      docs->setCurDocument(it->document(), HxAp::kNone, true);
      addLine();
    }
  for (const std::wstring& p : {a, b, c}) fs::remove(p);
  mine->database()->setDBMOD(0);
  host.run(L"SAVEALL");
  EXPECT_TRUE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_TRUE(fs::exists(c));
}

TEST_F(DocumentCommands, ReplacingAFileIsAskedFirst) {
  addLine();
  host.run(L"SAVEAS", {L"", path("x.dxf")});
  std::ofstream(fs::path(path("other.dxf"))) << "keep";
  // No (the default) asks for another name; the file stays.
  host.answerMessageBoxes({kHxIdNo});
  HxEdRunResult r = host.run(L"SAVEAS", {L"", path("other.dxf"), path("y.dxf")});
  EXPECT_TRUE(has(r, L"already exists"));
  std::ifstream in{fs::path(path("other.dxf"))};
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "keep");
  EXPECT_TRUE(fs::exists(path("y.dxf")));
}

TEST_F(DocumentCommands, NewOpenAndCloseWithAndWithoutChanges) {
  std::wstring file = drawingWithALine("one.dxf");
  HxApDocManager* docs = hxDocManagerPtr();
  ASSERT_EQ(docs->documentCount(), 1);
  host.run(L"NEW");
  EXPECT_EQ(docs->documentCount(), 2);
  EXPECT_TRUE(host.document()->isUntitled());
  HxEdRunResult r = host.run(L"OPEN", {file});
  EXPECT_TRUE(has(r, L"Enter name of drawing to open"));
  EXPECT_EQ(docs->documentCount(), 3);
  EXPECT_EQ(host.document()->fileName(), OdString(file.c_str()));
  EXPECT_EQ(entities(host.database()), 1u);
  // A file that is not there is asked again.
  r = host.run(L"OPEN", {path("none.dxf"), L"^C"});
  EXPECT_TRUE(has(r, L"Cannot find the file"));
  EXPECT_EQ(docs->documentCount(), 3);

  // Unchanged: closes without a question.
  r = host.run(L"CLOSE");
  EXPECT_EQ(docs->documentCount(), 2);
  EXPECT_FALSE(has(r, L"Save changes"));
  // Changed: Cancel keeps it, No closes without saving.
  addLine();
  host.answerMessageBoxes({kHxIdCancel});
  r = host.run(L"CLOSE");
  EXPECT_TRUE(has(r, L"Save changes"));
  EXPECT_EQ(docs->documentCount(), 2);
  host.answerMessageBoxes({kHxIdNo});
  host.run(L"CLOSE");
  EXPECT_EQ(docs->documentCount(), 1);
}

TEST_F(DocumentCommands, CloseAllAndQuitStopAtADrawingTheUserKeeps) {
  HxApDocManager* docs = hxDocManagerPtr();
  addLine();
  host.run(L"NEW");
  addLine();
  host.run(L"NEW");
  ASSERT_EQ(docs->documentCount(), 3);
  // The current (unchanged) one closes, the next is kept.
  host.answerMessageBoxes({kHxIdCancel});
  host.run(L"CLOSEALL");
  EXPECT_EQ(docs->documentCount(), 2);
  // QUIT: kept again, so quitting stops and says so.
  CLmSystem::instance()->setCleanScreen(true);
  host.answerMessageBoxes({kHxIdCancel});
  int abandoned = CLmSystem::instance()->quitsAbandoned();
  host.run(L"QUIT");
  EXPECT_EQ(docs->documentCount(), 2);
  EXPECT_EQ(CLmSystem::instance()->quitsAbandoned(), abandoned + 1);
  EXPECT_FALSE(CLmSystem::instance()->isQuitRequested());
  EXPECT_EQ(CLmSystem::instance()->getProfileInt(L"General", L"CLEANSCREENSTATE", -1), 1);
  EXPECT_FALSE(CLmSystem::instance()->isCleanScreenOn());
  // Now without changes kept: everything closes and the host is asked to
  // end.
  host.answerMessageBoxes({kHxIdNo, kHxIdNo});
  host.run(L"QUIT");
  EXPECT_EQ(docs->documentCount(), 0);
  EXPECT_TRUE(CLmSystem::instance()->isQuitRequested());
  EXPECT_EQ(CLmSystem::instance()->getProfileInt(L"General", L"CLEANSCREENSTATE", -1), 0);
  CLmSystem::instance()->clearQuitRequest();
}

TEST_F(DocumentCommands, CloseOthersKeepsTheCurrentOneAndStopsWhenRefused) {
  HxApDocManager* docs = hxDocManagerPtr();
  host.run(L"CLOSEOTHERS");
  EXPECT_EQ(docs->documentCount(), 1);
  HxApDocument* first = host.document();
  host.run(L"NEW");
  addLine();
  host.run(L"NEW");
  addLine();
  HxApDocument* third = host.document();
  docs->setCurDocument(first, HxAp::kNone, true);
  // The second refuses to close: the third stays too, the first is current.
  host.answerMessageBoxes({kHxIdCancel});
  host.run(L"CLOSEOTHERS");
  EXPECT_EQ(docs->documentCount(), 3);
  EXPECT_EQ(host.document(), first);
  host.answerMessageBoxes({kHxIdNo, kHxIdNo});
  host.run(L"CLOSEOTHERS");
  EXPECT_EQ(docs->documentCount(), 1);
  EXPECT_EQ(host.document(), first);
  (void)third;
}

TEST_F(DocumentCommands, QnewTakesTheProfilesTemplateAndFallsBackToNew) {
  std::wstring tmpl = drawingWithALine("template.dxf");
  CLmSystem* sys = CLmSystem::instance();
  struct Case {
    const wchar_t* setting;
    size_t entities;
  };
  const Case cases[] = {{L"", 0}, {tmpl.c_str(), 1}, {L"/no/such/template.dxf", 0}};
  for (const Case& c : cases) {
    sys->writeProfileString(L"General", L"QnewTemplate", c.setting);
    int before = hxDocManagerPtr()->documentCount();
    host.run(L"QNEW");
    EXPECT_EQ(hxDocManagerPtr()->documentCount(), before + 1) << OdString(c.setting).utf8();
    EXPECT_TRUE(host.document()->isUntitled());
    EXPECT_EQ(entities(host.database()), c.entities) << OdString(c.setting).utf8();
  }
  sys->writeProfileString(L"General", L"QnewTemplate", L"");
}

TEST_F(DocumentCommands, RecoverAndDxfImport) {
  std::wstring file = drawingWithALine("plan.dxf");
  HxApDocManager* docs = hxDocManagerPtr();
  host.run(L"RECOVER", {file});
  EXPECT_EQ(host.document()->fileName(), OdString(file.c_str()));
  host.run(L"DXFIN", {file});
  EXPECT_TRUE(host.document()->isUntitled());
  EXPECT_EQ(entities(host.database()), 1u);
  EXPECT_EQ(docs->documentCount(), 3);
}

TEST_F(DocumentCommands, FromLispOpenAndRecoverDoNothingAndDxfinInserts) {
  std::wstring file = drawingWithALine("plan.dxf");
  std::wstring base = file.substr(0, file.size() - 4);
  HxApDocManager* docs = hxDocManagerPtr();
  host.run(L"(command \"open\")");
  host.run(L"(command \"recover\")");
  EXPECT_EQ(docs->documentCount(), 1);
  struct Case {
    std::wstring answer;
    size_t added;        // entities added to the current drawing
    const wchar_t* said;  // in the transcript or a message box
  };
  const Case cases[] = {
      {base, 1, nullptr},
      {base + L".dwg", 1, nullptr},
      {L"", 0, L"Name cannot be null"},
      {L"a*b", 0, L"Invalid file name."},
      {path("missing"), 0, L"Cannot find the specified drawing file."},
      {L"~", 0, nullptr},
  };
  for (const Case& c : cases) {
    size_t before = entities(host.database());
    std::wstring expr = L"(command \"dxfin\" \"" + c.answer + L"\")";
    HxEdRunResult r = host.run(expr);
    EXPECT_EQ(entities(host.database()), before + c.added) << OdString(c.answer.c_str()).utf8();
    if (c.said) {
      EXPECT_TRUE(has(r, c.said)) << OdString(r.transcript.c_str()).utf8();
    }
    EXPECT_EQ(docs->documentCount(), 1);
  }
}

TEST_F(DocumentCommands, XopenOpensTheDrawingOfAPickedReference) {
  std::wstring file = drawingWithALine("xref.dxf");
  OdDbObjectId blockId;
  ASSERT_EQ(OdDbXRefMan::attach(host.database(), OdString(file.c_str()), L"XR", false, false, OdString(), blockId),
            eOk);
  {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    ms->appendOdDbEntity(ref);
  }
  HxApDocManager* docs = hxDocManagerPtr();
  // From LISP the path is found but nothing opens.
  host.run(L"(command \"XOPEN\" \"0.5,0\")");
  EXPECT_EQ(docs->documentCount(), 1);
  // A miss asks again; the pick on the reference's line opens its drawing.
  HxEdRunResult r = host.run(L"XOPEN", {L"50,50", L"0.5,0"});
  EXPECT_TRUE(has(r, L"No Xref selected"));
  EXPECT_EQ(docs->documentCount(), 2);
  EXPECT_EQ(host.document()->fileName(), OdString(file.c_str()));
}

}  // namespace
