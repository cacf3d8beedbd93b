#include "DbEntity.h"

#include <cmath>

#include "DbArc.h"
#include "DbAudit.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbLinetypeTable.h"
#include "DbMText.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbText.h"
#include "GeCircArc3d.h"
#include "GeCurve3d.h"
#include "GeInterval.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GiWorldDraw.h"

// Every database object is a drawable, so the drawable's class lives with
// the database.
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiDrawable, OdRxObject)
ODDB_NO_CONS_DEFINE(OdDbEntity, OdDbObject)

OdDb::LineWeight oddbLineWeight(int v) {
  static const int valid[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211,
                              -1, -2, -3};
  for (int w : valid)
    if (w == v) return OdDb::LineWeight(v);
  return OdDb::kLnWtByLayer;
}

OdDbEntity::OdDbEntity() = default;

static OdDbDatabase* dbOrWorking(const OdDbObject* o, OdDbDatabase* pDb = nullptr) {
  if (pDb) return pDb;
  if (OdDbDatabase* d = o->database()) return d;
  return oddbHostApplicationServices()->workingDatabase();
}

OdResult OdDbEntity::setColor(const OdCmColor& color, bool) {
  assertWriteEnabled();
  m_color = color;
  return eOk;
}

OdResult OdDbEntity::setColorIndex(OdUInt16 colorIndex, bool) {
  if (colorIndex > 257) return eInvalidInput;
  assertWriteEnabled();
  m_color.setColorIndex(OdInt16(colorIndex));
  return eOk;
}

OdString OdDbEntity::layer() const { return oddbRecordName(m_layerId); }

OdResult OdDbEntity::setLayer(const OdString& layerName, bool doSubents, bool allowHidden) {
  OdDbDatabase* db = dbOrWorking(this);
  if (!db) return eNoDatabase;
  OdDbObjectId id = oddbRecordByName(db->getLayerTableId(), layerName);
  if (id.isNull()) return eKeyNotFound;
  return setLayer(id, doSubents, allowHidden);
}

OdResult OdDbEntity::setLayer(OdDbObjectId layerId, bool, bool) {
  if (layerId.isNull()) return eNullObjectId;
  OdDbObject* o = oddbRawObject(layerId);
  if (!o || !o->isKindOf(OdDbLayerTableRecord::desc())) return eWrongObjectType;
  assertWriteEnabled();
  m_layerId = layerId;
  return eOk;
}

OdString OdDbEntity::linetype() const {
  OdString n = oddbRecordName(m_linetypeId);
  return n.isEmpty() ? OdString(ODDB_BYLAYER) : n;
}

OdResult OdDbEntity::setLinetype(const OdString& name, bool doSubents) {
  OdDbDatabase* db = dbOrWorking(this);
  if (!db) return eNoDatabase;
  OdDbObjectId id = oddbRecordByName(db->getLinetypeTableId(), name);
  if (id.isNull()) return eKeyNotFound;
  return setLinetype(id, doSubents);
}

OdResult OdDbEntity::setLinetype(OdDbObjectId id, bool) {
  OdDbObject* o = oddbRawObject(id);
  if (!id.isNull() && (!o || !o->isKindOf(OdDbLinetypeTableRecord::desc()))) return eWrongObjectType;
  assertWriteEnabled();
  m_linetypeId = id;
  return eOk;
}

OdResult OdDbEntity::setLinetypeScale(double scale, bool) {
  if (!(scale > 0.0)) return eInvalidInput;
  assertWriteEnabled();
  m_ltScale = scale;
  return eOk;
}

OdResult OdDbEntity::setLineWeight(OdDb::LineWeight weight, bool) {
  assertWriteEnabled();
  m_lineWeight = weight;
  return eOk;
}

OdString OdDbEntity::plotStyleName() const {
  switch (m_plotStyleType) {
    case OdDb::kPlotStyleNameByLayer: return OdString(L"ByLayer");
    case OdDb::kPlotStyleNameByBlock: return OdString(L"ByBlock");
    case OdDb::kPlotStyleNameIsDictDefault: return OdString(L"Normal");
    default: break;
  }
  OdDbObject* o = oddbRawObject(m_plotStyleId);
  if (!o) return OdString(L"ByLayer");
  OdDbObject* dict = oddbRawObject(o->ownerId());
  if (dict && dict->isKindOf(OdDbDictionary_desc())) return oddbDictionaryNameAt(dict, m_plotStyleId);
  return OdString();
}

