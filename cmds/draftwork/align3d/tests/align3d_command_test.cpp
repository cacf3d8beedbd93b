// 3DALIGN: the frames as a table of cases, and the command through the
// host on a line: one to three point pairs, the refused answers, Copy
// (in model space and, where the copies stay, in a layout) and the
// oblique pair of target points that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "align3dcmd.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

typedef OdGePoint3d P;
typedef OdGeVector3d V;

struct FrameCase {
  const char* name;
  std::vector<P> points;
  P origin;
  V x, y, z;
};

const FrameCase kFrames[] = {
    {"OnePointTakesTheUcsAxes", {P(1, 2, 3)}, P(1, 2, 3), V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)},
    {"TwoPointsInThePlane", {P(0, 0, 0), P(0, 5, 0)}, P(0, 0, 0), V(0, 1, 0), V(-1, 0, 0), V(0, 0, 1)},
    // Along the UCS Z axis: Z is minus the SDK's perpendicular of X.
    {"TwoPointsAlongZ", {P(0, 0, 0), P(0, 0, 2)}, P(0, 0, 0), V(0, 0, 1), V(1, 0, 0).crossProduct(V(0, 0, 1)) * -1.0,
     V(0, 0, 1).perpVector() * -1.0},
    {"ThreePoints", {P(1, 0, 0), P(2, 0, 0), P(1, 0, 3)}, P(1, 0, 0), V(1, 0, 0), V(0, 0, 1), V(0, -1, 0)},
};

TEST(Align3dFrames, FromOneToThreePoints) {
  HxEdTestHost host;
  for (const FrameCase& c : kFrames) {
    OdGePoint3dArray pts;
    for (const P& p : c.points) pts.append(p);
    OdGeMatrix3d f;
    ASSERT_TRUE(align3dFrame(pts, f)) << c.name;
    P o;
    V x, y, z;
    f.getCoordSystem(o, x, y, z);
    EXPECT_TRUE(o.isEqualTo(c.origin)) << c.name;
    EXPECT_TRUE(x.isEqualTo(c.x)) << c.name;
    EXPECT_TRUE(z.isEqualTo(c.z)) << c.name << " z " << z.x << "," << z.y << "," << z.z;
    // Always right-handed and orthonormal.
    EXPECT_TRUE(x.crossProduct(y).isEqualTo(z)) << c.name;
  }
  OdGeMatrix3d f;
  EXPECT_FALSE(align3dFrame(OdGePoint3dArray(), f));
}

class Align3dCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    hxedSetVarI(L"OSMODE", 0);
    lineId = addLine(host.database()->getModelSpaceId(), P(0, 0, 0), P(2, 0, 0));
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  OdDbObjectId addLine(const OdDbObjectId& spaceId, const P& a, const P& b) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(spaceId.safeOpenObject(OdDb::kForWrite).get());
    return space->appendOdDbEntity(l);
  }
  std::vector<OdDbLinePtr> lines(const OdDbObjectId& spaceId) {
    std::vector<OdDbLinePtr> out;
    OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(spaceId.safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = space->newIterator(); !it->done(); it->step()) {
      OdDbLinePtr l = OdDbLine::cast(it->objectId().safeOpenObject().get());
      if (!l.isNull()) out.push_back(l);
    }
    return out;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbObjectId lineId;
};

struct RunCase {
  const char* name;
  const wchar_t* script;
  std::vector<std::vector<double>> lines;  // model space lines, start and end
  std::vector<std::wstring> said;
};

