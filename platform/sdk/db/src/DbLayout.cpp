#include "DbLayout.h"

#include "DbBlockTableRecord.h"
#include "DbClassMacros.h"
#include "DbDictionary.h"
#include "DbImpl.h"

ODDB_CONS_DEFINE(OdDbPlotSettings, OdDbObject, L"PLOTSETTINGS")
ODDB_CONS_DEFINE(OdDbLayout, OdDbPlotSettings, L"LAYOUT")

OdDbPlotSettings::OdDbPlotSettings() = default;

void OdDbPlotSettings::getPlotPaperMargins(double& l, double& b, double& r, double& t) const {
  l = m_margins[0];
  b = m_margins[1];
  r = m_margins[2];
  t = m_margins[3];
}

void OdDbPlotSettings::getPlotWindowArea(double& x0, double& y0, double& x1, double& y1) const {
  x0 = m_window[0];
  y0 = m_window[1];
  x1 = m_window[2];
  y1 = m_window[3];
}

void OdDbPlotSettings::setModelType(bool on) {
  assertWriteEnabled();
  m_flags = OdInt16(on ? (m_flags | 1024) : (m_flags & ~1024));
}

void OdDbPlotSettings::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbPlotSettings"));
  f->wrString(1, m_name);
  f->wrString(2, m_cfgName);
  f->wrString(4, m_media);
  f->wrString(6, m_viewName);
  f->wrDouble(40, m_margins[0]);
  f->wrDouble(41, m_margins[1]);
  f->wrDouble(42, m_margins[2]);
  f->wrDouble(43, m_margins[3]);
  f->wrDouble(44, m_paperW);
  f->wrDouble(45, m_paperH);
  f->wrDouble(46, m_originX);
  f->wrDouble(47, m_originY);
  f->wrDouble(48, m_window[0]);
  f->wrDouble(49, m_window[1]);
  f->wrDouble(140, m_window[2]);
  f->wrDouble(141, m_window[3]);
  f->wrDouble(142, m_scaleNum);
  f->wrDouble(143, m_scaleDen);
  f->wrInt16(70, m_flags);
  f->wrInt16(72, m_paperUnits);
  f->wrInt16(73, m_rotation);
  f->wrInt16(74, m_plotType);
  f->wrString(7, m_styleSheet);
  f->wrInt16(75, m_stdScaleType);
  f->wrInt16(76, m_shadeMode);
  f->wrInt16(77, m_shadeRes);
  f->wrInt16(78, m_shadeDpi);
  f->wrDouble(147, m_stdScale);
  f->wrDouble(148, m_imageOrigin[0]);
  f->wrDouble(149, m_imageOrigin[1]);
}

OdResult OdDbPlotSettings::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbPlotSettings"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 1: f->rdString(m_name); break;
      case 2: f->rdString(m_cfgName); break;
      case 4: f->rdString(m_media); break;
      case 6: f->rdString(m_viewName); break;
      case 7: f->rdString(m_styleSheet); break;
      case 40: case 41: case 42: case 43: m_margins[code - 40] = f->rdDouble(); break;
      case 44: m_paperW = f->rdDouble(); break;
      case 45: m_paperH = f->rdDouble(); break;
      case 46: m_originX = f->rdDouble(); break;
      case 47: m_originY = f->rdDouble(); break;
      case 48: m_window[0] = f->rdDouble(); break;
      case 49: m_window[1] = f->rdDouble(); break;
      case 140: m_window[2] = f->rdDouble(); break;
      case 141: m_window[3] = f->rdDouble(); break;
      case 142: m_scaleNum = f->rdDouble(); break;
      case 143: m_scaleDen = f->rdDouble(); break;
      case 70: m_flags = f->rdInt16(); break;
      case 72: m_paperUnits = oddbEnum(f->rdInt16(), 0, 2, OdInt16(0)); break;
      case 73: m_rotation = oddbEnum(f->rdInt16(), 0, 3, OdInt16(0)); break;
      case 74: m_plotType = oddbEnum(f->rdInt16(), 0, 5, OdInt16(5)); break;
      case 75: m_stdScaleType = oddbEnum(f->rdInt16(), 0, 34, OdInt16(16)); break;
      case 76: m_shadeMode = f->rdInt16(); break;
      case 77: m_shadeRes = f->rdInt16(); break;
      case 78: m_shadeDpi = f->rdInt16(); break;
      case 147: m_stdScale = f->rdDouble(); break;
      case 148: m_imageOrigin[0] = f->rdDouble(); break;
      case 149: m_imageOrigin[1] = f->rdDouble(); break;
      default: break;
    }
  }
  return eOk;
}

