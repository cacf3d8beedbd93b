// Multiline styles.
#pragma once

#include <vector>

#include "CmColor.h"
#include "DbObject.h"

class OdDbMlineStyle : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbMlineStyle);
  OdDbMlineStyle();

  // Two elements at +0.5 and -0.5, by-layer colour and linetype.
  void initMlineStyle();
  OdString name() const { return m_name; }
  void setName(const OdString& name) { assertWriteEnabled(); m_name = name; }
  OdString description() const { return m_description; }
  void setDescription(const OdString& text) { assertWriteEnabled(); m_description = text; }
  int numElements() const { return int(m_elements.size()); }
  // Elements are kept ordered by offset, largest first; the index of the
  // new element comes back.
  int addElement(double offset, const OdCmColor& color, const OdDbObjectId& linetypeId, bool checkIfReferenced = true);
  void getElementAt(int index, double& offset, OdCmColor& color, OdDbObjectId& linetypeId) const;
  void setElement(int index, double offset, const OdCmColor& color, const OdDbObjectId& linetypeId);
  void removeElementAt(int index);
  bool filled() const { return (m_flags & 1) != 0; }
  void setFilled(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 1) : (m_flags & ~1)); }
  bool showMiters() const { return (m_flags & 2) != 0; }
  void setShowMiters(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 2) : (m_flags & ~2)); }
  bool startSquareCap() const { return (m_flags & 16) != 0; }
  void setStartSquareCap(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 16) : (m_flags & ~16)); }
  bool startInnerArcs() const { return (m_flags & 32) != 0; }
  void setStartInnerArcs(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 32) : (m_flags & ~32)); }
  bool startRoundCap() const { return (m_flags & 64) != 0; }
  void setStartRoundCap(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 64) : (m_flags & ~64)); }
  bool endSquareCap() const { return (m_flags & 256) != 0; }
  void setEndSquareCap(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 256) : (m_flags & ~256)); }
  bool endInnerArcs() const { return (m_flags & 512) != 0; }
  void setEndInnerArcs(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 512) : (m_flags & ~512)); }
  bool endRoundCap() const { return (m_flags & 1024) != 0; }
  void setEndRoundCap(bool on) { assertWriteEnabled(); m_flags = OdInt16(on ? (m_flags | 1024) : (m_flags & ~1024)); }
  OdCmColor fillColor() const { return m_fillColor; }
  void setFillColor(const OdCmColor& c) { assertWriteEnabled(); m_fillColor = c; }
  double startAngle() const { return m_startAngle; }
  void setStartAngle(double a) { assertWriteEnabled(); m_startAngle = a; }
  double endAngle() const { return m_endAngle; }
  void setEndAngle(double a) { assertWriteEnabled(); m_endAngle = a; }

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

  struct Element {
    double offset = 0.0;
    OdCmColor color;
    OdDbObjectId linetypeId;
  };

 private:
  OdString m_name;
  OdString m_description;
  OdInt16 m_flags = 0;
  OdCmColor m_fillColor;
  double m_startAngle = 1.5707963267948966;
  double m_endAngle = 1.5707963267948966;
  std::vector<Element> m_elements;
};
typedef OdSmartPtr<OdDbMlineStyle> OdDbMlineStylePtr;
