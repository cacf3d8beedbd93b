// CHxLeaderJig drags the next vertex of a leader: a rubber vertex at the
// end of the leader follows the input, an optional angle constraint turns
// the new segment to multiples of a step, and an accepted point becomes a
// vertex (a point repeating the previous vertex adds nothing). The first
// accepted point sets the leader's plane to the UCS plane through it and
// records the object snap it came from, for the leader's association.
//
// One jig serves one vertex: the caller makes it, sets its prompt (and the
// undo-only flag), calls acquireVertex once and destroys it.
#pragma once

#include "DimAssocPoint.h"
#include "GePoint3d.h"
#include "HxEdJig.h"

class OdDbLeader;

class CHxLeaderJig : public HxEdJig {
 public:
  // angleConstraint: 0 none; 1 multiples of 180 degrees, 2 of 90, 3 of
  // 45, 4 of 30, 5 of 15 (other non-zero values as 1).
  CHxLeaderJig(OdDbLeader* leader, int angleConstraint);
  ~CHxLeaderJig() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  // Runs the drag: 0 a vertex was added, 1 to 3 a keyword, -1 Enter (-4
  // when the leader has one vertex then), -3 other text, -4 cancel.
  int acquireVertex(bool offerSettings);

  // Offers only the Undo keyword (set before acquireVertex).
  bool m_undoOnly = false;

  // The association records of the first vertex (filled when it is
  // accepted).
  const DimAssocPointInfoArray& firstPointAssociation() const { return m_firstPointAssoc; }
  const OdGePoint3d& currentPoint() const { return m_currentPoint; }

 private:
  void removeRubberVertex();

  OdDbLeader* m_leader;
  OdGePoint3d m_basePoint;
  OdGePoint3d m_currentPoint;
  int m_rubberVertex = 0;
  int m_angleConstraint = 0;
  bool m_offerSettings = false;
  DimAssocPointInfoArray m_firstPointAssoc;
};

// The direction of a constrained segment: the angle a (radians, UCS) turned
// to the nearer multiple of the constraint's step (a tie goes down).
double leaderSnapAngle(double angle, int angleConstraint);
