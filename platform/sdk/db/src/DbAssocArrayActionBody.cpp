#include "DbAssocArrayActionBody.h"

#include <cmath>

#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbEntity.h"
#include "DbFiler.h"
#include "GeExtents3d.h"
#include "RxDictionary.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbAssocArrayParameters, OdRxObject, RXIMPL_CONSTR(OdDbAssocArrayParameters))
ODRX_CONS_DEFINE_MEMBERS(OdDbAssocArrayCommonParameters, OdDbAssocArrayParameters,
                         RXIMPL_CONSTR(OdDbAssocArrayCommonParameters))
ODRX_CONS_DEFINE_MEMBERS(OdDbAssocArrayRectangularParameters, OdDbAssocArrayCommonParameters,
                         RXIMPL_CONSTR(OdDbAssocArrayRectangularParameters))
ODDB_CONS_DEFINE(OdDbAssocArrayActionBody, OdDbAssocActionBody, L"ACDBASSOCARRAYACTIONBODY")

namespace {

const double kPi = 3.14159265358979323846;
// No array holds more items than this: a count beyond it is refused.
const OdInt64 kMaxItems = 100000000;

OdDbObjectId newAnonymousBlock(OdDbDatabase* db) {
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite));
  if (table.isNull()) return OdDbObjectId();
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::createObject();
  record->setName(L"*U");
  return table->add(record.get());
}

void eraseContents(const OdDbObjectId& blockId) {
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite));
  if (block.isNull()) return;
  OdDbObjectIdArray ids;
  block->getEntityIds(ids);
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (!o.isNull()) o->erase(true);
  }
}

void eraseObject(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  if (!o.isNull() && !o->isErased()) o->erase(true);
}

