#include "GiDrawEntityForFlatten.h"

#include "BlockRecordName.h"
#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbEllipse.h"
#include "DbHatch.h"
#include "DbHostAppServices.h"
#include "DbLeader.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbRasterImage.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "DbText.h"
#include "DbVertex.h"
#include "FlattenCmd.h"
#include "RxClass.h"

namespace {

const OdGeTol kParallelTol(1e-8, 1e-10);

template <class T>
bool kindOf(const OdDbEntity* e) {
  return e->isKindOf(T::desc());
}

bool normalParallel(const OdGeVector3d& normal) {
  return normal.isParallelTo(flattenProjection().viewDir, kParallelTol);
}

// The normal of the kinds that are copied when they lie parallel to the
// projection plane; false for the others.
bool parallelToView(const OdDbEntity* e, FlattenKind kind) {
  switch (kind) {
    case kFlattenDimension: return normalParallel(static_cast<const OdDbDimension*>(e)->normal());
    case kFlattenText: return normalParallel(static_cast<const OdDbText*>(e)->normal());
    case kFlattenArc: return normalParallel(static_cast<const OdDbArc*>(e)->normal());
    case kFlattenEllipse: return normalParallel(static_cast<const OdDbEllipse*>(e)->normal());
    case kFlattenLeader: return normalParallel(static_cast<const OdDbLeader*>(e)->normal());
    case kFlattenMText: return normalParallel(static_cast<const OdDbMText*>(e)->normal());
    case kFlattenMline: return normalParallel(static_cast<const OdDbMline*>(e)->normal());
    case kFlattenLwPolyline: return normalParallel(static_cast<const OdDbPolyline*>(e)->normal());
    case kFlatten2dPolyline: return normalParallel(static_cast<const OdDb2dPolyline*>(e)->normal());
    default: return false;
  }
}

OdDbDatabase* currentDatabase() {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

// Brings a hatch whose plane is parallel to the projection plane onto it:
// a move along its normal. A tilted hatch stays where it is (its pattern
// cannot be squeezed into another plane).
void projectHatchInPlace(OdDbHatch* hatch) {
  const FlattenProjection& p = flattenProjection();
  if (!normalParallel(hatch->normal())) return;
  const OdGePoint3d onPlane = OdGeMatrix3d::planeToWorld(hatch->normal()) * OdGePoint3d(0, 0, hatch->elevation());
  const OdGePoint3d projected = p.matrix * onPlane;
  if (onPlane.isEqualTo(projected)) return;
  hatch->transformBy(OdGeMatrix3d::translation(projected - onPlane));
}

}  // namespace

CHxGiDrawEntityForFlatten::CHxGiDrawEntityForFlatten() {
  m_context = OdGiContextForDbDatabase::createObject();
  // Everything the entity draws counts, whatever layer state applies.
  setFlags(flags() | kDrawInvisibleEntities | kDrawLayerOff | kDrawLayerFrozen);
  setContext(m_context.get());
  OdGiGeometrySimplifier::setDrawContext(this);
  output().setDestGeometry(*this);
  const double pixel = flattenProjection().pixelSize > 0 ? flattenProjection().pixelSize : 0.01;
  for (int i = 0; i < 5; ++i) m_deviations.append(pixel);
  OdGiGeometrySimplifier::setDeviation(m_deviations);
}

CHxGiDrawEntityForFlatten::~CHxGiDrawEntityForFlatten() = default;

double CHxGiDrawEntityForFlatten::deviation(const OdGiDeviationType type, const OdGePoint3d& point) const {
  return OdGiGeometrySimplifier::deviation(type, point);
}

void CHxGiDrawEntityForFlatten::flatten(OdDbEntity* entity, OdArray<OdDbObjectPtr>& out) {
  if (!entity) return;
  classifyEntity(entity);
  drawEntity(entity);
  if (m_kind == kFlattenBlockReference) {
    OdSmartPtr<OdDbBlockReference> reference;
    if (makeFlattenedBlock(static_cast<const OdDbBlockReference*>(entity), reference))
      out.append(OdDbObjectPtr(reference.get()));
    return;
  }
  for (const OdDbObjectPtr& o : m_captured) out.append(o);
  m_captured.clear();
}

void CHxGiDrawEntityForFlatten::classifyEntity(const OdDbEntity* e) {
  // Shapes, bodies of other modellers and PDF underlays have no class in
  // this drawing model; their rows would come here in that order.
  if (kindOf<OdDbBlockReference>(e)) m_kind = kFlattenBlockReference;
  else if (kindOf<OdDbSolid>(e)) m_kind = kFlattenSolid2d;
  else if (kindOf<OdDb3dSolid>(e)) m_kind = kFlatten3dSolid;
  else if (kindOf<OdDbDimension>(e)) m_kind = kFlattenDimension;
  else if (kindOf<OdDbHatch>(e)) m_kind = kFlattenHatch;
  else if (kindOf<OdDbPolygonMesh>(e)) m_kind = kFlattenPolygonMesh;
  else if (kindOf<OdDbPolyFaceMesh>(e)) m_kind = kFlattenPolyFaceMesh;
  else if (kindOf<OdDbBody>(e)) m_kind = kFlattenBody;
  else if (kindOf<OdDbRasterImage>(e)) m_kind = kFlattenRasterImage;
  else if (kindOf<OdDbText>(e)) m_kind = kFlattenText;
  else if (kindOf<OdDbArc>(e)) m_kind = kFlattenArc;
  else if (kindOf<OdDbEllipse>(e)) m_kind = kFlattenEllipse;
  else if (kindOf<OdDbPoint>(e)) m_kind = kFlattenPoint;
  else if (kindOf<OdDbLeader>(e)) m_kind = kFlattenLeader;
  else if (kindOf<OdDbMText>(e)) m_kind = kFlattenMText;
  else if (kindOf<OdDbMline>(e)) m_kind = kFlattenMline;
  else if (kindOf<OdDbPolyline>(e)) m_kind = kFlattenLwPolyline;
  else if (kindOf<OdDb2dPolyline>(e)) m_kind = kFlatten2dPolyline;
  else m_kind = kFlattenUnclassified;
}

void CHxGiDrawEntityForFlatten::drawEntity(OdDbEntity* entity) {
  const FlattenProjection& p = flattenProjection();
  m_context->setDatabase(entity->database(), true);
  entity->setAttributes(this);
  bool copy = false;
  switch (m_kind) {
    case kFlattenSolid2d:
    case kFlattenPolygonMesh:
    case kFlattenPolyFaceMesh:
    case kFlattenRasterImage:
    case kFlattenPoint: copy = true; break;
    case kFlattenDimension:
    case kFlattenText:
    case kFlattenArc:
    case kFlattenEllipse:
    case kFlattenLeader:
    case kFlattenMText:
    case kFlattenMline:
    case kFlattenLwPolyline:
    case kFlatten2dPolyline: copy = parallelToView(entity, m_kind); break;
    default: break;
  }
  if (m_kind == kFlattenHatch) {
    projectHatchInPlace(static_cast<OdDbHatch*>(entity));
    return;
  }
  if (copy) {
    if (m_kind == kFlattenArc) {
      // The arc keeps its own plane orientation: the projection's Z axis
      // becomes the arc's normal, so an arc seen square-on from above keeps
      // its elevation.
      OdGePoint3d origin;
      OdGeVector3d x, y, z;
      p.matrix.getCoordSystem(origin, x, y, z);
      OdGeMatrix3d m;
      m.setCoordSystem(origin, x, y, static_cast<const OdDbArc*>(entity)->normal());
      addCaptured(entity, true, m);
    } else if (m_kind == kFlatten2dPolyline || m_kind == kFlattenLwPolyline) {
      OdDbEntityPtr flat;
      const bool made = m_kind == kFlattenLwPolyline ? flattenLwPolylineCopy(entity, flat)
                                                     : flatten2dPolylineCopy(entity, flat);
      if (made) addCaptured(flat.get(), false, OdGeMatrix3d::kIdentity);
    } else {
      addCaptured(entity, true, p.matrix);
    }
    return;
  }
  if (!entity->worldDraw(static_cast<OdGiWorldDraw*>(this)))
    entity->viewportDraw(static_cast<OdGiViewportDraw*>(this));
}

void CHxGiDrawEntityForFlatten::addCaptured(OdDbEntity* entity, bool transform, const OdGeMatrix3d& matrix) {
  OdDbEntityPtr e(entity);
  if (transform) {
    OdDbEntityPtr copy;
    if (entity->getTransformedCopy(matrix, copy) != eOk || copy.isNull()) return;
    e = copy;
  }
  applyTraits(e.get());
  m_captured.append(OdDbObjectPtr(e.get()));
}

void CHxGiDrawEntityForFlatten::applyTraits(OdDbEntity* e) {
  const OdGiSubEntityTraitsData& t = entityTraitsData();
  OdCmColor color;
  color.setColor(t.trueColor().color());
  e->setColor(color, true);
  if (!t.layer().isNull()) e->setLayer(t.layer(), false, false);
  if (!t.lineType().isNull()) e->setLinetype(t.lineType(), false);
  e->setLinetypeScale(t.lineTypeScale(), false);
  e->setLineWeight(OdDb::LineWeight(t.lineWeight()), false);
  e->setPlotStyleName(t.plotStyleNameType(), t.plotStyleNameId(), false);
  if (!t.material().isNull()) e->setMaterial(t.material(), false);
}

bool CHxGiDrawEntityForFlatten::makeFlattenedBlock(const OdDbBlockReference* reference,
                                                   OdSmartPtr<OdDbBlockReference>& result) {
  const FlattenProjection& p = flattenProjection();
  OdDbDatabase* db = currentDatabase();
  if (!db) db = reference->database();
  if (!db) return false;
  db->startTransaction();
  OdDbObjectPtr tableObject = db->getBlockTableId().openObject(OdDb::kForWrite);
  OdDbBlockTable* table = OdDbBlockTable::cast(tableObject.get()).get();
  if (!table) {
    db->abortTransaction();
    return false;
  }
  const OdGePoint3d insertion = p.matrix * reference->position();
  OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(p.viewDir);
  frame.setTranslation(insertion.asVector());
  const OdGeMatrix3d toBlock = frame.inverse();
  const OdString base = blockRecordName(reference->blockTableRecord());
  OdString name;
  for (int n = 1;; ++n) {
    name.format(L"%s-flatten-%d", base.c_str(), n);
    if (!table->has(name)) break;
  }
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::createObject();
  record->setName(name);
  const OdDbObjectId recordId = table->add(record.get());
  // A reference to a record outside the table would damage the drawing:
  // without the record the reference gives nothing.
  if (recordId.isNull()) {
    m_captured.clear();
    db->abortTransaction();
    return false;
  }
  for (OdDbObjectPtr& o : m_captured) {
    OdDbEntity* e = OdDbEntity::cast(o.get()).get();
    if (!e) continue;
    e->transformBy(toBlock);
    record->appendOdDbEntity(e);
  }
  m_captured.clear();
  db->endTransaction();
  OdSmartPtr<OdDbBlockReference> flat = OdDbBlockReference::createObject();
  // The new reference stays on the source's layer, in its colour.
  flat->setPropertiesFrom(reference);
  flat->setBlockTableRecord(recordId);
  flat->setNormal(p.viewDir);
  flat->setPosition(insertion);
  for (OdDbObjectPtr& a : m_attributes) {
    OdDbAttribute* attribute = OdDbAttribute::cast(a.get()).get();
    if (attribute) flat->appendAttribute(attribute);
  }
  m_attributes.clear();
  result = flat;
  return true;
}

void CHxGiDrawEntityForFlatten::draw(const OdGiDrawable* drawable) {
  const OdDbEntity* entity = (m_kind == kFlattenBlockReference || m_kind == kFlattenDimension)
                                 ? dynamic_cast<const OdDbEntity*>(drawable)
                                 : nullptr;
  if (!entity) {
    OdGiBaseVectorizer::draw(drawable);
    return;
  }
  const FlattenProjection& p = flattenProjection();
  const OdGeMatrix3d m = getModelToWorldTransform();
  OdDbEntityPtr world;
  if (entity->getTransformedCopy(m, world) != eOk || world.isNull()) {
    CHxGiDrawEntityForFlatten nested;
    nested.explodeAndDraw(entity, true, m);
    for (const OdDbObjectPtr& o : nested.m_captured) m_captured.append(o);
    // What neither copies nor explodes (a circle in a block scaled
    // unevenly) is drawn here under the block's transform, so that it is
    // not lost.
    if (nested.m_captured.empty()) OdGiBaseVectorizer::draw(drawable);
    return;
  }
  if (OdDbAttribute* attribute = OdDbAttribute::cast(world.get()).get()) {
    OdDbAttributePtr clone = OdDbAttribute::cast(attribute->clone());
    if (!clone.isNull()) {
      projectTextByRotation(clone.get());
      m_attributes.append(OdDbObjectPtr(clone.get()));
    }
  } else if (OdDbAttributeDefinition* definition = OdDbAttributeDefinition::cast(world.get()).get()) {
    OdDbAttributeDefinitionPtr clone = OdDbAttributeDefinition::cast(definition->clone());
    if (!clone.isNull()) {
      projectTextByRotation(clone.get());
      m_captured.append(OdDbObjectPtr(clone.get()));
    }
  } else if (OdDbPoint::cast(world.get()).get()) {
    OdDbEntityPtr flat;
    if (world->getTransformedCopy(p.matrix, flat) == eOk && !flat.isNull()) {
      OdDbPoint::cast(flat.get())->setNormal(p.viewDir);
      m_captured.append(OdDbObjectPtr(flat.get()));
    }
  } else {
    CHxGiDrawEntityForFlatten nested;
    OdArray<OdDbObjectPtr> local;
    nested.flatten(world.get(), local);
    for (const OdDbObjectPtr& o : local) m_captured.append(o);
  }
}

void CHxGiDrawEntityForFlatten::explodeAndDraw(const OdDbEntity* entity, bool transform, const OdGeMatrix3d& matrix) {
  OdRxObjectPtrArray pieces;
  if (entity->explode(pieces) != eOk) return;
  for (const OdRxObjectPtr& piece : pieces) {
    OdDbEntityPtr e = OdDbEntity::cast(piece.get());
    if (e.isNull()) continue;
    if (transform) {
      OdDbEntityPtr copy;
      if (e->getTransformedCopy(matrix, copy) != eOk || copy.isNull()) continue;
      e = copy;
    }
    m_kind = kFlattenUnclassified;
    drawEntity(e.get());
  }
}

bool flattenLwPolylineCopy(const OdDbEntity* entity, OdDbEntityPtr& copy) {
  const OdDbPolyline* source = OdDbPolyline::cast(entity).get();
  if (!source) return false;
  OdDbPolylinePtr pl = OdDbPolyline::cast(source->clone());
  if (pl.isNull()) return false;
  const OdGeMatrix3d& P = flattenProjection().matrix;
  const OdGeVector3d n = pl->normal();
  const OdGeMatrix3d M = OdGeMatrix3d::worldToPlane(n) * P * OdGeMatrix3d::planeToWorld(n);
  const double s = P.scale();
  double z = 0.0;
  for (unsigned i = 0; i < pl->numVerts(); ++i) {
    OdGePoint3d q;
    if (pl->getPointAt(i, q) == eOk) {
      // getPointAt answers world points; the polyline's own plane holds the
      // vertices as 2D points.
      const OdGePoint3d inPlane = M * (OdGeMatrix3d::worldToPlane(n) * q);
      pl->setPointAt(i, OdGePoint2d(inPlane.x, inPlane.y));
      z = inPlane.z;
    }
    double a = 0, b = 0;
    if (pl->getWidthsAt(i, a, b) == eOk) pl->setWidthsAt(i, a * s, b * s);
  }
  pl->setElevation(z);
  double width = 0;
  if (pl->getConstantWidth(width) == eOk) pl->setConstantWidth(width * s);
  const OdGeVector3d x = M * OdGeVector3d::kXAxis, y = M * OdGeVector3d::kYAxis;
  if (x.crossProduct(y).z < 0)
    for (unsigned i = 0; i < pl->numVerts(); ++i) pl->setBulgeAt(i, -pl->getBulgeAt(i));
  copy = pl;
  return true;
}

bool flatten2dPolylineCopy(const OdDbEntity* entity, OdDbEntityPtr& copy) {
  const OdDb2dPolyline* source = OdDb2dPolyline::cast(entity).get();
  if (!source) return false;
  OdDb2dPolylinePtr pl = OdDb2dPolyline::cast(source->clone());
  if (pl.isNull()) return false;
  const OdGeMatrix3d& P = flattenProjection().matrix;
  const double s = P.scale();
  pl->setDefaultStartWidth(pl->defaultStartWidth() * s);
  pl->setDefaultEndWidth(pl->defaultEndWidth() * s);
  const OdGeVector3d n = pl->normal();
  const OdGeMatrix3d M = OdGeMatrix3d::worldToPlane(n) * P * OdGeMatrix3d::planeToWorld(n);
  pl->setElevation((M * OdGePoint3d(0, 0, pl->elevation())).z);
  const bool mirrored = P.det() < 0;
  for (OdDbObjectIteratorPtr it = pl->vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    OdDb2dVertex* v = OdDb2dVertex::cast(e.get()).get();
    if (!v) continue;
    OdGePoint3d q = M * v->position();
    v->setPosition(q);
    if (v->startWidth() - 1e-10 > 0) v->setStartWidth(v->startWidth() * s);
    if (v->endWidth() - 1e-10 > 0) v->setEndWidth(v->endWidth() * s);
    if (mirrored) v->setBulge(-v->bulge());
  }
  copy = pl;
  return true;
}
