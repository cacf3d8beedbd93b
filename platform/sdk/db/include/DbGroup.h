// Groups: named, ordered sets of entities kept in the group dictionary.
#pragma once

#include "CmColor.h"
#include "DbObject.h"

class OdDbGroupIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbGroupIterator);
  OdDbGroupIterator() = default;
  void addRef() override { ++m_nRefs; }
  void release() override { if (--m_nRefs == 0) delete this; }
  bool done() const { return m_pos >= m_ids.size(); }
  bool next() { if (!done()) ++m_pos; return !done(); }
  OdDbObjectId objectId() const { return done() ? OdDbObjectId() : m_ids[m_pos]; }
  OdDbObjectPtr getObject(OdDb::OpenMode mode = OdDb::kForRead) { return objectId().openObject(mode); }

 private:
  friend class OdDbGroup;
  long m_nRefs = 0;
  OdDbObjectIdArray m_ids;
  unsigned m_pos = 0;
};
typedef OdSmartPtr<OdDbGroupIterator> OdDbGroupIteratorPtr;

class OdDbGroup : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbGroup);
  OdDbGroup();

  // The name is the group's key in the group dictionary.
  OdString name() const;
  OdString getName() const { return name(); }
  OdResult setName(const OdString& name);
  OdString description() const { return m_description; }
  void setDescription(const OdString& text) { assertWriteEnabled(); m_description = text; }
  bool isSelectable() const { return m_selectable; }
  void setSelectable(bool on) { assertWriteEnabled(); m_selectable = on; }
  bool isAnonymous() const { return m_anonymous; }
  void setAnonymous() { assertWriteEnabled(); m_anonymous = true; }
  bool isNotAccessible() const { return false; }

  // Members; an entity is a member once. eAlreadyInGroup, eNotInGroup,
  // eInvalidInput (not an entity of the group's database).
  OdResult append(const OdDbObjectId& id);
  OdResult append(const OdDbObjectIdArray& ids);
  OdResult prepend(const OdDbObjectId& id);
  OdResult insertAt(OdUInt32 index, const OdDbObjectId& id);
  OdResult remove(const OdDbObjectId& id);
  OdResult removeAt(OdUInt32 index);
  OdResult replace(const OdDbObjectId& oldId, const OdDbObjectId& newId);
  void clear();
  bool has(const OdDbObjectId& id) const { return m_ids.contains(id); }
  // Members that are not erased.
  OdUInt32 numEntities() const;
  OdUInt32 allEntityIds(OdDbObjectIdArray& ids) const;
  OdDbGroupIteratorPtr newIterator() const;

  // Changes every member.
  OdResult setColor(const OdCmColor& color);
  OdResult setColorIndex(OdUInt16 index);
  OdResult setLayer(const OdString& name);
  OdResult setLayer(const OdDbObjectId& id);
  OdResult setLinetype(const OdString& name);
  OdResult setLinetype(const OdDbObjectId& id);
  OdResult setLinetypeScale(double scale);
  OdResult setVisibility(OdDb::Visibility v);
  OdResult setHighlight(bool on);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult subErase(bool erasing) override;
  OdResult audit(OdDbAuditInfo* pAuditInfo) override;

 private:
  OdDbObjectIdArray m_ids;
  OdString m_description;
  bool m_selectable = true;
  bool m_anonymous = false;
  OdResult checkMember(const OdDbObjectId& id) const;
  template <class F>
  OdResult forEach(F f);
};
typedef OdSmartPtr<OdDbGroup> OdDbGroupPtr;
