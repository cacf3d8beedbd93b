#include "GsLayoutHelper.h"

#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayout.h"
#include "DbObjectIterator.h"
#include "DbSymbolTable.h"
#include "DbViewport.h"
#include "DbViewportTable.h"
#include "GiContextForDbDatabase.h"
#include "GsBaseVectorizeView.h"
#include "OdError.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsLayoutHelper, OdGsDevice)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsModelLayoutHelper, OdGsLayoutHelper)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGsPaperLayoutHelper, OdGsLayoutHelper)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbLayoutPaperPE, OdRxObject)

void odgsInitialize();

OdGsLayoutHelper::OdGsLayoutHelper() { odgsInitialize(); }
OdGsLayoutHelper::~OdGsLayoutHelper() = default;

OdGsView* OdGsLayoutHelper::activeView() const {
  if (m_active) return m_active;
  return m_device.isNull() || m_device->numViews() == 0 ? nullptr : m_device->viewAt(0);
}

bool OdGsLayoutHelper::setActiveView(OdGsView* pView) {
  for (int i = 0; i < numViews(); ++i)
    if (viewAt(i) == pView) {
      m_active = pView;
      return true;
    }
  return false;
}

void OdGsLayoutHelper::setup(OdGsDevice* device, OdDbDatabase* db, const OdDbObjectId& layoutId, OdGsModel* model) {
  m_device = device;
  m_db = db;
  m_layoutId = layoutId;
  m_model = model;
}

bool OdGsLayoutHelper::restoreGsViewProperties(OdGsView* pView, const OdDbObjectId& viewportId) {
  if (!pView || viewportId.isNull()) return false;
  OdDbGsManager::setGsViewFromViewport(pView, viewportId);
  return true;
}

namespace {

// The camera of a view from a view centre (in the view's own plane), its
// height, direction, target and twist.
void applyView(OdGsView* v, const OdGePoint2d& center, double height, double width, const OdGeVector3d& dirIn,
               const OdGePoint3d& target, double twist, bool perspective, double lens) {
  OdGeVector3d dir = dirIn.isZeroLength() ? OdGeVector3d::kZAxis : dirIn.normal();
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(dir);
  OdGeVector3d up = toWorld * OdGeVector3d::kYAxis;
  up.rotateBy(-twist, dir);
  OdGeVector3d xAxis = up.crossProduct(dir).normal();
  OdGePoint3d t = target + xAxis * center.x + up * center.y;
  double h = height > 0 ? height : 1.0;
  double w = width > 0 ? width : h;
  v->setView(t + dir * std::max(1.0, h), t, up, w, h, perspective ? OdGsView::kPerspective : OdGsView::kParallel);
  if (perspective) v->setLensLength(lens);
}

}  // namespace

void OdDbGsManager::setGsViewFromViewport(OdGsView* pView, const OdDbObjectId& viewportId) {
  OdDbObjectPtr obj = viewportId.openObject();
  if (OdDbViewportTableRecordPtr vp = OdDbViewportTableRecord::cast(obj.get())) {
    applyView(pView, vp->centerPoint(), vp->height(), vp->width(), vp->viewDirection(), vp->target(), vp->viewTwist(),
              vp->perspectiveEnabled(), vp->lensLength());
    return;
  }
  if (OdDbViewportPtr vp = OdDbViewport::cast(obj.get())) {
    double aspect = vp->height() > 0 ? vp->width() / vp->height() : 1.0;
    applyView(pView, vp->viewCenter(), vp->viewHeight(), vp->viewHeight() * aspect, vp->viewDirection(),
              vp->viewTarget(), vp->twistAngle(), false, vp->lensLength());
    OdDbObjectIdArray frozen;
    vp->getFrozenLayerList(frozen);
    pView->clearFrozenLayers();
    for (const OdDbObjectId& id : frozen) pView->freezeLayer(id);
  }
}

OdGsLayoutHelperPtr OdDbGsManager::setupActiveLayoutViews(OdGsDevice* pDevice, OdGiContextForDbDatabase* pGiCtx) {
  if (!pGiCtx || !pGiCtx->getDatabase()) return OdGsLayoutHelperPtr();
  return setupLayoutViews(pGiCtx->getDatabase()->currentLayoutId(), pDevice, pGiCtx);
}

