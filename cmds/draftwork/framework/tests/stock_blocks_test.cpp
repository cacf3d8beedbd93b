// The stock arrowhead and callout blocks: names, display names, exact
// geometry and properties, created once, and the same after a DXF round
// trip (through this system's reader and through an independent one).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "DbArc.h"
#include "DbAttributeDefinition.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "HxEdTestHost.h"
#include "StockBlocks.h"
#include "hxed.h"

namespace fs = std::filesystem;

namespace {

// One line per entity of a block: its kind and geometry, rounded.
std::string num(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.7f", std::fabs(v) < 5e-8 ? 0.0 : v);
  return b;
}
std::string pt(const OdGePoint3d& p) { return num(p.x) + "," + num(p.y) + "," + num(p.z); }

std::vector<std::string> describe(OdDbDatabase* db, const OdString& name) {
  std::vector<std::string> out;
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbBlockTable::desc());
  OdDbObjectId id;
  if (table->getAt(name, id) != eOk) return {"missing"};
  OdDbBlockTableRecordPtr rec = oddbOpen<OdDbBlockTableRecord>(id);
  for (OdDbObjectIteratorPtr it = rec->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    std::string props = " c=" + std::to_string(e->colorIndex()) + " lw=" + std::to_string(int(e->lineWeight())) +
                        " layer=" + e->layer().utf8() + " lt=" + e->linetype().utf8();
    if (auto* l = dynamic_cast<OdDbLine*>(e.get())) {
      out.push_back("LINE " + pt(l->startPoint()) + " " + pt(l->endPoint()) + props);
    } else if (auto* a = dynamic_cast<OdDbArc*>(e.get())) {
      out.push_back("ARC " + pt(a->center()) + " " + num(a->radius()) + " " + num(a->startAngle()) + " " +
                    num(a->endAngle()) + props);
    } else if (auto* c = dynamic_cast<OdDbCircle*>(e.get())) {
      out.push_back("CIRCLE " + pt(c->center()) + " " + num(c->radius()) + props);
    } else if (auto* p = dynamic_cast<OdDbPolyline*>(e.get())) {
      std::string s = "PLINE " + std::to_string(p->isClosed()) + " w=" + num(p->getConstantWidth());
      for (unsigned i = 0; i < p->numVerts(); ++i) {
        OdGePoint3d q;
        p->getPointAt(i, q);
        double sw = 0, ew = 0;
        p->getWidthsAt(i, sw, ew);
        s += " " + pt(q) + "/" + num(p->getBulgeAt(i)) + "/" + num(sw) + "/" + num(ew);
      }
      out.push_back(s + props);
    } else if (auto* so = dynamic_cast<OdDbSolid*>(e.get())) {
      std::string s = "SOLID";
      for (OdUInt16 i = 0; i < 4; ++i) {
        OdGePoint3d q;
        so->getPointAt(i, q);
        s += " " + pt(q);
      }
      out.push_back(s + props);
    } else if (auto* ad = dynamic_cast<OdDbAttributeDefinition*>(e.get())) {
      out.push_back("ATTDEF " + ad->tag().utf8() + " " + ad->textString().utf8() + " " + ad->prompt().utf8() + " " +
                    pt(ad->position()) + " " + pt(ad->alignmentPoint()) + " h=" + num(ad->height()) +
                    " mode=" + std::to_string(int(ad->horizontalMode())) + " c=" + std::to_string(ad->colorIndex()));
    } else {
      out.push_back("OTHER");
    }
  }
  return out;
}

struct ArrowCase {
  int number;
  const wchar_t* name;
  std::vector<std::string> entities;
};

const std::string kByBlock = " c=0 lw=-2 layer=0 lt=ByBlock";
const std::string kByLayer = " c=0 lw=-1 layer=0 lt=ByBlock";

