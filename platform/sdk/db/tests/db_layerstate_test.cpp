// Named layer states: save, restore by mask, rename, delete, descriptions,
// the last-restored mark, layers of a state, layer-state files, and the
// states surviving a save and reopen of the drawing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayerStateManager.h"
#include "DbLayerTableRecord.h"
#include "DbLinetypeTable.h"

namespace fs = std::filesystem;

namespace {

using LSM = OdDbLayerStateManager;

fs::path workDir() {
  fs::path d = fs::path(::testing::TempDir()) / "td_db_layerstates";
  fs::create_directories(d);
  return d;
}

class LayerStates : public ::testing::Test {
 protected:
  void SetUp() override {
    db = OdDbDatabasePtr(new OdDbDatabase(true));
    walls = addLayer(L"WALLS", 3);
    doors = addLayer(L"DOORS", 5);
    lsm = db->getLayerStateManager();
  }
  OdDbObjectId addLayer(const wchar_t* name, int color) {
    OdDbLayerTablePtr t = db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(name);
    OdCmColor c;
    c.setColorIndex(OdInt16(color));
    l->setColor(c);
    return t->add(l);
  }
  OdDbLayerTableRecordPtr layer(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
    return id.safeOpenObject(mode);
  }
  // Turns WALLS off, gives it colour 1 and locks DOORS.
  void changeLayers() {
    OdCmColor red;
    red.setColorIndex(1);
    layer(walls, OdDb::kForWrite)->setIsOff(true);
    layer(walls, OdDb::kForWrite)->setColor(red);
    layer(doors, OdDb::kForWrite)->setIsLocked(true);
  }

  OdDbDatabasePtr db;
  OdDbObjectId walls, doors;
  LSM* lsm = nullptr;
};

TEST_F(LayerStates, TheDatabaseOwnsOneManager) {
  ASSERT_NE(lsm, nullptr);
  EXPECT_EQ(lsm, db->getLayerStateManager());
  EXPECT_EQ(lsm->getDatabase(), db.get());
  EXPECT_TRUE(lsm->layerStatesDictionaryId(false).isNull());
}

TEST_F(LayerStates, StatesLiveInTheLayerTablesExtensionDictionary) {
  ASSERT_EQ(lsm->saveLayerState(L"S1", LSM::kAll), eOk);
  OdDbObjectPtr table = db->getLayerTableId().safeOpenObject();
  OdDbDictionaryPtr ext = table->extensionDictionary().safeOpenObject();
  OdDbObjectId statesId = ext->getAt(L"ACAD_LAYERSTATES");
  EXPECT_EQ(statesId, lsm->layerStatesDictionaryId(false));
  OdDbDictionaryPtr states = statesId.safeOpenObject();
  EXPECT_TRUE(states->has(L"S1"));
}

TEST_F(LayerStates, RestoreAppliesOnlyTheMaskedProperties) {
  struct Case {
    const char* name;
    OdUInt32 savedMask;
    OdUInt32 restoreMask;
    bool wallsOff, doorsLocked;
    int wallsColor;
  } cases[] = {
      {"everything", LSM::kAll, LSM::kStoredMask, false, false, 3},
      {"on/off only", LSM::kOn, LSM::kStoredMask, false, true, 1},
      {"client narrows", LSM::kAll, LSM::kColor | LSM::kLocked, true, false, 3},
      {"state narrows the client", LSM::kOn, LSM::kColor, true, true, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    ASSERT_EQ(lsm->saveLayerState(L"S", c.savedMask), eOk) << c.name;
    changeLayers();
    ASSERT_EQ(lsm->restoreLayerState(L"S", OdDbObjectId::kNull, 0, c.restoreMask), eOk) << c.name;
    EXPECT_EQ(layer(walls)->isOff(), c.wallsOff) << c.name;
    EXPECT_EQ(layer(doors)->isLocked(), c.doorsLocked) << c.name;
    EXPECT_EQ(layer(walls)->color().colorIndex(), c.wallsColor) << c.name;
  }
}

TEST_F(LayerStates, RestoreFlagsActOnLayersNotInTheState) {
  ASSERT_EQ(lsm->saveLayerState(L"S", LSM::kAll), eOk);
  OdDbObjectId later = addLayer(L"LATER", 2);
  ASSERT_EQ(lsm->restoreLayerState(L"S", OdDbObjectId::kNull, LSM::kUndefDoNothing), eOk);
  EXPECT_FALSE(layer(later)->isOff());
  ASSERT_EQ(lsm->restoreLayerState(L"S", OdDbObjectId::kNull, LSM::kUndefTurnOff), eOk);
  EXPECT_TRUE(layer(later)->isOff());
  EXPECT_FALSE(layer(walls)->isOff());
}

TEST_F(LayerStates, NamesRenameDeleteAndDescriptions) {
  ASSERT_EQ(lsm->saveLayerState(L"A", LSM::kAll), eOk);
  ASSERT_EQ(lsm->saveLayerState(L"B", LSM::kAll), eOk);
  EXPECT_EQ(lsm->saveLayerState(L"a", LSM::kAll), eDuplicateKey);
  EXPECT_EQ(lsm->saveLayerState(L"", LSM::kAll), eInvalidInput);
  ASSERT_EQ(lsm->setLayerStateMask(L"B", LSM::kAll | LSM::kStateIsHidden), eOk);
  OdStringArray names;
  lsm->getLayerStateNames(names, true, true);
  EXPECT_EQ(names.size(), 2u);
  lsm->getLayerStateNames(names, false, true);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], OdString(L"A"));

