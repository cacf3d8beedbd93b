// The chain of drawables being drawn (a block reference, the entity inside
// it, …), innermost first: selection reports it as the path of a pick.
#pragma once

#include "DbObjectId.h"
#include "GiWorldDraw.h"

class OdGiDrawable;

class OdGiPathNode {
 public:
  virtual ~OdGiPathNode() = default;
  virtual const OdGiPathNode* parent() const = 0;
  // The drawable's id when it is stored in a database, else null.
  virtual OdDbObjectId persistentDrawableId() const = 0;
  // The drawable when it is not stored (else null).
  virtual const OdGiDrawable* transientDrawable() const = 0;
  virtual OdGsMarker selectionMarker() const = 0;
};

// A path node for one drawable on the stack of a drawing.
class OdGiPathNodeImpl : public OdGiPathNode {
 public:
  OdGiPathNodeImpl(const OdGiPathNode* parent, const OdGiDrawable* drawable, const OdDbObjectId& id)
      : m_parent(parent), m_drawable(drawable), m_id(id) {}
  const OdGiPathNode* parent() const override { return m_parent; }
  OdDbObjectId persistentDrawableId() const override { return m_id; }
  const OdGiDrawable* transientDrawable() const override { return m_id.isNull() ? m_drawable : nullptr; }
  OdGsMarker selectionMarker() const override { return m_marker; }
  void setSelectionMarker(OdGsMarker marker) { m_marker = marker; }
  const OdGiDrawable* drawable() const { return m_drawable; }

 private:
  const OdGiPathNode* m_parent;
  const OdGiDrawable* m_drawable;
  OdDbObjectId m_id;
  OdGsMarker m_marker = -1;
};
