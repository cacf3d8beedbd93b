// hxrender: draws a drawing into a PNG picture through the graphics
// interfaces.
//
//   hxrender DRAWING.dxf OUT.png [--size WxH] [--background white|black]
//            [--lineweights] [--layout NAME] [--device gdi|opengl]
//            [--window X0,Y0,X1,Y1]
//
// The drawing's current layout (or the one named) is shown zoomed to its
// extents, or to the window given (in the layout's coordinates). Drawing
// goes through the Windows GDI calls, or through OpenGL. Exit status 0, 1
// when the drawing or the picture cannot be used, 2 for bad options.
#include <cstdio>
#include <cstring>
#include <string>

#include "DbDatabase.h"
#include "GsRender.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: hxrender DRAWING.dxf OUT.png [--size WxH] [--background white|black] "
                         "[--lineweights] [--layout NAME] [--device gdi|opengl] [--window X0,Y0,X1,Y1]\n");
    return 2;
  }
  OdGsRenderOptions o;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 8 || o.height < 8 ||
          o.width > 16384 || o.height > 16384) {
        std::fprintf(stderr, "hxrender: the size must be WIDTHxHEIGHT, 8 to 16384 pixels each\n");
        return 2;
      }
    } else if (a == "--background" && i + 1 < argc) {
      std::string b = argv[++i];
      if (b == "white") o.background = 0x00FFFFFF;
      else if (b == "black") o.background = 0;
      else {
        std::fprintf(stderr, "hxrender: the background is white or black\n");
        return 2;
      }
    } else if (a == "--lineweights") {
      o.lineweights = true;
    } else if (a == "--layout" && i + 1 < argc) {
      o.layout = argv[++i];
    } else if (a == "--device" && i + 1 < argc) {
      if (!odgsRenderDeviceByName(argv[++i], o.device)) {
        std::fprintf(stderr, "hxrender: the device is gdi or opengl\n");
        return 2;
      }
    } else if (a == "--window" && i + 1 < argc) {
      char end = 0;
      if (std::sscanf(argv[++i], "%lf,%lf,%lf,%lf%c", &o.windowMin[0], &o.windowMin[1], &o.windowMax[0],
                      &o.windowMax[1], &end) != 4 ||
          !odgsRenderWindowUsable(o)) {
        std::fprintf(stderr, "hxrender: the window is X0,Y0,X1,Y1 with X1 > X0 and Y1 > Y0\n");
        return 2;
      }
      o.window = true;
    } else {
      std::fprintf(stderr, "hxrender: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  OdDbDatabasePtr db(new OdDbDatabase(false));
  OdResult r = db->readFile(OdString(argv[1]));
  if (r != eOk) {
    std::fprintf(stderr, "hxrender: cannot read the drawing %s\n", argv[1]);
    return 1;
  }
  std::vector<OdUInt32> pixels;
  std::string error;
  std::string how = odgsRenderDatabase(db.get(), o, pixels, error);
  if (how.empty()) {
    std::fprintf(stderr, "hxrender: %s\n", error.c_str());
    return 1;
  }
  if (!odgsWritePng(argv[2], pixels, o.width, o.height, error)) {
    std::fprintf(stderr, "hxrender: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %dx%d, drawn through %s\n", argv[2], o.width, o.height, how.c_str());
  return 0;
}
