// The common base of the command objects that create or edit dimensions
// (and of a few annotation commands sharing their set-up): a preset for
// the linear dimension orientation and the linear scale DIMLFAC read when
// the command object is made.
#pragma once

#include "RxCommand.h"

class CHxDimRxCommand : public RxCommand {
 public:
  CHxDimRxCommand();
  ~CHxDimRxCommand() override;

  // -1 none (the command asks); for the linear dimension command 1
  // horizontal, 2 rotated, 3 vertical.
  void setPresetOrientation(int value) { m_presetOrientation = value; }
  int presetOrientation() const { return m_presetOrientation; }
  // DIMLFAC at construction.
  double linearScale() const { return m_linearScale; }

  static const RxCommandDesc* desc() {
    static const RxCommandDesc s_desc{L"CHxDimRxCommand", RxCommand::baseDesc()};
    return &s_desc;
  }

 protected:
  int m_presetOrientation = -1;
  double m_linearScale = 1.0;
  bool m_flag = false;
};
