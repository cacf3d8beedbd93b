// The selection preview hook of the host's selection: hover answers at an
// object prompt call the command's preview object, which draws into the
// transient drawing channel of the document's view; and the screen
// matrices of the view.
#include <algorithm>
#include <map>
#include <memory>

#include "DbEntity.h"
#include "GiDrawable.h"
#include "HxApDocManager.h"
#include "HxEdGraphics.h"
#include "HxSelectionPreview.h"
#include "CLmGsService.h"
#include "RxClass.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSelectShared.h"
#include "hxedSession.h"
#include "hxedTexts.h"

using namespace hxed;
using namespace hxed::sel;

namespace {

HxSelectionPreview* g_active = nullptr;

// The objects the pick box holds at a point, each as picked there.
std::vector<HxEdSelEntry> objectsUnderCursor(const double ucs[3]) {
  std::vector<HxEdSelEntry> out;
  double tol = std::max(0.5, double(varShort(L"PICKBOX", 3))) * pixelSize();
  HxPt2 p = ucsToView(ucs);
  double w[3];
  ucsToWcs(ucs, w);
  double dir[3] = {0, 0, 1}, wd[3];
  varPoint(L"VIEWDIR", dir);
  ucsToWcsVector(dir, wd);
  for (const auto& id : spaceEntities(false)) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
    if (ent.isNull() || layerState(ent.get()).hidden) continue;
    if (hxDistanceToOutline(outlineOf(ent.get()), p) > tol) continue;
    HxEdSelEntry e;
    e.id = id;
    e.method = 1;
    e.hasPick = true;
    e.pick.set(w[0], w[1], w[2]);
    e.direction.set(-wd[0], -wd[1], -wd[2]);
    out.push_back(e);
  }
  return out;
}

// Shows the preview of the objects under a point (none: an empty set).
void previewAt(const double ucs[3], bool nothingUnder) {
  HxSelectionPreview* preview = g_active;
  if (!preview) return;
  preview->pollTimer();
  if (HxEdTransientChannel* ch = hxedTransientChannel()) ch->clear();
  ads_name set = {0, 0};
  if (!nothingUnder) {
    std::vector<HxEdSelEntry> under = objectsUnderCursor(ucs);
    if (!under.empty() && !newSet(set, under)) set[0] = set[1] = 0;
  }
  double w[3];
  ucsToWcs(ucs, w);
  preview->preview(set, OdGePoint3d(w[0], w[1], w[2]));
  if (set[0] || set[1]) freeSet(set);
}

}  // namespace

namespace hxed {
namespace sel {

PreviewScope::PreviewScope(HxSelectionPreview* preview) : m_saved(g_active) {
  g_active = preview;
  if (preview) preview->restartTimer();
}

PreviewScope::~PreviewScope() {
  if (g_active && g_active != m_saved)
    if (HxEdTransientChannel* ch = hxedTransientChannel()) ch->clear();
  g_active = m_saved;
}

bool hoverAnswer(const ReadAnswer& a, bool windowOpen) {
  if (!(a.modifiers & kModHover)) return false;
  if (!g_active) return true;
  double p[3];
  if (readPointAnswer(a, nullptr, L"", p, false) != RTNORM) return true;
  previewAt(p, windowOpen);
  return true;
}

int impliedWindowCorner(const double first[3], double corner[3]) {
  for (;;) {
    ReadAnswer a = readAnswer(text::kCornerPrompt);
    if (a.cancelled) return RTCAN;
    if (hoverAnswer(a, true)) continue;
    if (a.text.empty()) return RTNONE;
    InputEventData b;
    notifyInput(kBeginGetCorner, b);
    int status = readPointAnswer(a, first, text::kCornerPrompt, corner, false);
    InputEventData e;
    e.status = status;
    double w1[3], w2[3];
    ucsToWcs(first, w1);
    e.point = w1;
    if (status == RTNORM) {
      ucsToWcs(corner, w2);
      e.point2 = w2;
    }
    notifyInput(kEndGetCorner, e);
    return status;
  }
}

}  // namespace sel
}  // namespace hxed

int hxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result,
              HxSelectionPreview* preview) {
  // The preview is switched on only for this selection; nested selections
  // (asked by a keyword callback) run without it.
  int status;
  {
    PreviewScope scope(preview);
    status = selectWithActivePreview(mode, point1, point2, filter, result);
  }
  return status;
}

// ---------------------------------------------------------------------------
// The drawing channel.

bool HxEdTransientChannel::draw(OdGiDrawable* drawable, int style, int, int) {
  if (!drawable) return false;
  HxEdTransientDraw d;
  d.kind = drawable->isA() ? std::wstring(drawable->isA()->name().c_str()) : std::wstring();
  d.style = style;
  OdGiDrawRecorder recorder;
  recorder.draw(drawable);
  d.records = recorder.records();
  m_drawn.push_back(std::move(d));
  if (IHxadDrawingSurface* s = hxedCurrentDrawingSurface()) s->drawNodeInActiveView(drawable, style);
  return true;
}

bool HxEdTransientChannel::drawingState() const {
  if (IHxadDrawingSurface* s = hxedCurrentDrawingSurface()) return s->dragging();
  return m_state;
}

void HxEdTransientChannel::setDrawingState(bool on) {
  m_state = on;
  if (IHxadDrawingSurface* s = hxedCurrentDrawingSurface()) s->setDragging(on);
}

void HxEdTransientChannel::clear() {
  if (m_drawn.empty()) return;
  m_drawn.clear();
  // The transient graphics go with the next picture of the window.
  if (IHxadDrawingSurface* s = hxedCurrentDrawingSurface()) s->redrawAll();
}

HxEdTransientChannel* hxedTransientChannel(HxApDocument* doc) {
  static std::map<HxApDocument*, std::unique_ptr<HxEdTransientChannel>> channels;
  HxApDocManager* docs = hxDocManagerPtr();
  if (!doc) doc = docs ? docs->curDocument() : nullptr;
  if (!doc) return nullptr;
  // Channels of closed documents go when asked next.
  for (auto it = channels.begin(); it != channels.end();) {
    bool live = false;
    std::unique_ptr<HxApDocumentIterator> di(docs->newAcApDocumentIterator());
    for (; !di->done(); di->step())
      if (di->document() == it->first) live = true;
    it = live ? std::next(it) : channels.erase(it);
  }
  auto& c = channels[doc];
  if (!c) c.reset(new HxEdTransientChannel);
  return c.get();
}

// ---------------------------------------------------------------------------
// Screen matrices.

OdGeMatrix3d lmtfWorld2Screen(OdGsView*, HxApDocument*) {
  // World to display: the images of the origin and the unit axes.
  double o[3] = {0, 0, 0}, od[3];
  wcsToDcs(o, od);
  OdGeVector3d axes[3];
  for (int i = 0; i < 3; ++i) {
    double u[3] = {0, 0, 0}, ud[3];
    u[i] = 1;
    wcsToDcs(u, ud);
    axes[i].set(ud[0] - od[0], ud[1] - od[1], ud[2] - od[2]);
  }
  OdGeMatrix3d toDcs;
  toDcs.setCoordSystem(OdGePoint3d(od[0], od[1], od[2]), axes[0], axes[1], axes[2]);
  // Display to pixels: the view centre at the middle of the window, y down.
  int w = 0, h = 0;
  screenSize(w, h);
  double px = pixelSize();
  if (!(px > 0)) px = 1;
  double c[3], cd[3];
  viewCentre(c);
  wcsToDcs(c, cd);
  OdGeMatrix3d toPixels;
  toPixels.setCoordSystem(OdGePoint3d(w / 2.0 - cd[0] / px, h / 2.0 + cd[1] / px, 0),
                          OdGeVector3d(1 / px, 0, 0), OdGeVector3d(0, -1 / px, 0), OdGeVector3d(0, 0, 1));
  return toPixels * toDcs;
}

OdGeMatrix3d lmtfScreen2World(OdGsView* view, HxApDocument* doc) {
  OdGeMatrix3d m = lmtfWorld2Screen(view, doc);
  return m.inverse();
}
