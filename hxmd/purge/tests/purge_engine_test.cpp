// The purge engine on drawings built here: what it offers of each kind,
// what it erases, and -PURGE and purgeAll around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbGroup.h"
#include "DbLSComponents.h"
#include "DbLayerTable.h"
#include "DbLayout.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbMlineStyle.h"
#include "DbSymbolTable.h"
#include "DbRegAppTable.h"
#include "DbText.h"
#include "DbXrecord.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"
#include "hxmdPurgeEngine.h"

namespace {

class PurgeEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    db = host.database();
  }
  void TearDown() override { hxmdUnloadStep(); }

  OdDbObjectId addLayer(const wchar_t* name, bool locked = false) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
    layer->setName(name);
    if (locked) layer->setIsLocked(true);
    OdDbSymbolTablePtr table = db->getLayerTable(OdDb::kForWrite);
    return table->add(layer.get());
  }
  OdDbObjectId addBlock(const wchar_t* name) {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    OdDbSymbolTablePtr table = db->getBlockTable(OdDb::kForWrite);
    return table->add(block.get());
  }
  OdDbObjectId append(const OdDbObjectId& blockId, OdDbEntity* entity) {
    OdDbBlockTableRecordPtr block = blockId.safeOpenObject(OdDb::kForWrite);
    return block->appendOdDbEntity(entity);
  }
  OdDbObjectId line(const OdDbObjectId& space, double length, const OdDbObjectId& layer = OdDbObjectId()) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setDatabaseDefaults(db);
    l->setStartPoint(OdGePoint3d(1, 1, 0));
    l->setEndPoint(OdGePoint3d(1 + length, 1, 0));
    if (!layer.isNull()) l->setLayer(layer);
    return append(space, l.get());
  }
  OdDbObjectId text(const wchar_t* value, const OdDbObjectId& layer = OdDbObjectId()) {
    OdDbTextPtr t = OdDbText::createObject();
    t->setDatabaseDefaults(db);
    t->setTextString(value);
    if (!layer.isNull()) t->setLayer(layer);
    return append(db->getModelSpaceId(), t.get());
  }
  OdDbObjectId mtext(const wchar_t* value) {
    OdDbMTextPtr t = OdDbMText::createObject();
    t->setDatabaseDefaults(db);
    t->setContents(value);
    return append(db->getModelSpaceId(), t.get());
  }
  OdDbObjectId group(const wchar_t* name, const OdDbObjectIdArray& members) {
    OdDbDictionaryPtr dict = db->getGroupDictionaryId(true).safeOpenObject(OdDb::kForWrite);
    OdDbGroupPtr g = OdDbGroup::createObject();
    OdDbObjectId id = dict->setAt(name, g.get());
    for (const auto& m : members) g->append(m);
    return id;
  }
  // The names the engine offers as purgeable, in its list order.
  std::vector<std::wstring> purgeable(HxadPurgeEngine& engine, int kind) {
    std::vector<std::wstring> names;
    for (PurgeItem* item : engine.purgeable())
      if (item->kind == kind) names.push_back(item->name.c_str());
    return names;
  }
  bool exists(const OdDbObjectId& id) { return !id.isNull() && !id.isErased(); }
  HxEdRunResult dashPurge(const std::vector<std::wstring>& answers) { return host.run(L"-PURGE", answers); }
  static bool has(const HxEdRunResult& r, const std::wstring& text) {
    return r.transcript.find(text) != std::wstring::npos;
  }

  HxEdTestHost host;
  OdDbDatabase* db = nullptr;
};

TEST_F(PurgeEngine, KindsKeywordsAndWildcards) {
  struct Case {
    int kind;
    bool known;
    const wchar_t* keyword;
  } cases[] = {{0, true, L"ZERO"},     {2, true, L"BLOCKS"}, {11, true, L"REGAPPS"},
               {15, true, L"GROUPS"},  {16, false, L""},     {-1, false, L""}};
  for (const Case& c : cases) {
    OdString keyword, name;
    EXPECT_EQ(purgeKindKeyword(c.kind, keyword), c.known) << c.kind;
    EXPECT_EQ(purgeKindDisplayName(c.kind, name), c.known) << c.kind;
    if (c.known) {
      EXPECT_EQ(keyword, OdString(c.keyword));
    }
  }
  for (const wchar_t* p : {L"A*", L"A#1", L"A.B", L"A,B", L"`A", L"[AB]"}) EXPECT_TRUE(purgeHasWildcard(p));
  EXPECT_FALSE(purgeHasWildcard(L"PLAIN_NAME"));
  EXPECT_EQ(purgeExactPattern(L"A#1"), OdString(L"A`#1"));
}

