#include "DbShape.h"

#include <cmath>

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbSymbolTable.h"
#include "DbTextStyleTable.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GiTextStyle.h"
#include "GiWorldDraw.h"
#include "OdFont.h"

ODDB_CONS_DEFINE(OdDbShape, OdDbEntity, L"SHAPE")

namespace {

// The loaded shape file of a shape-file style, null when there is none.
OdFontPtr shapeFontOf(const OdDbObjectId& styleId) {
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(styleId.openObject().get());
  if (style.isNull() || !style->isShapeFile()) return OdFontPtr();
  OdGiTextStyle gi;
  giFromDbTextStyle(style.get(), gi);
  gi.loadStyleRec(styleId.database());
  if (gi.fontFilePath().isEmpty()) return OdFontPtr();
  return odFontLoad(gi.fontFilePath());
}

}  // namespace

bool oddbShapeNames(const OdDbObjectId& styleId, std::vector<std::pair<int, OdString>>& names) {
  names.clear();
  OdFontPtr font = shapeFontOf(styleId);
  if (!font) return false;
  font->shapeNames(names);
  return true;
}

OdDbShape::OdDbShape() = default;

void OdDbShape::setPosition(const OdGePoint3d& p) { assertWriteEnabled(); m_position = p; }
void OdDbShape::setSize(double s) { assertWriteEnabled(); m_size = s; }
void OdDbShape::setRotation(double a) { assertWriteEnabled(); m_rotation = a; }
void OdDbShape::setWidthFactor(double f) { assertWriteEnabled(); m_widthFactor = f; }
void OdDbShape::setOblique(double a) { assertWriteEnabled(); m_oblique = a; }
void OdDbShape::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDbShape::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbShape::setShapeNumber(OdInt16 number) { assertWriteEnabled(); m_number = number; }
void OdDbShape::setStyleId(const OdDbObjectId& id) { assertWriteEnabled(); m_styleId = id; }

OdResult OdDbShape::setName(const OdString& name) {
  OdDbDatabase* db = database();
  if (!db) return eNoDatabase;
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(db->getTextStyleTableId().openObject().get());
  if (table.isNull()) return eKeyNotFound;
  OdDbObjectIdArray ids;
  table->getRecordIds(ids);
  for (const OdDbObjectId& id : ids) {
    std::vector<std::pair<int, OdString>> names;
    if (!oddbShapeNames(id, names)) continue;
    for (const auto& n : names) {
      if (n.second.iCompare(name) != 0) continue;
      assertWriteEnabled();
      m_name = n.second;
      m_number = OdInt16(n.first);
      m_styleId = id;
      return eOk;
    }
  }
  return eKeyNotFound;
}

void OdDbShape::strokes(std::vector<std::vector<OdGePoint3d>>& out) const {
  out.clear();
  OdFontPtr font = shapeFontOf(m_styleId);
  OdFontGlyph g;
  if (!font || !font->shape(m_number, g)) return;
  // Shape units to the plane of the shape: height, width factor, slant,
  // rotation, then the normal's coordinate system at the position.
  OdGeMatrix3d place;
  place.setToPlaneToWorld(m_normal);
  const double c = std::cos(m_rotation), s = std::sin(m_rotation), slant = std::tan(m_oblique);
  for (const auto& contour : g.contours) {
    std::vector<OdGePoint3d> pts;
    for (const auto& p : contour.points) {
      const double x = (p.x + p.y * slant) * m_size * m_widthFactor, y = p.y * m_size;
      OdGePoint3d q(x * c - y * s, x * s + y * c, 0.0);
      q.transformBy(place);
      pts.push_back(q + m_position.asVector());
    }
    if (contour.closed && !pts.empty()) pts.push_back(pts.front());
    out.push_back(pts);
  }
}

bool OdDbShape::subWorldDraw(OdGiWorldDraw* pWd) const {
  std::vector<std::vector<OdGePoint3d>> all;
  strokes(all);
  for (const auto& pts : all)
    if (pts.size() >= 2) pWd->geometry().polyline(OdInt32(pts.size()), pts.data(), &m_normal);
  return true;
}

