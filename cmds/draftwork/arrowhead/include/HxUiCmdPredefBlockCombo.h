// The list of the six predefined callout blocks of multileaders, linked to
// the drawing: choosing an entry makes sure its block exists (imperial or
// metric, as the drawing measures), and callers select entries by block
// name.
#pragma once

#include <map>
#include <string>

#include "HxUiMRUCombo.h"

class CHxUiCmdPredefBlockCombo : public CHxUiPredefBlockComboBox {
  DECLARE_DYNAMIC(CHxUiCmdPredefBlockCombo)
  DECLARE_MESSAGE_MAP()

 public:
  enum { kPredefCount = 6 };
  CHxUiCmdPredefBlockCombo();
  ~CHxUiCmdPredefBlockCombo() override = default;

  // A predefined name (exact case) selects its entry and answers its
  // index; another name is looked for as entry text and added to the
  // recent entries when missing (then -1 is answered).
  int selectBlockByName(const wchar_t* blockName);
  int AddPredefBlockToMRU(const wchar_t* blockName);
  int lastPredefNumber() const { return m_lastPredefNumber; }

  afx_msg BOOL OnSelChange();

 protected:
  void OnAddItems() override;

 private:
  int m_lastPredefNumber = 0;
  std::map<std::wstring, INT_PTR> m_userCargo;
};