TEST_F(PurgeEngine, ZeroLengthAndEmptyTextOfModelSpaceAndTheCurrentLayoutOnly) {
  OdDbObjectId locked = addLayer(L"LOCKED", true);
  OdDbObjectId zero = line(db->getModelSpaceId(), 0);
  OdDbObjectId lineOnLocked = line(db->getModelSpaceId(), 0, locked);
  OdDbObjectId longer = line(db->getModelSpaceId(), 5);
  OdDbObjectId spaces = text(L"   ");
  OdDbObjectId letterP = mtext(L"P");
  OdDbObjectId breaks = mtext(L" \\P \\P");
  OdDbObjectId textOnLocked = text(L"", locked);
  OdDbObjectId word = text(L" a");
  // A layout that is not current.
  OdDbObjectId other = addBlock(L"*Paper_Space7");
  OdDbObjectId zeroElsewhere = line(other, 0);

  HxadPurgeEngine engine(db, L"ALL", L"*");
  ASSERT_TRUE(engine.collect());
  EXPECT_TRUE(engine.zeroLengthFound());
  EXPECT_TRUE(engine.emptyTextFound());
  std::vector<OdDbObjectId> items;
  for (PurgeItem* item : engine.purgeable())
    if (item->kind <= kPurgeEmptyText) items.push_back(item->id);
  EXPECT_EQ(items, (std::vector<OdDbObjectId>{zero, spaces, breaks}));
  bool confirm = true;
  OdDbObjectIdArray skipped;
  // Zero-length geometry and empty text go without a question.
  ASSERT_TRUE(engine.purgeByKeyword(L"", nullptr, confirm, true, true, skipped, nullptr));
  EXPECT_TRUE(confirm);
  for (const OdDbObjectId& gone : {zero, spaces, breaks}) EXPECT_FALSE(exists(gone));
  for (const OdDbObjectId& kept : {lineOnLocked, longer, letterP, textOnLocked, word, zeroElsewhere})
    EXPECT_TRUE(exists(kept));
  EXPECT_FALSE(engine.zeroLengthFound());
}

TEST_F(PurgeEngine, NamedKindsAndWhatTheDatabaseHoldsOn) {
  OdDbObjectId used = addLayer(L"USED");
  addLayer(L"B_UNUSED");
  addLayer(L"A_UNUSED");
  line(db->getModelSpaceId(), 3, used);
  OdDbObjectId outer = addBlock(L"OUTER");
  OdDbObjectId inner = addBlock(L"INNER");
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setDatabaseDefaults(db);
  ref->setBlockTableRecord(inner);
  append(outer, ref.get());
  OdDbObjectId empty = group(L"EMPTYGROUP", {});
  OdDbObjectId full = group(L"FULLGROUP", {line(db->getModelSpaceId(), 2)});
  db->newRegApp(L"MYAPP");

  HxadPurgeEngine engine(db, L"ALL", L"*");
  ASSERT_TRUE(engine.collect());
  // Named items come in the order their table lists them (last first in the list).
  EXPECT_EQ(purgeable(engine, kPurgeLayers), (std::vector<std::wstring>{L"A_UNUSED", L"B_UNUSED"}));
  EXPECT_EQ(purgeable(engine, kPurgeBlocks), (std::vector<std::wstring>{L"OUTER"}));
  EXPECT_EQ(purgeable(engine, kPurgeGroups), (std::vector<std::wstring>{L"EMPTYGROUP"}));
  // All never takes registered applications.
  EXPECT_TRUE(purgeable(engine, kPurgeRegApps).empty());
  // The standard records stay.
  EXPECT_TRUE(purgeable(engine, kPurgeTextStyles).empty());
  EXPECT_TRUE(purgeable(engine, kPurgeLinetypes).empty());

  // Purging the outer block leaves the inner one unreferenced for the next
  // pass.
  bool confirm = false;
  OdDbObjectIdArray skipped;
  ASSERT_TRUE(engine.purgeByKeyword(L"All", L"*", confirm, true, false, skipped, nullptr));
  EXPECT_FALSE(exists(outer));
  EXPECT_TRUE(exists(inner));
  EXPECT_FALSE(exists(empty));
  EXPECT_TRUE(exists(full));
  EXPECT_TRUE(exists(used));
  ASSERT_TRUE(engine.collect());
  EXPECT_EQ(purgeable(engine, kPurgeBlocks), (std::vector<std::wstring>{L"INNER"}));

  HxadPurgeEngine apps(db, L"REGAPPS", L"*");
  ASSERT_TRUE(apps.collect());
  EXPECT_EQ(purgeable(apps, kPurgeRegApps), (std::vector<std::wstring>{L"MYAPP"}));
}