std::vector<ArrowCase> arrowCases() {
  std::string l1 = "LINE -1.0000000,0.1667000,0.0000000 0.0000000,0.0000000,0.0000000" + kByBlock;
  std::string l2 = "LINE -1.0000000,-0.1667000,0.0000000 0.0000000,0.0000000,0.0000000" + kByBlock;
  std::string l3 = "LINE -1.0000000,0.1667000,0.0000000 -1.0000000,-0.1667000,0.0000000" + kByBlock;
  std::string tail = "LINE 0.0000000,0.0000000,0.0000000 -1.0000000,0.0000000,0.0000000" + kByBlock;
  std::string halfTail = "LINE -0.5000000,0.0000000,0.0000000 -1.0000000,0.0000000,0.0000000" + kByBlock;
  return {
      {1, L"_ClosedBlank", {l1, l2, l3}},
      {2, L"_Closed", {l1, l2, l3, tail}},
      {3, L"_Dot",
       {"PLINE 1 w=0.5000000 -0.2500000,0.0000000,0.0000000/1.0000000/0.5000000/0.5000000 "
        "0.2500000,0.0000000,0.0000000/1.0000000/0.5000000/0.5000000" + kByLayer,
        halfTail}},
      {4, L"_ArchTick",
       {"PLINE 0 w=0.1500000 -0.5000000,-0.5000000,0.0000000/0.0000000/0.1500000/0.1500000 "
        "0.5000000,0.5000000,0.0000000/0.0000000/0.1500000/0.1500000" + kByLayer}},
      {7, L"_Origin", {"CIRCLE 0.0000000,0.0000000,0.0000000 0.5000000" + kByBlock, tail}},
      {10, L"_Open30",
       {"LINE -1.0000000,0.2679000,0.0000000 0.0000000,0.0000000,0.0000000" + kByBlock,
        "LINE 0.0000000,0.0000000,0.0000000 -1.0000000,-0.2679000,0.0000000" + kByBlock, tail}},
      {15, L"_BoxFilled",
       {"SOLID -0.5000000,0.5000000,0.0000000 0.5000000,0.5000000,0.0000000 -0.5000000,-0.5000000,0.0000000 "
        "0.5000000,-0.5000000,0.0000000" + kByLayer,
        halfTail}},
      {17, L"_DatumFilled",
       {"SOLID 0.0000000,0.5774000,0.0000000 -1.0000000,0.0000000,0.0000000 0.0000000,-0.5774000,0.0000000 "
        "0.0000000,-0.5774000,0.0000000" + kByLayer}},
      {18, L"_Integral",
       {"ARC 0.4449000,-0.0913000,0.0000000 0.4542000 1.7802358 2.9321531" + kByBlock,
        "ARC -0.4449000,0.0913000,0.0000000 0.4542000 4.9218285 6.0737458" + kByBlock}},
      {19, L"_None", {}},
  };
}

TEST(StockArrows, NumbersOutsideTheBlocksGiveNoBlock) {
  HxEdTestHost host;
  for (int n : {0, -1, 20}) EXPECT_TRUE(getStockArrowBlockId(n).isNull()) << n;
}

TEST(StockArrows, BlocksHaveTheirGeometryAndAreMadeOnce) {
  HxEdTestHost host;
  for (const ArrowCase& c : arrowCases()) {
    OdDbObjectId id = getStockArrowBlockId(c.number);
    ASSERT_FALSE(id.isNull()) << c.number;
    EXPECT_EQ(getStockArrowBlockId(c.number), id);
    EXPECT_EQ(describe(host.database(), c.name), c.entities) << c.number;
  }
  for (int n = 1; n <= 19; ++n) EXPECT_FALSE(getStockArrowBlockId(n).isNull()) << n;
}

TEST(StockArrows, DisplayNames) {
  HxEdTestHost host;
  EXPECT_STREQ(arrowBlockDisplayName(L"").GetString(), L"实心闭合");
  EXPECT_STREQ(arrowBlockDisplayName(L"_closed").GetString(), L"闭合");
  EXPECT_STREQ(arrowBlockDisplayName(L"_CLOSED").GetString(), L"闭合");
  EXPECT_STREQ(arrowBlockDisplayName(L"_Origin").GetString(), L"原点");
  EXPECT_STREQ(arrowBlockDisplayName(L"_Origin2").GetString(), L"原点 2");
  EXPECT_STREQ(arrowBlockDisplayName(L"MyArrow").GetString(), L"MyArrow");
  EXPECT_STREQ(stockArrowListName(3), L"_DOT");
}

TEST(StockArrows, AnExistingBlockIsUsedAsItIs) {
  HxEdTestHost host;
  OdDbBlockTableRecordPtr rec = OdDbBlockTableRecord::createObject();
  rec->setName(L"_Dot");
  OdDbSymbolTablePtr table = host.database()->getSymbolTable(OdDbBlockTable::desc(), OdDb::kForWrite);
  OdDbObjectId id = table->add(rec.get());
  rec.release();
  table.release();
  EXPECT_EQ(getStockArrowBlockId(3), id);
  EXPECT_TRUE(describe(host.database(), L"_Dot").empty());
}

TEST(PredefBlocks, SizesFollowMeasurement) {
  struct Case {
    int measurement;
    std::string circle;
    std::string tag;
  };
  const Case cases[] = {
      {1, "CIRCLE 0.0000000,0.0000000,0.0000000 4.0000000 c=0",
       "ATTDEF TAGNUMBER TAGNUMBER 输入标记编号 -1.3000000,-1.5000000,0.0000000 0.0000000,-1.5000000,0.0000000 "
       "h=3.0000000 mode=1 c=0"},
      {0, "CIRCLE 0.0000000,0.0000000,0.0000000 0.1250000 c=0",
       "ATTDEF TAGNUMBER TAGNUMBER 输入标记编号 -0.4062500,-0.0468750,0.0000000 0.0000000,-0.0468750,0.0000000 "
       "h=0.0937500 mode=1 c=0"},
  };
  for (const Case& c : cases) {
    HxEdTestHost host;
    host.database()->setMEASUREMENT(OdInt16(c.measurement));
    ASSERT_FALSE(getPredefBlockId(2).isNull());
    std::vector<std::string> d = describe(host.database(), L"_TagCircle");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].substr(0, c.circle.size()), c.circle);
    EXPECT_EQ(d[1], c.tag);
  }
}