OdGsLayoutHelperPtr OdDbGsManager::setupLayoutViews(const OdDbObjectId& layoutIdIn, OdGsDevice* pDevice,
                                                    OdGiContextForDbDatabase* pGiCtx) {
  odgsInitialize();
  if (!pDevice || !pGiCtx || !pGiCtx->getDatabase()) return OdGsLayoutHelperPtr();
  OdDbDatabase* db = pGiCtx->getDatabase();
  OdDbObjectId layoutId = layoutIdIn.isNull() ? db->currentLayoutId() : layoutIdIn;
  OdDbLayoutPtr layout = OdDbLayout::cast(layoutId.openObject().get());
  OdDbObjectId spaceId = layout.isNull() ? db->getModelSpaceId() : layout->getBlockTableRecordId();
  bool model = spaceId == db->getModelSpaceId();
  pDevice->setUserGiContext(pGiCtx);
  pDevice->eraseAllViews();
  OdGsModelPtr gsModel;
  if (pGiCtx->useGsModel()) gsModel = pDevice->createModel();
  OdDbObjectPtr space = spaceId.openObject();
  OdGiDrawable* spaceDrawable = OdGiDrawable::cast(space.get()).get();

  if (model) {
    OdSmartPtr<OdGsModelLayoutHelper> helper = OdRxObjectImpl<OdGsModelLayoutHelper>::createObject();
    helper->setup(pDevice, db, layoutId, gsModel.get());
    // One view per active viewport record ("*Active"); the first becomes current.
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(db->getViewportTableId().openObject().get());
    std::vector<OdDbObjectId> active;
    if (!table.isNull())
      for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
        OdDbViewportTableRecordPtr r = OdDbViewportTableRecord::cast(it->getRecordId().openObject().get());
        if (!r.isNull() && r->getName().iCompare(L"*Active") == 0) active.push_back(r->objectId());
      }
    if (active.empty()) active.push_back(OdDbObjectId());
    for (const OdDbObjectId& vpId : active) {
      OdGsClientViewInfo info;
      info.viewportId = long(helper->numViews() + 2);
      info.viewportObjectId = vpId;
      OdGsViewPtr view = pDevice->createView(&info);
      OdDbViewportTableRecordPtr r = OdDbViewportTableRecord::cast(vpId.openObject().get());
      if (!r.isNull()) {
        view->setViewport(r->lowerLeftCorner(), r->upperRightCorner());
        OdDbGsManager::setGsViewFromViewport(view.get(), vpId);
      }
      if (spaceDrawable) view->add(spaceDrawable, gsModel.get());
      pDevice->add(view.get());
    }
    if (!active.empty() && !active[0].isNull()) {
      OdDbObjectId cur = db->activeViewportId();
      for (int i = 0; i < helper->numViews(); ++i) {
        OdGsBaseVectorizeView* v = dynamic_cast<OdGsBaseVectorizeView*>(helper->viewAt(i));
        if (v && v->viewportObjectId() == cur) helper->setActiveView(v);
      }
    }
    return OdGsLayoutHelperPtr(helper.get());
  }

  OdSmartPtr<OdGsPaperLayoutHelper> helper = OdRxObjectImpl<OdGsPaperLayoutHelper>::createObject();
  helper->setup(pDevice, db, layoutId, gsModel.get());
  // The sheet: the paper space block drawn whole, its viewports through
  // views of their own.
  OdDbObjectIdArray vps = layout.isNull() ? OdDbObjectIdArray() : layout->getViewportArray();
  OdGsClientViewInfo info;
  info.viewportId = 1;
  info.viewportObjectId = vps.isEmpty() ? OdDbObjectId() : vps[0];
  OdGsViewPtr overall = pDevice->createView(&info);
  if (spaceDrawable) overall->add(spaceDrawable, gsModel.get());
  pDevice->add(overall.get());
  helper->setOverallView(overall.get());
  helper->setActiveView(overall.get());
  OdDbViewportPtr first = vps.isEmpty() ? OdDbViewportPtr() : OdDbViewport::cast(vps[0].openObject().get());
  if (!first.isNull()) {
    OdGePoint3d c = first->centerPoint();
    overall->setView(c + OdGeVector3d::kZAxis, c, OdGeVector3d::kYAxis, first->width(), first->height());
  }
  OdDbObjectPtr msObj = db->getModelSpaceId().openObject();
  OdGiDrawable* ms = OdGiDrawable::cast(msObj.get()).get();
  for (unsigned i = 1; i < vps.size(); ++i) {
    OdDbViewportPtr vp = OdDbViewport::cast(vps[i].openObject().get());
    if (vp.isNull() || !vp->isOn()) continue;
    OdGsClientViewInfo vi;
    vi.viewportId = long(vp->number() > 0 ? vp->number() : long(i + 1));
    vi.viewportObjectId = vps[i];
    OdGsViewPtr view = pDevice->createView(&vi);
    OdDbGsManager::setGsViewFromViewport(view.get(), vps[i]);
    if (ms) view->add(ms, gsModel.get());
    pDevice->add(view.get());
  }
  return OdGsLayoutHelperPtr(helper.get());
}