TEST_F(PurgeEngine, ExactNamesAndPatterns) {
  addLayer(L"A#1");
  addLayer(L"A11");
  addLayer(L"TEMP1");
  HxadPurgeEngine engine(db, L"LAYERS", L"*");
  ASSERT_TRUE(engine.collect());
  bool confirm = false;
  OdDbObjectIdArray skipped;
  // The exact form of a name with wildcard characters matches that name.
  ASSERT_TRUE(engine.purgeKind(kPurgeLayers, purgeExactPattern(L"A#1").c_str(), confirm, true, skipped, nullptr));
  OdDbSymbolTablePtr layers = db->getLayerTable();
  EXPECT_FALSE(layers->has(L"A#1"));
  EXPECT_TRUE(layers->has(L"A11"));
  // A plain name is looked up without a walk; a missing one gives nothing.
  HxadPurgeEngine exact(db, L"LAYERS", L"temp1");
  ASSERT_TRUE(exact.collect());
  EXPECT_EQ(purgeable(exact, kPurgeLayers), (std::vector<std::wstring>{L"temp1"}));
  HxadPurgeEngine missing(db, L"LAYERS", L"NOSUCH");
  ASSERT_TRUE(missing.collect());
  EXPECT_TRUE(missing.purgeable().isEmpty());
  EXPECT_TRUE(missing.notPurgeable().isEmpty());
}

TEST_F(PurgeEngine, OrphanedDgnComponentsAndTheirBlocks) {
  HxadPurgeEngine none(db, L"Orphaned", L"");
  EXPECT_EQ(none.purgeOrphanedDgnData(), 0);

  OdDbObjectId symbolBlock = addBlock(L"DGNSYMBOL");
  OdDbObjectId usedBlock = addBlock(L"DGNUSED");
  OdDbObjectId dictId = oddbDgnLSGetComponentsDictionaryId(db, true);
  OdDbObjectId orphanId, keptId;
  {
    OdDbDictionaryPtr dict = dictId.safeOpenObject(OdDb::kForWrite);
    OdDbLSSymbolComponentPtr orphan = OdDbLSSymbolComponent::createObject();
    orphanId = dict->setAt(L"ORPHAN", orphan.get());
    orphan->setBlockTableRecord(symbolBlock);
    OdDbLSSymbolComponentPtr kept = OdDbLSSymbolComponent::createObject();
    keptId = dict->setAt(L"KEPT", kept.get());
    kept->setBlockTableRecord(usedBlock);
  }
  {
    // What uses the second component: an extended record that points to it.
    OdDbDictionaryPtr nod = db->getNamedObjectsDictionary(OdDb::kForWrite);
    OdDbXrecordPtr user = OdDbXrecord::createObject();
    nod->setAt(L"DGN_USER", user.get());
    OdDbDxfItemArray items(1);
    items[0].code = 340;
    items[0].kind = OdDbDxfItem::kId;
    items[0].id = keptId;
    user->setItems(items);
  }
  HxadPurgeEngine engine(db, L"Orphaned", L"");
  // The orphaned component and the block only it drew.
  EXPECT_EQ(engine.purgeOrphanedDgnData(), 2);
  EXPECT_FALSE(exists(orphanId));
  EXPECT_FALSE(exists(symbolBlock));
  EXPECT_TRUE(exists(keptId));
  EXPECT_TRUE(exists(usedBlock));
  EXPECT_TRUE(exists(dictId));
  // Nothing left to do the second time.
  EXPECT_EQ(engine.purgeOrphanedDgnData(), 0);
  HxEdRunResult r = dashPurge({L"O"});
  EXPECT_TRUE(has(r, L"No Orphaned data found.")) << OdString(r.transcript.c_str()).utf8();
}

