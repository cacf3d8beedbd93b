// Giving new annotation objects the current dimension style: the style
// (or its child style for the object's class, "NAME$7" for leaders) and a
// copy of its values.
#pragma once

class OdDbLeader;
class OdDbFcf;
class OdDbDatabase;
class OdDbObjectId;
class OdDbDimStyleTableRecord;
class OdRxClass;

// 5100, or -5001 without a current database (or without the object).
int applyDimStyleToLeader(OdDbLeader* leader);
int applyDimStyleToFcf(OdDbFcf* frame);

// The child style of a style for objects of a class (leaders: "$7"), or
// the style itself when the drawing has no such child; null ids stay null.
OdDbObjectId dimStyleChildId(OdDbDatabase* database, const OdRxClass* objectClass, const OdDbObjectId& styleId);
