// Selection in a view, and the selection set and methods of the SDK.
#include <algorithm>
#include <map>

#include "DbBlockTableRecord.h"
#include "DbVisualSelection.h"
#include "GiGeometrySimplifier.h"
#include "GsBaseModel.h"
#include "GsBaseVectorizeView.h"
#include "OdError.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSelectionMethod, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbVisualSelection, OdDbSelectionMethod)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSelectionSetIterator, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSelectionSet, OdRxObject)

void odgsInitSelectionClasses() {
  OdDbSelectionMethod::rxInit();
  OdDbVisualSelection::rxInit();
  OdDbSelectionSetIterator::rxInit();
  OdDbSelectionSet::rxInit();
}

namespace {

struct Pt {
  double x, y;
};

bool segSeg(Pt a, Pt b, Pt c, Pt d) {
  auto cross = [](Pt o, Pt p, Pt q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto on = [](Pt p, Pt q, Pt r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && on(c, d, a)) || (d2 == 0 && on(c, d, b)) || (d3 == 0 && on(a, b, c)) || (d4 == 0 && on(a, b, d));
}

// Tests what a candidate draws (device coordinates) against the shape.
class SelectGeometry : public OdGiGeometrySimplifier {
 public:
  OdGsView::SelectionMode mode = OdGsView::kCrossing;
  std::vector<Pt> shape;  // polygon (closed) or fence (open)
  bool anyInside = false, anyOutside = false, crossed = false, drew = false;
  void reset() { anyInside = anyOutside = crossed = drew = false; }
  bool inside(Pt p) const {
    bool in = false;
    size_t n = shape.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Pt &a = shape[i], &b = shape[j];
      if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)) in = !in;
    }
    return in;
  }
  void segment(Pt a, Pt b) {
    drew = true;
    if (mode == OdGsView::kFence) {
      for (size_t i = 0; i + 1 < shape.size(); ++i)
        if (segSeg(a, b, shape[i], shape[i + 1])) crossed = true;
      return;
    }
    bool ia = inside(a), ib = inside(b);
    (ia ? anyInside : anyOutside) = true;
    (ib ? anyInside : anyOutside) = true;
    if (!crossed)
      for (size_t i = 0; i < shape.size(); ++i)
        if (segSeg(a, b, shape[i], shape[(i + 1) % shape.size()])) {
          crossed = true;
          break;
        }
  }
  void polylineOut(OdInt32 n, const OdGePoint3d* p) override {
    if (n == 1) return segment({p[0].x, p[0].y}, {p[0].x, p[0].y});
    for (OdInt32 i = 0; i + 1 < n; ++i) segment({p[i].x, p[i].y}, {p[i + 1].x, p[i + 1].y});
  }
  void polygonOut(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d*) override {
    for (OdInt32 i = 0; i < n; ++i) segment({p[i].x, p[i].y}, {p[(i + 1) % n].x, p[(i + 1) % n].y});
    // A filled area holding the shape is hit by a crossing.
    if (mode != OdGsView::kWindow && mode != OdGsView::kWPoly && !shape.empty()) {
      bool in = false;
      Pt q = shape[0];
      for (OdInt32 i = 0, j = n - 1; i < n; j = i++) {
        if (((p[i].y > q.y) != (p[j].y > q.y)) &&
            (q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x))
          in = !in;
      }
      if (in) crossed = true;
    }
  }
  bool hit() const {
    if (!drew) return false;
    switch (mode) {
      case OdGsView::kWindow:
      case OdGsView::kWPoly:
        return anyInside && !anyOutside && !crossed;
      case OdGsView::kFence:
        return crossed;
      default:
        return anyInside || crossed;
    }
  }
};

}  // namespace

