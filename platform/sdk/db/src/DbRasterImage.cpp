#include "DbRasterImage.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbImpl.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "RxModule.h"
#include "RxRasterServices.h"

ODDB_CONS_DEFINE(OdDbRasterImageDef, OdDbObject, L"IMAGEDEF")
ODDB_CONS_DEFINE(OdDbRasterImage, OdDbEntity, L"IMAGE")
ODDB_CONS_DEFINE(OdDbRasterImageDefReactor, OdDbObject, L"IMAGEDEF_REACTOR")

OdDbRasterImageDefReactor::OdDbRasterImageDefReactor() = default;

void OdDbRasterImageDefReactor::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbRasterImageDefReactor"));
  f->wrInt32(90, m_version);
}

OdResult OdDbRasterImageDefReactor::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbRasterImageDefReactor"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code == 90) m_version = f->rdInt32();
  }
  return eOk;
}

OdDbRasterImageDef::OdDbRasterImageDef() = default;
OdResult OdDbRasterImageDef::setSourceFileName(const OdString& n) { assertWriteEnabled(); m_fileName = n; return eOk; }
void OdDbRasterImageDef::setImageSize(const OdGeVector2d& s) { assertWriteEnabled(); m_size = s; }
void OdDbRasterImageDef::setResolutionMMPerPixel(const OdGeVector2d& r) { assertWriteEnabled(); m_pixelSize = r; }

OdResult OdDbRasterImageDef::load(bool) {
  // Image files are not decoded here; the definition counts as loaded
  // when its file can be found.
  OdString path = oddbHostApplicationServices()->findFile(m_fileName, database(), OdDbHostAppServices::kEmbeddedImageFile);
  if (path.isEmpty()) return eFileNotFound;
  assertWriteEnabled();
  m_loaded = true;
  return eOk;
}

void OdDbRasterImageDef::unload(bool) {
  assertWriteEnabled();
  m_loaded = false;
  m_image = nullptr;
  m_imageOf.empty();
}

OdRxObjectPtr OdDbRasterImageDef::image() const {
  if (!m_loaded || m_fileName.isEmpty()) return OdRxObjectPtr();
  if (m_imageOf == m_fileName) return m_image;
  // Tried once per file name: a missing file is not looked for at every
  // redraw.
  m_imageOf = m_fileName;
  m_image = nullptr;
  OdString path = oddbHostApplicationServices()->findFile(m_fileName, database(), OdDbHostAppServices::kEmbeddedImageFile);
  if (path.isEmpty()) return OdRxObjectPtr();
  OdRxRasterServicesPtr rs = OdRxRasterServices::cast(odrxDynamicLinker()->loadModule(RX_RASTER_SERVICES_APPNAME).get());
  if (rs.isNull()) return OdRxObjectPtr();
  OdGiRasterImagePtr img = rs->loadRasterImage(path);
  if (!img.isNull() && img->pixelWidth() > 0 && img->pixelHeight() > 0) m_image = OdRxObjectPtr(img.get());
  return m_image;
}

OdDbObjectId OdDbRasterImageDef::imageDictionary(OdDbDatabase* pDb) {
  return pDb ? pDb->getNamedDictionaryId(L"ACAD_IMAGE_DICT", false) : OdDbObjectId();
}

OdDbObjectId OdDbRasterImageDef::createImageDictionary(OdDbDatabase* pDb) {
  return pDb ? pDb->getNamedDictionaryId(L"ACAD_IMAGE_DICT", true) : OdDbObjectId();
}

void OdDbRasterImageDef::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbRasterImageDef"));
  f->wrInt32(90, m_version);
  f->wrString(1, m_fileName);
  f->wrVector2d(10, m_size);
  f->wrVector2d(11, m_pixelSize);
  f->wrInt16(280, OdInt16(m_loaded ? 1 : 0));
  f->wrInt16(281, m_resUnits);
}

