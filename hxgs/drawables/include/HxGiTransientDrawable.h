// What the graphics system draws that is no drawing-database object: the
// cursor, the grid, the UCS icons, the paper sheet of layouts, and (with
// the geometry cache and plotting) the highlight and plot drawables. Each
// is a drawable without a database identity, a cached node or persistent
// state: the views draw it through its viewport pass every time.
#pragma once

#include "GiDrawable.h"
#include "GsLayoutHelper.h"

class HxGiTransientDrawable : public OdGiDrawable {
 public:
  ODRX_DECLARE_MEMBERS(HxGiTransientDrawable);
  // Not reference counted in itself: instances made by their class carry
  // a count; others live with their owner.
  void addRef() override {}
  void release() override {}
  bool isPersistent() const override { return false; }
  OdDbObjectId id() const override { return OdDbObjectId(); }
  DrawableType drawableType() const override { return kGeometry; }
  // No node is ever kept: the drawable is drawn again every time.
  OdGsCache* gsNode() const override { return nullptr; }
  void setGsNode(OdGsCache*) const override {}
  OdUInt32 setAttributes(OdGiDrawableTraits* traits) const override { return subSetAttributes(traits); }
  bool worldDraw(OdGiWorldDraw* wd) const override { return subWorldDraw(wd); }
  void viewportDraw(OdGiViewportDraw* vd) const override { subViewportDraw(vd); }
  virtual OdUInt32 subSetAttributes(OdGiDrawableTraits*) const { return 0; }
  // False, so that the viewport pass follows.
  virtual bool subWorldDraw(OdGiWorldDraw*) const { return false; }
  virtual void subViewportDraw(OdGiViewportDraw*) const {}
  // Answers 0 (no roll-over hit).
  virtual int RolloverHit(long, long, bool) const { return 0; }
  bool isLocked() const { return true; }
  void lock() {}
};

// A drawable of one colour (the highlight and colour overlays derive from it).
class HxGiColorDrawable : public HxGiTransientDrawable {
 public:
  ODRX_DECLARE_MEMBERS(HxGiColorDrawable);
};

// The screen drawables the device draws before and after each view: the
// cursor shape, the grid and the UCS icons. Their drawing comes with the
// screen drawables themselves; here they are the classes the surface and
// views make and keep.
class HxGsCursorShape : public HxGiTransientDrawable {
 public:
  ODRX_DECLARE_MEMBERS(HxGsCursorShape);
  // The cursor type and its three points (device-aligned) and value.
  void setCursor(int type, const OdGePoint3d* points3, int value);
  int type = 0;
  OdGePoint3d points[3];
  int value = 0;
};

class HxGsGrid : public HxGiTransientDrawable {
 public:
  ODRX_DECLARE_MEMBERS(HxGsGrid);
};

class HxGsUcsIcon : public HxGiTransientDrawable {
 public:
  ODRX_DECLARE_MEMBERS(HxGsUcsIcon);
};
class HxGsModelSpaceUcsIcon : public HxGsUcsIcon {
 public:
  ODRX_DECLARE_MEMBERS(HxGsModelSpaceUcsIcon);
};
class HxGsPaperSpaceUcsIcon : public HxGsUcsIcon {
 public:
  ODRX_DECLARE_MEMBERS(HxGsPaperSpaceUcsIcon);
};

// The layout-paper protocol extension of OdDbLayout (one per module, not
// reference counted).
class HxGsLayoutPaper : public OdDbLayoutPaperPE {
 public:
  void addRef() override {}
  void release() override {}
};

// Registers and removes the classes above (idempotent).
void hxgsRegisterDrawableClasses();
void hxgsUnregisterDrawableClasses();
