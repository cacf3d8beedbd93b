#include "GsBaseModel.h"

#include <algorithm>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbBlockReference.h"
#include "DbEntity.h"
#include "DbLayerTable.h"
#include "DbObjectIterator.h"
#include "GsView.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsCache, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsModel, OdRxObject)
ODRX_CONS_DEFINE_MEMBERS(OdGsBaseModel, OdGsModel, OdGsBaseModelPtr(new OdGsBaseModel))

namespace {
OdGsBox2d box2d(const OdGeExtents3d& e) {
  return OdGsBox2d(e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
}
bool validExtents(const OdGeExtents3d& e) {
  return e.minPoint().x <= e.maxPoint().x && e.minPoint().y <= e.maxPoint().y && e.maxPoint().x < 1e99 &&
         e.minPoint().x > -1e99;
}
}  // namespace

// ---- nodes ---------------------------------------------------------------------------

OdGsNode::OdGsNode(OdGsBaseModel* model, const OdGiDrawable* drawable) : m_model(model) {
  if (drawable) {
    m_id = drawable->id();
    if (m_id.isNull()) m_transient = drawable;
  }
}

OdGsNode::~OdGsNode() = default;

void OdGsNode::release() {
  if (--m_refs == 0) delete this;
}

OdGsModel* OdGsNode::model() const { return m_model; }

const OdGiDrawable* OdGsNode::underlyingDrawable() const { return m_transient; }

bool OdGsNode::extents(OdGeExtents3d& extents) const {
  if (!validExtents(m_extents)) return false;
  extents = m_extents;
  return true;
}

OdGiDrawablePtr OdGsNode::openDrawable() const {
  if (m_transient) return OdGiDrawablePtr(m_transient);
  return OdGiDrawable::cast(m_id.openObject().get());
}

OdRxObjectPtr OdGsEntityNode::metafile(const void* view, OdUInt32 generation) const {
  for (const Recorded& r : m_metafiles)
    if (r.view == view && r.generation == generation) return r.metafile;
  return OdRxObjectPtr();
}

void OdGsEntityNode::setMetafile(const void* view, OdUInt32 generation, OdRxObject* metafile) {
  for (Recorded& r : m_metafiles)
    if (r.view == view) {
      r.generation = generation;
      r.metafile = metafile;
      return;
    }
  m_metafiles.push_back({view, generation, OdRxObjectPtr(metafile)});
}

OdGsContainerNode::OdGsContainerNode(OdGsBaseModel* model, const OdGiDrawable* drawable) : OdGsNode(model, drawable) {}

OdGsContainerNode::~OdGsContainerNode() {
  for (OdGsEntityNode* n : m_entities) {
    if (OdDbObjectPtr o = n->drawableId().openObject()) o->setGsNode(nullptr);
    n->release();
  }
}

void OdGsContainerNode::indexEntity(OdGsEntityNode* node) {
  OdGeExtents3d ext;
  bool has = false;
  if (OdDbEntityPtr e = OdDbEntity::cast(node->drawableId().openObject().get())) {
    node->setLayerId(e->layerId());
    has = e->getGeomExtents(ext) == eOk && validExtents(ext);
    node->isReference = e->isKindOf(OdDbBlockReference::desc());
  }
  node->setExtents(has ? ext : OdGeExtents3d());
  if (has) m_index.insert(box2d(ext), OdGsSpatialIndex::Key(node->drawableId().rawValue()));
  else m_unbounded.push_back(node);
  node->setValid(true);
}

void OdGsContainerNode::update() {
  if (isValid()) return;
  for (OdGsEntityNode* n : m_entities) n->release();
  m_entities.clear();
  m_unbounded.clear();
  m_byId.clear();
  m_index.clear();
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(m_id.openObject().get());
  OdGeExtents3d all;
  if (!btr.isNull()) {
    std::vector<std::pair<OdGsBox2d, OdGsSpatialIndex::Key>> packed;
    for (OdDbObjectIteratorPtr it = btr->newIterator(true, true, true); !it->done(); it->step()) {
      OdDbObjectId id = it->objectId();
      OdGsEntityNode* node = new OdGsEntityNode(m_model, nullptr);
      // The node stands for the id: the entity is not kept open.
      node->setDrawableId(id);
      node->setContainer(this);
      node->order = OdUInt32(m_entities.size());
      m_entities.push_back(node);
      m_byId[id.rawValue()] = node;
      OdDbEntityPtr e = OdDbEntity::cast(id.openObject().get());
      if (e.isNull()) continue;
      e->setGsNode(node);
      OdGeExtents3d ext;
      node->setLayerId(e->layerId());
      node->isReference = e->isKindOf(OdDbBlockReference::desc());
      if (e->getGeomExtents(ext) == eOk && validExtents(ext)) {
        node->setExtents(ext);
        packed.push_back({box2d(ext), OdGsSpatialIndex::Key(id.rawValue())});
        all.addExt(ext);
      } else {
        m_unbounded.push_back(node);
      }
      node->setValid(true);
    }
    m_index.bulkLoad(packed);
  }
  setExtents(all);
  m_orderValid = true;
  setValid(true);
}

bool OdGsContainerNode::realExtents(OdGeExtents3d& extents) const {
  OdGeExtents3d all;
  bool any = false;
  for (const OdGsEntityNode* n : m_entities) {
    OdGeExtents3d e;
    if (n->extents(e)) {
      all.addExt(e);
      any = true;
    }
  }
  if (any) extents = all;
  return any;
}

void OdGsContainerNode::entitiesInWindow(const OdGsBox2d& window, std::vector<OdGsEntityNode*>& out) const {
  std::vector<OdGsSpatialIndex::Key> keys;
  m_index.intersecting(window, keys);
  for (OdGsSpatialIndex::Key k : keys) {
    auto it = m_byId.find(OdUInt32(k));
    if (it != m_byId.end()) out.push_back(it->second);
  }
  out.insert(out.end(), m_unbounded.begin(), m_unbounded.end());
  std::sort(out.begin(), out.end(), [](OdGsEntityNode* a, OdGsEntityNode* b) { return a->order < b->order; });
}

OdGsEntityNode* OdGsContainerNode::nodeOf(const OdDbObjectId& id) const {
  auto it = m_byId.find(id.rawValue());
  return it == m_byId.end() ? nullptr : it->second;
}

void OdGsContainerNode::entityChanged(OdGsEntityNode* node) {
  if (!node) return;
  OdGeExtents3d old;
  if (node->extents(old)) m_index.remove(box2d(old), OdGsSpatialIndex::Key(node->drawableId().rawValue()));
  m_unbounded.erase(std::remove(m_unbounded.begin(), m_unbounded.end(), node), m_unbounded.end());
  node->clearMetafiles();
  indexEntity(node);
  OdGeExtents3d all = extentsRef();
  OdGeExtents3d e;
  if (node->extents(e)) all.addExt(e);
  setExtents(all);
}

void OdGsContainerNode::entityErased(OdGsEntityNode* node) {
  if (!node) return;
  OdGeExtents3d old;
  if (node->extents(old)) m_index.remove(box2d(old), OdGsSpatialIndex::Key(node->drawableId().rawValue()));
  m_unbounded.erase(std::remove(m_unbounded.begin(), m_unbounded.end(), node), m_unbounded.end());
  m_entities.erase(std::remove(m_entities.begin(), m_entities.end(), node), m_entities.end());
  m_byId.erase(node->drawableId().rawValue());
  node->release();
}

void OdGsContainerNode::entityAdded(const OdDbObjectId& id) {
  if (!isValid() || m_byId.count(id.rawValue())) return;
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject().get());
  if (e.isNull()) return;
  OdGsEntityNode* node = new OdGsEntityNode(m_model, e.get());
  node->setContainer(this);
  node->order = m_entities.empty() ? 0 : m_entities.back()->order + 1;
  m_entities.push_back(node);
  m_byId[id.rawValue()] = node;
  e->setGsNode(node);
  indexEntity(node);
  OdGeExtents3d all = extentsRef(), ext;
  if (node->extents(ext)) all.addExt(ext);
  setExtents(all);
}

