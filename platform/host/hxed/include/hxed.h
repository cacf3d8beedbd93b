// The host editor library: command-line output and input, object
// selection, object snaps, system variables, running commands from code,
// display requests, UCS and view state, and LISP function registration.
//
// Every input function answers one of the host's status codes (resbuf.h):
// RTNORM a value, RTNONE an empty answer, RTCAN cancel, RTKWORD a keyword or
// other typed text (read it with hxedGetInput), RTERROR a failure (ERRNO
// says why), RTREJ a rejected request. Points are exchanged in the current
// UCS unless a function says otherwise.
#pragma once

#include <functional>
#include <string>

#include "OdArray.h"
#include "OdString.h"
#include "resbuf.h"

class OdDbObjectId;
class OdDbEntity;
class OdDbDatabase;
class OdGeMatrix3d;
template <class T>
class OdSmartPtr;
typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

// ---------------------------------------------------------------------------
// Output

// Prints a text on the command line. The format follows the Windows wide
// printf conventions (%s is wide text).
int hxutPrintf(const wchar_t* format, ...);
// Prints a prompt text on the command line.
int hxedPrompt(const wchar_t* text);
int hxedPromptF(const wchar_t* format, ...);
// A message box with the text; the console prints it and goes on.
int hxedAlert(const wchar_t* text);
// Switch between the text and the graphics screen (recorded).
int hxedTextScr();
int hxedGraphScr();

// Long listings: with page mode on, output is shown a page at a time (the
// console shows it all); hxedListCancelled answers true once the user
// ended the listing (the break key) and until page mode is switched off.
int hxedSetPrintfPageMode(bool on);
bool hxedPrintfPageMode();
bool hxedListCancelled();

// Where command-line output goes: standard output (UTF-8) by default; the
// console and tests may route it elsewhere. Returns the previous sink.
typedef std::function<void(const std::wstring&)> HxOutputSink;
HxOutputSink hxedSetOutputSink(HxOutputSink sink);

// ---------------------------------------------------------------------------
// LISP functions published by modules. hxedDefun makes name a LISP
// function that invokes the defining module with function code code
// (message 5); hxedRegFunc lets the interpreter call fn directly instead.
int hxedDefun(const wchar_t* name, short code);
int hxedUndef(const wchar_t* name, short code);
int hxedRegFunc(int (*fn)(), short code);
// While a module function runs: its code and its argument list (owned by
// the host).
int hxedGetFunCode();
resbuf* hxedGetArgs();

// The interpreter that reads a command-line answer starting with "(": it
// evaluates the expression and answers a host status. Without one the host
// says that LISP is not available.
typedef int (*HxLispEvaluator)(const wchar_t* expression);
HxLispEvaluator hxedSetLispEvaluator(HxLispEvaluator evaluator);
// Results of module functions (hxedRetNil ...), LISP variables,
// hxedTerminalLsp and the interpreter link.
#include "hxedLisp.h"

// ---------------------------------------------------------------------------
// Input

// Input-control bits of hxedInitGet.
enum {
  RSG_NONULL = 0x0001,      // empty answer refused
  RSG_NOZERO = 0x0002,      // zero refused
  RSG_NONEG = 0x0004,       // negative refused
  RSG_NOLIM = 0x0008,       // no drawing-limits check
  RSG_GETZ = 0x0010,        // ask for Z of points
  RSG_DASH = 0x0020,        // dashed rubber band
  RSG_2D = 0x0040,          // distances in the XY plane only
  RSG_OTHER = 0x0080,       // any text comes back as a keyword (RTKWORD)
  RSG_DDISTFIRST = 0x0100,
  RSG_TRACKUCS = 0x0200,
  RSG_NOORTHOZ = 0x0400,
  RSG_NOOSNAP = 0x0800,     // no object snaps for this input
  RSG_NODDIST = 0x1000
};

