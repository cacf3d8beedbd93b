// The multiple join: several curves picked at once that are not all lines
// of one direction, arcs of one circle or elliptical arcs of one ellipse.
// From the kinds met it decides on a lightweight polyline, a 3D polyline
// or a spline, orders the curves along the chain they form end to end,
// builds the new object and erases the joined curves.
#pragma once

#include <map>

#include "GePoint3dArray.h"
#include "JoinFactory.h"

struct JoinEnds {
  OdGePoint3d start;
  OdGePoint3d end;
};

class CJoinMult : public CJoinFactory {
 public:
  explicit CJoinMult(JoinKind kind);
  ~CJoinMult() override;

  // Analyses, chains, builds and erases; 5100, or 5000 when the curves do
  // not form one chain.
  int joinObjects(const OdDbObjectIdArray& ids);
  // Orders the curves from the chain start to the chain end into
  // m_chainIds and m_points.
  void walkChain(const OdGePoint3d& start, const OdGePoint3d& end);
  // The builders: chain mode 2 an open chain, 0 a closed chain with its
  // closing curve.
  void buildPolyline(OdDbObjectId& result, int chainMode, const OdDbObjectId& closing);
  void build3dPolyline(OdDbObjectId& result, int chainMode, const OdDbObjectId& closing);
  void buildSpline(OdDbObjectId& result, int chainMode, const OdDbObjectId& closing);
  // The widths of the first lightweight or 2D polyline after chain index i.
  void nextPolylineWidths(int i, double& startWidth, double& endWidth);

  OdDbObjectIdArray m_chainIds;
  OdGePoint3dArray m_points;
  OdDbObjectId m_firstId;
  std::map<OdDbObjectId, JoinEnds> m_ends;
  OdUInt16 m_kindMask = 0;
};

// The kind of result a mask of kinds gives: 0 lightweight polyline, 1 3D
// polyline, 2 spline.
int joinResultKind(OdUInt16 mask);
// The free ends of a list of end points (points with no equal copy that
// are not joints), in the order found.
OdGePoint3dArray joinFreeEnds(const OdGePoint3dArray& points);
