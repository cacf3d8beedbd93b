#include "ArrayBuilder.h"

#include <cmath>

#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbViewport.h"
#include "EntityBasePointPE.h"
#include "HxApDocManager.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

const double kPi = 3.141592653589793;

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

bool ucsVectorToWcs(const OdGeVector3d& v, OdGeVector3d& out) {
  double in[3] = {v.x, v.y, v.z}, w[3] = {v.x, v.y, v.z};
  if (!hxdbUcs2Wcs(in, w, true)) return false;
  out.set(w[0], w[1], w[2]);
  return true;
}

bool ucsPointToWcs(const OdGePoint3d& p, OdGePoint3d& out) {
  double in[3] = {p.x, p.y, p.z}, w[3] = {p.x, p.y, p.z};
  if (!hxdbUcs2Wcs(in, w, false)) return false;
  out.set(w[0], w[1], w[2]);
  return true;
}

// Transforms one new object; a viewport keeps its custom scale.
void transformOne(const OdDbObjectId& id, const OdGeMatrix3d& xform) {
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
  if (e.isNull()) return;  // skipped: the others of the copy still move
  if (OdDbViewportPtr vp = OdDbViewport::cast(e.get()); !vp.isNull()) {
    const double scale = vp->customScale();
    vp->transformBy(xform);
    vp->setCustomScale(scale);
  } else {
    e->transformBy(xform);
  }
}

}  // namespace

CArrayBuilder::CArrayBuilder() = default;

CArrayBuilder::~CArrayBuilder() {
  if (m_protocolRegistered) unregisterEntityBasePointPE();
}

int CArrayBuilder::run(bool rectangular, const void* record, const ads_name selection) {
  if (!record) return RTNONE;
  m_isRectangular = rectangular;
  if (rectangular) {
    const sRectArrayParam* r = static_cast<const sRectArrayParam*>(record);
    m_rows = r->rows;
    m_columns = r->columns;
    m_rowSpacing = r->rowSpacing;
    m_columnSpacing = r->columnSpacing;
    m_angle = r->angle;
    m_hasAngle = r->hasAngle;
    if (hxedGetVarI(L"ANGDIR", 0) == 1) m_angle = -m_angle;
  } else {
    const sPolarArrayParam* p = static_cast<const sPolarArrayParam*>(record);
    m_center = p->center;
    m_basePoint = p->basePoint;
    m_fillAngle = p->fillAngle;
    m_itemAngle = p->itemAngle;
    m_rotateItems = p->rotateItems;
    m_useObjectBasePoint = p->useObjectBasePoint;
    m_itemCount = p->itemCount;
  }
  m_selection.attach(selection);
  prepareTransforms();
  return m_isRectangular ? copyRectangular() : copyPolar();
}

int CArrayBuilder::prepareTransforms() {
  if (!m_isRectangular) {
    m_polarAxis = OdGeVector3d::kZAxis;
    m_itemAngle = m_itemAngle * kPi / 180.0;
    return RTNORM;
  }
  if (m_hasAngle) {
    m_angleRotation.setToRotation(m_angle * kPi / 180.0, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
    return RTNORM;
  }
  resbuf rb{};
  if (hxedGetVar(L"SNAPANG", &rb) != RTNORM || (rb.restype != RTREAL && rb.restype != RTANG)) return RTERROR;
  m_snapRotation.setToRotation(rb.resval.rreal, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin);
  return RTNORM;
}

int CArrayBuilder::cloneAndTransform(const OdGeMatrix3d& xform, bool inTransaction) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  OdDbObjectId space = db->currentSpaceId();
  OdDbObjectIdArray clones;
  if (!m_selection.deepClone(space, clones, OdGeMatrix3d::kIdentity)) return m_selection.length() > 0 ? RTERROR : RTNONE;
  if (clones.isEmpty()) return RTNONE;
  if (inTransaction) db->startTransaction();
  for (int i = int(clones.size()) - 1; i >= 0; --i) transformOne(clones[i], xform);
  if (inTransaction) db->endTransaction();
  return RTNORM;
}

int CArrayBuilder::copyRectangular() {
  for (OdInt32 i = 0; i < m_rows; ++i) {
    for (OdInt32 j = 0; j < m_columns; ++j) {
      if (i == 0 && j == 0) continue;
      if (hxedUsrBrk()) return RTCAN;
      OdGeVector3d offset(j * m_columnSpacing, i * m_rowSpacing, 0.0);
      offset.transformBy(m_hasAngle ? m_angleRotation : m_snapRotation);
      OdGeVector3d wcs;
      if (!ucsVectorToWcs(offset, wcs)) return RTERROR;
      OdGeMatrix3d move;
      move.setToTranslation(wcs);
      int r = cloneAndTransform(move, false);
      if (r != RTNORM) return r;
    }
  }
  return RTNORM;
}

int CArrayBuilder::copyPolar() { return m_rotateItems ? copyPolarRotated() : copyPolarTranslated(); }

int CArrayBuilder::copyPolarRotated() {
  if (m_selection.length() <= 0) return RTNONE;
  OdGeVector3d axis;
  OdGePoint3d centre;
  if (!ucsVectorToWcs(OdGeVector3d::kZAxis, axis) || !ucsPointToWcs(m_center, centre)) return RTERROR;
  for (OdInt32 i = 1; i < m_itemCount; ++i) {
    if (hxedUsrBrk()) return RTCAN;
    OdGeMatrix3d turn;
    turn.setToRotation(i * m_itemAngle, axis, centre);
    int r = cloneAndTransform(turn, true);
    if (r != RTNORM) return r;
  }
  return RTNORM;
}

int CArrayBuilder::copyPolarTranslated() {
  if (m_selection.length() <= 0) return RTNONE;
  resolveBasePoint();
  for (OdInt32 i = 1; i < m_itemCount; ++i) {
    if (hxedUsrBrk()) return RTCAN;
    OdGeMatrix3d turn;
    turn.setToRotation(i * m_itemAngle, m_polarAxis, m_center);
    const OdGePoint3d position = turn * m_basePoint;
    OdGeVector3d displacement = position - m_basePoint;
    ucsVectorToWcs(displacement, displacement);
    OdGeMatrix3d move;
    move.setToTranslation(displacement);
    int r = cloneAndTransform(move, true);
    if (r != RTNORM) return r;
  }
  return RTNORM;
}

void CArrayBuilder::resolveBasePoint() {
  if (m_selection.length() <= 0 || !m_useObjectBasePoint) return;
  if (!m_protocolRegistered) {
    m_protocolRegistered = true;
    registerEntityBasePointPE();
  }
  OdDbObjectId last;
  if (m_selection.objectIdAt(m_selection.length() - 1, last)) {
    OdDbEntityPtr e = OdDbEntity::cast(last.openObject(OdDb::kForRead).get());
    if (!e.isNull()) {
      OdRxObjectPtr x = e->x(CEntityBasePointPE::desc());
      CEntityBasePointPE* pe = static_cast<CEntityBasePointPE*>(x.get());
      OdGePoint3d p;
      if (pe && pe->getBasePoint(e.get(), p)) {
        m_basePoint = p;
        return;
      }
    }
  }
  m_basePoint = m_center;
}
