// Reference editing in place: REFEDIT, -REFEDIT, REFSET and REFCLOSE, and
// what they hand to the host's reference-edit working set (which reference,
// along which path of nested references, which objects, which switches).
#pragma once

#include "DbObjectId.h"
#include "OdArray.h"
#include "OdString.h"

class HxApEditorContext;
class HxApRefEditWorkingSet;
typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

// One node of the reference tree: a block reference and the references
// nested in its definition. A node owns its children.
struct RefTreeNode {
  OdString xrefPath;  // the definition's path when it is an external reference
  OdDbObjectId referenceId;
  RefTreeNode* parent = nullptr;
  OdArray<RefTreeNode*> children;

  RefTreeNode() = default;
  RefTreeNode(const RefTreeNode&) = delete;
  RefTreeNode& operator=(const RefTreeNode&) = delete;
  ~RefTreeNode();
};

// What REFEDIT and its dialog share for one command.
struct RefEditData {
  RefTreeNode* root = nullptr;  // owned
  OdDbObjectIdArray path;       // [0] the edited reference ... [last] the outermost
  OdUInt8 selectAllNested = 1;
  OdUInt8 createUniqueSymbol = 1;
  OdUInt8 attdefVisible = 0;
  OdUInt8 lockEntities = 1;

  RefEditData() = default;
  RefEditData(const RefEditData&) = delete;
  RefEditData& operator=(const RefEditData&) = delete;
  ~RefEditData() { delete root; }
};

// The document's working set (made on request); null without a current
// document.
HxApRefEditWorkingSet* refEditWorkingSet(HxApEditorContext* context, bool create);
HxApEditorContext* refEditContext();

// Mode 0: REFEDIT and -REFEDIT (refused while an edit runs); 1: REFSET
// (refused without an edit, or outside the reference's space); 2:
// REFCLOSE. True when the command must stop; the reason is printed.
bool refuseRefEditCommand(HxApEditorContext* context, int mode);
// Whether the object is a block or multiple-block reference (exactly of
// those classes) of a named definition, uniformly scaled unless
// skipScaleCheck. Prints why not.
bool checkEditableReference(const OdDbObjectId& id, bool skipScaleCheck);
// Two scale factors are equal within 1e-10, absolutely or relatively.
bool refEditFactorsEqual(double a, double b);
// The reference (and the references holding it) that the user picks, or
// the one implied reference; false on cancel.
bool pickReferencePath(OdDbObjectIdArray& path);
// The entities of the reference's definition (the attribute definitions
// only, when asked).
void collectReferenceContents(const OdDbObjectId& referenceId, OdDbObjectIdArray& ids, bool attributeDefinitionsOnly);
// When the external reference that the reference shows must be reloaded:
// its block id in reloadIds and its path in pathText.
void findReferenceNeedingReload(const OdDbObjectId& referenceId, OdString& pathText, OdDbObjectIdArray& reloadIds);
// False (with the path in pathText) when the first external reference on
// the path is loaded and its drawing does not allow editing in place.
bool checkXrefEditAllowed(const OdDbObjectIdArray& path, OdString& pathText);
// Keyword input: the typed keyword, or defaultAnswer for Enter alone; false
// on cancel and any other result.
bool askKeyword(const wchar_t* prompt, const wchar_t* keywordList, const wchar_t* defaultAnswer, OdString& answer);

// The reference tree.
RefTreeNode* buildReferenceTree(const OdDbObjectId& outermostReferenceId);
class OdDbBlockReference;
bool hasNoReferenceCycle(const OdDbBlockReference* reference);
RefTreeNode* findTreeNodeForPath(RefTreeNode* root, const OdDbObjectIdArray& path);
void pathFromTreeNode(const RefTreeNode* node, OdDbObjectIdArray& path);
// The name of a reference's definition as the user knows it: the true
// name of a dynamic block's representation when its extended data tells.
OdString refEditBlockName(const OdDbObjectId& blockId);
