// The module's arrowhead chooser and the dialog of user arrowheads. The
// combo box lists the twenty stock arrowheads (their blocks are made in
// the drawing the moment one is chosen), the user blocks chosen recently,
// and an entry for other blocks that lists the drawing's own blocks. In
// property mode a chosen user block goes straight into the selected
// dimensions.
#pragma once

#include <map>
#include <string>

#include "AtlStr.h"
#include "DbObjectId.h"
#include "HxUiDialog.h"
#include "HxUiMRUCombo.h"

class CHxUiCmdArrowHeadComboBox : public CHxUiArrowHeadComboBox {
  DECLARE_DYNAMIC(CHxUiCmdArrowHeadComboBox)
  DECLARE_MESSAGE_MAP()

 public:
  // Cargo of the entry that opens the user arrowhead dialog.
  enum { kOtherCargo = -102, kFirstUserCargo = 20 };

  CHxUiCmdArrowHeadComboBox();
  ~CHxUiCmdArrowHeadComboBox() override = default;

  // Selects the entry of a block name: a stock name (any case) selects its
  // stock entry and answers its index; another name is looked for as
  // entry text from the search start, and added to the recent entries
  // when it is missing (then -1 is answered).
  int selectArrowByName(int searchStart, const wchar_t* blockName);
  // Block of the current entry: the stock block (made when missing; null
  // for closed filled) or the user block of the entry's text (null when
  // the drawing no longer has it).
  OdDbObjectId getArrowBlockId();
  // Appends the entry for other blocks and selects the last entry.
  void addOtherEntry();
  // Index of the first entry whose text equals the text exactly, -1 when
  // none.
  int findEntryText(const wchar_t* text) const;
  // Property mode: 62 first arrowhead, 63 second arrowhead.
  void setPropertyMode(int propertyId) {
    m_propertyMode = true;
    m_propertyId = propertyId;
  }
  bool propertyMode() const { return m_propertyMode; }
  int propertyId() const { return m_propertyId; }
  int lastStockNumber() const { return m_lastStockNumber; }
  // Adds a user block to the recent entries; its index.
  int AddArrowHeadToMRU(const wchar_t* blockName);
  // The caption of the entry for other blocks.
  CString GetOtherName(int) const { return GetOtherText(); }

  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  // The dialog's filter: false for the stock arrowhead and callout block
  // names, in any case.
  static bool isUserBlockName(const wchar_t* blockName);

  afx_msg BOOL OnSelChange();

 protected:
  void OnAddItems() override;
  BOOL OnSelectOther(int oldSel, int otherIndex, int& newSel) override;
  // The chosen block goes into the selected objects of the properties
  // palette (property mode only).
  virtual void applyUserArrowToSelection(const wchar_t* blockName);

 private:
  int m_lastStockNumber = 0;
  bool m_propertyMode = false;
  int m_propertyId = -1;
  bool m_useOrigin2 = false;
  std::map<std::wstring, INT_PTR> m_userCargo;
};

// The user arrowhead dialog: the blocks of the current drawing that may
// serve as arrowheads.
class CHxUserDimArrowsDlg : public CHxUiDialog {
  DECLARE_DYNAMIC(CHxUserDimArrowsDlg)
  DECLARE_MESSAGE_MAP()

 public:
  enum { IDD = 342, IDC_BLOCKS = 1000 };
  explicit CHxUserDimArrowsDlg(CWnd* parent = nullptr);
  const CString& chosenName() const { return m_chosenName; }
  void setChosenName(const wchar_t* name) { m_chosenName = name ? name : L""; }

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnOkButton();
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* mmi);

 private:
  CComboBox m_blocks;
  CString m_chosenName;
  CSize m_lockedSize{0, 0};
};

// Writes a user arrowhead block into objects: into a dimension as its
// first (property 62) or second (63) arrowhead with separate arrowheads
// switched on, the other arrowhead kept or, when it has none, taken from
// the common arrowhead; into a leader as its arrowhead (DIMLDRBLK).
// Objects of other kinds, or that do not open, are skipped; answers the
// number changed.
int applyUserArrowToObjects(const OdDbObjectId& blockId, const OdDbObjectIdArray& ids, int propertyId);
