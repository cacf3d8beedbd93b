#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CLmSystem.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDimStyleTable.h"
#include "DbDimension.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbRegAppTable.h"
#include "DbLine.h"
#include "DbPolyFaceMesh.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "GeCircArc3d.h"
#include "GeLineSeg3d.h"
#include "GeVector3d.h"
#include "HxDbCustomOsnap.h"
#include "Hx3dsReader.h"
#include "HxDbTestFixture.h"
#include "hxdb3ds.h"
#include "hxdbAnnotative.h"
#include "hxdbCurves.h"
#include "hxdbDrawingState.h"
#include "hxdbHostApp.h"
#include "hxdbSupport.h"

namespace {

// ---- custom object snaps

class TestMode : public HxDbCustomOsnapMode {
 public:
  TestMode(const wchar_t* local, const wchar_t* global) : m_local(local), m_global(global) {}
  const OdChar* localModeString() const override { return m_local; }
  const OdChar* globalModeString() const override { return m_global; }
  const OdRxClass* getProtocolClass() const override { return OdDbLine::desc(); }
  HxGiGlyph* glyph() override { return nullptr; }
  const OdChar* tooltipString() const override { return L"tip"; }

 private:
  const wchar_t* m_local;
  const wchar_t* m_global;
};

class FakeHostApp : public HxDbHostApplication {
 public:
  void setCheckSaveVeto(int check) override { switches.push_back(check); }
  int osnapMarkerSize() const override { return 11; }
  void undoRecordStarted(OdDbDatabase*) override { ++undoRecords; }
  std::vector<int> switches;
  int undoRecords = 0;
};

struct HostAppScope {
  FakeHostApp app;
  HostAppScope() { CLmSystem::instance()->registerService(kHxDbHostApplicationService, &app); }
  ~HostAppScope() { CLmSystem::instance()->removeService(kHxDbHostApplicationService); }
};

TEST(CustomOsnap, RegistryOfModes) {
  HxDbCustomOsnapManager* m = hxdbCustomOsnapManager();
  ASSERT_EQ(m, hxdbCustomOsnapManager());
  TestMode a(L"Mitte", L"_Center2"), b(L"Ende", L"_End2");
  int before = hxdbCustomOsnapModeSize();
  ASSERT_EQ(m->addCustomOsnapMode(&a), eOk);
  EXPECT_EQ(m->addCustomOsnapMode(&a), eInvalidIndex);
  ASSERT_EQ(m->addCustomOsnapMode(&b), eOk);
  EXPECT_EQ(hxdbCustomOsnapModeSize(), before + 2);
  EXPECT_FALSE(m->modeIsActive(L"mitte"));
  ASSERT_EQ(m->activateOsnapMode(L"_center2"), eOk);
  EXPECT_TRUE(m->modeIsActive(L"MITTE"));
  EXPECT_EQ(m->activateOsnapMode(L"nothing"), eDuplicateKey);
  ASSERT_EQ(m->deactivateOsnapMode(L"Mitte"), eOk);
  EXPECT_FALSE(m->modeIsActive(L"_Center2"));
  HxDbCustomOsnapMode* found = nullptr;
  EXPECT_EQ(hxdbFindCustomOsnapMode(before, &found), OdDbLine::desc());
  EXPECT_EQ(found, &a);
  found = nullptr;
  EXPECT_EQ(hxdbFindCustomOsnapMode(-1, &found), nullptr);
  EXPECT_EQ(hxdbFindCustomOsnapMode(hxdbCustomOsnapModeSize(), &found), nullptr);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(m->removeCustomOsnapMode(&a), eOk);
  EXPECT_EQ(m->removeCustomOsnapMode(&a), eDuplicateKey);
  EXPECT_EQ(hxdbFindCustomOsnapMode(before, &found), OdDbLine::desc());
  EXPECT_EQ(found, &b);
  EXPECT_EQ(m->removeCustomOsnapMode(&b), eOk);
  EXPECT_EQ(m->osnapGlyphSize(), 6);
  HostAppScope host;
  EXPECT_EQ(m->osnapGlyphSize(), 11);
}

// ---- save-veto guard

TEST(SaveVetoGuard, NestedGuardsSwitchOnceEachWay) {
  { HxDbDisableCheckSaveVeto alone; }  // without a host application: no effect
  HostAppScope host;
  {
    HxDbDisableCheckSaveVeto outer;
    {
      HxDbDisableCheckSaveVeto inner;
      EXPECT_EQ(host.app.switches, std::vector<int>({0}));
    }
    // The inner guard's end does not switch the check back on.
    EXPECT_EQ(host.app.switches, std::vector<int>({0}));
  }
  EXPECT_EQ(host.app.switches, std::vector<int>({0, 1}));
}

TEST(DgnHost, AskedForOnce) {
  EXPECT_EQ(hxdbGetCurrentDgnHost(), nullptr);
  EXPECT_EQ(hxdbGetCurrentDgnHost(), nullptr);
}

// ---- units, colours, support files

TEST(UnitsConversion, UnitlessCountsAsMeters) {
  double f = 0, g = 0;
  ASSERT_EQ(hxdbGetUnitsConversion(OdDb::kUnitsUndefined, OdDb::kUnitsMillimeters, f), eOk);
  ASSERT_EQ(hxdbGetUnitsConversion(OdDb::kUnitsMeters, OdDb::kUnitsMillimeters, g), eOk);
  EXPECT_DOUBLE_EQ(f, g);
  EXPECT_DOUBLE_EQ(f, 1000.0);
  ASSERT_EQ(hxdbGetUnitsConversion(OdDb::kUnitsUndefined, OdDb::kUnitsUndefined, f), eOk);
  EXPECT_DOUBLE_EQ(f, 1.0);
}

struct ColourCase {
  double r, g, b, h, s, l;
};

class Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colours, ConvertBothWays) {
  const ColourCase& c = GetParam();
  OdGeVector3d hsl, rgb;
  hxdbConvertRgbToHsl(OdGeVector3d(c.r, c.g, c.b), hsl);
  EXPECT_NEAR(hsl.x, c.h, 1e-9);
  EXPECT_NEAR(hsl.y, c.s, 1e-9);
  EXPECT_NEAR(hsl.z, c.l, 1e-9);
  hxdbConvertHslToRgb(hsl, rgb);
  EXPECT_NEAR(rgb.x, c.r, 1e-9);
  EXPECT_NEAR(rgb.y, c.g, 1e-9);
  EXPECT_NEAR(rgb.z, c.b, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Samples, Colours,
                         ::testing::Values(ColourCase{1, 0, 0, 0, 1, 0.5}, ColourCase{0.5, 0.5, 0.5, 0, 0, 0.5},
                                           ColourCase{0, 1, 0, 120, 1, 0.5}, ColourCase{0, 0, 1, 240, 1, 0.5},
                                           ColourCase{0.2, 0.4, 0.8, 220, 0.6, 0.5}));

class SupportFiles : public WorkingDbTest {};

TEST_F(SupportFiles, ReportsMissingArgumentsAndFiles) {
  EXPECT_EQ(hxdbLoadMlineStyleFile(nullptr, L"x.mln"), eNullObjectPointer);
  EXPECT_EQ(hxdbLoadMlineStyleFile(L"S", L"/no/such/file.mln"), eFileNotFound);
  EXPECT_EQ(hxdbLoadLineTypeFile(L"DASHED", L"x.lin", nullptr), eNoDatabase);
  dropWorkingDb();
  EXPECT_EQ(hxdbLoadMlineStyleFile(L"S", L"x.mln"), eNoDatabase);
}

TEST_F(SupportFiles, LinetypeFromAFile) {
  std::string path = ::testing::TempDir() + "hxdb_test.lin";
  {
    std::ofstream f(path);
    f << "*HXDASH,Dashes __ __ __\nA,.5,-.25\n";
  }
  ASSERT_EQ(hxdbLoadLineTypeFile(L"HXDASH", OdString(path.c_str()).c_str(), db.get()), eOk);
  EXPECT_TRUE(db->getLinetypeTable()->has(L"HXDASH"));
  std::remove(path.c_str());
}

// ---- drawing state

class DrawingState : public WorkingDbTest {};

TEST_F(DrawingState, ExemptionFlagOnRecords) {
  OdDbLayerTableRecordPtr layer = db->getLayerZeroId().safeOpenObject(OdDb::kForWrite);
  int v = -1;
  EXPECT_FALSE(hxdbGetExemptCheckFlag(layer.get(), v));
  ASSERT_TRUE(hxdbSetExemptCheckFlag(layer.get(), 1));
  EXPECT_TRUE(db->getRegAppTable()->has(L"ACAD_EXEMPT_FROM_CAD_STANDARDS"));
  ASSERT_TRUE(hxdbGetExemptCheckFlag(layer.get(), v));
  EXPECT_EQ(v, 1);
  ASSERT_TRUE(hxdbSetExemptCheckFlag(layer.get(), 3));
  ASSERT_TRUE(hxdbGetExemptCheckFlag(layer.get(), v));
  EXPECT_EQ(v, 3);
  ASSERT_TRUE(hxdbSetExemptCheckFlag(layer.get(), 0));
  EXPECT_FALSE(hxdbGetExemptCheckFlag(layer.get(), v));
  OdDbLinePtr line = OdDbLine::createObject();
  EXPECT_FALSE(hxdbSetExemptCheckFlag(line.get(), 1));
  EXPECT_FALSE(hxdbGetExemptCheckFlag(line.get(), v));
}

TEST_F(DrawingState, ReadOnlyVariables) {
  EXPECT_FALSE(lmdbIsReadOnlySysvar(L"NOSUCHVARIABLE"));
  EXPECT_FALSE(lmdbIsReadOnlySysvar(L"LUNITS"));
  EXPECT_TRUE(lmdbIsReadOnlySysvar(L"DWGNAME"));
  db->setPSTYLEMODE(true);
  EXPECT_TRUE(lmdbIsReadOnlySysvar(L"cplotstyle"));
  db->setPSTYLEMODE(false);
  EXPECT_FALSE(lmdbIsReadOnlySysvar(L"CPLOTSTYLE"));
  EXPECT_FALSE(lmdbIsReadOnlySysvar(L"ANNOTATIVEDWG"));
  OdDbBlockTableRecordPtr ps = db->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbTextPtr paperText = OdDbText::createObject();
  ps->appendOdDbEntity(paperText);
  hxdb::setAnnotative(paperText.get(), true);
  paperText->close();
  EXPECT_FALSE(lmdbIsReadOnlySysvar(L"ANNOTATIVEDWG"));
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbTextPtr text = OdDbText::createObject();
  ms->appendOdDbEntity(text);
  hxdb::setAnnotative(text.get(), true);
  text->close();
  EXPECT_TRUE(lmdbIsReadOnlySysvar(L"AnnotativeDwg"));
}

TEST_F(DrawingState, UndoRecordsFollowUndoctl) {
  HostAppScope host;
  EXPECT_FALSE(lmdbSetUndoRecord(nullptr, L"x"));
  EXPECT_FALSE(lmdbSetUndoRecord(db.get(), nullptr));
  db->setUNDOCTL(0);
  EXPECT_FALSE(lmdbSetUndoRecord(db.get(), L"STEP"));
  EXPECT_EQ(host.app.undoRecords, 0);
  db->setUNDOCTL(1);
  EXPECT_TRUE(lmdbSetUndoRecord(db.get(), L"STEP"));
  EXPECT_EQ(host.app.undoRecords, 1);
  db->startTransaction();
  EXPECT_FALSE(lmdbSetUndoRecord(db.get(), L"STEP"));
  db->endTransaction();
}

TEST_F(DrawingState, CommandEraseList) {
  OdDbObjectIdArray ids, out;
  ids.append(db->getLayerZeroId());
  out.append(db->getModelSpaceId());
  lmdbSetCommandEraseEntity(ids);
  lmdbGetCommandEraseEntity(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], db->getLayerZeroId());
  dropWorkingDb();
  out.clear();
  lmdbGetCommandEraseEntity(out);
  EXPECT_TRUE(out.isEmpty());
}

