// The module entry, the module and its service object, the class factory,
// the manager and the exported functions.
#include <gtest/gtest.h>

#include "CLmSystem.h"
#include "DbLayout.h"
#include "GsBaseModule.h"
#include "HxGiContexts.h"
#include "HxGsEntry.h"
#include "HxGsInnerDevices.h"
#include "HxGsModule.h"
#include "HxGsTestKit.h"
#include "HxGsVectorizeView.h"
#include "HxadGraphicsManager.h"
#include "RxClass.h"
#include "hxgs.h"

namespace {
bool registered(const wchar_t* name) { return odrxClassDictionary()->has(name); }
OdRxObjectPtr service() { return odrxSysRegistry()->getAt(HX_GRAPHICS_SYSTEM_SERVICE); }
}  // namespace

TEST(ModuleEntry, OtherMessagesChangeNothing) {
  hxgsTestStart();
  CLmGsService* before = CLmSystem::instance()->gsService();
  ASSERT_NE(before, nullptr);
  for (OdUInt32 message : {0u, 3u, 4u, 5u, 99u}) {
    EXPECT_EQ(hxrxEntryPoint(message, nullptr), 0) << message;
    EXPECT_EQ(CLmSystem::instance()->gsService(), before) << message;
  }
}

TEST(ModuleEntry, UnloadAndLoadAgainInstallsAFreshServiceAndRestoresTheViewportClasses) {
  hxgsTestStart();
  EXPECT_EQ(hxrxEntryPoint(2, nullptr), 0);
  EXPECT_EQ(CLmSystem::instance()->gsService(), nullptr);
  EXPECT_TRUE(service().isNull());
  const wchar_t* classes[] = {L"HxGsVectorizeView", L"HxGsModelSpaceLayout", L"HxGsLayoutManagerReactor",
                              L"HxGiGraphicContext", L"HxadGsModel", L"HxGsCursorShape"};
  for (const wchar_t* c : classes) EXPECT_FALSE(registered(c)) << OdString(c).c_str();
  EXPECT_TRUE(OdDbLayout::desc()->getX(OdDbLayoutPaperPE::desc()).isNull());
  // A second unload finds no service and still runs.
  EXPECT_EQ(hxrxEntryPoint(2, nullptr), 0);
  EXPECT_EQ(hxrxEntryPoint(1, nullptr), 0);
  EXPECT_NE(CLmSystem::instance()->gsService(), nullptr);
  for (const wchar_t* c : classes) EXPECT_TRUE(registered(c)) << OdString(c).c_str();
  EXPECT_FALSE(OdDbLayout::desc()->getX(OdDbLayoutPaperPE::desc()).isNull());
}

TEST(ModuleEntry, StubsOfTheOldInterfaceDoNothing) {
  int called = 0;
  static int* s_called = &called;
  EXPECT_EQ(hxgsSetCustomUpdateMethod([](void*, int, int, int, int) { ++*s_called; }, nullptr), 0);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(hxgiGetTransientManager(), nullptr);
  OdArray<OdDbObjectId> ids;
  EXPECT_EQ(hxgiGetRegenBlockRefStack(ids), 0);
  EXPECT_FALSE(hxgiIsValidClipBoundary(OdArray<OdGePoint2d>()));
  EXPECT_EQ(hxgsCreate2DViewLimitManager(3), nullptr);
  EXPECT_EQ(hxgsDrawableErased(nullptr, nullptr), 0);
  EXPECT_EQ(hxgsGetHighlightColor(), 0);
  EXPECT_EQ(hxgsSetView2D(2), 0);
  EXPECT_EQ(hxgsDisplayImage(1, 2, 3, 4, 5, nullptr, 6), 0);
  EXPECT_EQ(hxgsGetScreenShot(2), nullptr);
  EXPECT_EQ(hxgsRemoveAnonymousGraphics(2), 0);
  EXPECT_EQ(hxgsGetGsModel(kHxGiMain, 1, 2), nullptr);
}

TEST(Module, ServiceObjectIsPublishedWithOnePlotInterfaceAndTheModule) {
  hxgsTestStart();
  OdRxObjectPtr s = service();
  ASSERT_FALSE(s.isNull());
  HxadGraphicSystemService* svc = dynamic_cast<HxadGraphicSystemService*>(s.get());
  ASSERT_NE(svc, nullptr);
  EXPECT_NE(svc->plotInterface(), nullptr);
  EXPECT_EQ(svc->plotInterface(), svc->plotInterface());
  EXPECT_EQ(svc->gsModule(), HxGsModule::instance());
  EXPECT_EQ(HxGsModule::instance()->moduleName(), OdString(L"HXAD_GIGS_MODULE"));
}

