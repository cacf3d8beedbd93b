#include "BoundaryServices.h"

#include "CommandTable.h"
#include "DbDatabase.h"
#include "GeMatrix3d.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

int createBoundaryService(const OdGePoint3d& point, OdDbObjectIdArray& created) {
  CHxHatchLoopBuilder builder(0);
  OdDbObjectIdArray ids;
  if (builder.pickBoundaryAtPoint(OdGeVector3d::kZAxis, ids, point) != 0) return 0;
  size_t before = created.size();
  builder.createBoundaryEntities(created, OdGeVector3d::kZAxis, true, 1, 1, 1e-10, getCurrentUcsWithElevation());
  return int(created.size() - before);
}

void showHatchPatternPalette(OdString&) { printCommandNotBuilt(L"HATCH"); }

double getCurrentUcsWithElevation() {
  OdGeMatrix3d ucs;
  double elevation = 0.0;
  lmutads::getVar(L"ELEVATION", elevation, true);
  if (!hxedGetCurrentUCS(ucs)) return elevation;
  OdGePoint3d origin = ucs.getCsOrigin();
  OdGeVector3d normal = ucs.getCsZAxis();
  if (normal.isZeroLength()) return elevation;
  return origin.asVector().dotProduct(normal.normal()) + elevation;
}

CHxHatchLoopBuilder::CHxHatchLoopBuilder(int mode) : m_mode(mode) {}

CHxHatchLoopBuilder::~CHxHatchLoopBuilder() = default;

bool CHxHatchLoopBuilder::hasOnlyLinesAndArcs() const { return !m_loops.isEmpty(); }

int CHxSubBoundaryCmd::execute() {
  printCommandNotBuilt(L"-BOUNDARY");
  return RTNORM;
}
