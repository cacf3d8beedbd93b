#include "HxUiCmdArrowHeadComboBox.h"

#include <cwctype>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbLeader.h"
#include "DimHelpers.h"
#include "DraftworkDialogs.h"
#include "DraftworkPalettes.h"
#include "HxApDocManager.h"
#include "BlockBreakReactorData.h"
#include "NamedObjects.h"
#include "RxClass.h"
#include "StockBlocks.h"
#include "hxed.h"

IMPLEMENT_DYNAMIC(CHxUiCmdArrowHeadComboBox, CHxUiArrowHeadComboBox)
IMPLEMENT_DYNAMIC(CHxUserDimArrowsDlg, CHxUiDialog)

BEGIN_MESSAGE_MAP(CHxUiCmdArrowHeadComboBox, CHxUiArrowHeadComboBox)
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CHxUserDimArrowsDlg, CHxUiDialog)
  ON_BN_CLICKED(IDOK, OnOkButton)
  ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

namespace {

CString upperOf(const wchar_t* s) {
  CString r = s ? s : L"";
  return r.MakeUpper();
}

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// The names of the callout blocks, which are no arrowheads either.
const wchar_t* const kCalloutNames[] = {L"_DetailCallout", L"_TagBox", L"_TagCircle",
                                        L"_TagHexagon",    L"_TagSlot", L"_TagTriangle"};

}  // namespace

// ---------------------------------------------------------------------------
// The combo box

CHxUiCmdArrowHeadComboBox::CHxUiCmdArrowHeadComboBox() {
  // The list offers "_Origin2"; the entry for other blocks is appended by
  // the owner (addOtherEntry).
  m_useOrigin2 = true;
  SetUseOther(FALSE);
}

void CHxUiCmdArrowHeadComboBox::OnAddItems() {
  for (int n = 0; n < 20; ++n) {
    if (n == 8 && !m_useOrigin2) continue;
    AddItemToList(arrowBlockDisplayName(stockArrowBlockName(n)), 0, n);
  }
}

int CHxUiCmdArrowHeadComboBox::AddArrowHeadToMRU(const wchar_t* blockName) {
  std::wstring name = blockName ? blockName : L"";
  auto it = m_userCargo.find(name);
  INT_PTR cargo = it != m_userCargo.end() ? it->second : INT_PTR(kFirstUserCargo + m_userCargo.size());
  m_userCargo[name] = cargo;
  return AddItemToMRU(name.c_str(), cargo);
}

int CHxUiCmdArrowHeadComboBox::selectArrowByName(int searchStart, const wchar_t* blockName) {
  const CString upper = upperOf(blockName);
  for (int n = 0; n < 20; ++n) {
    if (upper != stockArrowListName(n)) continue;
    int index = FindItemByCargo(n);
    SetCurSel(index);
    return index;
  }
  int found = int(SendMessage(CB_SELECTSTRING, WPARAM(searchStart), reinterpret_cast<LPARAM>(blockName ? blockName : L"")));
  if (found == CB_ERR) SetCurSel(AddArrowHeadToMRU(blockName));
  return found;
}

OdDbObjectId CHxUiCmdArrowHeadComboBox::getArrowBlockId() {
  INT_PTR cargo = GetCurrentItemCargo();
  if (cargo >= kFirstUserCargo) {
    CString text;
    GetWindowText(text);
    return getBlockIdByName(OdString(text.GetString()));
  }
  return getStockArrowBlockId(int(cargo));
}

BOOL CHxUiCmdArrowHeadComboBox::OnSelChange() {
  INT_PTR cargo = GetCurrentItemCargo();
  if (cargo < kFirstUserCargo) {
    m_lastStockNumber = int(cargo);
    // The block is in the drawing from the moment it is chosen.
    getStockArrowBlockId(int(cargo));
  }
  return FALSE;
}

void CHxUiCmdArrowHeadComboBox::addOtherEntry() {
  int at = InsertString(-1, GetOtherName(0));
  if (at >= 0) SetItemData(at, DWORD_PTR(INT_PTR(kOtherCargo)));
  SetCurSel(GetCount() - 1);
}

int CHxUiCmdArrowHeadComboBox::findEntryText(const wchar_t* text) const {
  const CString wanted = text ? text : L"";
  for (int i = 0; i < GetCount(); ++i) {
    CString s;
    GetLBString(i, s);
    if (s == wanted) return i;
  }
  return -1;
}

BOOL CHxUiCmdArrowHeadComboBox::OnSelectOther(int, int otherIndex, int& newSel) {
  if (m_propertyMode && otherIndex == 20) return FALSE;
  CHxUserDimArrowsDlg dlg(this);
  if (dlg.DoModal() == IDOK) {
    if (dlg.chosenName().IsEmpty()) return FALSE;
    if (m_propertyMode) {
      applyUserArrowToSelection(dlg.chosenName());
    } else {
      int index = findEntryText(dlg.chosenName());
      if (index < 0) index = AddArrowHeadToMRU(dlg.chosenName());
      newSel = index;
    }
    return TRUE;
  }
  if (m_lastStockNumber >= 0) {
    CString text;
    if (GetLBString(m_lastStockNumber, text)) selectArrowByName(-1, text);
  }
  return FALSE;
}