OdDbLayout::OdDbLayout() = default;

OdResult OdDbLayout::setLayoutName(const OdString& name) {
  if (name.isEmpty()) return eInvalidInput;
  assertWriteEnabled();
  OdDbObject* dict = oddbRawObject(ownerId());
  if (OdDbDictionary* d = OdDbDictionary::cast(dict).get()) {
    if (d->has(name) && d->getAt(name) != objectId()) return eDuplicateKey;
    OdDbInternalWrite w(d);
    d->setName(m_layoutName, name);
  }
  m_layoutName = name;
  return eOk;
}

OdDbObjectIdArray OdDbLayout::getViewportArray() const {
  OdDbObjectIdArray vps;
  OdDbObject* blk = oddbRawObject(m_blockId);
  if (!blk || !blk->isKindOf(OdDbBlockTableRecord::desc())) return vps;
  OdDbObjectIdArray ids;
  static_cast<OdDbBlockTableRecord*>(blk)->getEntityIds(ids);
  for (const auto& id : ids) {
    OdDbObject* o = oddbRawObject(id);
    if (o && o->dxfClassName() == L"VIEWPORT") vps.append(id);
  }
  return vps;
}

OdDbObjectId OdDbLayout::overallVportId() const {
  OdDbObjectIdArray vps = getViewportArray();
  return vps.isEmpty() ? OdDbObjectId() : vps[0];
}

void OdDbLayout::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbPlotSettings::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbLayout"));
  f->wrString(1, m_layoutName);
  f->wrInt16(70, m_layoutFlags);
  f->wrInt16(71, OdInt16(m_tabOrder));
  f->wrPoint2d(10, m_limMin);
  f->wrPoint2d(11, m_limMax);
  f->wrPoint3d(12, m_insBase);
  f->wrPoint3d(14, m_extMin);
  f->wrPoint3d(15, m_extMax);
  f->wrDouble(146, m_elevation);
  f->wrPoint3d(13, m_ucsOrigin);
  f->wrVector3d(16, m_ucsX);
  f->wrVector3d(17, m_ucsY);
  f->wrInt16(76, m_ucsOrtho);
  f->wrObjectId(330, m_blockId);
  bool file = f->filerType() == OdDb::kFileFiler;
  if (!file || (m_activeVp.isValid() && !m_activeVp.isErased())) f->wrObjectId(331, m_activeVp);
}

OdResult OdDbLayout::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbPlotSettings::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbLayout"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 1: f->rdString(m_layoutName); break;
      case 70: m_layoutFlags = f->rdInt16(); break;
      case 71: m_tabOrder = f->rdInt16(); break;
      case 10: f->rdPoint2d(m_limMin); break;
      case 11: f->rdPoint2d(m_limMax); break;
      case 12: f->rdPoint3d(m_insBase); break;
      case 14: f->rdPoint3d(m_extMin); break;
      case 15: f->rdPoint3d(m_extMax); break;
      case 146: m_elevation = f->rdDouble(); break;
      case 13: f->rdPoint3d(m_ucsOrigin); break;
      case 16: f->rdVector3d(m_ucsX); break;
      case 17: f->rdVector3d(m_ucsY); break;
      case 76: m_ucsOrtho = f->rdInt16(); break;
      case 330: m_blockId = f->rdObjectId(); break;
      case 331: m_activeVp = f->rdObjectId(); break;
      default: break;
    }
  }
  return eOk;
}
