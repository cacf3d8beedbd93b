// MOVE typed at the command line: the objects move by the displacement, and
// a text aligned to an arc stays with its arc only when the arc moves too.
#include <gtest/gtest.h>

#include "DbArc.h"
#include "DbArcAlignedText.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"

namespace {

struct Drawing {
  explicit Drawing(HxEdTestHost& host) : d(host.database()) {
    arc = d.arc({0, 0}, 10, 0, 180);
    OdSmartPtr<OdDbArcAlignedText> t = OdDbArcAlignedText::createObject();
    t->setTextString(L"ROUND");
    t->setCenter(OdGePoint3d(0, 0, 0));
    t->setRadius(10);
    t->setStartAngle(0.5);
    t->setEndAngle(2.5);
    t->setTextSize(1);
    text = d.add(t);
    OdDbObjectPtr w = text.safeOpenObject(OdDb::kForWrite);
    OdDbArcAlignedText::cast(w.get())->setArcId(arc);
  }
  OdDbObjectId arcOf() {
    OdDbObjectPtr o = text.safeOpenObject();
    return OdDbArcAlignedText::cast(o.get())->arcId();
  }
  OdGePoint3d centreOf() {
    OdDbObjectPtr o = text.safeOpenObject();
    return OdDbArcAlignedText::cast(o.get())->center();
  }
  HxTestDrawing d;
  OdDbObjectId arc, text;
};

TEST(MoveTyped, ArcAlignedTextKeepsItsArcOnlyWhenTheArcMovesAlong) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    bool keepsArc;
  } cases[] = {
      // Both by a window round everything.
      {"with the arc", {L"W", L"-20,-20", L"20,20", L"", L"0,0", L"5,5"}, true},
      // The text alone (the arc stays): crossing only the text's middle is
      // not possible, so "ALL" minus the arc picked at its end point.
      {"without the arc", {L"ALL", L"R", L"10,0", L"", L"0,0", L"5,5"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HxEdTestHost host;
    ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
    Drawing dr(host);
    HxEdRunResult r = host.run(L"MOVE", c.answers);
    EXPECT_FALSE(r.inputRanOut) << OdString(r.transcript.c_str()).utf8();
    EXPECT_TRUE(dr.centreOf().isEqualTo(OdGePoint3d(5, 5, 0)));
    EXPECT_EQ(dr.arcOf() == dr.arc, c.keepsArc);
  }
}

TEST(MoveTyped, EnterAtTheSecondPointMovesByTheFirstPoint) {
  HxEdTestHost host;
  ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  HxTestDrawing d(host.database());
  OdDbObjectId line = d.line({0, 0}, {10, 0});
  host.run(L"MOVE", {L"ALL", L"", L"3,4", L""});
  OdDbLinePtr l = line.safeOpenObject();
  EXPECT_TRUE(l->startPoint().isEqualTo(OdGePoint3d(3, 4, 0)));
}

}  // namespace
