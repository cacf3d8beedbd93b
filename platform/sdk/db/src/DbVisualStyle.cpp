#include "DbVisualStyle.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbFiler.h"

ODDB_CONS_DEFINE(OdDbVisualStyle, OdDbObject, L"VISUALSTYLE")

namespace P = OdGiVisualStyleProperties;
namespace Op = OdGiVisualStyleOperations;

namespace {

OdDbVisualStyle::TraitKind kindOf(int property) {
  switch (property) {
    case P::kFaceOpacity: case P::kFaceSpecular: case P::kEdgeCreaseAngle: case P::kEdgeOpacity:
    case P::kDisplayBrightness: case P::kPencilAngle: case P::kPencilScale: case P::kTransparency:
    case P::kFocusDistance: case P::kFocusWidth:
      return OdDbVisualStyle::kTraitDouble;
    case P::kFaceMonoColor: case P::kEdgeIntersectionColor: case P::kEdgeObscuredColor: case P::kEdgeColor:
    case P::kEdgeSilhouetteColor: case P::kPencilColor: case P::kTintColor: case P::kColor:
      return OdDbVisualStyle::kTraitColor;
    case P::kEdgeHidePrecision: case P::kUseDrawOrder: case P::kViewportTransparency: case P::kLightingEnabled:
    case P::kPosterizeEffect: case P::kMonoEffect: case P::kBlurEffect: case P::kPencilEffect:
    case P::kBloomEffect: case P::kPastelEffect: case P::kFaceAdjustment: case P::kTintEffect:
    case P::kDepthOfField:
      return OdDbVisualStyle::kTraitBool;
    case P::kEdgeTexturePath:
      return OdDbVisualStyle::kTraitString;
    default:
      return OdDbVisualStyle::kTraitInt;
  }
}

OdCmEntityColor aci(OdInt16 index) {
  OdCmEntityColor c;
  c.setColorIndex(index);
  return c;
}

// The groups the drawing format gives the face, edge and display traits
// (colours by index, followed by the full colour when it is a true one).
struct StandardGroup {
  int property;
  int code;
  int trueColorCode;
};
const StandardGroup kStandardGroups[] = {
    {P::kFaceLightingModel, 71, 0},   {P::kFaceLightingQuality, 72, 0},   {P::kFaceColorMode, 73, 0},
    {P::kFaceModifiers, 90, 0},       {P::kFaceOpacity, 40, 0},           {P::kFaceSpecular, 41, 0},
    {P::kFaceMonoColor, 62, 421},     {P::kEdgeModel, 74, 0},             {P::kEdgeStyles, 91, 0},
    {P::kEdgeIntersectionColor, 64, 424}, {P::kEdgeObscuredColor, 65, 425}, {P::kEdgeObscuredLinePattern, 75, 0},
    {P::kEdgeIntersectionLinePattern, 175, 0}, {P::kEdgeCreaseAngle, 42, 0}, {P::kEdgeModifiers, 92, 0},
    {P::kEdgeColor, 66, 426},         {P::kEdgeOpacity, 43, 0},           {P::kEdgeWidth, 76, 0},
    {P::kEdgeOverhang, 77, 0},        {P::kEdgeJitterAmount, 78, 0},      {P::kEdgeSilhouetteColor, 67, 427},
    {P::kEdgeSilhouetteWidth, 79, 0}, {P::kEdgeHaloGap, 170, 0},          {P::kEdgeIsolines, 171, 0},
    {P::kEdgeHidePrecision, 290, 0},  {P::kDisplayStyles, 174, 0},        {P::kDisplayBrightness, 44, 0},
    {P::kDisplayShadowType, 173, 0},
};

// Later traits, and the operation of any trait that is not simply set:
// 176 names the property, then its value (94 integer, 45 real, 420 colour,
// 293 boolean, 1 text) and 177 its operation.
const int kPropertyCode = 176, kOperationCode = 177;
const int kIntCode = 94, kRealCode = 45, kColorCode = 420, kBoolCode = 293, kTextCode = 1;

}  // namespace

OdDbVisualStyle::OdDbVisualStyle() { setDefaults(); }

OdDbVisualStyle::TraitKind OdDbVisualStyle::traitKind(Property property) { return kindOf(property); }

void OdDbVisualStyle::setDescription(const OdString& description) {
  assertWriteEnabled();
  m_description = description;
}

void OdDbVisualStyle::setType(OdGiVisualStyle::Type type) {
  assertWriteEnabled();
  m_type = type;
}

void OdDbVisualStyle::setInternalUseOnly(bool on) {
  assertWriteEnabled();
  m_internal = on;
}

