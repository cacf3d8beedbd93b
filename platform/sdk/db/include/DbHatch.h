// Hatches: boundary loops filled with a pattern, a solid fill or a
// gradient, in the plane of their normal at their elevation.
#pragma once

#include <vector>

#include "CmColor.h"
#include "DbEntity.h"
#include "GeCurve2dPtrArray.h"
#include "GeDoubleArray.h"
#include "GePoint2d.h"
#include "GePoint2dArray.h"

class OdDbRegion;
struct OdHatchPatternDef;
typedef OdSmartPtr<OdDbRegion> OdDbRegionPtr;

class OdDbHatch : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbHatch);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbHatch();

  enum HatchLoopType {
    kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10,
    kNotClosed = 0x20, kSelfIntersecting = 0x40, kTextIsland = 0x80, kDuplicate = 0x100
  };
  enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
  enum GradientPatternType { kPreDefinedGradient = 0, kUserDefinedGradient = 1 };

  // ---- loops
  int numLoops() const { return int(m_loops.size()); }
  OdInt32 loopTypeAt(int loopIndex) const;
  // A loop of edges (2D curves in the hatch plane, copied).
  void appendLoop(OdInt32 loopType, const OdGeCurve2dPtrArray& edges);
  // A polyline loop: vertices and bulges.
  void appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
  void insertLoopAt(int loopIndex, OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
  // The edges of a loop as new curves the caller deletes.
  void getLoopAt(int loopIndex, OdInt32& loopType, OdGeCurve2dPtrArray& edges) const;
  // The same with the edge type of each edge (HatchEdgeType).
  void getLoopAt(int loopIndex, OdInt32& loopType, OdGeCurve2dPtrArray& edges, OdIntArray& edgeTypes) const;
  // A loop of edges with their edge types (the types follow the curves).
  void appendLoop(OdInt32 loopType, const OdGeCurve2dPtrArray& edges, const OdIntArray& edgeTypes) {
    (void)edgeTypes;
    appendLoop(loopType, edges);
  }
  void getLoopAt(int loopIndex, OdInt32& loopType, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const;
  void removeLoopAt(int loopIndex);
  // An edge loop inserted before a position (appended past the end).
  void insertLoopAt(int loopIndex, OdInt32 loopType, const OdGeCurve2dPtrArray& edges, const OdIntArray& edgeTypes);
  OdDbObjectIdArray getAssocObjIdsAt(int loopIndex) const;
  // The boundary objects of a loop; on an associative hatch in a database
  // each gets the hatch as a persistent reactor (and objects no loop names
  // any more lose it), so that changes of a boundary reach the hatch.
  void setAssocObjIdsAt(int loopIndex, const OdDbObjectIdArray& ids);
  // Every loop's boundary objects forgotten (and their reactors removed).
  void removeAssocObjIds();
  // The boundary objects of all loops, each once.
  void getAssocObjIds(OdDbObjectIdArray& ids) const;

  // ---- pattern
  HatchPatternType patternType() const { return HatchPatternType(m_patternType); }
  OdString patternName() const { return m_patternName; }
  // Sets the pattern and makes its lines: a predefined pattern is read from
  // the main pattern files (the metric one first in a metric drawing), a
  // custom one from its own file NAME.pat or the user pattern file, a
  // user-defined one is parallel lines at the pattern space (crossed when
  // double). SOLID is a solid fill. An unknown name throws
  // OdError(eInvalidInput) and leaves the hatch as it was.
  void setPattern(HatchPatternType type, const OdString& name);
  double patternAngle() const { return m_patternAngle; }
  void setPatternAngle(double a);
  double patternScale() const { return m_patternScale; }
  void setPatternScale(double s);
  double patternSpace() const { return m_patternSpace; }
  void setPatternSpace(double s);
  bool patternDouble() const { return m_patternDouble; }
  void setPatternDouble(bool on);
  int numPatternDefinitions() const { return int(m_patternLines.size()); }
  void getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY, double& offsetX,
                              double& offsetY, OdGeDoubleArray& dashes) const;
  void setPatternDefinition(int index, double angle, double baseX, double baseY, double offsetX, double offsetY,
                            const OdGeDoubleArray& dashes);
  bool isSolidFill() const { return m_solid; }
  HatchStyle hatchStyle() const { return HatchStyle(m_style); }
  void setHatchStyle(HatchStyle s);
  bool associative() const { return m_associative; }
  void setAssociative(bool on);
  double elevation() const { return m_elevation; }
  void setElevation(double e);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  int numSeedPoints() const { return int(m_seeds.size()); }
  OdGePoint2d getSeedPointAt(int i) const { return m_seeds[size_t(i)]; }
  void appendSeedPoint(const OdGePoint2d& p);
  void insertSeedPointAt(int index, const OdGePoint2d& p);
  void removeSeedPointAt(int index);
  void setSeedPointAt(int index, const OdGePoint2d& p);
  // The seed point of a derived loop: the number of derived loops before
  // it; eInvalidInput for a loop that is not derived.
  OdResult getSeepPointIndex(int loopIndex, int& seedIndex) const;
  // Origin of the pattern lines in the hatch plane.
  OdGePoint2d originPoint() const { return m_origin; }
  void setOriginPoint(const OdGePoint2d& p);
  // Makes the pattern lines against the loops: 0, or 420 when more lines
  // than HPMAXLINES would result (the hatch then shows solid), another
  // non-zero value for a hatch without a usable loop.
  int evaluateHatch(bool underEstimateNumLines = false);
  // Whether the last evaluation found the pattern too dense.
  bool isTooDense() const { return m_tooDense; }
  // The pattern lines clipped to the loops, as segments in the hatch plane
  // (at most maxLines segments; false when there were more).
  bool patternSegments(std::vector<std::pair<OdGePoint2d, OdGePoint2d>>& segments, long maxLines) const;
  // The filled area as a region (loops with more than segLimit segments
  // refused); null when no region can be made.
  OdDbRegionPtr getRegionArea(short segLimit) const;
  OdCmColor backgroundColor() const { return m_background; }
  void setBackgroundColor(const OdCmColor& color);
  GradientPatternType gradientType() const { return GradientPatternType(m_gradientType); }
  // A pattern hatch explodes into its pattern lines, which keep the
  // hatch's properties; a solid or gradient fill has no parts
  // (eNotApplicable), so that exploding it never leaves nothing behind.
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;

  // ---- gradient
  HatchObjectType hatchObjectType() const { return m_gradient ? kGradientObject : kHatchObject; }
  void setHatchObjectType(HatchObjectType t);
  bool isGradient() const { return m_gradient; }
  OdString gradientName() const { return m_gradientName; }
  void setGradient(GradientPatternType type, const OdString& name);
  double gradientAngle() const { return m_gradientAngle; }
  void setGradientAngle(double a);
  double gradientShift() const { return m_gradientShift; }
  void setGradientShift(float s);
  bool getGradientOneColorMode() const { return m_oneColor; }
  void setGradientOneColorMode(bool on);
  float getShadeTintValue() const { return float(m_tint); }
  void setShadeTintValue(float v);
  void getGradientColors(unsigned int& count, OdCmColor*& colors, double*& values) const;
  void setGradientColors(unsigned int count, const OdCmColor* colors, const double* values);

  // Area of the filled region (outer loops minus islands).
  OdResult getArea(double& area) const;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  void getEcs(OdGeMatrix3d& ecs) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void subAddedToDatabase() override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

  struct Edge {
    int type = kLine;
    OdGePoint2d p1, p2;        // line ends; centre; ellipse major axis end (p2, relative)
    double radius = 0.0;       // arc radius; ellipse minor/major ratio
    double startAng = 0.0;     // radians
    double endAng = 0.0;
    bool ccw = true;
    int degree = 3;
    bool rational = false;
    bool periodic = false;
    std::vector<double> knots;
    std::vector<OdGePoint2d> ctrl;
    std::vector<double> weights;
    std::vector<OdGePoint2d> fit;
    OdGeVector2d startTangent, endTangent;
    bool hasFitData = false;
  };
  struct Loop {
    OdInt32 type = kExternal;
    bool hasBulges = false;
    bool closed = true;
    std::vector<OdGePoint2d> verts;
    std::vector<double> bulges;
    std::vector<Edge> edges;
    OdDbObjectIdArray sources;
  };
  struct PatternLine {
    double angle = 0.0;  // radians
    double baseX = 0.0, baseY = 0.0, offsetX = 0.0, offsetY = 0.0;
    std::vector<double> dashes;
  };
  const std::vector<Loop>& loops() const { return m_loops; }

 private:
  std::vector<Loop> m_loops;
  OdString m_patternName = L"SOLID";
  OdInt16 m_patternType = kPreDefined;
  bool m_solid = true;
  bool m_associative = false;
  OdInt16 m_style = kNormal;
  double m_patternAngle = 0.0;
  double m_patternScale = 1.0;
  double m_patternSpace = 1.0;
  bool m_patternDouble = false;
  std::vector<PatternLine> m_patternLines;
  double m_pixelSize = 0.0;
  bool m_hasPixelSize = false;
  std::vector<OdGePoint2d> m_seeds;
  double m_elevation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  bool m_gradient = false;
  OdInt32 m_gradientReserved = 0;
  double m_gradientAngle = 0.0;
  double m_gradientShift = 0.0;
  bool m_oneColor = false;
  double m_tint = 0.0;
  std::vector<std::pair<double, OdCmColor>> m_gradientColors;
  OdString m_gradientName;
  OdInt16 m_gradientType = kPreDefinedGradient;
  OdGePoint2d m_origin;
  OdCmColor m_background = OdCmColor(OdCmEntityColor::kNone);
  bool m_tooDense = false;
  void makePatternLines(const OdHatchPatternDef* def);
  void regeneratePattern();
  void readPaths(OdDbDxfFiler* pFiler, int count);
  void writePaths(OdDbDxfFiler* pFiler) const;
};
typedef OdSmartPtr<OdDbHatch> OdDbHatchPtr;