TEST(Module, DevicesOfBothKinds) {
  hxgsTestStart();
  OdGsDevicePtr screen = HxGsModule::instance()->createDevice();
  OdGsDevicePtr bitmap = HxGsModule::instance()->createBitmapDevice();
  auto* s = dynamic_cast<HxGsInnerWrapupDevice*>(screen.get());
  auto* b = dynamic_cast<HxGsInnerBitmapVectorizeDevice*>(bitmap.get());
  ASSERT_TRUE(s && b);
  EXPECT_STREQ(s->deviceKindName(), L"Default(OPT2d+OGL3d)");
  EXPECT_STREQ(b->deviceKindName(), L"Preview(GDI)");
  EXPECT_TRUE(s->uses2dOutput());
  EXPECT_FALSE(s->is3dOutputActive());
  EXPECT_TRUE(s->supportsTwoPassUpdate());
  EXPECT_FALSE(b->supportsTwoPassUpdate());
  EXPECT_FALSE(b->supports3dModes());
  // Turning off 3D output that was never on changes nothing.
  s->set3dOutput(false);
  EXPECT_EQ(s->drawDevice(), &s->selfDrawDevice());
  EXPECT_EQ(s->outputGeometry(), &s->selfDrawGeometry());
  // Views made by each kind.
  EXPECT_NE(dynamic_cast<HxGsVisualView*>(s->createView().get()), nullptr);
  OdGsViewPtr bv = b->createView();
  EXPECT_NE(dynamic_cast<HxGsVectorizeView*>(bv.get()), nullptr);
  EXPECT_EQ(dynamic_cast<HxGsVisualView*>(bv.get()), nullptr);
}

TEST(ClassFactory, DeviceKinds) {
  hxgsTestStart();
  HxadGsClassFactory* f = HxGsModule::instance()->classFactory();
  struct Case {
    int kind;
    bool made;
    bool bitmap;
  } cases[] = {{0, true, false}, {1, true, true}, {2, false, false}, {7, true, false}};
  for (const Case& c : cases) {
    OdGsDevice* d = f->createDevice(hxgsTestWindow(), c.kind);
    EXPECT_EQ(d != nullptr, c.made) << c.kind;
    if (d) {
      EXPECT_EQ(dynamic_cast<HxGsInnerBitmapVectorizeDevice*>(d) != nullptr, c.bitmap) << c.kind;
      EXPECT_EQ(d->numRefs(), 1) << c.kind;
    }
    f->releaseDevice(d);
  }
  // A window device is sized to the window and told it draws for the
  // library's own device.
  OdGsDevicePtr d(f->createDevice(hxgsTestWindow(), 0), kOdRxObjAttach);
  OdGsDCRect r;
  d->getSize(r);
  EXPECT_EQ(r.width(), 800);
  EXPECT_EQ(r.height(), 600);
  EXPECT_TRUE(OdRxVariantValue::of(d->properties()->getAt(L"OdaDevice").get()).getBool());
  EXPECT_EQ(f->createModel(5), nullptr);
  OdGsModel* m = f->createModel(2);
  ASSERT_NE(m, nullptr);
  f->releaseModel(m);
  f->releaseModel(nullptr);
  EXPECT_FALSE(f->createContext().isNull());
}

TEST(GraphicsManager, MakesAndReleasesWithOneReferenceEach) {
  hxgsTestStart();
  OdDbDatabasePtr db = hxgsTestDatabase();
  struct View : CLmHostView {
    OdDbDatabase* db;
    OdDbDatabase* database() const override { return db; }
  } host;
  host.db = db.get();
  CLmGsService* svc = CLmSystem::instance()->gsService();
  EXPECT_EQ(svc->createGsManager(nullptr, hxgsTestWindow()), nullptr);
  HxGsManager* m = svc->createGsManager(&host, hxgsTestWindow());
  ASSERT_NE(m, nullptr);
  IHxadDrawingSurface* s = m->drawingSurface();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isInitialised());
  EXPECT_EQ(s->database(), db.get());
  EXPECT_NE(m->activeDevice(), nullptr);
  EXPECT_NE(m->activeModel(), nullptr);
  OdGsDevice* d = m->createBitmapDevice();
  EXPECT_EQ(d->numRefs(), 1);
  m->releaseDevice(d);
  m->releaseDevice(nullptr);
  m->releaseView(nullptr);
  svc->releaseGsManager(m);
}

TEST(Exports, WithoutACurrentWindowEveryLookupFails) {
  hxgsTestStart();
  double lens = 42.0;
  EXPECT_EQ(hxgsGetGsView(2, false), nullptr);
  EXPECT_EQ(hxgsGetLensLength(2, lens), 0);
  EXPECT_EQ(lens, 42.0);
  EXPECT_EQ(hxgsGetGsManager(reinterpret_cast<CView*>(this)), nullptr);
  int w = -1, h = -1, x = -1, y = -1;
  EXPECT_EQ(hxgsGetDisplayInfo(w, h, x, y), 0);
  EXPECT_EQ(w, -1);
}
