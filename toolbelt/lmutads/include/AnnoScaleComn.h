// Annotative objects and annotation scales: whether an object is
// annotative, copying that state, the scales of a drawing and those an
// object carries, and an object's current and default annotation scale.
// Annotation scales handed out are new objects holding one reference that
// the caller releases (release(), or an OdDbAnnotationScalePtr attached
// with kOdRxObjAttach).
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbObjectId.h"
#include "OdArray.h"
#include "OdString.h"

class OdDbAnnotationScale;
class OdDbDatabase;
class OdDbObject;

// One scale of a list: its name, factor and scale object.
struct ScaleObj {
  OdString name;
  double scale = 1.0;
  OdDbObjectId id;
};

// Through the object's annotative protocol extension; false without one.
bool getObjectAnnotative(OdDbObject* object);
// Opens the object for reading; false when it does not open.
bool getObjectIdAnnotative(const OdDbObjectId& id);
// Makes the destination (open for write) annotative or not as the source
// is. Nothing when either is null, lacks the protocol extension, or both
// agree. The source's scales are not copied.
void copyAnnotative(OdDbObject* source, OdDbObject* destination);
// The annotation scale of that name; null without context manager,
// collection or such scale.
OdDbAnnotationScale* getAnnotataiveScale(const OdDbDatabase* db, const wchar_t* name);
// The drawing's scales in scale list order, temporary ones and (with
// HIDEXREFSCALES on) those of references left out; the current scale is
// always listed. False for a null database, no scale list, a list of more
// than 15000 entries, or no current annotation scale. The list is emptied
// first.
bool getDatabaseScaleList(OdDbDatabase* db, OdArray<ScaleObj>& list);
// Appends the drawing's scales that the object carries.
void getObjectAnnotataiveScaleList(const OdDbObject* object, OdArray<ScaleObj>& list);
// The current annotation scale when the object carries it; else its
// default scale; else the first scale of the drawing it carries; or null.
OdDbAnnotationScale* getObjectCurrentAnnotataiveScale(const OdDbObject* object);
// The object's default annotation scale, or null.
OdDbAnnotationScale* getObjectDefAnnotataiveScale(const OdDbObject* object);
// Default factor divided by current factor; 1.0 when either is missing.
double getObjectCurrentScale(const OdDbObject* object);

#pragma GCC visibility pop
