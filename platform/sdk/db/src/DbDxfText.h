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

// Reads DXF text one record at a time: a 0 group and the groups that follow
// it up to the next 0 group (the text before the first 0 group, if any, is
// a record too). The groups point into the reader's text and stay valid
// until the next record is read. Nothing after a "0 EOF" record is read, so
// whatever trails it does not matter. A file is read through a window that
// moves along it, so that memory does not grow with the file.
class DxfRecordReader {
 public:
  // Text held in memory by the caller.
  DxfRecordReader(const char* data, size_t size);
  // An open file, read from its start (the descriptor stays the caller's)
  // through a window of at first window bytes.
  explicit DxfRecordReader(int fd, size_t window = size_t(1) << 20);
  // The next record; false at the end of the text or on an error (then
  // error() says what and where).
  bool next(std::vector<DxfGroup>& record);
  const std::string& error() const { return m_error; }
  // Where the next record starts, to come back to it with seek.
  struct Position {
    size_t offset;
    OdUInt32 line;
  };
  Position position() const;
  void seek(const Position& p);
  // The size of the whole text.
  size_t totalSize() const { return m_total; }
  // Whether the whole text holds non-ASCII bytes, all in valid UTF-8.
  bool looksLikeUtf8() const;

 private:
  const char* m_data;   // the window
  size_t m_size;        // bytes in the window
  size_t m_pos;         // in the window
  size_t m_base = 0;    // offset of the window in the text
  size_t m_total;
  int m_fd = -1;
  bool m_textEnd;       // the window reaches the end of the text
  std::vector<char> m_buf;
  size_t m_recStart = 0;  // in the window: the current record's first byte
  OdUInt32 m_line = 1;
  DxfGroup m_pending{};
  size_t m_pendingOffset = 0;  // in the text
  size_t m_lastGroupStart = 0;  // in the text
  bool m_hasPending = false;
  bool m_atEof = false;
  std::string m_error;
  // One group; false at the end (or on an error).
  bool readGroup(DxfGroup& g, std::vector<DxfGroup>* record);
  // The end of the line starting at from (the window moves on and grows as
  // needed; the groups of record are moved with it); null when the text ends
  // first.
  const char* lineEnd(size_t& from, std::vector<DxfGroup>* record);
  // Reads more of the file into the window; false at its end.
  bool refill(std::vector<DxfGroup>* record);
};

// Whether text holds non-ASCII bytes, all of them in valid UTF-8 sequences.
bool looksLikeUtf8(const char* p, size_t n);

// Text of a group value: code page bytes of old files become wide
// characters; \U+XXXX escapes are decoded when escapes is set (files before
// release 2007 spell the characters outside their code page so; later
// files are UTF-8, and what looks like an escape there is kept as written).
OdString decodeDxfString(const char* p, size_t len, bool utf8, const std::string& codepage, bool escapes = true);
// Decodes the \U+XXXX escapes that start in [from, to) of w (a pair of
// escaped UTF-16 surrogates gives one character).
void decodeDxfEscapes(std::wstring& w, size_t from = 0, size_t to = std::wstring::npos);
// Whether a filer decodes escapes in the texts it reads (so that an escape
// split across two groups of one text is decoded once they are joined).
bool dxfFilerDecodesEscapes(OdDbDxfFiler* filer);

class DxfTextReader : public OdDbDxfFiler {
 public:
  DxfTextReader(OdDbDatabase* db, const std::vector<DxfGroup>& groups, size_t begin, size_t end,
                OdDb::DwgVersion version, bool utf8, const std::string& codepage)
      : m_db(db), m_groups(groups), m_version(version), m_utf8(utf8), m_codepage(&codepage) {
    reset(begin, end, version, false);
  }
  // Points the reader at the groups [begin, end) of its group list (which
  // may have been refilled since). In flat mode the subclass markers are
  // not followed: every class level reads the object's groups by their
  // codes, skipping what a level before it has taken.
  void reset(size_t begin, size_t end, OdDb::DwgVersion version, bool flat);
  // Texts are UTF-8 (else in the code page given at construction); whether
  // \U+XXXX escapes in them are decoded.
  void setEncoding(bool utf8, bool escapes) {
    m_utf8 = utf8;
    m_escapes = escapes;
  }
  bool decodesEscapes() const { return m_escapes; }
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
  // After a read with the markers followed: whether data follows a marker
  // that no class level asked for (so that it was passed over).
  bool passedOverData() const;

 private:
  enum : OdUInt8 { kTaken = 1, kUsed = 2 };
  OdDbDatabase* m_db;
  const std::vector<DxfGroup>& m_groups;
  size_t m_begin = 0, m_end = 0, m_pos = 0;
  size_t m_cur = size_t(-1);
  OdDb::DwgVersion m_version;
  bool m_utf8;
  bool m_escapes = true;
  const std::string* m_codepage;
  std::string m_valueError;
  bool m_flat = false;
  bool m_flatLevels = false;  // a class level has started (flat mode)
  // Per group of the object: marker taken by a level, value used (flat).
  std::vector<OdUInt8> m_state;
  OdInt64 parseInt();
  double parseDouble(size_t index);
  // Reads the coordinate groups that follow an x group.
  void readCoords(double* xyz, int count);
  void markUsed(size_t index) {
    if (m_flat && index >= m_begin && index < m_end) m_state[index - m_begin] |= kUsed;
  }
  // Flat mode: moves past markers and groups an earlier level used.
  void skipFlat() {
    while (m_pos < m_end && m_groups[m_pos].code != 1001 && m_groups[m_pos].code != -3 &&
           (m_groups[m_pos].code == 100 || (m_state[m_pos - m_begin] & kUsed) != 0))
      ++m_pos;
  }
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
