// DRAWORDER puts the selected objects above or under reference objects, in
// front of all others or behind them, through the host's draw-order
// service; DRAGMODE sets how objects show while they are dragged.
#pragma once

#include "DbObjectId.h"
#include "ResText.h"
#include "RxCommand.h"

class CHxDrawOrderCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxDrawOrderCmd)
 public:
  OdUInt32 commandFlags() const override { return 2; }
  const wchar_t* idString() const override { return L"DrawOrderCmd"; }
  int execute() override;
};

// The objects to reorder (the pickfirst set when allowed and present).
int selectDrawOrderObjects(OdDbObjectIdArray& ids, const wchar_t* prompt, bool implied);
// Reference objects that are not among the objects being reordered; asks
// again while there are none.
int selectDrawOrderReference(OdDbObjectIdArray& references, const OdDbObjectIdArray& objects, const wchar_t* prompt);

class CHxDragModeCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxDragModeCmd)
 public:
  OdUInt32 commandFlags() const override { return 1; }
  const wchar_t* idString() const override { return L"DragModeCmd"; }
  int execute() override;
};

// The default text of a DRAGMODE value.
const wchar_t* dragModeDefaultText(short value, ResText& text);