TEST(PredefBlocks, EachBlockOnceAndNumberSixIsNone) {
  HxEdTestHost host;
  host.database()->setMEASUREMENT(0);
  for (unsigned n = 0; n < 6; ++n) {
    OdDbObjectId id = getPredefBlockId(n);
    ASSERT_FALSE(id.isNull()) << n;
    EXPECT_EQ(getPredefBlockId(n), id);
  }
  EXPECT_TRUE(getPredefBlockId(6).isNull());
  std::vector<std::string> slot = describe(host.database(), L"_TagSlot");
  ASSERT_EQ(slot.size(), 5u);
  EXPECT_EQ(slot[0].rfind("ARC -0.1250000,0.0000000,0.0000000 0.1250000 1.5707963 4.7123890 ", 0), 0u) << slot[0];
  std::vector<std::string> detail = describe(host.database(), L"_DetailCallout");
  ASSERT_EQ(detail.size(), 4u);
  EXPECT_EQ(detail[2].rfind("ATTDEF 视图编号 视图编号 输入视图编号 -0.1406250,0.0208333", 0), 0u) << detail[2];
  std::vector<std::string> hex = describe(host.database(), L"_TagHexagon");
  ASSERT_EQ(hex.size(), 2u);
  EXPECT_EQ(hex[0].rfind("PLINE 1 w=0.0000000 -0.1443380,0.0000000,0.0000000/", 0), 0u) << hex[0];
}

TEST(StockBlocks, SurviveADxfRoundTrip) {
  fs::path dir = fs::temp_directory_path() / "draftwork_stock_blocks";
  fs::create_directories(dir);
  fs::path file = dir / "blocks.dxf";
  std::map<OdString, std::vector<std::string>> before;
  std::vector<OdString> names;
  {
    HxEdTestHost host;
    host.database()->setMEASUREMENT(1);
    for (int n = 1; n <= 19; ++n) {
      getStockArrowBlockId(n);
      names.push_back(stockArrowBlockName(n));
    }
    for (unsigned n = 0; n < 6; ++n) {
      getPredefBlockId(n);
      names.push_back(predefBlockName(n));
    }
    for (const OdString& n : names) before[n] = describe(host.database(), n);
    ASSERT_EQ(host.database()->writeFile(OdString(file.wstring()), OdDb::kDxf), eOk);
  }
  {
    HxEdTestHost host(file.wstring().c_str());
    ASSERT_FALSE(host.failed());
    for (const OdString& n : names) EXPECT_EQ(describe(host.database(), n), before[n]) << n.utf8();
  }
  // The independent reader opens it cleanly and finds the same geometry.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ezdxf";
  std::string cmd = std::string("/usr/bin/python3 ") + HX_TEST_SOURCE_DIR + "/framework/tests/tools/dump_blocks.py '" +
                    file.string() + "' _Closed _Dot _Integral _None _TagHexagon _DetailCallout";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  EXPECT_EQ(pclose(p), 0) << out;
  EXPECT_NE(out.find("AUDIT 0"), std::string::npos) << out;
  EXPECT_NE(out.find("BLOCK _Closed 4"), std::string::npos) << out;
  EXPECT_NE(out.find("LINE -1.0000000,0.1667000,0.0000000 0.0000000,0.0000000,0.0000000 layer=0 color=0 lt=ByBlock lw=-2"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("BLOCK _None 0"), std::string::npos) << out;
  EXPECT_NE(out.find("ARC 0.4449000,-0.0913000,0.0000000 0.4542000 102.0000"), std::string::npos) << out;
  EXPECT_NE(out.find("LWPOLYLINE 1 0.5000000 -0.2500000,0.0000000,"), std::string::npos)
      << out;
  EXPECT_NE(out.find("LWPOLYLINE 1 0.0000000 -4.6188000,0.0000000"), std::string::npos) << out;
  EXPECT_NE(out.find("ATTDEF TAGNUMBER"), std::string::npos) << out;
  EXPECT_NE(out.find("ATTDEF 视图编号 视图编号 输入视图编号 -4.5000000,1.0000000,0.0000000 0.0000000,1.0000000,0.0000000 1 3.0000000"),
            std::string::npos)
      << out;
}

}  // namespace
