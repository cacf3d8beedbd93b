#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "CLmSystem.h"
#include "DbDatabase.h"
#include "HxApDocManager.h"
#include "HxEdInputPoint.h"

namespace {

struct Recorder : HxApDocManagerReactor {
  std::vector<std::string> events;
  void documentCreated(HxApDocument*) override { events.push_back("created"); }
  void documentToBeDestroyed(HxApDocument*) override { events.push_back("toBeDestroyed"); }
  void documentDestroyed(const wchar_t*) override { events.push_back("destroyed"); }
  void documentBecameCurrent(HxApDocument*) override { events.push_back("current"); }
  void documentActivated(HxApDocument*) override { events.push_back("activated"); }
  void documentLockModeChanged(HxApDocument*, HxAp::DocLockMode, HxAp::DocLockMode, HxAp::DocLockMode,
                               const wchar_t*) override {
    events.push_back("lock");
  }
};

class DocManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { hxapResetDocuments(); }
  void TearDown() override {
    hxDocManagerPtr()->removeReactor(&rec);
    hxapResetDocuments();
    CLmSystem::instance()->setMessageBoxHandler(nullptr);
  }
  std::string temp(const char* name) { return testing::TempDir() + name; }
  Recorder rec;
};

TEST_F(DocManagerTest, NewDocumentsIterateAndBecomeCurrent) {
  HxApDocManager* m = hxDocManagerPtr();
  m->addReactor(&rec);
  ASSERT_EQ(m->appContextNewDocument(nullptr), eOk);
  ASSERT_EQ(m->appContextNewDocument(L""), eOk);
  EXPECT_EQ(m->documentCount(), 2);
  HxApDocument* second = m->curDocument();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, m->mdiActiveDocument());
  EXPECT_EQ(second->docTitle(), OdString(L"Drawing2.dwg"));
  EXPECT_TRUE(second->isUntitled());
  ASSERT_NE(second->database(), nullptr);
  EXPECT_EQ(m->document(second->database()), second);
  std::unique_ptr<HxApDocumentIterator> it(m->newAcApDocumentIterator());
  int n = 0;
  for (; !it->done(); it->step()) ++n;
  EXPECT_EQ(n, 2);
  EXPECT_EQ(rec.events[0], "created");
  ASSERT_NE(second->inputPointManager(), nullptr);
}

TEST_F(DocManagerTest, SaveOpenAndCloseWithTheUnsavedChangesQuestion) {
  HxApDocManager* m = hxDocManagerPtr();
  ASSERT_EQ(m->appContextNewDocument(nullptr), eOk);
  HxApDocument* doc = m->curDocument();
  std::string path = temp("hxap_saved.dxf");
  std::remove(path.c_str());
  ASSERT_EQ(m->saveDocument(doc, HxApDocManager::kSaveAs, OdString(path.c_str()).c_str()), eOk);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(doc->docTitle(), OdString(L"hxap_saved.dxf"));
  EXPECT_FALSE(doc->isModified());

  // Changed drawing: the question comes; Cancel keeps it open.
  doc->database()->setDBMOD(1);
  int asked = 0;
  int answer = kHxIdCancel;
  CLmSystem::instance()->setMessageBoxHandler([&](const wchar_t*, const wchar_t*, unsigned) {
    ++asked;
    return answer;
  });
  EXPECT_EQ(m->closeDocument(doc), eUserBreak);
  EXPECT_EQ(m->documentCount(), 1);
  answer = kHxIdNo;
  EXPECT_EQ(m->closeDocument(doc), eOk);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(m->documentCount(), 0);
  EXPECT_EQ(m->curDocument(), nullptr);

  HxApDocument* opened = m->openDocument(OdString(path.c_str()).c_str(), HxApDocManager::kOpenNormal);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(m->curDocument(), opened);
  EXPECT_FALSE(opened->isUntitled());
  OdResult r = eOk;
  EXPECT_EQ(m->openDocument(L"/nonexistent/x.dwg", HxApDocManager::kOpenNormal, nullptr, &r), nullptr);
  EXPECT_EQ(r, eFileNotFound);
  std::remove(path.c_str());
}

TEST_F(DocManagerTest, LocksAndApplicationContext) {
  HxApDocManager* m = hxDocManagerPtr();
  m->appContextNewDocument(nullptr);
  HxApDocument* doc = m->curDocument();
  m->addReactor(&rec);
  EXPECT_TRUE(doc->isQuiescent());
  EXPECT_EQ(hxapLockDocument(doc, HxAp::kWrite), eOk);
  EXPECT_EQ(doc->lockMode(), HxAp::kWrite);
  EXPECT_EQ(hxapLockDocument(doc, HxAp::kXWrite), eLockViolation);
  EXPECT_EQ(hxapUnlockDocument(doc), eOk);
  EXPECT_EQ(hxapUnlockDocument(doc), eNotApplicable);
  EXPECT_EQ(rec.events.size(), 2u);
  static bool inContext = false;
  m->executeInApplicationContext([](void* p) { inContext = hxDocManagerPtr()->isApplicationContext() && p; }, &rec);
  EXPECT_TRUE(inContext);
  EXPECT_FALSE(m->isApplicationContext());
}

TEST(InputPointManager, MonitorsAndReactorsRegisterOnce) {
  HxEdInputPointManager mgr;
  HxEdInputPointMonitor mon;
  HxEdInputContextReactor r;
  EXPECT_EQ(mgr.addPointMonitor(&mon), eOk);
  EXPECT_EQ(mgr.addPointMonitor(&mon), eAlreadyInDb);
  EXPECT_EQ(mgr.addInputContextReactor(&r), eOk);
  EXPECT_EQ(mgr.monitors().size(), 1u);
  EXPECT_EQ(mgr.removePointMonitor(&mon), eOk);
  EXPECT_EQ(mgr.removePointMonitor(&mon), eKeyNotFound);
  EXPECT_EQ(mgr.removeInputContextReactor(&r), eOk);
}

}  // namespace
