// The viewport utility object: rectangles, viewports in a layout, the
// view plane, typed variable reads; and the file dialog that refuses a
// file it cannot find.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbUCSTable.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "DraftworkDialogs.h"
#include "HxEdTestHost.h"
#include "HxMessageDlg.h"
#include "HxUiCmdNavDialog.h"
#include "HxUtility.h"
#include "HxWinDriver.h"
#include "hxed.h"

namespace {

class UtilityTest : public ::testing::Test {
 protected:
  OdDbDatabase* db() { return host.database(); }
  void toPaperSpace() { ASSERT_EQ(hxedSetVarI(L"TILEMODE", 0), RTNORM); }
  HxEdTestHost host;
  CHxUtility util;
};

TEST_F(UtilityTest, RectangleOfTwoPoints) {
  double w = 0, h = 0;
  OdGePoint3d c;
  util.rectangleOfTwoPoints(OdGePoint3d(0, 0, 0), OdGePoint3d(4, -2, 6), w, h, c);
  EXPECT_DOUBLE_EQ(w, 4);
  EXPECT_DOUBLE_EQ(h, 2);
  EXPECT_EQ(c, OdGePoint3d(2, -1, 3));
}

TEST_F(UtilityTest, VariableReadsCheckNameEnableAndType) {
  OdGePoint3d p;
  double r = 0;
  short s = 0;
  OdInt32 l = 0, a = 0, b = 0;
  OdGeVector3d v;
  EXPECT_EQ(util.getVarPoint3d(L"VIEWDIR", p, true), RTNORM);
  EXPECT_EQ(util.getVarVector(L"VIEWDIR", v, true), RTNORM);
  EXPECT_EQ(util.getVarReal(L"LTSCALE", r, true), RTNORM);
  EXPECT_DOUBLE_EQ(r, 1.0);
  EXPECT_EQ(util.getVarShort(L"OSMODE", s, true), RTNORM);
  // Off, unnamed, unknown, or of another type.
  EXPECT_EQ(util.getVarReal(L"LTSCALE", r, false), RTERROR);
  EXPECT_EQ(util.getVarReal(nullptr, r, true), RTERROR);
  EXPECT_EQ(util.getVarReal(L"", r, true), RTERROR);
  EXPECT_EQ(util.getVarReal(L"NOSUCHVARIABLE", r, true), RTERROR);
  EXPECT_EQ(util.getVarShort(L"LTSCALE", s, true), RTERROR);
  EXPECT_EQ(util.getVarLong(L"LTSCALE", l, true), RTERROR);
  EXPECT_EQ(util.getVarName(L"CLAYER", a, b, true), RTERROR);  // a text, freed
  double x = 0, y = 0;
  EXPECT_EQ(util.getVarPoint2d(L"LTSCALE", x, y, true), RTERROR);
  EXPECT_EQ(util.getVarPoint2dAgain(L"LTSCALE", x, y, true), RTERROR);
  // The write.
  EXPECT_EQ(util.setVarShort(L"OSMODE", 5, false), RTERROR);
  EXPECT_EQ(util.setVarShort(L"OSMODE", 5, true), RTNORM);
  EXPECT_EQ(util.getVarShort(L"OSMODE", s, true), RTNORM);
  EXPECT_EQ(s, 5);
}

TEST_F(UtilityTest, ViewPlaneOfAPlanViewAndInALayout) {
  OdGeMatrix3d m;
  ASSERT_EQ(util.viewPlaneMatrix(m, 0.0), RTNORM);
  OdGePoint3d q;
  ASSERT_EQ(util.projectToViewPlane(OdGePoint3d(1, 2, 3), q), RTNORM);
  EXPECT_TRUE(q.isEqualTo(OdGePoint3d(1, 2, 0))) << q.x << "," << q.y << "," << q.z;
  EXPECT_TRUE(util.isModelSpaceCurrent());

  toPaperSpace();
  EXPECT_FALSE(util.isModelSpaceCurrent());
  OdGeMatrix3d kept = OdGeMatrix3d::translation(OdGeVector3d(7, 8, 9));
  OdGeMatrix3d given = kept;
  EXPECT_EQ(util.viewPlaneMatrix(given, 1.0), RTNORM);
  EXPECT_EQ(given, kept);
}

TEST_F(UtilityTest, ViewportsOfALayoutAndTheirClipBoundaries) {
  OdDbObjectIdArray clips;
  EXPECT_EQ(util.collectClipBoundaryIds(clips), RTERROR);  // model layout
  toPaperSpace();
  OdDbObjectId plain = util.createViewport(OdGePoint3d(5, 5, 0), OdGeVector2d(4, 3), nullptr, false);
  ASSERT_FALSE(plain.isNull());
  {
    OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(plain, OdDb::kForWrite);
    ASSERT_FALSE(vp.isNull());
    EXPECT_TRUE(vp->isOn());
    EXPECT_EQ(vp->standardScale(), 0);
    EXPECT_DOUBLE_EQ(vp->width(), 4);
    EXPECT_EQ(vp->centerPoint(), OdGePoint3d(5, 5, 0));
    vp->setViewDirection(OdGeVector3d(1, 1, 1));
    vp->setTwistAngle(0.5);
  }
  // A source viewport gives its view to the next one, without twist.
  util.setSourceViewport(plain);
  OdDbObjectId copy = util.createViewport(OdGePoint3d(15, 5, 0), OdGeVector2d(4, 3), nullptr, false);
  {
    OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(copy, OdDb::kForWrite);
    ASSERT_FALSE(vp.isNull());
    EXPECT_EQ(vp->viewDirection(), OdGeVector3d(1, 1, 1));
    EXPECT_DOUBLE_EQ(vp->twistAngle(), 0.0);
    // A non-rectangular clip by a circle.
    OdSmartPtr<OdDbEntity> circle = OdDbCircle::createObject();
    OdDbObjectId clip = util.appendEntity(circle, nullptr, nullptr, true);
    vp->setNonRectClipEntityId(clip);
    vp->setNonRectClipOn();
  }
  ASSERT_EQ(util.collectClipBoundaryIds(clips), RTNORM);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_FALSE(clips[0].isNull());
}

TEST_F(UtilityTest, NewViewportsTakeTheViewsCoordinateSystem) {
  toPaperSpace();
  OdDbObjectId slant, gone;
  {
    OdDbUCSTablePtr t = db()->getUCSTableId().safeOpenObject(OdDb::kForWrite);
    for (const wchar_t* name : {L"SLANT", L"GONE"}) {
      OdDbUCSTableRecordPtr r = OdDbUCSTableRecord::createObject();
      r->setName(name);
      r->setOrigin(OdGePoint3d(1, 2, 3));
      r->setXAxis(OdGeVector3d(0, 1, 0));
      r->setYAxis(OdGeVector3d(-1, 0, 0));
      (name[0] == L'S' ? slant : gone) = t->add(r);
    }
  }
  enum Kind { kOrtho, kNamed, kGiven, kNone, kErasedName, kSkewed };
  struct Case {
    Kind kind;
    int result;
    bool viewCopied;  // the record's view height reaches the viewport
    OdDb::OrthographicView ortho;
    OdGePoint3d origin;
    OdGeVector3d x, y;
    bool named;
  } cases[] = {
      {kOrtho, RTNORM, true, OdDb::kFrontView, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, false},
      {kNamed, RTNORM, true, OdDb::kNonOrthoView, {1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, true},
      {kGiven, RTNORM, true, OdDb::kNonOrthoView, {5, 5, 0}, {0, 1, 0}, {-1, 0, 0}, false},
      {kNone, RTNORM, true, OdDb::kNonOrthoView, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, false},
      {kErasedName, RTERROR, true, OdDb::kNonOrthoView, {1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, false},
      {kSkewed, RTERROR, false, OdDb::kNonOrthoView, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
    view->setName(L"V");
    view->setHeight(20.0);
    view->setCenterPoint(OdGePoint2d(3, 4));
    switch (c.kind) {
      case kOrtho: view->setUcs(OdDb::kFrontView); break;
      case kNamed: view->setUcs(slant); break;
      case kGiven: view->setUcs(OdGePoint3d(5, 5, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0)); break;
      case kNone: break;
      case kErasedName: view->setUcs(gone); break;
      case kSkewed: view->setUcs(OdGePoint3d(7, 7, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(1, 1, 0)); break;
    }
    if (c.kind == kErasedName) {
      OdDbObjectPtr r = gone.safeOpenObject(OdDb::kForWrite);
      r->erase();
    }
    OdDbObjectId id = util.createViewport(OdGePoint3d(5, 5, 0), OdGeVector2d(4, 3), nullptr, false);
    OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(id, OdDb::kForWrite);
    ASSERT_FALSE(vp.isNull());
    EXPECT_EQ(util.setViewportUcs(view, vp.get()), c.result);
    EXPECT_EQ(vp->viewHeight() == 20.0, c.viewCopied);
    OdGePoint3d o;
    OdGeVector3d x, y;
    vp->getUcs(o, x, y);
    EXPECT_TRUE(o.isEqualTo(c.origin)) << o.x << "," << o.y << "," << o.z;
    EXPECT_TRUE(x.isEqualTo(c.x)) << x.x << "," << x.y << "," << x.z;
    EXPECT_TRUE(y.isEqualTo(c.y)) << y.x << "," << y.y << "," << y.z;
    OdDb::OrthographicView ortho = OdDb::kTopView;
    vp->isUcsOrthographic(ortho);
    EXPECT_EQ(ortho, c.ortho);
    EXPECT_EQ(vp->ucsName() == slant, c.named);
  }
  // No viewport at all.
  OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
  EXPECT_EQ(util.setViewportUcs(view, nullptr), RTERROR);
  EXPECT_EQ(util.setViewportUcs(nullptr, nullptr), RTERROR);
}

TEST_F(UtilityTest, NewViewportsCopyTheSourcesCoordinateSystem) {
  toPaperSpace();
  OdDbObjectId source = util.createViewport(OdGePoint3d(5, 5, 0), OdGeVector2d(4, 3), nullptr, false);
  {
    OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(source, OdDb::kForWrite);
    ASSERT_EQ(vp->setUcs(OdDb::kRightView), eOk);
    vp->setElevation(1.5);
  }
  util.setSourceViewport(source);
  OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
  // The record is not to be used: the source viewport gives view and system.
  OdDbObjectId copy = util.createViewport(OdGePoint3d(15, 5, 0), OdGeVector2d(4, 3), view, false);
  OdSmartPtr<OdDbViewport> vp = oddbOpen<OdDbViewport>(copy, OdDb::kForRead);
  OdDb::OrthographicView ortho = OdDb::kNonOrthoView;
  EXPECT_TRUE(vp->isUcsOrthographic(ortho));
  EXPECT_EQ(ortho, OdDb::kRightView);
  EXPECT_EQ(vp->elevation(), 1.5);
}

TEST_F(UtilityTest, AppendEntityToANamedBlock) {
  {
    OdDbBlockTablePtr table = db()->getBlockTableId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockTableRecordPtr rec = OdDbBlockTableRecord::createObject();
    rec->setName(L"B1");
    table->add(rec);
  }
  OdSmartPtr<OdDbEntity> line = OdDbLine::createObject();
  OdDbObjectId id = util.appendEntity(line, L"B1", nullptr, true);
  ASSERT_FALSE(id.isNull());
  OdDbObjectPtr obj = id.openObject();
  OdDbBlockTablePtr table = db()->getBlockTableId().safeOpenObject();
  EXPECT_EQ(obj->ownerId(), table->getAt(L"B1", false));
  // A block the drawing does not have takes nothing; the entity is freed.
  OdSmartPtr<OdDbEntity> other = OdDbLine::createObject();
  EXPECT_TRUE(util.appendEntity(other, L"NOSUCH", nullptr, true).isNull());
  EXPECT_TRUE(other.isNull());
}

// ---------------------------------------------------------------------------
// The file dialog

class NavDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { registerDraftworkDialogTemplates(); }
  void TearDown() override {
    AfxClearModalHandlers();
    unregisterDraftworkDialogTemplates();
    hxWinReset();
  }
  // What the message dialog showed (title, lines), or empty texts when none
  // was shown.
  struct Shown {
    CString title;
    std::vector<std::wstring> lines;
    bool okVisible = true;
  };
  static void captureMessage(Shown& shown) {
    AfxPushModalHandler([&shown](CWnd* w) {
      w->GetWindowText(shown.title);
      shown.lines = hxRecordTexts(hxLastPaint(w->m_hWnd));
      shown.okVisible = w->GetDlgItem(IDOK)->IsWindowVisible() != FALSE;
    });
  }
  HxEdTestHost host;
  CNavDataArray files;
  CNavFilterArray filters;
};

TEST(NavFileName, WithAndWithoutExtension) {
  EXPECT_EQ(hxNavFileNameForMessage(L"/tmp/d/missing.dwg", true), L"missing");
  EXPECT_EQ(hxNavFileNameForMessage(L"C:\\d\\missing.dwg", false), L"missing.dwg");
  EXPECT_EQ(hxNavFileNameForMessage(L"noext", true), L"noext");
  EXPECT_EQ(hxNavFileNameForMessage(L"/a.b/.hidden", true), L".hidden");
}

TEST_F(NavDialogTest, AMissingFileIsNamedInTheMessageAndTheDialogStays) {
  for (bool withoutExtension : {true, false}) {
    CHxUiCmdNavDialog dlg(files, filters);
    dlg.SetDialogCaption(L"选择图形文件");
    dlg.setNameWithoutExtension(withoutExtension);
    files.RemoveAll();
    files.Add(CNavData(L"/no/such/folder/missing.dwg"));
    Shown shown;
    captureMessage(shown);
    EXPECT_TRUE(dlg.OnFileNameOK());
    EXPECT_EQ(shown.title, L"选择图形文件 - 未找到文件");
    ASSERT_EQ(shown.lines.size(), 1u);
    EXPECT_EQ(shown.lines[0], withoutExtension ? L"在当前位置未找到 missing 文件。" : L"在当前位置未找到 missing.dwg 文件。");
    EXPECT_FALSE(shown.okVisible);
  }
}

TEST_F(NavDialogTest, AnExistingFileOrANewOneIsLeftToTheHostsCheck) {
  std::string path = testing::TempDir() + "nav_existing.dwg";
  std::ofstream(path) << "0\nEOF\n";
  CHxUiCmdNavDialog dlg(files, filters);
  files.Add(CNavData(CString(path.c_str())));
  dlg.addNote(CString(path.c_str()), L"Inserted as a block.");
  EXPECT_EQ(AfxPendingModalHandlers(), 0);
  HxEdRunResult r = host.call([&] { EXPECT_FALSE(dlg.OnFileNameOK()); });
  EXPECT_NE(r.transcript.find(L"Inserted as a block."), std::wstring::npos) << r.transcript;
  // Creating a file: no look-up at all.
  CHxUiCmdNavDialog save(files, filters);
  save.SetCreatingFile(TRUE);
  files.RemoveAll();
  files.Add(CNavData(L"/no/such/folder/new.dwg"));
  EXPECT_FALSE(save.OnFileNameOK());
  std::remove(path.c_str());
}

TEST_F(NavDialogTest, TypingAnExistingNameClosesTheDialogWithIt) {
  std::string path = testing::TempDir() + "nav_typed.dwg";
  std::ofstream(path) << "0\nEOF\n";
  filters.AddFilter(L"图形", L"*.dwg");
  CHxUiCmdNavDialog dlg(files, filters);
  AfxPushModalHandler([&](CWnd* w) {
    hxSimFocus(w->GetDlgItem(HXUI_NAV_FILENAME)->m_hWnd);
    hxSimType(CString(path.c_str()));
    hxSimKey(VK_RETURN);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(files.GetSize(), 1);
  EXPECT_EQ(files[0].GetText(), CString(path.c_str()));
  std::remove(path.c_str());
}

}  // namespace