// Sets the control bits and the keyword list of the next input call only.
// The list gives the local names, then "_" and the global names in the
// same order ("Yes No _Yes No"); without "_" the names are global as well.
int hxedInitGet(int controlBits, const wchar_t* keywordList);
// A keyword: RTNORM with the global name, RTNONE, RTCAN. With RSG_OTHER any
// text is answered as typed. The form without size writes at most 132
// characters with the terminator.
int hxedGetKword(const wchar_t* prompt, wchar_t* result);
int hxedGetKword(const wchar_t* prompt, wchar_t* result, size_t size);
// The keyword (global name) or other text of the last RTKWORD answer.
int hxedGetInput(wchar_t* result);
int hxedGetInput(wchar_t* result, size_t size);

int hxedGetPoint(const ads_point base, const wchar_t* prompt, ads_point result);
// A point that also tells how it was found: snap mode (0 none, else one
// plus the index of its OSMODE bit: 1 END, 2 MID, 3 CEN, 4 NOD, 5 QUA, 6 INT,
// 7 INS, 8 PER, 9 TAN, 10 NEA, 12 APP), the snapped object and a copy of
// it that the caller owns. flags are reserved.
int hxedGetPointEx(int flags, const ads_point base, const wchar_t* prompt, ads_point result, int* snapMode,
                   OdDbObjectId* id, OdSmartPtr<OdDbEntity>* entityCopy);
int hxedGetCorner(const ads_point base, const wchar_t* prompt, ads_point result);
// A distance, typed or as two points (the first may be the base point).
int hxedGetDist(const ads_point base, const wchar_t* prompt, ads_real* result);
// An angle as the user measures it (from ANGBASE in the ANGDIR sense) in
// radians, 0 to 2π; hxedGetOrient answers the direction from the WCS X
// axis regardless of ANGBASE and ANGDIR; hxedGetRawAngle is the same as
// hxedGetAngle without applying ANGBASE.
int hxedGetAngle(const ads_point base, const wchar_t* prompt, ads_real* result);
int hxedGetOrient(const ads_point base, const wchar_t* prompt, ads_real* result);
int hxedGetRawAngle(const ads_point base, const wchar_t* prompt, ads_real* result);
int hxedGetInt(const wchar_t* prompt, int* result);
// An integer from low to high; on RTNONE *value keeps what it held.
int hxedGetIntInRange(const wchar_t* prompt, int low, int high, int* value);
int hxedGetReal(const wchar_t* prompt, ads_real* result);
// Text: with allowSpaces 0 a blank ends the answer; otherwise only a line
// end does. Enter gives RTNORM with an empty text; keywords and the
// control bits of hxedInitGet do not apply. The form without size writes at most 132 characters with the
// terminator; longer answers are cut.
int hxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result);
int hxedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result, size_t size);
// Text of any length in a new buffer the caller frees with odutDelBuffer.
int hxedGetFullString(int allowSpaces, const wchar_t* prompt, wchar_t*& result);

// Picks one object at a typed point (UCS). RTNORM with its name and the
// point; RTERROR with ERRNO 7 when nothing lies within the pick box and 52
// for an empty answer; RTCAN; RTKWORD with hxedInitGet keywords.
int hxedEntSel(const wchar_t* prompt, ads_name entity, ads_point point);
// Nested pick: the innermost object, the transform from its block to the
// world (4×3 rows as written by the host: xform[0..2] axes, xform[3]
// origin) and the containing references, innermost first.
int hxedNEntSel(const wchar_t* prompt, ads_name entity, ads_point point, ads_point xform[4], resbuf** containers);
// The same with a 4×4 transform; with pickFlag set, point is the pick and
// no prompt is shown.
int hxedNEntSelP(const wchar_t* prompt, ads_name entity, ads_point point, int pickFlag, ads_matrix xform,
                 resbuf** containers);
int hxedNEntSelP2(const wchar_t* prompt, ads_name entity, ads_point point, int pickFlag, ads_matrix xform,
                  resbuf** containers);