// ---- the model's database reactor -----------------------------------------------------

class OdGsBaseModel::Reactor : public OdStaticRxObject<OdDbDatabaseReactor> {
 public:
  explicit Reactor(OdGsBaseModel& m) : m_model(m) {}
  void objectAppended(const OdDbDatabase*, const OdDbObject* o) override {
    m_model.onAdded(const_cast<OdDbObject*>(o), o->ownerId());
  }
  void objectReAppended(const OdDbDatabase*, const OdDbObject* o) override {
    m_model.onAdded(const_cast<OdDbObject*>(o), o->ownerId());
  }
  void objectModified(const OdDbDatabase*, const OdDbObject* o) override {
    m_model.onModified(const_cast<OdDbObject*>(o), o->ownerId());
  }
  void objectErased(const OdDbDatabase*, const OdDbObject* o, bool erased) override {
    if (erased) m_model.onErased(const_cast<OdDbObject*>(o), o->ownerId());
    else m_model.onAdded(const_cast<OdDbObject*>(o), o->ownerId());
  }
  void objectUnAppended(const OdDbDatabase*, const OdDbObject* o) override {
    m_model.onErased(const_cast<OdDbObject*>(o), o->ownerId());
  }
  void goodbye(const OdDbDatabase*) override { m_model.m_db = nullptr; }

