// Extension records, block names, posting to named blocks and the
// entities of a layer, on the current drawing of the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ClmHxxDBManger.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayerTable.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbXrecord.h"
#include "HxEdTestHost.h"
#include "HxXrecord.h"
#include "LayerTools.h"
#include "hxed.h"

namespace {

class DrawingTest : public ::testing::Test {
 protected:
  OdDbDatabase* db() const { return host.database(); }
  OdDbObjectId addTo(const OdDbObjectId& owner, OdDbEntityPtr entity, const OdDbObjectId& layer = OdDbObjectId()) {
    if (!layer.isNull()) entity->setLayer(layer);
    OdDbBlockTableRecordPtr btr = owner.safeOpenObject(OdDb::kForWrite);
    return btr->appendOdDbEntity(entity);
  }
  OdDbObjectId addLine(const OdDbObjectId& owner, const OdDbObjectId& layer = OdDbObjectId()) {
    OdDbLinePtr line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(1, 1, 0));
    return addTo(owner, line, layer);
  }
  OdDbObjectId addBlock(const wchar_t* name) {
    OdDbBlockTablePtr table = db()->getBlockTable(OdDb::kForWrite);
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
    btr->setName(name);
    return table->add(btr);
  }
  OdDbObjectId addLayer(const wchar_t* name) {
    OdDbLayerTablePtr table = db()->getLayerTable(OdDb::kForWrite);
    OdDbLayerTableRecordPtr rec = OdDbLayerTableRecord::createObject();
    rec->setName(name);
    return table->add(rec);
  }
  HxEdTestHost host;
};

// ---- drawing-wide records

TEST_F(DrawingTest, DictionaryRecordsAreWrittenReadEmptiedAndRemoved) {
  resbuf* data = odutNewRbList(1, L"alpha", 40, 2.5, 70, 7, 0);
  ASSERT_TRUE(hxSetDictionaryXRecordInfo(db(), L"MYAPP", L"SETTINGS", *data));
  odutRelRb(data);
  resbuf* read = nullptr;
  ASSERT_TRUE(hxGetResbufInDictionaryXRecord(db(), L"MYAPP", L"SETTINGS", &read));
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->resval.rstring, L"alpha");
  EXPECT_DOUBLE_EQ(read->rbnext->resval.rreal, 2.5);
  EXPECT_EQ(read->rbnext->rbnext->resval.rint, 7);
  odutRelRb(read);

  EXPECT_TRUE(hxDeleteXrecordPart(db(), L"MYAPP", L"SETTINGS"));  // the name stays, without data
  read = reinterpret_cast<resbuf*>(1);
  EXPECT_TRUE(hxGetResbufInDictionaryXRecord(db(), L"MYAPP", L"SETTINGS", &read));
  EXPECT_EQ(read, nullptr);
  EXPECT_TRUE(hxDeleteXrecordAll(db(), L"MYAPP", L"SETTINGS"));
  EXPECT_FALSE(hxGetResbufInDictionaryXRecord(db(), L"MYAPP", L"SETTINGS", &read));
  EXPECT_FALSE(hxDeleteXrecordAll(db(), L"MYAPP", L"SETTINGS"));
  EXPECT_FALSE(hxDeleteXrecordPart(db(), L"MYAPP", L"SETTINGS"));

  resbuf* one = odutNewRbList(1, L"x", 0);
  hxSetDictionaryXRecordInfo(db(), L"MYAPP", L"A", *one);
  hxSetDictionaryXRecordInfo(db(), L"MYAPP", L"B", *one);
  odutRelRb(one);
  EXPECT_TRUE(hxDeleteDictPart(db(), L"MYAPP"));
  OdDbDictionaryPtr nod = db()->getNamedObjectsDictionary();
  OdDbDictionaryPtr mine = nod->getAt(L"MYAPP", OdDb::kForRead);
  ASSERT_FALSE(mine.isNull());
  EXPECT_EQ(mine->numEntries(), 0u);
  mine = nullptr;
  nod = nullptr;
  EXPECT_TRUE(hxDeleteDictAll(db(), L"MYAPP"));
  EXPECT_FALSE(hxDeleteDictAll(db(), L"MYAPP"));
  EXPECT_TRUE(hxDeleteDictPart(db(), L"NOSUCHDICT"));
  EXPECT_FALSE(hxDeleteDictPart(nullptr, L"MYAPP"));
}

// ---- per-object records