// Writes a geometry reference: its kind, its object path and its data.
void writeGeom(OdDbDxfFiler* f, const OdString& name, const OdDbGeomRef* g) {
  f->wrString(1, name);
  if (const OdDbVertexRef* v = dynamic_cast<const OdDbVertexRef*>(g)) {
    f->wrString(2, OdString(L"AcDbVertexRef"));
    f->wrInt32(93, OdInt32(v->entity().fullPath().size()));
    for (const OdDbObjectId& id : v->entity().fullPath()) f->wrObjectId(330, id);
    f->wrPoint3d(11, v->point());
  } else if (const OdDbEdgeRef* e = dynamic_cast<const OdDbEdgeRef*>(g)) {
    f->wrString(2, OdString(L"AcDbEdgeRef"));
    f->wrInt32(93, OdInt32(e->entity().fullPath().size()));
    for (const OdDbObjectId& id : e->entity().fullPath()) f->wrObjectId(330, id);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Parameters

OdResult OdDbAssocArrayParameters::getValueParam(const OdString& name, double& value, OdString& expression,
                                                 OdString& evaluatorId) const {
  auto it = m_values.find(name);
  if (it == m_values.end()) return eKeyNotFound;
  value = it->second.value;
  expression = it->second.expression;
  evaluatorId = it->second.evaluatorId;
  return eOk;
}

OdResult OdDbAssocArrayParameters::setValueParam(const OdString& name, double value, const OdString& expression,
                                                 const OdString& evaluatorId, bool isInteger) {
  if (name.isEmpty() || !std::isfinite(value)) return eInvalidInput;
  Value& v = m_values[name];
  v.value = value;
  v.isInteger = isInteger;
  v.expression = expression;
  v.evaluatorId = evaluatorId;
  return eOk;
}

OdResult OdDbAssocArrayParameters::getGeomParam(const OdString& name, OdDbGeomRefPtr& geom) const {
  auto it = m_geoms.find(name);
  if (it == m_geoms.end()) return eKeyNotFound;
  geom = it->second;
  return eOk;
}

OdResult OdDbAssocArrayParameters::setGeomParam(const OdString& name, const OdDbGeomRef* geom) {
  if (name.isEmpty()) return eInvalidInput;
  if (!geom) {
    m_geoms.erase(name);
    return eOk;
  }
  OdDbGeomRefPtr copy = OdDbGeomRef::cast(geom->isA()->create());
  if (copy.isNull()) return eInvalidInput;
  copy->copyFrom(geom);
  m_geoms[name] = copy;
  return eOk;
}

void OdDbAssocArrayParameters::copyFrom(const OdRxObject* source) {
  const OdDbAssocArrayParameters* o = dynamic_cast<const OdDbAssocArrayParameters*>(source);
  if (!o) return;
  m_values = o->m_values;
  m_geoms.clear();
  for (const auto& g : o->m_geoms) setGeomParam(g.first, g.second.get());
}

double OdDbAssocArrayParameters::value(const wchar_t* name, double dflt) const {
  auto it = m_values.find(OdString(name));
  return it == m_values.end() ? dflt : it->second.value;
}

int OdDbAssocArrayParameters::intValue(const wchar_t* name, int dflt) const {
  auto it = m_values.find(OdString(name));
  return it == m_values.end() ? dflt : int(std::lround(it->second.value));
}

OdDbAssocArrayCommonParameters::OdDbAssocArrayCommonParameters(double levelSpacing, double rowSpacing,
                                                               int levelCount, int rowCount, double rowElevation) {
  setLevelSpacing(levelSpacing);
  setRowSpacing(rowSpacing);
  setLevelCount(levelCount);
  setRowCount(rowCount);
  setRowElevation(rowElevation);
}

int OdDbAssocArrayCommonParameters::rowCount(OdString& expression, OdString& evaluatorId) const {
  double v = 1;
  if (getValueParam(L"RowCount", v, expression, evaluatorId) != eOk) return 1;
  return int(std::lround(v));
}

OdResult OdDbAssocArrayCommonParameters::setRowCount(int count, const OdString& e, const OdString& id) {
  if (count < 1) return eInvalidInput;
  return setValueParam(L"RowCount", count, e, id, true);
}

OdResult OdDbAssocArrayCommonParameters::setRowSpacing(double spacing, const OdString& e, const OdString& id) {
  return setValueParam(L"RowSpacing", spacing, e, id);
}

OdResult OdDbAssocArrayCommonParameters::setRowElevation(double elevation, const OdString& e, const OdString& id) {
  return setValueParam(L"RowElevation", elevation, e, id);
}

OdResult OdDbAssocArrayCommonParameters::setLevelCount(int count, const OdString& e, const OdString& id) {
  if (count < 1) return eInvalidInput;
  return setValueParam(L"LevelCount", count, e, id, true);
}

OdResult OdDbAssocArrayCommonParameters::setLevelSpacing(double spacing, const OdString& e, const OdString& id) {
  return setValueParam(L"LevelSpacing", spacing, e, id);
}

OdResult OdDbAssocArrayCommonParameters::getBasePlane(OdGePoint3d& origin, OdGeVector3d& xAxis,
                                                      OdGeVector3d& yAxis) const {
  OdDbGeomRefPtr g;
  origin = OdGePoint3d::kOrigin;
  xAxis = OdGeVector3d::kXAxis;
  yAxis = OdGeVector3d::kYAxis;
  if (getGeomParam(L"BasePlaneOrigin", g) == eOk && !g.isNull())
    origin = static_cast<const OdDbVertexRef*>(g.get())->point();
  if (getGeomParam(L"BasePlaneXAxis", g) == eOk && !g.isNull())
    xAxis = static_cast<const OdDbVertexRef*>(g.get())->point().asVector();
  if (getGeomParam(L"BasePlaneYAxis", g) == eOk && !g.isNull())
    yAxis = static_cast<const OdDbVertexRef*>(g.get())->point().asVector();
  return eOk;
}

OdResult OdDbAssocArrayCommonParameters::setBasePlane(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                                      const OdGeVector3d& yAxis) {
  if (xAxis.isZeroLength() || yAxis.isZeroLength() || xAxis.isParallelTo(yAxis)) return eInvalidInput;
  setGeomParam(L"BasePlaneOrigin", OdDbVertexRefPtr(new OdDbVertexRef(origin)).get());
  setGeomParam(L"BasePlaneXAxis", OdDbVertexRefPtr(new OdDbVertexRef(OdGePoint3d::kOrigin + xAxis.normal())).get());
  setGeomParam(L"BasePlaneYAxis", OdDbVertexRefPtr(new OdDbVertexRef(OdGePoint3d::kOrigin + yAxis.normal())).get());
  return eOk;
}

OdGeMatrix3d OdDbAssocArrayCommonParameters::planeMatrix() const {
  OdGePoint3d origin;
  OdGeVector3d x, y;
  getBasePlane(origin, x, y);
  OdGeMatrix3d m;
  m.setCoordSystem(OdGePoint3d::kOrigin, x.normal(), y.normal(), x.crossProduct(y).normal());
  return m;
}

OdDbAssocArrayRectangularParameters::OdDbAssocArrayRectangularParameters(double columnSpacing, double rowSpacing,
                                                                         double levelSpacing, int columnCount,
                                                                         int rowCount, int levelCount,
                                                                         double rowElevation, double axesAngle)
    : OdDbAssocArrayCommonParameters(levelSpacing, rowSpacing, levelCount, rowCount, rowElevation) {
  setColumnSpacing(columnSpacing);
  setColumnCount(columnCount);
  setAxesAngle(axesAngle);
}

OdResult OdDbAssocArrayRectangularParameters::setColumnCount(int count, const OdString& e, const OdString& id) {
  if (count < 1) return eInvalidInput;
  return setValueParam(L"ColumnCount", count, e, id, true);
}

OdResult OdDbAssocArrayRectangularParameters::setColumnSpacing(double spacing, const OdString& e,
                                                               const OdString& id) {
  return setValueParam(L"ColumnSpacing", spacing, e, id);
}

OdResult OdDbAssocArrayRectangularParameters::setAxesAngle(double angle, const OdString& e, const OdString& id) {
  // Axes in one line would put every row onto the first.
  if (std::fabs(std::sin(angle * kPi / 180)) < 1e-10) return eInvalidInput;
  return setValueParam(L"AxesAngle", angle, e, id);
}

void OdDbAssocArrayRectangularParameters::getItemTransforms(OdArray<OdDbItemLocator>& locators,
                                                            OdArray<OdGeMatrix3d>& transforms) const {
  locators.clear();
  transforms.clear();
  const int columns = columnCount(), rows = rowCount(), levels = levelCount();
  // Counted in 64 bits: three counts of a damaged drawing must not wrap.
  if (columns < 1 || rows < 1 || levels < 1 || OdInt64(columns) * rows * levels > kMaxItems) return;
  const double a = axesAngle() * kPi / 180;
  const OdGeMatrix3d plane = planeMatrix();
  const OdGeVector3d x = plane * OdGeVector3d::kXAxis;
  const OdGeVector3d y = plane * OdGeVector3d(std::cos(a), std::sin(a), 0);
  const OdGeVector3d z = plane * OdGeVector3d::kZAxis;
  for (int k = 0; k < levels; ++k)
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        const OdGeVector3d offset =
            x * (i * columnSpacing()) + y * (j * rowSpacing()) + z * (k * levelSpacing() + j * rowElevation());
        locators.append(OdDbItemLocator(i, j, k));
        transforms.append(OdGeMatrix3d::translation(offset));
      }
}

// ---------------------------------------------------------------------------
// The array body

OdDbAssocArrayActionBody::OdDbAssocArrayActionBody() = default;

OdResult OdDbAssocArrayActionBody::setParameters(const OdDbAssocArrayParameters* parameters) {
  if (!parameters) return eInvalidInput;
  assertWriteEnabled();
  m_parameters = OdDbAssocArrayParameters::cast(parameters->isA()->create());
  m_parameters->copyFrom(parameters);
  return eOk;
}

OdResult OdDbAssocArrayActionBody::getSourceBasePoint(OdDbVertexRef& basePoint) const {
  basePoint.setPoint(m_basePoint);
  return eOk;
}

OdResult OdDbAssocArrayActionBody::setSourceBasePoint(const OdDbVertexRef& basePoint) {
  assertWriteEnabled();
  m_basePoint = basePoint.point();
  return eOk;
}

OdDbObjectIdArray OdDbAssocArrayActionBody::getSourceEntities() const {
  OdDbObjectIdArray ids;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(m_sourceBlockId.openObject());
  if (!block.isNull()) block->getEntityIds(ids);
  return ids;
}

bool OdDbAssocArrayActionBody::evaluateOverride() {
  if (m_parameters.isNull() || m_itemBlockId.isNull() || m_sourceBlockId.isNull()) return false;
  OdArray<OdDbItemLocator> locators;
  OdArray<OdGeMatrix3d> transforms;
  m_parameters->getItemTransforms(locators, transforms);
  if (transforms.isEmpty()) return false;
  eraseContents(m_itemBlockId);
  OdDbBlockTableRecordPtr items = OdDbBlockTableRecord::cast(m_itemBlockId.openObject(OdDb::kForWrite));
  if (items.isNull()) return false;
  for (const OdGeMatrix3d& t : transforms) {
    OdDbBlockReferencePtr item = OdDbBlockReference::createObject();
    item->setBlockTableRecord(m_sourceBlockId);
    item->setPosition(OdGePoint3d::kOrigin + t.translation());
    items->appendOdDbEntity(item.get());
  }
  return true;
}

OdResult OdDbAssocArrayActionBody::createInstance(const OdDbObjectIdArray& sources, const OdDbVertexRef& basePoint,
                                                  const OdDbAssocArrayParametersPtr& parameters,
                                                  OdDbObjectId& arrayId, OdDbObjectId& actionBodyId) {
  arrayId = actionBodyId = OdDbObjectId();
  if (sources.isEmpty() || parameters.isNull()) return eInvalidInput;
  OdDbDatabase* db = sources[0].database();
  if (!db) return eNoDatabase;
  // Everything in one transaction: a source that cannot be moved leaves
  // the drawing as it was.
  db->startTransaction();
  auto fail = [&](OdResult r) {
    db->abortTransaction();
    arrayId = actionBodyId = OdDbObjectId();
    return r;
  };
  OdGeExtents3d extents;
  OdArray<OdDbEntityPtr> copies;
  OdDbObjectId ownerId;
  for (const OdDbObjectId& id : sources) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
    if (e.isNull()) return fail(eInvalidInput);
    if (ownerId.isNull()) ownerId = e->ownerId();
    OdGeExtents3d one;
    if (e->getGeomExtents(one) == eOk) extents.addExt(one);
    OdDbEntityPtr copy = OdDbEntity::cast(e->clone());
    if (copy.isNull()) return fail(eInvalidInput);
    copies.append(copy);
  }
  const OdDbObjectId sourceBlock = newAnonymousBlock(db);
  const OdDbObjectId itemBlock = newAnonymousBlock(db);
  if (sourceBlock.isNull() || itemBlock.isNull()) return fail(eInvalidInput);
  {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(sourceBlock.openObject(OdDb::kForWrite));
    for (OdDbEntityPtr& c : copies) block->appendOdDbEntity(c.get());
  }
  OdDbObjectId actionId;
  OdResult r = createActionAndActionBodyAndPostToDatabase(OdDbAssocArrayActionBody::desc(), db, actionId, actionBodyId);
  if (r != eOk) return fail(r);
  OdDbBlockReferencePtr array = OdDbBlockReference::createObject();
  array->setBlockTableRecord(itemBlock);
  array->setDatabaseDefaults(db);
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(ownerId.openObject(OdDb::kForWrite));
  if (space.isNull()) return fail(eInvalidInput);
  arrayId = space->appendOdDbEntity(array.get());
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(actionBodyId.openObject(OdDb::kForWrite));
  body->setParameters(parameters.get());
  body->m_arrayId = arrayId;
  body->m_sourceBlockId = sourceBlock;
  body->m_itemBlockId = itemBlock;
  body->m_basePoint = basePoint.isEmpty() && extents.isValidExtents()
                          ? extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2
                          : basePoint.point();
  if (!body->evaluateOverride()) return fail(eInvalidInput);
  body.release();
  {
    OdDbAssocActionPtr action = OdDbAssocAction::cast(actionId.openObject(OdDb::kForWrite));
    action->addDependency(arrayId);
  }
  db->endTransaction();
  return eOk;
}

