// CHSPACE: objects of a layout moved between paper space and the model
// space seen through a floating viewport, keeping their place and size on
// the sheet; annotation sizes corrected by the scale between the views.
#pragma once

#include "DbObjectId.h"
#include "GeMatrix3d.h"

class OdDbEntity;
class OdDbViewport;

// The model-to-paper transform of a floating viewport: the view (target,
// direction, twist, centre, height) onto the viewport's place on the sheet.
OdGeMatrix3d chspaceModelToPaper(const OdDbViewport* viewport);
// Paper units per model unit of a floating viewport.
double chspaceViewScale(const OdDbViewport* viewport);

// Corrects one entity (open for write) just moved to another space by the
// factor: dimension and leader sizes; associations to objects that did not
// move along are given up.
void rescaleAnnotation(OdDbEntity* entity, const OdDbObjectIdArray& movedIds, double factor);