  EXPECT_EQ(lsm->renameLayerState(L"A", L"B"), eDuplicateKey);
  EXPECT_EQ(lsm->renameLayerState(L"NONE", L"C"), eKeyNotFound);
  EXPECT_EQ(lsm->renameLayerState(L"A", L"C"), eOk);
  EXPECT_FALSE(lsm->hasLayerState(L"A"));
  EXPECT_TRUE(lsm->hasLayerState(L"c"));

  EXPECT_EQ(lsm->setLayerStateDescription(L"C", L"for plotting"), eOk);
  OdString d;
  EXPECT_EQ(lsm->getLayerStateDescription(L"C", d), eOk);
  EXPECT_EQ(d, OdString(L"for plotting"));
  EXPECT_EQ(lsm->getLayerStateDescription(L"NONE", d), eKeyNotFound);

  EXPECT_EQ(lsm->deleteLayerState(L"C"), eOk);
  EXPECT_EQ(lsm->deleteLayerState(L"C"), eKeyNotFound);
  EXPECT_FALSE(lsm->hasLayerState(L"C"));
}

TEST_F(LayerStates, LastRestoredMarkMovesAndIsKeptInTheMask) {
  OdString name;
  EXPECT_EQ(lsm->getLastRestoredLayerState(name), eKeyNotFound);
  ASSERT_EQ(lsm->saveLayerState(L"A", LSM::kAll), eOk);
  ASSERT_EQ(lsm->saveLayerState(L"B", LSM::kAll), eOk);
  ASSERT_EQ(lsm->restoreLayerState(L"A"), eOk);
  EXPECT_EQ(lsm->getLastRestoredLayerState(), OdString(L"A"));
  ASSERT_EQ(lsm->restoreLayerState(L"B"), eOk);
  EXPECT_EQ(lsm->getLastRestoredLayerState(), OdString(L"B"));
  OdUInt32 a = 0, b = 0;
  lsm->getLayerStateMask(L"A", a);
  lsm->getLayerStateMask(L"B", b);
  EXPECT_EQ(a, OdUInt32(LSM::kAll));
  EXPECT_EQ(b, OdUInt32(LSM::kAll | LSM::kLastRestored));
  EXPECT_EQ(lsm->restoreLayerState(L"NONE"), eKeyNotFound);
}

TEST_F(LayerStates, AddAndRemoveLayersOfAState) {
  ASSERT_EQ(lsm->saveLayerState(L"S", LSM::kAll), eOk);
  OdStringArray names;
  lsm->getLayerStateLayers(names, L"S");
  EXPECT_EQ(names.size(), 3u);  // 0, WALLS, DOORS
  OdStringArray drop;
  drop.append(L"walls");
  ASSERT_EQ(lsm->removeLayerStateLayers(L"S", drop), eOk);
  lsm->getLayerStateLayers(names, L"S");
  EXPECT_EQ(names.size(), 2u);
  lsm->getLayerStateLayers(names, L"S", true);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], OdString(L"WALLS"));

  // Added back with the settings it has now; adding again updates.
  layer(walls, OdDb::kForWrite)->setIsOff(true);
  OdDbObjectIdArray ids;
  ids.append(walls);
  ASSERT_EQ(lsm->addLayerStateLayers(L"S", ids), eOk);
  ASSERT_EQ(lsm->addLayerStateLayers(L"S", ids), eOk);
  lsm->getLayerStateLayers(names, L"S");
  EXPECT_EQ(names.size(), 3u);
  layer(walls, OdDb::kForWrite)->setIsOff(false);
  lsm->restoreLayerState(L"S");
  EXPECT_TRUE(layer(walls)->isOff());
  EXPECT_EQ(lsm->addLayerStateLayers(L"NONE", ids), eKeyNotFound);
}

