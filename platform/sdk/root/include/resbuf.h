// The host's linked list of typed values (result buffers) and the SDK's
// helpers that build, copy and free them.
#pragma once

#include "OdaCommon.h"

typedef double ads_real;
typedef ads_real ads_point[3];
typedef OdInt32 ads_name[2];
typedef ads_real ads_matrix[4][4];
typedef ads_real* ads_pointp;
typedef OdInt32* ads_namep;

// Host status codes.
enum {
  RTNORM = 5100,     // normal completion
  RTNONE = 5000,     // empty answer / no value
  RTERROR = -5001,   // error
  RTCAN = -5002,     // cancelled
  RTREJ = -5003,     // rejected
  RTFAIL = -5004,    // link failure
  RTKWORD = -5005,   // a keyword (or arbitrary input) was given
  RTINPUTTRUNCATED = -5008
};

// Result-type codes of values exchanged between modules.
enum {
  RTREAL = 5001,     // double
  RTPOINT = 5002,    // 2D point
  RTSHORT = 5003,    // 16-bit integer
  RTANG = 5004,      // angle in radians
  RTSTR = 5005,      // string
  RTENAME = 5006,    // entity name
  RTPICKS = 5007,    // selection-set name
  RTORINT = 5008,    // orientation
  RT3DPOINT = 5009,  // 3D point
  RTLONG = 5010,     // 32-bit integer
  RTVOID = 5014,     // blank symbol
  RTLB = 5016,       // list begin
  RTLE = 5017,       // list end
  RTDOTE = 5018,     // dotted pair
  RTNIL = 5019,      // nil
  RTDXF0 = 5020,     // group 0 in a DXF list (odutBuildList cannot take 0)
  RTT = 5021,        // T atom
  RTRESBUF = 5023,   // a resbuf
  RTMODELESS = 5027, // interrupted by a modeless dialog
  RTLONG_PTR = 5030, // pointer-sized integer
  RTINT64 = 5031     // 64-bit integer
};

struct ads_binary {
  OdInt16 clen;
  char* buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  OdInt16 rint;
  wchar_t* rstring;
  OdInt32 rlname[2];
  OdInt32 rlong;
  OdInt64 mnInt64;
  OdIntPtr mnLongPtr;
  ads_binary rbinary;
  unsigned char ihandle[8];
};

struct resbuf {
  resbuf* rbnext;
  OdInt16 restype;
  ads_u_val resval;
};

// Kind of value a result-buffer type code (result type or DXF group code)
// carries.
enum OdResBufValueKind {
  kRbNone,
  kRbReal,
  kRbPoint,    // three doubles (2D points have z = 0)
  kRbInt16,
  kRbInt32,
  kRbInt64,
  kRbString,   // owned wide string
  kRbName,     // entity or selection-set name
  kRbBinary,   // owned bytes
  kRbHandle,   // handle text or bytes
  kRbBool
};
OdResBufValueKind odutRbValueKind(int restype);

// Allocation. A new buffer is zeroed; its next pointer is null.
resbuf* odutNewRb(int restype);
// Frees a whole chain, with the strings and binary data it owns.
void odutRelRb(resbuf* rb);
// Copies the value of src into dest (deep for strings and binary data).
int odutCopyRb(resbuf* dest, const resbuf* src);
// Deep copy of a whole chain.
resbuf* odutDupOdRbChain(const resbuf* rb);
resbuf* odutDupAcRbChain(const resbuf* rb);

// Strings and buffers owned by result buffers.
wchar_t* odutNewString(const wchar_t* s);
int odutNewString(const wchar_t* s, wchar_t** pDest);
void odutDelString(wchar_t* s);
void odutUpdString(const wchar_t* s, wchar_t** pDest);
void* odutNewBuffer(size_t bytes);
void odutDelBuffer(void* p);

// Builds a chain from (type, value) pairs ended by 0: RTREAL/RTANG/RTORINT
// and real group codes take a double, RTPOINT/RT3DPOINT and point group codes
// a double*, RTSHORT and 16-bit group codes an int, RTLONG an int32,
// RTSTR and string group codes a const wchar_t*, RTENAME/RTPICKS an
// ads_name, RTLB/RTLE/RTDOTE/RTNIL/RTT/RTVOID nothing. Null when a type
// cannot be built.
resbuf* odutBuildList(int restype, ...);
// Same as odutBuildList; kept for the host's spelling.
resbuf* odutNewRbList(int restype, ...);

// Length of a chain.
int odutRbLength(const resbuf* rb);
