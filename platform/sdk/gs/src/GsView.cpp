#include <algorithm>
#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbObjectIterator.h"
#include "GiContext.h"
#include "GiGeometrySimplifier.h"
#include "GsBaseModel.h"
#include "GsBaseVectorizeView.h"
#include "OdError.h"
#include "RxClass.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGsViewImpl, OdGsView)
ODRX_CONS_DEFINE_MEMBERS(OdGsBaseVectorizeView, OdGsViewImpl, RXIMPL_CONSTR(OdGsBaseVectorizeView))

OdGePoint3d odgiTransformPoint(const OdGeMatrix3d& m, const OdGePoint3d& p, bool perspective);
void odgsInitialize();

// ---- the camera and the viewport -------------------------------------------------------

OdGsViewImpl::OdGsViewImpl() = default;
OdGsViewImpl::~OdGsViewImpl() {
  for (auto& d : m_drawables)
    if (OdGsBaseModel* m = dynamic_cast<OdGsBaseModel*>(d.model.get())) m->removeView(this);
}

void OdGsViewImpl::init(OdGsBaseVectorizeDevice* pDevice, const OdGsClientViewInfo* pViewInfo, bool) {
  m_device = pDevice;
  if (pViewInfo) m_viewInfo = *pViewInfo;
  if (pDevice) m_userContext = pDevice->userGiContext();
  invalidate();
}

void OdGsViewImpl::setUserGiContext(OdGiContext* pUserGiContext) {
  m_userContext = pUserGiContext;
  invalidate();
}

void OdGsViewImpl::setLineweightEnum(int n, const OdUInt8* lw) {
  m_lwEnum.assign(lw, lw + std::max(0, n));
  invalidate();
}

double OdGsViewImpl::lineweightToPixels(OdInt32 lineweight) const {
  if (lineweight < 0) lineweight = 25;
  if (!m_lwEnum.empty()) {
    static const int table[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140,
                                158, 200, 211};
    for (size_t i = 0; i < sizeof(table) / sizeof(table[0]) && i < m_lwEnum.size(); ++i)
      if (table[i] >= lineweight) return m_lwEnum[i];
    return m_lwEnum.back();
  }
  return lineweight * m_lwScale;
}

void OdGsViewImpl::setViewport(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight) {
  m_ll = lowerLeft;
  m_ur = upperRight;
  onViewChanged();
}

void OdGsViewImpl::getViewport(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const {
  lowerLeft = m_ll;
  upperRight = m_ur;
}

void OdGsViewImpl::setViewport(const OdGsDCRect& r) {
  OdGsDCRect out = m_device ? m_device->outputRect() : OdGsDCRect(0, 1, 0, 1);
  double w = std::max(1L, out.width()), h = std::max(1L, out.height());
  // Pixels given lower-left first (the larger y at the bottom).
  m_ll = OdGePoint2d((r.m_min.x - out.m_min.x) / w, (out.m_max.y - r.m_min.y) / h);
  m_ur = OdGePoint2d((r.m_max.x - out.m_min.x) / w, (out.m_max.y - r.m_max.y) / h);
  onViewChanged();
}

void OdGsViewImpl::screenRect(OdGsDCPoint& ll, OdGsDCPoint& ur) const {
  OdGsDCRect out = m_device ? m_device->outputRect() : OdGsDCRect(0, 0, 0, 0);
  double w = out.width(), h = out.height();
  ll = OdGsDCPoint(long(std::lround(out.m_min.x + m_ll.x * w)), long(std::lround(out.m_max.y - m_ll.y * h)));
  ur = OdGsDCPoint(long(std::lround(out.m_min.x + m_ur.x * w)), long(std::lround(out.m_max.y - m_ur.y * h)));
}

void OdGsViewImpl::getViewport(OdGsDCRect& r) const {
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  r = OdGsDCRect(ll, ur);
}

OdGsDCRect OdGsViewImpl::screenRectNorm() const {
  OdGsDCRect r;
  getViewport(r);
  r.normalize();
  return r;
}

void OdGsViewImpl::setViewportClipRegion(int numContours, const int* numVertices, const OdGsDCPoint* vertices) {
  m_clipRegion.clear();
  for (int c = 0, k = 0; c < numContours; ++c) {
    m_clipRegion.emplace_back(vertices + k, vertices + k + numVertices[c]);
    k += numVertices[c];
  }
  invalidate();
}

void OdGsViewImpl::setViewportBorderProperties(ODCOLORREF color, int width) {
  m_borderColor = color;
  m_borderWidth = width;
}
void OdGsViewImpl::getViewportBorderProperties(ODCOLORREF& color, int& width) const {
  color = m_borderColor;
  width = m_borderWidth;
}

void OdGsViewImpl::setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
                           double fieldWidth, double fieldHeight, Projection projection) {
  m_position = position;
  m_target = target;
  if (m_position.isEqualTo(m_target)) m_position = m_target + OdGeVector3d::kZAxis;
  m_upVector = upVector.isZeroLength() ? OdGeVector3d::kYAxis : upVector.normal();
  m_fieldWidth = fieldWidth > 0 ? fieldWidth : 1.0;
  m_fieldHeight = fieldHeight > 0 ? fieldHeight : 1.0;
  m_perspective = projection == kPerspective;
  onViewChanged();
}

