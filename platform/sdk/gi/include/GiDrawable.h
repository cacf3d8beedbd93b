// Anything the graphics interfaces can draw. Every database object is a
// drawable; the world pass draws what does not depend on the viewport and
// answers whether anything is left for the viewport pass.
#pragma once

#include "RxObject.h"
#include "SmartPtr.h"

class OdGiWorldDraw;
class OdGiViewportDraw;

class OdGiDrawable : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiDrawable);

  // The viewport-independent pass: true when the drawing is complete, false
  // when viewportDraw must be called for the rest.
  virtual bool worldDraw(OdGiWorldDraw* pWd) const { return pWd != nullptr; }
  // The viewport-dependent pass.
  virtual void viewportDraw(OdGiViewportDraw*) const {}
  // Whether the drawable lives in a database.
  virtual bool isPersistent() const { return false; }
};
typedef OdSmartPtr<OdGiDrawable> OdGiDrawablePtr;
