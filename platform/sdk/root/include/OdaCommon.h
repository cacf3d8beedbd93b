// Basic types shared by every library of the drawings SDK stand-in.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int8_t OdInt8;
typedef uint8_t OdUInt8;
typedef int16_t OdInt16;
typedef uint16_t OdUInt16;
typedef int32_t OdInt32;
typedef uint32_t OdUInt32;
typedef int64_t OdInt64;
typedef uint64_t OdUInt64;
typedef wchar_t OdChar;
typedef OdUInt8 OdUInt8Array_t;
typedef intptr_t OdIntPtr;
typedef uintptr_t OdUIntPtr;
typedef double OdDouble;

#ifndef ODA_ASSERT
#define ODA_ASSERT(x) ((void)0)
#endif

#define ODRX_ABSTRACT
#define ODRX_SEALED final
#define TOOLKIT_EXPORT __attribute__((visibility("default")))
#define FIRSTDLL_EXPORT TOOLKIT_EXPORT

// Maximum path length of the Windows API the system was written against.
#ifndef _MAX_PATH
#define _MAX_PATH 260
#endif

template <class T>
inline T odmax(T a, T b) { return a < b ? b : a; }
template <class T>
inline T odmin(T a, T b) { return a < b ? a : b; }