OdResult OdDbEntity::setPlotStyleName(const OdString& name, bool) {
  assertWriteEnabled();
  if (name.compareNoCase(L"ByLayer") == 0) { m_plotStyleType = OdDb::kPlotStyleNameByLayer; m_plotStyleId = OdDbObjectId(); return eOk; }
  if (name.compareNoCase(L"ByBlock") == 0) { m_plotStyleType = OdDb::kPlotStyleNameByBlock; m_plotStyleId = OdDbObjectId(); return eOk; }
  if (name.compareNoCase(L"Normal") == 0) { m_plotStyleType = OdDb::kPlotStyleNameIsDictDefault; m_plotStyleId = OdDbObjectId(); return eOk; }
  OdDbDatabase* db = dbOrWorking(this);
  if (!db) return eNoDatabase;
  OdDbObjectId dictId = db->getPlotStyleNameDictionaryId(false);
  OdDbObject* dict = oddbRawObject(dictId);
  OdDbObjectId id = dict ? oddbDictionaryGetAt(dict, name) : OdDbObjectId();
  if (id.isNull()) return eKeyNotFound;
  m_plotStyleType = OdDb::kPlotStyleNameById;
  m_plotStyleId = id;
  return eOk;
}

OdResult OdDbEntity::setPlotStyleName(OdDb::PlotStyleNameType type, OdDbObjectId id, bool) {
  assertWriteEnabled();
  m_plotStyleType = type;
  m_plotStyleId = type == OdDb::kPlotStyleNameById ? id : OdDbObjectId();
  return eOk;
}

OdString OdDbEntity::material() const {
  if (m_materialId.isNull()) return OdString(L"ByLayer");
  OdDbObject* o = oddbRawObject(m_materialId);
  OdDbObject* dict = o ? oddbRawObject(o->ownerId()) : nullptr;
  return dict ? oddbDictionaryNameAt(dict, m_materialId) : OdString(L"ByLayer");
}

OdResult OdDbEntity::setMaterial(const OdString& name, bool doSubents) {
  if (name.compareNoCase(L"ByLayer") == 0) return setMaterial(OdDbObjectId(), doSubents);
  OdDbDatabase* db = dbOrWorking(this);
  if (!db) return eNoDatabase;
  OdDbObject* dict = oddbRawObject(db->getMaterialDictionaryId(false));
  OdDbObjectId id = dict ? oddbDictionaryGetAt(dict, name) : OdDbObjectId();
  if (id.isNull()) return eKeyNotFound;
  return setMaterial(id, doSubents);
}

OdResult OdDbEntity::setMaterial(OdDbObjectId id, bool) {
  assertWriteEnabled();
  m_materialId = id;
  return eOk;
}

OdResult OdDbEntity::setTransparency(const OdCmTransparency& t, bool) {
  assertWriteEnabled();
  m_transparency = t;
  return eOk;
}

OdResult OdDbEntity::setVisibility(OdDb::Visibility v, bool) {
  assertWriteEnabled();
  m_visibility = v;
  return eOk;
}

void OdDbEntity::setCastShadows(bool cast) {
  assertWriteEnabled();
  bool recv = receiveShadows();
  m_shadows = cast ? (recv ? OdDb::kShadowsCastAndReceive : OdDb::kShadowsCastOnly)
                   : (recv ? OdDb::kShadowsReceiveOnly : OdDb::kShadowsIgnore);
}

void OdDbEntity::setReceiveShadows(bool recv) {
  assertWriteEnabled();
  bool cast = castShadows();
  m_shadows = cast ? (recv ? OdDb::kShadowsCastAndReceive : OdDb::kShadowsCastOnly)
                   : (recv ? OdDb::kShadowsReceiveOnly : OdDb::kShadowsIgnore);
}

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* pDb, bool) {
  OdDbDatabase* db = dbOrWorking(this, pDb);
  if (!db) return;
  assertWriteEnabled();
  m_layerId = db->getCLAYER();
  if (m_layerId.isNull()) m_layerId = db->getLayerZeroId();
  m_color = db->getCECOLOR();
  m_linetypeId = db->getCELTYPE();
  if (m_linetypeId.isNull()) m_linetypeId = db->getLinetypeByLayerId();
  m_ltScale = db->getCELTSCALE();
  m_lineWeight = db->celweight();
  m_transparency = db->getCETRANSPARENCY();
  subSetDatabaseDefaults(db);
}