OdResult OdDbShape::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  OdGeVector3d xAxis = OdGeVector3d::kXAxis;
  OdGeMatrix3d place;
  place.setToPlaneToWorld(m_normal);
  xAxis.transformBy(place);
  xAxis.rotateBy(m_rotation, m_normal);
  const double scale = x.scale();
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  m_position.transformBy(x);
  OdGeVector3d dir = xAxis;
  dir.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  if (scale > 0) m_size *= scale;
  OdGeMatrix3d placeNew;
  placeNew.setToPlaneToWorld(m_normal);
  OdGeVector3d xNew = OdGeVector3d::kXAxis;
  xNew.transformBy(placeNew);
  if (!dir.isZeroLength()) m_rotation = xNew.angleTo(dir, m_normal);
  return eOk;
}

OdResult OdDbShape::getGeomExtents(OdGeExtents3d& ext) const {
  std::vector<std::vector<OdGePoint3d>> all;
  strokes(all);
  ext = OdGeExtents3d(m_position, m_position);
  for (const auto& pts : all)
    for (const auto& p : pts) ext.addPoint(p);
  return eOk;
}

OdResult OdDbShape::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_position);
  return eOk;
}

OdResult OdDbShape::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  if (!idx.isEmpty()) {
    assertWriteEnabled();
    m_position += off;
  }
  return eOk;
}

OdResult OdDbShape::explode(OdRxObjectPtrArray& set) const {
  std::vector<std::vector<OdGePoint3d>> all;
  strokes(all);
  if (all.empty()) return eNotApplicable;
  for (const auto& pts : all)
    for (size_t i = 1; i < pts.size(); ++i) {
      OdDbLinePtr l = OdDbLine::createObject();
      l->setPropertiesFrom(this);
      l->setStartPoint(pts[i - 1]);
      l->setEndPoint(pts[i]);
      l->setNormal(m_normal);
      l->setThickness(m_thickness);
      set.append(l);
    }
  return eOk;
}

void OdDbShape::writeFields(OdDbDxfFiler* f) const {
  f->wrDoubleOpt(39, m_thickness, 0.0);
  f->wrPoint3d(10, m_position);
  f->wrDouble(40, m_size);
  f->wrString(2, m_name);
  f->wrAngleOpt(50, m_rotation);
  f->wrDoubleOpt(41, m_widthFactor, 1.0);
  f->wrAngleOpt(51, m_oblique);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
}

void OdDbShape::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbShape"));
  writeFields(f);
}

void OdDbShape::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeFields(f);
}

OdResult OdDbShape::readFields(OdDbDxfFiler* f) {
  OdString name;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 39: m_thickness = f->rdDouble(); break;
      case 10: f->rdPoint3d(m_position); break;
      case 40: m_size = f->rdDouble(); break;
      case 2: f->rdString(name); break;
      case 50: m_rotation = f->rdAngle(); break;
      case 41: m_widthFactor = f->rdDouble(); break;
      case 51: m_oblique = f->rdAngle(); break;
      case 210: {
        OdGeVector3d n;
        f->rdVector3d(n);
        if (!n.isZeroLength()) m_normal = n.normal();
        break;
      }
      default: break;
    }
  }
  m_name = name;
  // The number and style come from the drawing's shape files when one
  // holds the name; otherwise the name is kept as read.
  OdDbDatabase* db = f->database();
  if (db && !name.isEmpty()) {
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(db->getTextStyleTableId().openObject().get());
    OdDbObjectIdArray ids;
    if (!table.isNull()) table->getRecordIds(ids);
    for (const OdDbObjectId& id : ids) {
      std::vector<std::pair<int, OdString>> names;
      if (!oddbShapeNames(id, names)) continue;
      for (const auto& n : names)
        if (n.second.iCompare(name) == 0) {
          m_number = OdInt16(n.first);
          m_styleId = id;
          return eOk;
        }
    }
  }
  return eOk;
}

OdResult OdDbShape::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbShape"));
  return readFields(f);
}

OdResult OdDbShape::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  return readFields(f);
}
