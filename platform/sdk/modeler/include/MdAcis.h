// ACIS data as drawing files hold it: the text form (SAT) and the binary
// form (SAB), read into one record model and written from it, and mapped
// to modeller bodies and back.
//
// The record model keeps every record as read, whether the modeller maps
// it or not, so data converted between the two forms keeps its content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MdBody.h"
#include "OdResult.h"

// One value of a record.
struct OdMdAcisToken {
  enum Kind : std::uint8_t {
    kPointer,   // $n: index of another record, -1 for none
    kNumber,    // a number of the text form (integer or real by context)
    kInt,       // binary integer
    kDouble,    // binary real
    kWord,      // a keyword of the text form (forward, I, no_rotate...)
    kTrue,      // binary logical
    kFalse,
    kEnum,      // binary enumeration value
    kString,    // @n text
    kLiteral,   // binary long string (the text form writes it as it is)
    kIdent,     // binary identifier inside a record (subtype names)
    kPosition,  // binary point
    kVector,    // binary direction
    kVector2,   // binary 2D vector
    kOpen,      // {
    kClose,     // }
    kChar,      // binary byte
    kShort,     // binary 16-bit integer
    kFloat      // binary 32-bit real
  };
  Kind kind = kNumber;
  std::int64_t i = 0;       // pointers, integers, logicals
  double v[3] = {0, 0, 0};  // reals, points, vectors
  std::string s;            // strings, words, the text of a number

  static OdMdAcisToken pointer(std::int64_t index);
  static OdMdAcisToken number(double value);
  static OdMdAcisToken integer(std::int64_t value);
  static OdMdAcisToken word(const std::string& w);
  static OdMdAcisToken string(const std::string& text);
  static OdMdAcisToken position(double x, double y, double z);
  static OdMdAcisToken vector(double x, double y, double z);
  bool isNumeric() const { return kind == kNumber || kind == kInt || kind == kDouble || kind == kShort || kind == kChar || kind == kFloat; }
  double real() const { return kind == kInt || kind == kShort || kind == kChar ? double(i) : v[0]; }
};

struct OdMdAcisRecord {
  std::string type;  // e.g. "torus-surface"
  std::vector<OdMdAcisToken> tokens;
};

struct OdMdAcisData {
  int version = 700;     // 700 for ACIS 7.0
  int numRecords = 0;    // as the header says (0: not counted)
  int numBodies = 1;
  int flags = 0;
  std::string product = "Hx ACIS Builder";
  std::string acisVersion = "ACIS 7.00 NT";
  std::string date;
  double unitsScale = 1.0, resabs = 1e-6, resnor = 1e-10;
  std::vector<OdMdAcisRecord> records;
  std::string endMarker = "End-of-ACIS-data";
  // The binary form's signature: "ACIS BinaryFile" or "ASM BinaryFile4".
  std::string binarySignature = "ACIS BinaryFile";
};

// Reads the text form (records end with '#', strings are @n text). A
// malformed file gives eInvalidInput and the reason.
OdResult odmdReadSat(const std::string& text, OdMdAcisData& data, std::string* error = nullptr);
// Reads the binary form.
OdResult odmdReadSab(const std::uint8_t* bytes, std::size_t size, OdMdAcisData& data, std::string* error = nullptr);
// The text form, one line per record after the three header lines.
std::vector<std::string> odmdWriteSat(const OdMdAcisData& data);
std::vector<std::uint8_t> odmdWriteSab(const OdMdAcisData& data);

// The bodies of the data, in the order of their body records, each of the
// kind given (kEmpty: found from the shape). complete is false when some
// record could not be mapped (the body then holds what could).
OdResult odmdBodiesFromAcis(const OdMdAcisData& data, OdMdBody::Kind kind, std::vector<OdMdBody>& bodies,
                            bool& complete);
// The records of the bodies in the version 7.0 layout.
OdResult odmdAcisFromBodies(const std::vector<OdMdBody>& bodies, OdMdAcisData& data);

// The character code drawing files use for SAT lines (each printable
// character c but the space becomes 159 - c, an 'A' becomes "^ "), and
// back. Decoding passes anything it cannot decode through unchanged.
std::string odmdEncodeSatLine(const std::string& line);
std::string odmdDecodeSatLine(const std::string& line);

// The body in the kernel's own binary form, for copies and undo within a
// session, and back.
std::vector<std::uint8_t> odmdBodyToNative(const OdMdBody& body);
OdResult odmdBodyFromNative(const std::uint8_t* bytes, std::size_t size, OdMdBody::Kind kind, OdMdBody& body);
