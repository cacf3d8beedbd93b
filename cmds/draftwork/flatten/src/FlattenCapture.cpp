// The primitives an entity draws into the flattening vectorizer, each
// turned into a new flat entity in the projection plane.
#include <cmath>
#include <memory>

#include "Db3dPolyline.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "DbVertex.h"
#include "DbXline.h"
#include "FlattenCmd.h"
#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeNurbCurve3d.h"
#include "GiDrawEntityForFlatten.h"
#include "GiTextStyle.h"

namespace {

bool samePoint(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeContext::gTol); }

// Whether the points lie in one plane (a straight or degenerate list
// counts as planar: it fits every plane through it).
bool pointsArePlanar(OdInt32 n, const OdGePoint3d* pts) {
  if (n < 4) return true;
  OdGeVector3d normal;
  for (OdInt32 i = 1; i + 1 < n && normal.isZeroLength(); ++i) {
    const OdGeVector3d c = (pts[i] - pts[0]).crossProduct(pts[i + 1] - pts[0]);
    if (c.length() > OdGeContext::gTol.equalVector() * std::max(1.0, (pts[i] - pts[0]).length())) normal = c;
  }
  if (normal.isZeroLength()) return true;
  normal.normalize();
  for (OdInt32 i = 1; i < n; ++i)
    if (std::fabs((pts[i] - pts[0]).dotProduct(normal)) > OdGeContext::gTol.equalPoint()) return false;
  return true;
}

// The angle from the X axis of the plane with the normal to direction,
// measured about the normal.
double angleInPlane(const OdGeVector3d& normal, const OdGeVector3d& direction) {
  const OdGeVector3d x = OdGeMatrix3d::planeToWorld(normal) * OdGeVector3d::kXAxis;
  return x.angleTo(direction, normal);
}

OdString trimmedRight(const OdString& s) {
  OdString t(s);
  t.trimRight();
  return t;
}

bool sameFile(const OdString& a, const OdString& b) { return a.iCompare(b) == 0; }

bool sameTextStyle(const OdGiTextStyle& a, const OdGiTextStyle& b) {
  OdString ta, tb;
  bool bold, italic;
  int charset, pitch;
  a.font(ta, bold, italic, charset, pitch);
  b.font(tb, bold, italic, charset, pitch);
  return sameFile(a.fileName(), b.fileName()) && sameFile(a.bigFontFileName(), b.bigFontFileName()) &&
         ta == tb && a.isVertical() == b.isVertical() && a.isBackward() == b.isBackward() &&
         a.isUpsideDown() == b.isUpsideDown();
}

OdDbObjectId findMatchingTextStyle(OdDbDatabase* db, const OdGiTextStyle& style) {
  if (!db) return OdDbObjectId();
  OdDbObjectPtr tableObject = db->getTextStyleTableId().openObject();
  OdDbSymbolTable* table = OdDbSymbolTable::cast(tableObject.get()).get();
  if (!table) return OdDbObjectId();
  if (!style.styleName().isEmpty()) {
    OdDbObjectId id;
    if (table->getAt(style.styleName(), id) == eOk) {
      OdGiTextStyle candidate;
      if (giFromDbTextStyle(id, candidate) == eOk && sameTextStyle(candidate, style)) return id;
    }
  }
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdGiTextStyle candidate;
    if (giFromDbTextStyle(it->getRecordId(), candidate) == eOk && sameTextStyle(candidate, style))
      return it->getRecordId();
  }
  return OdDbObjectId();
}

OdDbEntityPtr makeFlatCircle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) {
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(center);
  c->setRadius(radius);
  c->setNormal(normal);
  return c;
}

OdDbEntityPtr makeFlatEllipse(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& major,
                              double ratio, double start, double end) {
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  if (e->set(center, normal, major, ratio, start, end) != eOk) return OdDbEntityPtr();
  return e;
}

}  // namespace

