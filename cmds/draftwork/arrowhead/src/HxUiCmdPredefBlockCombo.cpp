#include "HxUiCmdPredefBlockCombo.h"

#include "StockBlocks.h"

IMPLEMENT_DYNAMIC(CHxUiCmdPredefBlockCombo, CHxUiPredefBlockComboBox)

BEGIN_MESSAGE_MAP(CHxUiCmdPredefBlockCombo, CHxUiPredefBlockComboBox)
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CHxUiCmdPredefBlockCombo::CHxUiCmdPredefBlockCombo() { SetUseOther(FALSE); }

void CHxUiCmdPredefBlockCombo::OnAddItems() {
  // Entry k carries the predefined number k.
  for (unsigned n = 0; n < kPredefCount; ++n) AddItemToList(predefBlockName(n), 0, INT_PTR(n));
}

int CHxUiCmdPredefBlockCombo::AddPredefBlockToMRU(const wchar_t* blockName) {
  std::wstring name = blockName ? blockName : L"";
  auto it = m_userCargo.find(name);
  INT_PTR cargo = it != m_userCargo.end() ? it->second : INT_PTR(kPredefCount + m_userCargo.size());
  m_userCargo[name] = cargo;
  return AddItemToMRU(name.c_str(), cargo);
}

int CHxUiCmdPredefBlockCombo::selectBlockByName(const wchar_t* blockName) {
  const CString name = blockName ? blockName : L"";
  for (unsigned n = 0; n < kPredefCount; ++n) {
    if (name != predefBlockName(n)) continue;
    int index = FindItemByCargo(INT_PTR(n));
    SetCurSel(index);
    return index;
  }
  int found = int(SendMessage(CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>(name.GetString())));
  if (found == CB_ERR) SetCurSel(AddPredefBlockToMRU(name));
  return found;
}

BOOL CHxUiCmdPredefBlockCombo::OnSelChange() {
  INT_PTR cargo = GetCurrentItemCargo();
  if (cargo < kPredefCount) {
    m_lastPredefNumber = int(cargo);
    getPredefBlockId(unsigned(cargo));
  }
  return FALSE;
}
