// Object-snap point references evaluated on changed geometry: the mode
// table, nearest points that keep their fraction, midpoints among several,
// geometry inside block references and polyline arc segments, the cases
// that cannot be evaluated, and the numeric helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimAssoc.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSubentId.h"
#include "hxmdOsnapEval.h"

namespace {

const double kPi = 3.14159265358979323846;

bool same(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeTol(1e-7)); }
std::string text(const OdGePoint3d& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

class OsnapEval : public ::testing::Test {
 protected:
  OdDbDatabasePtr db = OdDbDatabasePtr(new OdDbDatabase(true));
  OdDbObjectId add(OdDbEntity* e, OdDbObjectId space = OdDbObjectId()) {
    if (space.isNull()) space = db->getModelSpaceId();
    OdDbBlockTableRecordPtr block = space.safeOpenObject(OdDb::kForWrite);
    e->setDatabaseDefaults(db);
    return block->appendOdDbEntity(e);
  }
  OdDbObjectId line(double x1, double y1, double x2, double y2, OdDbObjectId space = OdDbObjectId()) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(x1, y1, 0));
    l->setEndPoint(OdGePoint3d(x2, y2, 0));
    return add(l.get(), space);
  }
  OdDbOsnapPointRefPtr ref(int mode, const OdDbObjectIdArray& ids, double param = 0, OdDb::SubentType type = OdDb::kNullSubentType,
                           OdGsMarker index = 0) {
    OdDbOsnapPointRefPtr r = OdDbOsnapPointRef::createObject();
    r->setOsnapType(OdDb::OsnapMode(mode));
    r->setIdPath(OdDbFullSubentPath(ids, OdDbSubentId(type, index)));
    r->setNearPointParam(param);
    return r;
  }
  static OdDbObjectIdArray path(std::initializer_list<OdDbObjectId> ids) {
    OdDbObjectIdArray a;
    for (const OdDbObjectId& id : ids) a.append(id);
    return a;
  }
  template <class T>
  void change(const OdDbObjectId& id, const std::function<void(T*)>& work) {
    OdSmartPtr<T> e = T::cast(id.openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(e.isNull());
    work(e.get());
  }
};

TEST(OsnapModes, StoredModesAndTheirEvaluationCodes) {
  const int expected[] = {15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 15};
  for (int mode = 0; mode <= 13; ++mode) EXPECT_EQ(hxmdSnapCodeOfMode(mode), expected[mode]) << mode;
}

TEST_F(OsnapEval, NearestPointKeepsItsFractionOfALine) {
  OdDbObjectId l = line(0, 0, 10, 0);
  OdDbOsnapPointRefPtr r = ref(10, path({l}), 0.25);
  change<OdDbLine>(l, [](OdDbLine* x) { x->setEndPoint(OdGePoint3d(20, 0, 0)); });
  OdGePoint3d p(2.5, 0, 0);
  double param = 0;
  ASSERT_TRUE(evaluateOsnapPointRef(nullptr, r.get(), p, param));
  EXPECT_TRUE(same(p, OdGePoint3d(5, 0, 0))) << text(p);
  EXPECT_NEAR(param, 0.25, 1e-12);
}

TEST_F(OsnapEval, EndAndMidpointFollowTheGeometry) {
  OdDbArcPtr a = OdDbArc::createObject();
  a->setCenter(OdGePoint3d(0, 0, 0));
  a->setRadius(5);
  a->setStartAngle(0);
  a->setEndAngle(kPi / 2);
  OdDbObjectId arc = add(a.get());
  OdDbObjectId l = line(0, 0, 10, 0);
  struct Case {
    const char* name;
    int mode;
    OdDbObjectId target;
    OdGePoint3d before, after;
  } cases[] = {
      {"midpoint of the arc", 2, arc, OdGePoint3d(5 * std::cos(kPi / 4), 5 * std::sin(kPi / 4), 0),
       OdGePoint3d(8 * std::cos(kPi / 2), 8 * std::sin(kPi / 2), 0)},
      {"end of the arc", 1, arc, OdGePoint3d(0, 5, 0), OdGePoint3d(-8, 0, 0)},
      {"start point (any other stored mode)", 13, l, OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0)},
      {"end of the line", 1, l, OdGePoint3d(10, 0, 0), OdGePoint3d(20, 5, 0)},
      {"midpoint of the line", 2, l, OdGePoint3d(5, 0, 0), OdGePoint3d(10.5, 3, 0)},
  };
  change<OdDbArc>(arc, [](OdDbArc* x) {
    x->setRadius(8);
    x->setEndAngle(kPi);
  });
  change<OdDbLine>(l, [](OdDbLine* x) {
    x->setStartPoint(OdGePoint3d(1, 1, 0));
    x->setEndPoint(OdGePoint3d(20, 5, 0));
  });
  for (const Case& c : cases) {
    OdDbOsnapPointRefPtr r = ref(c.mode, path({c.target}));
    OdGePoint3d p = c.before;
    double param = 0;
    ASSERT_TRUE(evaluateOsnapPointRef(nullptr, r.get(), p, param)) << c.name;
    EXPECT_TRUE(same(p, c.after)) << c.name << ": " << text(p);
  }
}

