#include "HxGsTestKit.h"

#include <cstdlib>
#include <map>

#include "AfxWin.h"
#include "CLmSystem.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "HxGsEntry.h"
#include "RxModule.h"
#include "RxObjectImpl.h"
#include "WinGdi.h"

namespace {
bool g_started = false;
void stop() {
  if (g_started) hxrxEntryPoint(2, nullptr);
  g_started = false;
}
}  // namespace

void hxgsTestStart() {
  if (g_started) return;
  odrxInitialize();
  hxrxStartup();
  hxrxEntryPoint(1, nullptr);
  g_started = true;
  std::atexit(stop);
}

OdDbDatabasePtr hxgsTestDatabase() {
  hxgsTestStart();
  static OdStaticRxObject<OdDbHostAppServices> s_services;
  return s_services.createDatabase(true);
}

void hxgsTestAddEntities(OdDbDatabase* db) {
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject(OdDb::kForWrite).get());
  OdDbLinePtr a = OdDbLine::createObject();
  a->setStartPoint(OdGePoint3d(0, 0, 0));
  a->setEndPoint(OdGePoint3d(100, 50, 0));
  ms->appendOdDbEntity(a);
  a->setColorIndex(1);
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(50, 25, 0));
  c->setRadius(20);
  ms->appendOdDbEntity(c);
  c->setColorIndex(1);
  OdDbLinePtr b = OdDbLine::createObject();
  b->setStartPoint(OdGePoint3d(0, 50, 0));
  b->setEndPoint(OdGePoint3d(100, 0, 0));
  ms->appendOdDbEntity(b);
  b->setColorIndex(7);
}

HWND hxgsTestWindow(int width, int height) {
  static std::map<std::pair<int, int>, CWnd*> s_windows;
  CWnd*& w = s_windows[{width, height}];
  if (!w) {
    w = new CWnd;
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, nullptr, nullptr);
    w->CreateEx(0, cls, L"view", WS_POPUP | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0);
  }
  return w->m_hWnd;
}

std::unique_ptr<HxGsDrawingSurface> hxgsTestSurface(OdDbDatabase* db, int width, int height) {
  hxgsTestStart();
  std::unique_ptr<HxGsDrawingSurface> s(new HxGsDrawingSurface);
  s->initialise(hxgsTestWindow(width, height), db);
  return s;
}

int hxgsCountPixels(HBITMAP bitmap, unsigned rgb) {
  HxPixels p = hxBitmapPixels(bitmap);
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) == rgb) ++n;
  return n;
}

int hxgsCountWindowPixels(HWND window, unsigned rgb) {
  HxPixels p = hxWindowPixels(window);
  int n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) == rgb) ++n;
  return n;
}
