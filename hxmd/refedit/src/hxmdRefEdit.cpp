#include "hxmdRefEdit.h"

#include <cmath>

#include "CLmSystem.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbXrefMan.h"
#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxApRefEdit.h"
#include "AfxDocking.h"
#include "HxEdHostWindows.h"
#include "hxdbXref.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdRefEditDlg.h"
#include "hxmdTexts.h"

namespace {

const int kAnswerSize = 133;

OdDbDatabase* workingDatabase() { return oddbHostApplicationServices()->workingDatabase(); }

bool isPlainReferenceClass(const OdDbObject* object) {
  if (!object) return false;
  OdRxClass* c = object->isA();
  return c == OdDbBlockReference::desc() || c == OdDbMInsertBlock::desc();
}

bool isPlainReference(const OdDbObjectId& id) {
  OdDbObjectPtr object = id.openObject();
  return isPlainReferenceClass(object.get());
}

OdDbBlockTableRecordPtr definitionOf(const OdDbObjectId& referenceId) {
  OdDbObjectPtr object = referenceId.openObject();
  OdDbBlockReference* reference = OdDbBlockReference::cast(object.get()).get();
  if (!reference) return OdDbBlockTableRecordPtr();
  return OdDbBlockTableRecord::cast(reference->blockTableRecord().openObject().get());
}

// Whether the drawing of a loaded external reference allows editing in
// place: its XEDIT, read from the reference's file.
bool xrefDrawingAllowsEditing(const OdDbBlockTableRecord* block) {
  OdDbDatabase* host = block->database();
  if (!host) return true;
  OdString file = oddbHostApplicationServices()->findFile(block->pathName(), host, OdDbHostAppServices::kXRefDrawing);
  if (file.isEmpty()) return true;
  OdDbDatabasePtr xdb(new OdDbDatabase(false));
  if (xdb->readFile(file) != eOk) return true;
  return xdb->getXEDIT();
}

void printText(OdInt32 id, const wchar_t* text) {
  ResText t(id, text);
  hxutPrintf(L"%s", t.load());
}

// Asks the host to show the message box (caption: the application's title).
int refEditMessageBox(const OdString& text) {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return IDOK;
  return sys->messageBox(sys->title(), text.c_str(), 0x31);
}

void beginEditWith(HxApRefEditWorkingSet* ws, const OdDbObjectIdArray& path, bool createUniqueSymbol,
                   bool attdefVisible, bool lockEntities, const OdDbObjectIdArray& ids) {
  // The console has no drawing surface of its own to refresh first.
  ws->beginEdit(path, createUniqueSymbol, attdefVisible, lockEntities, ids);
}

OdDbObjectIdArray idsOfSet(const ads_name set) {
  OdDbObjectIdArray ids;
  OdInt32 length = 0;
  hxedSSLength(set, &length);
  for (OdInt32 i = 0; i < length; ++i) {
    ads_name entity;
    OdDbObjectId id;
    if (hxedSSName(set, i, entity) == RTNORM && oddbGetObjectId(id, entity) == eOk && !id.isNull()) ids.append(id);
  }
  return ids;
}

}  // namespace

RefTreeNode::~RefTreeNode() {
  for (RefTreeNode* child : children) delete child;
}

HxApEditorContext* refEditContext() {
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* doc = docs ? docs->curDocument() : nullptr;
  return doc ? doc->editorContext() : nullptr;
}

HxApRefEditWorkingSet* refEditWorkingSet(HxApEditorContext* context, bool create) {
  return context ? context->refEditWorkingSet(create) : nullptr;
}

bool refuseRefEditCommand(HxApEditorContext* context, int mode) {
  HxApRefEditWorkingSet* ws = refEditWorkingSet(context, false);
  if (mode == 0) {
    if (ws && ws->isEditActive()) {
      ResText t(42909, L"** 不允许使用该命令，%s 已经提取用于编辑 **\n");
      hxutPrintf(t.load(), ws->editedReferenceName().c_str());
      return true;
    }
    return false;
  }
  if (!ws || !ws->isEditActive()) {
    printText(42910, L"** 不允许使用该命令，除非参照已用 REFEDIT 命令提取 **\n");
    return true;
  }
  if (mode == 1) {
    OdDbDatabase* db = workingDatabase();
    if (db && db->currentSpaceId() != ws->ownerSpace()) {
      printText(42911, L"** 不允许使用该命令，必须与参照在同一空间 **\n");
      return true;
    }
  }
  return false;
}

bool refEditFactorsEqual(double a, double b) {
  double d = std::fabs(a - b);
  if (d <= 1e-10) return true;
  double larger = std::max(std::fabs(a), std::fabs(b));
  return larger > 0 && d / larger <= 1e-10;
}

