// The LIST extensions of the entity kinds with lines of their own.
#pragma once

#include "HxadEntityListPE.h"

// Lines, rays, construction lines and points.
class HxadLineListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadRayListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadXlineListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadPointListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

// Arcs, circles and ellipses.
class HxadArcListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadCircleListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadEllipseListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

// Lightweight polylines, 2D solids and traces.
class HxadPolylineListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadSolidListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadTraceListPE : public HxadSolidListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadSolidListPE::getAtt;
};

// 2D and 3D (heavy) polylines: closure, widths, area, length, then every
// vertex with its own header, then the sequence end.
class Hxad2DPolylineListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class Hxad3DPolylineListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

// Splines: length or area, order, properties, control and fit points.
class HxadSplineListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

// Hatches, 3D faces, bodies and 3D solids.
class HxadHatchListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, OdString& text) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadFaceListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double point[3]) const override;
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

class HxadBodyListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

// Regions: area, perimeter and the bounding box in the UCS.
class HxadRegionListPE : public HxadEntityListPE {
 public:
  bool getAtt(const OdDbEntity* e, int code, double& value) const override;
  using HxadEntityListPE::getAtt;
  void listDetails(const OdDbEntity* e) const override;
};

// The box of an entity's extents in the current UCS (the eight corners
// converted); false without extents.
bool ucsBoundingBox(const OdDbEntity* entity, OdGePoint3d& lower, OdGePoint3d& upper);

// Texts, multiline texts, tolerances and shapes.
class HxadTextListPE : public HxadEntityListPE {
 public:
  void listDetails(const OdDbEntity* e) const override;
};

class HxadMTextListPE : public HxadEntityListPE {
 public:
  void listDetails(const OdDbEntity* e) const override;
};

class HxadToleranceListPE : public HxadEntityListPE {
 public:
  void listDetails(const OdDbEntity* e) const override;
};

class HxadShapeListPE : public HxadEntityListPE {
 public:
  void listDetails(const OdDbEntity* e) const override;
};

// Multilines: justification, scale, style and the vertices.
class HxadMLineListPE : public HxadEntityListPE {
 public:
  void listDetails(const OdDbEntity* e) const override;
};