void OdGsViewImpl::setLensLength(double lensLength) {
  m_lensLength = lensLength;
  onViewChanged();
}
void OdGsViewImpl::setEnableFrontClip(bool enable) {
  m_frontClip = enable;
  onViewChanged();
}
void OdGsViewImpl::setFrontClip(double d) {
  m_front = d;
  onViewChanged();
}
void OdGsViewImpl::setEnableBackClip(bool enable) {
  m_backClip = enable;
  onViewChanged();
}
void OdGsViewImpl::setBackClip(double d) {
  m_back = d;
  onViewChanged();
}
void OdGsViewImpl::setMode(RenderMode mode) {
  m_mode = mode;
  invalidate();
}

OdGeVector3d OdGsViewImpl::eyeVector() const {
  OdGeVector3d v = m_position - m_target;
  return v.isZeroLength() ? OdGeVector3d::kZAxis : v.normal();
}

OdGeMatrix3d OdGsViewImpl::viewingMatrix() const {
  OdGeVector3d z = eyeVector();
  OdGeVector3d y = m_upVector - z * m_upVector.dotProduct(z);
  if (y.isZeroLength()) y = z.perpVector();
  y.normalize();
  OdGeVector3d x = y.crossProduct(z).normal();
  OdGeMatrix3d m;
  for (int c = 0; c < 3; ++c) {
    m.entry[0][c] = x[c];
    m.entry[1][c] = y[c];
    m.entry[2][c] = z[c];
  }
  OdGeVector3d t(m_target.x, m_target.y, m_target.z);
  m.entry[0][3] = -x.dotProduct(t);
  m.entry[1][3] = -y.dotProduct(t);
  m.entry[2][3] = -z.dotProduct(t);
  return m;
}

double OdGsViewImpl::actualFieldWidth() const {
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  double w = std::abs(ur.x - ll.x), h = std::abs(ll.y - ur.y);
  if (w <= 0 || h <= 0) return m_fieldWidth;
  double aspect = w / h;
  return m_fieldWidth / m_fieldHeight > aspect ? m_fieldWidth : m_fieldHeight * aspect;
}

double OdGsViewImpl::actualFieldHeight() const {
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  double w = std::abs(ur.x - ll.x), h = std::abs(ll.y - ur.y);
  if (w <= 0 || h <= 0) return m_fieldHeight;
  double aspect = w / h;
  return m_fieldWidth / m_fieldHeight > aspect ? m_fieldWidth / aspect : m_fieldHeight;
}

OdGeMatrix3d OdGsViewImpl::projectionMatrix() const {
  OdGeMatrix3d m;
  m.entry[0][0] = 2.0 / actualFieldWidth();
  m.entry[1][1] = 2.0 / actualFieldHeight();
  if (m_perspective) {
    double d = m_position.distanceTo(m_target);
    if (d > 0) m.entry[3][2] = -1.0 / d;
  }
  return m;
}

