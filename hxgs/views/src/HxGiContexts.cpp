#include "HxGiContexts.h"

#include "GsView.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(HxGiDefaultContext, OdGiContextForDbDatabase, RXIMPL_CONSTR(HxGiDefaultContext))
ODRX_CONS_DEFINE_MEMBERS(HxGiGraphicContext, HxGiDefaultContext, RXIMPL_CONSTR(HxGiGraphicContext))

void HxGiDefaultContext::beginViewText(OdGsView* view, HxGiTextProcNotify* notify) {
  m_view = view;
  m_notify = notify;
  // Whether the view's coordinate system is the world's: a plan view
  // without a twist.
  m_viewIsWorld = view && view->upVector().isCodirectionalTo(OdGeVector3d::kYAxis) &&
                  (view->position() - view->target()).isCodirectionalTo(OdGeVector3d::kZAxis);
}

void HxGiDefaultContext::endViewText() {
  m_view = nullptr;
  m_notify = nullptr;
  m_viewIsWorld = false;
}

bool HxGiGraphicContext::regenAbort() const {
  if (m_abort || HxGiDefaultContext::regenAbort()) return true;
  if (m_query && m_query->aborted()) {
    m_abort = true;
    return true;
  }
  return false;
}
