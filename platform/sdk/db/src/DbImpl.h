// Internal state of the database library: the process-wide id table, the
// database's private data, and access to object internals.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "DbComplexEntity.h"
#include "DbDatabase.h"
#include "DbDxfItem.h"
#include "DbUndoController.h"
#include "DbObject.h"
#include "GeDoubleArray.h"
#include "GePoint3dArray.h"

// One slot of the id table.
struct OdDbStub {
  OdDbDatabase* db = nullptr;  // null: free or dead slot
  OdDbObject* obj = nullptr;   // holds one reference
  OdUInt64 handle = 0;
  OdUInt8 gen = 1;
  bool erased = false;
};

namespace oddb {

// The process-wide table. A raw id names a slot and its generation; a
// freed slot gets a new generation, so stale ids stop resolving. The first
// 16.7 million slots take ids (generation << 24) | slot with generations
// 1 to 127; the slots beyond take ids 0x80000000 | (generation << 28) |
// (slot - 2^24) with generations 1 to 7: 285 million objects in all, more
// than the memory of a machine holds, in ids of 32 bits.
class IdTable {
 public:
  static OdDbStub* lookup(OdUInt32 raw) {
    OdUInt32 index, gen;
    if (raw & 0x80000000u) {
      index = kLowSlots + (raw & 0x0FFFFFFFu);
      gen = (raw >> 28) & 7u;
    } else {
      index = raw & 0xFFFFFFu;
      gen = raw >> 24;
    }
    if (index == 0 || index >= s_count) return nullptr;
    OdDbStub* s = &s_chunks[index >> kChunkBits][index & kChunkMask];
    if (s->gen != gen || !s->db) return nullptr;
    return s;
  }
  static OdUInt32 allocate(OdDbDatabase* db, OdUInt64 handle);
  // The slot becomes free; its object must have been released by then.
  static void free(OdUInt32 raw);

 private:
  enum : OdUInt32 {
    kChunkBits = 12,
    kChunkSize = 1u << kChunkBits,
    kChunkMask = kChunkSize - 1,
    kLowSlots = 1u << 24,
    kSlots = kLowSlots + (1u << 28),
    kMaxChunks = kSlots >> kChunkBits
  };
  static OdUInt32 rawOf(OdUInt32 index, OdUInt32 gen) {
    return index < kLowSlots ? (gen << 24) | index : 0x80000000u | (gen << 28) | (index - kLowSlots);
  }
  static OdDbStub* s_chunks[kMaxChunks];
  static OdUInt32 s_count;
  static std::vector<OdUInt32> s_free;
  static std::mutex s_mutex;
};

inline OdDbStub* stubOf(const OdDbObjectId& id) { return IdTable::lookup(id.rawValue()); }

// Case-insensitive key of a name.
std::wstring upperKey(const OdString& s);

struct UndoEntry {
  enum Kind { kModify, kCreate, kUncreate_ } kind = kModify;
  OdUInt32 raw = 0;
  const OdRxClass* cls = nullptr;
  bool erased = false;
  OdDbDxfItemArray image;
};

// Where a record started inside an open undo block begins in its step.
struct UndoSection {
  size_t start = 0;   // index of its first entry
  int depth = 0;      // block depth when the record started
  OdString name;
};

struct UndoStep {
  OdString name;
  bool mark = false;
  bool group = false;  // records joined it inside an undo block
  OdUInt32 serial = 0;
  std::vector<UndoEntry> entries;
  // The step's sections, the step's own record first (start 0).
  std::vector<UndoSection> sections;
};

struct Transaction {
  OdUInt32 serial = 0;
  std::vector<UndoEntry> entries;
  std::vector<OdDbObjectPtr> opened;
};

struct HeaderDef {
  const wchar_t* name;
  int code;
  OdDbHeaderValue::Kind kind;
  double d[3];
  OdInt64 i;
  const wchar_t* s;
  const wchar_t* table;  // ID variables: table of the record
  int minVersion;
};
std::span<const HeaderDef> headerDefs();
const HeaderDef* findHeaderDef(const OdString& name);

// Raw ids by handle: an open-addressing table (a handle of 0 marks a free
// slot; raw ids are never 0), compact and quick for the many objects of a
// drawing file.
class HandleMap {
 public:
  // The raw id of a handle; 0 when none.
  OdUInt32 find(OdUInt64 handle) const {
    if (m_count == 0 || handle == 0) return 0;
    for (size_t i = slotOf(handle);; i = (i + 1) & m_mask) {
      const Slot& s = m_slots[i];
      if (s.key == handle) return s.value;
      if (s.key == 0) return 0;
    }
  }
  bool contains(OdUInt64 handle) const { return find(handle) != 0; }
  void set(OdUInt64 handle, OdUInt32 raw) {
    if ((m_count + 1) * 10 > m_slots.size() * 7) grow(std::max<size_t>(64, m_slots.size() * 2));
    for (size_t i = slotOf(handle);; i = (i + 1) & m_mask) {
      Slot& s = m_slots[i];
      if (s.key == handle) {
        s.value = raw;
        return;
      }
      if (s.key == 0) {
        s.key = handle;
        s.value = raw;
        ++m_count;
        return;
      }
    }
  }
  size_t size() const { return m_count; }
  void clear() {
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_count = 0;
    m_mask = 0;
  }
  void reserve(size_t n) {
    size_t want = 64;
    while (want * 7 < n * 10) want *= 2;
    if (want > m_slots.size()) grow(want);
  }