TEST_F(DrawingState, TextAdjustReachesBlocks) {
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbTextPtr text = OdDbText::createObject();
  text->setTextString(L"abc");
  OdDbObjectIdArray ids;
  ids.append(ms->appendOdDbEntity(text));
  text->close();
  ids.append(db->getModelSpaceId());
  ids.append(db->getLayerZeroId());
  EXPECT_EQ(hxdbForceTextAdjust(ids), eOk);
}

// Right-aligned texts whose start point is stale: after the adjustment the
// start lies left of the alignment point by the text's width. Reaching a
// text through an insert must also reach the blocks that block inserts.
TEST_F(DrawingState, TextAdjustFollowsInsertsIntoNestedBlocks) {
  OdDbBlockTablePtr table = db->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  auto makeBlock = [&](const wchar_t* name) {
    OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::createObject();
    b->setName(name);
    OdDbObjectId id = table->add(b);
    b->close();
    return id;
  };
  auto addText = [&](OdDbObjectId owner, const wchar_t* s) {
    OdDbBlockTableRecordPtr b = owner.safeOpenObject(OdDb::kForWrite);
    OdDbTextPtr t = OdDbText::createObject();
    t->setDatabaseDefaults(db.get());
    t->setTextString(s);
    t->setHeight(2.0);
    t->setHorizontalMode(OdDb::kTextRight);
    t->setPosition(OdGePoint3d(0, 0, 0));
    t->setAlignmentPoint(OdGePoint3d(10, 0, 0));
    OdDbObjectId id = b->appendOdDbEntity(t);
    t->close();
    return id;
  };
  auto addInsert = [&](OdDbObjectId owner, OdDbObjectId block) {
    OdDbBlockTableRecordPtr b = owner.safeOpenObject(OdDb::kForWrite);
    OdDbBlockReferencePtr r = OdDbBlockReference::createObject();
    r->setBlockTableRecord(block);
    OdDbObjectId id = b->appendOdDbEntity(r);
    r->close();
    return id;
  };
  OdDbObjectId outer = makeBlock(L"OUTER"), inner = makeBlock(L"INNER"), other = makeBlock(L"OTHER");
  table->close();
  OdDbObjectId outerText = addText(outer, L"outer");
  OdDbObjectId innerText = addText(inner, L"inner text");
  OdDbObjectId otherText = addText(other, L"other");
  addInsert(outer, inner);
  addInsert(inner, outer);  // a block that shows itself through another must not loop
  OdDbObjectId ref = addInsert(db->getModelSpaceId(), outer);

  OdDbObjectIdArray ids;
  ids.append(ref);
  EXPECT_EQ(hxdbForceTextAdjust(ids), eOk);

  auto start = [](OdDbObjectId id) {
    OdDbTextPtr t = id.safeOpenObject();
    return t->position();
  };
  for (OdDbObjectId id : {outerText, innerText}) {
    OdGePoint3d p = start(id);
    EXPECT_LT(p.x, 10.0 - 1.0);
    EXPECT_GT(std::fabs(p.x), 1e-6);  // moved from the stale start
    EXPECT_NEAR(p.y, 0.0, 1e-9);
  }
  EXPECT_LT(start(innerText).x, start(outerText).x);  // the longer string starts further left
  EXPECT_EQ(start(otherText), OdGePoint3d(0, 0, 0));  // a block no insert shows stays as it was
}

