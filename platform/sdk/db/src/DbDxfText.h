// The DXF text format: parsing a file into groups, the filer that reads an
// object's groups, and the filer that writes groups as text.
#pragma once

#include <string>
#include <vector>

#include "DbFiler.h"

namespace oddb {

struct DxfGroup {
  int code;
  OdUInt32 line;  // line of the group code, from 1
  const char* ptr;
  OdUInt32 len;
};

// Splits DXF text into groups. False with a message for text that is not
// DXF (bad group code, odd number of lines).
bool parseDxfGroups(const char* data, size_t size, std::vector<DxfGroup>& groups, std::string& error);

// Text of a group value: code page bytes of old files become wide
// characters; \U+XXXX escapes are decoded.
OdString decodeDxfString(const char* p, size_t len, bool utf8, const std::string& codepage);

class DxfTextReader : public OdDbDxfFiler {
 public:
  DxfTextReader(OdDbDatabase* db, const std::vector<DxfGroup>& groups, size_t begin, size_t end,
                OdDb::DwgVersion version, bool utf8, const std::string& codepage)
      : m_db(db), m_groups(groups), m_begin(begin), m_end(end), m_pos(begin), m_version(version), m_utf8(utf8),
        m_codepage(codepage) {}
  void addRef() override {}
  void release() override {}

  OdDb::FilerType filerType() const override { return OdDb::kFileFiler; }
  OdDbDatabase* database() const override { return m_db; }
  OdDb::DwgVersion dwgVersion(OdDb::MaintReleaseVer* m = nullptr) const override {
    if (m) *m = OdDb::kMReleaseCurrent;
    return m_version;
  }

  void seek(OdInt64 offset, OdDb::FilerSeekType type) override;
  OdUInt64 tell() const override { return m_pos - m_begin; }
  bool atEOF() override;
  bool atEndOfObject() override { return m_pos >= m_end; }
  bool atExtendedData() override;
  bool atSubclassData(const OdString& name) override;
  int nextItem() override;
  void pushBackItem() override;

  void rdString(OdString& value) override;
  bool rdBool() override { return parseInt() != 0; }
  OdInt8 rdInt8() override { return OdInt8(parseInt()); }
  OdUInt8 rdUInt8() override { return OdUInt8(parseInt()); }
  OdInt16 rdInt16() override { return OdInt16(parseInt()); }
  OdUInt16 rdUInt16() override { return OdUInt16(parseInt()); }
  OdInt32 rdInt32() override { return OdInt32(parseInt()); }
  OdUInt32 rdUInt32() override { return OdUInt32(parseInt()); }
  OdInt64 rdInt64() override { return parseInt(); }
  OdUInt64 rdUInt64() override { return OdUInt64(parseInt()); }
  OdDbHandle rdHandle() override;
  OdDbObjectId rdObjectId() override;
  double rdAngle() override;
  double rdDouble() override { return parseDouble(m_cur); }
  void rdPoint2d(OdGePoint2d& value) override;
  void rdVector2d(OdGeVector2d& value) override;
  void rdPoint3d(OdGePoint3d& value) override;
  void rdVector3d(OdGeVector3d& value) override;
  void rdScale3d(OdGeScale3d& value) override;
  void rdBinaryChunk(OdBinaryData& value) override;

  // First problem met while reading values (bad numbers), with its line.
  const std::string& valueError() const { return m_valueError; }

 private:
  OdDbDatabase* m_db;
  const std::vector<DxfGroup>& m_groups;
  size_t m_begin, m_end, m_pos;
  size_t m_cur = size_t(-1);
  OdDb::DwgVersion m_version;
  bool m_utf8;
  std::string m_codepage;
  std::string m_valueError;
  OdInt64 parseInt();
  double parseDouble(size_t index);
  // Reads the coordinate groups that follow an x group.
  void readCoords(double* xyz, int count);
};

class DxfTextWriter : public OdDbDxfFiler {
 public:
  DxfTextWriter(OdDbDatabase* db, std::string& out, OdDb::DwgVersion version) : m_db(db), m_out(out), m_version(version) {}
  // Objects written that are not in the database (made for the version
  // written) get handles from this seed.
  void setTemporaryHandleSeed(OdUInt64* seed) { m_tempSeed = seed; }
  void addRef() override {}
  void release() override {}

  OdDb::FilerType filerType() const override { return OdDb::kFileFiler; }
  OdDbDatabase* database() const override { return m_db; }
  OdDb::DwgVersion dwgVersion(OdDb::MaintReleaseVer* m = nullptr) const override {
    if (m) *m = OdDb::kMReleaseCurrent;
    return m_version;
  }
  void writeXDataStart() override {}

  void wrName(int code, const OdString& v) override { wrString(code, v); }
  void wrString(int code, const OdString& v) override;
  void wrBool(int code, bool v) override { writeInt(code, v ? 1 : 0); }
  void wrInt8(int code, OdInt8 v) override { writeInt(code, v); }
  void wrUInt8(int code, OdUInt8 v) override { writeInt(code, v); }
  void wrInt16(int code, OdInt16 v) override { writeInt(code, v); }
  void wrUInt16(int code, OdUInt16 v) override { writeInt(code, v); }
  void wrInt32(int code, OdInt32 v) override { writeInt(code, v); }
  void wrUInt32(int code, OdUInt32 v) override { writeInt(code, OdInt64(v)); }
  void wrInt64(int code, OdInt64 v) override { writeInt(code, v); }
  void wrUInt64(int code, OdUInt64 v) override { writeInt(code, OdInt64(v)); }
  void wrHandle(int code, OdDbHandle v) override;
  void wrObjectId(int code, OdDbObjectId v) override;
  void wrAngle(int code, double v, int prec = kDfltPrec) override;
  void wrDouble(int code, double v, int prec = kDfltPrec) override;
  void wrPoint2d(int code, const OdGePoint2d& v, int prec = kDfltPrec) override;
  void wrVector2d(int code, const OdGeVector2d& v, int prec = kDfltPrec) override;
  void wrPoint3d(int code, const OdGePoint3d& v, int prec = kDfltPrec) override;
  void wrVector3d(int code, const OdGeVector3d& v, int prec = kDfltPrec) override;
  void wrScale3d(int code, const OdGeScale3d& v, int prec = kDfltPrec) override;
  void wrBinaryChunk(int code, const OdBinaryData& v) override { wrBinaryChunk(code, v.asArrayPtr(), v.size()); }
  void wrBinaryChunk(int code, const OdUInt8* p, OdUInt32 n) override;

  OdResult writeString(int code, const OdString& v) override { wrString(code, v); return eOk; }
  OdResult writeInt16(int code, OdInt16 v) override { writeInt(code, v); return eOk; }
  OdResult writeInt32(int code, OdInt32 v) override { writeInt(code, v); return eOk; }
  OdResult writeDouble(int code, double v, int) override { wrDouble(code, v); return eOk; }

  // Raw text of a group (already in the file's encoding).
  void writeRaw(int code, const std::string& value);
  void writeCode(int code);
  void writeInt(int code, OdInt64 v);

 private:
  OdDbDatabase* m_db;
  std::string& m_out;
  OdUInt64* m_tempSeed = nullptr;
  OdDb::DwgVersion m_version;
};

// Version codes of the drawing format ("AC1032") and back.
const char* dxfVersionString(OdDb::DwgVersion v);
OdDb::DwgVersion dxfVersionFromString(const std::string& s);

}  // namespace oddb