 private:
  struct Slot {
    OdUInt64 key;
    OdUInt32 value;
  };
  std::vector<Slot> m_slots;
  size_t m_count = 0;
  size_t m_mask = 0;
  // Handles of a file mostly come in runs: neighbours stay neighbours in
  // the table (few cache misses), higher bits folded in against strides.
  size_t slotOf(OdUInt64 h) const { return size_t(h ^ (h >> 17) ^ (h >> 34) ^ (h >> 51)) & m_mask; }
  void grow(size_t capacity) {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(capacity, Slot{0, 0});
    m_mask = capacity - 1;
    m_count = 0;
    for (const Slot& s : old)
      if (s.key != 0) set(s.key, s.value);
  }
};

// Raw groups of a part of a file the database keeps without reading it.
struct RawGroup {
  int code;
  std::string value;
};

}  // namespace oddb

struct OdDbDatabase::Impl {
  OdDbDatabase* self = nullptr;
  OdUInt32 serial = 0;
  OdUInt64 handseed = 1;
  oddb::HandleMap handles;  // handle -> raw id
  // Every (handle, raw id) in order of creation; sorted by handle on demand.
  mutable std::vector<std::pair<OdUInt64, OdUInt32>> ordered;
  mutable bool orderedSorted = true;
  bool initialized = false;
  bool loading = false;
  // Counts changes that may move geometry (any object written, added,
  // erased or restored): caches of measured geometry hold while it stays.
  OdUInt64 geometryGeneration = 1;
  // Where the last walk through the main entities stopped (entity, space
  // 0 model or 1 paper, index in that space's list): the next step goes on
  // from there.
  OdUInt32 entNextRaw = 0;
  int entNextSpace = 0;
  size_t entNextIndex = 0;

  OdDbObjectId blockTable, layerTable, styleTable, ltypeTable, viewTable, ucsTable, vportTable, appidTable,
      dimstyleTable;
  OdDbObjectId nod, modelSpace, paperSpace;
  OdDbObjectId layerZero, ltByLayer, ltByBlock, ltContinuous, appAcad, styleStandard, dimStandard;

  std::unordered_map<std::wstring, OdDbHeaderValue> header;
  std::vector<std::wstring> extraHeaderOrder;  // unknown variables read from a file
  std::map<std::wstring, std::vector<oddb::RawGroup>> extraHeaderRaw;
  std::vector<std::vector<oddb::RawGroup>> classesRaw;   // CLASS entries read
  std::vector<std::pair<std::string, std::vector<oddb::RawGroup>>> unknownSections;
  mutable std::vector<OdDbDatabaseReactor*> reactors;