void OdGsViewImpl::select(const OdGsDCPoint* points, int numPoints, OdGsSelectionReactor* pReactor,
                          SelectionMode mode) {
  OdGsBaseVectorizeView* self = dynamic_cast<OdGsBaseVectorizeView*>(this);
  if (!self || !points || numPoints < 1 || !pReactor) return;
  SelectGeometry sel;
  sel.mode = mode;
  if (mode == kPoint || numPoints == 1) {
    // A pick: the square of a few pixels about the point, crossing.
    const long r = 2;
    sel.mode = kCrossing;
    sel.shape = {{double(points[0].x - r), double(points[0].y - r)}, {double(points[0].x + r), double(points[0].y - r)},
                 {double(points[0].x + r), double(points[0].y + r)}, {double(points[0].x - r), double(points[0].y + r)}};
  } else if ((mode == kWindow || mode == kCrossing) && numPoints >= 2) {
    double x0 = std::min(points[0].x, points[1].x), x1 = std::max(points[0].x, points[1].x);
    double y0 = std::min(points[0].y, points[1].y), y1 = std::max(points[0].y, points[1].y);
    sel.shape = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  } else {
    for (int i = 0; i < numPoints; ++i) sel.shape.push_back({double(points[i].x), double(points[i].y)});
  }
  // The world box of the shape narrows the candidates in plan views.
  OdGeMatrix3d toWorld = worldToDeviceMatrix().inverse();
  OdGsBox2d world;
  for (const Pt& p : sel.shape) {
    OdGePoint3d w(p.x, p.y, 0);
    w.transformBy(toWorld);
    world.add(OdGsBox2d(w.x, w.y, w.x, w.y));
  }
  self->loadViewport();
  OdGiConveyorOutput& out = self->hlRemover().output();
  OdGiConveyorGeometry* saved = &out.destGeometry();
  out.setDestGeometry(sel);
  sel.setDrawContext(self);
  bool stop = false;
  try {
    for (const DrawableHolder& h : m_drawables) {
      if (stop) break;
      OdGsBaseModel* model = dynamic_cast<OdGsBaseModel*>(h.model.get());
      std::vector<OdGiDrawablePtr> candidates;
      if (model && OdDbBlockTableRecord::cast(h.drawable.get()).get()) {
        OdGsContainerNode* node = model->containerNode(h.drawable.get());
        node->update();
        std::vector<OdGsEntityNode*> list;
        OdGsBox2d box;
        if (!isPerspective() && eyeVector().isParallelTo(OdGeVector3d::kZAxis)) node->entitiesInWindow(world, list);
        else list = node->entities();
        for (OdGsEntityNode* e : list) {
          OdGiDrawablePtr d = e->openDrawable();
          if (!d.isNull()) candidates.push_back(d);
        }
      } else if (OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(h.drawable.get())) {
        for (OdDbObjectIteratorPtr it = btr->newIterator(); !it->done(); it->step())
          if (OdGiDrawablePtr d = OdGiDrawable::cast(it->objectId().openObject().get())) candidates.push_back(d);
      } else {
        candidates.push_back(h.drawable);
      }
      for (const OdGiDrawablePtr& d : candidates) {
        sel.reset();
        self->drawDrawable(d.get());
        if (!sel.hit()) continue;
        OdGiPathNodeImpl path(nullptr, d.get(), d->id());
        OdGsSelectionReactor::Result r = pReactor->selected(path, *this);
        if (r == OdGsSelectionReactor::kBreak) {
          stop = true;
          break;
        }
      }
    }
  } catch (...) {
    out.setDestGeometry(*saved);
    throw;
  }
  out.setDestGeometry(*saved);
}

// ---- selection set ---------------------------------------------------------------------

namespace {

class SelectionSetImpl : public OdDbSelectionSet {
 public:
  struct Entry {
    OdDbObjectId id;
    OdDbSelectionMethodPtr method;
    std::vector<OdDbFullSubentPath> paths;
  };
  OdDbDatabase* m_db = nullptr;
  std::vector<Entry> m_entries;

