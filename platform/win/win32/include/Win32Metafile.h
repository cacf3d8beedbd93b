// Enhanced metafiles: a metafile is its records as the platform lays them
// out (each record a 32-bit type and a 32-bit size, then its data, little
// endian), kept in memory. Metafiles are made from their bytes or written
// record by record (HxEmfWriter), enumerated record by record, and the
// records that make, select and delete pens, brushes and fonts or set the
// text colour are played into a device context; the drawing records are
// left to the enumerating code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Win32Gdi.h"
#include "Win32Types.h"

#define EMR_HEADER 1
#define EMR_POLYBEZIER 2
#define EMR_POLYGON 3
#define EMR_POLYLINE 4
#define EMR_POLYBEZIERTO 5
#define EMR_POLYLINETO 6
#define EMR_POLYPOLYLINE 7
#define EMR_POLYPOLYGON 8
#define EMR_SETWINDOWEXTEX 9
#define EMR_EOF 14
#define EMR_SETTEXTCOLOR 24
#define EMR_MOVETOEX 27
#define EMR_MODIFYWORLDTRANSFORM 36
#define EMR_SELECTOBJECT 37
#define EMR_CREATEPEN 38
#define EMR_CREATEBRUSHINDIRECT 39
#define EMR_DELETEOBJECT 40
#define EMR_ANGLEARC 41
#define EMR_ELLIPSE 42
#define EMR_RECTANGLE 43
#define EMR_ROUNDRECT 44
#define EMR_ARC 45
#define EMR_CHORD 46
#define EMR_PIE 47
#define EMR_LINETO 54
#define EMR_ARCTO 55
#define EMR_POLYDRAW 56
#define EMR_BEGINPATH 59
#define EMR_ENDPATH 60
#define EMR_FILLPATH 62
#define EMR_STROKEANDFILLPATH 63
#define EMR_STROKEPATH 64
#define EMR_SELECTCLIPPATH 67
#define EMR_STRETCHDIBITS 81
#define EMR_EXTCREATEFONTINDIRECTW 82
#define EMR_EXTTEXTOUTA 83
#define EMR_EXTTEXTOUTW 84
#define EMR_POLYBEZIER16 85
#define EMR_POLYGON16 86
#define EMR_POLYLINE16 87
#define EMR_POLYBEZIERTO16 88
#define EMR_POLYLINETO16 89
#define EMR_POLYPOLYLINE16 90
#define EMR_POLYPOLYGON16 91
#define EMR_POLYDRAW16 92
#define EMR_EXTCREATEPEN 95

#define MWT_IDENTITY 1
#define MWT_LEFTMULTIPLY 2
#define MWT_RIGHTMULTIPLY 3

#define ENHMETA_SIGNATURE 0x464D4520
#define ENHMETA_STOCK_OBJECT 0x80000000

// A record as enumeration hands it over: its type, its size in bytes and
// its data (the record is nSize bytes long from iType on).
struct ENHMETARECORD {
  DWORD iType;
  DWORD nSize;
  DWORD dParm[1];
};
typedef ENHMETARECORD* LPENHMETARECORD;

struct HANDLETABLE {
  HGDIOBJ objectHandle[1];
};
typedef HANDLETABLE* LPHANDLETABLE;

typedef int (*ENHMFENUMPROC)(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int handles, LPARAM data);

// A metafile from its bytes: null unless they start with a header record
// (signature " EMF"), every record's size is a multiple of 4 within the
// data, and the last record is EMR_EOF.
HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data);
// Copies the bytes (all of them when buffer is null: the size needed).
UINT GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* buffer);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
// Calls proc for every record in order, with a handle table of as many
// entries as the header names; FALSE when proc answers 0 or the metafile
// is not one. Objects the records made and left in the table are deleted
// at the end.
BOOL EnumEnhMetaFile(HDC dc, HENHMETAFILE metafile, ENHMFENUMPROC proc, LPVOID data, const RECT* rect);
// Plays the object records (pens, brushes, fonts: made, selected, deleted)
// and the text colour into the context; other records change nothing and
// answer TRUE.
BOOL PlayEnhMetaFileRecord(HDC dc, LPHANDLETABLE table, const ENHMETARECORD* record, UINT handles);

// Writes a metafile record by record: the header and the end record are
// added by finish().
class HxEmfWriter {
 public:
  // A record of that type with the data (padded to a multiple of 4).
  void record(DWORD type, const std::vector<BYTE>& data);
  void setHandles(WORD handles) { m_handles = handles; }
  std::vector<BYTE> finish() const;

  // Data of the common records.
  static void put32(std::vector<BYTE>& out, uint32_t v);
  static void putFloat(std::vector<BYTE>& out, float v);
  void polyline(DWORD type, const std::vector<POINT>& points);  // 2 to 6: 32-bit points
  void polyline16(DWORD type, const std::vector<POINT>& points);  // 85 to 89: 16-bit points
  void polyPolyline(DWORD type, const std::vector<std::vector<POINT>>& figures);  // 7, 8
  void point(DWORD type, LONG x, LONG y);                                         // 27, 54, 9
  void empty(DWORD type);                                                         // 59, 60, 62...
  void createPen(DWORD index, UINT style, COLORREF color);
  void createBrush(DWORD index, UINT style, COLORREF color);
  void createFont(DWORD index, LONG height, LONG weight, BYTE italic, LONG orientation, const std::wstring& face);
  void selectObject(DWORD index);
  void textOutW(LONG x, LONG y, const std::wstring& text);
  void textOutA(LONG x, LONG y, const std::string& text);
  void modifyWorldTransform(const float m[6], DWORD mode);

 private:
  std::vector<BYTE> m_records;
  DWORD m_count = 0;
  WORD m_handles = 1;
};