// One input event: type 2 a key (RTSHORT character), 3 a pick (RT3DPOINT),
// 5 a pointer position when tracking (RT3DPOINT). Typed text answers its
// first character as a key unless it is a point.
int hxedGrRead(int track, int* type, resbuf* result);
// True (1) once after the user pressed a break key; scripts give "^C".
int hxedUsrBrk();
// The break key: the next hxedUsrBrk answers true. Safe to call from a
// signal handler. Answers whether a break was already waiting to be taken.
bool hxedRequestUserBreak();
// Whether Shift, Ctrl or Alt is held for the answer being read (a script
// writes {shift} or {ctrl} in front of an answer).
bool lmedIsPressShift();
bool lmedIsPressCtrl();
bool lmedIsPressAlt();
// Discards input that code fed to the running command and not yet read.
int hxedEatCommandThroat();

// Object snaps. hxedOsnap snaps a point (UCS) with a mode list ("END,MID",
// "_INT", ...): RTNORM and the point, RTERROR when nothing is found.
int hxedOsnap(const ads_point point, const wchar_t* modes, ads_point result);
// A capture around point input: after hxedBeginOsnapEx, hxedGetOsnapEx
// tells whether the last point was snapped (snap mode, object, a copy the
// caller owns, and the snapped point in UCS); hxedEndOsnapEx closes it.
int hxedBeginOsnapEx(int flags);
int hxedGetOsnapEx(int* snapMode, OdDbObjectId* id, OdSmartPtr<OdDbEntity>* entityCopy, ads_point point);
int hxedEndOsnapEx();
// Snap mode names and OSMODE bits.
int hxedOsnapModeBits(const wchar_t* modes);

// ---------------------------------------------------------------------------
// Running commands from code. Answers feed the same command line that LISP's
// command uses: the first text is a command name, the others answer its
// prompts; "" (or RTNONE) is Enter, RTENAME picks an object, RTPICKS gives
// a selection set, PAUSE ("\\") takes one answer from the user.

// Arguments as (type, value) pairs ended by 0 (RTNONE as a type is Enter).
int hxedCommand(int restype, ...);
int hxedCmd(const resbuf* args);
// Runs the text as command-line input once the current command has ended.
int hxedPostCommand(const wchar_t* text);
// A menu macro: ";" and blanks are Enter, "^C" cancels, "\\" pauses.
int hxedMenuMacro(const wchar_t* macro, bool addToHistory);
// Whether a command of that name exists (an undefined command exists only
// with a leading ".").
bool hxedCmdLookup(const wchar_t* name);
// Takes a command away (undefine 1) or gives it back (0); typed names of
// an undefined command then fail unless they start with ".". 0 when the
// host has no command of that name.
int hxedCmdUndefine(const wchar_t* name, int undefine);
// Ends the running command as failed, for a module that caught what its
// command threw (an exception never crosses from a module into the host):
// when the command returns, the host reports "Command NAME failed: reason"
// and tells the editor's reactors that it failed. False when no command
// runs.
bool hxedCommandFailed(const wchar_t* reason);

// Work done outside a command (a palette or dialog changing the drawing):
// the start and the end are told to the editor's reactors with the
// operation's text (null is the empty text). Callers send the end on every
// path once the start was sent. Both answer true.
bool hxedSendModelessOperationStart(const wchar_t* contextString);
bool hxedSendModelessOperationEnded(const wchar_t* contextString);

// ---------------------------------------------------------------------------
// System variables

