// ARRAY and its direct entries: copies of the selected objects in a
// rectangular, polar or path arrangement, by default one associative
// array (a block reference controlled by an array action of the drawing's
// association network) that the options edit in place; without
// associativity the array is exploded into plain copies when the command
// ends.
#pragma once

#include "DbObjectId.h"
#include "GeExtents3d.h"
#include "GePoint3d.h"
#include "RxCommand.h"

class OdDbAssocArrayActionBody;

class OdDbDatabase;

// The values of one array being edited, for all three kinds (the fields
// after basePoint depend on the kind).
struct ArrayParameterInfo {
  OdInt32 rowCount = 1;
  OdInt32 itemCount = 1;   // columns, items
  OdInt32 levelCount = 1;
  double rowSpacing = 1.0;
  double itemSpacing = 1.0;  // column spacing, item spacing, angle between items
  double levelSpacing = 1.0;
  double rowElevation = 0.0;
  OdGePoint3d basePoint;  // world coordinates
  bool direction = true;    // polar: counter-clockwise
  bool rotateItems = true;  // polar
  double fillAngle = 0.0;   // polar, radians
};

class CHxNewArrayCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxNewArrayCmd)
 public:
  const wchar_t* idString() const override { return L"ARRAYCMD"; }
  OdUInt32 commandFlags() const override { return 6; }
  int execute() override;

  // The rectangular and polar flows: the new array's id (null when none
  // was made).
  OdDbObjectId createRectangular(OdDbObjectId& arrayId, const OdDbObjectIdArray& sources);
  OdDbObjectId createPolar(OdDbObjectId& arrayId, const OdDbObjectIdArray& sources);
  int promptPolarItems(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
  int promptColumnsAndRows(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
  int promptAssociative();
  int promptBasePoint(OdGePoint3d& point, bool showCentroid, bool rubberBand);
  int promptCountAndSpacing(const OdDbObjectId& bodyId, ArrayParameterInfo& record, int which);
  // No expression calculator in this module yet: 0, nothing changed.
  int inputIntegerExpression(OdInt32& count);

  bool associative = true;
  OdInt32 arrayType = 0;  // 0 rectangular, 1 path, 2 polar
  bool sourcesAligned = false;
};

class CHxArrayPolarCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxArrayPolarCmd)
 public:
  const wchar_t* idString() const override { return L"ARRAYPOLARCMD"; }
  int execute() override;
};

class CHxArrayRectCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxArrayRectCmd)
 public:
  const wchar_t* idString() const override { return L"ARRAYRECTCMD"; }
  int execute() override;
};

// Rectangular parameters between the array and a record; 5100 or -5001.
int readRectangularParameters(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
// Marks the array's action changed and evaluates the drawing's network, so
// a parameter just written shows in the items. RTERROR when the action
// does not open.
int commitArrayChange(OdDbAssocArrayActionBody* body);
int writeRectangularParameters(const OdDbObjectId& bodyId, const ArrayParameterInfo& record);
int promptRectangularSpacing(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
int writeSourceBasePoint(const OdDbObjectId& bodyId, const OdGePoint3d& point);
// Rows and levels (and the kind's own count and spacing) of any kind.
int writeCommonParameters(const OdDbObjectId& bodyId, const ArrayParameterInfo& record);
// Polar parameters between the array and a record; 5100 or -5001.
int readPolarParameters(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
int writePolarParameters(const OdDbObjectId& bodyId, const ArrayParameterInfo& record);
int promptAngleBetween(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
int promptFillAngle(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
int promptRotateItems(const OdDbObjectId& bodyId, ArrayParameterInfo& record);
// The union of the sources' extents: 5100, 5000 for no ids, -5001 when
// none gave extents.
int sourceExtents(const OdDbObjectIdArray& ids, OdGeExtents3d& extents);
// The common part of every ARRAYxxx entry: the locked-layer check, the
// selection, the flow, associativity and DELOBJ at the end.
int runArrayEntry(OdDbObjectId (CHxNewArrayCmd::*flow)(OdDbObjectId&, const OdDbObjectIdArray&), int type);
// Whether an array of rows × items × levels may be made (MaxArray).
bool checkArrayLimit(OdInt32 rows, OdInt32 items, OdInt32 levels, bool silent);
// Applies DELOBJ to the sources; true when they were erased.
bool deleteArraySources(const OdDbObjectIdArray& sources);
// Gives exploded copies the groups their sources form; true when any
// source is in a group.
bool copyGroupsToArrayItems(OdDbDatabase* db, const OdDbObjectIdArray& sources, const OdDbObjectIdArray& exploded);
// Removes viewport clip boundaries from a selection.
void filterViewportClipSources(OdDbObjectIdArray& ids);
