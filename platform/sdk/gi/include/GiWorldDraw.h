// The drawing contexts handed to drawables: the geometry they draw into,
// the traits of what they draw next, and the regeneration's state. The
// world context serves the viewport-independent pass, the viewport
// context the pass that depends on one view.
#pragma once

#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdString.h"
#include "OdaCommon.h"

class OdGiDrawable;

// Selection marker of the geometry drawn next.
typedef OdInt64 OdGsMarker;

enum OdGiArcType { kOdGiArcSimple = 0, kOdGiArcSector = 1, kOdGiArcChord = 2 };
enum OdGiFillType { kOdGiFillAlways = 1, kOdGiFillNever = 2 };
enum OdGiRegenType {
  eOdGiRegenTypeInvalid = 0,
  kOdGiStandardDisplay = 2,
  kOdGiHideOrShadeCommand = 3,
  kOdGiRenderCommand = 4,
  kOdGiForExplode = 5,
  kOdGiSaveWorldDrawForProxy = 6,
  kOdGiForExtents = 7
};

// Properties of the geometry drawn next.
class OdGiSubEntityTraits {
 public:
  virtual ~OdGiSubEntityTraits() = default;
  // Colour index (256 by layer, 0 by block).
  virtual void setColor(OdUInt16 colorIndex) = 0;
  virtual OdUInt16 color() const = 0;
  virtual void setLineWeight(OdInt32 lineWeight) = 0;
  virtual OdInt32 lineWeight() const = 0;
  virtual void setFillType(OdGiFillType fillType) = 0;
  virtual OdGiFillType fillType() const = 0;
  virtual void setSelectionMarker(OdGsMarker marker) = 0;
};

// What a drawable draws into. Points are in model coordinates: the model
// transformation pushed last takes them to the world.
class OdGiGeometry {
 public:
  virtual ~OdGiGeometry() = default;
  virtual void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) = 0;
  // An arc from startVector (from the centre) sweeping counter-clockwise
  // about the normal by sweepAngle radians.
  virtual void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                           const OdGeVector3d& startVector, double sweepAngle,
                           OdGiArcType arcType = kOdGiArcSimple) = 0;
  virtual void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal = nullptr,
                        OdGsMarker baseSubEntMarker = -1) = 0;
  virtual void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  // A line of text: position of its baseline start, the plane's normal, the
  // baseline direction, height, width factor and obliquing angle.
  virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                    double height, double width, double oblique, const OdString& msg) = 0;
  // Model transformations nest: a pushed matrix applies after the ones
  // already pushed are undone in reverse, i.e. the new model-to-world
  // transform is the current one times the matrix.
  virtual void pushModelTransform(const OdGeMatrix3d& xMat) = 0;
  virtual void popModelTransform() = 0;
  virtual OdGeMatrix3d getModelToWorldTransform() const = 0;
  // Draws another drawable in this context (its world pass, then its
  // viewport pass when the world pass leaves some).
  virtual void draw(const OdGiDrawable* pDrawable) = 0;
};

class OdGiWorldGeometry : public virtual OdGiGeometry {};
class OdGiViewportGeometry : public virtual OdGiGeometry {};

class OdGiCommonDraw {
 public:
  virtual ~OdGiCommonDraw() = default;
  virtual OdGiGeometry& rawGeometry() const = 0;
  virtual OdGiSubEntityTraits& subEntityTraits() const = 0;
  // True once the regeneration is to stop: a drawable gives up drawing.
  virtual bool regenAbort() const = 0;
  virtual OdGiRegenType regenType() const = 0;
};

class OdGiWorldDraw : public OdGiCommonDraw {
 public:
  virtual OdGiWorldGeometry& geometry() const = 0;
};

class OdGiViewportDraw : public OdGiCommonDraw {
 public:
  virtual OdGiViewportGeometry& geometry() const = 0;
  // Number of the viewport drawn (1 for the model view of the console).
  virtual OdInt32 sequenceNumber() const = 0;
};
