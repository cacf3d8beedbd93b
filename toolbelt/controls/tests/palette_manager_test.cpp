// The palette-set manager: palettes created, docked, floated and shown as
// the command modules ask, and the events of documents, the current
// drawing, the editor and system variables passed to them in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "Editor.h"
#include "HorizontalPaneFrameWndEx.h"
#include "HxApDocManager.h"
#include "HxEdHostWindows.h"
#include "HxEdTestHost.h"
#include "HxRxPaletteSetManager.h"
#include "HxWinDriver.h"
#include "hxed.h"

namespace {

std::vector<std::wstring> g_log;
int g_deleted = 0;

std::wstring nameOf(HxApDocument* doc) { return doc ? std::wstring(doc->docTitle().c_str()) : L"-"; }

// A palette that writes what it hears to the log, under its tag.
template <int N>
class CTestPalette : public CHxRxPaletteSet {
 public:
  ~CTestPalette() override { ++g_deleted; }
  static std::wstring tag() { return std::wstring(1, wchar_t(L'A' + N)); }
  void note(const std::wstring& e) { g_log.push_back(tag() + L":" + e); }
  void sysVarChanged(const wchar_t* name, int success) override { note(std::wstring(L"var ") + name); }
  void pickfirstModified() override { note(L"pickfirst"); }
  void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override { note(L"opened"); }
  void objectModified(const OdDbDatabase*, const OdDbObject*) override { note(L"modified"); }
  void objectErased(const OdDbDatabase*, const OdDbObject*, int erased) override { note(erased ? L"erased" : L"unerased"); }
  void objectAppended(const OdDbDatabase*, const OdDbObject*) override { note(L"appended"); }
  void documentActivated(HxApDocument* doc) override { note(L"activated " + nameOf(doc)); }
  void documentDestroyed(const wchar_t* file) override { note(std::wstring(L"destroyed ") + file); }
  void documentToBeDestroyed(HxApDocument* doc) override { note(L"to be destroyed " + nameOf(doc)); }
  void documentToBeDeactivated(HxApDocument* doc) override { note(L"deactivated " + nameOf(doc)); }
  void Refurbish() override { note(L"refurbish"); }
};
typedef CTestPalette<0> CPaletteA;
typedef CTestPalette<1> CPaletteB;

// A palette whose window cannot be made.
class CFailingPalette : public CHxRxPaletteSet {
 public:
  ~CFailingPalette() override { ++g_deleted; }
  afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFailingPalette, CHxRxPaletteSet)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class CTestObjectSet : public CHxRxObjectSet {
 public:
  ~CTestObjectSet() override { ++g_deleted; }
  void note(const std::wstring& e) { g_log.push_back(L"O:" + e); }
  void Refurbish() override { note(L"refurbish"); }
  void sysVarChanged(const wchar_t* name, int) override { note(std::wstring(L"var ") + name); }
  void pickfirstModified() override { note(L"pickfirst"); }
  void objectOpenedForModify(const OdDbDatabase*, const OdDbObject*) override { note(L"opened"); }
  void objectModified(const OdDbDatabase*, const OdDbObject*) override { note(L"modified"); }
  void objectErased(const OdDbDatabase*, const OdDbObject*, int erased) override { note(erased ? L"erased" : L"unerased"); }
  void objectAppended(const OdDbDatabase*, const OdDbObject*) override { note(L"appended"); }
  void objectUnAppended(const OdDbDatabase*, const OdDbObject*) override { note(L"unappended"); }
  void objectReAppended(const OdDbDatabase*, const OdDbObject*) override { note(L"reappended"); }
  void documentActivated(HxApDocument* doc) override { note(L"activated " + nameOf(doc)); }
  void documentDestroyed(const wchar_t* file) override { note(std::wstring(L"destroyed ") + file); }
  void documentToBeDeactivated(HxApDocument* doc) override { note(L"deactivated " + nameOf(doc)); }
};

OdDbObjectId addLine(OdDbDatabase* db) {
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(0, 0, 0));
  line->setEndPoint(OdGePoint3d(10, 0, 0));
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbObjectId id = ms->appendOdDbEntity(line);
  line->close();
  return id;
}

class PaletteManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    g_deleted = 0;
    manager = new CHxRxPaletteSetManager;
  }
  void TearDown() override {
    delete CHxRxPaletteSetManager::instancePtr();
    hxWinReset();
  }
  // Log entries since the last call, without the opening of the model
  // space that appending needs and the refreshes at idle time.
  std::vector<std::wstring> take() {
    std::vector<std::wstring> out;
    for (const auto& e : g_log)
      if (!skipOpenedAndRefurbish || (e.find(L":opened") == std::wstring::npos && e.find(L":refurbish") == std::wstring::npos))
        out.push_back(e);
    g_log.clear();
    return out;
  }
  bool skipOpenedAndRefurbish = true;
  HxEdTestHost host;
  CHxRxPaletteSetManager* manager = nullptr;
};

TEST_F(PaletteManagerTest, AppendedPaletteDocksAtTheLeftOfTheMainFrame) {
  EXPECT_EQ(CHxRxPaletteSetManager::instancePtr(), manager);
  CHxRxPaletteSet* a = manager->Append(new CPaletteA, L"Alpha");
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(::IsWindow(a->m_hWnd));
  EXPECT_EQ(a->GetParent(), hxedGetHxadFrame());
  EXPECT_TRUE(a->IsDocked());
  EXPECT_EQ(a->GetCurrentDockBarID(), UINT(AFX_IDW_DOCKBAR_LEFT));
  EXPECT_EQ(a->GetEnabledAlignment(), DWORD(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
  EXPECT_EQ(a->GetPaletteSetStyle(), 0x2Eu);
  CString title;
  a->GetWindowText(title);
  EXPECT_EQ(title, L"Alpha");
  EXPECT_EQ(a->GetPaneEvents().front(), L"create");
  EXPECT_EQ(a->GetPaneEvents().back(), L"dock:left");
  CRect r;
  a->GetWindowRect(&r);
  EXPECT_EQ(r.Width(), 230);
  // Not shown until the palette's own code shows it.
  EXPECT_FALSE(a->IsWindowVisibleEx());
  static_cast<CHyUiDockControlBar*>(a)->setVisible(true);
  EXPECT_TRUE(a->IsWindowVisibleEx());
  EXPECT_EQ(manager->paletteSets(), std::vector<CHxRxPaletteSet*>{a});
}

TEST_F(PaletteManagerTest, ASecondPaletteOfAManagedClassGivesTheFirst) {
  CHxRxPaletteSet* a = manager->Append(new CPaletteA, L"Alpha");
  CHxRxPaletteSet* again = manager->Append(new CPaletteA, L"Alpha 2");
  EXPECT_EQ(again, a);
  EXPECT_EQ(g_deleted, 1);
  // The managed palette itself handed in again is not deleted.
  EXPECT_EQ(manager->Append(a, L"Alpha"), a);
  EXPECT_EQ(manager->Append(a, L"Alpha", 1), a);
  EXPECT_EQ(g_deleted, 1);
  CPaletteB probe;
  EXPECT_EQ(manager->IsPossession(&probe), nullptr);
  EXPECT_EQ(manager->IsPossession(nullptr), nullptr);
  EXPECT_EQ(manager->Append(static_cast<CHxRxPaletteSet*>(nullptr), L"x"), nullptr);
  EXPECT_EQ(manager->paletteSets().size(), 1u);
}

TEST_F(PaletteManagerTest, FloatingPalettesAndFailures) {
  CHxRxPaletteSet* b = manager->Append(new CPaletteB, L"Beta", 1);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->IsFloating());
  EXPECT_TRUE(DYNAMIC_DOWNCAST(CHorizontalPaneFrameWndEx, b->GetParentMiniFrame()));
  EXPECT_FALSE(b->IsWindowVisibleEx());
  EXPECT_EQ(b->GetEnabledAlignment(), 0u);
  CRect r;
  b->GetParentMiniFrame()->GetWindowRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 300, 35));
  b->setVisible(true);
  EXPECT_TRUE(b->IsWindowVisibleEx());
  // Without the floating flag the same kind of palette docks.
  CHxRxPaletteSet* a = manager->Append(new CPaletteA, L"Alpha", 0);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsDocked());
  // A palette whose window cannot be made is deleted; nothing is kept.
  EXPECT_EQ(manager->Append(new CFailingPalette, L"Bad"), nullptr);
  EXPECT_EQ(manager->Append(new CFailingPalette, L"Bad", 1), nullptr);
  EXPECT_EQ(g_deleted, 2);
  CPaletteA c;
  EXPECT_EQ(manager->Append(&c, nullptr, CRect(0, 0, 10, 10), L"Five", 1), nullptr);
  EXPECT_FALSE(c.m_hWnd);
  EXPECT_EQ(manager->paletteSets().size(), 2u);
}