  OdDbDatabase* database() const override { return m_db; }
  OdDbSelectionSetIteratorPtr newIterator() const override;
  OdUInt32 numEntities() const override { return OdUInt32(m_entries.size()); }
  void clear() override { m_entries.clear(); }
  OdDbObjectIdArray objectIdArray() const override {
    OdDbObjectIdArray ids;
    for (const Entry& e : m_entries) ids.append(e.id);
    return ids;
  }
  Entry* find(const OdDbObjectId& id) {
    for (Entry& e : m_entries)
      if (e.id == id) return &e;
    return nullptr;
  }
  void append(const OdDbObjectId& id, OdDbSelectionMethod* m) override {
    if (id.isNull() || find(id)) return;
    m_entries.push_back({id, OdDbSelectionMethodPtr(m), {}});
  }
  void append(const OdDbFullSubentPath& path, OdDbSelectionMethod* m) override {
    const OdDbObjectIdArray& ids = path.objectIds();
    if (ids.isEmpty()) return;
    OdDbObjectId top = ids[0];
    Entry* e = find(top);
    if (!e) {
      m_entries.push_back({top, OdDbSelectionMethodPtr(m), {}});
      e = &m_entries.back();
    }
    if (std::find(e->paths.begin(), e->paths.end(), path) == e->paths.end()) e->paths.push_back(path);
  }
  void remove(const OdDbObjectId& id) override {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.id == id; }),
                    m_entries.end());
  }
  void remove(const OdDbFullSubentPath& path) override {
    if (path.objectIds().isEmpty()) return;
    Entry* e = find(path.objectIds()[0]);
    if (!e) return;
    e->paths.erase(std::remove(e->paths.begin(), e->paths.end(), path), e->paths.end());
  }
  bool isMember(const OdDbObjectId& id) const override {
    return const_cast<SelectionSetImpl*>(this)->find(id) != nullptr;
  }
  bool isMember(const OdDbFullSubentPath& path) const override {
    if (path.objectIds().isEmpty()) return false;
    const Entry* e = const_cast<SelectionSetImpl*>(this)->find(path.objectIds()[0]);
    return e && std::find(e->paths.begin(), e->paths.end(), path) != e->paths.end();
  }
};

class SelectionSetIteratorImpl : public OdDbSelectionSetIterator {
 public:
  OdSmartPtr<SelectionSetImpl> m_set;
  size_t m_pos = 0;
  bool done() const override { return m_pos >= m_set->m_entries.size(); }
  bool next() override {
    if (!done()) ++m_pos;
    return !done();
  }
  OdDbObjectId objectId() const override { return done() ? OdDbObjectId() : m_set->m_entries[m_pos].id; }
  OdDbSelectionMethodPtr method() const override {
    return done() ? OdDbSelectionMethodPtr() : m_set->m_entries[m_pos].method;
  }
  OdUInt32 subentCount() const override { return done() ? 0 : OdUInt32(m_set->m_entries[m_pos].paths.size()); }
  bool getSubentity(OdUInt32 i, OdDbFullSubentPath& path) const override {
    if (done() || i >= m_set->m_entries[m_pos].paths.size()) return false;
    path = m_set->m_entries[m_pos].paths[i];
    return true;
  }
};

OdDbSelectionSetIteratorPtr SelectionSetImpl::newIterator() const {
  OdSmartPtr<SelectionSetIteratorImpl> it = OdRxObjectImpl<SelectionSetIteratorImpl>::createObject();
  it->m_set = const_cast<SelectionSetImpl*>(this);
  return OdDbSelectionSetIteratorPtr(it.get());
}

}  // namespace

OdDbSelectionSetPtr OdDbSelectionSet::createObject(OdDbDatabase* pDb) {
  OdSmartPtr<SelectionSetImpl> s = OdRxObjectImpl<SelectionSetImpl>::createObject();
  s->m_db = pDb;
  return OdDbSelectionSetPtr(s.get());
}