  // Undo.
  std::vector<oddb::UndoStep> undo;
  std::vector<oddb::UndoStep> redo;
  OdUInt32 nextSerial = 1;
  int undoBlock = 0;
  // The last step still takes changes (no undo or redo came after it).
  bool stepOpen = false;
  // The outermost undo block opened on a step that holds changes: the
  // block's changes go to a step of their own.
  bool undoBlockNeedsStep = false;
  bool undoDisabled = false;
  bool undoing = false;
  OdInt16 undoCtl = kUndoCtlDefault;
  OdRxObjectPtr undoController;
  std::vector<oddb::Transaction> transactions;
  OdDbTransactionManager* txManager = nullptr;
  // The layer-state manager, made on first use.
  OdRxObjectPtr layerStates;
  // Content of an external reference: the host's reference block. Host:
  // the databases of its loaded references, by the raw id of their block.
  OdDbObjectId xrefBlock;
  std::map<OdUInt32, OdSmartPtr<OdDbDatabase>> xrefDatabases;

  OdDbObjectId newId(OdDbObject* obj, OdUInt64 handle);
  // Every raw id of the database, in handle order.
  std::vector<OdUInt32> allRaw() const;
  // Records a before-image of an object about to change.
  void captureUndo(OdDbObject* obj);
  void recordCreate(OdDbObject* obj);
  oddb::UndoStep& currentStep();
  // Starts a new step (the last one, in one-step mode).
  oddb::UndoStep& pushStep(const OdString& name);
  void applyStep(oddb::UndoStep& step, oddb::UndoStep& inverse);
  // Inside an open undo block: the open step when it has a section after its
  // own record (what undo takes back first), else null.
  oddb::UndoStep* openStepWithSections();
  void fireAppended(const OdDbObject* obj);
  void fireErased(const OdDbObject* obj, bool erased);
  void fireModified(const OdDbObject* obj);
};

// Access to private sections of objects for the database internals.
struct OdDbObjectInternals {
  static void setId(OdDbObject* o, const OdDbObjectId& id) { o->m_id = id; }
  static void setOwnerRaw(OdDbObject* o, const OdDbObjectId& id) { o->m_ownerId = id; }
  static void setExtDictRaw(OdDbObject* o, const OdDbObjectId& id) { o->m_extDictId = id; }
  static void setOpen(OdDbObject* o, OdDb::OpenMode m) { o->m_openMode = m; }
  static OdDb::OpenMode openMode(const OdDbObject* o) { return o->m_openMode; }
  static void clearNew(OdDbObject* o) { o->m_flags &= ~OdDbObject::kNew; }
  // An object as read from a file: neither new nor changed.
  static void clearChangeFlags(OdDbObject* o) {
    o->m_flags &= ~(OdDbObject::kNew | OdDbObject::kModified | OdDbObject::kModifiedXData);
  }
  static OdUInt32& undoSerial(OdDbObject* o) { return o->m_undoSerial; }
  static OdDbObjectIdArray& persReactors(OdDbObject* o) { return o->m_persReactors; }
  static std::vector<OdDbObjectReactor*>& transReactors(const OdDbObject* o) { return o->m_transReactors; }
  static void onOpen(OdDbObject* o, OdDb::OpenMode mode);
  static void onClose(OdDbObject* o);
  static OdUInt32& txSerial(OdDbObject* o) { return o->m_txSerial; }
  static bool isModified(const OdDbObject* o) { return (o->m_flags & (OdDbObject::kModified | OdDbObject::kModifiedXData)) != 0; }
};

// Drops the database's transactions and undo/redo records, then releases
// every object it holds and frees their ids; the handle maps stay as they
// are for the caller to clear or drop.
void oddbReleaseDatabaseObjects(OdDbDatabase::Impl* d);

// Holds an object writable for internal changes that are not recorded for
// undo, and puts back the open state afterwards.
class OdDbInternalWrite {
 public:
  explicit OdDbInternalWrite(OdDbObject* o);
  ~OdDbInternalWrite();

 private:
  OdDbObject* m_obj;
  OdDb::OpenMode m_mode;
  OdUInt32 m_serial;
};

// The generation of geometry of an object's database (0 without one); it
// moves on with every change.
OdUInt64 oddbGeometryGeneration(const OdDbObject* obj);
inline void oddbGeometryChanged(OdDbStub* s) {
  if (s && s->db) ++s->db->impl()->geometryGeneration;
}

