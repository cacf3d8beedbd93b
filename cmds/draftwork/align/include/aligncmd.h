// ALIGN: moves a selection by one, two or three pairs of points (a source
// point and where it goes). One pair translates; two pairs also turn the
// selection (and, on request, scale it so the second pair fits); three
// pairs turn it in space so the third source point comes into the plane
// of the destinations. The selection is transformed in place.
#pragma once

#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "RxCommand.h"
#include "RxSelectSet.h"

// The transforms of the alignment (WCS points), each applied after the
// ones before: for one pair the translation, for two the translation and
// the turn (and the scale when asked), for three also the turn about the
// first destination line. The product is what the selection undergoes.
OdGeMatrix3d alignOnePair(const OdGePoint3d& s1, const OdGePoint3d& d1);
OdGeMatrix3d alignTwoPairs(const OdGePoint3d& s1, const OdGePoint3d& d1, const OdGePoint3d& s2,
                           const OdGePoint3d& d2, bool scale);
OdGeMatrix3d alignThreePairs(const OdGePoint3d& s1, const OdGePoint3d& d1, const OdGePoint3d& s2,
                             const OdGePoint3d& d2, const OdGePoint3d& s3, const OdGePoint3d& d3);

class CHxAlignCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxAlignCmd)
 public:
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"ALIGNCMD"; }
  int execute() override;

 private:
  int pairs();
  int alignOne();
  int alignTwo();
  int alignThree();

  RxSelectSet m_selection;
  OdGePoint3d m_source1, m_dest1, m_source2, m_dest2, m_source3, m_dest3;
};
