// The coordinate system of layout viewports: origin and axes, the six
// orthographic systems, named systems, the elevation and whether the system
// is saved with the viewport; kept through copies, undo and DXF files, and
// read the same by the independent reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbUCSTable.h"
#include "DbViewTable.h"
#include "DbViewport.h"

namespace fs = std::filesystem;

namespace {

fs::path workDir() {
  fs::path d = fs::path(::testing::TempDir()) / "td_db_viewport_ucs";
  fs::create_directories(d);
  return d;
}

OdDbObjectId addUcs(OdDbDatabase* db, const wchar_t* name, const OdGePoint3d& origin, const OdGeVector3d& x,
                    const OdGeVector3d& y) {
  OdDbUCSTablePtr t = db->getUCSTableId().safeOpenObject(OdDb::kForWrite);
  OdDbUCSTableRecordPtr r = OdDbUCSTableRecord::createObject();
  r->setName(name);
  r->setOrigin(origin);
  r->setXAxis(x);
  r->setYAxis(y);
  return t->add(r);
}

struct Expected {
  OdDb::OrthographicView ortho;
  OdGePoint3d origin;
  OdGeVector3d x, y;
};

void expectUcs(const OdDbViewport* vp, const Expected& e) {
  OdGePoint3d o;
  OdGeVector3d x, y;
  vp->getUcs(o, x, y);
  EXPECT_TRUE(o.isEqualTo(e.origin)) << o.x << "," << o.y << "," << o.z;
  EXPECT_TRUE(x.isEqualTo(e.x)) << x.x << "," << x.y << "," << x.z;
  EXPECT_TRUE(y.isEqualTo(e.y)) << y.x << "," << y.y << "," << y.z;
  OdDb::OrthographicView v = OdDb::kTopView;
  EXPECT_EQ(vp->isUcsOrthographic(v), e.ortho != OdDb::kNonOrthoView);
  EXPECT_EQ(v, e.ortho);
}

TEST(DbViewportUcs, OrthographicNamedAndGivenSystems) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId slant = addUcs(db, L"SLANT", OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  OdDbViewportPtr vp = OdDbViewport::createObject();
  EXPECT_TRUE(vp->isUcsSavedWithViewport());
  expectUcs(vp, {OdDb::kNonOrthoView, OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis});
  struct Case {
    OdDb::OrthographicView view;
    Expected e;
  } orthos[] = {
      {OdDb::kTopView, {OdDb::kTopView, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
      {OdDb::kBottomView, {OdDb::kBottomView, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}}},
      {OdDb::kFrontView, {OdDb::kFrontView, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}}},
      {OdDb::kBackView, {OdDb::kBackView, {0, 0, 0}, {-1, 0, 0}, {0, 0, 1}}},
      {OdDb::kLeftView, {OdDb::kLeftView, {0, 0, 0}, {0, -1, 0}, {0, 0, 1}}},
      {OdDb::kRightView, {OdDb::kRightView, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
  };
  for (const Case& c : orthos) {
    SCOPED_TRACE(int(c.view));
    ASSERT_EQ(vp->setUcs(c.view), eOk);
    expectUcs(vp, c.e);
    EXPECT_TRUE(vp->ucsName().isNull());
  }
  // Orthographic systems of a base UCS are turned with it.
  vp->setBaseUcs(slant);
  ASSERT_EQ(vp->setUcs(OdDb::kFrontView), eOk);
  expectUcs(vp, {OdDb::kFrontView, {1, 2, 3}, {0, 1, 0}, {0, 0, 1}});
  vp->setBaseUcs(OdDbObjectId());
  EXPECT_EQ(vp->setUcs(OdDb::kNonOrthoView), eInvalidInput);
  EXPECT_EQ(vp->setUcs(OdDb::OrthographicView(7)), eInvalidInput);
  expectUcs(vp, {OdDb::kFrontView, {1, 2, 3}, {0, 1, 0}, {0, 0, 1}});  // unchanged by a refusal

  // A named system: its values, and its name kept.
  ASSERT_EQ(vp->setUcs(slant), eOk);
  expectUcs(vp, {OdDb::kNonOrthoView, {1, 2, 3}, {0, 1, 0}, {-1, 0, 0}});
  EXPECT_EQ(vp->ucsName(), slant);
  EXPECT_EQ(vp->setUcs(db->getLayerZeroId()), eInvalidInput);
  EXPECT_NE(vp->setUcs(OdDbObjectId()), eOk);
  EXPECT_EQ(vp->ucsName(), slant);  // kept after the refusals

  // Given origin and axes: unit axes at right angles, or refused.
  ASSERT_EQ(vp->setUcs(OdGePoint3d(5, 5, 0), OdGeVector3d(0, 2, 0), OdGeVector3d(-3, 0, 0)), eOk);
  expectUcs(vp, {OdDb::kNonOrthoView, {5, 5, 0}, {0, 1, 0}, {-1, 0, 0}});
  EXPECT_TRUE(vp->ucsName().isNull());
  EXPECT_EQ(vp->setUcs(OdGePoint3d(), OdGeVector3d(1, 0, 0), OdGeVector3d(1, 1, 0)), eInvalidInput);
  EXPECT_EQ(vp->setUcs(OdGePoint3d(), OdGeVector3d(), OdGeVector3d(0, 1, 0)), eInvalidInput);
  ASSERT_EQ(vp->setUcsToWorld(), eOk);
  expectUcs(vp, {OdDb::kNonOrthoView, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
}

TEST(DbViewportUcs, ViewRecordsCarryOrthographicAndNamedSystems) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId slant = addUcs(db, L"SLANT", OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
  view->setName(L"V");
  OdDb::OrthographicView v = OdDb::kTopView;
  EXPECT_FALSE(view->isUcsOrthographic(v));
  EXPECT_EQ(v, OdDb::kNonOrthoView);
  view->setUcs(OdDb::kLeftView);
  EXPECT_TRUE(view->isUcsOrthographic(v));
  EXPECT_EQ(v, OdDb::kLeftView);
  EXPECT_THROW(view->setUcs(OdDb::kNonOrthoView), OdError);
  view->setUcs(slant);
  EXPECT_FALSE(view->isUcsOrthographic(v));
  EXPECT_EQ(view->ucsName(), slant);
  {
    OdDbViewTablePtr t = db->getViewTableId().safeOpenObject(OdDb::kForWrite);
    t->add(view);
  }
  // A copy and a file keep the name.
  OdDbViewTableRecordPtr copy = OdDbViewTableRecord::cast(view->clone());
  EXPECT_EQ(copy->ucsName(), slant);
  fs::path file = workDir() / "views.dxf";
  ASSERT_EQ(db->writeFile(OdString(file.string().c_str()), OdDb::kDxf), eOk);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  ASSERT_EQ(back->readFile(OdString(file.string().c_str())), eOk);
  OdDbViewTablePtr t = back->getViewTableId().safeOpenObject();
  OdDbViewTableRecordPtr again = t->getAt(L"V", false).safeOpenObject();
  OdDbUCSTablePtr ucs = back->getUCSTableId().safeOpenObject();
  EXPECT_EQ(again->ucsName(), ucs->getAt(L"SLANT", false));
  EXPECT_FALSE(again->ucsName().isNull());
}

TEST(DbViewportUcs, CopiesUndoAndFilesKeepTheSystem) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId slant = addUcs(db, L"SLANT", OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  struct Made {
    OdDbObjectId id;
    const char* line;  // as the independent reader prints it
  };
  std::vector<Made> made;
  auto add = [&](auto&& setUp, const char* line) {
    OdDbViewportPtr vp = OdDbViewport::createObject();
    vp->setCenterPoint(OdGePoint3d(10.0 * (made.size() + 1), 10, 0));
    vp->setWidth(8);
    vp->setHeight(6);
    setUp(vp.get());
    OdDbBlockTableRecordPtr ps = db->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
    made.push_back({ps->appendOdDbEntity(vp), line});
  };
  add([](OdDbViewport* vp) { vp->setUcs(OdDb::kFrontView); },
      "per=1 ortho=3 origin=0,0,0 x=1,0,0 y=0,0,1 elev=0 ucs=-");
  add([&](OdDbViewport* vp) { vp->setUcs(slant); vp->setElevation(2.5); },
      "per=1 ortho=0 origin=1,2,3 x=0,1,0 y=-1,0,0 elev=2.5 ucs=SLANT");
  add([](OdDbViewport* vp) {
        vp->setUcs(OdGePoint3d(5, 5, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
        vp->setUcsPerViewport(false);
      },
      "per=0 ortho=0 origin=5,5,0 x=0,1,0 y=-1,0,0 elev=0 ucs=-");

  // A copy takes everything, a missing name included.
  {
    OdDbViewportPtr named = made[1].id.safeOpenObject();
    OdDbViewportPtr plain = made[0].id.safeOpenObject();
    OdDbViewportPtr c = OdDbViewport::cast(named->clone());
    EXPECT_EQ(c->ucsName(), slant);
    EXPECT_EQ(c->elevation(), 2.5);
    c->copyFrom(plain);
    EXPECT_TRUE(c->ucsName().isNull());
    OdDb::OrthographicView v;
    EXPECT_TRUE(c->isUcsOrthographic(v));
    EXPECT_EQ(v, OdDb::kFrontView);
  }
  // Undone, a change gives back the named system.
  db->startUndoRecord();
  {
    OdDbViewportPtr vp = made[1].id.safeOpenObject(OdDb::kForWrite);
    ASSERT_EQ(vp->setUcs(OdDb::kTopView), eOk);
  }
  db->undo();
  {
    OdDbViewportPtr vp = made[1].id.safeOpenObject();
    EXPECT_EQ(vp->ucsName(), slant);
    OdDb::OrthographicView v;
    EXPECT_FALSE(vp->isUcsOrthographic(v));
  }

  std::vector<fs::path> files;
  for (OdDb::DwgVersion ver : {OdDb::vAC15, OdDb::vAC32}) {
    SCOPED_TRACE(int(ver));
    fs::path file = workDir() / ("viewports_" + std::to_string(int(ver)) + ".dxf");
    ASSERT_EQ(db->writeFile(OdString(file.string().c_str()), OdDb::kDxf, ver), eOk);
    files.push_back(file);
    // Read back here.
    OdDbDatabasePtr back(new OdDbDatabase(false));
    ASSERT_EQ(back->readFile(OdString(file.string().c_str())), eOk);
    OdDbBlockTableRecordPtr ps = back->getPaperSpaceId().safeOpenObject();
    std::vector<OdDbViewportPtr> vps;
    for (OdDbObjectIteratorPtr it = ps->newIterator(); !it->done(); it->step()) {
      OdDbViewportPtr vp = OdDbViewport::cast(it->entity());
      if (!vp.isNull()) vps.push_back(vp);
    }
    ASSERT_EQ(vps.size(), 3u);
    OdDb::OrthographicView v;
    EXPECT_TRUE(vps[0]->isUcsOrthographic(v));
    EXPECT_EQ(v, OdDb::kFrontView);
    OdDbUCSTablePtr ucs = back->getUCSTableId().safeOpenObject();
    EXPECT_EQ(vps[1]->ucsName(), ucs->getAt(L"SLANT", false));
    EXPECT_EQ(vps[1]->elevation(), 2.5);
    EXPECT_FALSE(vps[2]->isUcsSavedWithViewport());
    OdGePoint3d o;
    OdGeVector3d x, y;
    vps[2]->getUcs(o, x, y);
    EXPECT_EQ(o, OdGePoint3d(5, 5, 0));
  }

  // And by the independent reader (both files in one run), whose auditor
  // finds no errors.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) return;
  fs::path list = workDir() / "files.txt", out = workDir() / "viewport_ucs.txt";
  {
    std::ofstream l(list);
    for (const auto& f : files) l << f.string() << "\n";
  }
  std::string cmd = "/usr/bin/python3 " + std::string(HX_TEST_SOURCE_DIR) + "/tests/tools/viewport_ucs.py < " +
                    list.string() + " > " + out.string() + " 2>&1";
  std::system(cmd.c_str());
  std::ifstream f(out);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u * files.size()) << (lines.empty() ? "" : lines.back());
  for (size_t n = 0; n < files.size(); ++n) {
    EXPECT_EQ(lines[4 * n], "AUDIT " + files[n].string() + " 0");
    for (size_t i = 0; i < 3; ++i) {
      std::string got = lines[4 * n + i + 1];
      size_t at = got.find(" per=");
      ASSERT_NE(at, std::string::npos) << got;
      EXPECT_EQ(got.substr(at + 1), made[i].line);
    }
  }
}

}  // namespace