 private:
  OdGsBaseModel& m_model;
};

// ---- the model -----------------------------------------------------------------------

OdGsBaseModel::OdGsBaseModel() : m_reactor(new Reactor(*this)) {}

OdGsBaseModel::~OdGsBaseModel() {
  detach();
  for (auto& c : m_containers) {
    if (OdDbObjectPtr o = c.second->drawableId().openObject()) o->setGsNode(nullptr);
    c.second->release();
  }
  for (auto& l : m_layers) l.second->release();
}

void OdGsBaseModel::release() {
  if (--m_refs <= 0) delete this;
}

void OdGsBaseModel::attach(OdDbDatabase* pDb) {
  if (m_db == pDb) return;
  detach();
  m_db = pDb;
  if (m_db) m_db->addReactor(m_reactor.get());
}

void OdGsBaseModel::detach() {
  if (m_db) m_db->removeReactor(m_reactor.get());
  m_db = nullptr;
}

OdGsContainerNode* OdGsBaseModel::containerNode(const OdGiDrawable* drawable) {
  if (!drawable) return nullptr;
  OdDbObjectId id = drawable->id();
  auto it = m_containers.find(id.rawValue());
  if (it != m_containers.end() && !id.isNull()) return it->second;
  OdGsContainerNode* node = new OdGsBlockNode(this, drawable);
  if (!id.isNull()) {
    m_containers[id.rawValue()] = node;
    drawable->setGsNode(node);
    if (!m_db) attach(id.database());
  }
  return node;
}

OdGsNode* OdGsBaseModel::nodeOf(const OdGiDrawable* drawable) const {
  if (!drawable) return nullptr;
  OdGsCache* c = drawable->gsNode();
  OdGsNode* n = dynamic_cast<OdGsNode*>(c);
  return n && n->baseModel() == this ? n : nullptr;
}

OdGsLayerNode* OdGsBaseModel::layerNode(const OdDbObjectId& layerId) {
  auto it = m_layers.find(layerId.rawValue());
  if (it != m_layers.end()) return it->second;
  OdDbObjectPtr layer = layerId.openObject();
  OdGsLayerNode* node = new OdGsLayerNode(this, layer.get());
  m_layers[layerId.rawValue()] = node;
  return node;
}

void OdGsBaseModel::removeLayer(const OdDbObjectId& layerId) {
  auto it = m_layers.find(layerId.rawValue());
  if (it == m_layers.end()) return;
  it->second->release();
  m_layers.erase(it);
}

