#include "DbHelix.h"

#include "DbClassMacros.h"
#include "DbFiler.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbHelix, OdDbSpline, L"HELIX")

OdDbHelix::OdDbHelix() = default;

void OdDbHelix::setAxisPoint(const OdGePoint3d& point) {
  assertWriteEnabled();
  m_axisPoint = point;
}

void OdDbHelix::setAxisVector(const OdGeVector3d& axis) {
  if (axis.isZeroLength()) return;
  assertWriteEnabled();
  m_axisVector = axis.normal();
}

void OdDbHelix::setRadius(double radius) {
  assertWriteEnabled();
  m_radius = radius;
}

void OdDbHelix::setTurns(double turns) {
  assertWriteEnabled();
  m_turns = turns;
}

void OdDbHelix::setTurnHeight(double height) {
  assertWriteEnabled();
  m_turnHeight = height;
}

void OdDbHelix::setTwist(bool ccw) {
  assertWriteEnabled();
  m_twist = ccw;
}

void OdDbHelix::setConstrain(ConstrainType constrain) {
  assertWriteEnabled();
  m_constrain = constrain;
}

OdResult OdDbHelix::transformBy(const OdGeMatrix3d& xform) {
  OdResult res = OdDbSpline::transformBy(xform);
  if (res != eOk) return res;
  m_axisPoint.transformBy(xform);
  OdGeVector3d axis = m_axisVector;
  axis.transformBy(xform);
  const double scale = axis.length();
  if (scale > 0) {
    m_axisVector = axis / scale;
    m_radius *= scale;
    m_turnHeight *= scale;
  }
  return eOk;
}

void OdDbHelix::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbSpline::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbHelix"));
  f->wrInt32(90, 29);
  f->wrInt32(91, 63);
  f->wrPoint3d(10, m_axisPoint);
  OdGePoint3d start;
  getStartPoint(start);
  f->wrPoint3d(11, start);
  f->wrVector3d(12, m_axisVector);
  f->wrDouble(40, m_radius);
  f->wrDouble(41, m_turns);
  f->wrDouble(42, m_turnHeight);
  f->wrBool(290, m_twist);
  f->wrInt8(280, OdInt8(m_constrain));
}

OdResult OdDbHelix::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbSpline::dxfInFields(f);
  if (res != eOk) return res;
  if (!f->atSubclassData(OdString(L"AcDbHelix"))) return eOk;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: f->rdPoint3d(m_axisPoint); break;
      case 12: {
        OdGeVector3d v;
        f->rdVector3d(v);
        if (!v.isZeroLength()) m_axisVector = v.normal();
        break;
      }
      case 40: m_radius = f->rdDouble(); break;
      case 41: m_turns = f->rdDouble(); break;
      case 42: m_turnHeight = f->rdDouble(); break;
      case 290: m_twist = f->rdBool(); break;
      case 280: {
        int c = f->rdInt8();
        m_constrain = (c >= 0 && c <= 2) ? ConstrainType(c) : kTurnHeight;
        break;
      }
      default: break;
    }
  }
  return eOk;
}
