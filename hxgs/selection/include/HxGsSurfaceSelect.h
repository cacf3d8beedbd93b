// Graphics selection through a drawing surface: the workers behind the
// surface's two selection entries. Results: 1 done, 2 stopped by an
// exception, 3 refused.
#pragma once

#include "CLmGsService.h"

class HxGsDrawingSurface;

int hxgsSurfaceSelect(const OdDbObjectId* viewportId, int mode, const HxGsSelectPoints& points, OdUInt32 flags,
                      HxGsSelectionSetAppender* appender, OdGsSelectionReactor* reactor, OdRxObject* filter,
                      HxGsDrawingSurface* surface);
int hxgsSurfaceSelectIds(OdArray<OdDbObjectId>& ids, const OdDbObjectId* viewportId, int mode,
                         const HxGsSelectPoints& points, OdUInt32 flags);