// ---- 3D Studio files

std::vector<uint8_t> chunk(uint16_t id, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> c;
  uint32_t len = uint32_t(body.size() + 6);
  c.push_back(uint8_t(id));
  c.push_back(uint8_t(id >> 8));
  for (int i = 0; i < 4; ++i) c.push_back(uint8_t(len >> (8 * i)));
  c.insert(c.end(), body.begin(), body.end());
  return c;
}

void put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}

void putF(std::vector<uint8_t>& v, float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(b >> (8 * i)));
}

std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<uint8_t> vertexList(const std::vector<std::array<float, 3>>& pts) {
  std::vector<uint8_t> b;
  put16(b, uint16_t(pts.size()));
  for (const auto& p : pts)
    for (float f : p) putF(b, f);
  return chunk(0x4110, b);
}

std::vector<uint8_t> faceList(const std::vector<std::array<uint16_t, 3>>& faces) {
  std::vector<uint8_t> b;
  put16(b, uint16_t(faces.size()));
  for (const auto& f : faces) {
    for (uint16_t i : f) put16(b, i);
    put16(b, 0);
  }
  return chunk(0x4120, b);
}

std::vector<uint8_t> namedObject(const char* name, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> b(name, name + std::strlen(name) + 1);
  b.insert(b.end(), body.begin(), body.end());
  return chunk(0x4000, b);
}

