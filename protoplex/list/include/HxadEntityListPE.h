// LIST: the entity protocol extension that prints an entity's description
// on the command line. One object per entity class (attached under
// OdDbEntityPE, inherited by subclasses without their own); every listing
// starts with the common header (type, layer, space, the properties that
// are not ByLayer, handle) and goes on with the class's own lines.
//
// Every line goes through one of the printers below; a printer answers
// false when the host refused the line (a listing the user ended), and
// the listing of that entity stops there.
#pragma once

#include "DbEntityPE.h"
#include "GePoint3d.h"
#include "OdString.h"

class OdDbEntity;
class OdDbObject;
class OdRxClass;

class HxadEntityListPE : public OdDbEntityPE {
 public:
  // The objects live from registerListPEs to unregisterListPEs.
  void addRef() override {}
  void release() override {}

  // The common header, then listDetails when every header line was shown.
  void list(const OdDbEntity* entity) const override;
  bool getAtt(const OdDbEntity* entity, int groupCode, double point[3]) const override;
  bool getAtt(const OdDbEntity* entity, int groupCode, OdString& text) const override;
  bool getAtt(const OdDbEntity* entity, int groupCode, int& value) const override;
  bool getAtt(const OdDbEntity* entity, int groupCode, double& value) const override;
  // The class's own lines; none here.
  virtual void listDetails(const OdDbEntity* entity) const;

 protected:
  // The shared real-valued answer: 0 for the elevation (38), the base for
  // every other code.
  bool elevationZero(const OdDbEntity* entity, int groupCode, double& value) const;
};

// The record of the extension objects, one slot per listed class.
struct ListPEHolder {
  static const int kSlots = 48;
  HxadEntityListPE* slots[kSlots];
};
// The module's record: made (not zero-filled) by the load handler before
// registerListPEs, deleted after unregisterListPEs.
ListPEHolder*& listPEHolder();

// Creates the objects into the holder, makes the OdDbEntityPE class and
// attaches each object to its entity class.
void registerListPEs();
// Detaches them, removes the OdDbEntityPE class and deletes the objects.
void unregisterListPEs();

// ---- printers: true when the host took the line
bool listLine(const wchar_t* label, const wchar_t* text);
bool listInt(const wchar_t* label, int value);
// unitMode -1: LUNITS.
bool listReal(const wchar_t* label, int unitMode, double value);
bool listPoint(const wchar_t* label, const OdGePoint3d& point);
// Converts the caller's WCS point in place to the current UCS, then prints it.
bool listUcsPoint(const wchar_t* label, OdGePoint3d& point);
bool listAngle(const wchar_t* label, double radians);
bool listYesNo(const wchar_t* label, bool flag);
bool listOnOff(const wchar_t* label, bool flag);
bool listArea(const wchar_t* label, double area);
// The line naming the viewport this entity clips; true only when printed.
bool listViewportClipOwner(const OdDbEntity* entity);
// The common header of an entity listed as part of owner (a vertex, an
// attribute); no shadow line and no listDetails.
bool listEntityHeader(const OdDbEntity* entity, const OdDbObject* owner);

// ---- helpers
// A real in the unit mode (-1 LUNITS) with LUPREC places, scientific when
// longer than 16 characters; "%8f" when the formatter fails.
OdString formatListReal(int unitMode, double value);
// "X=%s  Y=%s  Z=%s".
OdString formatListPoint(const OdGePoint3d& point);
// The localized type name of a class: the first row of the type table the
// class is or derives from, its DXF name as the default; the DXF name
// when no row fits.
OdString entityDisplayName(const OdRxClass* cls);
// The thickness of the classes that have one (exactly those classes).
bool entityThickness(const OdDbEntity* entity, double& thickness);
// A WCS vector as a direction in the current UCS.
OdGeVector3d listUcsDirection(const OdGeVector3d& v);
// The current UCS normal (X × Y).
OdGeVector3d listUcsNormal();

// A text of the host's resource library hxadres by id, the default when
// the library has none.
class ListText {
 public:
  ListText(int id, const wchar_t* defaultText);
  const wchar_t* text() const { return m_text.c_str(); }
  operator const wchar_t*() const { return text(); }

 private:
  OdString m_text;
};
