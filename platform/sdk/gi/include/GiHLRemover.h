// The hidden-line removal node of the conveyor. Hidden-line views are the
// graphics system's own: this node hands geometry on unchanged (enabled or
// not), so a conveyor that contains it draws everything.
#pragma once

#include "GiConveyorNode.h"

class OdGiHLRemover : public OdGiConveyorNode {
 public:
  ODRX_DECLARE_MEMBERS(OdGiHLRemover);
  virtual void enable(bool on) = 0;
  virtual bool enabled() const = 0;
  virtual void setDrawContext(OdGiConveyorContext* pContext) = 0;
};
typedef OdSmartPtr<OdGiHLRemover> OdGiHLRemoverPtr;
