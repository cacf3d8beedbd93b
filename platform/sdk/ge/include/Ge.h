// Enumerations and constants shared by the whole geometry library.
#pragma once

#ifndef OdaPI
#define OdaPI 3.14159265358979323846
#endif
#ifndef OdaPI2
#define OdaPI2 (OdaPI / 2.0)
#endif
#ifndef Oda2PI
#define Oda2PI (OdaPI * 2.0)
#endif
#ifndef OdaPI4
#define OdaPI4 (OdaPI / 4.0)
#endif

namespace OdGe {

// Kinds of geometric entity, numbered as stored data and callers expect
// (a line segment in space is 23).
enum EntityId {
  kEntity2d = 0,
  kEntity3d,
  kPointEnt2d,
  kPointEnt3d,
  kPosition2d,
  kPosition3d,
  kPointOnCurve2d,
  kPointOnCurve3d,
  kPointOnSurface,
  kBoundedPlane,
  kCircArc2d,  // 10
  kCircArc3d,
  kConic2d,
  kConic3d,
  kCurve2d,
  kCurve3d,
  kEllipArc2d,
  kEllipArc3d,
  kLine2d,
  kLine3d,
  kLinearEnt2d,  // 20
  kLinearEnt3d,
  kLineSeg2d,
  kLineSeg3d,
  kPlanarEnt,
  kPlane,
  kRay2d,
  kRay3d,
  kSurface,
  kSphere,
  kCylinder,  // 30
  kTorus,
  kCone,
  kSplineEnt2d,
  kPolyline2d,
  kAugPolyline2d,
  kNurbCurve2d,
  kDSpline2d,
  kCubicSplineCurve2d,
  kSplineEnt3d,
  kPolyline3d,  // 40
  kAugPolyline3d,
  kNurbCurve3d,
  kDSpline3d,
  kCubicSplineCurve3d,
  kTrimmedCrv2d,
  kCompositeCrv2d,
  kCompositeCrv3d,
  kExternalSurface,
  kNurbSurface,
  kTrimmedSurface,  // 50
  kOffsetSurface,
  kEnvelope2d,
  kCurveBoundedSurface,
  kExternalCurve3d,
  kExternalCurve2d,
  kSurfaceCurve2dTo3d,
  kSurfaceCurve3dTo2d,
  kExternalBoundedSurface,
  kCurveCurveInt2d,
  kCurveCurveInt3d,  // 60
  kBoundBlock2d,
  kBoundBlock3d,
  kOffsetCurve2d,
  kOffsetCurve3d,
  kPolynomCurve3d,
  kBezierCurve3d,
  kObject,
  kFitData3d,
  kHatch,
  kTrimmedCurve2d,  // 70
  kTrimmedCurve3d,
  kCurveSampleData,
  kEllipCone,
  kEllipCylinder,
  kIntervalBoundBlock,
  kClipBoundary2d,
  kExternalObject,
  kCurveSurfaceInt,
  kSurfaceSurfaceInt,
  kHelix  // 80
};

// How the gaps between offset pieces of a chain are closed.
enum OffsetCrvExtType { kFillet = 0, kChamfer = 1, kExtend = 2 };

enum ExternalEntityKind { kAcisEntity = 0, kExternalEntityUndefined };

enum PointContainment { kInside = 0, kOutside, kOnBoundary };

enum NurbSurfaceProperties { kOpen = 1, kClosed = 2, kPeriodic = 4, kRational = 8, kNoPoles = 16, kPoleAtMin = 32,
                             kPoleAtMax = 64, kPoleAtBoth = 128 };

enum ErrorCondition {
  kOk = 0,
  k0This,
  k0Arg1,
  k0Arg2,
  kPerpendicularArg1Arg2,
  kEqualArg1Arg2,
  kEqualArg1Arg3,
  kEqualArg2Arg3,
  kLinearlyDependentArg1Arg2Arg3,
  kArg1TooBig,
  kArg1OnThis,
  kArg1InsideThis,
  kNonCoplanarGeometry,
  kDegenerateGeometry,
  kSingularPoint
};

// How two curves meet at an intersection, seen along the first curve.
enum OdGeXConfig {
  kNotDefined = 1 << 0,
  kUnknown = 1 << 1,
  kLeftRight = 1 << 2,
  kRightLeft = 1 << 3,
  kLeftLeft = 1 << 4,
  kRightRight = 1 << 5,
  kPointLeft = 1 << 6,
  kPointRight = 1 << 7,
  kLeftOverlap = 1 << 8,
  kOverlapLeft = 1 << 9,
  kRightOverlap = 1 << 10,
  kOverlapRight = 1 << 11,
  kOverlapStart = 1 << 12,
  kOverlapEnd = 1 << 13,
  kOverlapOverlap = 1 << 14
};

enum KnotParameterization { kChord = 0, kSqrtChord, kUniform, kCustomParameterization, kNotDefinedKnotParam };

}  // namespace OdGe
