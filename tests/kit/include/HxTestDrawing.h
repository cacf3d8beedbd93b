// Builds the content of a drawing for a test in a few lines: layers,
// blocks, block references and the common entities, in model space or in
// a block. Entities take the drawing's defaults, then the builder's current
// layer.
//
//   HxTestDrawing d(host.database());
//   d.layer(L"WALLS", 1).locked(L"OLD");
//   OdDbObjectId l = d.on(L"WALLS").line({0, 0}, {10, 0});
//   d.block(L"DOOR", [](HxTestDrawing& b) { b.arc({0, 0}, 1, 0, 90); });
//   d.insert(L"DOOR", {5, 0});
//   d.polyline({{0, 0}, {4, 0}, {4, 3}}, true);  // light-weight, closed
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbEntity;

struct HxTestPoint {
  HxTestPoint(double x_, double y_, double z_ = 0.0) : x(x_), y(y_), z(z_) {}
  operator OdGePoint3d() const { return OdGePoint3d(x, y, z); }
  double x, y, z;
};

class HxTestDrawing {
 public:
  // Builds into model space of database.
  explicit HxTestDrawing(OdDbDatabase* database);

  // A layer (made when missing) with a colour index; locked() and frozen()
  // set its state.
  HxTestDrawing& layer(const OdString& name, int colorIndex = 7);
  HxTestDrawing& locked(const OdString& layerName, bool locked = true);
  HxTestDrawing& frozen(const OdString& layerName, bool frozen = true);
  OdDbObjectId layerId(const OdString& name) const;
  // Entities made from now on go on that layer ("" for the drawing's
  // current layer).
  HxTestDrawing& on(const OdString& layerName);

  OdDbObjectId line(const HxTestPoint& from, const HxTestPoint& to);
  OdDbObjectId circle(const HxTestPoint& center, double radius);
  // Angles in degrees, counter-clockwise.
  OdDbObjectId arc(const HxTestPoint& center, double radius, double startDegrees, double endDegrees);
  OdDbObjectId point(const HxTestPoint& at);
  OdDbObjectId text(const HxTestPoint& at, const OdString& text, double height = 2.5);
  // A light-weight polyline through the points.
  OdDbObjectId polyline(std::initializer_list<HxTestPoint> points, bool closed = false);
  // An old-style 2D polyline through the points (simple, unless fitted).
  OdDbObjectId polyline2d(std::initializer_list<HxTestPoint> points, bool closed = false);

  // A block definition filled by fill (made when missing), and a reference
  // to it.
  OdDbObjectId block(const OdString& name, const std::function<void(HxTestDrawing&)>& fill);
  OdDbObjectId insert(const OdString& blockName, const HxTestPoint& at, double scale = 1.0, double rotationDegrees = 0.0);

  // Puts any entity where the builder puts its own; answers its id.
  OdDbObjectId add(OdDbEntity* entity);

  OdDbDatabase* database() const { return m_db; }

 private:
  HxTestDrawing(OdDbDatabase* database, const OdDbObjectId& owner);
  OdDbDatabase* m_db;
  OdDbObjectId m_owner;
  OdString m_layer;
};