OdDbEntityPtr CHxGiDrawEntityForFlatten::pointsToEntity(OdInt32 n, const OdGePoint3d* pts) {
  if (n < 2 || !pts) return OdDbEntityPtr();
  const FlattenProjection& p = flattenProjection();
  OdGePoint3dArray mapped;
  for (OdInt32 i = 0; i < n; ++i) mapped.append(p.matrix * pts[i]);
  if (n == 2) {
    OdDbLinePtr line = OdDbLine::createObject();
    line->setStartPoint(mapped[0]);
    line->setEndPoint(mapped[1]);
    line->setThickness(entityTraitsData().thickness());
    return line;
  }
  const bool closed = samePoint(mapped[0], mapped[unsigned(n - 1)]) ||
                      samePoint(mapped[unsigned(n - 2)], mapped[unsigned(n - 1)]);
  const OdInt32 m = closed ? n - 1 : n;
  if (!pointsArePlanar(m, pts)) {
    OdDb3dPolylinePtr pl = OdDb3dPolyline::createObject();
    for (OdInt32 i = 0; i < m; ++i) {
      OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
      v->setPosition(mapped[unsigned(i)]);
      applyTraits(v.get());
      pl->appendVertex(v.get());
    }
    if (closed) pl->makeClosed();
    return pl;
  }
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  const bool plan = p.viewDir.isParallelTo(OdGeVector3d::kZAxis);
  const OdGeVector3d normal = plan ? OdGeVector3d::kZAxis : p.viewDir;
  OdGeMatrix3d W;
  if (!plan) W.setToWorldToPlane(p.viewDir);
  pl->setNormal(normal);
  pl->setElevation((W * mapped[0]).z);
  for (OdInt32 i = 0; i < m; ++i) {
    const OdGePoint3d q = W * pts[i];
    pl->addVertexAt(unsigned(i), OdGePoint2d(q.x, q.y), 0, -1, -1);
  }
  if (closed) pl->setClosed(true);
  return pl;
}

OdDbEntityPtr CHxGiDrawEntityForFlatten::polygonToSolid(OdInt32 n, const OdGePoint3d* pts) {
  const FlattenProjection& p = flattenProjection();
  OdDbSolidPtr solid = OdDbSolid::createObject();
  solid->setNormal(p.viewDir);
  const OdGePoint3d a = pts[0].orthoProject(p.plane), b = pts[1].orthoProject(p.plane),
                    c = pts[2].orthoProject(p.plane), d = n == 4 ? pts[3].orthoProject(p.plane) : c;
  solid->setPointAt(0, a);
  solid->setPointAt(1, b);
  solid->setPointAt(3, c);
  solid->setPointAt(2, d);
  return solid;
}

void CHxGiDrawEntityForFlatten::polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal,
                                         OdGsMarker marker) {
  if (n < 2) {
    OdGiBaseVectorizer::polyline(n, pts, pNormal, marker);
    return;
  }
  // Points drawn in the entity's model space reach the world first.
  const OdGeMatrix3d toWorld = getModelToWorldTransform();
  OdGePoint3dArray world;
  for (OdInt32 i = 0; i < n; ++i) world.append(toWorld * pts[i]);
  OdDbEntityPtr e = pointsToEntity(n, world.asArrayPtr());
  if (!e.isNull()) addCaptured(e.get(), false, OdGeMatrix3d::kIdentity);
}

void CHxGiDrawEntityForFlatten::polygon(OdInt32 n, const OdGePoint3d* pts) { polygon(n, pts, nullptr); }

void CHxGiDrawEntityForFlatten::polygon(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal) {
  if (n != 3 && n != 4) {
    OdGiBaseVectorizer::polygon(n, pts, pNormal);
    return;
  }
  const OdGeMatrix3d toWorld = getModelToWorldTransform();
  OdGePoint3d world[4];
  for (OdInt32 i = 0; i < n; ++i) world[i] = toWorld * pts[i];
  OdDbEntityPtr e = polygonToSolid(n, world);
  addCaptured(e.get(), false, OdGeMatrix3d::kIdentity);
}

void CHxGiDrawEntityForFlatten::xline(const OdGePoint3d& p1, const OdGePoint3d& p2) {
  const OdGeMatrix3d toWorld = getModelToWorldTransform();
  OdDbXlinePtr x = OdDbXline::createObject();
  x->setBasePoint(toWorld * p1);
  x->setUnitDir((toWorld * p2 - toWorld * p1).normal());
  addCaptured(x.get(), true, flattenProjection().matrix);
}