OdGeMatrix3d OdGsViewImpl::screenMatrix() const {
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  OdGeMatrix3d m;
  m.entry[0][0] = (ur.x - ll.x) / 2.0;
  m.entry[0][3] = (ur.x + ll.x) / 2.0;
  m.entry[1][1] = (ur.y - ll.y) / 2.0;
  m.entry[1][3] = (ur.y + ll.y) / 2.0;
  return m;
}

OdGeMatrix3d OdGsViewImpl::eyeToScreenMatrix() const { return screenMatrix() * projectionMatrix(); }
OdGeMatrix3d OdGsViewImpl::worldToDeviceMatrix() const { return eyeToScreenMatrix() * viewingMatrix(); }

bool OdGsViewImpl::doPerspective(OdGePoint3d& p) const {
  if (!m_perspective) return true;
  double d = m_position.distanceTo(m_target);
  if (p.z >= d) return false;
  double f = d / (d - p.z);
  p.x *= f;
  p.y *= f;
  return true;
}

bool OdGsViewImpl::doInversePerspective(OdGePoint3d& p) const {
  if (!m_perspective) return true;
  double d = m_position.distanceTo(m_target);
  if (d <= 0) return false;
  double f = (d - p.z) / d;
  p.x *= f;
  p.y *= f;
  return true;
}

void OdGsViewImpl::getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelArea,
                                            bool includePerspective) const {
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  double px = std::abs(ur.x - ll.x) / actualFieldWidth(), py = std::abs(ll.y - ur.y) / actualFieldHeight();
  if (includePerspective && m_perspective) {
    OdGePoint3d e = point;
    e.transformBy(viewingMatrix());
    double d = m_position.distanceTo(m_target);
    if (e.z < d && d > 0) {
      px *= d / (d - e.z);
      py *= d / (d - e.z);
    }
  }
  pixelArea.set(px, py);
}

void OdGsViewImpl::getViewportDcCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const {
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  lowerLeft.set(ll.x, ll.y);
  upperRight.set(ur.x, ur.y);
}

bool OdGsViewImpl::getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double& front, double& back) const {
  clipFront = m_frontClip;
  clipBack = m_backClip;
  front = m_front;
  back = m_back;
  return m_frontClip || m_backClip;
}

// ---- drawables, layers, validity -----------------------------------------------------

bool OdGsViewImpl::add(OdGiDrawable* pSceneGraph, OdGsModel* pModel) {
  if (!pSceneGraph) return false;
  DrawableHolder h;
  h.drawable = pSceneGraph;
  h.model = pModel;
  m_drawables.push_back(h);
  if (OdGsBaseModel* m = dynamic_cast<OdGsBaseModel*>(pModel)) m->addView(this);
  invalidate();
  return true;
}

bool OdGsViewImpl::erase(OdGiDrawable* pSceneGraph) {
  for (auto it = m_drawables.begin(); it != m_drawables.end(); ++it)
    if (it->drawable.get() == pSceneGraph) {
      if (OdGsBaseModel* m = dynamic_cast<OdGsBaseModel*>(it->model.get())) m->removeView(this);
      m_drawables.erase(it);
      invalidate();
      return true;
    }
  return false;
}

void OdGsViewImpl::eraseAll() {
  for (auto& d : m_drawables)
    if (OdGsBaseModel* m = dynamic_cast<OdGsBaseModel*>(d.model.get())) m->removeView(this);
  m_drawables.clear();
  invalidate();
}

void OdGsViewImpl::invalidate() {
  m_valid = false;
  if (m_device && m_device->isValid()) m_device->invalidate(screenRectNorm());
}

void OdGsViewImpl::invalidate(const OdGsDCRect& r) { m_valid = false; }
void OdGsViewImpl::update() { m_valid = true; }
void OdGsViewImpl::hide() {
  m_visible = false;
  invalidate();
}
void OdGsViewImpl::show() {
  m_visible = true;
  invalidate();
}