// Database and object access helpers.
OdDbObject* oddbRawObject(const OdDbObjectId& id);
// Evaluation watchers (DbEvalWatcher.h) of the objects that watch obj, and
// of obj's own class for its own change.
void oddbTellWatchersModified(const OdDbObject* obj);
void oddbTellWatchersErased(const OdDbObject* obj);
void oddbTellWatchersOpened(const OdDbObject* obj);
OdDbDatabase* oddbDatabaseOfFiler(OdDbDxfFiler* pFiler);
// Whether the filer writes or reads a whole drawing file (or a bag of its
// groups), as against copies, undo records and the like.
bool oddbIsFileFiler(OdDbDxfFiler* pFiler);
// Reads a dimension style given by name (group 3 of files) and, when the
// database has that style, makes styleId point to it; else styleId stays.
void oddbReadDimStyleName(OdDbDxfFiler* pFiler, OdDbDatabase* pDb, OdDbObjectId& styleId);
// Symbol record id by name in a table (any case); null when missing.
OdDbObjectId oddbRecordByName(const OdDbObjectId& tableId, const OdString& name);
// Symbol record name of an id; empty for null.
OdString oddbRecordName(const OdDbObjectId& id);
// The id of the named record, created with default properties when missing.
OdDbObjectId oddbEnsureRecord(OdDbDatabase* pDb, const OdDbObjectId& tableId, const OdString& name);

// Dimension-variable overrides of a dimension or leader, kept in its
// extended data of "ACAD": the style's values with the overrides applied,
// and the values of rec that differ from the style written as overrides.
class OdDbDimStyleTableRecord;
void oddbGetDimOverrides(const OdDbObject* obj, const OdDbObjectId& styleId, OdDbDimStyleTableRecord* rec);
void oddbSetDimOverrides(OdDbObject* obj, const OdDbObjectId& styleId, const OdDbDimStyleTableRecord* rec);

// Dictionary lookups without opening (for classes that only name entries).
OdRxClass* OdDbDictionary_desc();
OdString oddbDictionaryNameAt(OdDbObject* pDict, const OdDbObjectId& id);
OdDbObjectId oddbDictionaryGetAt(OdDbObject* pDict, const OdString& key);
// The block a block reference refers to.
OdDbObjectId oddbBlockReferenceBlockId(const OdDbObject* pRef);
bool oddbIsLayerLocked(const OdDbObjectId& layerId);

// Name of a header variable's record (tables or dictionaries).
OdString oddbHeaderRecordName(const OdDbObjectId& id);
OdDbObjectId oddbMakeLayout(OdDbDatabase* db, const OdString& name, int tabOrder, const OdDbObjectId& blockId);

// An enumerated value read from data: values outside [lo, hi] give dflt
// (an out-of-range enumerator must never be formed).
template <class E>
inline E oddbEnum(int v, int lo, int hi, E dflt) {
  return (v < lo || v > hi) ? dflt : E(v);
}
// A lineweight read from data: the standard weights and the by-layer,
// by-block and default codes.
OdDb::LineWeight oddbLineWeight(int v);

// The object of an id when it is of class T (checked), else null.
template <class T>
T* oddbRaw(const OdDbObjectId& id) {
  OdDbObject* o = oddbRawObject(id);
  return (o && o->isKindOf(T::desc())) ? static_cast<T*>(o) : nullptr;
}

// While set, records copied with kDrcXrefMangleName are named
// "prefix|name" (the content of an external reference).
void oddbSetXrefClonePrefix(const OdString& prefix);

// The orthographic coordinate system of the view kind (top to right) taken
// from a base UCS record (null: the world): origin and axes in world
// coordinates. False for kNonOrthoView, a value out of range or a base that
// does not open as a UCS record.
bool oddbOrthographicUcs(int view, const OdDbObjectId& baseUcs, OdGePoint3d& origin, OdGeVector3d& xAxis,
                         OdGeVector3d& yAxis);
// The origin and axes of a named UCS record; the open error, or
// eInvalidInput for an object of another kind.
OdResult oddbNamedUcs(const OdDbObjectId& ucsId, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis);
