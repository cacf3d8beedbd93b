// The edge surface command object: four lines picked one by one that form
// a closed loop span a polygon mesh, divided as SURFTAB1 and SURFTAB2 say.
// The module carries the object without registering it (EDGESURF is among
// the names it leaves out); a module that wants the command registers it.
#pragma once

#include <map>

#include "DbObjectId.h"
#include "GePoint3dArray.h"
#include "OdArray.h"
#include "RxCommand.h"

class EdgesurfCmd : public RxCommand {
 public:
  struct Edge {
    OdGePoint3d start;
    OdGePoint3d end;
    OdDbObjectId id;
    OdInt32 index = 0;
    OdGePoint3dArray division;
    OdDbObjectId opposite;
  };

  const wchar_t* idString() const override { return L"EDGESURFCMD"; }
  int execute() override;

  bool pairOppositeEdges();
  bool divideEdges();
  const std::map<OdDbObjectId, Edge>& edges() const { return m_edges; }

 private:
  OdDbObjectIdArray m_picked;
  std::map<OdDbObjectId, Edge> m_edges;
  std::map<OdInt32, OdDbObjectId> m_indexes;
  short m_surftab1 = 6;
  short m_surftab2 = 6;
};

// Whether four segments (start and end each) close a loop: every distinct
// end point carries exactly two ends.
bool edgesFormClosedLoop(const OdArray<EdgesurfCmd::Edge>& edges);