void OdDbEntity::setPropertiesFrom(const OdDbEntity* pEntity, bool) {
  if (!pEntity) return;
  assertWriteEnabled();
  m_color = pEntity->m_color;
  m_layerId = pEntity->m_layerId;
  m_linetypeId = pEntity->m_linetypeId;
  m_ltScale = pEntity->m_ltScale;
  m_lineWeight = pEntity->m_lineWeight;
  m_plotStyleId = pEntity->m_plotStyleId;
  m_plotStyleType = pEntity->m_plotStyleType;
  m_visibility = pEntity->m_visibility;
  m_transparency = pEntity->m_transparency;
  m_materialId = pEntity->m_materialId;
  m_shadows = pEntity->m_shadows;
}

// ---- geometry protocol defaults --------------------------------------------------

OdResult OdDbEntity::transformBy(const OdGeMatrix3d& xform) { return subTransformBy(xform); }
OdResult OdDbEntity::subTransformBy(const OdGeMatrix3d&) { return eNotApplicable; }

OdResult OdDbEntity::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const {
  pCopy = OdDbEntity::cast(clone().get());
  if (pCopy.isNull()) return eNotApplicable;
  OdResult res = pCopy->transformBy(xform);
  if (res != eOk) pCopy = nullptr;
  return res;
}

OdResult OdDbEntity::getGeomExtents(OdGeExtents3d&) const { return eInvalidExtents; }
OdResult OdDbEntity::explode(OdRxObjectPtrArray&) const { return eNotApplicable; }

OdResult OdDbEntity::explodeToBlock(OdDbBlockTableRecord* pBlock, OdDbObjectIdArray* pIds) {
  if (!pBlock) return eInvalidInput;
  OdRxObjectPtrArray parts;
  OdResult res = explode(parts);
  if (res != eOk) return res;
  for (auto& p : parts) {
    OdDbEntityPtr e = OdDbEntity::cast(p.get());
    if (e.isNull()) continue;
    OdDbObjectId id = pBlock->appendOdDbEntity(e);
    if (pIds) pIds->append(id);
  }
  return eOk;
}

OdResult OdDbEntity::getGripPoints(OdGePoint3dArray&) const { return eOk; }
OdResult OdDbEntity::moveGripPointsAt(const OdIntArray&, const OdGeVector3d&) { return eNotApplicable; }
OdResult OdDbEntity::getStretchPoints(OdGePoint3dArray& pts) const { return getGripPoints(pts); }
OdResult OdDbEntity::moveStretchPointsAt(const OdIntArray& idx, const OdGeVector3d& off) { return moveGripPointsAt(idx, off); }
OdResult OdDbEntity::intersectWith(const OdDbEntity*, OdDb::Intersect, OdGePoint3dArray&, OdInt32, OdInt32) const {
  return eNotApplicable;
}
OdResult OdDbEntity::intersectWith(const OdDbEntity* pEnt, OdDb::Intersect t, const OdGePlane&, OdGePoint3dArray& pts,
                                   OdInt32 a, OdInt32 b) const {
  return intersectWith(pEnt, t, pts, a, b);
}
OdResult OdDbEntity::getPlane(OdGePlane&, OdDb::Planarity& planarity) const {
  planarity = OdDb::kNonPlanar;
  return eNotApplicable;
}
bool OdDbEntity::isPlanar() const {
  OdGePlane p;
  OdDb::Planarity k;
  return getPlane(p, k) == eOk && k != OdDb::kNonPlanar;
}
void OdDbEntity::getEcs(OdGeMatrix3d& ecs) const { ecs.setToIdentity(); }

// ---- filing ----------------------------------------------------------------------

static bool inPaperSpace(const OdDbObject* e) {
  OdDbObject* o = oddbRawObject(e->ownerId());
  return o && o->isKindOf(OdDbBlockTableRecord::desc()) && static_cast<OdDbBlockTableRecord*>(o)->isPaperSpace();
}

