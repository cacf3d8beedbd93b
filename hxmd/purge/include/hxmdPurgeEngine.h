// The purge engine: finds the named objects of a drawing that nothing
// uses, the zero-length curves and the empty texts, and erases them on
// request. The engine chooses the candidates of each kind; the database
// says which of them nothing references. One engine serves one purge run
// (the PURGE dialog, a -PURGE command, a purgeAll call).
#pragma once

#include "DbObjectId.h"
#include "OdArray.h"
#include "OdString.h"

class OdDbDatabase;

// Kind indices of purged items.
enum HxadPurgeKind {
  kPurgeZeroLength = 0,
  kPurgeEmptyText = 1,
  kPurgeBlocks = 2,
  kPurgeDimStyles = 3,
  kPurgeLayers = 4,
  kPurgeLinetypes = 5,
  kPurgeShapes = 6,
  kPurgeTextStyles = 7,
  kPurgeMlineStyles = 8,
  kPurgePlotStyles = 9,
  kPurgeTableStyles = 10,
  kPurgeRegApps = 11,
  kPurgeMaterials = 12,
  kPurgeVisualStyles = 13,
  kPurgeMleaderStyles = 14,
  kPurgeGroups = 15,
  kPurgeKindCount = 16
};

// The keyword by which callers select a kind ("BLOCKS" ...) and the name a
// kind is shown by; false for an index outside 0 to 15.
bool purgeKindKeyword(int kind, OdString& keyword);
bool purgeKindDisplayName(int kind, OdString& name);
// True when the pattern holds a wildcard character of "#@.*?~[]-,`".
bool purgeHasWildcard(const OdString& pattern);
// A pattern that matches the name exactly: its wildcard characters quoted.
OdString purgeExactPattern(const OdString& name);

struct PurgeItem {
  int kind = 0;
  OdString name;  // empty for zero-length geometry and empty text
  OdDbObjectId id;
};

// What repeated passes of -PURGE purged of one kind.
struct PurgeReportEntry {
  int kind = 0;
  OdArray<OdString> names;
};
typedef OdArray<PurgeReportEntry> PurgeReport;

class HxadPurgeEngine {
 public:
  HxadPurgeEngine(OdDbDatabase* database, const wchar_t* kindKeyword, const wchar_t* namePattern);
  ~HxadPurgeEngine();
  HxadPurgeEngine(const HxadPurgeEngine&) = delete;
  HxadPurgeEngine& operator=(const HxadPurgeEngine&) = delete;

  // Rebuilds both lists; false when the database's purge query failed
  // (the named candidates are then all not purgeable).
  bool collect();
  // Erases the purgeable items of the kind that match the pattern (null
  // allowed for kinds 0 and 1), asking first while confirm is on (on the
  // command line, or in a task dialog in dialog mode, where "Purge All
  // Items" turns confirm off). Skipped items go into skipped; purged names
  // into the report when there is one, else they are printed. False when
  // the user cancelled or the kind is out of range.
  bool purgeKind(int kind, const wchar_t* pattern, bool& confirm, bool commandLine, OdDbObjectIdArray& skipped,
                 PurgeReport* report);
  // purgeKind for every kind the keyword selects (zero-length geometry and
  // empty text too when zeroAndEmpty is on); false at the first cancel.
  bool purgeByKeyword(const wchar_t* keyword, const wchar_t* pattern, bool& confirm, bool commandLine,
                      bool zeroAndEmpty, OdDbObjectIdArray& skipped, PurgeReport* report);
  // Erases the DGN linetype components nothing references and the block
  // records only they used; the number erased.
  int purgeOrphanedDgnData();
  void reportOrphanedDgnData(bool print);

  OdDbDatabase* database() const { return m_database; }
  bool hasWildcard() const { return m_hasWildcard; }
  bool zeroLengthFound() const { return m_zeroLengthFound; }
  bool emptyTextFound() const { return m_emptyTextFound; }
  const OdArray<PurgeItem*>& purgeable() const { return m_purgeable; }
  const OdArray<PurgeItem*>& notPurgeable() const { return m_notPurgeable; }
  // Drops from the purgeable list every item whose id is in ids.
  void dropItems(const OdDbObjectIdArray& ids);

 private:
  void clearLists();
  void scanBlock(const OdDbObjectId& blockId, bool zeroLength, bool emptyText, int& zeroFound, int& emptyFound);
  void collectTable(int kind);
  void collectTextStyles(int kind);
  void collectDictionary(int kind, const OdDbObjectId& dictionaryId);
  void collectVisualStyles();
  bool matches(const PurgeItem& item, const wchar_t* pattern) const;

  OdDbDatabase* m_database;
  bool m_hasWildcard;
  bool m_zeroLengthFound = false;
  bool m_emptyTextFound = false;
  OdString m_kindKeyword;
  OdString m_pattern;
  OdArray<PurgeItem*> m_purgeable;
  OdArray<PurgeItem*> m_notPurgeable;
};

// Purges every named kind of the database without asking (registered
// applications, zero-length geometry, empty text and DGN data excepted);
// false only when the database's purge query failed.
extern "C" bool purgeAll(OdDbDatabase* database);
