// The entity protocol extension: what an entity's class adds to every
// entity of the class (and of its subclasses that have none of their own)
// for listing. OdDbEntity::list hands the entity to the extension of its
// class when the class is registered and one is attached; without one the
// entity lists nothing.
#pragma once

#include "RxObject.h"

class OdDbEntity;

class OdDbEntityPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbEntityPE);
  // Prints the entity's description on the command line; nothing here.
  virtual void list(const OdDbEntity* entity) const;
  // The value of one property named by its DXF group code; true when it
  // was answered. The base answers nothing.
  virtual bool getAtt(const OdDbEntity* entity, int groupCode, double point[3]) const;
  virtual bool getAtt(const OdDbEntity* entity, int groupCode, OdString& text) const;
  virtual bool getAtt(const OdDbEntity* entity, int groupCode, int& value) const;
  virtual bool getAtt(const OdDbEntity* entity, int groupCode, double& value) const;
};
typedef OdSmartPtr<OdDbEntityPE> OdDbEntityPEPtr;