void OdDbEntity::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbEntity"));
  bool file = pFiler->filerType() == OdDb::kFileFiler || pFiler->filerType() == OdDb::kBagFiler;
  if (file) {
    if (inPaperSpace(this)) pFiler->wrInt16(67, 1);
    OdString layerName = layer();
    pFiler->wrString(8, layerName.isEmpty() ? OdString(L"0") : layerName);
    if (!m_linetypeId.isNull() && m_linetypeId.isValid()) {
      OdString lt = oddbRecordName(m_linetypeId);
      if (lt.compareNoCase(ODDB_BYLAYER) != 0 || pFiler->includesDefaultValues()) pFiler->wrString(6, lt);
    }
    if (!m_materialId.isNull() && m_materialId.isValid()) pFiler->wrObjectId(347, m_materialId);
    if (!m_color.isByLayer() || pFiler->includesDefaultValues()) pFiler->wrInt16(62, fileColorIndex());
    if (m_color.isByColor()) pFiler->wrInt32(420, OdInt32(m_color.color() & 0xFFFFFF));
    if (m_color.hasColorName()) pFiler->wrString(430, m_color.getDictionaryKey());
    if (m_lineWeight != OdDb::kLnWtByLayer) pFiler->wrInt16(370, OdInt16(m_lineWeight));
    if (m_plotStyleType == OdDb::kPlotStyleNameById && m_plotStyleId.isValid()) {
      pFiler->wrInt16(380, OdInt16(m_plotStyleType));
      pFiler->wrObjectId(390, m_plotStyleId);
    } else if (m_plotStyleType != OdDb::kPlotStyleNameByLayer) {
      pFiler->wrInt16(380, OdInt16(m_plotStyleType));
    }
    if (m_ltScale != 1.0) pFiler->wrDouble(48, m_ltScale);
    if (m_visibility == OdDb::kInvisible) pFiler->wrInt16(60, 1);
    if (!m_transparency.isByLayer() && pFiler->dwgVersion() >= OdDb::vAC21)
      pFiler->wrInt32(440, OdInt32(m_transparency.serializeOut()));
    if (m_shadows != OdDb::kShadowsCastAndReceive && pFiler->dwgVersion() >= OdDb::vAC21)
      pFiler->wrInt16(284, OdInt16(m_shadows));
    return;
  }
  pFiler->wrObjectId(8, m_layerId);
  pFiler->wrObjectId(6, m_linetypeId);
  pFiler->wrObjectId(347, m_materialId);
  pFiler->wrInt32(420, OdInt32(m_color.color()));
  pFiler->wrString(430, m_color.getDictionaryKey());
  pFiler->wrInt16(370, OdInt16(m_lineWeight));
  pFiler->wrInt16(380, OdInt16(m_plotStyleType));
  pFiler->wrObjectId(390, m_plotStyleId);
  pFiler->wrDouble(48, m_ltScale);
  pFiler->wrInt16(60, OdInt16(m_visibility));
  pFiler->wrInt32(440, OdInt32(m_transparency.serializeOut()));
  pFiler->wrInt16(284, OdInt16(m_shadows));
}

OdInt16 OdDbEntity::fileColorIndex() const {
  if (m_fileAci != 0 && m_color.isByColor() && m_color.color() == m_fileAciColor) return m_fileAci;
  return m_color.colorIndex();
}