// Read and write one variable through one value buffer (RTSHORT, RTLONG,
// RTREAL, RTSTR, RTPOINT, RT3DPOINT). A string read leaves a new text the
// caller frees with the buffer. RTNORM, or RTERROR for an unknown name, a
// read-only variable, a value of the wrong type or outside the range.
int hxedGetVar(const wchar_t* name, resbuf* value);
int hxedSetVar(const wchar_t* name, const resbuf* value);
// The same with the reason of a failure ("name_min_max" for a value out of
// range, as "1_20"), and with forced writing of read-only variables.
int hxedSetVarEx(const wchar_t* name, const resbuf* value, OdString* errorText, bool forced);
int hxedSetVarEx(const wchar_t* name, const resbuf* value, bool forced);
int hxedGetVarEx(const wchar_t* name, resbuf* value, OdDbDatabase* database);
bool hxedHasVar(const wchar_t* name);
OdString hxedGetVarS(const wchar_t* name);
int hxedGetVarI(const wchar_t* name, int defaultValue = 0);
double hxedGetVarR(const wchar_t* name, double defaultValue = 0.0);
bool hxedGetVarB(const wchar_t* name);
int hxedSetVarI(const wchar_t* name, int value);
int hxedSetVarR(const wchar_t* name, double value);
int hxedSetVarS(const wchar_t* name, const wchar_t* value);
// Host environment settings (profile strings). The form without size
// writes at most 512 characters with the terminator.
int hxedGetEnv(const wchar_t* name, wchar_t* value);
int hxedGetEnv(const wchar_t* name, wchar_t* value, size_t size);
int hxedSetEnv(const wchar_t* name, const wchar_t* value);
// Looks a file up: as given, in the current drawing's folder, the current
// folder, along ACADPREFIX and the support folders. RTNORM with the full
// path, RTERROR when not found.
int hxedFindFile(const wchar_t* name, wchar_t* result, size_t size = 260);
// The host's file dialog. The console asks on the command line: the title
// with the default name as the prompt, the answer a path (quotes removed;
// a name without an extension gets the first of ext, a list like
// "dwg;dxf"). Flags bit 1: a file to create (replacing one that exists is
// asked first); otherwise the file must exist (looked up as hxedFindFile
// does). RTNORM with the path as an RTSTR in result (freed with the
// buffer), RTNONE for Enter without a default, RTCAN. The dialog name
// keeps the dialog's settings in a host with dialogs.
int hxedGetFileD(const wchar_t* title, const wchar_t* defaultName, const wchar_t* ext, int flags, resbuf* result);
int hxedGetFileNavDialog(const wchar_t* title, const wchar_t* defaultName, const wchar_t* ext,
                         const wchar_t* dialogName, int flags, resbuf* result);

// The variable SETVAR worked on last, kept by the host between runs, and
// the flag that tells SETVAR to take it without asking.
int hxedGetLastVar(OdString& name, bool& skip);
int hxedSetLastVar(const wchar_t* name, bool skip);

// The key of the system registry's dictionary of system-variable names (in
// name order, case ignored), registered by hxedInstallHostServices.
#define ODDB_SYSVARDICT L"ODDB_SYSVARDICT"
void hxedRegisterSysVarDictionary();

// Long listings: with page mode on, output is shown a page at a time (the
// console shows it all); hxedListCancelled answers true once the user
// ended the listing (the break key) and until page mode is switched off.
int hxedSetPrintfPageMode(bool on);
bool hxedPrintfPageMode();
bool hxedListCancelled();

// ---------------------------------------------------------------------------
// Display. The console draws nothing; each request is recorded so that
// tests can see what a command asked for (see HxEdDisplayLog.h).

// Modes: 1 redraw, 2 hide, 3 highlight, 4 unhighlight; entity null: the
// whole drawing.
int hxedRedraw(const ads_name entity, int mode);
int hxedGrDraw(const ads_point from, const ads_point to, int color, int highlight);
int hxedGrVecs(const resbuf* vectors, ads_matrix transform);
int hxedPostRegen();
int hxedPostRegenAll();
int hxedUpdateDisplay();
int hxedUpdateDisplayPause(bool pause);
bool hxedIsUpdateDisplayPaused();

// ---------------------------------------------------------------------------
// UCS and view

