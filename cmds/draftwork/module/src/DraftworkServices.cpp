#include "DraftworkServices.h"

#include "AttributeServices.h"
#include "DbBlockReference.h"
#include "DbFcf.h"
#include "DimHelpers.h"
#include "ResText.h"
#include "TextStyleCmd.h"
#include "hxed.h"

bool CHxTextStyle::runStyleDialog() {
  // Run directly, not through the command stack: no command-manager
  // bookkeeping.
  CHxDDStyleCmdDlg cmd;
  cmd.execute();
  return true;
}

void CHxEditInteractive::editTolerance(OdDbFcf*) {
  // The tolerance dialog comes with the draw commands; until then the
  // edit ends as if cancelled and the tolerance keeps its text.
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

int CHxDimAssoc::findSubentReferences(void* a, void* b, void* c, void* d) { return getDimPointOsnapRef(a, b, c, d); }

int CHxDimAssoc::createDimAssoc(void* a, void* b, void* c, void* d) { return createDimAssociation(a, b, c, d); }
