#include "DbEntityPE.h"

#include "DbEntity.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbEntityPE, OdRxObject)

void OdDbEntityPE::list(const OdDbEntity*) const {}
bool OdDbEntityPE::getAtt(const OdDbEntity*, int, double[3]) const { return false; }
bool OdDbEntityPE::getAtt(const OdDbEntity*, int, OdString&) const { return false; }
bool OdDbEntityPE::getAtt(const OdDbEntity*, int, int&) const { return false; }
bool OdDbEntityPE::getAtt(const OdDbEntity*, int, double&) const { return false; }

void OdDbEntity::list() const {
  // The class is registered only while a listing extension is installed.
  if (!OdDbEntityPE::desc()) return;
  OdDbEntityPEPtr pe = OdDbEntityPE::cast(this->queryX(OdDbEntityPE::desc()));
  if (!pe.isNull()) pe->list(this);
}