// The current UCS as a matrix (columns: X axis, Y axis, Z axis, origin).
bool hxedGetCurrentUCS(OdGeMatrix3d& ucs);
bool hxedSetCurrentUCS(const OdGeMatrix3d& ucs);
bool hxedRestorePreviousUCS();
// Converts a point or displacement between systems: RTSHORT 0 WCS, 1 UCS,
// 2 display (the view), 3 paper-space display; RTENAME the object's ECS;
// RT3DPOINT an extrusion direction's ECS.
int hxedTrans(const ads_point point, const resbuf* from, const resbuf* to, int displacement, ads_point result);
// The world point under a pixel of the notional screen (origin top left).
int hxedCoordFromPixelToWorld(int x, int y, ads_point result);

// ---------------------------------------------------------------------------
// Conversions of typed values in the drawing's units. The database helper
// library fills this table when it is loaded; until then the host reads
// the decimal, feet-and-inch and fraction forms itself.
struct HxDbHelperTable {
  int (*disToF)(const wchar_t* text, int unit, double* value);
  int (*angToF)(const wchar_t* text, int unit, double* value);
  int (*rToS)(double value, int unit, int precision, wchar_t* text, size_t size);
  int (*angToS)(double value, int unit, int precision, wchar_t* text, size_t size);
  // An object's data as a list of DXF groups (for selection filters); the
  // caller frees it with odutRelRb.
  resbuf* (*entGet)(const ads_name entity);
};
// Installs (or, with null, removes) the table; answers the previous one.
const HxDbHelperTable* hxedSetDbHelperTable(const HxDbHelperTable* table);
const HxDbHelperTable* hxedDbHelperTable();
// The host's own conversions (through the table when it is set).
int hxedDisToF(const wchar_t* text, int unit, double* value);
int hxedAngToF(const wchar_t* text, int unit, double* value);
int hxedRToS(double value, int unit, int precision, wchar_t* text, size_t size);
int hxedAngToS(double value, int unit, int precision, wchar_t* text, size_t size);

