// The SEQEND entity that closes the vertices of a polyline or the
// attributes of a block reference.
#pragma once

#include "DbEntity.h"

class OdDbSequenceEnd : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSequenceEnd);
  OdDbSequenceEnd();
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;
