// The graphics model of the drawings SDK: one node per drawable a view
// showed (entities, blocks and their references, layers), each with its
// extents and validity; containers (a block's entities) keep a spatial
// index of their entities' extents. The model keeps no geometry: views
// vectorize again what is invalid. It follows the database through a
// database reactor: appended, modified and erased objects invalidate their
// nodes, layer changes every node on the layer.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "DbObjectId.h"
#include "GeExtents3d.h"
#include "GsModel.h"
#include "GsSpatialIndex.h"

class OdDbDatabase;
class OdGsBaseModel;
class OdGsContainerNode;

class OdGsNode : public OdGsCache {
 public:
  enum NodeType { kEntityNode, kContainerNode, kBlockNode, kLayerNode, kReferenceNode };
  OdGsNode(OdGsBaseModel* model, const OdGiDrawable* drawable);
  ~OdGsNode() override;
  OdGsModel* model() const override;
  OdGsBaseModel* baseModel() const { return m_model; }
  void reset() override { m_valid = false; }
  const OdGiDrawable* underlyingDrawable() const override;
  bool extents(OdGeExtents3d& extents) const override;
  virtual NodeType nodeType() const = 0;
  OdDbObjectId drawableId() const { return m_id; }
  void setDrawableId(const OdDbObjectId& id) {
    m_id = id;
    m_transient = nullptr;
  }
  bool isValid() const { return m_valid; }
  void setValid(bool valid) { m_valid = valid; }
  void setExtents(const OdGeExtents3d& ext) { m_extents = ext; }
  const OdGeExtents3d& extentsRef() const { return m_extents; }
  // The drawable again (opened through its id, or the transient one).
  OdGiDrawablePtr openDrawable() const;
  void addRef() override { ++m_refs; }
  void release() override;

 protected:
  OdGsBaseModel* m_model;
  OdDbObjectId m_id;
  const OdGiDrawable* m_transient = nullptr;
  OdGeExtents3d m_extents;
  bool m_valid = false;
  long m_refs = 1;
};

// An entity: its extents, its layer and its place in its container.
class OdGsEntityNode : public OdGsNode {
 public:
  OdGsEntityNode(OdGsBaseModel* model, const OdGiDrawable* drawable) : OdGsNode(model, drawable) {}
  NodeType nodeType() const override { return kEntityNode; }
  OdDbObjectId layerId() const { return m_layer; }
  void setLayerId(const OdDbObjectId& id) { m_layer = id; }
  OdGsContainerNode* container() const { return m_container; }
  void setContainer(OdGsContainerNode* c) { m_container = c; }
  // Draw-order position in the container.
  OdUInt32 order = 0;
  // What a graphics system recorded of the entity for a view (its
  // metafile; the model keeps the object, not the geometry), and the
  // view's generation it was recorded in.
  OdRxObjectPtr metafile(const void* view, OdUInt32 generation) const;
  void setMetafile(const void* view, OdUInt32 generation, OdRxObject* metafile);
  void clearMetafiles() { m_metafiles.clear(); }
  // A block reference (its extents depend on the block).
  bool isReference = false;

 private:
  OdDbObjectId m_layer;
  OdGsContainerNode* m_container = nullptr;
  struct Recorded {
    const void* view;
    OdUInt32 generation;
    OdRxObjectPtr metafile;
  };
  std::vector<Recorded> m_metafiles;
};

// A block (model space, paper space, or a block definition) with its
// entities in draw order and their spatial index.
class OdGsContainerNode : public OdGsNode {
 public:
  OdGsContainerNode(OdGsBaseModel* model, const OdGiDrawable* drawable);
  ~OdGsContainerNode() override;
  NodeType nodeType() const override { return kContainerNode; }
  // Reads the block's entities (their extents from the database), when not yet valid.
  void update();
  const std::vector<OdGsEntityNode*>& entities() const { return m_entities; }
  // The union of the entities' extents (real: only entities with extents).
  bool realExtents(OdGeExtents3d& extents) const;
  OdGsSpatialIndex& spatialIndex() { return m_index; }
  // Entities whose extents meet a window in world XY (in draw order).
  void entitiesInWindow(const OdGsBox2d& window, std::vector<OdGsEntityNode*>& out) const;
  // Entities without extents (drawn whatever the window).
  const std::vector<OdGsEntityNode*>& unbounded() const { return m_unbounded; }
  void invalidateDrawOrder() { m_orderValid = false; }
  void entityChanged(OdGsEntityNode* node);
  void entityErased(OdGsEntityNode* node);
  void entityAdded(const OdDbObjectId& id);
  // A node for an id of this container (null when none).
  OdGsEntityNode* nodeOf(const OdDbObjectId& id) const;