TEST_F(DrawingTest, ObjectValuesOfEveryKindRoundTrip) {
  OdDbObjectId id = addLine(db()->getModelSpaceId());
  OdDbObjectPtr line = id.safeOpenObject(OdDb::kForWrite);
  double real = 2.5;
  ASSERT_TRUE(hxSetXRecordDataToObj(line, L"MyRec", 40, &real));  // makes the dictionary and the record
  EXPECT_FALSE(line->extensionDictionary().isNull());
  int32_t i32 = -70000;
  int16_t i16 = -12;
  double point[3] = {1, 2, 3};
  const wchar_t* text = L"标注";
  EXPECT_TRUE(hxSetXRecordDataToObj(line, L"MyRec", 90, &i32));
  EXPECT_TRUE(hxSetXRecordDataToObj(line, L"MyRec", 70, &i16));
  EXPECT_TRUE(hxSetXRecordDataToObj(line, L"MyRec", 10, point));
  EXPECT_TRUE(hxSetXRecordDataToObj(line, L"MyRec", 1, const_cast<wchar_t*>(text)));
  EXPECT_TRUE(hxSetXRecordDataToObj(line, L"MyRec", 330, &i32));  // a type not handled: nothing written

  double realOut = 0;
  EXPECT_TRUE(hxGetXRecordDataFromObj(line, L"myrec", 40, &realOut));
  EXPECT_DOUBLE_EQ(realOut, 2.5);
  int32_t i32Out = 0;
  EXPECT_TRUE(hxGetXRecordDataFromObj(line, L"MYREC", 90, &i32Out));
  EXPECT_EQ(i32Out, -70000);
  // A 16-bit value comes back as 16 bits: the bytes after it stay.
  unsigned char raw[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  EXPECT_TRUE(hxGetXRecordDataFromObj(line, L"MyRec", 70, raw));
  int16_t i16Out;
  std::memcpy(&i16Out, raw, 2);
  EXPECT_EQ(i16Out, -12);
  EXPECT_EQ(raw[2], 0xAA);
  EXPECT_EQ(raw[3], 0xAA);
  double pointOut[3] = {0, 0, 0};
  EXPECT_TRUE(hxGetXRecordDataFromObj(line, L"MyRec", 10, pointOut));
  EXPECT_EQ(pointOut[2], 3.0);
  wchar_t textOut[8] = L"";
  EXPECT_TRUE(hxGetXRecordDataFromObj(line, L"MyRec", 1, textOut, 8));
  EXPECT_STREQ(textOut, L"标注");
  wchar_t tooSmall[2] = {L'k', L'k'};
  EXPECT_FALSE(hxGetXRecordDataFromObj(line, L"MyRec", 1, tooSmall, 2));  // does not fit: untouched
  EXPECT_EQ(tooSmall[0], L'k');
  EXPECT_FALSE(hxGetXRecordDataFromObj(line, L"MyRec", 1, textOut));  // no size given for a text
  EXPECT_FALSE(hxGetXRecordDataFromObj(line, L"MyRec", 41, &realOut));
  EXPECT_FALSE(hxGetXRecordDataFromObj(line, L"Other", 40, &realOut));
  EXPECT_FALSE(hxGetXRecordDataFromObj(line, L"MyRec", 330, &i32Out));

  // A second write of a code replaces its value in place.
  real = 4.0;
  EXPECT_TRUE(hxSetXRecordDataToObj(line, L"MyRec", 40, &real));
  resbuf* chain = nullptr;
  ASSERT_TRUE(hxGetXRecordRbFromObj(line, L"MyRec", &chain));
  int count = 0;
  for (resbuf* rb = chain; rb; rb = rb->rbnext) ++count;
  EXPECT_EQ(count, 5);
  EXPECT_EQ(chain->restype, 40);
  EXPECT_DOUBLE_EQ(chain->resval.rreal, 4.0);
  odutRelRb(chain);
}

TEST_F(DrawingTest, ObjectRecordsAreFoundByTrimmedNameWithoutCase) {
  OdDbObjectId id = addLine(db()->getModelSpaceId());
  OdDbObjectPtr line = id.safeOpenObject(OdDb::kForWrite);
  resbuf* data = odutNewRbList(40, 1.25, 0);
  ASSERT_TRUE(hxSetXRecordRbToObj(line, L" MyRec ", data));
  odutRelRb(data);
  double v = 0;
  EXPECT_TRUE(hxGetXRecordDataFromObj(line, L"myrec", 40, &v));
  EXPECT_DOUBLE_EQ(v, 1.25);
  resbuf* chain = nullptr;
  EXPECT_FALSE(hxGetXRecordRbFromObj(nullptr, L"myrec", &chain));
  OdDbObjectId other = addLine(db()->getModelSpaceId());
  EXPECT_FALSE(hxGetXRecordRbFromObj(other.safeOpenObject(), L"myrec", &chain));
}

// ---- block names

TEST_F(DrawingTest, BlockNamesAreTestedWithoutCaseAndNumberedFromZero) {
  addBlock(L"Door");
  addBlock(L"Block0");
  addBlock(L"block1");
  EXPECT_FALSE(isValidBTRName(L"DOOR"));
  EXPECT_TRUE(isValidBTRName(L"Window"));
  wchar_t out[260] = L"";
  EXPECT_TRUE(getValidBTRName(L"Block", out));
  EXPECT_STREQ(out, L"Block2");
  EXPECT_TRUE(getValidBTRName(L"Door", out));
  EXPECT_STREQ(out, L"Door0");  // never the base itself
  wchar_t small[4] = L"abc";
  EXPECT_FALSE(getValidBTRName(L"Block", small, 4));  // "Block2" does not fit
  EXPECT_STREQ(small, L"abc");
  EXPECT_FALSE(getValidBTRName(nullptr, out));
}

TEST_F(DrawingTest, PostingToNamedBlocksAndFormattingWithoutSuppression) {
  addBlock(L"Part");
  ClmHxxDBManger mgr;
  OdDbObjectId id;
  OdDbEntity* entity = OdDbCircle::createObject().detach();
  EXPECT_EQ(mgr.hxxdbAddEntityToDb(id, entity, const_cast<wchar_t*>(L"Part"), nullptr), RTNORM);
  EXPECT_EQ(entity, nullptr);
  EXPECT_EQ(id.openObject()->ownerId(), db()->getBlockTable()->getAt(L"Part", false));

  entity = OdDbCircle::createObject().detach();
  OdDbObjectId none;
  EXPECT_EQ(mgr.hxxdbAddEntityToDb(none, entity, const_cast<wchar_t*>(L"NoSuchBlock"), nullptr), RTERROR);
  EXPECT_EQ(entity, nullptr);  // released
  EXPECT_TRUE(none.isNull());

  OdDbEntity* resident = OdDbEntity::cast(id.openObject(OdDb::kForWrite)).detach();
  OdDbObjectId again;
  EXPECT_EQ(mgr.hxxdbAddEntityToDb(again, resident, nullptr, nullptr), RTNORM);
  EXPECT_EQ(again, id);
  EXPECT_EQ(resident, nullptr);

  hxedSetVarI(L"LUNITS", 2);
  hxedSetVarI(L"LUPREC", 3);
  hxedSetVarI(L"DIMZIN", 8);
  wchar_t buf[32];
  EXPECT_EQ(mgr.hxxdbRToS(1.5, 7, 9, buf, 32), RTNORM);
  EXPECT_STREQ(buf, L"1.500");
  EXPECT_EQ(hxedGetVarI(L"DIMZIN"), 8);
}

// ---- layer tools

TEST_F(DrawingTest, EntitiesOnALayerComeFromEveryBlockOnce) {
  OdDbObjectId walls = addLayer(L"Walls");
  OdDbObjectId ms = db()->getModelSpaceId();
  OdDbObjectId ps = db()->getPaperSpaceId();
  OdDbObjectId inModel = addLine(ms, walls);
  addLine(ms);  // on layer 0
  OdDbObjectId inPaper = addLine(ps, walls);
  OdDbObjectId erased = addLine(ms, walls);
  erased.safeOpenObject(OdDb::kForWrite)->erase();
  OdDbObjectId def = addBlock(L"Win");
  OdDbObjectId inBlock = addLine(def, walls);
  for (int i = 0; i < 3; ++i) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(def);
    addTo(ms, ref, i == 0 ? walls : OdDbObjectId());
  }
  OdDbObjectIdArray ids;
  ids.append(inModel);  // kept in front; found again later
  ASSERT_TRUE(LayerTools::getEntsOnLayer(walls, ids));
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids[0], inModel);
  EXPECT_TRUE(ids.contains(inPaper));
  EXPECT_TRUE(ids.contains(inBlock));
  EXPECT_FALSE(ids.contains(erased));
  int models = 0;
  for (const OdDbObjectId& i : ids) models += i == inModel;
  EXPECT_EQ(models, 2);

  OdDbObjectIdArray none;
  EXPECT_TRUE(LayerTools::getEntsOnLayer(addLayer(L"Empty"), none));
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(LayerTools::getEntsOnLayer(OdDbObjectId(), none));
  EXPECT_TRUE(none.isEmpty());
}

}  // namespace