// ---------------------------------------------------------------------------
// Selection sets, named by two 32-bit words (the pool slot and a check
// word); a name that does not denote a live set is refused with RTERROR.
//
// hxedSSGet(mode, point1, point2, filter, result):
//   null or "" mode   interactive selection ("Select objects: ")
//   "_W" "_C" "_B"    window, crossing, box from point1 to point2 (UCS)
//   "_WP" "_CP" "_F"  window polygon, crossing polygon, fence: point1 is a
//                     resbuf chain of RTPOINT/RT3DPOINT items
//   "_A" or "_X"      every object of the current space, or the drawing
//   "_L" "_P" "I"     last object made, previous selection, pickfirst set
//   point only        the object picked at point1
// Mode codes of interactive selection, in any order: ":$" point1 is an
// array of two prompts (select, remove), ":S" one selection step only, "+."
// single object, ":E" everything in the pick box, ":D" duplicates, ":L"
// reject objects on locked layers, ":C" reject objects outside the current
// space, ":P" reject viewports, ":K" keywords in point2 reach the keyword
// callback, ":?" other input reaches the other-input callback, ":N" nested
// pick records, ":U" subentities, ":R" the reference-edit working set;
// "-X" suffixes are accepted and ignored.
// Answers: RTNORM with a set of at least one object; RTCAN; RTERROR with
// ERRNO 0 when nothing was found; and for an empty answer with nothing
// selected: RTNONE (ERRNO 52) — or, in single-step mode (":S"), RTERROR with
// ERRNO 52. Filters (resbuf group codes with the -4 operators) apply to
// every mode.
int hxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result);
int hxedSSFree(const ads_name set);
// Adds an object to a set; with set null a new set is made (with the
// object, or empty when entity is null too).
int hxedSSAdd(const ads_name entity, const ads_name set, ads_name result);
int hxedSSDel(const ads_name entity, const ads_name set);
int hxedSSMemb(const ads_name entity, const ads_name set);
int hxedSSName(const ads_name set, OdInt32 index, ads_name entity);
int hxedSSLength(const ads_name set, OdInt32* length);
int hxedSSLength(const ads_name set, long* length);
// How the object at index was selected, as a list: (method name point...)
// with method 0 none, 1 pick (a point follows), 2 window, 3 crossing, 4
// fence; windows and crossings add a polygon (-1 and its corner points).
int hxedSSNameX(resbuf** result, const ads_name set, OdInt32 index, OdInt32 flags = 0);
// The gripped and pickfirst sets (each a list of one RTPICKS item, or null).
int hxedSSGetFirst(resbuf** gripSet, resbuf** pickSet);
// Sets the pickfirst set (null: clears it).
int hxedSSSetFirst(const ads_name pickSet, const ads_name unused);
// The "previous" selection set for the next "P" answer.
int hxedSSSetPrevious(const ads_name set);
// The objects of the selection made last.
int hxedGetCurrentSelectionSet(OdDbObjectIdArray& ids);
// Callbacks for keywords (with ":K") and other input (with ":?") while a
// selection runs: they answer a new result buffer (owned by the host): a
// RTPICKS item adds a set, RTENAME adds an object, RTCAN cancels, a buffer
// of type RTENAME without a value or of type RTERROR ends the selection
// with RTERROR and ERRNO 2; null means the input was handled and the
// selection goes on.
typedef resbuf* (*HxSSCallback)(const wchar_t* input);
int hxedSSSetKwordCallbackPtr(HxSSCallback callback);
int hxedSSGetKwordCallbackPtr(HxSSCallback* callback);
int hxedSSSetOtherCallbackPtr(HxSSCallback callback);
int hxedSSGetOtherCallbackPtr(HxSSCallback* callback);

// ---------------------------------------------------------------------------
// View changes: each sets VIEWCTR and VIEWSIZE of the notional screen and
// keeps the previous view for hxedZoomPrevious. RTNORM, or RTERROR for a
// degenerate request (an empty window, a drawing without objects for the
// extents).
int hxedZoomWindow(const ads_point corner1, const ads_point corner2);
int hxedZoomCenter(const ads_point centre, double height);
int hxedZoomScale(double factor);
int hxedZoomExtents();
int hxedZoomAll();
int hxedZoomPrevious();

// The module loader: loads or unloads a module by file name ("x.dll",
// "x.hxm", a path), saying on the command line why it could not; the
// file names of the loaded modules as a list of RTSTR buffers the caller
// releases with odutRelRb (null when none is loaded).
int hxedArxLoad(const wchar_t* fileName);
int hxedArxUnload(const wchar_t* fileName);
resbuf* hxedArxLoaded();
// Other host services.
// Whether a command may show a dialog now: not while a script, LISP or
// code runs it (commands then take their command-line form).
bool hxedIsDialogInteractive();
// Opens the host's help at a topic (null: its contents). The console has
// no help viewer: it says so and answers RTERROR.
int hxedFunHelp(const wchar_t* helpFile, const wchar_t* topic, int command);
// Dialogs in the console are answered by the host; nothing to set up.
int hxedInitDialog(int useDialog);
// The host's text for a result code.
OdString hxadErrorStatusText(int result);
// The host application's automation object; null in the console until the
// automation server provides one.
void* hxedGetIDispatch(bool addRef);
// Around work in the active view: keeps the viewport lock state as it was.
class HxEdAutoSwichLockViewport {
 public:
  HxEdAutoSwichLockViewport() = default;
  ~HxEdAutoSwichLockViewport() = default;
  HxEdAutoSwichLockViewport(const HxEdAutoSwichLockViewport&) = delete;
  HxEdAutoSwichLockViewport& operator=(const HxEdAutoSwichLockViewport&) = delete;
};
