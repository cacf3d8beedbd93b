// 3DARRAY: a three-dimensional array of copies of a selection: rows,
// columns and levels (the levels stacked along the UCS normal), or copies
// turned about an axis through two points. The copies are made by the
// classic array builder, which works in the UCS plane: the levels are
// cloned first and each is arrayed in its plane; the polar array runs in
// a UCS whose Z axis is the rotation axis for the length of the run.
#pragma once

#include <cstdint>

#include "GePoint3d.h"
#include "RxCommand.h"
#include "RxSelectSet.h"

// The number of objects a rectangular array holds, in 64 bits (saturating
// at the largest value), so that no count wraps.
uint64_t array3dTotal(uint64_t selected, uint64_t levels, uint64_t rows, uint64_t columns);
// The angle between items of a polar array: the fill angle over the items
// for whole turns, else over one step less (degrees).
double array3dItemAngle(double fillAngle, OdInt32 items);
// MaxArray as read from the host's settings: false (with the host status)
// when it cannot be read, is not a number or is 0.
bool array3dMaxArray(uint64_t& limit, int& status);

class CHx3DArrayCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHx3DArrayCmd)
 public:
  const wchar_t* idString() const override { return L"3DARRAYCMD"; }
  int execute() override;

 private:
  int selectObjects();
  int rectangularInput();
  int rectangularBuild();
  int polarInput();
  int polarBuild();

  RxSelectSet m_selection;
  OdInt32 m_rows = 1, m_columns = 1, m_levels = 1;
  double m_rowSpacing = 0, m_columnSpacing = 0, m_levelSpacing = 0;
  OdInt32 m_items = 0;
  double m_fillAngle = 0;
  bool m_rotate = false;
  OdGePoint3d m_centre, m_axisPoint;
};
