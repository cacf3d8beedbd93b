// BREAK through the host on a drawing: Shift held while picking asks for
// the first point instead of using the pick; a dimension tied to the part of
// a light-weight polyline beyond the removed part follows the new piece,
// one tied before it stays; many reactors on the broken polyline are all
// classified.
#include <gtest/gtest.h>

#include <string>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "breakcmd.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class BreakCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
    hxedSetVarI(L"OSMODE", 0);
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  OdDbBlockTableRecordPtr space() {
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  }
  OdDbObjectIdArray entities() {
    OdDbObjectIdArray out;
    OdDbBlockTableRecordPtr ms = space();
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) out.append(it->objectId());
    return out;
  }
  // A dimension tied by End snaps to two points of the polyline: segment
  // (subentity) index and near parameter of each.
  OdDbObjectId tieDimension(const OdDbObjectId& pline, int index1, double near1, int index2, double near2) {
    OdDbAlignedDimensionPtr dim = OdDbAlignedDimension::createObject();
    dim->setDatabaseDefaults(db);
    const OdDbObjectId dimId = space()->appendOdDbEntity(dim);
    dim = nullptr;
    OdDbDimAssocPtr assoc = OdDbDimAssoc::createObject();
    assoc->setDimObjId(dimId);
    const int indices[2] = {index1, index2};
    const double nears[2] = {near1, near2};
    for (int i = 0; i < 2; ++i) {
      OdDbOsnapPointRefPtr ref = OdDbOsnapPointRef::createObject();
      ref->setOsnapType(OdDb::kOsModeEnd);
      ref->setIdPath(OdDbFullSubentPath(pline, OdDb::kEdgeSubentType, indices[i]));
      ref->setNearPointParam(nears[i]);
      assoc->setPointRef(i, ref.get());
    }
    OdDbObjectId assocId;
    EXPECT_EQ(assoc->post(dimId, assocId), eOk);
    return assocId;
  }
  OdDbObjectIdArray referencePaths(const OdDbObjectId& assocId, OdIntArray* indices = nullptr) {
    OdDbObjectIdArray out;
    OdDbDimAssocPtr assoc = OdDbDimAssoc::cast(assocId.safeOpenObject().get());
    for (int i = 0; i < 2; ++i) {
      OdDbOsnapPointRefPtr ref = assoc->pointRef(i);
      OdDbFullSubentPath path;
      ref->getIdPath(path);
      out.append(path.objectIds().isEmpty() ? OdDbObjectId() : path.objectIds().last());
      if (indices) indices->append(int(path.subentId().index()));
    }
    return out;
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbDatabase* db = nullptr;
};

TEST_F(BreakCommandTest, ShiftAtThePickAsksForTheFirstPoint) {
  OdDbLinePtr line = OdDbLine::createObject();
  line->setEndPoint(OdGePoint3d(10, 0, 0));
  const OdDbObjectId id = space()->appendOdDbEntity(line);
  line = nullptr;
  HxEdRunResult r = host.run(L"BREAK", {L"{shift}{pick}4,0", L"2,0", L"6,0"});
  EXPECT_NE(r.transcript.find(L"\n指定第一个打断点: "), std::wstring::npos) << narrow(r.transcript);
  OdDbLinePtr kept = OdDbLine::cast(id.safeOpenObject().get());
  EXPECT_TRUE(kept->endPoint().isEqualTo(OdGePoint3d(2, 0, 0))) << narrow(r.transcript);
  EXPECT_EQ(entities().size(), 2u);
}

TEST_F(BreakCommandTest, DimensionsOfABrokenPolylineFollowTheirPiece) {
  OdDbPolylinePtr pline = OdDbPolyline::createObject();
  for (int i = 0; i < 4; ++i) pline->addVertexAt(i, OdGePoint2d(10.0 * i, 0));
  const OdDbObjectId plineId = space()->appendOdDbEntity(pline);
  pline = nullptr;
  // Beyond the removed part (parameters 2 and 3), and before it (0 and 1).
  const OdDbObjectId beyond = tieDimension(plineId, 3, 0.0, 3, 1.0);
  const OdDbObjectId before = tieDimension(plineId, 1, 0.0, 1, 1.0);
  // More dimensions than the old fixed table had room for: each gets its
  // side, none is lost.
  OdDbObjectIdArray many;
  for (int i = 0; i < 300; ++i) many.append(tieDimension(plineId, 3, 0.0, 3, 1.0));

  HxEdRunResult r = host.run(L"BREAK", {L"5,0", L"15,0"});
  (void)r;
  OdDbObjectIdArray ids = entities();
  OdDbObjectId piece;
  for (const OdDbObjectId& id : ids)
    if (id != plineId && !OdDbPolyline::cast(id.safeOpenObject().get()).isNull()) piece = id;
  ASSERT_FALSE(piece.isNull()) << narrow(r.transcript);

  OdIntArray indices;
  const OdDbObjectIdArray moved = referencePaths(beyond, &indices);
  // An end-point reference moves and ends the dimension's turn.
  EXPECT_EQ(moved[0], piece);
  // Segment 3 of the old polyline is segment 2 of the piece from 15 on.
  EXPECT_EQ(indices[0], 2);
  const OdDbObjectIdArray stayed = referencePaths(before);
  EXPECT_EQ(stayed[0], plineId);
  EXPECT_EQ(stayed[1], plineId);
  for (const OdDbObjectId& a : many) EXPECT_EQ(referencePaths(a)[0], piece);
}

}  // namespace
