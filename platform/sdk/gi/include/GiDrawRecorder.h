// A drawing context that keeps what is drawn instead of showing it: each
// primitive is recorded in world coordinates (the model transformations in
// force applied), with the traits it was drawn with. Drags and previews
// draw into one, and tests read back what a drawable drew.
#pragma once

#include <memory>
#include <vector>

#include "GePoint3dArray.h"
#include "GiWorldDraw.h"

class OdGiDrawable;

struct OdGiDrawRecord {
  enum Kind { kCircle, kArc, kPolyline, kPolygon, kText };
  Kind kind = kPolyline;
  // Polyline and polygon vertices; for text its position.
  OdGePoint3dArray points;
  // Circles and arcs (in the world); arcs sweep counter-clockwise about the
  // normal from startVector by sweep radians.
  OdGePoint3d center;
  double radius = 0.0;
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  OdGeVector3d startVector;
  double sweep = 0.0;
  // Text: baseline direction (its length is the drawn width factor times
  // the height's scale), height and contents.
  OdGeVector3d direction;
  double height = 0.0;
  OdString text;
  // Traits in force.
  OdUInt16 color = 256;
  OdGsMarker marker = -1;
};

class OdGiDrawRecorder {
 public:
  OdGiDrawRecorder();
  ~OdGiDrawRecorder();
  OdGiDrawRecorder(const OdGiDrawRecorder&) = delete;
  OdGiDrawRecorder& operator=(const OdGiDrawRecorder&) = delete;

  OdGiWorldDraw* worldDraw();
  OdGiViewportDraw* viewportDraw();
  // Draws a drawable as a regeneration does: its world pass, then its
  // viewport pass when the world pass leaves one. Answers the world pass.
  bool draw(const OdGiDrawable* pDrawable);

  const std::vector<OdGiDrawRecord>& records() const;
  void clear();
  // The regeneration reports an abort once this many primitives have been
  // recorded (negative: never).
  void setAbortAfter(int count);
  // Depth of the model transformations pushed and not popped yet.
  int modelTransformDepth() const;
  OdGiRegenType regenType() const;
  void setRegenType(OdGiRegenType type);

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
};
