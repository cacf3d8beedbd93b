// Editing services of the host for objects a command has just made or
// picked: the in-place multiline text editor, the tolerance editor of the
// module that publishes one, and the draw order that new objects take over
// from an object they come from.
#pragma once

#include "DbObjectId.h"
#include "OdArray.h"
#include "OdResult.h"

class OdDbMText;
class OdDbFcf;

// Edits the contents of a multiline text open for write. The console's
// editor is a dialog ("Multiline Text") whose edit control 3001 holds the
// contents; answer it as any dialog (#3001="first\Psecond" #OK). Non-zero
// after OK (the contents are then set), 0 after Cancel or for no text.
int hxedEditMTextInteractive(OdDbMText* text, bool useNewUI, bool allowTabs);

// Edits a tolerance frame open for write through the "CLmEditInteractive"
// service of the registry. RTNORM when a service took it, RTERROR without
// one or for no frame.
int hxedEditToleranceInteractive(OdDbFcf* frame);

// Draw order of objects against a reference: kind 1 to the bottom, 2 to
// the top (no reference), 3 directly under the reference, 4 directly above
// it. The objects and the reference lie in one block; a block without a
// draw-order table gets one only when the order changes. eOk, or an error
// for an empty list, objects of several blocks or a missing reference.
OdResult hxedDrawOrderInherit(const OdDbObjectId& reference, const OdDbObjectIdArray& ids, int kind);

// The host's display colours: the model-space background first, then the
// layout background, as 0x00BBGGRR values.
struct HxEdCurrentColors {
  unsigned long modelBackground = 0x00000000;
  unsigned long layoutBackground = 0x00FFFFFF;
};
// RTNORM with the colours, RTERROR for no buffer.
int hxedGetCurrentColors(HxEdCurrentColors* colors);