void OdDbVisualStyle::setDefaults() {
  for (auto& t : m_traits) t = Trait();
  auto i = [&](int p, OdInt32 v) { m_traits[size_t(p)].i = v; };
  auto d = [&](int p, double v) { m_traits[size_t(p)].d = v; };
  auto c = [&](int p, const OdCmEntityColor& v) { m_traits[size_t(p)].c = v; };
  i(P::kFaceLightingModel, P::kPhong);
  i(P::kFaceLightingQuality, P::kPerVertexLighting);
  i(P::kFaceColorMode, P::kObjectColor);
  i(P::kFaceModifiers, P::kSpecularFlag);
  d(P::kFaceOpacity, 0.6);
  d(P::kFaceSpecular, 30.0);
  c(P::kFaceMonoColor, OdCmEntityColor(255, 255, 255));
  i(P::kEdgeModel, P::kIsolines);
  i(P::kEdgeStyles, P::kVisible);
  c(P::kEdgeIntersectionColor, aci(7));
  c(P::kEdgeObscuredColor, aci(7));
  i(P::kEdgeObscuredLinePattern, 1);
  i(P::kEdgeIntersectionLinePattern, 1);
  d(P::kEdgeCreaseAngle, 1.0);
  c(P::kEdgeColor, aci(7));
  d(P::kEdgeOpacity, 1.0);
  i(P::kEdgeWidth, 1);
  i(P::kEdgeOverhang, 6);
  i(P::kEdgeJitterAmount, 2);
  c(P::kEdgeSilhouetteColor, aci(7));
  i(P::kEdgeSilhouetteWidth, 5);
  i(P::kEdgeIsolines, 4);
  i(P::kDisplayStyles, P::kLighting);
  i(P::kUseDrawOrder, 1);
  i(P::kViewportTransparency, 1);
  i(P::kLightingEnabled, 1);
  d(P::kPencilScale, 1.0);
  c(P::kPencilColor, aci(7));
  c(P::kTintColor, OdCmEntityColor(255, 255, 255));
  c(P::kColor, OdCmEntityColor(255, 255, 255));
}

void OdDbVisualStyle::configureForType(OdGiVisualStyle::Type type) {
  assertWriteEnabled();
  setDefaults();
  m_type = type;
  auto set = [&](int model, int quality, int edges, int styles) {
    m_traits[P::kFaceLightingModel].i = model;
    m_traits[P::kFaceLightingQuality].i = quality;
    m_traits[P::kEdgeModel].i = edges;
    m_traits[P::kEdgeStyles].i = styles;
  };
  switch (type) {
    case OdGiVisualStyle::k2DWireframe: set(P::kInvisible, P::kNoLighting, P::kIsolines, P::kVisible); break;
    case OdGiVisualStyle::k3DWireframe:
      set(P::kInvisible, P::kNoLighting, P::kIsolines, P::kVisible | P::kObscured);
      break;
    case OdGiVisualStyle::kHidden:
      set(P::kConstant, P::kNoLighting, P::kFacetEdges, P::kVisible | P::kSilhouette);
      m_traits[P::kFaceColorMode].i = P::kBackgroundColor;
      break;
    case OdGiVisualStyle::kFlat: set(P::kPhong, P::kPerFaceLighting, P::kNoEdges, P::kNoEdgeStyle); break;
    case OdGiVisualStyle::kFlatWithEdges: set(P::kPhong, P::kPerFaceLighting, P::kIsolines, P::kVisible); break;
    case OdGiVisualStyle::kGouraud: case OdGiVisualStyle::kBasic: case OdGiVisualStyle::kShaded:
      set(P::kPhong, P::kPerVertexLighting, P::kNoEdges, P::kNoEdgeStyle);
      break;
    case OdGiVisualStyle::kGouraudWithEdges: set(P::kPhong, P::kPerVertexLighting, P::kIsolines, P::kVisible); break;
    case OdGiVisualStyle::kRealistic:
      set(P::kPhong, P::kPerVertexLighting, P::kNoEdges, P::kNoEdgeStyle);
      m_traits[P::kDisplayStyles].i = P::kLighting | P::kMaterials | P::kTextures;
      break;
    case OdGiVisualStyle::kConceptual:
      set(P::kGooch, P::kPerVertexLighting, P::kFacetEdges, P::kVisible | P::kSilhouette);
      break;
    case OdGiVisualStyle::kShadedWithEdges:
      set(P::kPhong, P::kPerVertexLighting, P::kFacetEdges, P::kVisible | P::kSilhouette);
      break;
    case OdGiVisualStyle::kShadesOfGray:
      set(P::kPhong, P::kPerVertexLighting, P::kFacetEdges, P::kVisible | P::kSilhouette);
      m_traits[P::kFaceColorMode].i = P::kMono;
      break;
    case OdGiVisualStyle::kSketchy:
      set(P::kPhong, P::kPerVertexLighting, P::kFacetEdges, P::kVisible | P::kSilhouette);
      m_traits[P::kEdgeModifiers].i = P::kEdgeOverhangFlag | P::kEdgeJitterFlag;
      break;
    case OdGiVisualStyle::kXRay:
      set(P::kPhong, P::kPerVertexLighting, P::kFacetEdges, P::kVisible);
      m_traits[P::kFaceModifiers].i = P::kFaceOpacityFlag | P::kSpecularFlag;
      m_traits[P::kFaceOpacity].d = 0.5;
      break;
    default: break;
  }
}