TEST_F(PurgeEngine, DashPurgeByKindPatternAndConfirmation) {
  addLayer(L"TEMP1");
  OdDbObjectId temp2 = addLayer(L"TEMP2");
  addLayer(L"KEEP");
  // TEMP3 is used only by a block nobody inserts: a second pass finds it.
  OdDbObjectId temp3 = addLayer(L"TEMP3");
  OdDbObjectId holder = addBlock(L"HOLDER");
  line(holder, 2, temp3);
  line(db->getModelSpaceId(), 4, temp2);

  HxEdRunResult r = dashPurge({L"LA", L"TEMP*", L"N"});
  EXPECT_TRUE(has(r, L"Deleting 图层\"TEMP1\".")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_TRUE(has(r, L"已删除 1 个图层。"));
  OdDbSymbolTablePtr layers = db->getLayerTable();
  EXPECT_FALSE(layers->has(L"TEMP1"));
  EXPECT_TRUE(layers->has(L"TEMP2"));
  EXPECT_TRUE(layers->has(L"KEEP"));
  EXPECT_TRUE(layers->has(L"TEMP3"));

  // Blocks, then layers again: the block's layer became unreferenced.
  r = dashPurge({L"B", L"", L"N"});
  EXPECT_TRUE(has(r, L"Deleting 块\"HOLDER\"."));
  r = dashPurge({L"LA", L"TEMP*", L"N"});
  EXPECT_TRUE(has(r, L"Deleting 图层\"TEMP3\".")) << OdString(r.transcript.c_str()).utf8();

  // With confirmation: asked for each, Enter is No, and no summary.
  r = dashPurge({L"LA", L"", L"", L"", L"^C"});
  EXPECT_TRUE(has(r, L"清理图层 \"KEEP\"? <N>")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(has(r, L"已删除"));
  EXPECT_TRUE(layers->has(L"KEEP"));
  r = dashPurge({L"LA", L"", L"Y", L"Y"});
  EXPECT_FALSE(layers->has(L"KEEP")) << OdString(r.transcript.c_str()).utf8();

  // Nothing to purge of a kind: said so.
  r = dashPurge({L"LA", L"*", L"N"});
  EXPECT_TRUE(has(r, L"找不到未参照的图层。"));
  // Zero when there is none: nothing printed; Enter at the first prompt
  // does nothing.
  r = dashPurge({L"Z"});
  EXPECT_FALSE(has(r, L"零长度"));
  r = dashPurge({L""});
  EXPECT_FALSE(r.inputRanOut);
}

TEST_F(PurgeEngine, DashPurgeAllReportsEveryKindAndKeepsRegisteredApplications) {
  db->newRegApp(L"MYAPP");
  line(db->getModelSpaceId(), 0);
  HxEdRunResult r = dashPurge({L"A", L"", L"N"});
  EXPECT_TRUE(has(r, L"已删除 1 个零长度几何对象。")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_TRUE(has(r, L"找不到未参照的注册应用程序。"));
  EXPECT_TRUE(has(r, L"找不到未参照的组。"));
  EXPECT_TRUE(db->getRegAppTable()->has(L"MYAPP"));
  r = dashPurge({L"R", L"", L"N"});
  EXPECT_FALSE(db->getRegAppTable()->has(L"MYAPP")) << OdString(r.transcript.c_str()).utf8();
}

TEST_F(PurgeEngine, PurgeAllWithoutQuestions) {
  addLayer(L"GONE");
  EXPECT_TRUE(purgeAll(db));
  EXPECT_FALSE(db->getLayerTable()->has(L"GONE"));
  // Nothing left to purge is still a success.
  EXPECT_TRUE(purgeAll(db));
}

}  // namespace
