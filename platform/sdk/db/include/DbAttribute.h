// Attributes (ATTRIB) of a block reference.
#pragma once

#include "DbDxfItem.h"
#include "DbText.h"

class OdDbAttributeDefinition;

class OdDbAttribute : public OdDbText {
 public:
  ODRX_DECLARE_MEMBERS(OdDbAttribute);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbAttribute();

  OdString tag() const { return m_tag; }
  void setTag(const OdString& s);
  bool isInvisible() const { return (m_attFlags & 1) != 0; }
  void setInvisible(bool on);
  bool isConstant() const { return (m_attFlags & 2) != 0; }
  bool isVerifiable() const { return (m_attFlags & 4) != 0; }
  bool isPreset() const { return (m_attFlags & 8) != 0; }
  bool lockPositionInBlock() const { return m_lockPosition; }
  void setLockPositionInBlock(bool on);
  OdUInt16 fieldLength() const { return m_fieldLength; }
  void setFieldLength(OdUInt16 n);
  bool isMTextAttribute() const { return false; }
  // Takes tag, flags and text properties of the definition, placed by the
  // block transform.
  void setAttributeFromBlock(const OdDbAttributeDefinition* pAttDef, const OdGeMatrix3d& blockTransform);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 protected:
  int verticalModeCode() const override { return 74; }

 private:
  OdString m_tag;
  OdInt16 m_attFlags = 0;
  OdUInt16 m_fieldLength = 0;
  bool m_lockPosition = false;
  OdDbDxfItemArray m_extra;  // further groups of the subclass, kept as read
  // wholeObject: release-12 data, where this level sees the groups of every
  // level again and cannot tell unknown groups from theirs.
  OdResult readAttrib(OdDbDxfFiler* pFiler, bool wholeObject);
};
typedef OdSmartPtr<OdDbAttribute> OdDbAttributePtr;
