// The settings table of the command-line hatch: eighteen hatch settings
// read at the start of a run, changed by the options, some written at once
// (apply), the rest when the run ends (commit).
#pragma once

#include <vector>

struct _BHatchSysVar {
  short value = 0;
  short value2 = 0;
  double real = 0.0;
  double real2 = 0.0;
  double point[3] = {0, 0, 0};
  double point2[3] = {0, 0, 0};
  wchar_t text[260] = {0};
};

enum BHatchSlot {
  kHpName = 0,
  kHpRetain,
  kHpLand,
  kHpStyle,
  kHpAssoc,
  kHpGapTol,
  kHpSeparate,
  kHpDrawOrder,
  kHpOrigin,
  kHpOriginMode,
  kHpInherit,
  kHpChangePnt,
  kHpAnnotative,
  kHpAng,
  kHpDouble,
  kHpSpace,
  kHpScale,
  kHpType,
  kHpSlotCount
};

class CHxBHatchSysVarManager {
 public:
  virtual ~CHxBHatchSysVarManager() = default;
  void load();
  _BHatchSysVar getEntry(int slot) const;
  int setEntry(int slot, const _BHatchSysVar& record, bool apply);
  int apply(int slot);
  void commit();

 private:
  std::vector<_BHatchSysVar> m_table;
};