void OdGsBaseModel::forgetNode(OdGsNode* node) {
  m_nodes.erase(std::remove(m_nodes.begin(), m_nodes.end(), node), m_nodes.end());
}

void OdGsBaseModel::addView(OdGsView* pView) {
  if (std::find(m_views.begin(), m_views.end(), pView) == m_views.end()) m_views.push_back(pView);
}
void OdGsBaseModel::removeView(OdGsView* pView) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
}

void OdGsBaseModel::invalidateViews() {
  ++m_invalidations;
  for (OdGsView* v : m_views) v->invalidate();
}

void OdGsBaseModel::layerChanged(const OdDbObjectId& layerId) {
  // What was recorded on the layer is drawn again (its colour or state
  // changed), and the layers a vectorizer read are read again.
  for (auto& c : m_containers)
    for (OdGsEntityNode* n : c.second->entities())
      if (n->layerId() == layerId || n->isReference) n->clearMetafiles();
  invalidateViews();
}

void OdGsBaseModel::onAdded(OdGiDrawable* pAdded, OdGiDrawable* pParent) {
  onAdded(pAdded, pParent ? pParent->id() : OdDbObjectId());
}

void OdGsBaseModel::onAdded(OdGiDrawable* pAdded, const OdDbObjectId& parentId) {
  if (!pAdded) return;
  auto it = m_containers.find(parentId.rawValue());
  if (it != m_containers.end()) {
    it->second->entityAdded(pAdded->id());
    invalidateViews();
  }
}

void OdGsBaseModel::onModified(OdGiDrawable* pModified, OdGiDrawable* pParent) {
  onModified(pModified, pParent ? pParent->id() : OdDbObjectId());
}

void OdGsBaseModel::onModified(OdGiDrawable* pModified, const OdDbObjectId& parentId) {
  if (!pModified) return;
  if (OdDbLayerTableRecord::cast(pModified).get()) return layerChanged(pModified->id());
  auto it = m_containers.find(parentId.rawValue());
  if (it != m_containers.end()) {
    it->second->entityChanged(it->second->nodeOf(pModified->id()));
    invalidateViews();
    return;
  }
  // A block definition changed: its references draw differently.
  auto own = m_containers.find(pModified->id().rawValue());
  if (own != m_containers.end()) own->second->setValid(false);
  for (auto& c : m_containers)
    if (c.second->nodeOf(pModified->id())) c.second->setValid(false);
  if (OdDbBlockTableRecord::cast(pModified).get() || m_containers.count(parentId.rawValue()) == 0) {
    // Entities inside blocks: every reference to the block may change.
    for (auto& c : m_containers)
      for (OdGsEntityNode* n : c.second->entities())
        if (n->isReference) {
          n->setValid(false);
          n->clearMetafiles();
        }
  }
  invalidateViews();
}

void OdGsBaseModel::onErased(OdGiDrawable* pErased, OdGiDrawable* pParent) {
  onErased(pErased, pParent ? pParent->id() : OdDbObjectId());
}

void OdGsBaseModel::onErased(OdGiDrawable* pErased, const OdDbObjectId& parentId) {
  if (!pErased) return;
  auto it = m_containers.find(parentId.rawValue());
  if (it != m_containers.end()) {
    OdGsEntityNode* node = it->second->nodeOf(pErased->id());
    if (node) {
      pErased->setGsNode(nullptr);
      it->second->entityErased(node);
    }
  }
  if (OdDbLayerTableRecord::cast(pErased).get()) removeLayer(pErased->id());
  invalidateViews();
}

void OdGsBaseModel::invalidate(InvalidationHint hint) {
  for (auto& c : m_containers) {
    for (OdGsEntityNode* n : c.second->entities()) n->clearMetafiles();
    if (hint == kInvalidateAll || hint == kInvalidateAllStatic) c.second->setValid(false);
  }
  invalidateViews();
}

void OdGsBaseModel::invalidate(OdGsView* pView) {
  ++m_invalidations;
  if (pView) pView->invalidate();
}
