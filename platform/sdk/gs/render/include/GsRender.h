// Drawings to pictures: a vectorizing device whose views draw through a
// drawing backend (Windows GDI on a DIB section, or OpenGL through the
// Windows binding presented into a DIB section), and the functions the
// render tool, the tests and the benchmarks use to render a drawing and
// to read and write PNG pictures.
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
  // An image: w by h pixels 0xAARRGGBB, rows top to bottom, onto the
  // parallelogram from `origin` (its lower left corner) along `across` (its
  // width) and `up` (its height), in device pixels; pixels whose alpha is
  // under half are left out when `transparent`. A backend that draws no
  // images leaves them out.
  virtual void image(const Pt& origin, const Pt& across, const Pt& up, int w, int h,
                     const std::vector<OdUInt32>& argb, bool transparent) {}
  // Makes what was drawn visible in the backend's pixels (a device that
  // draws elsewhere copies it in here).
  virtual void present() {}
  // The picture as 32-bit pixels 0x00RRGGBB, rows top to bottom (empty
  // when the backend cannot read its pixels back).
  virtual bool pixels(std::vector<OdUInt32>& out, int& width, int& height) const = 0;
  virtual const char* name() const = 0;
};

// Draws through the Windows GDI calls on a memory device context holding a
// 32-bit DIB section.
std::unique_ptr<OdGsRenderBackend> odgsCreateGdiBackend();
// Draws through OpenGL (glBegin lines and triangles, even-odd fills in the
// stencil) in a rendering context of a memory device context holding a
// 32-bit DIB section, presented into the DIB section with SwapBuffers.
std::unique_ptr<OdGsRenderBackend> odgsCreateOpenGLBackend();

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
  // Images drawn with their brightness, contrast, fade and transparency.
  void rasterImageProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                       const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary, OdUInt32 numBoundPts,
                       bool transparency = false, double brightness = 50.0, double contrast = 50.0,
                       double fade = 0.0) override;
  // Counts of what was drawn (tests, benchmarks).
  long lines = 0, polygons = 0, images = 0;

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
  // Whether the backend made its picture at the last size.
  bool ready() const { return m_ready; }
  OdGsRenderGeometry& geometry() { return m_geometry; }
  void addRef() override { ++m_refs; }
  void release() override {
    if (--m_refs == 0) delete this;
  }

 private:
  std::unique_ptr<OdGsRenderBackend> m_backend;
  OdGsRenderGeometry m_geometry;
  long m_refs = 1;
  bool m_ready = false;
};

struct OdGsRenderOptions {
  enum Device { kGdi, kOpenGL };
  int width = 1024;
  int height = 768;
  ODCOLORREF background = 0x00FFFFFF;  // white sheet, black foreground
  bool lineweights = false;             // draw lineweights (else as LWDISPLAY says)
  Device device = kGdi;                 // what draws the picture
  std::string layout;                   // layout to show (empty: the current one)
  // The area shown, in the coordinates of the layout's sheet (model space
  // or paper space), fitted into the picture round its centre; without one,
  // the drawing's extents with a small margin.
  bool window = false;
  double windowMin[2] = {0, 0};
  double windowMax[2] = {0, 0};
};

// Whether the window of the options has a finite area.
bool odgsRenderWindowUsable(const OdGsRenderOptions& options);

// The name of a device ("gdi", "opengl") and the device of a name (false
// for an unknown one).
const char* odgsRenderDeviceName(OdGsRenderOptions::Device device);
bool odgsRenderDeviceByName(const std::string& name, OdGsRenderOptions::Device& device);

// Renders a drawing into pixels (0x00RRGGBB rows) through a layout's views;
// answers the name of the device it drew with, empty on failure with the
// reason in error.
std::string odgsRenderDatabase(OdDbDatabase* db, const OdGsRenderOptions& options, std::vector<OdUInt32>& pixels,
                               std::string& error);
// PNG pictures of 0x00RRGGBB pixels, rows top to bottom. Reading takes any
// 8-bit or 16-bit PNG (grey, palette, with or without alpha: alpha is
// dropped); writing goes through a temporary file so a failed write keeps
// the old one.
bool odgsWritePng(const std::string& path, const std::vector<OdUInt32>& pixels, int width, int height,
                  std::string& error);
bool odgsReadPng(const std::string& path, std::vector<OdUInt32>& pixels, int& width, int& height, std::string& error);
