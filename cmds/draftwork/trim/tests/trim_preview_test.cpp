// The trim and extend preview on a drawing: what it draws into the view's
// transient channel for the objects under the cursor (grey pieces that a
// trim removes with a red cross, extended copies without a marker, the
// no-operation marker alone), and that the drawing never changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "HxSelectionPreview.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "trimcmd.h"
#include "trimpreview.h"

namespace {

class TrimPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    horizontal = line(0, 0, 10, 0);
    vertical = line(4, -5, 4, 5);
    shortLine = line(0, 3, 2, 3);
    far = line(20, 20, 30, 20);
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  OdDbObjectId line(double x1, double y1, double x2, double y2) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(x1, y1, 0));
    l->setEndPoint(OdGePoint3d(x2, y2, 0));
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    return ms->appendOdDbEntity(l);
  }

  // Runs the preview of a command (trim or extend) with the vertical line
  // as edge over what a pick at a point holds; answers the styles drawn,
  // in order.
  std::vector<int> previewOf(bool trim, const OdGePoint3d& cursor, bool& shown) {
    CHxTrimCmd cmd;
    OdDbObjectIdArray edges;
    edges.push_back(vertical);
    HxEdTransientChannel* channel = hxedTransientChannel();
    EXPECT_NE(channel, nullptr);
    std::vector<int> styles;
    if (!channel) return styles;
    channel->clear();
    ads_name set = {0, 0};
    double at[3] = {cursor.x, cursor.y, cursor.z};
    EXPECT_EQ(hxedSSGet(nullptr, at, nullptr, nullptr, set), RTNORM);
    {
      CTrimExtendPreview preview(&cmd, trim, edges, false);
      EXPECT_TRUE(host.document()->isSelectionPreviewOn());
      shown = preview.preview(set, cursor);
    }
    EXPECT_FALSE(host.document()->isSelectionPreviewOn());
    hxedSSFree(set);
    for (const HxEdTransientDraw& d : channel->drawn()) styles.push_back(d.style);
    channel->clear();
    return styles;
  }

  OdGePoint3d endOf(const OdDbObjectId& id) {
    return OdDbLine::cast(id.safeOpenObject().get())->endPoint();
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbObjectId horizontal, vertical, shortLine, far;
};

TEST_F(TrimPreviewTest, DrawsWhatAPickWouldDo) {
  const struct {
    const char* name;
    bool trim;
    OdGePoint3d cursor;
    std::vector<int> styles;
  } cases[] = {
      // The piece a trim removes (style 260), then the red cross (1).
      {"trim of a crossing line", true, OdGePoint3d(5.5, 0, 0), {260, 1}},
      // The extended copy (style 4), no marker.
      {"extension to the edge", false, OdGePoint3d(1.5, 3, 0), {4}},
      // Nothing to do: the no-operation marker alone.
      {"trim of a line the edge misses", true, OdGePoint3d(25, 20, 0), {1}},
  };
  for (const auto& c : cases) {
    bool shown = false;
    std::vector<int> styles = previewOf(c.trim, c.cursor, shown);
    EXPECT_TRUE(shown) << c.name;
    EXPECT_EQ(styles, c.styles) << c.name;
  }
  // The drawing is unchanged.
  EXPECT_TRUE(endOf(horizontal).isEqualTo(OdGePoint3d(10, 0, 0)));
  EXPECT_TRUE(endOf(shortLine).isEqualTo(OdGePoint3d(2, 3, 0)));
}

TEST_F(TrimPreviewTest, NothingForAnEmptySet) {
  CHxTrimCmd cmd;
  OdDbObjectIdArray edges;
  edges.push_back(vertical);
  CTrimExtendPreview preview(&cmd, true, edges, false);
  ads_name none = {0, 0};
  EXPECT_FALSE(preview.preview(none, OdGePoint3d(1, 1, 0)));
  EXPECT_TRUE(preview.isWaiting());
}

}  // namespace