bool OdDbEntity::dxfInCommonItem(OdDbDxfFiler* pFiler, int code) {
  bool file = pFiler->filerType() == OdDb::kFileFiler || pFiler->filerType() == OdDb::kBagFiler;
  OdDbDatabase* db = pFiler->database();
  switch (code) {
    case 8:
      if (file) {
        OdString name;
        pFiler->rdString(name);
        if (db) {
          OdDbObjectId id = oddbEnsureRecord(db, db->getLayerTableId(), name.isEmpty() ? OdString(L"0") : name);
          if (!id.isNull()) m_layerId = id;
        }
      } else {
        m_layerId = pFiler->rdObjectId();
      }
      return true;
    case 6:
      if (file) {
        OdString name;
        pFiler->rdString(name);
        if (db) m_linetypeId = oddbEnsureRecord(db, db->getLinetypeTableId(), name);
      } else {
        m_linetypeId = pFiler->rdObjectId();
      }
      return true;
    case 62: {
      OdInt16 c = pFiler->rdInt16();
      if (c < 0) c = OdInt16(-c);
      if (!m_color.isByColor() || c == 0 || c == 256) m_color.setColorIndex(c);
      if (file && c >= 1 && c <= 255) {
        m_fileAci = OdUInt8(c);
        if (m_color.isByColor()) m_fileAciColor = m_color.color();
      }
      return true;
    }
    case 420: {
      OdUInt32 v = pFiler->rdUInt32();
      if (file) m_color.setRGB(OdUInt8(v >> 16), OdUInt8(v >> 8), OdUInt8(v));
      else m_color.setColor(v);
      if (file) m_fileAciColor = m_color.color();
      return true;
    }
    case 430: {
      OdString key;
      pFiler->rdString(key);
      if (!key.isEmpty()) m_color.setNamesFromDictionaryKey(key);
      return true;
    }
    case 347: m_materialId = pFiler->rdObjectId(); return true;
    case 370: m_lineWeight = oddbLineWeight(pFiler->rdInt16()); return true;
    case 380: m_plotStyleType = oddbEnum(pFiler->rdInt16(), 0, 3, OdDb::kPlotStyleNameByLayer); return true;
    case 390: m_plotStyleId = pFiler->rdObjectId(); return true;
    case 48: m_ltScale = pFiler->rdDouble(); return true;
    case 60: m_visibility = pFiler->rdInt16() ? OdDb::kInvisible : OdDb::kVisible; return true;
    case 440: m_transparency.serializeIn(pFiler->rdUInt32()); return true;
    case 284: m_shadows = oddbEnum(pFiler->rdInt16(), 0, 3, OdDb::kShadowsCastAndReceive); return true;
    case 67: case 410: case 92: case 160: case 310: return true;
    default: return false;
  }
}

OdResult OdDbEntity::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbEntity"));
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    dxfInCommonItem(pFiler, code);
  }
  if (m_plotStyleType == OdDb::kPlotStyleNameById && m_plotStyleId.isNull())
    m_plotStyleType = OdDb::kPlotStyleNameByLayer;
  return eOk;
}

void OdDbEntity::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields_R12(pFiler);
  if (inPaperSpace(this)) pFiler->wrInt16(67, 1);
  OdString layerName = layer();
  pFiler->wrString(8, layerName.isEmpty() ? OdString(L"0") : layerName);
  if (!m_linetypeId.isNull() && m_linetypeId.isValid()) {
    OdString lt = oddbRecordName(m_linetypeId);
    if (lt.compareNoCase(ODDB_BYLAYER) != 0) pFiler->wrString(6, lt);
  }
  if (!m_color.isByLayer()) pFiler->wrInt16(62, fileColorIndex());
}

OdResult OdDbEntity::dxfInFields_R12(OdDbDxfFiler* pFiler) {
  // Release-12 data has no subclass markers: each level reads every group
  // and takes its own.
  pFiler->atSubclassData(OdString(L"AcDbEntity"));
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    dxfInCommonItem(pFiler, code);
  }
  return eOk;
}

void OdDbEntity::copyFrom(const OdRxObject* pSource) { OdDbObject::copyFrom(pSource); }

OdResult OdDbEntity::audit(OdDbAuditInfo* pAuditInfo) {
  OdDbObject::audit(pAuditInfo);
  if (!pAuditInfo) return eOk;
  pAuditInfo->incNumEntities();
  OdDbDatabase* db = database();
  if (!db) return eOk;
  OdDbObject* l = oddbRawObject(m_layerId);
  if (!l || m_layerId.isErased() || !l->isKindOf(OdDbLayerTableRecord::desc())) {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(this, L"Layer", L"Invalid layer", L"0");
    if (pAuditInfo->fixErrors()) {
      m_layerId = db->getLayerZeroId();
      pAuditInfo->errorsFixed(1);
    }
  }
  if (!m_linetypeId.isNull()) {
    OdDbObject* lt = oddbRawObject(m_linetypeId);
    if (!lt || m_linetypeId.isErased() || !lt->isKindOf(OdDbLinetypeTableRecord::desc())) {
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(this, L"Linetype", L"Invalid linetype", L"ByLayer");
      if (pAuditInfo->fixErrors()) {
        m_linetypeId = db->getLinetypeByLayerId();
        pAuditInfo->errorsFixed(1);
      }
    }
  }
  if (!m_materialId.isNull() && !m_materialId.isResident()) {
    pAuditInfo->errorsFound(1);
    if (pAuditInfo->fixErrors()) { m_materialId = OdDbObjectId(); pAuditInfo->errorsFixed(1); }
  }
  if (!m_plotStyleId.isNull() && !m_plotStyleId.isResident()) {
    pAuditInfo->errorsFound(1);
    if (pAuditInfo->fixErrors()) {
      m_plotStyleId = OdDbObjectId();
      m_plotStyleType = OdDb::kPlotStyleNameByLayer;
      pAuditInfo->errorsFixed(1);
    }
  }
  return eOk;
}

