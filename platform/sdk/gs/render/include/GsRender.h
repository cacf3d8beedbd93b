// Drawings to pictures: a simple vectorizing device whose views draw
// through a drawing backend (Windows GDI on a DIB section, or the built-in
// rasterizer), and the function the render tool, the tests and the
// benchmarks use to render a drawing to a PNG file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DbDatabase.h"
#include "GiGeometrySimplifier.h"
#include "GsBaseVectorizeDevice.h"
#include "GsBaseVectorizeView.h"

// Where the device's geometry ends: lines and filled polygons in device
// pixels, in a colour (0x00BBGGRR) and a width in pixels.
class OdGsRenderBackend {
 public:
  struct Pt {
    double x, y;
  };
  virtual ~OdGsRenderBackend() = default;
  virtual bool resize(int width, int height) = 0;
  virtual void clear(ODCOLORREF color) = 0;
  virtual void polyline(const std::vector<Pt>& pts, ODCOLORREF color, int width) = 0;
  // A filled area of one or more rings (even-odd).
  virtual void polygon(const std::vector<std::vector<Pt>>& rings, ODCOLORREF color) = 0;
  // The picture as 32-bit pixels 0x00RRGGBB, rows top to bottom (empty
  // when the backend cannot read its pixels back).
  virtual bool pixels(std::vector<OdUInt32>& out, int& width, int& height) const = 0;
  virtual const char* name() const = 0;
};

// The built-in rasterizer (aliased lines and even-odd fills in memory).
std::unique_ptr<OdGsRenderBackend> odgsCreateRasterBackend();
// Draws through the Windows GDI calls on a memory device context holding a
// 32-bit DIB section.
std::unique_ptr<OdGsRenderBackend> odgsCreateGdiBackend();

// The output geometry of a render device: traits to colours and widths,
// everything else broken down by the simplifier.
class OdGsRenderGeometry : public OdGiGeometrySimplifier {
 public:
  OdGsRenderGeometry(OdGsBaseVectorizeDevice& device, OdGsRenderBackend& backend) : m_device(device), m_backend(backend) {}
  void setView(OdGsBaseVectorizeView* view) { m_view = view; }
  void polylineOut(OdInt32 n, const OdGePoint3d* pts) override;
  void polygonOut(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal) override;
  void polygonWithHolesOut(OdInt32 numLoops, const OdInt32* loopSizes, const OdGePoint3d* points,
                           const OdGeVector3d* pNormal) override;
  // Counts of what was drawn (tests, benchmarks).
  long lines = 0, polygons = 0;

 private:
  ODCOLORREF color() const;
  int width() const;
  // Fills with the traits' colour, or their two-colour gradient.
  void fillRings(const std::vector<std::vector<OdGsRenderBackend::Pt>>& rings);
  OdGsBaseVectorizeDevice& m_device;
  OdGsRenderBackend& m_backend;
  OdGsBaseVectorizeView* m_view = nullptr;
};

class OdGsRenderDevice : public OdGsBaseVectorizeDevice {
 public:
  explicit OdGsRenderDevice(std::unique_ptr<OdGsRenderBackend> backend);
  ~OdGsRenderDevice() override;
  void update(OdGsDCRect* pUpdatedRect = nullptr) override;
  void onSize(const OdGsDCRect& outputRect) override;
  OdGiConveyorGeometry* viewOutputGeometry(OdGsBaseVectorizeView* pView) override;
  OdGsRenderBackend& backend() { return *m_backend; }
  OdGsRenderGeometry& geometry() { return m_geometry; }
  void addRef() override { ++m_refs; }
  void release() override {
    if (--m_refs == 0) delete this;
  }

 private:
  std::unique_ptr<OdGsRenderBackend> m_backend;
  OdGsRenderGeometry m_geometry;
  long m_refs = 1;
};

struct OdGsRenderOptions {
  int width = 1024;
  int height = 768;
  ODCOLORREF background = 0x00FFFFFF;  // white sheet, black foreground
  bool lineweights = false;             // draw lineweights (else as LWDISPLAY says)
  bool gdi = true;                      // draw through GDI (the rasterizer when GDI gives no pixels)
  std::string layout;                   // layout to show (empty: the current one)
};

// Renders a drawing into pixels (0x00RRGGBB rows) through a layout's views
// zoomed to the drawing's extents; answers what it drew with ("gdi" or
// "raster"), empty on failure with the reason in error.
std::string odgsRenderDatabase(OdDbDatabase* db, const OdGsRenderOptions& options, std::vector<OdUInt32>& pixels,
                               std::string& error);
bool odgsWritePng(const std::string& path, const std::vector<OdUInt32>& pixels, int width, int height,
                  std::string& error);