OdResult OdDbRasterImageDef::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbRasterImageDef"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 90: m_version = f->rdInt32(); break;
      case 1: f->rdString(m_fileName); break;
      case 10: f->rdVector2d(m_size); break;
      case 11: f->rdVector2d(m_pixelSize); break;
      case 280: m_loaded = f->rdInt16() != 0; break;
      case 281: m_resUnits = f->rdInt16(); break;
      default: break;
    }
  }
  return eOk;
}

OdDbRasterImage::OdDbRasterImage() = default;
void OdDbRasterImage::setImageDefId(const OdDbObjectId& id) {
  assertWriteEnabled();
  if (id == m_defId) return;
  // The old definition no longer lists this image.
  if (OdDbObject* old = oddbRawObject(m_defId)) {
    if (!m_reactorId.isNull()) {
      OdDbInternalWrite w(old);
      old->removePersistentReactor(m_reactorId);
    }
  }
  m_defId = id;
  if (!m_reactorId.isNull()) {
    OdDbObjectPtr r = m_reactorId.openObject(OdDb::kForWrite);
    if (!r.isNull()) r->erase(true);
    m_reactorId = OdDbObjectId();
  }
  linkToDefinition();
}

void OdDbRasterImage::subAddedToDatabase() { linkToDefinition(); }

void OdDbRasterImage::linkToDefinition() {
  OdDbDatabase* db = database();
  if (!db || m_defId.isNull() || m_defId.database() != db || !m_reactorId.isNull()) return;
  OdDbRasterImageDef* def = oddbRaw<OdDbRasterImageDef>(m_defId);
  if (!def) return;
  OdDbRasterImageDefReactorPtr r = OdDbRasterImageDefReactor::createObject();
  m_reactorId = db->addOdDbObject(r, objectId());
  OdDbInternalWrite w(def);
  def->addPersistentReactor(m_reactorId);
}

OdResult OdDbRasterImage::subErase(bool erasing) {
  // The reactor goes and comes back with the image.
  if (!m_reactorId.isNull() && m_reactorId.isErased() != erasing) {
    OdDbObjectPtr r = m_reactorId.openObject(OdDb::kForWrite, true);
    if (!r.isNull()) r->erase(erasing);
  }
  return OdDbEntity::subErase(erasing);
}
void OdDbRasterImage::setReactorId(const OdDbObjectId& id) { assertWriteEnabled(); m_reactorId = id; }

bool OdDbRasterImage::setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v) {
  if (u.isZeroLength() || v.isZeroLength() || u.isParallelTo(v)) return false;
  assertWriteEnabled();
  m_origin = origin;
  // The file holds the vectors of one pixel.
  double w = m_imageSize.x > 0 ? m_imageSize.x : 1.0, h = m_imageSize.y > 0 ? m_imageSize.y : 1.0;
  m_u = u / w;
  m_v = v / h;
  return true;
}

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const {
  origin = m_origin;
  u = m_u * m_imageSize.x;
  v = m_v * m_imageSize.y;
}

void OdDbRasterImage::setImageSize(const OdGeVector2d& s) {
  OdGePoint3d o;
  OdGeVector3d u, v;
  getOrientation(o, u, v);
  assertWriteEnabled();
  m_imageSize = s;
  if (s.x > 0 && s.y > 0) {
    m_u = u / s.x;
    m_v = v / s.y;
  }
}

OdResult OdDbRasterImage::setClipBoundary(ClipBoundaryType type, const OdGePoint2dArray& pts) {
  if (type == kRect && pts.size() != 2) return eInvalidInput;
  if (type == kPoly && pts.size() < 3) return eInvalidInput;
  assertWriteEnabled();
  m_clipType = OdInt16(type);
  m_clip = pts;
  return eOk;
}