// ---- drawing ----------------------------------------------------------------------
// Each kind of entity draws itself (DbEntityDraw.cpp); what is here is the
// part every entity shares.

namespace {

// Nested explosion (blocks in blocks) stops here, so a block that holds
// itself through a malformed drawing cannot recurse without end.
const int kMaxExplodeDepth = 32;
thread_local int t_explodeDepth = 0;

}  // namespace

OdUInt32 OdDbEntity::setAttributes(OdGiDrawableTraits* pTraits) const {
  if (pTraits) {
    pTraits->setTrueColor(m_color.entityColor());
    pTraits->setLayer(m_layerId);
    pTraits->setLineType(m_linetypeId);
    pTraits->setLineTypeScale(m_ltScale);
    pTraits->setLineWeight(m_lineWeight);
    pTraits->setTransparency(m_transparency);
    pTraits->setPlotStyleName(m_plotStyleType, m_plotStyleId);
    pTraits->setMaterial(m_materialId);
    pTraits->setFillType(kOdGiFillNever);
    pTraits->setSelectionMarker(-1);
  }
  OdUInt32 flags = kDrawableIsAnEntity;
  if (m_visibility == OdDb::kInvisible) flags |= kDrawableIsInvisible;
  // A reference draws what its block holds: on a layer that is off it still
  // shows the entities on other layers.
  if (isKindOf(OdDbBlockReference::desc())) flags |= kDrawableUsesNesting;
  return flags;
}

bool OdDbEntity::worldDraw(OdGiWorldDraw* pWd) const {
  if (!pWd) return true;
  if (m_visibility == OdDb::kInvisible) return true;
  // Contexts that do not ask for the attributes first still draw the
  // entity in its colour.
  pWd->subEntityTraits().setTrueColor(m_color.entityColor());
  return subWorldDraw(pWd);
}

void OdDbEntity::viewportDraw(OdGiViewportDraw* pVd) const {
  if (!pVd || m_visibility == OdDb::kInvisible) return;
  subViewportDraw(pVd);
}

void OdDbEntity::subViewportDraw(OdGiViewportDraw*) const {}

bool OdDbEntity::subWorldDraw(OdGiWorldDraw* pWd) const {
  if (t_explodeDepth >= kMaxExplodeDepth) return true;
  // A kind without a drawing of its own draws the pieces it explodes into;
  // a curve that does not break up is drawn as its curve.
  OdRxObjectPtrArray parts;
  ++t_explodeDepth;
  if (explode(parts) == eOk && !parts.isEmpty()) {
    for (unsigned int i = 0; i < parts.size() && !pWd->regenAbort(); ++i) {
      if (const OdGiDrawable* d = OdGiDrawable::cast(parts[i].get()).get()) pWd->geometry().draw(d);
    }
  } else if (const OdDbCurve* curve = OdDbCurve::cast(this).get()) {
    OdGeCurve3d* gc = nullptr;
    if (curve->getOdGeCurve(gc) == eOk && gc) {
      OdGeInterval iv;
      gc->getInterval(iv);
      OdGePoint3dArray pts;
      int n = 64;
      for (int i = 0; i <= n; ++i) pts.append(gc->evaluate(iv.lowerBound() + iv.length() * i / n, 0, nullptr));
      pWd->geometry().polyline(OdInt32(pts.size()), pts.asArrayPtr());
      delete gc;
    }
  }
  --t_explodeDepth;
  return true;
}