void CHxGiDrawEntityForFlatten::ray(const OdGePoint3d& base, const OdGePoint3d& through) {
  const OdGeMatrix3d toWorld = getModelToWorldTransform();
  OdDbRayPtr r = OdDbRay::createObject();
  r->setBasePoint(toWorld * base);
  r->setUnitDir((toWorld * through - toWorld * base).normal());
  addCaptured(r.get(), true, flattenProjection().matrix);
}

void CHxGiDrawEntityForFlatten::text(const OdGePoint3d& position, const OdGeVector3d& normal,
                                     const OdGeVector3d& direction, const OdChar* msg, OdInt32 length, bool raw,
                                     const OdGiTextStyle* style) {
  if (!style || style->isShape() || !msg) {
    OdGiBaseVectorizer::text(position, normal, direction, msg, length, raw, style);
    return;
  }
  OdString s = length < 0 ? OdString(msg) : OdString(msg, int(length));
  s.trimRight();
  if (s.isEmpty()) return;
  const OdGeMatrix3d toWorld = getModelToWorldTransform();
  const OdGePoint3d worldPosition = toWorld * position;
  const OdGeVector3d worldNormal = (toWorld * normal).normal();
  const OdGeVector3d worldDirection = toWorld * direction;
  OdDbTextPtr t = OdDbText::createObject();
  OdDbObjectId styleId = findMatchingTextStyle(database(), *style);
  if (styleId.isNull() && database()) styleId = database()->getTEXTSTYLE();
  if (!styleId.isNull()) t->setTextStyle(styleId);
  t->setThickness(entityTraitsData().thickness());
  t->setNormal(worldNormal);
  t->setPosition(worldPosition);
  t->setRotation(angleInPlane(worldNormal, worldDirection));
  t->setHeight(style->textSize());
  t->setWidthFactor(style->xScale());
  t->setOblique(style->obliquingAngle());
  t->mirrorInX(style->isBackward());
  t->mirrorInY(style->isUpsideDown());
  if (raw) s.replace(L"%%", L"%%%%");
  if (style->isUnderlined()) s = OdString(L"%%U") + s;
  if (style->isOverlined()) s = OdString(L"%%O") + s;
  t->setTextString(s);
  projectTextToPlane(t.get(), worldDirection.normal());
  addCaptured(t.get(), false, OdGeMatrix3d::kIdentity);
}

void CHxGiDrawEntityForFlatten::text(const OdGePoint3d& position, const OdGeVector3d& normal,
                                     const OdGeVector3d& direction, double height, double width, double oblique,
                                     const OdString& msg) {
  const OdString s = trimmedRight(msg);
  if (s.isEmpty()) return;
  const OdGeMatrix3d toWorld = getModelToWorldTransform();
  const OdGeVector3d worldNormal = (toWorld * normal).normal();
  OdDbTextPtr t = OdDbText::createObject();
  if (database()) t->setTextStyle(database()->getTextStyleStandardId());
  t->setNormal(worldNormal);
  t->setPosition(toWorld * position);
  t->setRotation(angleInPlane(worldNormal, toWorld * direction));
  t->setThickness(entityTraitsData().thickness());
  t->setHeight(height);
  t->setWidthFactor(width);
  t->setOblique(oblique);
  t->setTextString(s);
  addCaptured(t.get(), false, OdGeMatrix3d::kIdentity);
}

void CHxGiDrawEntityForFlatten::shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                                          const OdInt32* faceList, const OdGiEdgeData*, const OdGiFaceData*,
                                          const OdGiVertexData*) {
  OdInt32 i = 0;
  while (i < faceListSize) {
    const OdInt32 c = std::abs(faceList[i++]);
    OdGePoint3dArray loop;
    for (OdInt32 k = 0; k < c && i < faceListSize; ++k, ++i) {
      const OdInt32 index = faceList[i];
      if (index >= 0 && index < numVertices) loop.append(vertexList[index]);
    }
    OdDbEntityPtr e = pointsToEntity(OdInt32(loop.size()), loop.asArrayPtr());
    if (!e.isNull()) addCaptured(e.get(), false, OdGeMatrix3d::kIdentity);
  }
}

