// What a leader becomes when it is exploded, and its evaluation against
// its annotation.
#include "DbLeader.h"

#include <cmath>

#include "DbBlockReference.h"
#include "DbDimStyleTableRecord.h"
#include "DbFcf.h"
#include "DbImpl.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "GeScale3d.h"

double OdDbLeader::dimgap() const {
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(values.get());
  return values->dimgap();
}

void OdDbLeader::setDimgap(double gap) {
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(values.get());
  values->setDimgap(gap);
  setDimstyleData(values.get());
}

OdResult OdDbLeader::evaluateLeader() {
  assertWriteEnabled();
  if (m_annotation.isNull()) {
    m_creation = kNoAnno;
    return eOk;
  }
  OdDbObject* o = oddbRawObject(m_annotation);
  if (!o || o->isErased()) {
    m_annotation = OdDbObjectId();
    m_creation = kNoAnno;
    return eOk;
  }
  OdGePoint3d placement = lastVertex();
  if (OdDbMText* text = OdDbMText::cast(o).get()) {
    m_creation = kMText;
    m_textHeight = text->actualHeight();
    m_textWidth = text->actualWidth();
    m_hasTextSize = true;
    placement = text->location();
    if (!text->direction().isZeroLength()) m_horizDir = text->direction().normal();
  } else if (OdDbFcf* frame = OdDbFcf::cast(o).get()) {
    m_creation = kFcf;
    placement = frame->location();
    if (!frame->direction().isZeroLength()) m_horizDir = frame->direction().normal();
  } else if (OdDbBlockReference* ref = OdDbBlockReference::cast(o).get()) {
    m_creation = kBlockRef;
    placement = ref->position();
  } else {
    m_creation = kNoAnno;
  }
  m_annoOffset = lastVertex() - placement;
  m_present |= 2 | 8;
  return eOk;
}

OdResult OdDbLeader::explode(OdRxObjectPtrArray& entitySet) const {
  const int n = numVertices();
  if (n < 2) return eDegenerateGeometry;
  auto keep = [&](OdDbEntity* e) {
    e->setPropertiesFrom(this);
    entitySet.append(OdRxObjectPtr(e));
  };
  if (isSplined() && n > 2) {
    OdDbSplinePtr spline = OdDbSpline::createObject();
    if (spline->setFitData(m_verts, 3, 0.0, OdGeVector3d(), OdGeVector3d()) == eOk) keep(spline.get());
  } else {
    for (int i = 0; i + 1 < n; ++i) {
      if (m_verts[unsigned(i)].isEqualTo(m_verts[unsigned(i + 1)])) continue;
      OdDbLinePtr line = OdDbLine::createObject();
      line->setStartPoint(m_verts[unsigned(i)]);
      line->setEndPoint(m_verts[unsigned(i + 1)]);
      line->setNormal(m_normal);
      keep(line.get());
    }
  }
  if (!hasArrowHead()) return eOk;
  // The arrowhead as it is drawn: the style's size at the first vertex,
  // left out where the first segment is shorter than two arrowheads.
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(style.get());
  double size = style->dimasz() * (style->dimscale() > 0 ? style->dimscale() : 1.0);
  OdGeVector3d d = m_verts[1] - m_verts[0];
  double len = d.length();
  if (len <= 0 || size <= 0 || len < 2 * size) return eOk;
  d /= len;
  const OdGePoint3d tip = m_verts[0];
  if (!style->dimldrblk().isNull()) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(style->dimldrblk());
    ref->setNormal(m_normal);
    ref->setPosition(tip);
    ref->setScaleFactors(OdGeScale3d(size, size, size));
    OdGeVector3d x = -d;
    OdGeVector3d ref0 = OdGeVector3d::kXAxis;
    ref0.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
    ref->setRotation(ref0.angleTo(x, m_normal));
    keep(ref.get());
    return eOk;
  }
  OdGeVector3d side = m_normal.crossProduct(d) * (size / 6);
  OdDbSolidPtr solid = OdDbSolid::createObject();
  solid->setPointAt(0, tip);
  solid->setPointAt(1, tip + d * size + side);
  solid->setPointAt(2, tip + d * size - side);
  solid->setPointAt(3, tip + d * size - side);
  solid->setNormal(m_normal);
  keep(solid.get());
  return eOk;
}
