// A conveyor node placed before a perspective transform: while perspective
// is on it breaks curves, circles, text outlines and shells' edges into
// points (so the transform that follows maps every point exactly); while it
// is off it hands everything on.
#pragma once

#include "GiConveyorNode.h"

class OdGiPerspectivePreprocessor : public OdGiConveyorNode {
 public:
  ODRX_DECLARE_MEMBERS(OdGiPerspectivePreprocessor);
  virtual void setPerspective(bool on) = 0;
  virtual bool perspective() const = 0;
  virtual void setDrawContext(OdGiConveyorContext* pContext) = 0;
  virtual void setDeviation(const OdGiDeviation* pDeviation) = 0;
};
typedef OdSmartPtr<OdGiPerspectivePreprocessor> OdGiPerspectivePreprocessorPtr;
