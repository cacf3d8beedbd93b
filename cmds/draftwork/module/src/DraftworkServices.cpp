#include "DraftworkServices.h"

#include <cstdint>

#include "AttributeServices.h"
#include "DbBlockReference.h"
#include "DbFcf.h"
#include "DimHelpers.h"
#include "ResText.h"
#include "TextStyleCmd.h"
#include "tolerancedlg.h"
#include "hxed.h"

bool CHxTextStyle::runStyleDialog() {
  // Run directly, not through the command stack: no command-manager
  // bookkeeping.
  CHxDDStyleCmdDlg cmd;
  cmd.execute();
  return true;
}

void CHxEditInteractive::editTolerance(OdDbFcf* tolerance) {
  if (!tolerance) return;
  CToleranceDlg dialog(tolerance, 0, static_cast<HINSTANCE>(loadDraftworkRes()));
  if (dialog.DoModal() == IDOK) tolerance->setText(OdString(dialog.text().GetString()));
}

void CHxEditInteractive::editAttributes(OdDbBlockReference* reference, bool) {
  if (!reference) return;
  int count = 0;
  for (OdDbObjectIteratorPtr it = reference->attributeIterator(); !it.isNull() && !it->done(); it->step()) ++count;
  if (count == 0) {
    hxutPrintf(L"%s", ResText(24262, L"\n选定的块没有可编辑的属性。").load());
    return;
  }
  OdDbObjectId id = reference->objectId();
  reference->close();
  ads_name name;
  oddbGetAdsName(name, id);
  invokeAttributeEditDialog(name);
  openBlockReference(id, OdDb::kForWrite);
}

bool CHxEditInteractive::editHyperlink(OdString&, OdString&, CWnd*) {
  // The host's hyperlink editor is not part of the console.
  return false;
}

void CHxEditInteractive::insertBlock(const OdString& nameOrPath, bool isPath) {
  runInsertForEditService(nameOrPath, isPath);
}

// The service passes the record list and the point index, flag and kind
// (or the mask, list, entity id and further id) as plain words.
int CHxDimAssoc::findSubentReferences(void* a, void* b, void* c, void* d) {
  return getDimPointOsnapRef(static_cast<DimAssocPointInfoArray*>(a), int(reinterpret_cast<intptr_t>(b)),
                             int(reinterpret_cast<intptr_t>(c)), int(reinterpret_cast<intptr_t>(d)));
}

int CHxDimAssoc::createDimAssoc(void* a, void* b, void* c, void* d) {
  const OdDbObjectId* entity = static_cast<const OdDbObjectId*>(c);
  const OdDbObjectId* other = static_cast<const OdDbObjectId*>(d);
  return createDimAssociation(int(reinterpret_cast<intptr_t>(a)), static_cast<const DimAssocPointInfoArray*>(b),
                              entity ? *entity : OdDbObjectId(), other ? *other : OdDbObjectId());
}
