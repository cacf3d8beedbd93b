// The vocabulary of visual styles: the style types, the numbered
// properties (traits) a style gives its faces, edges and display, their
// value kinds and flags, and how a trait is applied. Header only: the
// drawing's visual style objects (OdDbVisualStyle) and the display both
// speak it.
#pragma once

namespace OdGiVisualStyleProperties {

enum Property {
  kInvalidProperty = -1,
  kFaceLightingModel = 0,       // FaceLightingModel
  kFaceLightingQuality = 1,     // FaceLightingQuality
  kFaceColorMode = 2,           // FaceColorMode
  kFaceModifiers = 3,           // FaceModifier flags
  kFaceOpacity = 4,             // real 0..1
  kFaceSpecular = 5,            // real
  kFaceMonoColor = 6,           // colour
  kEdgeModel = 7,               // EdgeModel
  kEdgeStyles = 8,              // EdgeStyle flags
  kEdgeIntersectionColor = 9,   // colour
  kEdgeObscuredColor = 10,      // colour
  kEdgeObscuredLinePattern = 11,
  kEdgeIntersectionLinePattern = 12,
  kEdgeCreaseAngle = 13,        // real, degrees
  kEdgeModifiers = 14,          // EdgeModifier flags
  kEdgeColor = 15,              // colour
  kEdgeOpacity = 16,            // real
  kEdgeWidth = 17,
  kEdgeOverhang = 18,
  kEdgeJitterAmount = 19,
  kEdgeSilhouetteColor = 20,    // colour
  kEdgeSilhouetteWidth = 21,
  kEdgeHaloGap = 22,
  kEdgeIsolines = 23,
  kEdgeHidePrecision = 24,      // boolean
  kDisplayStyles = 25,          // DisplayStyle flags
  kDisplayBrightness = 26,      // real
  kDisplayShadowType = 27,
  kUseDrawOrder = 28,           // boolean
  kViewportTransparency = 29,   // boolean
  kLightingEnabled = 30,        // boolean
  kPosterizeEffect = 31,        // boolean
  kMonoEffect = 32,             // boolean
  kBlurEffect = 33,             // boolean
  kPencilEffect = 34,           // boolean
  kBloomEffect = 35,            // boolean
  kPastelEffect = 36,           // boolean
  kBlurAmount = 37,
  kPencilAngle = 38,            // real
  kPencilScale = 39,            // real
  kPencilPattern = 40,
  kPencilColor = 41,            // colour
  kBloomThreshold = 42,
  kBloomRadius = 43,
  kTintColor = 44,              // colour
  kFaceAdjustment = 45,         // boolean
  kPostContrast = 46,
  kPostBrightness = 47,
  kPostPower = 48,
  kTintEffect = 49,             // boolean
  kBloomIntensity = 50,
  kColor = 51,                  // colour
  kTransparency = 52,           // real
  kEdgeWiggle = 53,
  kEdgeTexturePath = 54,        // text
  kDepthOfField = 55,           // boolean
  kFocusDistance = 56,          // real
  kFocusWidth = 57,             // real
  kPropertyCount = 58
};

enum FaceLightingModel { kInvisible = 0, kConstant = 1, kPhong = 2, kGooch = 3, kZebra = 4 };
enum FaceLightingQuality { kNoLighting = 0, kPerFaceLighting = 1, kPerVertexLighting = 2, kPerPixelLighting = 3 };
enum FaceColorMode { kNoColorMode = 0, kObjectColor = 1, kBackgroundColor = 2, kCustomColor = 3, kMono = 4,
                     kTint = 5, kDesaturate = 6 };
enum FaceModifier { kNoFaceModifiers = 0, kFaceOpacityFlag = 1, kSpecularFlag = 2 };
enum EdgeModel { kNoEdges = 0, kIsolines = 1, kFacetEdges = 2 };
enum EdgeStyle { kNoEdgeStyle = 0, kVisible = 1, kSilhouette = 2, kObscured = 4, kIntersection = 8 };
enum EdgeModifier { kNoEdgeModifiers = 0, kEdgeOverhangFlag = 1, kEdgeJitterFlag = 2, kEdgeWidthFlag = 4,
                    kEdgeColorFlag = 8, kEdgeHaloGapFlag = 16, kAlwaysOnTop = 64, kEdgeOpacityFlag = 128,
                    kEdgeWiggleFlag = 256, kEdgeTextureFlag = 512 };
enum DisplayStyle { kNoDisplayStyle = 0, kBackgrounds = 1, kLighting = 2, kMaterials = 4, kTextures = 8 };
enum DisplayShadowType { kShadowsNone = 0, kShadowsGroundPlane = 1, kShadowsFull = 2, kShadowsFullAndGround = 3 };

}  // namespace OdGiVisualStyleProperties

namespace OdGiVisualStyleOperations {
// How a trait is applied over the style below it.
enum Operation { kInvalidOperation = -1, kInherit = 0, kSet = 1, kDisable = 2, kEnable = 3 };
}  // namespace OdGiVisualStyleOperations

class OdGiVisualStyle {
 public:
  enum Type : int {
    kFlat = 0,
    kFlatWithEdges = 1,
    kGouraud = 2,
    kGouraudWithEdges = 3,
    k2DWireframe = 4,
    k3DWireframe = 5,
    kHidden = 6,
    kBasic = 7,
    kRealistic = 8,
    kConceptual = 9,
    kCustom = 10,
    kDim = 11,
    kBrighten = 12,
    kThicken = 13,
    kLinePattern = 14,
    kFacePattern = 15,
    kColorChange = 16,
    kFaceOpacityOverride = 17,
    kFaceSpecularOverride = 18,
    kJitterOff = 19,
    kOverhangOff = 20,
    kEdgeColorOff = 21,
    kShadesOfGray = 23,  // 22 is not used
    kSketchy = 24,
    kXRay = 25,
    kShadedWithEdges = 26,
    kShaded = 27,
    kByViewport = 28,
    kByLayer = 29,
    kByBlock = 30,
    kEmptyStyle = 31
  };
};
