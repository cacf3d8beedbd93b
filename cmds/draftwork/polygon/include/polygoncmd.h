// POLYGON: a closed regular polygon of 3 to 1024 sides in the plane of the
// current UCS, by its centre and a radius (vertices on the circle, or edges
// touching it) or by the two ends of one edge, dragged while the radius or
// the second edge point is picked. The number of sides is POLYSIDES; the
// inscribed or circumscribed choice is remembered per drawing.
#pragma once

#include "DbObjectId.h"
#include "DbPolyline.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "HxEdInputPoint.h"
#include "HxEdJig.h"
#include "RxCommand.h"

class CHxPolygonCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxPolygonCmd)
 public:
  const wchar_t* idString() const override { return L"PolygonCmd"; }
  int execute() override;

  short m_mode = 1;  // 1 Inscribed, 0 Circumscribed
};

class CHxPolygonJig : public HxEdJig, public HxEdInputContextReactor {
 public:
  enum Mode { kEdge = 1, kInscribed = 2, kCircumscribed = 3 };

  explicit CHxPolygonJig(CHxPolygonCmd* command);
  ~CHxPolygonJig() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;
  void endGetPoint(int status, const OdGePoint3d& point, const OdString& keyword) override;

  // The two runs (points in UCS); the id of the appended light-weight
  // polyline, or the null id.
  OdDbObjectId runCentre(const OdGePoint3d& centre, int sides, bool inscribed);
  OdDbObjectId runEdge(const OdGePoint3d& firstEdgePoint, int sides);

  // The preview with n vertices at the base point's elevation.
  bool createPreview(const OdGePoint3d& baseUcs);
  // The corners (UCS, then ECS of the UCS normal) for the current mode,
  // radius and cursor.
  void computeVertices();
  OdDbObjectId makeEntity();

  OdGePoint3dArray m_vertices;  // ECS of the UCS normal
  OdDbPolyline* m_polyline = nullptr;
  double m_radius = 0;
  int m_sides = 0;
  int m_mode = 0;
  double m_thickness = 0;
  OdGePoint3d m_centre;      // UCS
  OdGePoint3d m_firstPoint;  // UCS
  OdGePoint3d m_cursor;      // UCS
  OdGePoint3d m_reported;    // WCS
  bool m_typed = true;
  double m_halfEdge = 0;
  CHxPolygonCmd* m_command = nullptr;
  OdGeVector3d m_normal;
};
