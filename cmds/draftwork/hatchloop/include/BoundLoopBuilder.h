// The boundary loop builder: drawing entities reduced to tagged plane
// curves for the geometric hatch builder, evaluated there, and the loops
// found handed back as boundary loop objects or raw curve arrays. Each
// curve carries the object id of the top-level entity it came from; a null
// tag marks a curve of no entity (the frame of addExtentsFrame).
//
// The geometric work (gaps, intersections, faces, nesting) is the hatch
// builder's; this class decides which entities count, how each becomes
// plane curves, in which plane and with which tolerances. Subclasses: the
// hatch loop builder (hatching and boundaries), the region loop builder
// (REGION) and the text loop builder.
#pragma once

#include <map>
#include <vector>

#include "DbObjectId.h"
#include "GeCurve2dPtrArray.h"
#include "GeCurve3dPtrArray.h"
#include "GeHatchBuilder.h"
#include "GeMatrix3d.h"
#include "GePoint2d.h"
#include "GePoint2dArray.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "OdString.h"

class OdDbEntity;
class OdDbLine;
class OdDbRay;
class OdDbXline;
class OdDbCircle;
class OdDbArc;
class OdDbEllipse;
class OdDbSpline;
class OdDbPolyline;
class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbFace;
class OdDbViewport;
class OdDbRasterImage;
class OdDbDimension;
class OdDbTrace;
class OdDbSolid;
class OdDbFcf;
class OdDbMText;
class OdDbText;
class OdDbBlockReference;
class OdDbRegion;
class OdGeCurve2d;
class OdGeCurve3d;
class OdRxClass;
class CHxBoundLoop;
class OdRxObject;
template <class T> class OdSmartPtr;
typedef OdSmartPtr<OdRxObject> OdRxObjectPtr;

typedef OdGeCurve3dPtrArray HxCurve3dArray;

// The untyped tag the geometric builder carries for a source object, and
// back. The tag is the id's own value; the null id gives the null tag.
void* boundTagOf(const OdDbObjectId& id);
OdDbObjectId boundIdOfTag(const void* tag);

// An entity kept aside instead of being fed as curves (text-like entities,
// solids, traces, tolerance frames): the source object id and an owned copy
// in world coordinates.
struct BLDeferredEntity {
  void* tag = nullptr;
  OdDbEntity* entity = nullptr;

  BLDeferredEntity() = default;
  BLDeferredEntity(void* t, OdDbEntity* e) : tag(t), entity(e) {}
  ~BLDeferredEntity();
  BLDeferredEntity(const BLDeferredEntity&) = delete;
  BLDeferredEntity& operator=(const BLDeferredEntity&) = delete;

  OdDbObjectId sourceId() const { return boundIdOfTag(tag); }
  // The outline of the entity in the plane of the normal (texts, MTEXT,
  // tolerance frames, solids, traces); appended to out.
  bool outlineCurves(const OdGeVector3d& normal, bool textOutline, OdGeCurve2dPtrArray& out) const;
  // The corner points of that outline (z 0), the start of the first
  // segment and the end of every segment of non-zero length.
  bool outlinePoints(const OdGeVector3d& normal, bool textOutline, OdGePoint3dArray& out) const;
  bool isSameAs(const BLDeferredEntity* other) const;
};

// Told before every evaluation how many curves (or objects) were fed.
class BLBuilderListener {
 public:
  virtual ~BLBuilderListener() = default;
  // False cancels an interruptible evaluation.
  virtual bool confirmCurveCount(int count);
  // Evaluation was asked for with no geometric builder; the answer is not
  // used.
  virtual bool onNoBuilder();
};

// A nested pick: the picked entity first, its containing block references
// after it, the outermost last; the transform from the picked entity's
// block to world coordinates.
struct NestedEntityPath {
  OdDbObjectIdArray path;
  OdGeMatrix3d transform;
};

// The font description of a text style or of arc-aligned text, and the
// substitute styles made for it (erased with the builder).
struct HatchFontKey {
  bool isShapeFont = false;
  OdString typeface;
  bool bold = false;
  bool italic = false;
  int charset = 0;
  int pitchAndFamily = 0;
  OdString fileName;
  bool operator<(const HatchFontKey& o) const;
  bool operator==(const HatchFontKey& o) const;
};
struct StyleFontKey {
  OdDbObjectId styleId;
  HatchFontKey font;
  bool operator<(const StyleFontKey& o) const;
};
struct HatchTextStyleCache {
  std::map<HatchFontKey, OdDbObjectId> fontStyles;
  std::map<StyleFontKey, OdDbObjectId> substituteStyles;
};

