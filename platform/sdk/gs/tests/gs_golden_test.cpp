// Golden pictures: every small drawing rendered through the GDI device
// and through the OpenGL device looks as its stored reference, pixel for
// pixel within a small colour tolerance. A failure leaves the picture
// made and a picture of the differences in golden-failures/ beside the
// test programs. With HX_GOLDEN_OUT=FOLDER set, every picture made is
// also written there under its reference's name (to renew references,
// which are then checked by eye and by the reference tests).
#include <cstdlib>
#include <filesystem>

#include "golden_kit.h"

namespace {

using namespace golden;

// Channels may differ by this much (rounding of blended or gradient
// colours); a pixel that differs more is a difference.
const int kTolerance = 8;

bool sameColour(OdUInt32 a, OdUInt32 b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > kTolerance) return false;
  }
  return true;
}

bool save(const Picture& p, const std::string& path) {
  std::string error;
  bool ok = odgsWritePng(path, p.px, p.w, p.h, error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

// The reference faded, with what the picture made adds in red, what it
// lacks in blue and what it colours otherwise in magenta.
Picture differences(const Picture& actual, const Picture& ref) {
  Picture d = ref;
  for (size_t i = 0; i < d.px.size(); ++i) {
    OdUInt32 a = actual.px[i], r = ref.px[i];
    if (sameColour(a, r)) {
      OdUInt32 v = 0;
      for (int shift = 0; shift <= 16; shift += 8) v |= OdUInt32(255 - (255 - ((r >> shift) & 0xFF)) / 4) << shift;
      d.px[i] = v;
    } else if (r == kWhite) {
      d.px[i] = kRed;
    } else if (a == kWhite) {
      d.px[i] = kBlue;
    } else {
      d.px[i] = kMagenta;
    }
  }
  return d;
}

TEST(GsGoldenTest, EachDrawingLooksAsItsReferenceThroughEachDevice) {
  const char* out = std::getenv("HX_GOLDEN_OUT");
  std::string failures = std::string(HX_BIN_DIR) + "/golden-failures";
  for (const Case& c : cases())
    for (auto device : kDevices) {
      std::string what = std::string(c.name) + " through " + odgsRenderDeviceName(device);
      Picture actual = render(c, device);
      ASSERT_EQ(actual.px.size(), size_t(c.width) * size_t(c.height)) << what;
      std::string file = std::string(c.name) + "-" + odgsRenderDeviceName(device);
      if (out && *out) save(actual, std::string(out) + "/" + file + ".png");
      Picture ref = loadReference(c, device);
      ASSERT_EQ(ref.px.size(), actual.px.size()) << what;
      long differing = 0;
      for (size_t i = 0; i < ref.px.size(); ++i) differing += !sameColour(actual.px[i], ref.px[i]);
      if (differing == 0) continue;
      std::filesystem::create_directories(failures);
      std::string made = failures + "/" + file + "-actual.png", diff = failures + "/" + file + "-diff.png";
      save(actual, made);
      save(differences(actual, ref), diff);
      ADD_FAILURE() << what << ": " << differing << " pixels differ from " << referencePath(c, device)
                    << "; the picture made is " << made << ", the differences " << diff;
    }
}

TEST(GsGoldenTest, TheReferencesOfTheTwoDevicesAgreeWithinAPixel) {
  // Cairo and Mesa rasterize on their own: where their line rules differ
  // on a tie, a pixel moves by one, never more, and keeps its colour.
  for (const Case& c : cases()) {
    Picture gdi = loadReference(c, OdGsRenderOptions::kGdi), gl = loadReference(c, OdGsRenderOptions::kOpenGL);
    ASSERT_EQ(gdi.px.size(), gl.px.size()) << c.name;
    for (int pass = 0; pass < 2; ++pass) {
      const Picture &a = pass ? gl : gdi, &b = pass ? gdi : gl;
      long inked = 0, alone = 0;
      for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
          OdUInt32 v = a.at(x, y);
          if (v == kWhite) continue;
          ++inked;
          bool found = false;
          for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
              found = b.inside(x + dx, y + dy) && sameColour(b.at(x + dx, y + dy), v);
          alone += !found;
        }
      EXPECT_GT(inked, 500) << c.name;
      EXPECT_EQ(alone, 0) << c.name << ": pixels of the " << (pass ? "OpenGL" : "GDI")
                          << " reference with no pixel of their colour near them in the other";
    }
  }
}

}  // namespace
