// ACIS data: the text and binary forms, the character code of drawing
// files, and bodies written and read back; the data of drawings written by
// other programs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "MdAcis.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Pairs of group code and value of a DXF file.
std::vector<std::pair<int, std::string>> dxfGroups(const std::string& text) {
  std::vector<std::pair<int, std::string>> out;
  std::istringstream in(text);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    out.emplace_back(std::stoi(code), value);
  }
  return out;
}

// The SAT text of the first 3DSOLID of a drawing of release 2000 to 2010.
std::string satOfDrawing(const std::string& file) {
  auto g = dxfGroups(readFile(std::string(HX_MODELER_TEST_DATA) + "/" + file));
  std::string sat;
  bool in = false;
  for (const auto& p : g) {
    if (p.first == 0) {
      if (in) break;
      in = p.second == "3DSOLID";
      continue;
    }
    if (!in) continue;
    if (p.first == 1) sat += (sat.empty() ? "" : "\n") + odmdDecodeSatLine(p.second);
    if (p.first == 3) sat += odmdDecodeSatLine(p.second);
  }
  return sat;
}

// The SAB data of the ACDSDATA section of a drawing of release 2013 on.
std::vector<std::uint8_t> sabOfDrawing(const std::string& file) {
  auto g = dxfGroups(readFile(std::string(HX_MODELER_TEST_DATA) + "/" + file));
  std::vector<std::uint8_t> out;
  bool asm_ = false;
  for (const auto& p : g) {
    if (p.first == 2) asm_ = p.second == "ASM_Data";
    if (asm_ && p.first == 310)
      for (size_t i = 0; i + 1 < p.second.size(); i += 2) out.push_back(std::uint8_t(std::stoi(p.second.substr(i, 2), nullptr, 16)));
  }
  return out;
}

double volumeOf(const OdMdBody& b) {
  OdMdMassProps m;
  EXPECT_EQ(b.massProps(m), eOk);
  return m.volume;
}

TEST(AcisText, CharacterCodeOfDrawingFiles) {
  struct Case {
    const char* plain;
    const char* coded;
  } cases[] = {
      {"700 0 1 0 ", "hoo o n o "},
      {"ACIS", "^ \\VL"},
      {"@7 unknown #", "_h *1410(1 |"},
      {"End-of-ACIS-data", "Z1;r09r^ \\VLr;>+>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(odmdEncodeSatLine(c.plain), c.coded) << c.plain;
    EXPECT_EQ(odmdDecodeSatLine(c.coded), c.plain) << c.plain;
  }
}

TEST(AcisText, ReadsTheTextFormOfOtherPrograms) {
  OdMdAcisData d;
  std::string err;
  ASSERT_EQ(odmdReadSat(satOfDrawing("torus_r2007.dxf"), d, &err), eOk) << err;
  EXPECT_EQ(d.version, 700);
  EXPECT_EQ(d.product, "Open Design Alliance ACIS Builder");
  ASSERT_GE(d.records.size(), 10u);
  EXPECT_EQ(d.records[0].type, "body");
  EXPECT_EQ(d.endMarker, "End-of-ACIS-data");
  // Written back, every record reads as it was.
  std::vector<std::string> lines = odmdWriteSat(d);
  std::string again;
  for (const auto& l : lines) again += l + "\n";
  OdMdAcisData d2;
  ASSERT_EQ(odmdReadSat(again, d2, &err), eOk) << err;
  ASSERT_EQ(d2.records.size(), d.records.size());
  for (size_t i = 0; i < d.records.size(); ++i) {
    EXPECT_EQ(d2.records[i].type, d.records[i].type);
    ASSERT_EQ(d2.records[i].tokens.size(), d.records[i].tokens.size()) << d.records[i].type;
    for (size_t k = 0; k < d.records[i].tokens.size(); ++k) EXPECT_EQ(d2.records[i].tokens[k].s, d.records[i].tokens[k].s);
  }
}

struct ForeignCase {
  const char* file;
  bool binary;
  double volume;
};

class ForeignData : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignData, MapsToASolidOfTheRightSize) {
  const ForeignCase& c = GetParam();
  OdMdAcisData d;
  std::string err;
  if (c.binary) {
    std::vector<std::uint8_t> sab = sabOfDrawing(c.file);
    ASSERT_FALSE(sab.empty());
    ASSERT_EQ(odmdReadSab(sab.data(), sab.size(), d, &err), eOk) << err;
  } else {
    ASSERT_EQ(odmdReadSat(satOfDrawing(c.file), d, &err), eOk) << err;
  }
  std::vector<OdMdBody> bodies;
  bool complete = false;
  ASSERT_EQ(odmdBodiesFromAcis(d, OdMdBody::kSolid, bodies, complete), eOk);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_TRUE(complete);
  EXPECT_NEAR(volumeOf(bodies[0]), c.volume, 1e-6 * c.volume);
}