void CHxUiCmdArrowHeadComboBox::applyUserArrowToSelection(const wchar_t* blockName) {
  auto* palette = DYNAMIC_DOWNCAST(CHxPropertiesPaletteSet, draftworkPalette(DwPalette::kProperties));
  if (!m_propertyMode || !palette) return;
  OdDbObjectId block = getBlockIdByName(OdString(blockName ? blockName : L""));
  if (block.isNull()) return;
  // The change is one properties change for the host, started here unless
  // the palette already runs one, and ended through the palette, which
  // also updates the changed objects.
  palette->setModelessOperation(true, true);
  applyUserArrowToObjects(block, CHxPropertiesPaletteSet::selectedObjectIds(), m_propertyId);
  palette->setModelessOperation(false, true);
}

void CHxUiCmdArrowHeadComboBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  // The host's theme paints the combo background first when it is on for
  // this combo; the headless host has no theme, so the entry is drawn as
  // the recent-use list draws it.
  CHxUiArrowHeadComboBox::DrawItem(dis);
}

bool CHxUiCmdArrowHeadComboBox::isUserBlockName(const wchar_t* blockName) {
  const CString name = blockName ? blockName : L"";
  for (int n = 1; n < 20; ++n)
    if (name.CompareNoCase(stockArrowBlockName(n)) == 0) return false;
  for (const wchar_t* callout : kCalloutNames)
    if (name.CompareNoCase(callout) == 0) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Writing the arrowhead into the selected objects

int applyUserArrowToObjects(const OdDbObjectId& blockId, const OdDbObjectIdArray& ids, int propertyId) {
  if (blockId.isNull() || (propertyId != 62 && propertyId != 63)) return 0;
  int changed = 0;
  for (const OdDbObjectId& id : ids) {
    // The kind is told by the class before anything opens for write.
    // Multileaders are no objects of this drawing database yet, so they
    // fall among the skipped kinds.
    OdRxClass* kind = id.objectClass();
    if (kind && kind->isDerivedFrom(OdDbLeader::desc())) {
      OdSmartPtr<OdDbLeader> leader;
      if (openLeader(leader, id) != eOk || leader.isNull()) continue;
      leader->setDimldrblk(blockId);
      ++changed;
      continue;
    }
    if (!kind || !kind->isDerivedFrom(OdDbDimension::desc())) continue;
    OdSmartPtr<OdDbDimension> dim;
    if (openDimension(dim, id, OdDb::kForWrite) != eOk || dim.isNull()) continue;
    OdSmartPtr<OdDbDimStyleTableRecord> values = OdDbDimStyleTableRecord::createObject();
    dim->getDimstyleData(values.get());
    values->setDimsah(true);
    if (propertyId == 62) {
      OdDbObjectId second = values->dimblk2();
      values->setDimblk1(blockId);
      values->setDimblk2(second.isNull() ? values->dimblk() : second);
    } else {
      OdDbObjectId first = values->dimblk1();
      values->setDimblk2(blockId);
      values->setDimblk1(first.isNull() ? values->dimblk() : first);
    }
    dim->setDimstyleData(values.get());
    ++changed;
  }
  return changed;
}

// ---------------------------------------------------------------------------
// The user arrowhead dialog

CHxUserDimArrowsDlg::CHxUserDimArrowsDlg(CWnd* parent)
    : CHxUiDialog(IDD, parent, static_cast<HINSTANCE>(draftworkDialogResources())) {}

void CHxUserDimArrowsDlg::DoDataExchange(CDataExchange* dx) {
  CHxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_BLOCKS, m_blocks);
}

BOOL CHxUserDimArrowsDlg::OnInitDialog() {
  SetDialogName(L"dimension_styles_userblock");
  CHxUiDialog::OnInitDialog();
  CRect window;
  GetWindowRect(&window);
  m_lockedSize = window.Size();

  if (OdDbDatabase* db = currentDatabase()) {
    OdDbBlockTablePtr table = db->getBlockTableId().safeOpenObject(OdDb::kForRead);
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      OdDbBlockTableRecordPtr record = it->getRecord(OdDb::kForRead);
      if (record.isNull()) continue;
      OdString name = record->getName();
      if (name.isEmpty() || record->isLayout() || record->isAnonymous() || record->isFromExternalReference() ||
          isAnnotativeRecord(record.get()) || !CHxUiCmdArrowHeadComboBox::isUserBlockName(name.c_str()))
        continue;
      m_blocks.AddString(name.c_str());
    }
  }
  if (m_blocks.GetCount() > 0 && m_blocks.SelectString(-1, m_chosenName) == CB_ERR) m_blocks.SetCurSel(0);
  return TRUE;
}

void CHxUserDimArrowsDlg::OnGetMinMaxInfo(MINMAXINFO* mmi) {
  // Neither the height nor the width can be changed.
  if (m_lockedSize.cx > 0) {
    mmi->ptMinTrackSize = CPoint(m_lockedSize.cx, m_lockedSize.cy);
    mmi->ptMaxTrackSize = CPoint(m_lockedSize.cx, m_lockedSize.cy);
  }
}

void CHxUserDimArrowsDlg::OnOkButton() {
  int sel = m_blocks.GetCurSel();
  m_chosenName.Empty();
  if (sel >= 0) m_blocks.GetLBText(sel, m_chosenName);
  CHxUiDialog::OnOK();
}
