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