OdString refEditBlockName(const OdDbObjectId& blockId) {
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(blockId.openObject().get());
  if (block.isNull()) return OdString();
  OdString name = block->getName();
  if (resbuf* xdata = block->xData(L"AcDbDynamicBlockTrueName")) {
    resbuf* second = xdata->rbnext;
    if (second && second->restype == 1000 && second->resval.rstring) name = second->resval.rstring;
    odutRelRb(xdata);
  }
  return name;
}

bool checkEditableReference(const OdDbObjectId& id, bool skipScaleCheck) {
  OdDbObjectPtr object = id.openObject();
  if (object.isNull()) return false;
  if (!isPlainReferenceClass(object.get())) {
    hxedPrompt(ResText(42912, L"对象不是有效参照\n").load());
    return false;
  }
  OdDbBlockReference* reference = OdDbBlockReference::cast(object.get()).get();
  if (!skipScaleCheck) {
    OdGeScale3d s = reference->scaleFactors();
    double x = std::fabs(s.sx), y = std::fabs(s.sy), z = std::fabs(s.sz);
    if (!refEditFactorsEqual(x, y) || !refEditFactorsEqual(y, z)) {
      hxedPrompt(ResText(42913, L"** 无法 REFEDIT 非统一比例缩放的块 **\n").load());
      return false;
    }
  }
  OdDbObjectId blockId = reference->blockTableRecord();
  object.release();
  if (OdDbBlockTableRecord::cast(blockId.openObject().get()).isNull()) return false;
  OdString name = refEditBlockName(blockId);
  if (name.isEmpty() || name[0] == L'*') {
    hxedPrompt(ResText(42914, L"** 无法 REFEDIT 无名块 **\n").load());
    return false;
  }
  return true;
}

bool pickReferencePath(OdDbObjectIdArray& path) {
  ads_name implied = {0, 0};
  if (hxedSSGet(L"_I", nullptr, nullptr, nullptr, implied) == RTNORM) {
    hxedSSSetFirst(nullptr, nullptr);
    OdDbObjectIdArray ids = idsOfSet(implied);
    hxedSSFree(implied);
    if (ids.size() == 1 && checkEditableReference(ids[0], true)) {
      path.clear();
      path.append(ids[0]);
      return true;
    }
  }
  hxedInitGet(1, nullptr);
  for (;;) {
    ResText prompt(42916, L"\n选择参照: ");
    ads_name entity;
    ads_point point;
    ads_matrix xform;
    resbuf* containers = nullptr;
    int r = hxedNEntSelP(prompt.load(), entity, point, 0, xform, &containers);
    if (r == RTCAN) {
      if (containers) odutRelRb(containers);
      return false;
    }
    if (r != RTNORM) {
      if (containers) odutRelRb(containers);
      printText(42917, L"未找到参照。\n");
      continue;
    }
    path.clear();
    if (containers) {
      for (resbuf* c = containers; c; c = c->rbnext) {
        OdDbObjectId id;
        if (c->restype == RTENAME && oddbGetObjectId(id, c->resval.rlname) == eOk && isPlainReference(id))
          path.append(id);
      }
      odutRelRb(containers);
      if (!path.isEmpty() && checkEditableReference(path[0], true)) return true;
      continue;
    }
    OdDbObjectId picked;
    oddbGetObjectId(picked, entity);
    if (checkEditableReference(picked, true)) {
      path.append(picked);
      return true;
    }
  }
}

void collectReferenceContents(const OdDbObjectId& referenceId, OdDbObjectIdArray& ids, bool attributeDefinitionsOnly) {
  OdDbBlockTableRecordPtr block = definitionOf(referenceId);
  if (block.isNull()) return;
  for (OdDbObjectIteratorPtr it = block->newIterator(true, true); !it->done(); it->step()) {
    OdDbObjectId id = it->objectId();
    if (id.isNull()) continue;
    if (!attributeDefinitionsOnly) {
      ids.append(id);
      continue;
    }
    OdDbObjectPtr entity = id.openObject();
    if (!OdDbAttributeDefinition::cast(entity.get()).isNull()) ids.append(id);
  }
}

void findReferenceNeedingReload(const OdDbObjectId& referenceId, OdString& pathText, OdDbObjectIdArray& reloadIds) {
  OdDbDatabase* db = workingDatabase();
  OdDbObjectIdArray needed;
  if (!db || !hxdbGetXrefNeedReloadList(db, needed) || needed.isEmpty()) return;
  OdDbBlockTableRecordPtr block = definitionOf(referenceId);
  if (block.isNull()) return;
  OdString name = block->getName();
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().openObject().get());
  OdDbObjectId found;
  if (table.isNull() || table->getAt(name, found) != eOk || !needed.contains(found)) return;
  reloadIds.append(found);
  pathText = block->pathName();
}

