// The translucent fill that marks an object taken into an Add (green
// shifted) or Subtract (red shifted) total, made by the hatch command on the
// object; and the records that keep the hatch variables and CMDECHO around
// that run.
#pragma once

#include "DbObjectId.h"
#include "resbuf.h"

class OdCmColor;

// Keeps HPANG, HPASSOC, HPDOUBLE, HPDRAWORDER, HPGAPTOL, HPNAME and HPSCALE.
class HatchVarSaver {
 public:
  HatchVarSaver() = default;
  ~HatchVarSaver();
  HatchVarSaver(const HatchVarSaver&) = delete;
  HatchVarSaver& operator=(const HatchVarSaver&) = delete;
  // Reads the seven, then sets a solid associative single fill at angle 0
  // (HPSCALE stays).
  void saveAndSet();
  // Writes the seven back.
  void restore();

 private:
  resbuf m_values[7] = {};
  bool m_saved = false;
};

class CmdEchoSaver {
 public:
  void saveAndClear();
  void restore();

 private:
  short m_cmdEcho = 1;
  bool m_saved = false;
};

// The start colour of a fill: the colour of the fill the boundary already
// has (that fill is erased and leaves the list), else the background of the
// current space.
void takeHighlightColor(const OdDbObjectId& boundaryId, OdCmColor& color, OdDbObjectIdArray& temporaryIds);

// mode 1 add, 2 subtract. Every entity made here joins temporaryIds.
void addAreaHighlight(const OdDbObjectId& id, int mode, OdDbObjectIdArray& temporaryIds);

// The colour shift of a mode on a start colour (bytes).
void shiftHighlightColor(int mode, int& red, int& green, int& blue);
