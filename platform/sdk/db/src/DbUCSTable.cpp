#include "DbUCSTable.h"

#include "DbClassMacros.h"
#include "DbImpl.h"

ODDB_CONS_DEFINE(OdDbUCSTableRecord, OdDbSymbolTableRecord, L"UCS")
ODDB_CONS_DEFINE(OdDbUCSTable, OdDbSymbolTable, L"TABLE")

OdDbUCSTableRecord::OdDbUCSTableRecord() = default;
OdDbUCSTable::OdDbUCSTable() = default;

void OdDbUCSTableRecord::setOrigin(const OdGePoint3d& p) { assertWriteEnabled(); m_origin = p; }
void OdDbUCSTableRecord::setXAxis(const OdGeVector3d& v) { assertWriteEnabled(); m_xAxis = v; }
void OdDbUCSTableRecord::setYAxis(const OdGeVector3d& v) { assertWriteEnabled(); m_yAxis = v; }
void OdDbUCSTableRecord::setElevation(double e) { assertWriteEnabled(); m_elevation = e; }

void OdDbUCSTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbUCSTableRecord"));
  dxfOutNameAndFlags(pFiler);
  pFiler->wrPoint3d(10, m_origin);
  pFiler->wrVector3d(11, m_xAxis);
  pFiler->wrVector3d(12, m_yAxis);
  pFiler->wrInt16(79, 0);
  pFiler->wrDouble(146, m_elevation);
}

OdResult OdDbUCSTableRecord::readFields(OdDbDxfFiler* pFiler) {
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (dxfInNameOrFlags(pFiler, code)) continue;
    switch (code) {
      case 10: pFiler->rdPoint3d(m_origin); break;
      case 11: pFiler->rdVector3d(m_xAxis); break;
      case 12: pFiler->rdVector3d(m_yAxis); break;
      case 146: m_elevation = pFiler->rdDouble(); break;
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbUCSTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbUCSTableRecord"));
  return readFields(pFiler);
}

void OdDbUCSTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields_R12(pFiler);
  pFiler->wrPoint3d(10, m_origin);
  pFiler->wrVector3d(11, m_xAxis);
  pFiler->wrVector3d(12, m_yAxis);
}

OdResult OdDbUCSTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) { return readFields(pFiler); }

bool oddbOrthographicUcs(int view, const OdDbObjectId& baseUcs, OdGePoint3d& origin, OdGeVector3d& xAxis,
                         OdGeVector3d& yAxis) {
  // Axes of top, bottom, front, back, left and right in the base system.
  static const double kAxes[6][6] = {
      {1, 0, 0, 0, 1, 0},  {1, 0, 0, 0, -1, 0}, {1, 0, 0, 0, 0, 1},
      {-1, 0, 0, 0, 0, 1}, {0, -1, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1},
  };
  if (view < OdDb::kTopView || view > OdDb::kRightView) return false;
  OdGePoint3d o;
  OdGeVector3d bx = OdGeVector3d::kXAxis, by = OdGeVector3d::kYAxis;
  if (!baseUcs.isNull() && oddbNamedUcs(baseUcs, o, bx, by) != eOk) return false;
  OdGeVector3d bz = bx.crossProduct(by);
  const double* a = kAxes[view - 1];
  origin = o;
  xAxis = bx * a[0] + by * a[1] + bz * a[2];
  yAxis = bx * a[3] + by * a[4] + bz * a[5];
  return true;
}

OdResult oddbNamedUcs(const OdDbObjectId& ucsId, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) {
  OdDbObjectPtr obj;
  OdResult r = ucsId.openObject(obj, OdDb::kForRead, false);
  if (r != eOk) return r;
  OdDbUCSTableRecord* ucs = OdDbUCSTableRecord::cast(obj).get();
  if (!ucs) return eInvalidInput;
  origin = ucs->origin();
  xAxis = ucs->xAxis();
  yAxis = ucs->yAxis();
  return eOk;
}
