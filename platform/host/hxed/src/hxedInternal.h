// Functions the editor's source files share: coordinate systems, the view,
// variable shortcuts, the current drawing and object snaps.
#pragma once

#include <string>

#include "OdArray.h"
#include "resbuf.h"

class OdDbDatabase;
class OdDbEntity;
class OdGePoint3d;
class OdDbObjectId;
typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

namespace hxed {

// Coordinate systems of the current document (points as three doubles;
// in and out may be the same array).
void ucsToWcs(const double in[3], double out[3]);
void wcsToUcs(const double in[3], double out[3]);
void ucsToWcsVector(const double in[3], double out[3]);
void wcsToUcsVector(const double in[3], double out[3]);
// The UCS axes and origin in world coordinates.
void currentUcs(double origin[3], double xAxis[3], double yAxis[3]);
void setCurrentUcs(const double origin[3], const double xAxis[3], const double yAxis[3]);

// The notional screen and view: drawing units per pixel, the view centre
// (WCS), the view height in drawing units, the screen size in pixels.
double pixelSize();
void screenSize(int& width, int& height);
void viewCentre(double wcs[3]);
double viewHeight();
void setView(const double centreWcs[3], double height);
// World to display (view) coordinates and back.
void wcsToDcs(const double in[3], double out[3]);
// The screen variables from the drawing window's graphics (false without
// them, and for other names); the host's view changes moving its view.
bool graphicsVar(const std::wstring& name, resbuf* rb);
void graphicsSetView(const double centreWcs[3], double height);
void dcsToWcs(const double in[3], double out[3]);

// Variable shortcuts (defaults when a variable cannot be read).
int varShort(const wchar_t* name, int defaultValue);
double varReal(const wchar_t* name, double defaultValue);
bool varPoint(const wchar_t* name, double out[3]);
void setVarPoint(const wchar_t* name, const double p[3]);
void setVarShortQuiet(const wchar_t* name, int value);
// Forgets the values of session and profile variables (a new host).
void resetVariables();
// Forgets the paging state and the variable SETVAR worked on last.
void resetListing();
// Shows or sets a variable typed at the command prompt.
int variableAtPrompt(const std::wstring& name);

// Header variables of the current drawing's database (false or RTERROR
// when there is no database or it has no such variable).
bool dbHasVar(const std::wstring& name);
bool dbGetVar(const std::wstring& name, resbuf* out);
int dbSetVar(const std::wstring& name, const resbuf* value);
// ERRNO of the current drawing's database (false without one).
bool dbGetErrno(int& value);
bool dbSetErrno(int value);
// UNDOCTL lives in the current drawing's database (its undo history's
// setting); false without a drawing.
bool dbGetUndoCtl(int& value);
bool dbSetUndoCtl(int value);
// The extrusion direction of an object, by name.
bool entityNormal(const OdInt32 name[2], double normal[3]);
// The prompt text printed last (after its last line end).
const std::wstring& lastPrompt();
// The line on the screen was ended without printing: an answer typed at a
// terminal ends its prompt's line itself.
void lineEndedOnScreen();
// The running document's file name (empty while untitled) and whether it
// has unsaved changes.
std::wstring documentFileName();
int documentModified();

// The database of the current document, or null.
OdDbDatabase* currentDatabase();
// A key that tells drawings apart while no database exists (null then).
const void* drawingKey();

// Last point (UCS) of point input.
void lastPoint(double ucs[3]);
void setLastPoint(const double ucs[3]);

// Object snaps: finds the snap point of the given OSMODE bits nearest to a
// pick (WCS) within the aperture; base is the point a rubber band starts
// from (for perpendicular and tangent snaps), may be null. Records what it
// found for hxedGetOsnapEx.
bool snapPoint(int modeBits, const double pickWcs[3], const double* baseWcs, double outWcs[3]);
void clearSnapRecord();
// A perpendicular (0x0080) or tangent (0x0100) snap asked for where no
// rubber band starts: the point of the object nearest the pick (WCS);
// false for an entity that is no curve (hxedDeferredSnap.cpp).
bool deferredSnapPoint(const OdDbEntity* entity, int modeBit, const OdGePoint3d& pick, OdGePoint3d& out);

// Picking: the entity at a point (UCS) within the pick box; false when none.
bool pickEntity(const double pickUcs[3], ads_name entity);
// The entity a name from code stands for ("\x01E:n0:n1" answers).
bool decodeEntityAnswer(const std::wstring& text, ads_name entity);
bool decodeSetAnswer(const std::wstring& text, ads_name set);
std::wstring encodeEntityAnswer(const ads_name entity);
std::wstring encodeSetAnswer(const ads_name set);

// Input-context reactors of the current document.
enum InputEvent {
  kBeginGetPoint, kEndGetPoint, kBeginGetAngle, kEndGetAngle, kBeginGetDistance, kEndGetDistance,
  kBeginGetOrientation, kEndGetOrientation, kBeginGetCorner, kEndGetCorner, kBeginGetString, kEndGetString,
  kBeginGetKeyword, kEndGetKeyword, kBeginGetInteger, kEndGetInteger, kBeginGetReal, kEndGetReal,
  kBeginEntsel, kEndEntsel, kBeginNentsel, kEndNentsel, kBeginSSGet, kEndSSGet, kBeginDragSequence,
  kEndDragSequence
};
struct InputEventData {
  const wchar_t* prompt = nullptr;
  int status = RTNORM;
  const double* point = nullptr;   // WCS
  const double* point2 = nullptr;  // WCS (corner)
  double value = 0;
  const wchar_t* text = nullptr;
  const ads_name* entity = nullptr;
  const OdDbObjectIdArray* ids = nullptr;
};
void notifyInput(InputEvent event, const InputEventData& data);

// Makes document text sent to a command line run on this one.
void installCommandSender();
// Forgets every selection set and remembered selection.
void resetSelections();

// Pick-set handling at the start of a command.
void commandStarting(bool usesPickSet);
// Around each command: the document lock and the undo group (unless the
// command's flags say otherwise).
void beginCommandScope(const std::wstring& globalName, OdUInt32 flags);
void endCommandScope(const std::wstring& globalName, OdUInt32 flags);

}  // namespace hxed
