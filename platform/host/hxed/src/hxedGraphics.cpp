#include "HxEdGraphics.h"

#include <cmath>
#include <map>

#include "CLmGsService.h"
#include "CLmSystem.h"
#include "DbDatabase.h"
#include "GeMatrix3d.h"
#include "GsView.h"
#include "HxApDocManager.h"
#include "HxEdHostWindows.h"
#include "hxed.h"
#include "hxedInternal.h"

#include "AfxWin.h"

namespace {

// The host's object for a document's drawing window.
class HostView : public CLmHostView {
 public:
  explicit HostView(HxApDocument* doc) : m_doc(doc) {}
  OdDbDatabase* database() const override { return m_doc->database(); }

 private:
  HxApDocument* m_doc;
};

const wchar_t kHostViewKey[] = L"HxEdGraphicsHostView";

// Releases a document's graphics when the document goes.
class GraphicsReactor : public HxApDocManagerReactor {
 public:
  void addRef() override {}
  void release() override {}
  void documentToBeDestroyed(HxApDocument* doc) override { hxedReleaseDocumentGraphics(doc); }
};

GraphicsReactor& reactor() {
  static GraphicsReactor s_reactor;
  return s_reactor;
}

HxGsManager* managerOf(HxApDocument* doc) {
  return doc ? static_cast<HxGsManager*>(doc->userData(HX_GS_MANAGER_KEY)) : nullptr;
}

// The host's view (VIEWCTR, VIEWSIZE and the view direction and twist)
// given to a graphics view.
void applyView(OdGsView* view, IHxadDrawingSurface* surface, const double centreWcs[3], double height) {
  if (!view || !(height > 0)) return;
  double o[3] = {0, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1}, wo[3], wy[3], wz[3];
  hxed::dcsToWcs(o, wo);
  hxed::dcsToWcs(y, wy);
  hxed::dcsToWcs(z, wz);
  OdGeVector3d up(wy[0] - wo[0], wy[1] - wo[1], wy[2] - wo[2]);
  OdGeVector3d dir(wz[0] - wo[0], wz[1] - wo[1], wz[2] - wo[2]);
  if (up.isZeroLength() || dir.isZeroLength()) return;
  double aspect = 800.0 / 600.0;
  if (resbuf* rb = surface ? surface->graphicsSysVar(L"SCREENSIZE") : nullptr) {
    if (rb->resval.rpoint[1] > 0) aspect = rb->resval.rpoint[0] / rb->resval.rpoint[1];
    odutRelRb(rb);
  }
  OdGePoint3d target(centreWcs[0], centreWcs[1], centreWcs[2]);
  view->setView(target + dir.normal() * height, target, up.normal(), height * aspect, height);
}

}  // namespace

bool hxedCreateDocumentGraphics(HxApDocument* doc) {
  if (!doc) doc = hxDocManagerPtr() ? hxDocManagerPtr()->curDocument() : nullptr;
  if (!doc) return false;
  if (managerOf(doc)) return true;
  CLmSystem* sys = CLmSystem::instance();
  CLmGsService* service = sys ? sys->gsService() : nullptr;
  CWnd* window = hxedGetHxadDwgView();
  if (!service || !window || !doc->database()) return false;
  // The host's view as it stands before the graphics take it over.
  double centre[3] = {0, 0, 0};
  hxed::viewCentre(centre);
  double height = hxed::viewHeight();
  HostView* hostView = new HostView(doc);
  HxGsManager* manager = nullptr;
  try {
    manager = service->createGsManager(hostView, window->m_hWnd);
  } catch (...) {
    manager = nullptr;
  }
  if (!manager) {
    delete hostView;
    return false;
  }
  doc->setUserData(kHostViewKey, hostView);
  doc->setUserData(HX_GS_MANAGER_KEY, manager);
  // Added again each time (the document manager may have been reset and
  // forgotten it): never twice.
  hxDocManagerPtr()->removeReactor(&reactor());
  hxDocManagerPtr()->addReactor(&reactor());
  // The window shows the host's view; it is drawn when the host asks (a
  // redraw, a regeneration), not on its own.
  if (IHxadDrawingSurface* s = manager->drawingSurface()) applyView(s->activeView(), s, centre, height);
  return true;
}

