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