void CHxGiDrawEntityForFlatten::circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                           const OdGeVector3d*) {
  const FlattenProjection& p = flattenProjection();
  const OdGeCircArc3d arc(center, normal, radius);
  std::unique_ptr<OdGeEntity3d> projected(arc.orthoProject(p.plane, OdGeContext::gTol));
  if (!projected) return;
  OdDbEntityPtr e;
  if (projected->isKindOf(OdGe::kCircArc3d)) {
    const OdGeCircArc3d* c = static_cast<const OdGeCircArc3d*>(projected.get());
    e = makeFlatCircle(c->center(), c->radius(), c->normal());
    if (!e.isNull()) OdDbCircle::cast(e.get())->setThickness(entityTraitsData().thickness());
  } else if (projected->isKindOf(OdGe::kEllipArc3d)) {
    const OdGeEllipArc3d* a = static_cast<const OdGeEllipArc3d*>(projected.get());
    e = makeFlatEllipse(a->center(), a->normal(), a->majorAxis() * a->majorRadius(),
                        a->minorRadius() / a->majorRadius(), a->startAng(), a->endAng());
  }
  if (!e.isNull()) addCaptured(e.get(), false, OdGeMatrix3d::kIdentity);
}

void CHxGiDrawEntityForFlatten::nurbsProc(const OdGeNurbCurve3d& curve) {
  const FlattenProjection& p = flattenProjection();
  std::unique_ptr<OdGeEntity3d> projected(curve.orthoProject(p.plane, OdGeContext::gTol));
  if (projected && projected->type() == OdGe::kNurbCurve3d) {
    const OdGeNurbCurve3d* n = static_cast<const OdGeNurbCurve3d*>(projected.get());
    int degree;
    bool rational, periodic;
    OdGeKnotVector knots(1e-9);
    OdGePoint3dArray points;
    OdGeDoubleArray weights;
    n->getDefinitionData(degree, rational, periodic, knots, points, weights);
    OdDbSplinePtr spline = OdDbSpline::createObject();
    OdDbCurvePtr polyline;
    if (spline->setNurbsData(degree, rational, n->isClosed(OdGeContext::gTol), periodic, points, knots.getArray(),
                             weights, OdGeContext::gTol.equalPoint()) == eOk &&
        spline->toPolyline(polyline, 10, nullptr, 10000) == eOk && !polyline.isNull())
      addCaptured(polyline.get(), false, OdGeMatrix3d::kIdentity);
    return;
  }
  // A curve whose projection is no NURBS curve still reaches the output,
  // as the points of its tessellation.
  OdGiGeometrySimplifier::nurbsProc(curve);
}

void CHxGiDrawEntityForFlatten::polylineOut(OdInt32 numPoints, const OdGePoint3d* vertexList) {
  OdDbEntityPtr e = pointsToEntity(numPoints, vertexList);
  if (!e.isNull()) addCaptured(e.get(), false, OdGeMatrix3d::kIdentity);
}

void projectTextToPlane(OdDbText* text, const OdGeVector3d& d) {
  const FlattenProjection& p = flattenProjection();
  const OdGeMatrix3d& P = p.matrix;
  const OdGeVector3d D = p.viewDir;
  const OdGeVector3d n = text->normal();
  const double h = text->height(), w = text->widthFactor(), r = text->rotation();
  const OdGeVector3d dp = P * d;
  text->setNormal(D);
  text->setPosition(P * text->position());
  const OdGeVector3d up = P * n.crossProduct(d);
  const double oblique = up.isZeroLength() ? 0.0 : up.angleTo(D.crossProduct(dp), D);
  text->setOblique(oblique);
  text->setRotation(angleInPlane(D, dp));
  const OdGeVector3d hv = OdGeMatrix3d::worldToPlane(D) *
                          (P * (OdGeMatrix3d::planeToWorld(n) * (OdGeMatrix3d::rotation(r, OdGeVector3d::kZAxis) *
                                                                 OdGeVector3d(0, h, 0))));
  const double height = std::fabs(hv.length() * std::cos(oblique));
  if (height > 0) {
    text->setHeight(height);
    text->setWidthFactor((P * (d * (w * h))).length() / height);
  }
}

void projectTextByRotation(OdDbText* text) {
  const OdGeVector3d d = (OdGeMatrix3d::planeToWorld(text->normal()) *
                          (OdGeMatrix3d::rotation(text->rotation(), OdGeVector3d::kZAxis) * OdGeVector3d::kXAxis))
                             .normal();
  projectTextToPlane(text, d);
}
