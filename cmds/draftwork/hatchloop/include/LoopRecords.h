// Loop records: every step of collecting boundaries (an internal point
// picked, objects selected, a boundary drawn, a boundary removed) is one
// record that applies the step to the hatch loop builder and can revert it,
// so that the command's Undo takes one step back.
#pragma once

#include <set>
#include <vector>

#include "DbObjectId.h"

class CHxBoundLoop;
class CHxHatchLoopBuilder;

// An entity the user drew as a boundary during the command.
struct DrawnBoundaryInfo {
  OdDbObjectId id;
  OdInt32 active = 1;
};

class ILoopRecord {
 public:
  virtual ~ILoopRecord() = default;
  // 0 none, 1 derived loops, 2 boundary objects, 3 drawn boundaries.
  virtual OdInt32 type() const = 0;
  virtual OdInt32 apply() = 0;
  virtual OdInt32 revert() = 0;
};

class CLoopRecord : public ILoopRecord {
 public:
  explicit CLoopRecord(OdInt32 type = 0) : m_type(type) {}
  OdInt32 type() const override { return m_type; }
  OdInt32 apply() override { return 1; }
  OdInt32 revert() override { return 1; }

 private:
  OdInt32 m_type;
};

class CNoneLoopRecord : public CLoopRecord {
 public:
  CNoneLoopRecord() : CLoopRecord(0) {}
  CNoneLoopRecord(OdInt32 type, OdInt32 adds, CHxHatchLoopBuilder* owner)
      : CLoopRecord(type), m_adds(adds), m_owner(owner) {}
  OdInt32 adds() const { return m_adds; }
  CHxHatchLoopBuilder* owner() const { return m_owner; }

 protected:
  OdInt32 m_adds = 1;
  CHxHatchLoopBuilder* m_owner = nullptr;
};

// Loops found by a pick (or loaded from a hatch); the loops belong to the
// builder's loop list.
class CDerivedLoopRecord : public CNoneLoopRecord {
 public:
  CDerivedLoopRecord(OdInt32 adds, CHxHatchLoopBuilder* owner, const std::vector<CHxBoundLoop*>& loops)
      : CNoneLoopRecord(1, adds, owner), m_loops(loops) {}
  ~CDerivedLoopRecord() override = default;
  OdInt32 apply() override;
  OdInt32 revert() override;
  const std::vector<CHxBoundLoop*>& loops() const { return m_loops; }

 private:
  std::vector<CHxBoundLoop*> m_loops;
};

// Boundary objects the user selected.
class CEntityLoopRecord : public CNoneLoopRecord {
 public:
  CEntityLoopRecord(OdInt32 adds, CHxHatchLoopBuilder* owner, const std::set<OdDbObjectId>& ids)
      : CNoneLoopRecord(2, adds, owner), m_ids(ids) {}
  ~CEntityLoopRecord() override = default;
  OdInt32 apply() override;
  OdInt32 revert() override;
  const std::set<OdDbObjectId>& ids() const { return m_ids; }

 private:
  std::set<OdDbObjectId> m_ids;
};

// Boundaries drawn during the command; the entries belong to the builder.
class CDrawEntLoopRecord : public CNoneLoopRecord {
 public:
  CDrawEntLoopRecord(OdInt32 adds, CHxHatchLoopBuilder* owner, const std::vector<DrawnBoundaryInfo*>& entries)
      : CNoneLoopRecord(3, adds, owner), m_entries(entries) {}
  ~CDrawEntLoopRecord() override = default;
  OdInt32 apply() override;
  OdInt32 revert() override;
  const std::vector<DrawnBoundaryInfo*>& entries() const { return m_entries; }

 private:
  std::vector<DrawnBoundaryInfo*> m_entries;
};
