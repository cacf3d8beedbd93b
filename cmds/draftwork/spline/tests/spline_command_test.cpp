// SPLINE through the host's command line: the preview each input mode
// builds, the Object option's conversions and report, and opening a
// spline by id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "HxEdTestHost.h"
#include "OpenSpline.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "splinecmd.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class SplineCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  OdDbBlockTableRecordPtr modelSpace() {
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  }

  template <class T>
  std::vector<OdSmartPtr<T>> all() {
    std::vector<OdSmartPtr<T>> out;
    OdDbBlockTableRecordPtr ms = modelSpace();
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdSmartPtr<T> e = T::cast(it->objectId().safeOpenObject().get());
      if (!e.isNull()) out.push_back(e);
    }
    return out;
  }

  OdDbObjectId addLine(double y) {
    OdDbLinePtr line = OdDbLine::createObject();
    line->setDatabaseDefaults(db);
    line->setStartPoint(OdGePoint3d(0, y, 0));
    line->setEndPoint(OdGePoint3d(10, y, 0));
    return modelSpace()->appendOdDbEntity(line.get());
  }

  // A 2D polyline of the given type through a zigzag; spline types get
  // their control frame as well as the fit vertices.
  OdDbObjectId addPolyline(OdDb::Poly2dType type) {
    OdDb2dPolylinePtr polyline = OdDb2dPolyline::createObject();
    polyline->setDatabaseDefaults(db);
    const OdDbObjectId id = modelSpace()->appendOdDbEntity(polyline.get());
    const double xs[] = {0, 10, 20, 30};
    for (int i = 0; i < 4; ++i) {
      OdDb2dVertexPtr v = OdDb2dVertex::createObject();
      v->setPosition(OdGePoint3d(xs[i], i % 2 ? 10 : 0, 0));
      polyline->appendVertex(v.get());
    }
    polyline->setPolyType(type);
    return id;
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbDatabase* db = nullptr;
};

// The preview by input mode: which fit points and tangents it gets for a
// cursor at (5,5) after the fit points (0,0), (10,0), (10,10).
TEST_F(SplineCommandTest, PreviewByInputMode) {
  struct Case {
    const char* name;
    int mode;
    OdGePoint3d point;
    int fitPoints;
    OdGeVector3d start, end;
  } cases[] = {
      {"next point adds the cursor", CSPlineCmdJig::kNextPoint, {5, 5, 0}, 4, {}, {}},
      {"next point on the last adds nothing", CSPlineCmdJig::kNextPoint, {10, 10, 0}, 3, {}, {}},
      {"start tangent from the cursor to the first", CSPlineCmdJig::kStartTangent, {-5, 0, 0}, 3, {1, 0, 0}, {}},
      {"end tangent from the last to the cursor", CSPlineCmdJig::kEndTangent, {10, 20, 0}, 3, {0, -1, 0}, {0, 1, 0}},
      {"closing tangent serves both ends", CSPlineCmdJig::kCloseTangent, {0, 5, 0}, 3, {0, -1, 0}, {0, -1, 0}},
      {"tolerance keeps the ends free", CSPlineCmdJig::kFitTolerance, {5, 5, 0}, 3, {}, {}},
  };
  for (const Case& c : cases) {
    CSPlineCmdJig jig;
    jig.m_fitPoints.append(OdGePoint3d(0, 0, 0));
    jig.m_fitPoints.append(OdGePoint3d(10, 0, 0));
    jig.m_fitPoints.append(OdGePoint3d(10, 10, 0));
    jig.m_startTangent = OdGeVector3d(0, -1, 0);
    jig.m_fitTolerance = 0.25;
    jig.m_mode = c.mode;
    OdDbSplinePtr spline = OdDbSpline::createObject();
    jig.rebuildPreview(spline.get(), c.point);
    EXPECT_EQ(spline->numFitPoints(), c.fitPoints) << c.name;
    OdGeVector3d start, end;
    ASSERT_EQ(spline->getFitTangents(start, end), eOk) << c.name;
    EXPECT_TRUE(start.isEqualTo(c.start)) << c.name << ": " << start.x << "," << start.y;
    EXPECT_TRUE(end.isEqualTo(c.end)) << c.name << ": " << end.x << "," << end.y;
    EXPECT_DOUBLE_EQ(spline->fitTolerance(), 0.25) << c.name;
    EXPECT_EQ(spline->degree(), 3) << c.name;
  }
}