void OdGsViewImpl::freezeLayer(const OdDbObjectId& layerId) {
  if (!isFrozen(layerId)) m_frozen.push_back(layerId);
  invalidate();
}
void OdGsViewImpl::thawLayer(const OdDbObjectId& layerId) {
  m_frozen.erase(std::remove(m_frozen.begin(), m_frozen.end(), layerId), m_frozen.end());
  invalidate();
}
void OdGsViewImpl::clearFrozenLayers() {
  m_frozen.clear();
  invalidate();
}
bool OdGsViewImpl::isFrozen(const OdDbObjectId& layerId) const {
  return std::find(m_frozen.begin(), m_frozen.end(), layerId) != m_frozen.end();
}

// ---- camera moves ----------------------------------------------------------------------

void OdGsViewImpl::dolly(const OdGeVector3d& v) {
  OdGeVector3d w = v;
  w.transformBy(viewingMatrix().inverse());
  m_position += w;
  m_target += w;
  onViewChanged();
}

void OdGsViewImpl::roll(double angle) {
  m_upVector.rotateBy(angle, eyeVector());
  onViewChanged();
}

void OdGsViewImpl::orbit(double xOrbit, double yOrbit) {
  OdGeMatrix3d toWorld = viewingMatrix().inverse();
  OdGeVector3d xAxis = toWorld * OdGeVector3d::kXAxis, yAxis = toWorld * OdGeVector3d::kYAxis;
  OdGeMatrix3d r = OdGeMatrix3d::rotation(-xOrbit, xAxis, m_target) * OdGeMatrix3d::rotation(yOrbit, yAxis, m_target);
  m_position.transformBy(r);
  m_upVector.transformBy(r);
  onViewChanged();
}

void OdGsViewImpl::zoom(double f) {
  if (!(f > 0)) return;
  m_fieldWidth /= f;
  m_fieldHeight /= f;
  onViewChanged();
}

void OdGsViewImpl::pan(double x, double y) { dolly(OdGeVector3d(x, y, 0)); }

void OdGsViewImpl::zoomExtents(const OdGePoint3d& minPt, const OdGePoint3d& maxPt) {
  OdGeMatrix3d toEye = viewingMatrix();
  OdGeExtents3d box;
  for (int i = 0; i < 8; ++i) {
    OdGePoint3d p((i & 1) ? maxPt.x : minPt.x, (i & 2) ? maxPt.y : minPt.y, (i & 4) ? maxPt.z : minPt.z);
    box.addPoint(p.transformBy(toEye));
  }
  OdGePoint3d c = box.center();
  c.z = 0;
  OdGeVector3d shift = OdGePoint3d(c).transformBy(toEye.inverse()) - m_target;
  double dist = m_position.distanceTo(m_target);
  OdGeVector3d eye = eyeVector();
  m_target += shift;
  m_position = m_target + eye * (dist > 0 ? dist : 1.0);
  double w = box.maxPoint().x - box.minPoint().x, h = box.maxPoint().y - box.minPoint().y;
  if (w <= 0 && h <= 0) w = h = 1.0;
  m_fieldWidth = w > 0 ? w : h;
  m_fieldHeight = h > 0 ? h : w;
  onViewChanged();
}

void OdGsViewImpl::zoomWindow(const OdGePoint2d& ll, const OdGePoint2d& ur) {
  OdGeMatrix3d toWorld = viewingMatrix().inverse();
  OdGePoint3d c((ll.x + ur.x) / 2, (ll.y + ur.y) / 2, 0);
  OdGeVector3d shift = c.transformBy(toWorld) - m_target;
  m_target += shift;
  m_position += shift;
  m_fieldWidth = std::max(1e-12, std::fabs(ur.x - ll.x));
  m_fieldHeight = std::max(1e-12, std::fabs(ur.y - ll.y));
  onViewChanged();
}

bool OdGsViewImpl::pointInView(const OdGePoint3d& point) const {
  OdGePoint3d p = odgiTransformPoint(worldToDeviceMatrix(), point, m_perspective);
  OdGsDCRect r = screenRectNorm();
  return p.x >= r.m_min.x && p.x <= r.m_max.x && p.y >= r.m_min.y && p.y <= r.m_max.y;
}