std::vector<uint8_t> file(const std::vector<uint8_t>& top) { return chunk(0x4D4D, top); }

std::vector<uint8_t> cubeFile() {
  std::vector<std::array<float, 3>> v = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                          {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  std::vector<std::array<uint16_t, 3>> f = {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                            {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  return file(chunk(0x3D3D, namedObject("Cube", chunk(0x4100, cat({vertexList(v), faceList(f)})))));
}

TEST(Reader3ds, CubeAndOrder) {
  std::vector<uint8_t> data = cubeFile();
  std::vector<hxdb::Mesh3ds> meshes;
  ASSERT_TRUE(hxdb::read3ds(data.data(), data.size(), meshes));
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].faces.size(), 12u);
  // Two meshes in one object and one in another, in file order.
  auto tri = [](float z) {
    return chunk(0x4100, cat({vertexList({{0, 0, z}, {1, 0, z}, {0, 1, z}}), faceList({{0, 1, 2}})}));
  };
  std::vector<uint8_t> two =
      file(chunk(0x3D3D, cat({namedObject("", cat({tri(1), tri(2)})), namedObject("x", tri(3))})));
  meshes.clear();
  ASSERT_TRUE(hxdb::read3ds(two.data(), two.size(), meshes));
  ASSERT_EQ(meshes.size(), 3u);
  EXPECT_EQ(meshes[2].faces[0][0][2], 3.0);
}

TEST(Reader3ds, EdgeCasesOfTheChunkWalk) {
  std::vector<hxdb::Mesh3ds> meshes;
  std::vector<uint8_t> notMain = chunk(0x1234, {});
  EXPECT_FALSE(hxdb::read3ds(notMain.data(), notMain.size(), meshes));
  std::vector<uint8_t> noEditor = file(chunk(0x0002, {1, 2, 3, 4}));
  EXPECT_TRUE(hxdb::read3ds(noEditor.data(), noEditor.size(), meshes));
  EXPECT_TRUE(meshes.empty());
  std::vector<uint8_t> endFirst = file(cat({chunk(0xFFFF, {}), cubeFile()}));
  EXPECT_TRUE(hxdb::read3ds(endFirst.data(), endFirst.size(), meshes));
  EXPECT_TRUE(meshes.empty());
  // Faces before vertices: none is below a vertex count of 0.
  std::vector<uint8_t> facesFirst = file(chunk(
      0x3D3D, namedObject("o", chunk(0x4100, cat({faceList({{0, 1, 2}}), vertexList({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})})))));
  ASSERT_TRUE(hxdb::read3ds(facesFirst.data(), facesFirst.size(), meshes));
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_TRUE(meshes[0].faces.empty());
  // An index past the vertices leaves that face out.
  std::vector<uint8_t> badIndex = file(chunk(
      0x3D3D, namedObject("o", chunk(0x4100, cat({vertexList({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}),
                                                   faceList({{0, 1, 2}, {0, 1, 3}})})))));
  meshes.clear();
  ASSERT_TRUE(hxdb::read3ds(badIndex.data(), badIndex.size(), meshes));
  EXPECT_EQ(meshes[0].faces.size(), 1u);
}

TEST(Reader3ds, BrokenLengthsAndCountsStayInsideTheData) {
  std::vector<uint8_t> good = cubeFile();
  // Every length field set to every troublesome value; the walk must stay
  // inside the data and end.
  for (size_t at = 2; at + 4 <= good.size(); ++at) {
    for (uint32_t bad : {0u, 1u, 5u, 7u, 0xFFFFu, 0xFFFFFFFFu}) {
      std::vector<uint8_t> d = good;
      for (int i = 0; i < 4; ++i) d[at + i] = uint8_t(bad >> (8 * i));
      std::vector<hxdb::Mesh3ds> meshes;
      hxdb::read3ds(d.data(), d.size(), meshes);
    }
  }
  // A vertex count larger than the chunk holds.
  std::vector<uint8_t> body;
  put16(body, 5000);
  putF(body, 1);
  std::vector<uint8_t> d = file(chunk(0x3D3D, namedObject("o", chunk(0x4100, chunk(0x4110, body)))));
  std::vector<hxdb::Mesh3ds> meshes;
  ASSERT_TRUE(hxdb::read3ds(d.data(), d.size(), meshes));
  // Truncated files.
  for (size_t n = 0; n < good.size(); ++n) {
    std::vector<uint8_t> part(good.begin(), good.begin() + long(n));
    meshes.clear();
    hxdb::read3ds(part.data(), part.size(), meshes);
  }
}

TEST(Import3ds, PolyfaceMeshesFromAFile) {
  std::string path = ::testing::TempDir() + "hxdb_cube.3DS";
  {
    std::vector<uint8_t> data = cubeFile();
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data.data()), long(data.size()));
  }
  OdArray<void*, OdMemoryAllocator<void*>> ents;
  ents.append(nullptr);  // entries already there are kept
  ASSERT_TRUE(hxdb3dsIn(OdString(path.c_str()), ents));
  ASSERT_EQ(ents.size(), 2u);
  OdDbPolyFaceMesh* mesh = static_cast<OdDbPolyFaceMesh*>(ents[1]);
  EXPECT_EQ(mesh->colorIndex(), 7);
  EXPECT_EQ(mesh->numVertices(), 36);
  EXPECT_EQ(mesh->numFaces(), 12);
  mesh->release();
  EXPECT_FALSE(hxdb3dsIn(OdString(L"/tmp/a.3dsx"), ents));
  EXPECT_FALSE(hxdb3dsIn(OdString(L"/tmp/a.obj"), ents));
  EXPECT_FALSE(hxdb3dsIn(OdString(L""), ents));
  EXPECT_FALSE(hxdb3dsIn(OdString(L"/no/such/file.3ds"), ents));
  std::remove(path.c_str());
}