// Object: only spline-fit polylines convert; DELOBJ decides whether they
// stay; the report counts what was left.
struct ObjectCase {
  const char* name;
  int delobj;
  int lines;
  std::vector<OdDb::Poly2dType> polylines;
  size_t splines, polylinesLeft;
  std::vector<std::wstring> said, notSaid;
};

void PrintTo(const ObjectCase& c, std::ostream* os) { *os << c.name; }

const ObjectCase kObjectCases[] = {
    {"ThreeLinesAndACubicOne", 1, 3, {OdDb::k2dCubicSplinePoly}, 1, 0,
     {L"只有样条曲线拟合的多段线可以转换为样条曲线。", L"无法转换 3 个选定的对象。"}, {}},
    {"KeptWithDelobj0", 0, 0, {OdDb::k2dQuadSplinePoly}, 1, 1, {}, {L"只有样条曲线拟合的多段线"}},
    {"OneLineAlone", 1, 1, {}, 0, 0,
     {L"只有样条曲线拟合的多段线可以转换为样条曲线。", L"无法转换选定的对象。"}, {L"无法转换 1"}},
    {"SimpleAndCurveFitOnesStay", 1, 0, {OdDb::k2dSimplePoly, OdDb::k2dFitCurvePoly}, 0, 2,
     {L"无法转换 2 个选定的对象。"}, {}},
};

class SplineObjectCases : public SplineCommandTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(SplineObjectCases, ConvertWhatTheOptionTakes) {
  const ObjectCase& c = GetParam();
  for (int i = 0; i < c.lines; ++i) addLine(20 + i);
  for (OdDb::Poly2dType t : c.polylines) addPolyline(t);
  hxedSetVarI(L"DELOBJ", c.delobj);
  HxEdRunResult r = host.runScript(L"SPLINE O ALL\n\n");
  EXPECT_EQ(all<OdDbSpline>().size(), c.splines) << narrow(r.transcript);
  EXPECT_EQ(all<OdDb2dPolyline>().size(), c.polylinesLeft);
  EXPECT_EQ(all<OdDbLine>().size(), size_t(c.lines));
  EXPECT_NE(r.transcript.find(L"选择要转换为样条曲线的对象 .."), std::wstring::npos);
  for (const auto& s : c.said) EXPECT_NE(r.transcript.find(s), std::wstring::npos) << narrow(r.transcript);
  for (const auto& s : c.notSaid) EXPECT_EQ(r.transcript.find(s), std::wstring::npos) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Selections, SplineObjectCases, ::testing::ValuesIn(kObjectCases),
                         [](const ::testing::TestParamInfo<ObjectCase>& i) { return std::string(i.param.name); });

TEST_F(SplineCommandTest, OpenSplineChecksTheIdAndTheClass) {
  const OdDbObjectId line = addLine(0);
  OdDbSplinePtr made = OdDbSpline::createObject();
  OdGePoint3dArray points;
  points.append(OdGePoint3d(0, 0, 0));
  points.append(OdGePoint3d(5, 5, 0));
  made->setFitData(points, 3, 0, OdGeVector3d(), OdGeVector3d());
  const OdDbObjectId spline = modelSpace()->appendOdDbEntity(made.get());
  made.release();
  struct Case {
    const char* name;
    OdDbObjectId id;
    OdResult result;
  } cases[] = {
      {"null id", OdDbObjectId(), eNullObjectId},
      {"a line", line, eNotThatKindOfClass},
      {"a spline", spline, eOk},
  };
  for (const Case& c : cases) {
    OdSmartPtr<OdDbSpline> out = OdDbSpline::createObject();
    EXPECT_EQ(openSpline(out, c.id, OdDb::kForRead), c.result) << c.name;
    EXPECT_EQ(out.isNull(), c.result != eOk) << c.name;
  }
  {
    OdSmartPtr<OdDbSpline> out;
    ASSERT_EQ(openSpline(out, spline, OdDb::kForWrite), eOk);
    out->erase();
  }
  OdSmartPtr<OdDbSpline> out;
  EXPECT_NE(openSpline(out, spline, OdDb::kForRead), eOk);
  EXPECT_TRUE(out.isNull());
}

}  // namespace