void OdDbRasterImage::setClipped(bool on) { assertWriteEnabled(); m_clipping = on ? 1 : 0; }
void OdDbRasterImage::setDisplayOpt(ImageDisplayOpt opt, bool on) {
  assertWriteEnabled();
  m_display = OdInt16(on ? (m_display | opt) : (m_display & ~opt));
}
OdResult OdDbRasterImage::setBrightness(OdInt8 v) { if (v < 0 || v > 100) return eInvalidInput; assertWriteEnabled(); m_brightness = v; return eOk; }
OdResult OdDbRasterImage::setContrast(OdInt8 v) { if (v < 0 || v > 100) return eInvalidInput; assertWriteEnabled(); m_contrast = v; return eOk; }
OdResult OdDbRasterImage::setFade(OdInt8 v) { if (v < 0 || v > 100) return eInvalidInput; assertWriteEnabled(); m_fade = v; return eOk; }

OdResult OdDbRasterImage::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  m_origin.transformBy(x);
  m_u.transformBy(x);
  m_v.transformBy(x);
  return eOk;
}

OdResult OdDbRasterImage::getGeomExtents(OdGeExtents3d& ext) const {
  OdGePoint3d o;
  OdGeVector3d u, v;
  getOrientation(o, u, v);
  ext = OdGeExtents3d();
  ext.addPoint(o);
  ext.addPoint(o + u);
  ext.addPoint(o + v);
  ext.addPoint(o + u + v);
  return eOk;
}

OdResult OdDbRasterImage::getGripPoints(OdGePoint3dArray& pts) const {
  OdGePoint3d o;
  OdGeVector3d u, v;
  getOrientation(o, u, v);
  pts.append(o);
  pts.append(o + u);
  pts.append(o + u + v);
  pts.append(o + v);
  return eOk;
}

void OdDbRasterImage::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbRasterImage"));
  f->wrInt32(90, m_version);
  f->wrPoint3d(10, m_origin);
  f->wrVector3d(11, m_u);
  f->wrVector3d(12, m_v);
  f->wrVector2d(13, m_imageSize);
  f->wrObjectId(340, m_defId);
  f->wrInt16(70, m_display);
  f->wrInt16(280, m_clipping);
  f->wrInt16(281, m_brightness);
  f->wrInt16(282, m_contrast);
  f->wrInt16(283, m_fade);
  if (!m_reactorId.isNull()) f->wrObjectId(360, m_reactorId);
  f->wrInt16(71, m_clipType);
  f->wrInt32(91, OdInt32(m_clip.size()));
  for (const auto& p : m_clip) f->wrPoint2d(14, p);
  bool file = f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
  if (m_hasClipMode || !file) f->wrBool(290, m_clipInverted);
}

OdResult OdDbRasterImage::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbRasterImage"));
  m_clip.clear();
  m_hasClipMode = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 90: m_version = f->rdInt32(); break;
      case 10: f->rdPoint3d(m_origin); break;
      case 11: f->rdVector3d(m_u); break;
      case 12: f->rdVector3d(m_v); break;
      case 13: f->rdVector2d(m_imageSize); break;
      case 340: m_defId = f->rdObjectId(); break;
      case 70: m_display = f->rdInt16(); break;
      case 280: m_clipping = f->rdInt16(); break;
      case 281: m_brightness = OdInt8(f->rdInt16()); break;
      case 282: m_contrast = OdInt8(f->rdInt16()); break;
      case 283: m_fade = OdInt8(f->rdInt16()); break;
      case 360: m_reactorId = f->rdObjectId(); break;
      case 71: m_clipType = oddbEnum(f->rdInt16(), 0, 2, OdInt16(kRect)); break;
      case 91: break;
      case 14: {
        OdGePoint2d p;
        f->rdPoint2d(p);
        if (m_clip.size() < 1000000) m_clip.append(p);
        break;
      }
      case 290: m_clipInverted = f->rdBool(); m_hasClipMode = true; break;
      default: break;
    }
  }
  return eOk;
}
