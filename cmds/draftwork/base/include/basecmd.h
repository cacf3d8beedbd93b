// BASE: sets the drawing's insertion base point (INSBASE), showing the
// current one as the default.
#pragma once

#include "OdString.h"
#include "RxCommand.h"

class CHxBaseCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxBaseCmd)
 public:
  OdUInt32 commandFlags() const override { return 1; }
  const wchar_t* idString() const override { return L"BASECMD"; }
  int execute() override;
};

// One coordinate of the prompt's default: the current units under DIMZIN
// 1, scientific for large positive values.
OdString formatBaseCoordinate(double value);