TEST_F(OsnapEval, LineInsideABlockReferenceFollowsTheReference) {
  OdDbBlockTableRecordPtr def = OdDbBlockTableRecord::createObject();
  def->setName(L"PART");
  OdDbObjectId defId = db->getBlockTable(OdDb::kForWrite)->add(def.get());
  def.release();
  OdDbObjectId inner = line(0, 0, 4, 0, defId);
  OdDbBlockReferencePtr br = OdDbBlockReference::createObject();
  br->setBlockTableRecord(defId);
  br->setPosition(OdGePoint3d(100, 0, 0));
  OdDbObjectId refId = add(br.get());
  OdDbOsnapPointRefPtr r = ref(1, path({refId, inner}));
  change<OdDbBlockReference>(refId, [](OdDbBlockReference* x) { x->setPosition(OdGePoint3d(100, 50, 0)); });
  OdGePoint3d p(104, 0, 0);
  double param = 0;
  ASSERT_TRUE(evaluateOsnapPointRef(nullptr, r.get(), p, param));
  EXPECT_TRUE(same(p, OdGePoint3d(104, 50, 0))) << text(p);
  // The line itself stays where it is in its block.
  OdDbLinePtr still = OdDbLine::cast(inner.openObject().get());
  EXPECT_TRUE(same(still->endPoint(), OdGePoint3d(4, 0, 0)));
}

TEST_F(OsnapEval, EndOfAClockwiseArcSegmentStaysTheSegmentsEnd) {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->addVertexAt(0, OdGePoint2d(0, 0), -1.0);  // a clockwise half circle
  pl->addVertexAt(1, OdGePoint2d(10, 0));
  OdDbObjectId id = add(pl.get());
  // The reversal applies to the end and start codes only.
  OdDbFullSubentPath segment(path({id}), OdDbSubentId(OdDb::kEdgeSubentType, 1));
  EXPECT_EQ(reverseForClockwiseSegment(segment, 1), 15);
  EXPECT_EQ(reverseForClockwiseSegment(segment, 15), 1);
  EXPECT_EQ(reverseForClockwiseSegment(segment, 2), 2);
  change<OdDbPolyline>(id, [](OdDbPolyline* x) { x->setBulgeAt(0, 0.0); });
  EXPECT_EQ(reverseForClockwiseSegment(segment, 1), 1);
}

TEST_F(OsnapEval, WhatCannotBeEvaluated) {
  OdDbObjectId a = line(0, 0, 10, 0), b = line(0, 5, 10, 5);
  OdDbBlockTableRecordPtr def = OdDbBlockTableRecord::createObject();
  def->setName(L"PART");
  OdDbObjectId defId = db->getBlockTable(OdDb::kForWrite)->add(def.get());
  def.release();
  OdDbBlockReferencePtr br = OdDbBlockReference::createObject();
  br->setBlockTableRecord(defId);
  OdDbObjectId refId = add(br.get());
  OdDbOsnapPointRefPtr parallel = ref(6, path({a}));
  parallel->setIntIdPath(OdDbFullSubentPath(b, OdDb::kNullSubentType, 0));
  OdDbOsnapPointRefPtr insertion = ref(7, path({refId}));
  OdDbOsnapPointRefPtr empty = ref(1, OdDbObjectIdArray());
  struct Case {
    const char* name;
    const OdDbOsnapPointRef* r;
  } cases[] = {
      {"an intersection of two parallel lines", parallel.get()},
      {"the insertion point of a block reference", insertion.get()},
      {"no path", empty.get()},
  };
  for (const Case& c : cases) {
    OdGePoint3d p(1, 2, 3);
    double param = 0;
    EXPECT_FALSE(evaluateOsnapPointRef(nullptr, c.r, p, param)) << c.name;
  }
  // Lines that cross give their intersection, extended.
  change<OdDbLine>(b, [](OdDbLine* x) {
    x->setStartPoint(OdGePoint3d(20, -5, 0));
    x->setEndPoint(OdGePoint3d(20, -1, 0));
  });
  OdGePoint3d p(0, 0, 0);
  double param = 0;
  ASSERT_TRUE(evaluateOsnapPointRef(nullptr, parallel.get(), p, param));
  EXPECT_TRUE(same(p, OdGePoint3d(20, 0, 0))) << text(p);
}

