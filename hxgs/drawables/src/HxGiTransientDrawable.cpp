#include "HxGiTransientDrawable.h"

#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(HxGiTransientDrawable, OdGiDrawable)
ODRX_NO_CONS_DEFINE_MEMBERS(HxGiColorDrawable, HxGiTransientDrawable)
ODRX_CONS_DEFINE_MEMBERS(HxGsCursorShape, HxGiTransientDrawable, RXIMPL_CONSTR(HxGsCursorShape))
ODRX_CONS_DEFINE_MEMBERS(HxGsGrid, HxGiTransientDrawable, RXIMPL_CONSTR(HxGsGrid))
ODRX_NO_CONS_DEFINE_MEMBERS(HxGsUcsIcon, HxGiTransientDrawable)
ODRX_NO_CONS_DEFINE_MEMBERS(HxGsModelSpaceUcsIcon, HxGsUcsIcon)
ODRX_NO_CONS_DEFINE_MEMBERS(HxGsPaperSpaceUcsIcon, HxGsUcsIcon)

void HxGsCursorShape::setCursor(int t, const OdGePoint3d* pts, int v) {
  type = t;
  if (pts)
    for (int i = 0; i < 3; ++i) points[i] = pts[i];
  value = v;
}

void hxgsRegisterDrawableClasses() {
  HxGiTransientDrawable::rxInit();
  HxGiColorDrawable::rxInit();
  HxGsCursorShape::rxInit();
  HxGsGrid::rxInit();
  HxGsUcsIcon::rxInit();
  HxGsModelSpaceUcsIcon::rxInit();
  HxGsPaperSpaceUcsIcon::rxInit();
}

void hxgsUnregisterDrawableClasses() {
  HxGsPaperSpaceUcsIcon::rxUninit();
  HxGsModelSpaceUcsIcon::rxUninit();
  HxGsUcsIcon::rxUninit();
  HxGsGrid::rxUninit();
  HxGsCursorShape::rxUninit();
  HxGiColorDrawable::rxUninit();
  HxGiTransientDrawable::rxUninit();
}
