#include "appendAttributesWithPrompt.h"

#include <string>

#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbObjectIterator.h"
#include "ResText.h"
#include "hxed.h"

int appendAttributesWithPrompt(OdDbBlockReference* reference, bool noPrompt) {
  if (!reference) return 0;
  OdDbObjectPtr blockObj;
  if (reference->blockTableRecord().openObject(blockObj, OdDb::kForRead) != eOk) return 0;
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(blockObj.get()).get();
  if (!block) return 0;
  const OdGeMatrix3d xform = reference->blockTransform();
  bool asked = false;
  for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
    OdDbObjectPtr obj;
    if (it->objectId().openObject(obj, OdDb::kForRead) != eOk) continue;
    const OdDbAttributeDefinition* def = OdDbAttributeDefinition::cast(obj.get()).get();
    if (!def || def->isConstant()) continue;
    OdDbAttributePtr attribute = OdDbAttribute::createObject();
    attribute->setAttributeFromBlock(def, xform);
    if (!noPrompt) {
      if (!asked) {
        hxutPrintf(L"%s", ResText(24826, L"\n输入属性值\n").load());
        asked = true;
      }
      std::wstring prompt = std::wstring(def->prompt().c_str()) + L" <" + def->textString().c_str() + L">: ";
      wchar_t value[2048] = {0};
      int r = hxedGetString(1, prompt.c_str(), value, 2048);
      if (r == RTCAN) return 0;
      if (r == RTNORM && value[0] != 0) attribute->setTextString(value);
    }
    reference->appendAttribute(attribute);
  }
  return 1;
}

bool blockHasAttributeDefinitions(const OdDbBlockReference* reference) {
  if (!reference) return false;
  OdDbObjectPtr blockObj;
  if (reference->blockTableRecord().openObject(blockObj, OdDb::kForRead) != eOk) return false;
  const OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(blockObj.get()).get();
  return block && block->hasAttributeDefinitions();
}
