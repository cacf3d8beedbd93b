// AREA: the area and perimeter (or length) of a boundary given by points or
// of picked objects, with running totals in Add and Subtract modes, written
// to AREA and PERIMETER. The measuring commands run the same object from
// their stack in volume mode (a height turns each area into a volume; 3D
// solids give their volume) or with an eXit option.
#pragma once

#include "DbObjectId.h"
#include "OdArray.h"
#include "RxCommand.h"

class OdDb2dVertex;
template <class T>
class OdSmartPtr;

class CHxAreaCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxAreaCmd)
 public:
  CHxAreaCmd();
  ~CHxAreaCmd() override;
  const wchar_t* idString() const override { return L"AREACMD"; }
  int execute() override;

  // mode 0 plain, 1 add, 2 subtract. RTNORM after a measured object in
  // plain mode, RTNONE when Enter ends the picking, else RTCAN or RTERROR.
  int selectObjects(int mode);
  // mode 0 plain (the total becomes the value), 1 add, 2 subtract, 3 show
  // again (the total stays). RTNORM, RTERROR (no area, cannot open) or the
  // height prompt's status.
  int measureObject(const OdDbObjectId& id, int mode, bool temporary);

  bool added = false;
  short linearUnits = 2;
  double total = 0.0;
  OdDbObjectIdArray selectedIds;
  OdDbObjectIdArray temporaryIds;
  bool volumeMode = false;
  bool exitOption = false;
  double lastVolume = 0.0;

 private:
  void printTotal(bool totalDefault);
};

// Opens the id for read as a 2D polyline vertex: eOk with it, eNullObjectId
// for a null id, eNotThatKindOfClass for another object, or the error of the
// open (also one thrown by it).
OdResult open2dVertex(const OdDbObjectId& id, OdSmartPtr<OdDb2dVertex>& vertex);

