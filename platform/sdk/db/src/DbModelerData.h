// What a region, 3D solid or body holds of the modeller: the body, and the
// ACIS data as the drawing file held it. The data as read stays the truth
// until the body changes, so an unchanged entity is written back as it was
// read. Only the database's own sources include this header.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DbEnums.h"
#include "MdAcis.h"
#include "MdBody.h"
#include "OdResult.h"

struct OdDbModelerData {
  enum Source {
    kNone,  // no data: a null entity
    kSat,   // SAT lines as read (groups 1 and 3 of the file)
    kSab,   // SAB bytes as read (the ACDSDATA section)
    kBody   // the body made or changed here
  };
  OdMdBody::Kind kind = OdMdBody::kEmpty;
  Source source = kNone;
  std::vector<std::pair<int, std::string>> satGroups;  // still in the file's character code
  std::vector<std::uint8_t> sab;
  int formatVersion = 1;  // group 70
  std::string guid;       // group 2 from release 2013
  int dsFlag = -1;        // group 290 from release 2013, as read (-1: none read)
  // The record of the ACDSDATA section the data came in, as read, and its
  // place among the records of the section.
  std::vector<std::pair<int, std::string>> dsRecord;
  std::string dsHandle;
  int dsOrder = -1;

  // The body the data maps to (lazily).
  const OdMdBody& body() const;
  bool complete() const;
  void setBody(const OdMdBody& b);
  void clear();
  // The body is mapped again from the data when next asked.
  void remap() {
    m_body = OdMdBody();
    m_mapped = false;
    m_complete = true;
  }

  // The data in the forms of the file.
  OdResult satLines(std::vector<std::string>& lines) const;  // plain text, one record a line
  OdResult sabBytes(std::vector<std::uint8_t>& bytes) const;
  // The record model of the data, from whatever form is the truth.
  OdResult acisData(OdMdAcisData& data, bool forBinary) const;

  // Groups 1 and 3 of a SAT text in the file's character code.
  static void encodeSatGroups(const std::vector<std::string>& lines, std::vector<std::pair<int, std::string>>& groups);

 private:
  mutable OdMdBody m_body;
  mutable bool m_mapped = false;
  mutable bool m_complete = true;
};

namespace oddb {
struct RawGroup;
}
class OdDbDatabase;

// ---- hooks of the DXF filer -------------------------------------------------------
// After a drawing is read: hands the ACDSDATA section's modeller records to
// the entities they belong to (by handle).
void oddbModelerReadDsData(OdDbDatabase* pDb, const std::vector<oddb::RawGroup>& section);
// For a save in the version: the groups of the whole ACDSDATA section (no
// SECTION/ENDSEC), or false when none is to be written. asRead is the
// section as read, or null.
// A new identifier of modeller data (group 2 from release 2013).
std::string oddbNewModelerGuid();
bool oddbModelerWriteDsData(const OdDbDatabase* pDb, OdDb::DwgVersion version,
                            const std::vector<oddb::RawGroup>* asRead, std::vector<oddb::RawGroup>& out);
