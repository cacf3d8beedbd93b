// Lights of a rendered scene. The class is known so that commands can
// recognise a light; a light read from a file is kept as read (see the
// library's README).
#pragma once

#include "DbEntity.h"

class OdDbLight : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLight);
  OdDbLight();

  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& position);
  bool isOn() const { return m_on; }
  void setOn(bool on);

  OdResult getGeomExtents(OdGeExtents3d& extents) const override;

 private:
  OdGePoint3d m_position;
  bool m_on = true;
};
typedef OdSmartPtr<OdDbLight> OdDbLightPtr;