TEST_F(PaletteManagerTest, ObjectSetsAreKeptOnce) {
  auto* o = new CTestObjectSet;
  EXPECT_TRUE(manager->Append(o));
  EXPECT_FALSE(manager->Append(o));
  EXPECT_FALSE(manager->Append(static_cast<CHxRxObjectSet*>(nullptr)));
  EXPECT_EQ(manager->objectSets().size(), 1u);
}

class PaletteEventsTest : public PaletteManagerTest {
 protected:
  void SetUp() override {
    PaletteManagerTest::SetUp();
    a = manager->Append(new CPaletteA, L"Alpha");
    b = manager->Append(new CPaletteB, L"Beta");
    manager->Append(new CTestObjectSet);
    a->setVisible(true);  // B stays hidden
    take();
  }
  CHxRxPaletteSet* a = nullptr;
  CHxRxPaletteSet* b = nullptr;
};

TEST_F(PaletteEventsTest, DrawingEventsReachVisiblePalettesThenObjectSets) {
  OdDbDatabase* db = host.database();
  OdDbObjectId id = addLine(db);
  // The line is appended, then model space, changed by the append, closes.
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:appended", L"O:appended", L"A:modified", L"O:modified"}));
  {
    skipOpenedAndRefurbish = false;
    OdDbObjectPtr obj = id.safeOpenObject(OdDb::kForWrite);
    EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:opened", L"O:opened"}));
    skipOpenedAndRefurbish = true;
    obj->erase(true);
  }
  std::vector<std::wstring> erased = take();
  ASSERT_FALSE(erased.empty());
  EXPECT_EQ(erased.front(), L"A:erased");
  EXPECT_NE(std::find(erased.begin(), erased.end(), L"O:erased"), erased.end());
  for (const auto& e : erased) EXPECT_NE(e.substr(0, 2), L"B:");
}

TEST_F(PaletteEventsTest, ModifiedObjectsOnlyAndOnlyOfTheCurrentDrawing) {
  OdDbDatabase* db = host.database();
  OdDbObjectId id = addLine(db);
  take();
  OdDbLinePtr line = id.safeOpenObject(OdDb::kForWrite);
  take();
  // Not modified yet: nobody hears of it.
  manager->databaseReactor()->objectModified(db, line.get());
  EXPECT_TRUE(take().empty());
  line->setEndPoint(OdGePoint3d(20, 0, 0));
  ASSERT_TRUE(line->isModified());
  manager->databaseReactor()->objectModified(db, line.get());
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:modified", L"O:modified"}));
  line->close();
  take();
  // A drawing that is not the current document's reaches nobody.
  OdDbDatabasePtr other = oddbHostApplicationServices()->createDatabase(true);
  other->addReactor(manager->databaseReactor());
  addLine(other.get());
  manager->databaseReactor()->objectAppended(other.get(), nullptr);
  other->removeReactor(manager->databaseReactor());
  EXPECT_TRUE(take().empty());
}

