#include "HxTestDrawing.h"

#include <cmath>

#include "CmColor.h"
#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbText.h"
#include "DbVertex.h"
#include "GeScale3d.h"

namespace {

double radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

}  // namespace

HxTestDrawing::HxTestDrawing(OdDbDatabase* database) : m_db(database) {
  if (m_db) m_owner = m_db->getModelSpaceId();
}

HxTestDrawing::HxTestDrawing(OdDbDatabase* database, const OdDbObjectId& owner) : m_db(database), m_owner(owner) {}

OdDbObjectId HxTestDrawing::layerId(const OdString& name) const {
  OdDbLayerTablePtr layers = m_db->getLayerTableId().safeOpenObject();
  return layers->getAt(name, false);
}

HxTestDrawing& HxTestDrawing::layer(const OdString& name, int colorIndex) {
  OdDbObjectId id = layerId(name);
  if (id.isNull()) {
    OdDbLayerTablePtr layers = m_db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLayerTableRecordPtr record = OdDbLayerTableRecord::createObject();
    record->setName(name);
    id = layers->add(record);
  }
  OdDbLayerTableRecordPtr record = id.safeOpenObject(OdDb::kForWrite);
  OdCmColor color;
  color.setColorIndex(OdUInt16(colorIndex));
  record->setColor(color);
  return *this;
}

HxTestDrawing& HxTestDrawing::locked(const OdString& layerName, bool locked) {
  layer(layerName, 7);
  OdDbLayerTableRecordPtr record = layerId(layerName).safeOpenObject(OdDb::kForWrite);
  record->setIsLocked(locked);
  return *this;
}

HxTestDrawing& HxTestDrawing::frozen(const OdString& layerName, bool frozen) {
  layer(layerName, 7);
  OdDbLayerTableRecordPtr record = layerId(layerName).safeOpenObject(OdDb::kForWrite);
  record->setIsFrozen(frozen);
  return *this;
}

HxTestDrawing& HxTestDrawing::on(const OdString& layerName) {
  if (!layerName.isEmpty() && layerId(layerName).isNull()) layer(layerName);
  m_layer = layerName;
  return *this;
}

OdDbObjectId HxTestDrawing::add(OdDbEntity* entity) {
  entity->setDatabaseDefaults(m_db);
  if (!m_layer.isEmpty()) entity->setLayer(layerId(m_layer));
  OdDbBlockTableRecordPtr owner = m_owner.safeOpenObject(OdDb::kForWrite);
  return owner->appendOdDbEntity(entity);
}

OdDbObjectId HxTestDrawing::line(const HxTestPoint& from, const HxTestPoint& to) {
  OdDbLinePtr e = OdDbLine::createObject();
  e->setStartPoint(from);
  e->setEndPoint(to);
  return add(e);
}

OdDbObjectId HxTestDrawing::circle(const HxTestPoint& center, double radius) {
  OdDbCirclePtr e = OdDbCircle::createObject();
  e->setCenter(center);
  e->setRadius(radius);
  return add(e);
}

OdDbObjectId HxTestDrawing::arc(const HxTestPoint& center, double radius, double startDegrees, double endDegrees) {
  OdDbArcPtr e = OdDbArc::createObject();
  e->setCenter(center);
  e->setRadius(radius);
  e->setStartAngle(radians(startDegrees));
  e->setEndAngle(radians(endDegrees));
  return add(e);
}

OdDbObjectId HxTestDrawing::point(const HxTestPoint& at) {
  OdDbPointPtr e = OdDbPoint::createObject();
  e->setPosition(at);
  return add(e);
}

OdDbObjectId HxTestDrawing::text(const HxTestPoint& at, const OdString& content, double height) {
  OdDbTextPtr e = OdDbText::createObject();
  e->setPosition(at);
  e->setHeight(height);
  e->setTextString(content);
  return add(e);
}

OdDbObjectId HxTestDrawing::polyline(std::initializer_list<HxTestPoint> points, bool closed) {
  OdDbPolylinePtr e = OdDbPolyline::createObject();
  unsigned int i = 0;
  for (const HxTestPoint& p : points) e->addVertexAt(i++, OdGePoint2d(p.x, p.y));
  e->setClosed(closed);
  return add(e);
}

OdDbObjectId HxTestDrawing::polyline2d(std::initializer_list<HxTestPoint> points, bool closed) {
  OdDb2dPolylinePtr e = OdDb2dPolyline::createObject();
  OdDbObjectId id = add(e);
  for (const HxTestPoint& p : points) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(p);
    e->appendVertex(v);
  }
  e->setClosed(closed);
  return id;
}

OdDbObjectId HxTestDrawing::block(const OdString& name, const std::function<void(HxTestDrawing&)>& fill) {
  OdDbObjectId id;
  {
    OdDbBlockTablePtr table = m_db->getBlockTableId().safeOpenObject(OdDb::kForWrite);
    id = table->getAt(name, false);
    if (id.isNull()) {
      OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::createObject();
      record->setName(name);
      id = table->add(record);
    }
  }
  if (fill) {
    HxTestDrawing inner(m_db, id);
    inner.m_layer = m_layer;
    fill(inner);
  }
  return id;
}

OdDbObjectId HxTestDrawing::insert(const OdString& blockName, const HxTestPoint& at, double scale,
                                   double rotationDegrees) {
  OdDbObjectId record = block(blockName, nullptr);
  OdDbBlockReferencePtr e = OdDbBlockReference::createObject();
  e->setBlockTableRecord(record);
  e->setPosition(at);
  e->setScaleFactors(OdGeScale3d(scale, scale, scale));
  e->setRotation(radians(rotationDegrees));
  return add(e);
}