bool OdGsViewImpl::extentsInView(const OdGePoint3d& minPt, const OdGePoint3d& maxPt) const {
  OdGeMatrix3d m = worldToDeviceMatrix();
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (int i = 0; i < 8; ++i) {
    OdGePoint3d p((i & 1) ? maxPt.x : minPt.x, (i & 2) ? maxPt.y : minPt.y, (i & 4) ? maxPt.z : minPt.z);
    p = odgiTransformPoint(m, p, m_perspective);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  OdGsDCRect r = screenRectNorm();
  return !(x1 < r.m_min.x || x0 > r.m_max.x || y1 < r.m_min.y || y0 > r.m_max.y);
}

void OdGsViewImpl::copyViewFrom(const OdGsViewImpl& o) {
  m_ll = o.m_ll;
  m_ur = o.m_ur;
  m_position = o.m_position;
  m_target = o.m_target;
  m_upVector = o.m_upVector;
  m_fieldWidth = o.m_fieldWidth;
  m_fieldHeight = o.m_fieldHeight;
  m_perspective = o.m_perspective;
  m_lensLength = o.m_lensLength;
  m_frontClip = o.m_frontClip;
  m_backClip = o.m_backClip;
  m_front = o.m_front;
  m_back = o.m_back;
  m_mode = o.m_mode;
  m_lwScale = o.m_lwScale;
  m_lwEnum = o.m_lwEnum;
  m_frozen = o.m_frozen;
  m_viewInfo = o.m_viewInfo;
}

OdGsViewPtr OdGsViewImpl::cloneView(bool cloneViewParameters, bool cloneGeometry) {
  OdGsViewPtr v = m_device ? m_device->createView(&m_viewInfo)
                           : OdGsViewPtr(OdRxObjectImpl<OdGsBaseVectorizeView>::createObject().get());
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(v.get());
  if (impl && cloneViewParameters) impl->copyViewFrom(*this);
  if (impl && cloneGeometry)
    for (auto& d : m_drawables) impl->add(d.drawable.get(), d.model.get());
  if (impl) impl->setUserGiContext(m_userContext);
  return v;
}

// ---- the vectorizing view --------------------------------------------------------------

OdGiXformPtr odgiCreateXform();

OdGsBaseVectorizeView::OdGsBaseVectorizeView() {
  odgsInitialize();
  m_pWorldToEye = odgiCreateXform();
  m_pClipper = OdGiOrthoClipper::cast(OdGiOrthoClipper::desc()->create().get());
  m_pPerspective = OdGiPerspectivePreprocessor::cast(OdGiPerspectivePreprocessor::desc()->create().get());
  m_pEyeToScreen = odgiCreateXform();
  m_pHLRemover = OdGiHLRemover::cast(OdGiHLRemover::desc()->create().get());
  m_pWorldToEye->input().addSourceNode(output());
  m_pClipper->input().addSourceNode(m_pWorldToEye->output());
  m_pPerspective->input().addSourceNode(m_pClipper->output());
  m_pEyeToScreen->input().addSourceNode(m_pPerspective->output());
  m_pHLRemover->input().addSourceNode(m_pEyeToScreen->output());
  m_pClipper->setDrawContext(this);
  m_pPerspective->setDrawContext(this);
  m_pHLRemover->setDrawContext(this);
  linetyper().setDeviation(&modelDeviation());
}

OdGsBaseVectorizeView::~OdGsBaseVectorizeView() = default;

void OdGsBaseVectorizeView::init(OdGsBaseVectorizeDevice* pDevice, const OdGsClientViewInfo* pViewInfo, bool perView) {
  OdGsViewImpl::init(pDevice, pViewInfo, perView);
  setContext(m_userContext);
}

void OdGsBaseVectorizeView::onViewChanged() { invalidate(); }

void OdGsBaseVectorizeView::connectOutput() {
  OdGiConveyorGeometry* out = m_device ? m_device->viewOutputGeometry(this) : nullptr;
  if (out) {
    m_pHLRemover->output().setDestGeometry(*out);
    if (OdGiGeometrySimplifier* s = dynamic_cast<OdGiGeometrySimplifier*>(out)) s->setDrawContext(this);
  } else {
    m_pHLRemover->output().setDestGeometry(OdGiEmptyGeometry::kVoid);
  }
}

void OdGsBaseVectorizeView::loadViewport() {
  setContext(m_userContext);
  OdGeMatrix3d worldToEye = viewingMatrix();
  setWorldToEyeTransform(worldToEye);
  m_pWorldToEye->setTransform(worldToEye);
  // Clip to the viewport (a quarter pixel larger, so lines on its edge stay)
  // and to the front and back planes; in perspective also just before the
  // camera.
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  double wpx = std::abs(double(ur.x) - ll.x), hpx = std::abs(double(ll.y) - ur.y);
  double hw = actualFieldWidth() / 2 * (wpx > 0 ? 1 + 0.5 / wpx : 1.01);
  double hh = actualFieldHeight() / 2 * (hpx > 0 ? 1 + 0.5 / hpx : 1.01);
  bool lower = m_backClip, upper = m_frontClip;
  double lz = m_back, uz = m_front;
  if (m_perspective) {
    double d = m_position.distanceTo(m_target);
    if (!upper || uz > d * 0.99) uz = d * 0.99;
    upper = true;
    m_pClipper->set(0, nullptr, lower, lz, upper, uz);
  } else {
    OdGePoint2d box[2] = {OdGePoint2d(-hw, -hh), OdGePoint2d(hw, hh)};
    m_pClipper->set(2, box, lower, lz, upper, uz);
  }
  m_pClipper->enable();
  m_pPerspective->setPerspective(m_perspective);
  m_pEyeToScreen->setTransform(eyeToScreenMatrix());
  double lt = 1.0;
  if (OdDbDatabase* db = database()) lt = db->getLTSCALE() > 0 ? db->getLTSCALE() : 1.0;
  linetyper().setGlobalScale(lt);
  // Dashes shorter than a pixel are drawn continuous.
  OdGePoint2d px;
  getNumPixelsInUnitSquare(m_target, px, false);
  linetyper().setMinDashLength(px.x > 0 ? 1.0 / px.x : 0.0);
  connectOutput();
}

double OdGsBaseVectorizeView::deviation(const OdGiDeviationType, const OdGePoint3d& p) const {
  OdGePoint2d px;
  getNumPixelsInUnitSquare(p, px, true);
  return px.x > 0 ? 0.5 / px.x : 0.0;
}

void OdGsBaseVectorizeView::affectTraits(const OdGiSubEntityTraitsData&) {}

void OdGsBaseVectorizeView::beginViewVectorization() {
  setRegenAbort(false);
  loadViewport();
}

void OdGsBaseVectorizeView::endViewVectorization() {}

void OdGsBaseVectorizeView::update() {
  if (!m_visible) {
    m_valid = true;
    return;
  }
  beginViewVectorization();
  display(true);
  drawViewportFrame();
  endViewVectorization();
}

void OdGsBaseVectorizeView::display(bool update) {
  for (const DrawableHolder& h : m_drawables) {
    if (regenAbort()) return;
    drawRoot(h);
  }
  if (update && !regenAbort()) m_valid = true;
}

bool OdGsBaseVectorizeView::visibleWorldBox(OdGsBox2d& box) const {
  if (m_perspective) return false;
  OdGeVector3d dir = eyeVector();
  if (!dir.isParallelTo(OdGeVector3d::kZAxis)) return false;
  OdGeMatrix3d toWorld = viewingMatrix().inverse();
  double hw = actualFieldWidth() / 2, hh = actualFieldHeight() / 2;
  box = OdGsBox2d();
  for (int i = 0; i < 4; ++i) {
    OdGePoint3d p((i & 1) ? hw : -hw, (i & 2) ? hh : -hh, 0);
    p.transformBy(toWorld);
    box.add(OdGsBox2d(p.x, p.y, p.x, p.y));
  }
  return true;
}

void OdGsBaseVectorizeView::drawContainer(OdGsContainerNode* node, const OdGiDrawable* container) {
  node->update();
  std::vector<OdGsEntityNode*> list;
  OdGsBox2d box;
  if (visibleWorldBox(box)) node->entitiesInWindow(box, list);
  else list = node->entities();
  for (OdGsEntityNode* e : list) {
    if (regenAbort()) return;
    OdRxObjectPtr mf = e->metafile(this, m_cacheGeneration);
    if (mf.isNull()) {
      OdGiDrawablePtr d = e->openDrawable();
      if (d.isNull()) continue;
      mf = newGsMetafile();
      if (mf.isNull()) {
        drawDrawable(d.get());
        continue;
      }
      beginMetafile(mf.get());
      drawDrawable(d.get());
      endMetafile(mf.get());
      e->setMetafile(this, m_cacheGeneration, mf.get());
    }
    playMetafile(mf.get());
  }
}

void OdGsBaseVectorizeView::drawRoot(const DrawableHolder& h) {
  OdGsBaseModel* model = dynamic_cast<OdGsBaseModel*>(h.model.get());
  if (model && OdDbBlockTableRecord::cast(h.drawable.get()).get()) {
    drawContainer(model->containerNode(h.drawable.get()), h.drawable.get());
    return;
  }
  drawDrawable(h.drawable.get());
}

bool OdGsBaseVectorizeView::drawStandalone(const OdGiDrawable* pDrawable) {
  if (!pDrawable || !m_visible) return false;
  loadViewport();
  return drawDrawable(pDrawable);
}

void OdGsBaseVectorizeView::drawViewportFrame() {
  if (!m_borderVisible || !m_device) return;
  OdGiConveyorGeometry* out = m_device->viewOutputGeometry(this);
  if (!out) return;
  OdGsDCPoint ll, ur;
  screenRect(ll, ur);
  OdGePoint3d pts[5] = {OdGePoint3d(ll.x, ll.y, 0), OdGePoint3d(ur.x, ll.y, 0), OdGePoint3d(ur.x, ur.y, 0),
                        OdGePoint3d(ll.x, ur.y, 0), OdGePoint3d(ll.x, ll.y, 0)};
  out->polylineProc(5, pts, nullptr, nullptr, -1);
}

bool OdGsBaseVectorizeView::viewExtents(OdGeExtents3d& extents) const {
  OdGeExtents3d all;
  bool any = false;
  for (const DrawableHolder& h : m_drawables) {
    OdGsBaseModel* model = dynamic_cast<OdGsBaseModel*>(h.model.get());
    OdGeExtents3d e;
    if (model && OdDbBlockTableRecord::cast(h.drawable.get()).get()) {
      OdGsContainerNode* node = model->containerNode(h.drawable.get());
      node->update();
      if (node->realExtents(e)) all.addExt(e), any = true;
    } else if (OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(h.drawable.get())) {
      for (OdDbObjectIteratorPtr it = btr->newIterator(); !it->done(); it->step()) {
        OdDbEntityPtr ent = it->entity();
        if (!ent.isNull() && ent->getGeomExtents(e) == eOk && e.minPoint().x <= e.maxPoint().x)
          all.addExt(e), any = true;
      }
    } else if (OdDbEntityPtr ent = OdDbEntity::cast(h.drawable.get())) {
      if (ent->getGeomExtents(e) == eOk && e.minPoint().x <= e.maxPoint().x) all.addExt(e), any = true;
    } else if (h.drawable->bounds(e)) {
      all.addExt(e), any = true;
    }
  }
  if (any) extents = all;
  return any;
}

void OdGsBaseVectorizeView::updateExtents(bool buildIfEmpty) {
  for (const DrawableHolder& h : m_drawables) {
    OdGsBaseModel* model = dynamic_cast<OdGsBaseModel*>(h.model.get());
    if (!model || !OdDbBlockTableRecord::cast(h.drawable.get()).get()) continue;
    OdGsContainerNode* node = model->containerNode(h.drawable.get());
    if (buildIfEmpty && node->entities().empty()) node->setValid(false);
    node->update();
  }
}

void OdGsBaseVectorizeView::zoomToExtents() {
  OdGeExtents3d e;
  if (viewExtents(e)) zoomExtents(e.minPoint(), e.maxPoint());
}