 private:
  void indexEntity(OdGsEntityNode* node);
  std::vector<OdGsEntityNode*> m_entities;
  std::vector<OdGsEntityNode*> m_unbounded;
  std::map<OdUInt32, OdGsEntityNode*> m_byId;
  OdGsSpatialIndex m_index;
  bool m_orderValid = false;
};

class OdGsBlockNode : public OdGsContainerNode {
 public:
  using OdGsContainerNode::OdGsContainerNode;
  NodeType nodeType() const override { return kBlockNode; }
};

// A layer: changing it invalidates the entities on it.
class OdGsLayerNode : public OdGsNode {
 public:
  using OdGsNode::OdGsNode;
  NodeType nodeType() const override { return kLayerNode; }
};

class OdGsBaseModel : public OdGsModel {
 public:
  ODRX_DECLARE_MEMBERS(OdGsBaseModel);
  OdGsBaseModel();
  ~OdGsBaseModel() override;

  // Follows a database's changes (through a database reactor) until detached.
  void attach(OdDbDatabase* pDb);
  void detach();
  OdDbDatabase* database() const { return m_db; }

  // The node of a drawable, made when it has none.
  OdGsContainerNode* containerNode(const OdGiDrawable* drawable);
  OdGsNode* nodeOf(const OdGiDrawable* drawable) const;
  OdGsLayerNode* layerNode(const OdDbObjectId& layerId);
  void removeLayer(const OdDbObjectId& layerId);

  void onAdded(OdGiDrawable* pAdded, OdGiDrawable* pParent) override;
  void onAdded(OdGiDrawable* pAdded, const OdDbObjectId& parentId) override;
  void onModified(OdGiDrawable* pModified, OdGiDrawable* pParent) override;
  void onModified(OdGiDrawable* pModified, const OdDbObjectId& parentId) override;
  void onErased(OdGiDrawable* pErased, OdGiDrawable* pParent) override;
  void onErased(OdGiDrawable* pErased, const OdDbObjectId& parentId) override;
  void invalidate(InvalidationHint hint) override;
  void invalidate(OdGsView* pView) override;
  void setTransform(const OdGeMatrix3d& xForm) override { m_xform = xForm; }
  OdGeMatrix3d transform() const override { return m_xform; }
  void setRenderType(RenderType t) override { m_renderType = t; }
  RenderType renderType() const override { return m_renderType; }

  // Views showing this model (told of invalidation).
  void addView(OdGsView* pView);
  void removeView(OdGsView* pView);
  // Counts for tests and progress: nodes made, invalidations seen.
  size_t nodeCount() const { return m_nodes.size(); }
  size_t invalidationCount() const { return m_invalidations; }

  void addRef() override { ++m_refs; }
  void release() override;
  long numRefs() const override { return m_refs; }

  // Internal: a node leaving.
  void forgetNode(OdGsNode* node);

 private:
  class Reactor;
  void invalidateViews();
  void layerChanged(const OdDbObjectId& layerId);
  OdDbDatabase* m_db = nullptr;
  std::unique_ptr<Reactor> m_reactor;
  std::vector<OdGsNode*> m_nodes;
  std::map<OdUInt32, OdGsContainerNode*> m_containers;
  std::map<OdUInt32, OdGsLayerNode*> m_layers;
  std::vector<OdGsView*> m_views;
  OdGeMatrix3d m_xform;
  RenderType m_renderType = kMain;
  size_t m_invalidations = 0;
  long m_refs = 0;
};
typedef OdSmartPtr<OdGsBaseModel> OdGsBaseModelPtr;
