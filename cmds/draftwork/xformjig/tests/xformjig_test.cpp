// The transform drag jigs driven by typed samples: where the preview sits
// after each drag, which point is reported, and the statuses of Enter,
// cancel and keywords.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbLine.h"
#include "HxEdTestHost.h"
#include "xformjig.h"

namespace {

// One drag of a sequence: the typed answer, whether force update is set
// before it, and what must hold after it (the host's status, the reported
// point and the preview's offset from where it started).
struct Step {
  const wchar_t* answer;
  bool force;
  int status;
  double lastX, lastY;
  double offsetX, offsetY;
};

struct Sequence {
  const char* name;
  bool moveJig;
  std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& os, const Sequence& s) { return os << s.name; }

class XformJigTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(XformJigTest, PreviewFollowsTheAcceptedSamples) {
  const Sequence& seq = GetParam();
  HxEdTestHost host;
  OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(1, 1, 0));
  line->setEndPoint(OdGePoint3d(2, 1, 0));
  xformJig* jig = seq.moveJig ? new CHxMoveJig() : new xformJig();
  jig->setUserInputControls(146);
  jig->setSpecialCursor(2);
  jig->setOptionText(L"Exit Undo _Exit Undo");
  jig->setDispPrompt(L"\nSecond point: ");
  const OdGePoint3d base(10, 0, 0);
  for (size_t i = 0; i < seq.steps.size(); ++i) {
    const Step& s = seq.steps[i];
    int status = 99;
    host.call(
        [&] {
          if (i == 0) {
            status = jig->dragEntity(line.get(), base);
          } else {
            jig->setForceUpdate(s.force);
            status = jig->drag();
          }
        },
        {s.answer});
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(status, s.status);
    EXPECT_TRUE(jig->lastPoint().isEqualTo(OdGePoint3d(s.lastX, s.lastY, 0), OdGeTol(1e-9)))
        << jig->lastPoint().x << "," << jig->lastPoint().y;
    OdGePoint3d start = line->startPoint();
    EXPECT_NEAR(start.x - 1, s.offsetX, 1e-9);
    EXPECT_NEAR(start.y - 1, s.offsetY, 1e-9);
  }
  delete jig;
}

INSTANTIATE_TEST_SUITE_P(
    Drags, XformJigTest,
    ::testing::Values(
        // The first sample is only recorded: the preview stays.
        Sequence{"first_sample_records", false, {{L"15,5", false, 0, 15, 5, 0, 0}}},
        // Later drags move the preview to (point - base); an equal sample
        // is no change unless forced, and forced it redraws in place.
        Sequence{"later_samples_move",
                 false,
                 {{L"15,5", false, 0, 15, 5, 0, 0},
                  {L"12,3", false, 0, 12, 3, 2, 3},
                  {L"12,3", false, 0, 12, 3, 2, 3},
                  {L"12,3", true, 0, 12, 3, 2, 3},
                  {L"20,-4", true, 0, 20, -4, 10, -4}}},
        Sequence{"enter_cancel_keyword_keep_the_point",
                 false,
                 {{L"15,5", false, 0, 15, 5, 0, 0},
                  {L"", false, -1, 15, 5, 0, 0},
                  {L"U", false, 2, 15, 5, 0, 0},
                  {L"^C", false, -4, 15, 5, 0, 0},
                  {L"11,0", false, 0, 11, 0, 1, 0}}},
        Sequence{"cancel_at_start_reports_the_base", false, {{L"^C", false, -4, 10, 0, 0, 0}}},
        // The move jig: a step below 1e-4 is taken as the point but does not
        // move the preview; the next real step goes from the last applied
        // position.
        Sequence{"move_jig_small_steps",
                 true,
                 {{L"15,5", false, 0, 15, 5, 0, 0},
                  {L"13,2", false, 0, 13, 2, 3, 2},
                  {L"13.00005,2", false, 0, 13.00005, 2, 3, 2},
                  {L"13.00005,2", true, 0, 13.00005, 2, 3, 2},
                  {L"16,2", false, 0, 16, 2, 6, 2}}},
        Sequence{"move_jig_keyword", true, {{L"E", false, 1, 10, 0, 0, 0}}}));

TEST(XformJigTest, DragEntitySetsTheUcsZAxisAsRotationAxis) {
  HxEdTestHost host;
  OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
  xformJig jig;
  jig.setUserInputControls(146);
  host.call([&] { jig.dragEntity(line.get(), OdGePoint3d::kOrigin); }, {L"1,1"});
  EXPECT_TRUE(jig.rotationAxis().isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_EQ(jig.entity(), line.get());
}

}  // namespace
