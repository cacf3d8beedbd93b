// Views of the current drawing as the host applies them: the current
// viewport entity of a layout, making a view current, and the scale-list
// editor that modules hand to the host.
#pragma once

#include "DbObjectId.h"

class OdDbViewTableRecord;
class OdDbViewport;

// The viewport entity that is current in the layout shown; null in the
// model tab or without a drawing.
OdDbObjectId hxedGetCurViewportObjectId();

// Makes the view of a record current. Without a viewport the drawing view
// takes the record's centre, height, twist and direction; with a viewport
// entity (open for write) the viewport takes them. 5100, or -5001 without
// a record.
int hxedSetCurrentView(const OdDbViewTableRecord* view, OdDbViewport* viewport);

// The scale-list editor dialog a module offers (null: none).
typedef void (*HxEdScaleListEditDialogFun)();
void setScaleListEditDialogFun(HxEdScaleListEditDialogFun fun);
HxEdScaleListEditDialogFun scaleListEditDialogFun();

// Model and paper space of a layout. In a layout the active viewport is
// the paper viewport (paper space current) or a floating viewport (its
// model space current; CVPORT names it by number). hxedMspace activates
// the floating viewport last active, else the first one that is on;
// hxedPspace the paper viewport. RTNORM, or RTERROR in the model tab, or
// without a floating viewport that is on.
int hxedMspace();
int hxedPspace();
// Makes a viewport of the current layout the active one: RTNORM, or
// RTERROR when it is no viewport of the layout or is off.
int hxedSetCurrentVPort(const OdDbObjectId& viewportId);
// The number CVPORT shows: the active viewport's in a layout (1 for the
// paper viewport), 2 in the model tab.
int hxedCurrentVPortNumber();
// The viewport of the current layout with that CVPORT number; null when
// there is none.
OdDbObjectId hxedVPortOfNumber(int number);
