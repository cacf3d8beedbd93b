// The host's editing services: the in-place multiline text editor (a
// dialog in the console), the tolerance editor of the registry's
// interactive-edit service, draw-order inheritance and the display
// colours.
#include "hxedEdit.h"

#include <algorithm>
#include <iterator>

#include "AfxDialog.h"
#include "AfxWin.h"
#include "CLmEditInteractive.h"
#include "CLmSystem.h"
#include "DbBlockTableRecord.h"
#include "DbEntity.h"
#include "DbFcf.h"
#include "DbMText.h"
#include "DbSortentsTable.h"
#include "OdError.h"
#include "WinUser.h"
#include "resbuf.h"

namespace {

const int kContentsId = 3001;

const HxDlgItem kMTextItems[] = {
    {L"Edit", kContentsId, L"", WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL, 10, 10, 380, 120, 0},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 230, 140, 75, 23, 0},
    {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 315, 140, 75, 23, 0},
};
const HxDlgTemplate kMTextTemplate = {0, L"Multiline Text", 0, 400, 173, kMTextItems, int(std::size(kMTextItems))};

// The editor: the contents as they are when it opens, the contents typed
// when OK closes it.
class MTextEditDialog : public CDialog {
 public:
  explicit MTextEditDialog(const OdString& contents) : m_contents(contents) { InitModalIndirect(&kMTextTemplate); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetDlgItemText(kContentsId, m_contents.c_str());
    return TRUE;
  }
  void OnOK() override {
    CString text;
    GetDlgItemText(kContentsId, text);
    m_contents = OdString(text.GetString());
    CDialog::OnOK();
  }
  const OdString& contents() const { return m_contents; }

 private:
  OdString m_contents;
};

}  // namespace

int hxedEditMTextInteractive(OdDbMText* text, bool /*useNewUI*/, bool /*allowTabs*/) {
  if (!text) return 0;
  MTextEditDialog dialog(text->contents());
  if (dialog.DoModal() != IDOK) return 0;
  try {
    text->setContents(dialog.contents());
  } catch (const OdError&) {
    return 0;
  }
  return 1;
}

int hxedEditToleranceInteractive(OdDbFcf* frame) {
  if (!frame) return RTERROR;
  CLmEditInteractive* service = CLmSystem::instance()->service<CLmEditInteractive>(L"CLmEditInteractive");
  if (!service) return RTERROR;
  service->editTolerance(frame);
  return RTNORM;
}

OdResult hxedDrawOrderInherit(const OdDbObjectId& reference, const OdDbObjectIdArray& ids, int kind) {
  if (ids.isEmpty() || kind < 1 || kind > 4) return eInvalidInput;
  if ((kind == 3 || kind == 4) && reference.isNull()) return eNullObjectId;
  try {
    OdDbObjectId owner;
    for (const OdDbObjectId& id : ids) {
      OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
      if (e.isNull()) return eNotThatKindOfClass;
      if (owner.isNull()) owner = e->ownerId();
      else if (owner != e->ownerId()) return eInvalidInput;
    }
    if (!reference.isNull()) {
      OdDbEntityPtr r = OdDbEntity::cast(reference.openObject(OdDb::kForRead).get());
      if (r.isNull() || r->ownerId() != owner) return eInvalidInput;
    }
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(owner.openObject(OdDb::kForWrite).get());
    if (block.isNull()) return eNotThatKindOfClass;
    // The order as it stands, and as it is to be.
    OdDbObjectIdArray current;
    OdDbSortentsTablePtr table = block->getSortentsTable(OdDb::kForRead, false);
    if (!table.isNull()) {
      table->getFullDrawOrder(current);
    } else {
      for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) current.append(it->objectId());
    }
    // The reference itself stays where it is, also when the list names it.
    auto moves = [&](const OdDbObjectId& id) {
      return id != reference && std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    OdDbObjectIdArray moving;
    for (const OdDbObjectId& id : current)
      if (moves(id)) moving.append(id);
    OdDbObjectIdArray wanted;
    for (const OdDbObjectId& id : current) {
      if (moves(id)) continue;
      if (kind == 3 && id == reference) wanted.append(moving);
      wanted.append(id);
      if (kind == 4 && id == reference) wanted.append(moving);
    }
    if (kind == 1) wanted.insert(wanted.begin(), moving.begin(), moving.end());
    if (kind == 2) wanted.append(moving);
    if (wanted == current) return eOk;
    table = block->getSortentsTable(OdDb::kForWrite, true);
    if (table.isNull()) return eNullObjectPointer;
    return table->setRelativeDrawOrder(wanted);
  } catch (const OdError& e) {
    return e.code();
  }
}

int hxedGetCurrentColors(HxEdCurrentColors* colors) {
  if (!colors) return RTERROR;
  *colors = HxEdCurrentColors();
  return RTNORM;
}
