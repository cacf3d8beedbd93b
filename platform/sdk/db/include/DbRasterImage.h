// Raster images and their definitions (the image files).
#pragma once

#include "DbDxfItem.h"
#include "DbEntity.h"
#include "GePoint2d.h"
#include "GePoint2dArray.h"
#include "GeVector2d.h"

class OdDbRasterImageDef : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRasterImageDef);
  OdDbRasterImageDef();
  OdString sourceFileName() const { return m_fileName; }
  OdResult setSourceFileName(const OdString& name);
  OdString activeFileName() const { return m_fileName; }
  // Size in pixels.
  OdGeVector2d size() const { return m_size; }
  void setImageSize(const OdGeVector2d& pixels);
  OdGeVector2d resolutionMMPerPixel() const { return m_pixelSize; }
  void setResolutionMMPerPixel(const OdGeVector2d& r);
  OdInt16 resolutionUnits() const { return m_resUnits; }
  bool isLoaded() const { return m_loaded; }
  OdResult load(bool modifyDatabase = true);
  void unload(bool modifyDatabase = true);
  // The image's pixels (an OdGiRasterImage), read from its file through
  // the raster services module the first time they are asked for; null
  // while the definition is unloaded, or when the file is missing or is no
  // image the module reads.
  OdRxObjectPtr image() const;
  // The dictionary of image definitions of a database (made when missing).
  static OdDbObjectId imageDictionary(OdDbDatabase* pDb);
  static OdDbObjectId createImageDictionary(OdDbDatabase* pDb);
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_fileName;
  OdGeVector2d m_size;
  OdGeVector2d m_pixelSize = OdGeVector2d(1.0, 1.0);
  bool m_loaded = false;
  OdInt16 m_resUnits = 0;
  OdInt32 m_version = 0;
  // The pixels read, kept while the file name stays the same.
  mutable OdRxObjectPtr m_image;
  mutable OdString m_imageOf;
};
typedef OdSmartPtr<OdDbRasterImageDef> OdDbRasterImageDefPtr;

class OdDbRasterImage : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRasterImage);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbRasterImage();
  enum ImageDisplayOpt { kShow = 1, kShowUnAligned = 2, kClip = 4, kTransparent = 8 };
  enum ClipBoundaryType { kInvalid = 0, kRect = 1, kPoly = 2 };

  OdDbObjectId imageDefId() const { return m_defId; }
  void setImageDefId(const OdDbObjectId& id);
  OdDbObjectId reactorId() const { return m_reactorId; }
  void setReactorId(const OdDbObjectId& id);
  // Origin (lower left corner) and the vectors along the image's width and
  // height.
  bool setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v);
  void getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const;
  OdGeVector2d imageSize(bool cachedValue = false) const { return m_imageSize; }
  void setImageSize(const OdGeVector2d& pixels);
  ClipBoundaryType clipBoundaryType() const { return ClipBoundaryType(m_clipType); }
  const OdGePoint2dArray& clipBoundary() const { return m_clip; }
  OdResult setClipBoundary(ClipBoundaryType type, const OdGePoint2dArray& points);
  bool isClipped() const { return m_clipping != 0; }
  void setClipped(bool on);
  bool isSetDisplayOpt(ImageDisplayOpt opt) const { return (m_display & opt) != 0; }
  void setDisplayOpt(ImageDisplayOpt opt, bool on);
  OdInt8 brightness() const { return m_brightness; }
  OdResult setBrightness(OdInt8 v);
  OdInt8 contrast() const { return m_contrast; }
  OdResult setContrast(OdInt8 v);
  OdInt8 fade() const { return m_fade; }
  OdResult setFade(OdInt8 v);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  void subAddedToDatabase() override;
  OdResult subErase(bool erasing) override;

 private:
  // Makes the reactor that links the definition to this image.
  void linkToDefinition();
  OdInt32 m_version = 0;
  OdGePoint3d m_origin;
  OdGeVector3d m_u = OdGeVector3d::kXAxis, m_v = OdGeVector3d::kYAxis;
  OdGeVector2d m_imageSize = OdGeVector2d(1.0, 1.0);
  OdDbObjectId m_defId, m_reactorId;
  OdInt16 m_display = kShow | kShowUnAligned;
  OdInt16 m_clipping = 0;
  OdInt8 m_brightness = 50, m_contrast = 50, m_fade = 0;
  OdInt16 m_clipType = kRect;
  OdGePoint2dArray m_clip;
  bool m_clipInverted = false;
  bool m_hasClipMode = false;
};
typedef OdSmartPtr<OdDbRasterImage> OdDbRasterImagePtr;

// The link from an image definition to an image that uses it: owned by
// the image, listed among the definition's persistent reactors. An image
// added to a database with a definition of the same database gets one.
class OdDbRasterImageDefReactor : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRasterImageDefReactor);
  OdDbRasterImageDefReactor();
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdInt32 m_version = 2;
};
typedef OdSmartPtr<OdDbRasterImageDefReactor> OdDbRasterImageDefReactorPtr;
