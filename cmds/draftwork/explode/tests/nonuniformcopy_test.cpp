// The non-uniform copy protocol: its registration around an explode, the
// copies of each rule, and the explode of a non-uniformly scaled block
// reference that asks for them.
#include <gtest/gtest.h>

#include <cmath>

#include "Db2dPolyline.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "nonuniformcopy.h"

namespace {

const OdGeMatrix3d kStretchX = OdGeMatrix3d::scaling(OdGeScale3d(2.0, 1.0, 1.0));

bool protocolRegistered() { return !odrxClassDictionary()->getAt(ODDB_NON_UNIFORM_COPY_PROTOCOL).isNull(); }

OdDbNonUniformCopyProtocol* ruleFor(const OdDbEntity* e, OdRxObjectPtr& holder) {
  return oddbNonUniformCopyProtocolOf(e, holder);
}

// A polyline from (0,0) with a half-circle bulge to (10,0), then a line to
// (10,5).
OdDbPolylinePtr archedPolyline() {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->addVertexAt(0, OdGePoint2d(0, 0), 1.0);
  pl->addVertexAt(1, OdGePoint2d(10, 0));
  pl->addVertexAt(2, OdGePoint2d(10, 5));
  return pl;
}

TEST(NonUniformCopy, RegisteredOnlyWhileTheScopeLivesAndAgainAfterwards) {
  EXPECT_FALSE(protocolRegistered());
  OdDbPolylinePtr pl = archedPolyline();
  OdRxObjectPtr holder;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    {
      NonUniformCopyScope scope;
      EXPECT_TRUE(protocolRegistered());
      OdDbNonUniformCopyProtocol* rule = ruleFor(pl.get(), holder);
      ASSERT_NE(rule, nullptr);
      EXPECT_NE(dynamic_cast<CHxPolylineNonUniformCopyPE*>(rule), nullptr);
      EXPECT_EQ(rule->isA()->name(), OdString(ODDB_NON_UNIFORM_COPY_PROTOCOL));
      // A line has no rule of its own: the generic one.
      OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
      EXPECT_NE(dynamic_cast<CHxEntityNonUniformCopyPE*>(ruleFor(line.get(), holder)), nullptr);
      holder.release();
    }
    EXPECT_FALSE(protocolRegistered());
    EXPECT_EQ(ruleFor(pl.get(), holder), nullptr);
  }
}

TEST(NonUniformCopy, ArchedPolylineGivesALineAndAnEllipticalArc) {
  NonUniformCopyScope scope;
  OdDbPolylinePtr pl = archedPolyline();
  OdRxObjectPtr holder;
  OdRxObjectPtrArray pieces;
  OdDbObjectIdArray failed;
  ASSERT_EQ(ruleFor(pl.get(), holder)->nonUniformCopy(pl.get(), kStretchX, pieces, failed), eOk);
  EXPECT_TRUE(failed.isEmpty());
  ASSERT_EQ(pieces.size(), 2u);
  OdDbEllipse* arc = OdDbEllipse::cast(pieces[0].get()).get();
  ASSERT_NE(arc, nullptr);
  // The half circle of radius 5 about (5,0) becomes half an ellipse of
  // semi-axes 10 and 5 about (10,0), from (0,0) to (20,0).
  EXPECT_TRUE(arc->center().isEqualTo(OdGePoint3d(10, 0, 0), OdGeTol(1e-9)));
  EXPECT_NEAR(arc->majorAxis().length(), 10.0, 1e-9);
  EXPECT_NEAR(arc->radiusRatio(), 0.5, 1e-9);
  OdGePoint3d s, e;
  arc->getStartPoint(s);
  arc->getEndPoint(e);
  EXPECT_TRUE(s.isEqualTo(OdGePoint3d(0, 0, 0), OdGeTol(1e-9))) << s.x << "," << s.y;
  EXPECT_TRUE(e.isEqualTo(OdGePoint3d(20, 0, 0), OdGeTol(1e-9))) << e.x << "," << e.y;
  OdDbLine* line = OdDbLine::cast(pieces[1].get()).get();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->startPoint().isEqualTo(OdGePoint3d(20, 0, 0), OdGeTol(1e-9)));
  EXPECT_TRUE(line->endPoint().isEqualTo(OdGePoint3d(20, 5, 0), OdGeTol(1e-9)));
}

