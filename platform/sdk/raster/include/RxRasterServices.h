// Raster services: the SDK module "RxRasterServices", loaded by name
// through the dynamic linker; its module object is the service. It reads
// and writes PNG, JPEG, TIFF and BMP files and turns GDI bitmaps into
// raster images.
//
//   OdRxRasterServicesPtr rs = odrxDynamicLinker()->loadModule(RX_RASTER_SERVICES_APPNAME);
//   OdGiRasterImagePtr img = rs->loadRasterImage(L"photo.png");
#pragma once

#include "GiRasterImage.h"
#include "RxModule.h"

#define RX_RASTER_SERVICES_APPNAME L"RxRasterServices"

class OdRxRasterServices : public OdRxModule {
  HXGI_INLINE_RX_MEMBERS(OdRxRasterServices, OdRxModule)

  // File types, as the numbers image files are known by in the SDK.
  enum ImageType { kUnknown = -1, kBMP = 0, kJPEG = 2, kPNG = 13, kTIFF = 18 };

  // Reads an image file (type from its content); null when the file is
  // missing, of another type or damaged.
  virtual OdGiRasterImagePtr loadRasterImage(const OdString& fileName) = 0;
  // Reads an image from bytes in memory.
  virtual OdGiRasterImagePtr loadRasterImage(const OdUInt8* data, OdUInt32 size) = 0;
  // Writes an image; the type comes from the file name's extension when
  // not given. False when the type is not supported or the file cannot be
  // written (an existing file is then left as it was).
  virtual bool saveRasterImage(const OdGiRasterImage* image, const OdString& fileName, int type = kUnknown) = 0;
  // A GDI bitmap (HBITMAP) as a raster image of its pixels: 32-bit BGRA,
  // keeping the bitmap's alpha when `transparency` is set, else 24-bit.
  // The second argument (a palette for palette bitmaps) may be null.
  virtual OdGiRasterImagePtr convertBitmapToRasterImage(void* hBitmap, void* hPalette, bool transparency) = 0;
  virtual bool isRasterImageTypeSupported(int type) const = 0;
  // The type a file extension (with or without the dot) names, or kUnknown.
  virtual int mapExtensionToType(const OdString& extension) const = 0;
};
typedef OdSmartPtr<OdRxRasterServices> OdRxRasterServicesPtr;
