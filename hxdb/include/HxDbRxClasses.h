// Run-time classes of the database helper library that other modules
// derive from: custom object-snap extensions and markers, the double-click
// editor protocol and the multi-mode grip protocol. The library registers
// their descriptors when the host initialises it and deletes them when it
// unloads it.
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "OdArray.h"
#include "RxObject.h"
#include "hxdbExport.h"

class OdDbEntity;
class OdDbGripData;
class OdGeMatrix3d;
class OdGiWorldDraw;
class OdGiViewportDraw;
class OdGiDrawableTraits;
class OdGsCache;

// Protocol extension that an entity class carries to offer the snap points
// of a custom object-snap mode.
class HXDB_API HxDbCustomOsnapInfo : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxDbCustomOsnapInfo);
  HxDbCustomOsnapInfo();
  HxDbCustomOsnapInfo(const HxDbCustomOsnapInfo&);
  HxDbCustomOsnapInfo& operator=(const HxDbCustomOsnapInfo&);
  ~HxDbCustomOsnapInfo() override;

  // The snap points of the mode on the entity picked near pickPoint.
  virtual OdResult getOsnapInfo(OdDbEntity* pickedObject, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                                const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                                OdGePoint3dArray& snapPoints, OdIntArray& geomIdsForPts) = 0;
};

// The marker drawn at a custom snap point. It is no object of a drawing:
// its id is null and it keeps no graphics node.
class HXDB_API HxGiGlyph : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxGiGlyph);
  HxGiGlyph();
  HxGiGlyph(const HxGiGlyph&);
  HxGiGlyph& operator=(const HxGiGlyph&);
  ~HxGiGlyph() override;

  virtual OdDbObjectId id() const { return OdDbObjectId(); }
  virtual void setGsNode(OdGsCache* /*pGsNode*/) {}
  virtual OdGsCache* gsNode() const { return nullptr; }
  virtual bool isPersistent() const { return false; }
  virtual OdUInt32 setAttributes(OdGiDrawableTraits* /*traits*/) const { return 0; }
  virtual bool worldDraw(OdGiWorldDraw* /*wd*/) const { return false; }
  virtual void viewportDraw(OdGiViewportDraw* vd) const { subViewportDraw(vd); }
  virtual OdUInt32 viewportDrawLogicalFlags(OdGiViewportDraw* /*vd*/) const { return 0; }

  // Places the marker at a point of the display coordinate system.
  virtual OdResult setLocation(const OdGePoint3d& dcsPoint) = 0;
  // Draws the marker.
  virtual void subViewportDraw(OdGiViewportDraw* vd) const = 0;
};

// Editor that opens when the user double-clicks an entity of the class the
// extension is registered on.
class HXDB_API HxDbDoubleClickEdit : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxDbDoubleClickEdit);
  HxDbDoubleClickEdit();
  HxDbDoubleClickEdit(const HxDbDoubleClickEdit&);
  HxDbDoubleClickEdit& operator=(const HxDbDoubleClickEdit&);
  ~HxDbDoubleClickEdit() override;
  void addRef() override {}
  void release() override {}

  virtual void beginDoubleClickEdit(OdDbEntity* pEnt, const OdGePoint3d& clickPt) = 0;
  virtual void endDoubleClickEdit() = 0;
};

// Grips of an entity that offer several modes; the grip modules implement
// it per entity type.
class HXDB_API HxDbMultiModesGripPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxDbMultiModesGripPE);
  HxDbMultiModesGripPE();
  HxDbMultiModesGripPE(const HxDbMultiModesGripPE&);
  HxDbMultiModesGripPE& operator=(const HxDbMultiModesGripPE&);
  ~HxDbMultiModesGripPE() override;

  enum GripType { kPrimary, kSecondary };
  enum GripCursorType { kcNone, kcCrosshairPlus, kcCrosshairMinus, kcCrosshairCurve, kcCrosshairLine, kcCrosshairAngle };
  enum GripActionType { kDragOn = 0, kImmediate, kCommand };
  struct GripMode {
    unsigned int Mode = 0;
    OdString DisplayString;
    OdString ToolTip;
    OdString CLIDisplayString;
    OdString CLIPromptString;
    OdString CLIKeywordList;
    GripCursorType CursorType = kcNone;
    GripActionType ActionType = kDragOn;
    OdString CommandString;
  };

  virtual bool getGripModes(OdDbEntity* pThis, OdDbGripData* pGripData, OdArray<GripMode>& modes,
                            unsigned int& curMode) const = 0;
  virtual unsigned int mode(OdDbEntity* pThis, OdDbGripData* pGripData) const = 0;
  virtual GripMode modeEx(OdDbEntity* pThis, OdDbGripData* pGripData) const = 0;
  virtual bool setMode(OdDbEntity* pThis, OdDbGripData* pGripData, unsigned int newMode) = 0;
  virtual GripType gripType(OdDbEntity* pThis, OdDbGripData* pGripData) const = 0;
  virtual void reset(OdDbEntity* pThis) = 0;
};
