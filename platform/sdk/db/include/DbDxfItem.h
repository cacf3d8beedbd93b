// A typed DXF group (code and value) held in memory: the storage of
// extended data, extended records, objects of unknown classes, and the
// filed images of undo and copying.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "OdString.h"

struct OdDbDxfItem {
  enum Kind : OdUInt8 { kNone, kString, kReal, kPoint, kInt, kBool, kHandle, kId, kBinary };
  int code = 0;
  Kind kind = kNone;
  OdInt64 i = 0;          // integers and booleans; handles
  double d[3] = {0, 0, 0};  // reals and points
  OdString s;             // texts
  OdDbObjectId id;        // object references
  std::vector<OdUInt8> bin;

  static OdDbDxfItem str(int code, const OdString& v) { OdDbDxfItem it; it.code = code; it.kind = kString; it.s = v; return it; }
  static OdDbDxfItem real(int code, double v) { OdDbDxfItem it; it.code = code; it.kind = kReal; it.d[0] = v; return it; }
  static OdDbDxfItem point(int code, double x, double y, double z) {
    OdDbDxfItem it; it.code = code; it.kind = kPoint; it.d[0] = x; it.d[1] = y; it.d[2] = z; return it;
  }
  static OdDbDxfItem integer(int code, OdInt64 v) { OdDbDxfItem it; it.code = code; it.kind = kInt; it.i = v; return it; }
  static OdDbDxfItem boolean(int code, bool v) { OdDbDxfItem it; it.code = code; it.kind = kBool; it.i = v ? 1 : 0; return it; }
  static OdDbDxfItem handle(int code, OdUInt64 v) { OdDbDxfItem it; it.code = code; it.kind = kHandle; it.i = OdInt64(v); return it; }
  static OdDbDxfItem objectId(int code, const OdDbObjectId& v) { OdDbDxfItem it; it.code = code; it.kind = kId; it.id = v; return it; }
  bool operator==(const OdDbDxfItem& o) const;
};
typedef std::vector<OdDbDxfItem> OdDbDxfItemArray;

// The kind of value the group code carries in DXF data.
OdDbDxfItem::Kind oddbDxfItemKind(int groupCode);