void hxedReleaseDocumentGraphics(HxApDocument* doc) {
  HxGsManager* manager = managerOf(doc);
  if (!manager) return;
  doc->setUserData(HX_GS_MANAGER_KEY, nullptr);
  HostView* hostView = static_cast<HostView*>(doc->userData(kHostViewKey));
  doc->setUserData(kHostViewKey, nullptr);
  CLmSystem* sys = CLmSystem::instance();
  if (CLmGsService* service = sys ? sys->gsService() : nullptr) service->releaseGsManager(manager);
  delete hostView;
}

void hxedReleaseAllGraphics() {
  HxApDocManager* docs = hxDocManagerPtr();
  if (!docs) return;
  std::unique_ptr<HxApDocumentIterator> it(docs->newAcApDocumentIterator());
  for (; it && !it->done(); it->step()) hxedReleaseDocumentGraphics(it->document());
}

HxGsManager* hxedCurrentGsManager() {
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* doc = docs ? docs->curDocument() : nullptr;
  if (!doc) return nullptr;
  if (!managerOf(doc)) hxedCreateDocumentGraphics(doc);
  return managerOf(doc);
}

IHxadDrawingSurface* hxedCurrentDrawingSurface() {
  HxGsManager* m = hxedCurrentGsManager();
  IHxadDrawingSurface* s = m ? m->drawingSurface() : nullptr;
  return s && s->isInitialised() ? s : nullptr;
}

void hxedUpdateGraphics() {
  if (IHxadDrawingSurface* s = hxedCurrentDrawingSurface()) s->update(nullptr, true);
}

namespace hxed {

bool graphicsVar(const std::wstring& name, resbuf* rb) {
  if (name != L"SCREENSIZE" && name != L"VSMIN" && name != L"VSMAX" && name != L"VIEWSIZE" && name != L"VIEWCTR")
    return false;
  // Only graphics that exist already answer: reading a variable never
  // makes them.
  HxApDocManager* docs = hxDocManagerPtr();
  HxGsManager* m = docs && docs->curDocument() ? managerOf(docs->curDocument()) : nullptr;
  IHxadDrawingSurface* s = m ? m->drawingSurface() : nullptr;
  if (!s || !s->isInitialised()) return false;
  if (name == L"VIEWSIZE" || name == L"VIEWCTR") {
    OdGsView* v = s->activeView();
    if (!v) return false;
    if (name == L"VIEWSIZE") {
      rb->restype = RTREAL;
      rb->resval.rreal = v->fieldHeight();
      return true;
    }
    OdGePoint3d t = v->target();
    double w[3] = {t.x, t.y, t.z}, u[3];
    wcsToUcs(w, u);
    rb->restype = RT3DPOINT;
    std::copy(u, u + 3, rb->resval.rpoint);
    return true;
  }
  resbuf* r = s->graphicsSysVar(name.c_str());
  if (!r) return false;
  rb->restype = r->restype;
  std::copy(r->resval.rpoint, r->resval.rpoint + 3, rb->resval.rpoint);
  odutRelRb(r);
  return true;
}

void graphicsSetView(const double centreWcs[3], double height) {
  HxApDocManager* docs = hxDocManagerPtr();
  HxGsManager* m = docs && docs->curDocument() ? managerOf(docs->curDocument()) : nullptr;
  IHxadDrawingSurface* s = m ? m->drawingSurface() : nullptr;
  if (!s || !s->isInitialised()) return;
  OdGsView* v = s->activeView();
  if (!v) return;
  if (!(height > 0)) height = v->fieldHeight();
  applyView(v, s, centreWcs, height);
}

}  // namespace hxed