TEST_F(OsnapEval, EllipseQuadrantAQuarterTurnOn) {
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  e->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(10, 0, 0), 0.5);
  OdDbObjectId id = add(e.get());
  // Remembered at parameter 0 (the point 10,0); the old point lies a
  // quarter turn on, counter-clockwise.
  OdDbOsnapPointRefPtr r = ref(5, path({id}), 0);
  OdGePoint3d p(0, 4, 0);
  double param = 0;
  ASSERT_TRUE(evaluateOsnapPointRef(nullptr, r.get(), p, param));
  EXPECT_TRUE(same(p, OdGePoint3d(0, 5, 0))) << text(p);
  EXPECT_NEAR(param, kPi / 2, 1e-9);
}

TEST(OsnapHelpers, FuzzyEqualAnglesAndDirections) {
  struct Eq {
    double a, b, tol;
    bool equal;
  } eqs[] = {{1, 1.05, 0.1, true},      {1, 1.2, 0.1, false},        {1e9, 1e9 + 1, 1e-8, true},
             {1e9, 1e9 + 100, 1e-8, false}, {0, 1e-12, 1e-10, true}, {0, 0, 0, true}};
  for (const Eq& c : eqs) EXPECT_EQ(fuzzyEqual(c.a, c.b, c.tol), c.equal) << c.a << " " << c.b << " " << c.tol;
  EXPECT_NEAR(angleBetweenOrNormalized(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 1, 0), 7), kPi / 2, 1e-12);
  EXPECT_NEAR(angleBetweenOrNormalized(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 1, 5), -kPi / 2), 3 * kPi / 2, 1e-12);
  EXPECT_EQ(angleBetweenOrNormalized(OdGePoint3d(), OdGePoint3d(), 2 * kPi - 1e-6), 0.0);
  EXPECT_TRUE(same(pointAlongDirection(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 3, 4), 10), OdGePoint3d(1, 7, 9)));
  EXPECT_TRUE(same(pointAlongDirection(OdGePoint3d(1, 1, 1), OdGeVector3d(1e-11, 0, 0), 2), OdGePoint3d(1, 1, 3)));
}

TEST(OsnapHelpers, NearParametersOfLinesAndArcs) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setEndPoint(OdGePoint3d(8, 0, 0));
  EXPECT_NEAR(convertNearParam(l.get(), 0.5, false), 4, 1e-12);
  EXPECT_NEAR(convertNearParam(l.get(), 2, true), 0.25, 1e-12);
  OdDbLinePtr dot = OdDbLine::createObject();
  EXPECT_EQ(convertNearParam(dot.get(), 0.5, false), 0.5);
  OdDbArcPtr a = OdDbArc::createObject();
  a->setRadius(1);
  a->setStartAngle(1);
  a->setEndAngle(3);
  EXPECT_NEAR(convertNearParam(a.get(), 1 + 2 * kPi + 0.5, false), 1.5, 1e-12);
  EXPECT_NEAR(convertNearParam(a.get(), 0.5, false), 0.5 + 2 * kPi, 1e-12);
  EXPECT_NEAR(convertNearParam(a.get(), 1 - 1e-12, false), 1, 1e-15);
  EXPECT_EQ(convertNearParam(a.get(), 7.0, true), 7.0);
}

TEST(OsnapHelpers, CandidateByParameterOrByDistance) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setEndPoint(OdGePoint3d(10, 0, 0));
  OdGePoint3dArray c;
  c.append(OdGePoint3d(2, 0, 0));
  c.append(OdGePoint3d(6, 0, 0));
  c.append(OdGePoint3d(9, 0, 0));
  EXPECT_EQ(pickSnapCandidate(l.get(), 2, c, 5.5, OdGePoint3d()), 1);
  EXPECT_EQ(pickSnapCandidate(l.get(), 2, c, 9, OdGePoint3d()), 2);
  EXPECT_EQ(pickSnapCandidate(l.get(), 3, c, 0, OdGePoint3d(8.9, 0, 0)), 2);
  // Node and centre keep the first of two equally near.
  EXPECT_EQ(pickSnapCandidate(l.get(), 4, c, 0, OdGePoint3d(4, 0, 0)), 0);
}

}  // namespace