bool checkXrefEditAllowed(const OdDbObjectIdArray& path, OdString& pathText) {
  for (const OdDbObjectId& id : path) {
    OdDbBlockTableRecordPtr block = definitionOf(id);
    if (block.isNull()) return true;
    if (!block->isFromExternalReference()) continue;
    // A reference whose drawing is not loaded is not checked.
    if (!oddbXrefIsResolved(block.get()) || xrefDrawingAllowsEditing(block.get())) return true;
    pathText = block->pathName();
    return false;
  }
  return true;
}

bool askKeyword(const wchar_t* prompt, const wchar_t* keywordList, const wchar_t* defaultAnswer, OdString& answer) {
  hxedInitGet(0, keywordList);
  wchar_t typed[kAnswerSize] = {0};
  int r = hxedGetKword(prompt, typed, kAnswerSize);
  if (r == RTNORM) {
    answer = typed;
    return true;
  }
  if (r == RTNONE) {
    answer = defaultAnswer;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The commands.

void hxmdCmdRefedit() {
  HxApEditorContext* context = refEditContext();
  if (!context || refuseRefEditCommand(context, 0)) return;
  OdDbObjectIdArray picked;
  if (!pickReferencePath(picked)) return;
  RefEditData data;
  data.root = buildReferenceTree(picked.last());
  data.path = picked;
  HxApRefEditWorkingSet* ws = refEditWorkingSet(context, true);
  {
    CRefEditDlg dialog(&data, hxedGetHxadFrame());
    if (dialog.DoModal() != IDOK) return;
  }
  OdDbObjectId edited = data.path.isEmpty() ? OdDbObjectId() : data.path[0];
  if (edited.isNull() || !checkEditableReference(edited, false)) return;
  OdString pathText;
  OdDbObjectIdArray reloadIds;
  findReferenceNeedingReload(edited, pathText, reloadIds);
  if (!reloadIds.isEmpty()) {
    ResText t(42932, L"外部参照可能已修改，必须重载：\n%s\n\n-要保存对参照的修改，请单击\"确定\"。\n-要取消命令，请单击\"取消\"。");
    if (refEditMessageBox(odFormatWide(t.load(), pathText.c_str()).c_str()) != IDOK) {
      printText(42929, L"*取消*\n");
      return;
    }
    if (hxdbReloadXrefs(workingDatabase(), reloadIds, true) != eOk) return;
  }
  OdDbObjectIdArray ids;
  if (data.selectAllNested) {
    collectReferenceContents(edited, ids, false);
  } else {
    HxApNestedPicker* picker = ws->newNestedPicker(data.path);
    bool chosen = picker->pickNested(ids, edited);
    delete picker;
    if (!chosen) return;
    if (data.attdefVisible) collectReferenceContents(edited, ids, true);
  }
  ws->filterIds(ids, false, true);
  if (ids.isEmpty()) {
    if (!data.path.isEmpty() && !definitionOf(data.path.last()).isNull()) hxedPostRegen();
    printText(42921, L"** 至少必须选定一个对象以编辑参照 **\n");
    return;
  }
  beginEditWith(ws, data.path, data.createUniqueSymbol != 0, data.attdefVisible != 0, data.lockEntities != 0, ids);
}

void hxmdCmdDashRefedit() {
  HxApEditorContext* context = refEditContext();
  if (!context || refuseRefEditCommand(context, 0)) return;
  OdDbObjectIdArray path;
  if (!pickReferencePath(path)) return;
  unsigned level = 0;
  HxApRefEditWorkingSet* ws = refEditWorkingSet(context, true);
  HxApNestedPicker* picker = ws->newNestedPicker(path);
  picker->highlight(path[level]);
  OdDbObjectIdArray subPath;
  bool moved = false;
  for (;;) {
    OdString answer;
    ResText prompt(42922, L"选择嵌套层次 [确定(O)/下一个(N)] <下一个>: ");
    if (!askKeyword(prompt.load(), KwlText(10201, L"Ok Next _Ok Next").load(), L"Next", answer)) {
      delete picker;
      return;
    }
    if (answer.iCompare(L"Next") == 0) {
      level = level + 1 < path.size() ? level + 1 : 0;
      subPath.clear();
      for (unsigned i = level; i < path.size(); ++i) subPath.append(path[i]);
      moved = true;
      picker->highlight(path[level]);
      continue;
    }
    OdString pathText;
    if (!checkXrefEditAllowed(moved ? subPath : path, pathText)) {
      OdString message = ResText(42930, L"选定的外部参照块不可编辑。").load();
      if (!message.isEmpty()) message = message.left(message.getLength() - 1) + L":";
      message += pathText;
      hxutPrintf(L"%s\n", message.c_str());
      continue;
    }
    break;
  }
  delete picker;
  if (moved) path = subPath;
  OdDbObjectId current = path[0];
  if (!checkEditableReference(current, false)) return;

  OdString pathText;
  OdDbObjectIdArray reloadIds;
  findReferenceNeedingReload(current, pathText, reloadIds);
  if (!reloadIds.isEmpty()) {
    ResText t(42933, L"外部参照可能已修改，必须重载:%s\n重载外部参照 [确定(O)/取消(C)] <确定>:");
    OdString answer;
    if (!askKeyword(odFormatWide(t.load(), pathText.c_str()).c_str(), KwlText(10233, L"Ok Cancel _Ok Cancel").load(),
                    L"Ok", answer))
      return;
    if (answer.iCompare(L"Ok") == 0 && hxdbReloadXrefs(workingDatabase(), reloadIds, true) != eOk) return;
  }

  OdString method;
  ResText methodPrompt(42923, L"输入对象选择方法 [全部(A)/嵌套(N)] <全部>: ");
  if (!askKeyword(methodPrompt.load(), KwlText(10202, L"All Nested _All Nested").load(), L"All", method)) return;
  OdDbObjectIdArray ids;
  bool nested = method.iCompare(L"All") != 0;
  if (!nested) {
    collectReferenceContents(current, ids, false);
  } else {
    HxApNestedPicker* nestedPicker = ws->newNestedPicker(path);
    bool chosen = nestedPicker->pickNested(ids, current);
    delete nestedPicker;
    if (!chosen) return;
  }
  OdString attdefs;
  ResText attdefPrompt(42924, L"显示属性定义 [是(Y)/否(N)] <否>: ");
  if (!askKeyword(attdefPrompt.load(), KwlText(10001, L"Yes No _Yes No").load(), L"No", attdefs)) return;
  bool showAttdefs = attdefs.iCompare(L"Yes") == 0;
  if (showAttdefs && nested) collectReferenceContents(current, ids, true);
  ws->filterIds(ids, false, true);
  if (ids.isEmpty()) {
    printText(42921, L"** 至少必须选定一个对象以编辑参照 **\n");
    return;
  }
  beginEditWith(ws, path, true, showAttdefs, true, ids);
}

void hxmdCmdRefset() {
  HxApEditorContext* context = refEditContext();
  if (!context || refuseRefEditCommand(context, 1)) return;
  HxApRefEditWorkingSet* ws = refEditWorkingSet(context, false);
  ws->setTransferSelection(true);
  ads_name set = {0, 0};
  bool implied = hxedSSGet(L"_I:C", nullptr, nullptr, nullptr, set) == RTNORM;
  OdString answer;
  ResText prompt(42925, L"在参照编辑工作集和宿主图形之间传输对象...\n输入选项 [添加(A)/删除(R)] <添加>: ");
  if (!askKeyword(prompt.load(), KwlText(10203, L"Add Remove _Add Remove").load(), L"Add", answer)) {
    if (implied) hxedSSFree(set);
    ws->setTransferSelection(false);
    return;
  }
  if (!implied && hxedSSGet(L":C", nullptr, nullptr, nullptr, set) != RTNORM) {
    ws->setTransferSelection(false);
    return;
  }
  ws->setTransferSelection(false);
  OdDbObjectIdArray ids = idsOfSet(set);
  hxedSSFree(set);
  if (answer.iCompare(L"Add") == 0) {
    ws->filterIds(ids, false, true);
    ws->addObjects(ids, true, true);
  } else {
    ws->removeObjects(ids);
  }
}

void hxmdCmdRefclose() {
  HxApEditorContext* context = refEditContext();
  if (!context) return;
  HxApRefEditWorkingSet* ws = refEditWorkingSet(context, false);
  if (!ws || !ws->isEditActive()) {
    printText(42910, L"** 不允许使用该命令，除非参照已用 REFEDIT 命令提取 **\n");
    return;
  }
  OdString answer;
  ResText prompt(42926, L"输入选项 [保存参照修改(S)/放弃参照修改(D)] <保存参照修改>: ");
  if (!askKeyword(prompt.load(), KwlText(10204, L"Save Discard _Save Discard").load(), L"Save", answer)) return;
  bool save = answer.iCompare(L"Save") == 0;
  resbuf active{};
  if (hxedGetVar(L"CMDACTIVE", &active) == RTNORM && active.restype == RTSHORT && !(active.resval.rint & 0x64)) {
    OdString text = save ? OdString(ResText(42927, L"所有参照编辑都将被保存。\n\n-要保存对参照的修改，请单击\"确定\"。\n-要取消命令，请单击\"取消\"。").load())
                         : OdString(ResText(42928, L"所有参照编辑都将被放弃。\n\n-要放弃对参照的修改，请单击\"确定\"。\n-要取消命令，请单击\"取消\"。").load());
    if (refEditMessageBox(text) != IDOK) {
      printText(42929, L"*取消*\n");
      return;
    }
  }
  ws->endEdit(save);
}