TEST(NonUniformCopy, FittedTwoDPolylineKeepsItsKindWithTransformedVertices) {
  NonUniformCopyScope scope;
  OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
  for (double x : {0.0, 5.0, 10.0}) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(x, x / 5.0, 0));
    pl->appendVertexPending(v);
  }
  pl->setPolyType(OdDb::k2dCubicSplinePoly);
  OdRxObjectPtr holder;
  OdRxObjectPtrArray pieces;
  OdDbObjectIdArray failed;
  ASSERT_EQ(ruleFor(pl.get(), holder)->nonUniformCopy(pl.get(), kStretchX, pieces, failed), eOk);
  ASSERT_EQ(pieces.size(), 1u);
  OdDb2dPolyline* copy = OdDb2dPolyline::cast(pieces[0].get()).get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->polyType(), OdDb::k2dCubicSplinePoly);
  std::vector<double> xs;
  for (OdDbEntity* sub : copy->subEntities())
    if (OdDb2dVertex* v = OdDb2dVertex::cast(sub).get()) xs.push_back(v->position().x);
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_DOUBLE_EQ(xs[1], 10.0);
  EXPECT_DOUBLE_EQ(xs[2], 20.0);
  // The source is untouched.
  for (OdDbEntity* sub : pl->subEntities()) {
    if (OdDb2dVertex* v = OdDb2dVertex::cast(sub).get()) {
      EXPECT_LE(v->position().x, 10.0);
    }
  }
}

// A block TAG with an arched polyline and an attribute definition NAME
// (default "X"), and a reference holding the value "PUMP-7".
struct TagDrawing {
  explicit TagDrawing(HxEdTestHost& host) : d(host.database()) {
    d.block(L"TAG", [](HxTestDrawing& b) {
      OdDbPolylinePtr pl = archedPolyline();
      b.add(pl);
      OdSmartPtr<OdDbAttributeDefinition> def = OdDbAttributeDefinition::createObject();
      def->setTag(L"NAME");
      def->setPrompt(L"Name");
      def->setTextString(L"X");
      def->setHeight(1.0);
      def->setPosition(OdGePoint3d(0, 2, 0));
      b.add(def);
    });
    ref = d.insert(L"TAG", {100, 0});
    OdDbBlockReferencePtr r = ref.safeOpenObject(OdDb::kForWrite);
    OdSmartPtr<OdDbAttribute> a = OdDbAttribute::createObject();
    a->setTag(L"NAME");
    a->setTextString(L"PUMP-7");
    a->setHeight(1.0);
    a->setPosition(OdGePoint3d(100, 2, 0));
    r->appendAttribute(a);
  }
  HxTestDrawing d;
  OdDbObjectId ref;
};

TEST(NonUniformCopy, BlockReferenceCopyKeepsTheAttributeValues) {
  HxEdTestHost host;
  TagDrawing t(host);
  NonUniformCopyScope scope;
  OdDbBlockReferencePtr ref = t.ref.safeOpenObject();
  OdRxObjectPtr holder;
  OdRxObjectPtrArray pieces;
  OdDbObjectIdArray failed;
  ASSERT_EQ(ruleFor(ref.get(), holder)->nonUniformCopy(ref.get(), kStretchX, pieces, failed), eOk);
  ASSERT_EQ(pieces.size(), 1u);
  OdDbBlockReference* copy = OdDbBlockReference::cast(pieces[0].get()).get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->blockTableRecord(), ref->blockTableRecord());
  EXPECT_TRUE(copy->position().isEqualTo(OdGePoint3d(200, 0, 0)));
  EXPECT_NEAR(copy->scaleFactors().sx, 2.0, 1e-12);
  EXPECT_NEAR(copy->scaleFactors().sy, 1.0, 1e-12);
  int attributes = 0;
  for (OdDbEntity* sub : copy->subEntities())
    if (OdDbAttribute* a = OdDbAttribute::cast(sub).get()) {
      ++attributes;
      EXPECT_EQ(a->textString(), OdString(L"PUMP-7"));
    }
  EXPECT_EQ(attributes, 1);
}

TEST(NonUniformCopy, ExplodeOfAStretchedReferenceAsksTheProtocol) {
  HxEdTestHost host;
  TagDrawing t(host);
  {
    OdDbBlockReferencePtr r = t.ref.safeOpenObject(OdDb::kForWrite);
    r->setScaleFactors(OdGeScale3d(2.0, 1.0, 1.0));
  }
  OdDbBlockReferencePtr ref = t.ref.safeOpenObject();
  {
    OdRxObjectPtrArray parts;
    EXPECT_EQ(ref->explode(parts), eCannotScaleNonUniformly);
  }
  NonUniformCopyScope scope;
  OdRxObjectPtrArray parts;
  ASSERT_EQ(ref->explode(parts), eOk);
  int ellipses = 0, lines = 0;
  for (OdRxObjectPtr& p : parts) {
    if (OdDbEllipse::cast(p.get()).get()) ++ellipses;
    if (OdDbLine::cast(p.get()).get()) ++lines;
  }
  EXPECT_EQ(ellipses, 1);
  EXPECT_EQ(lines, 1);
}

}  // namespace
