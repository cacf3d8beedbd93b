// Exploding by drawing, installed into the drawings library when this
// library is loaded: what an entity's world pass draws becomes lines, arcs
// and circles with the entity's properties (and the colour a part was
// drawn with, when it is not ByLayer); filled areas are left out, and an
// entity that draws nothing else does not explode.
#include "DbArc.h"
#include "DbCircle.h"
#include "DbDrawExplode.h"
#include "DbHatch.h"
#include "DbLine.h"
#include "GiDrawRecorder.h"

namespace {

void withColour(OdDbEntity* part, const OdDbEntity* source, OdUInt16 colour) {
  part->setPropertiesFrom(source);
  if (colour != 256 && colour != OdUInt16(source->colorIndex())) part->setColorIndex(colour);
}

OdResult explodeByDrawing(const OdDbEntity* entity, OdRxObjectPtrArray& parts) {
  if (!entity) return eInvalidInput;
  // A filled hatch draws its area only: it has no parts.
  const OdDbHatch* hatch = OdDbHatch::cast(entity).get();
  if (hatch && (hatch->isSolidFill() || hatch->isGradient())) return eNotApplicable;
  OdGiDrawRecorder recorder;
  recorder.draw(entity);
  for (const OdGiDrawRecord& r : recorder.records()) {
    switch (r.kind) {
      case OdGiDrawRecord::kPolyline:
        for (unsigned i = 1; i < r.points.size(); ++i) {
          if (r.points[i - 1].isEqualTo(r.points[i])) continue;
          OdDbLinePtr l = OdDbLine::createObject();
          withColour(l.get(), entity, r.color);
          l->setStartPoint(r.points[i - 1]);
          l->setEndPoint(r.points[i]);
          parts.append(OdRxObjectPtr(l.get()));
        }
        break;
      case OdGiDrawRecord::kArc: {
        OdDbArcPtr a = OdDbArc::createObject();
        withColour(a.get(), entity, r.color);
        a->setCenter(r.center);
        a->setRadius(r.radius);
        a->setNormal(r.normal);
        // Angles from the arc's own x axis (the plane's) to its ends.
        OdGeVector3d x = OdGeVector3d::kXAxis;
        OdGeMatrix3d plane;
        plane.setToPlaneToWorld(r.normal);
        x.transformBy(plane);
        const double start = x.angleTo(r.startVector, r.normal);
        a->setStartAngle(start);
        a->setEndAngle(start + r.sweep);
        parts.append(OdRxObjectPtr(a.get()));
        break;
      }
      case OdGiDrawRecord::kCircle: {
        OdDbCirclePtr c = OdDbCircle::createObject();
        withColour(c.get(), entity, r.color);
        c->setCenter(r.center);
        c->setRadius(r.radius);
        c->setNormal(r.normal);
        parts.append(OdRxObjectPtr(c.get()));
        break;
      }
      default:
        break;
    }
  }
  // Nothing but fills: the entity has no parts to give.
  return parts.isEmpty() ? eNotApplicable : eOk;
}

[[maybe_unused]] const bool g_installed = (oddbSetDrawExplode(&explodeByDrawing), true);

}  // namespace