TEST_P(ForeignData, ConvertsBetweenTheFormsWithoutChange) {
  const ForeignCase& c = GetParam();
  OdMdAcisData d, back;
  std::string err;
  if (c.binary) {
    std::vector<std::uint8_t> sab = sabOfDrawing(c.file);
    ASSERT_EQ(odmdReadSab(sab.data(), sab.size(), d, &err), eOk) << err;
    // Binary to text and back gives the same bytes.
    std::vector<std::string> lines = odmdWriteSat(d);
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    OdMdAcisData t;
    ASSERT_EQ(odmdReadSat(text, t, &err), eOk) << err;
    t.binarySignature = d.binarySignature;
    EXPECT_EQ(odmdWriteSab(t), sab);
  } else {
    std::string sat = satOfDrawing(c.file);
    ASSERT_EQ(odmdReadSat(sat, d, &err), eOk) << err;
    std::vector<std::uint8_t> sab = odmdWriteSab(d);
    ASSERT_EQ(odmdReadSab(sab.data(), sab.size(), back, &err), eOk) << err;
    // Text to binary and back gives the same text, record by record.
    std::vector<std::string> a = odmdWriteSat(d), b = odmdWriteSat(back);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 3; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignData,
                         ::testing::Values(ForeignCase{"torus_r2004.dxf", false, 2 * M_PI * M_PI * 32 * 100},
                                           ForeignCase{"torus_r2007.dxf", false, 2 * M_PI * M_PI * 32 * 100},
                                           ForeignCase{"sphere.dxf", true, 4.0 / 3 * M_PI * 125}));

// ---- our own bodies, written and read back --------------------------------------------

struct OwnCase {
  const char* name;
  OdResult (*make)(OdMdBody&);
  OdMdBody::Kind kind;
};

OdMdBody squareWithHole() {
  std::vector<std::unique_ptr<OdGeCurve3d>> sq;
  OdGePoint3d p[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  for (int i = 0; i < 4; ++i) sq.emplace_back(new OdGeLineSeg3d(p[i], p[(i + 1) % 4]));
  std::vector<const OdGeCurve3d*> raw;
  for (auto& c : sq) raw.push_back(c.get());
  OdMdBody a, b, r;
  OdMdBody::regionFromLoop(raw, nullptr, a);
  OdGeCircArc3d circ(OdGePoint3d(3, 5, 0), OdGeVector3d::kZAxis, 2.0);
  OdMdBody::regionFromLoop({&circ}, nullptr, b);
  a.booleanOper(OdMdBody::kSubtract, b, r);
  return r;
}

const OwnCase kOwn[] = {
    {"box", [](OdMdBody& b) { return OdMdBody::box(10, 20, 30, b); }, OdMdBody::kSolid},
    {"cylinder", [](OdMdBody& b) { return OdMdBody::frustum(4, 2, 2, 2, b); }, OdMdBody::kSolid},
    {"cone", [](OdMdBody& b) { return OdMdBody::frustum(4, 2, 2, 0, b); }, OdMdBody::kSolid},
    {"frustum", [](OdMdBody& b) { return OdMdBody::frustum(4, 2, 2, 1, b); }, OdMdBody::kSolid},
    {"sphere", [](OdMdBody& b) { return OdMdBody::sphere(3, b); }, OdMdBody::kSolid},
    {"torus", [](OdMdBody& b) { return OdMdBody::torus(5, 1, b); }, OdMdBody::kSolid},
    {"wedge", [](OdMdBody& b) { return OdMdBody::wedge(3, 4, 5, b); }, OdMdBody::kSolid},
    {"elliptic frustum", [](OdMdBody& b) { return OdMdBody::frustum(4, 3, 2, 1, b); }, OdMdBody::kSolid},
    {"filleted box",
     [](OdMdBody& b) {
       OdMdBody box;
       OdMdBody::box(10, 10, 10, box);
       std::vector<int> edges;
       std::vector<double> radii;
       for (int i = 1; i <= box.numEdges(); ++i) {
         edges.push_back(i);
         radii.push_back(1.0);
       }
       return box.filletEdges(edges, radii, b);
     },
     OdMdBody::kSolid},
    {"square with a hole", [](OdMdBody& b) { b = squareWithHole(); return eOk; }, OdMdBody::kRegion},
    {"ellipse region",
     [](OdMdBody& b) {
       OdGeEllipArc3d e(OdGePoint3d(1, 1, 1), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3, 2);
       return OdMdBody::regionFromLoop({&e}, nullptr, b);
     },
     OdMdBody::kRegion},
    {"spline region",
     [](OdMdBody& b) {
       OdGePoint3dArray fit;
       for (auto p : {OdGePoint3d(0, 0, 0), OdGePoint3d(4, -1, 0), OdGePoint3d(5, 3, 0), OdGePoint3d(0, 4, 0)}) fit.append(p);
       OdGeNurbCurve3d open(fit);
       OdGeLineSeg3d close(OdGePoint3d(0, 4, 0), OdGePoint3d(0, 0, 0));
       return OdMdBody::regionFromLoop({&open, &close}, nullptr, b);
     },
     OdMdBody::kRegion},
};

class OwnBodies : public ::testing::TestWithParam<OwnCase> {};

double measure(const OdMdBody& b) {
  if (b.kind() == OdMdBody::kSolid) return volumeOf(b);
  return b.area();
}

TEST_P(OwnBodies, TextAndBinaryRoundTrips) {
  const OwnCase& c = GetParam();
  OdMdBody b;
  ASSERT_EQ(c.make(b), eOk);
  ASSERT_FALSE(b.isNull());
  double want = measure(b);
  OdMdAcisData d;
  ASSERT_EQ(odmdAcisFromBodies({b}, d), eOk);
  EXPECT_EQ(d.version, 700);
  // Text.
  std::string text;
  for (const auto& l : odmdWriteSat(d)) text += l + "\n";
  OdMdAcisData t;
  std::string err;
  ASSERT_EQ(odmdReadSat(text, t, &err), eOk) << err;
  std::vector<OdMdBody> back;
  bool complete = false;
  ASSERT_EQ(odmdBodiesFromAcis(t, c.kind, back, complete), eOk);
  ASSERT_EQ(back.size(), 1u) << text;
  EXPECT_TRUE(complete);
  EXPECT_EQ(back[0].kind(), c.kind);
  EXPECT_NEAR(measure(back[0]), want, 1e-6 * want) << text;
  EXPECT_EQ(back[0].numFaces(), b.numFaces());
  EXPECT_EQ(back[0].numEdges(), b.numEdges());
  // Binary.
  std::vector<std::uint8_t> sab = odmdWriteSab(d);
  OdMdAcisData s;
  ASSERT_EQ(odmdReadSab(sab.data(), sab.size(), s, &err), eOk) << err;
  ASSERT_EQ(odmdBodiesFromAcis(s, c.kind, back, complete), eOk);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_NEAR(measure(back[0]), want, 1e-6 * want);
  // The kernel's own form keeps the numbering of faces and edges.
  std::vector<std::uint8_t> native = odmdBodyToNative(b);
  OdMdBody n;
  ASSERT_EQ(odmdBodyFromNative(native.data(), native.size(), c.kind, n), eOk);
  EXPECT_EQ(n.numEdges(), b.numEdges());
  for (int e = 1; e <= b.numEdges(); ++e) {
    std::unique_ptr<OdGeCurve3d> x(b.edgeCurve(e)), y(n.edgeCurve(e));
    OdGePoint3d px, py;
    if (x && y && x->hasStartPoint(px) && y->hasStartPoint(py)) {
      EXPECT_TRUE(px.isEqualTo(py));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OwnBodies, ::testing::ValuesIn(kOwn), [](const auto& info) {
  std::string s = info.param.name;
  for (char& ch : s)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return s;
});

TEST(AcisText, MalformedDataIsRefusedWithAReason) {
  const char* bad[] = {
      "",
      "700 0 1 0\n",
      "700 0 1 0\n@3 abc @1 x @1 y\n1 1e-6 1e-10\nbody $-1 -1 $-1 $5 $-1 $-1 #\n",
      "700 0 1 0\n@3 abc @1 x @1 y\n1 1e-6 1e-10\nbody $-1 -1 $-1 $-1 $-1 $-1\n",
      "700 0 1 0\n@3 abc @99 x @1 y\n1 1e-6 1e-10\n",
      "700 0 1 0\n@3 abc @1 x @1 y\n1 1e-6 1e-10\nbody { $-1 #\n",
  };
  for (const char* b : bad) {
    OdMdAcisData d;
    std::string err;
    EXPECT_EQ(odmdReadSat(b, d, &err), eInvalidInput) << b;
    EXPECT_FALSE(err.empty());
  }
  std::vector<std::uint8_t> sab = sabOfDrawing("sphere.dxf");
  for (size_t cut : {size_t(10), size_t(40), sab.size() / 2}) {
    OdMdAcisData d;
    std::string err;
    OdResult r = odmdReadSab(sab.data(), cut, d, &err);
    if (r == eOk) {
      // A cut at a record boundary reads the records before it.
      EXPECT_LT(d.records.size(), 8u);
    } else {
      EXPECT_FALSE(err.empty());
    }
  }
}

}  // namespace