TEST_F(PaletteEventsTest, EditorAndSystemVariableEvents) {
  host.runScript(L"OSMODE 3\n");
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:var OSMODE", L"O:var OSMODE"}));
  hxedSSSetFirst(nullptr, nullptr);
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:pickfirst", L"O:pickfirst"}));
  // Header variables of the current drawing come through its reactor.
  manager->databaseReactor()->headerSysVarChanged(host.database(), L"CLAYER");
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:var CLAYER", L"O:var CLAYER"}));
}

TEST_F(PaletteEventsTest, DocumentEventsReachEveryPalette) {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* first = dm->curDocument();
  ASSERT_EQ(dm->appContextNewDocument(nullptr), eOk);
  HxApDocument* second = dm->curDocument();
  ASSERT_NE(second, first);
  std::vector<std::wstring> log = take();
  std::wstring n1 = nameOf(first), n2 = nameOf(second);
  std::vector<std::wstring> want{L"A:deactivated " + n1, L"B:deactivated " + n1, L"O:deactivated " + n1,
                                 L"A:activated " + n2,   L"B:activated " + n2,   L"O:activated " + n2};
  EXPECT_EQ(log, want);
  // The drawing reactor follows the active drawing, once however often it
  // is activated.
  dm->activateDocument(second);
  manager->documentActivated(second);
  take();
  addLine(second->database());
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:appended", L"O:appended", L"A:modified", L"O:modified"}));
  // Closing: to-be-destroyed reaches the palettes but no object set; the
  // reactor's destroyed notice is not passed, the manager's is.
  dm->closeDocument(second, true);
  log = take();
  EXPECT_NE(std::find(log.begin(), log.end(), L"A:to be destroyed " + n2), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), L"B:to be destroyed " + n2), log.end());
  for (const auto& e : log) EXPECT_EQ(e.find(L"O:to be destroyed"), std::wstring::npos);
  for (const auto& e : log) EXPECT_EQ(e.find(L"destroyed " + n2 + L".dwg"), std::wstring::npos);
  manager->documentDestroyed(L"gone.dwg");
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:destroyed gone.dwg", L"B:destroyed gone.dwg", L"O:destroyed gone.dwg"}));
  manager->documentToBeDeactivated(nullptr);
  EXPECT_TRUE(take().empty());
}

TEST_F(PaletteEventsTest, RefurbishAtIdleReachesVisiblePalettesAndObjectSets) {
  skipOpenedAndRefurbish = false;
  hxedOnIdle();
  EXPECT_EQ(take(), (std::vector<std::wstring>{L"A:refurbish", L"O:refurbish"}));
  // Releasing the palettes: with none left nothing is refreshed, the
  // object sets neither; the manager stays for its owner.
  manager->ReleasePaletteSet(a);
  manager->ReleasePaletteSet(b);
  EXPECT_EQ(g_deleted, 2);
  EXPECT_EQ(CHxRxPaletteSetManager::instancePtr(), manager);
  EXPECT_EQ(manager->objectSets().size(), 1u);
  manager->Refurbish();
  EXPECT_TRUE(take().empty());
  manager->ReleasePaletteSet(a);  // not managed any more: nothing happens
  EXPECT_EQ(g_deleted, 2);
}

TEST_F(PaletteEventsTest, DeletingTheManagerDeletesEverythingAndDetaches) {
  HWND ha = a->m_hWnd;
  delete manager;
  EXPECT_EQ(CHxRxPaletteSetManager::instancePtr(), nullptr);
  EXPECT_EQ(g_deleted, 3);
  EXPECT_FALSE(::IsWindow(ha));
  EXPECT_TRUE(odedEditor()->reactors().empty());
  // Nothing hears events any more.
  addLine(host.database());
  host.runScript(L"OSMODE 5\n");
  hxedOnIdle();
  EXPECT_TRUE(take().empty());
}

}  // namespace