OdInt32 OdDbVisualStyle::traitInt(Property p) const {
  if (!isValidProperty(p)) return 0;
  const Trait& t = m_traits[size_t(p)];
  return kindOf(p) == kTraitDouble ? OdInt32(t.d) : t.i;
}

double OdDbVisualStyle::traitDouble(Property p) const {
  if (!isValidProperty(p)) return 0.0;
  const Trait& t = m_traits[size_t(p)];
  return kindOf(p) == kTraitDouble ? t.d : double(t.i);
}

bool OdDbVisualStyle::traitBool(Property p) const { return traitDouble(p) != 0.0; }

OdCmEntityColor OdDbVisualStyle::traitColor(Property p) const {
  return isValidProperty(p) && kindOf(p) == kTraitColor ? m_traits[size_t(p)].c : OdCmEntityColor();
}

OdString OdDbVisualStyle::traitString(Property p) const {
  return isValidProperty(p) && kindOf(p) == kTraitString ? m_traits[size_t(p)].s : OdString();
}

OdDbVisualStyle::Operation OdDbVisualStyle::traitOperation(Property p) const {
  return isValidProperty(p) ? m_traits[size_t(p)].op : Op::kInvalidOperation;
}

bool OdDbVisualStyle::storeNumber(Property p, double value, Operation op) {
  if (!isValidProperty(p)) return false;
  TraitKind kind = kindOf(p);
  if (kind == kTraitColor || kind == kTraitString) return false;
  assertWriteEnabled();
  Trait& t = m_traits[size_t(p)];
  if (kind == kTraitDouble) t.d = value;
  else if (kind == kTraitBool) t.i = value != 0.0 ? 1 : 0;
  else t.i = OdInt32(value);
  t.op = op;
  return true;
}

bool OdDbVisualStyle::setTrait(Property p, OdInt32 value, Operation op) { return storeNumber(p, double(value), op); }
bool OdDbVisualStyle::setTrait(Property p, double value, Operation op) { return storeNumber(p, value, op); }
bool OdDbVisualStyle::setTrait(Property p, bool value, Operation op) { return storeNumber(p, value ? 1.0 : 0.0, op); }

bool OdDbVisualStyle::setTrait(Property p, const OdCmEntityColor& value, Operation op) {
  if (!isValidProperty(p) || kindOf(p) != kTraitColor) return false;
  assertWriteEnabled();
  m_traits[size_t(p)].c = value;
  m_traits[size_t(p)].op = op;
  return true;
}

bool OdDbVisualStyle::setTrait(Property p, const OdString& value, Operation op) {
  if (!isValidProperty(p) || kindOf(p) != kTraitString) return false;
  assertWriteEnabled();
  m_traits[size_t(p)].s = value;
  m_traits[size_t(p)].op = op;
  return true;
}

void OdDbVisualStyle::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbObject::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbVisualStyle"));
  f->wrString(2, m_description);
  f->wrInt16(70, OdInt16(m_type));
  for (const auto& g : kStandardGroups) {
    const Trait& t = m_traits[size_t(g.property)];
    switch (kindOf(g.property)) {
      case kTraitDouble: f->wrDouble(g.code, t.d); break;
      case kTraitBool: f->wrBool(g.code, t.i != 0); break;
      case kTraitColor:
        f->wrInt16(g.code, t.c.colorIndex());
        if (t.c.isByColor()) f->wrInt32(g.trueColorCode, OdInt32(t.c.color()));
        break;
      default:
        if (g.code >= 90 && g.code <= 99) f->wrInt32(g.code, t.i);
        else f->wrInt16(g.code, OdInt16(t.i));
        break;
    }
  }
  f->wrBool(291, m_internal);
  for (int p = 0; p < P::kPropertyCount; ++p) {
    const Trait& t = m_traits[size_t(p)];
    bool later = p > P::kDisplayShadowType;
    if (!later && t.op == Op::kSet) continue;
    f->wrInt16(kPropertyCode, OdInt16(p));
    if (later) {
      switch (kindOf(p)) {
        case kTraitDouble: f->wrDouble(kRealCode, t.d); break;
        case kTraitBool: f->wrBool(kBoolCode, t.i != 0); break;
        case kTraitColor: f->wrInt32(kColorCode, OdInt32(t.c.color())); break;
        case kTraitString: f->wrString(kTextCode, t.s); break;
        default: f->wrInt32(kIntCode, t.i); break;
      }
    }
    if (t.op != Op::kSet) f->wrInt16(kOperationCode, OdInt16(t.op));
  }
}