OdDbObjectId OdDbAssocArrayActionBody::getControllingActionBody(const OdDbEntity* entity, const OdDbItemLocator*) {
  if (!entity || !entity->isKindOf(OdDbBlockReference::desc()) || entity->objectId().isNull()) return OdDbObjectId();
  const OdDbObjectId networkId = OdDbAssocNetwork::getInstanceFromDatabase(entity->database(), false);
  OdDbAssocNetworkPtr network = OdDbAssocNetwork::cast(networkId.openObject());
  if (network.isNull()) return OdDbObjectId();
  for (const OdDbObjectId& actionId : network->getActions()) {
    if (actionId.isErased()) continue;
    OdDbAssocActionPtr action = OdDbAssocAction::cast(actionId.openObject());
    if (action.isNull()) continue;
    OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(action->actionBody().openObject());
    if (!body.isNull() && body->m_arrayId == entity->objectId()) return action->actionBody();
  }
  return OdDbObjectId();
}

bool OdDbAssocArrayActionBody::isAssociativeArray(const OdDbEntity* entity) {
  return !getControllingActionBody(entity).isNull();
}

OdResult OdDbAssocArrayActionBody::explode(OdDbEntity* entity, OdDbObjectIdArray& newIds) {
  const OdDbObjectId bodyId = getControllingActionBody(entity);
  if (bodyId.isNull()) return eNotApplicable;
  OdDbDatabase* db = entity->database();
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.openObject(OdDb::kForWrite));
  if (body.isNull() || body->m_parameters.isNull()) return eInvalidInput;
  OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(entity->ownerId().openObject(OdDb::kForWrite));
  if (owner.isNull()) return eInvalidInput;
  const OdGeMatrix3d arrayTransform = static_cast<OdDbBlockReference*>(entity)->blockTransform();
  OdArray<OdDbItemLocator> locators;
  OdArray<OdGeMatrix3d> transforms;
  body->m_parameters->getItemTransforms(locators, transforms);
  const OdDbObjectIdArray sources = body->getSourceEntities();
  for (const OdGeMatrix3d& t : transforms)
    for (const OdDbObjectId& id : sources) {
      OdDbEntityPtr source = OdDbEntity::cast(id.openObject());
      if (source.isNull()) continue;
      OdDbEntityPtr copy;
      if (source->getTransformedCopy(arrayTransform * t, copy) != eOk || copy.isNull()) continue;
      newIds.append(owner->appendOdDbEntity(copy.get()));
    }
  const OdDbObjectId actionId = body->ownerId(), itemBlock = body->m_itemBlockId, sourceBlock = body->m_sourceBlockId;
  body.release();
  entity->erase(true);
  {
    OdDbAssocNetworkPtr network =
        OdDbAssocNetwork::cast(OdDbAssocNetwork::getInstanceFromDatabase(db, false).openObject(OdDb::kForWrite));
    if (!network.isNull()) network->removeAction(actionId, true);
  }
  eraseContents(itemBlock);
  eraseObject(itemBlock);
  eraseContents(sourceBlock);
  eraseObject(sourceBlock);
  return eOk;
}