// ---- regeneration, annotative styles, curves

class CurveServices : public WorkingDbTest {};

TEST_F(CurveServices, QueueCountsLiveEntitiesOfTheWorkingDrawing) {
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbObjectId ids[3];
  for (auto& id : ids) {
    OdDbLinePtr l = OdDbLine::createObject();
    id = ms->appendOdDbEntity(l);
  }
  OdDbObjectPtr gone = ids[1].safeOpenObject(OdDb::kForWrite);
  gone->erase();
  gone->close();
  OdDbDatabasePtr other(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr oms = other->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbLinePtr ol = OdDbLine::createObject();
  ids[2] = oms->appendOdDbEntity(ol);
  ol->close();
  EXPECT_EQ(hxdbQueueForRegen(ids, 3), 1);
  EXPECT_EQ(hxdbQueueForRegen(ids, 0), 0);
}

TEST_F(CurveServices, AnnotativeStylesMakeAnnotativeEntities) {
  OdDbTextStyleTablePtr styles = db->getTextStyleTable(OdDb::kForWrite);
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::createObject();
  style->setName(L"ANNO");
  OdDbObjectId styleId = styles->add(style);
  hxdb::setAnnotative(style.get(), true);
  style->close();
  styles->close();
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbTextPtr text = OdDbText::createObject();
  ms->appendOdDbEntity(text);
  EXPECT_TRUE(hxdbPutStyle2Annotative(styleId, text.get()));
  EXPECT_TRUE(hxdb::isAnnotative(text.get()));
  EXPECT_TRUE(hxdbPutStyle2Annotative(db->getTextStyleStandardId(), text.get()));
  EXPECT_FALSE(hxdb::isAnnotative(text.get()));
  EXPECT_TRUE(hxdbPutStyle2Annotative(OdDbObjectId(), text.get()));
  // An entity that cannot be annotative is left as it is.
  OdDbLinePtr line = OdDbLine::createObject();
  ms->appendOdDbEntity(line);
  EXPECT_TRUE(hxdbPutStyle2Annotative(styleId, line.get()));
  EXPECT_FALSE(hxdb::isAnnotative(line.get()));
}

TEST_F(CurveServices, DimensionsGetTheScaleOfTheAnnotationScale) {
  OdDbDimStyleTablePtr styles = db->getDimStyleTable(OdDb::kForWrite);
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
  style->setName(L"ANNODIM");
  OdDbObjectId styleId = styles->add(style);
  hxdb::setAnnotative(style.get(), true);
  style->close();
  styles->close();
  db->setCANNOSCALE(L"1:50");
  OdDbRotatedDimensionPtr dim = OdDbRotatedDimension::createObject();
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  ms->appendOdDbEntity(dim);
  EXPECT_TRUE(hxdbPutStyle2Annotative(styleId, dim.get()));
  EXPECT_TRUE(hxdb::isAnnotative(dim.get()));
  resbuf* x = dim->xData(L"ACAD");
  bool found = false;
  for (resbuf* rb = x; rb; rb = rb->rbnext)
    if (rb->restype == 1040) {
      EXPECT_NEAR(rb->resval.rreal, 50.0, 1e-9);
      found = true;
    }
  odutRelRb(x);
  EXPECT_TRUE(found);
}

TEST(CurveConversions, BothWays) {
  OdGeCurve3d* ge = reinterpret_cast<OdGeCurve3d*>(1);
  EXPECT_EQ(hxdbConvertHxDbCurveToGelibCurve(nullptr, ge), eInvalidInput);
  EXPECT_EQ(ge, nullptr);
  OdDbLinePtr line = OdDbLine::createObject();
  line->setEndPoint(OdGePoint3d(3, 4, 0));
  ASSERT_EQ(hxdbConvertHxDbCurveToGelibCurve(line.get(), ge), eOk);
  ASSERT_NE(ge, nullptr);
  OdDbCurve* back = nullptr;
  ASSERT_EQ(hxdbConvertGelibCurveToHxDbCurve(*ge, back), eOk);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isKindOf(OdDbLine::desc()));
  back->release();
  OdGeCircArc3d arc(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 2.0);
  EXPECT_EQ(hxdbAssignGelibCurveToHxDbCurve(arc, nullptr), eInvalidInput);
  OdDbCirclePtr circle = OdDbCircle::createObject();
  EXPECT_EQ(hxdbAssignGelibCurveToHxDbCurve(arc, circle.get()), eOk);
  EXPECT_DOUBLE_EQ(circle->radius(), 2.0);
  delete ge;
}

TEST_F(CurveServices, SwapBlockEntities) {
  OdDbBlockTablePtr bt = db->getBlockTable(OdDb::kForWrite);
  OdDbBlockTableRecordPtr a = OdDbBlockTableRecord::createObject(), b = OdDbBlockTableRecord::createObject();
  a->setName(L"A");
  b->setName(L"B");
  bt->add(a);
  bt->add(b);
  OdDbLinePtr l = OdDbLine::createObject();
  OdDbObjectId lineId = a->appendOdDbEntity(l);
  l->close();
  ASSERT_EQ(hxdbSwapBlockEntities(a.get(), b.get()), eOk);
  OdDbObjectIdArray ia, ib;
  a->getEntityIds(ia);
  b->getEntityIds(ib);
  EXPECT_TRUE(ia.isEmpty());
  ASSERT_EQ(ib.size(), 1u);
  EXPECT_EQ(ib[0], lineId);
  EXPECT_EQ(lineId.safeOpenObject()->ownerId(), b->objectId());
  EXPECT_EQ(hxdbSwapBlockEntities(nullptr, b.get()), eInvalidInput);
}

}  // namespace