OdResult OdDbVisualStyle::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbObject::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbVisualStyle"));
  setDefaults();
  m_description.empty();
  m_internal = false;
  int current = -1;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    bool done = false;
    for (const auto& g : kStandardGroups) {
      Trait& t = m_traits[size_t(g.property)];
      if (code == g.code) {
        switch (kindOf(g.property)) {
          case kTraitDouble: t.d = f->rdDouble(); break;
          case kTraitBool: t.i = f->rdBool() ? 1 : 0; break;
          case kTraitColor: t.c.setColorIndex(f->rdInt16()); break;
          default: t.i = (code >= 90 && code <= 99) ? f->rdInt32() : f->rdInt16(); break;
        }
        done = true;
      } else if (g.trueColorCode && code == g.trueColorCode) {
        t.c.setColor(OdUInt32(f->rdInt32()));
        done = true;
      }
      if (done) break;
    }
    if (done) continue;
    Trait* t = current >= 0 ? &m_traits[size_t(current)] : nullptr;
    switch (code) {
      case 2: f->rdString(m_description); break;
      case 70: m_type = OdGiVisualStyle::Type(f->rdInt16()); break;
      case 291: m_internal = f->rdBool(); break;
      case kPropertyCode: {
        int p = f->rdInt16();
        current = p >= 0 && p < P::kPropertyCount ? p : -1;
        break;
      }
      case kOperationCode: {
        int op = f->rdInt16();
        if (t) t->op = Operation(op);
        break;
      }
      case kIntCode: { OdInt32 v = f->rdInt32(); if (t) t->i = v; break; }
      case kRealCode: { double v = f->rdDouble(); if (t) t->d = v; break; }
      case kBoolCode: { bool v = f->rdBool(); if (t) t->i = v ? 1 : 0; break; }
      case kColorCode: { OdInt32 v = f->rdInt32(); if (t) t->c.setColor(OdUInt32(v)); break; }
      case kTextCode: { OdString v; f->rdString(v); if (t) t->s = v; break; }
      default: break;
    }
  }
  return eOk;
}

void oddbConfigureVisualStyles(OdDbDatabase* db) {
  if (!db) return;
  struct Standard {
    const wchar_t* name;
    OdGiVisualStyle::Type type;
    bool internal;
  };
  static const Standard kStandard[] = {
      {L"2dWireframe", OdGiVisualStyle::k2DWireframe, false},
      {L"Wireframe", OdGiVisualStyle::k3DWireframe, false},
      {L"Hidden", OdGiVisualStyle::kHidden, false},
      {L"Realistic", OdGiVisualStyle::kRealistic, false},
      {L"Conceptual", OdGiVisualStyle::kConceptual, false},
      {L"Shaded", OdGiVisualStyle::kShaded, false},
      {L"Shaded with edges", OdGiVisualStyle::kShadedWithEdges, false},
      {L"Shades of Gray", OdGiVisualStyle::kShadesOfGray, false},
      {L"Sketchy", OdGiVisualStyle::kSketchy, false},
      {L"X-Ray", OdGiVisualStyle::kXRay, false},
      {L"Flat", OdGiVisualStyle::kFlat, true},
      {L"FlatWithEdges", OdGiVisualStyle::kFlatWithEdges, true},
      {L"Gouraud", OdGiVisualStyle::kGouraud, true},
      {L"GouraudWithEdges", OdGiVisualStyle::kGouraudWithEdges, true},
      {L"Basic", OdGiVisualStyle::kBasic, true},
  };
  OdDbDictionaryPtr dict = db->getVisualStyleDictionary(OdDb::kForWrite);
  if (dict.isNull()) return;
  for (const auto& s : kStandard) {
    if (dict->has(OdString(s.name))) continue;
    OdDbVisualStylePtr style = OdDbVisualStyle::createObject();
    style->configureForType(s.type);
    style->setDescription(OdString(s.name));
    style->setInternalUseOnly(s.internal);
    dict->setAt(OdString(s.name), style.get());
  }
}