void OdDbAssocArrayActionBody::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbAssocActionBody::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbAssocArrayActionBody"));
  f->wrInt32(90, 1);
  f->wrObjectId(330, m_arrayId);
  f->wrObjectId(331, m_sourceBlockId);
  f->wrObjectId(332, m_itemBlockId);
  f->wrPoint3d(10, m_basePoint);
  if (m_parameters.isNull()) return;
  f->wrString(1, OdString(m_parameters->isA()->name()));
  f->wrInt32(91, OdInt32(m_parameters->valueParams().size()));
  for (const auto& v : m_parameters->valueParams()) {
    f->wrString(1, v.first);
    f->wrInt16(70, v.second.isInteger ? 1 : 0);
    f->wrDouble(40, v.second.value);
    f->wrString(3, v.second.expression);
    f->wrString(4, v.second.evaluatorId);
  }
  f->wrInt32(92, OdInt32(m_parameters->geomParams().size()));
  for (const auto& g : m_parameters->geomParams()) writeGeom(f, g.first, g.second.get());
}

OdResult OdDbAssocArrayActionBody::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbAssocActionBody::dxfInFields(f);
  if (res != eOk) return res;
  if (!f->atSubclassData(OdString(L"AcDbAssocArrayActionBody"))) return eOk;
  m_parameters.release();
  m_arrayId = m_sourceBlockId = m_itemBlockId = OdDbObjectId();
  // State of the reading: the parameter being read and the section.
  enum { kHead, kValues, kGeoms } part = kHead;
  OdString name;
  OdDbAssocArrayParameters::Value value;
  OdDbGeomRefPtr geom;
  OdDbObjectIdArray path;
  bool pendingValue = false;
  auto flushValue = [&]() {
    if (pendingValue && !m_parameters.isNull())
      m_parameters->setValueParam(name, value.value, value.expression, value.evaluatorId, value.isInteger);
    pendingValue = false;
    value = OdDbAssocArrayParameters::Value();
  };
  auto flushGeom = [&]() {
    if (geom.isNull() || m_parameters.isNull()) return;
    OdDbCompoundObjectId c;
    c.setFullPath(path);
    if (OdDbVertexRef* v = dynamic_cast<OdDbVertexRef*>(geom.get())) v->setEntity(c);
    m_parameters->setGeomParam(name, geom.get());
    geom.release();
    path.clear();
  };
  while (!f->atEOF()) {
    const int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 330:
        if (part == kGeoms) path.append(f->rdObjectId());
        else m_arrayId = f->rdObjectId();
        break;
      case 331: m_sourceBlockId = f->rdObjectId(); break;
      case 332: m_itemBlockId = f->rdObjectId(); break;
      case 10: f->rdPoint3d(m_basePoint); break;
      case 1: {
        OdString text;
        f->rdString(text);
        if (part == kHead) {
          OdRxClass* cls = OdRxClass::cast(odrxClassDictionary()->getAt(text)).get();
          if (cls && cls->isDerivedFrom(OdDbAssocArrayParameters::desc()))
            m_parameters = OdDbAssocArrayParameters::cast(cls->create());
          else
            m_parameters = OdDbAssocArrayParameters::createObject();
          // Values named by the file replace the defaults of the class.
        } else if (part == kValues) {
          flushValue();
          name = text;
          pendingValue = true;
        } else {
          flushGeom();
          name = text;
        }
        break;
      }
      case 91: part = kValues; break;
      case 92:
        flushValue();
        part = kGeoms;
        break;
      case 70: value.isInteger = f->rdInt16() != 0; break;
      case 40: value.value = f->rdDouble(); break;
      case 3: f->rdString(value.expression); break;
      case 4: f->rdString(value.evaluatorId); break;
      case 2: {
        OdString kind;
        f->rdString(kind);
        if (kind == L"AcDbVertexRef") geom = OdDbVertexRef::createObject();
        else if (kind == L"AcDbEdgeRef") geom = OdDbEdgeRef::createObject();
        break;
      }
      case 11: {
        OdGePoint3d p;
        f->rdPoint3d(p);
        if (OdDbVertexRef* v = dynamic_cast<OdDbVertexRef*>(geom.get())) v->setPoint(p);
        break;
      }
      default: break;
    }
  }
  flushValue();
  flushGeom();
  return eOk;
}