const RunCase kRuns[] = {
    {"OnePairTranslates", L"3DALIGN ALL\n\n0,0 C 5,5,1 X\n", {{5, 5, 1, 7, 5, 1}},
     {L"指定基点或 [复制(C)]: 0,0", L"指定第二个点或 [继续(C)] <C>: C", L"指定第一个目标点: 5,5,1",
      L"指定第二个目标点或 [退出(X)] <X>: X"}},
    {"TwoPairsTurnInThePlane", L"3DALIGN ALL\n\n0,0 1,0\n\n3,3 3,10\n\n", {{3, 3, 0, 3, 5, 0}}, {}},
    // Three source points in the XY plane onto a vertical plane.
    {"ThreePairsIntoAVerticalPlane", L"3DALIGN ALL\n\n0,0 0,-1 1,0 0,0,0 1,0,0 0,0,1\n", {{0, 0, 0, 0, 0, 2}}, {}},
    // The source plane turned over, parallel to the UCS XY plane.
    {"ThreeSourcesOneTarget", L"3DALIGN ALL\n\n0,0 0,1 1,0 4,4\n\n", {{4, 4, 0, 4, 6, 0}}, {}},
    {"TwoTargetsAlongZAreTaken", L"3DALIGN ALL\n\n0,0 2,0\n\n0,0,0 0,0,5\n\n", {{0, 0, 0, 0, 0, 2}}, {}},
    {"ObliqueTargetsChangeNothing", L"3DALIGN ALL\n\n0,0 2,0\n\n0,0,0 1,0,1\n\n", {{0, 0, 0, 2, 0, 0}}, {}},
    {"RefusedAnswers", L"3DALIGN ALL\n\nzz 0,0 0,0 nope\n\n\n1,1\n\n",
     {{1, 1, 0, 3, 1, 0}},
     {L"无效输入。", L"第一个目标点和第二个目标点重合。", L"点无效。", L"指定第一个目标点: 1,1"}},
    {"CopyKeepsTheSource", L"3DALIGN ALL\n\nC 0,0\n\n0,10\n\n", {{0, 0, 0, 2, 0, 0}, {0, 10, 0, 2, 10, 0}},
     {L"指定基点: 0,0"}},
    {"CancelAtTheTargetsChangesNothing", L"3DALIGN ALL\n\n0,0\n\n^C\n", {{0, 0, 0, 2, 0, 0}}, {}},
};

class Align3dRuns : public Align3dCommandTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(Align3dRuns, TheLinesEndWhereTheFramesSay) {
  const RunCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbLinePtr> got = lines(host.database()->getModelSpaceId());
  ASSERT_EQ(got.size(), c.lines.size()) << narrow(r.transcript);
  for (size_t i = 0; i < got.size(); ++i) {
    const auto& w = c.lines[i];
    EXPECT_TRUE(got[i]->startPoint().isEqualTo(P(w[0], w[1], w[2])))
        << c.name << " " << got[i]->startPoint().x << "," << got[i]->startPoint().y << "," << got[i]->startPoint().z;
    EXPECT_TRUE(got[i]->endPoint().isEqualTo(P(w[3], w[4], w[5])))
        << c.name << " " << got[i]->endPoint().x << "," << got[i]->endPoint().y << "," << got[i]->endPoint().z;
  }
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = r.transcript.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(r.transcript);
    if (f != std::wstring::npos) at = f + s.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, Align3dRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& i) { return std::string(i.param.name); });

// Copies of objects in a layout stay in that layout.
TEST_F(Align3dCommandTest, CopiesOfPaperSpaceObjectsStayInPaperSpace) {
  hxedSetVarI(L"TILEMODE", 0);
  const OdDbObjectId paper = host.database()->getPaperSpaceId();
  addLine(paper, P(0, 0, 0), P(1, 0, 0));
  HxEdRunResult r = host.runScript(L"3DALIGN ALL\n\nC 0,0\n\n0,5\n\n");
  EXPECT_EQ(lines(paper).size(), 2u) << narrow(r.transcript);
  EXPECT_EQ(lines(host.database()->getModelSpaceId()).size(), 1u);
}

TEST_F(Align3dCommandTest, OneUndoTakesTheMoveBack) {
  host.runScript(L"3DALIGN ALL\n\n0,0\n\n9,9\n\n");
  ASSERT_TRUE(lines(host.database()->getModelSpaceId())[0]->startPoint().isEqualTo(P(9, 9, 0)));
  host.database()->undo();
  EXPECT_TRUE(lines(host.database()->getModelSpaceId())[0]->startPoint().isEqualTo(P(0, 0, 0)));
}

}  // namespace