class CHxBoundLoopBuilder {
 public:
  CHxBoundLoopBuilder(bool textOutlineFlag, bool hatchMode);
  virtual ~CHxBoundLoopBuilder();
  CHxBoundLoopBuilder(const CHxBoundLoopBuilder&) = delete;
  CHxBoundLoopBuilder& operator=(const CHxBoundLoopBuilder&) = delete;

  // ---- the virtual table, in slot order
  virtual void reset();
  virtual OdGeHatchBuilder* createHatchBuilder(bool unused = true);
  virtual bool convertSpline(const OdDbSpline* e, const OdDbObjectId* tag, OdGeCurve3d*& out, const OdGeMatrix3d* xf,
                             bool feed, bool checkPlanarity);
  virtual bool convertPolyline(const OdDbPolyline* e, const OdDbObjectId* tag, HxCurve3dArray& out,
                               const OdGeMatrix3d* xf, bool feed);
  virtual bool convertEllipse(const OdDbEllipse* e, const OdDbObjectId* tag, OdGeCurve3d*& out, const OdGeMatrix3d* xf,
                              bool feed);
  virtual bool convertCircle(const OdDbCircle* e, const OdDbObjectId* tag, OdGeCurve3d*& out, const OdGeMatrix3d* xf,
                             bool feed);
  virtual bool convertArc(const OdDbArc* e, const OdDbObjectId* tag, OdGeCurve3d*& out, const OdGeMatrix3d* xf,
                          bool feed);
  virtual bool convertXline(const OdDbXline* e, const OdDbObjectId* tag, OdGeCurve3d*& out, const OdGeMatrix3d* xf,
                            bool feed);
  virtual bool convertRay(const OdDbRay* e, const OdDbObjectId* tag, OdGeCurve3d*& out, const OdGeMatrix3d* xf,
                          bool feed);
  virtual bool convertLine(const OdDbLine* e, const OdDbObjectId* tag, OdGeCurve3d*& out, const OdGeMatrix3d* xf,
                           bool feed);
  virtual bool add3dPolyline(const OdDb3dPolyline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool add2dPolyline(const OdDb2dPolyline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addFace(const OdDbFace* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addOle2Frame(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addDimension(const OdDbDimension* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addTrace(const OdDbTrace* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addSolid(const OdDbSolid* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addFcf(const OdDbFcf* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addArcAlignedText(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addMText(const OdDbMText* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addText(const OdDbText* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addBlockReference(const OdDbBlockReference* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addViewport(const OdDbViewport* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addPolyline(const OdDbPolyline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addRasterImage(const OdDbRasterImage* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addSpline(const OdDbSpline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addEllipse(const OdDbEllipse* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addCircle(const OdDbCircle* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addArc(const OdDbArc* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addXline(const OdDbXline* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addRay(const OdDbRay* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addLine(const OdDbLine* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addCurveEntity(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addAnnotationEntity(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  virtual bool addExploded(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);

  // ---- set-up
  void setPlaneNormal(const OdGeVector3d& normal);
  void resetForPlane(const OdGeVector3d& normal);
  void setListener(BLBuilderListener* listener) { m_listener = listener; }
  BLBuilderListener* listener() const { return m_listener; }
  void setInterrupt(OdGeHatchInterrupt* interrupt) { m_interrupt = interrupt; }
  void setCurveCount(int count) { m_curveCount = count; }
  int curveCount() const { return m_curveCount; }
  bool textOutlineFlag() const { return m_textOutlineFlag; }
  bool hatchMode() const { return m_hatchMode; }
  OdGeHatchBuilder* geBuilder() const { return m_geBuilder; }
  const OdGeVector3d& planeNormal() const { return m_planeNormal; }
  double gapTolerance() const { return m_gapTolerance; }
  double pointTolerance() const { return m_pointTolerance; }
  int attMode() const { return m_attMode; }

  // ---- feeding
  bool addEntities(const OdDbObjectIdArray& ids, bool pollInterrupt);
  bool addEntityPaths(const OdArray<NestedEntityPath>& paths);
  bool addEntity(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  void addExtentsFrame();

  // ---- evaluation: 5100, -5001 (error) or -5002 (cancelled)
  int evaluate(bool interruptible);

  // ---- results
  void collectLoops(std::vector<CHxBoundLoop*>& out);
  bool collectTextLoops(std::vector<CHxBoundLoop*>& out);
  bool collectAllLoops(std::vector<CHxBoundLoop*>& out);
  bool collectOuterLoops(std::vector<CHxBoundLoop*>& out);
  int collectLoopsAtPoint(const OdGePoint2d& point, std::vector<CHxBoundLoop*>& out);

  // ---- boundary set and temporary entities
  bool setSelection(const OdDbObjectIdArray& ids);
  bool isInSelection(const OdDbObjectId& id) const;
  void setRestrictToSelection(bool on) { m_restrictToSelection = on; }
  bool restrictToSelection() const { return m_restrictToSelection; }
  const OdDbObjectIdArray& selection() const { return m_selection; }
  bool selectionHasBoundaryObjects() const;
  void addTemporaryEntity(const OdDbObjectId& id) { m_temporaryEntities.push_back(id); }
  void eraseTemporaryEntities();
  const OdDbObjectIdArray& temporaryEntities() const { return m_temporaryEntities; }

  // ---- shared routines of the conversions
  // An entity of one of the excluded classes (or derived from one).
  bool isExcluded(const OdRxClass* cls) const;
  bool isExcluded(const OdDbEntity* e) const;
  // Pieces of an entity (nothing for an excluded class).
  void explodeEntity(const OdDbEntity* e, OdArray<OdRxObjectPtr>& pieces) const;
  bool feedTransformedCopy(const OdDbEntity* e, const OdDbObjectId* tag, const OdGeMatrix3d* xf);
  // Make mode for one curve entity (line, ray, construction line, circle,
  // arc, ellipse, spline, lightweight polyline).
  void makeCurves(const OdDbEntity* e, HxCurve3dArray& out);
  void deferEntity(const OdDbObjectId* tag, const OdDbEntity* e, const OdGeMatrix3d* xf);
  // Region conversion: the loops of every region met in region mode.
  void addRegionLoops();
  void explodeRegion(const OdDbRegion* region, const OdDbObjectId& id, OdArray<HxCurve3dArray>& loops,
                     OdArray<OdVoidPtrArray>& tags);

  std::vector<BLDeferredEntity*>& deferredEntities() { return m_deferredEntities; }
  HatchTextStyleCache& textStyleCache() { return m_textStyleCache; }
  const OdDbObjectIdArray& regions() const { return m_regions; }

  // Plane point and vector (x and y after the working-plane transform).
  OdGePoint2d planePoint(const OdGePoint3d& p) const;
  OdGeVector2d planeVector(const OdGeVector3d& v) const;

 protected:
  // Feeds counted on the geometric builder.
  void countCurve(int n = 1) { m_curveCount += n; }
  bool m_hatchMode;
  OdGeHatchBuilder* m_geBuilder = nullptr;
  OdGeVector3d m_planeNormal = OdGeVector3d::kZAxis;
  OdGeMatrix3d m_worldToPlane;
  bool m_needsTransform = false;
  int m_attMode = 0;
  double m_gapTolerance = 0.0;
  double m_pointTolerance = 1e-6;
  std::vector<const OdRxClass*> m_excludedClasses;
  int m_curveCount = 0;
  BLBuilderListener* m_listener = nullptr;
  std::vector<BLDeferredEntity*> m_deferredEntities;
  OdGeHatchInterrupt* m_interrupt = nullptr;
  bool m_textOutlineFlag;
  bool m_restrictToSelection = true;
  OdDbObjectIdArray m_temporaryEntities;
  OdDbObjectIdArray m_selection;
  HatchTextStyleCache m_textStyleCache;
  OdDbObjectIdArray m_regions;

 private:
  bool feedLineSeg(const OdGePoint3d& a, const OdGePoint3d& b, const OdDbObjectId* tag);
  void contributePolyline(const OdGePoint2dArray& pts, const OdDbObjectId* tag, bool feed, HxCurve3dArray& out);
  void contributeSegments(const OdGePoint2dArray& pts, const OdDbObjectId* tag, bool feed, HxCurve3dArray& out);
  void makeLoopObjects(OdArray<OdGeCurve2dPtrArray>& loops, OdArray<OdVoidPtrArray>& tags, const OdIntArray& types,
                       const OdBoolArray* closedFlags, std::vector<CHxBoundLoop*>& out);
};

// The break test of the host: true once after the user pressed a break
// key.
OdGeHatchInterrupt* hxDefaultHatchInterrupt();

// The number of pixels in a drawing unit of the view of a viewport, as x
// and y counts; false when the viewport has no view.
bool lmGetNumPixelsInUnitSquare(int viewport, OdGePoint2d& pixels);