TEST_F(LayerStates, ExportAndImportAFile) {
  ASSERT_EQ(lsm->saveLayerState(L"PLOT", LSM::kOn | LSM::kColor), eOk);
  lsm->setLayerStateDescription(L"PLOT", L"two\nlines");
  fs::path file = workDir() / "plot.las";
  ASSERT_EQ(lsm->exportLayerState(L"PLOT", OdString(file.string().c_str())), eOk);

  OdDbDatabasePtr other(new OdDbDatabase(true));
  LSM* m = other->getLayerStateManager();
  OdString name;
  ASSERT_EQ(m->importLayerState(OdString(file.string().c_str()), name), eOk);
  EXPECT_EQ(name, OdString(L"PLOT"));
  OdUInt32 mask = 0;
  m->getLayerStateMask(L"PLOT", mask);
  EXPECT_EQ(mask, OdUInt32(LSM::kOn | LSM::kColor));
  OdString d;
  m->getLayerStateDescription(L"PLOT", d);
  EXPECT_EQ(d, OdString(L"two lines"));
  // The layers the drawing lacked were made with the saved settings.
  OdDbLayerTablePtr t = other->getLayerTableId().safeOpenObject();
  ASSERT_TRUE(t->has(L"WALLS"));
  EXPECT_EQ(OdDbLayerTableRecordPtr(t->getAt(L"WALLS"))->color().colorIndex(), 3);
  // A second import names the state it would have made.
  EXPECT_EQ(m->importLayerState(OdString(file.string().c_str()), name), eDuplicateRecordName);
  EXPECT_EQ(name, OdString(L"PLOT"));
}

TEST_F(LayerStates, BadFilesAreRefusedWithAClearResult) {
  struct Case {
    const char* name;
    const char* content;  // null: no file
    OdResult expected;
  } cases[] = {
      {"missing", nullptr, eFileNotFound},
      {"empty", "", eInvalidDxfSection},
      {"not a state file", "0\nSECTION\n0\nEOF\n", eInvalidDxfSection},
      {"odd pair count", "0\nLAYERSTATEDICTIONARY\n0\n", eInvalidDxfSection},
      {"bad number", "0\nLAYERSTATEDICTIONARY\n0\nLAYERSTATE\n1\nX\n91\nmany\n0\nEOF\n", eInvalidDxfSection},
      {"no end", "0\nLAYERSTATEDICTIONARY\n0\nLAYERSTATE\n1\nX\n91\n3\n", eInvalidDxfSection},
      {"no name", "0\nLAYERSTATEDICTIONARY\n0\nLAYERSTATE\n91\n3\n0\nEOF\n", eInvalidDxfSection},
      {"bad code", "0\nLAYERSTATEDICTIONARY\nx\nLAYERSTATE\n0\nEOF\n", eInvalidDxfSection},
      {"bad colour", "0\nLAYERSTATEDICTIONARY\n0\nLAYERSTATE\n1\nX\n8\nL\n62\n999\n0\nEOF\n", eInvalidDxfSection},
  };
  for (const auto& c : cases) {
    fs::path file = workDir() / (std::string(c.name) + ".las");
    fs::remove(file);
    if (c.content) std::ofstream(file, std::ios::binary) << c.content;
    OdString name;
    EXPECT_EQ(lsm->importLayerState(OdString(file.string().c_str()), name), c.expected) << c.name;
  }
  OdStringArray names;
  lsm->getLayerStateNames(names);
  EXPECT_TRUE(names.isEmpty());
}

TEST_F(LayerStates, StatesSurviveSavingAndReopeningTheDrawing) {
  ASSERT_EQ(lsm->saveLayerState(L"KEEP", LSM::kOn | LSM::kFrozen), eOk);
  lsm->setLayerStateDescription(L"KEEP", L"kept");
  lsm->restoreLayerState(L"KEEP");
  fs::path file = workDir() / "states.dxf";
  ASSERT_EQ(db->writeFile(OdString(file.string().c_str()), OdDb::kDxf, OdDb::vAC32), eOk);

  OdDbDatabasePtr back(new OdDbDatabase(false));
  ASSERT_EQ(back->readFile(OdString(file.string().c_str())), eOk);
  LSM* m = back->getLayerStateManager();
  ASSERT_TRUE(m->hasLayerState(L"KEEP"));
  EXPECT_EQ(m->getLastRestoredLayerState(), OdString(L"KEEP"));
  OdString d;
  m->getLayerStateDescription(L"KEEP", d);
  EXPECT_EQ(d, OdString(L"kept"));
  OdStringArray names;
  m->getLayerStateLayers(names, L"KEEP");
  EXPECT_EQ(names.size(), 3u);
  // Restoring in the reopened drawing finds its layers.
  OdDbLayerTablePtr t = back->getLayerTableId().safeOpenObject();
  OdDbObjectId w = t->getAt(L"WALLS", false);
  OdDbLayerTableRecordPtr(w.safeOpenObject(OdDb::kForWrite))->setIsOff(true);
  ASSERT_EQ(m->restoreLayerState(L"KEEP"), eOk);
  EXPECT_FALSE(OdDbLayerTableRecordPtr(w.safeOpenObject())->isOff());

  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) return;
  std::string cmd = "echo '" + file.string() + "' | /usr/bin/python3 " + std::string(HX_TEST_SOURCE_DIR) +
                    "/tests/tools/dxf_check.py audit > " + (workDir() / "audit.txt").string() + " 2>&1";
  std::system(cmd.c_str());
  std::ifstream f(workDir() / "audit.txt");
  std::string line;
  std::getline(f, line);
  EXPECT_EQ(line.rfind("OK ", 0), 0u) << line;
}

}  // namespace
