// Reference editing in place: which references can be edited, the path of
// nested references and its levels, the reference tree with its cycle
// check, the working set taken out, changed and written back or dropped,
// and the dialog with its stored choices.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AfxWin.h"
#include "DbAttributeDefinition.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxApRefEdit.h"
#include "HxEdTestHost.h"
#include "HxWinDriver.h"
#include "RxClass.h"
#include "RxObjectImpl.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"
#include "hxmdRefEdit.h"
#include "hxmdRefEditDlg.h"

// A class derived from the block reference (as a table is): not a
// reference that can be edited.
class RefEditTestTable : public OdDbBlockReference {
 public:
  ODRX_DECLARE_MEMBERS(RefEditTestTable);
};
ODRX_CONS_DEFINE_MEMBERS(RefEditTestTable, OdDbBlockReference, RXIMPL_CONSTR(RefEditTestTable))

namespace {

bool contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

class RefEdit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RefEditTestTable::rxInit(); }
  static void TearDownTestSuite() { RefEditTestTable::rxUninit(); }
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    // A first use: no stored dialog choices.
    CHyUiDialog settings;
    settings.SetDialogName(L"RefEdit");
    // Values other than 0 and 1 count as absent.
    settings.SetDialogData(L"AutoSelect", DWORD(0));
    for (const wchar_t* key : {L"CreateUniqueSymbol", L"AttdefVisible", L"LockEntities"})
      settings.SetDialogData(key, DWORD(7));
  }
  void TearDown() override {
    AfxClearModalHandlers();
    hxmdUnloadStep();
  }
  OdDbDatabase* db() { return host.database(); }

  OdDbObjectId block(const wchar_t* name, OdInt16 flags = 0) {
    OdDbBlockTablePtr table = OdDbBlockTable::cast(db()->getBlockTableId().openObject(OdDb::kForWrite).get());
    OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::createObject();
    record->setName(name);
    OdDbObjectId id = table->add(record.get());
    if (flags) record->setFlags(flags);
    return id;
  }
  OdDbObjectId add(const OdDbObjectId& ownerId, OdDbEntity* entity) {
    OdDbBlockTableRecordPtr owner = OdDbBlockTableRecord::cast(ownerId.openObject(OdDb::kForWrite).get());
    entity->setDatabaseDefaults(db());
    return owner->appendOdDbEntity(entity);
  }
  OdDbObjectId line(const OdDbObjectId& owner, double x0, double y0, double x1, double y1) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(x0, y0, 0));
    l->setEndPoint(OdGePoint3d(x1, y1, 0));
    return add(owner, l.get());
  }
  OdDbObjectId insert(const OdDbObjectId& owner, const OdDbObjectId& blockId, double x, double y,
                      OdGeScale3d scale = OdGeScale3d(1, 1, 1), OdDbBlockReference* as = nullptr) {
    OdDbBlockReferencePtr ref = as ? OdDbBlockReferencePtr(as) : OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    ref->setPosition(OdGePoint3d(x, y, 0));
    ref->setScaleFactors(scale);
    return add(owner, ref.get());
  }
  OdDbObjectId ms() { return db()->getModelSpaceId(); }
  OdDbObjectIdArray entitiesOf(const OdDbObjectId& blockId) {
    OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::cast(blockId.openObject().get());
    OdDbObjectIdArray ids;
    b->getEntityIds(ids);
    return ids;
  }
  HxApRefEditWorkingSet* workingSet() { return refEditWorkingSet(refEditContext(), false); }

  // INNER: a line from 0,0 to 10,0 and an attribute definition; OUTER:
  // INNER at 20,0 and a line at y 20; TOP: OUTER at 0,100. Model space:
  // TOP at 1000,0 and INNER at 0,0.
  void buildNested() {
    inner = block(L"INNER");
    innerLine = line(inner, 0, 0, 10, 0);
    OdDbAttributeDefinitionPtr attdef = OdDbAttributeDefinition::createObject();
    attdef->setTag(L"T");
    attdef->setPosition(OdGePoint3d(0, 5, 0));
    attdef->setHeight(1);
    innerAttdef = add(inner, attdef.get());
    outer = block(L"OUTER");
    outerInner = insert(outer, inner, 20, 0);
    line(outer, 0, 20, 10, 20);
    top = block(L"TOP");
    topOuter = insert(top, outer, 0, 100);
    topRef = insert(ms(), top, 1000, 0);
    innerRef = insert(ms(), inner, 0, 0);
  }

  HxEdTestHost host;
  OdDbObjectId inner, innerLine, innerAttdef, outer, outerInner, top, topOuter, topRef, innerRef;
};

TEST_F(RefEdit, FactorsAreEqualWithinTheTolerance) {
  struct Case {
    double a, b;
    bool equal;
  } cases[] = {{1, 1, true},           {1, 1 + 1e-11, true},     {1, 1.001, false},  {0, 1e-11, true},
               {0, 1e-9, false},       {1e6, 1e6 + 1e-5, true},  {1e6, 1e6 + 1, false}, {2, 2, true}};
  for (const Case& c : cases) EXPECT_EQ(refEditFactorsEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST_F(RefEdit, WhichReferencesCanBeEdited) {
  buildNested();
  OdDbObjectId anonymous = block(L"*U12", 1);
  line(anonymous, 0, 0, 1, 1);
  OdDbObjectId representation = block(L"*U13", 1);
  line(representation, 0, 0, 1, 1);
  OdDbObjectId badName = block(L"*U14", 1);
  line(badName, 0, 0, 1, 1);
  auto trueName = [&](const OdDbObjectId& id, const wchar_t* name) {
    OdDbObjectPtr b = id.openObject(OdDb::kForWrite);
    resbuf* x = odutBuildList(1001, L"AcDbDynamicBlockTrueName", 1000, name, 0);
    b->setXData(x);
    odutRelRb(x);
  };
  trueName(representation, L"Door");
  trueName(badName, L"*D");
  OdDbMInsertBlockPtr minsert = OdDbMInsertBlock::createObject();
  OdDbObjectPtr table = RefEditTestTable::desc()->create();
  struct Case {
    const char* name;
    OdDbObjectId id;
    bool skipScale, editable;
    const wchar_t* message;
  } cases[] = {
      {"uniform", innerRef, false, true, nullptr},
      {"scaled 2,2,1 while picking", insert(ms(), inner, 0, 50, OdGeScale3d(2, 2, 1)), true, true, nullptr},
      {"scaled 2,2,1", insert(ms(), inner, 0, 60, OdGeScale3d(2, 2, 1)), false, false, L"无法 REFEDIT 非统一比例缩放的块"},
      {"mirrored 2,-2,2", insert(ms(), inner, 0, 70, OdGeScale3d(2, -2, 2)), false, true, nullptr},
      {"multiple insert", insert(ms(), inner, 0, 80, OdGeScale3d(1, 1, 1), minsert.get()), false, true, nullptr},
      {"derived class", insert(ms(), inner, 0, 90, OdGeScale3d(1, 1, 1),
                               static_cast<OdDbBlockReference*>(table.get())),
       true, false, L"对象不是有效参照"},
      {"a line", innerLine, true, false, L"对象不是有效参照"},
      {"anonymous", insert(ms(), anonymous, 0, 100), true, false, L"无法 REFEDIT 无名块"},
      {"representation with its true name", insert(ms(), representation, 0, 110), false, true, nullptr},
      {"true name anonymous too", insert(ms(), badName, 0, 120), false, false, L"无法 REFEDIT 无名块"},
  };
  for (const Case& c : cases) {
    bool result = false;
    HxEdRunResult r = host.call([&] { result = checkEditableReference(c.id, c.skipScale); });
    EXPECT_EQ(result, c.editable) << c.name;
    if (c.message) EXPECT_TRUE(contains(r.transcript, c.message)) << c.name << ": " << OdString(r.transcript.c_str()).utf8();
    else EXPECT_TRUE(r.transcript.empty()) << c.name << ": " << OdString(r.transcript.c_str()).utf8();
  }
}

TEST_F(RefEdit, TreeOfNestedReferencesAndItsPaths) {
  buildNested();
  // A block that holds itself closes a cycle: its reference in TOP is left
  // out of the tree.
  OdDbObjectId self = block(L"SELF");
  insert(self, self, 5, 5);
  line(self, 0, 0, 1, 0);
  insert(top, self, 0, 0);
  std::unique_ptr<RefTreeNode> owner(buildReferenceTree(topRef));
  RefTreeNode* root = owner.get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->referenceId, topRef);
  ASSERT_EQ(root->children.size(), 1u);
  RefTreeNode* outerNode = root->children[0];
  EXPECT_EQ(outerNode->referenceId, topOuter);
  ASSERT_EQ(outerNode->children.size(), 1u);
  RefTreeNode* innerNode = outerNode->children[0];
  EXPECT_EQ(innerNode->referenceId, outerInner);
  EXPECT_EQ(innerNode->parent, outerNode);

  struct Case {
    std::vector<OdDbObjectId> path;
    RefTreeNode* node;
  } cases[] = {{{outerInner, topOuter, topRef}, innerNode},
               {{topOuter, topRef}, outerNode},
               {{topRef}, root},
               {{outerInner, topRef}, nullptr},
               {{outerInner, topOuter}, nullptr},
               {{}, nullptr}};
  for (const Case& c : cases) {
    OdDbObjectIdArray path;
    for (const OdDbObjectId& id : c.path) path.append(id);
    EXPECT_EQ(findTreeNodeForPath(root, path), c.node) << c.path.size();
    if (c.node) {
      OdDbObjectIdArray back;
      back.append(innerLine);
      pathFromTreeNode(c.node, back);
      EXPECT_EQ(back, path);
    }
  }
  EXPECT_EQ(buildReferenceTree(innerLine), nullptr);
}

TEST_F(RefEdit, CycleOfDefinitionsStopsTheTree) {
  // A holds B, and B holds A again.
  OdDbObjectId a = block(L"A"), b = block(L"B");
  line(a, 0, 0, 1, 0);
  line(b, 0, 0, 0, 1);
  OdDbObjectId bInA = insert(a, b, 10, 0);
  OdDbObjectId aInB = insert(b, a, 0, 10);
  OdDbObjectId aRef = insert(ms(), a, 0, 0);
  OdDbObjectId c = block(L"C");
  line(c, 0, 0, 1, 1);
  OdDbObjectId cInA = insert(a, c, 0, 20);
  OdDbObjectId cRef = insert(ms(), c, 50, 0);
  struct Case {
    OdDbObjectId reference;
    bool noCycle;
  } cases[] = {{aRef, false}, {bInA, false}, {aInB, false}, {cInA, true}, {cRef, true}};
  for (const Case& k : cases) {
    OdDbObjectPtr object = k.reference.openObject();
    EXPECT_EQ(hasNoReferenceCycle(OdDbBlockReference::cast(object.get()).get()), k.noCycle);
  }
  // The reference to B inside A would close the cycle and is left out; C
  // is shown.
  std::unique_ptr<RefTreeNode> root(buildReferenceTree(aRef));
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->children.size(), 1u);
  EXPECT_EQ(root->children[0]->referenceId, cInA);
}

TEST_F(RefEdit, DashRefeditCyclesThroughTheLevels) {
  struct Case {
    std::vector<std::wstring> levels;  // answers to the level prompt
    const wchar_t* edited;
    size_t objects;  // taken out into the drawing
  } cases[] = {
      {{L"O"}, L"INNER", 2},
      {{L"", L"O"}, L"OUTER", 2},
      {{L"N", L"N", L"O"}, L"TOP", 1},
      {{L"N", L"N", L"N", L"O"}, L"INNER", 2},
      {{L"N", L"N", L"N", L"N", L"O"}, L"OUTER", 2},
  };
  buildNested();
  for (const Case& c : cases) {
    std::vector<std::wstring> answers{L"1025,100"};
    answers.insert(answers.end(), c.levels.begin(), c.levels.end());
    answers.insert(answers.end(), {L"A", L"N"});
    size_t before = entitiesOf(ms()).size();
    HxEdRunResult r = host.run(L"-REFEDIT", answers);
    EXPECT_EQ(r.unreadAnswers, 0u) << OdString(c.edited).utf8();
    HxApRefEditWorkingSet* ws = workingSet();
    ASSERT_NE(ws, nullptr);
    ASSERT_TRUE(ws->isEditActive()) << OdString(r.transcript.c_str()).utf8();
    EXPECT_EQ(ws->editedReferenceName(), OdString(c.edited));
    EXPECT_EQ(ws->workingSet().size(), c.objects);
    EXPECT_EQ(entitiesOf(ms()).size(), before + c.objects);
    host.run(L"REFCLOSE", {L"D"});
    EXPECT_FALSE(ws->isEditActive());
    EXPECT_EQ(entitiesOf(ms()).size(), before);
  }
}

TEST_F(RefEdit, CommandsRefuseOutsideTheirState) {
  buildNested();
  struct Case {
    const wchar_t* command;
    const wchar_t* message;
  } idle[] = {{L"REFSET", L"除非参照已用 REFEDIT 命令提取"}, {L"REFCLOSE", L"除非参照已用 REFEDIT 命令提取"}};
  for (const Case& c : idle) EXPECT_TRUE(contains(host.run(c.command).transcript, c.message)) << OdString(c.command).utf8();
  host.run(L"-REFEDIT", {L"5,0", L"O", L"A", L"N"});
  ASSERT_TRUE(workingSet() && workingSet()->isEditActive());
  for (const wchar_t* command : {L"-REFEDIT", L"REFEDIT"})
    EXPECT_TRUE(contains(host.run(command).transcript, L"不允许使用该命令，INNER 已经提取用于编辑"));
  // REFSET only in the space of the edited reference.
  db()->setTILEMODE(0);
  EXPECT_TRUE(contains(host.run(L"REFSET").transcript, L"必须与参照在同一空间"));
  db()->setTILEMODE(1);
  host.run(L"REFCLOSE", {L"D"});
}

TEST_F(RefEdit, SavedEditGoesBackIntoTheDefinition) {
  buildNested();
  // INNER is edited through its reference at 0,0 of model space: its line
  // is erased, a new line joins, the attribute definition is removed.
  host.run(L"-REFEDIT", {L"5,0", L"O", L"A", L"N"});
  HxApRefEditWorkingSet* ws = workingSet();
  ASSERT_TRUE(ws && ws->isEditActive());
  OdDbObjectIdArray taken = ws->workingSet();
  ASSERT_EQ(taken.size(), 2u);
  OdDbObjectId takenLine, takenAttdef;
  for (const OdDbObjectId& id : taken) (OdDbLine::cast(id.openObject().get()).isNull() ? takenAttdef : takenLine) = id;
  OdDbObjectPtr(takenLine.openObject(OdDb::kForWrite))->erase(true);
  OdDbObjectId added = line(ms(), 0, 3, 4, 3);
  host.run(L"REFSET", {L"A", L"2,3", L""});
  host.run(L"REFSET", {L"R", L"0.3,5.5", L""});
  EXPECT_EQ(ws->workingSet().size(), 1u);
  HxEdRunResult r = host.run(L"REFCLOSE", {L"S"});
  // Run from the command line: the host's message box confirms.
  EXPECT_TRUE(contains(r.transcript, L"所有参照编辑都将被保存。")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(ws->isEditActive());
  OdDbObjectIdArray now = entitiesOf(inner);
  ASSERT_EQ(now.size(), 1u);
  OdDbLinePtr l = OdDbLine::cast(now[0].openObject().get());
  ASSERT_FALSE(l.isNull());
  EXPECT_EQ(l->startPoint(), OdGePoint3d(0, 3, 0));
  EXPECT_EQ(l->endPoint(), OdGePoint3d(4, 3, 0));
  EXPECT_TRUE(added.isErased());
  // The removed attribute definition stays in the drawing.
  EXPECT_FALSE(takenAttdef.isErased());
}

TEST_F(RefEdit, ConfirmationAndDiscard) {
  buildNested();
  struct Case {
    const char* name;
    const wchar_t* choice;
    int box;  // the message box's answer
    bool stillActive;
    size_t innerObjects;
  } cases[] = {{"discard confirmed", L"D", IDOK, false, 2}, {"save cancelled", L"S", IDCANCEL, true, 2},
               {"discard cancelled", L"D", IDCANCEL, true, 2}};
  for (const Case& c : cases) {
    host.run(L"-REFEDIT", {L"5,0", L"O", L"A", L"N"});
    HxApRefEditWorkingSet* ws = workingSet();
    ASSERT_TRUE(ws && ws->isEditActive()) << c.name;
    line(ms(), 50, 50, 60, 60);
    host.answerMessageBoxes({c.box});
    HxEdRunResult r = host.run(L"REFCLOSE", {c.choice});
    EXPECT_EQ(ws->isEditActive(), c.stillActive) << c.name;
    if (c.box != IDOK) {
      EXPECT_TRUE(contains(r.transcript, L"*取消*")) << c.name;
    }
    EXPECT_EQ(entitiesOf(inner).size(), c.innerObjects) << c.name;
    if (ws->isEditActive()) {
      host.answerMessageBoxes({IDOK});
      host.run(L"REFCLOSE", {L"D"});
    }
    EXPECT_FALSE(ws->isEditActive()) << c.name;
  }
}

TEST_F(RefEdit, DialogShowsTheTreeAndKeepsTheChoices) {
  buildNested();
  struct Seen {
    int items = 0;
    CString selected;
    int radio = -1;
    UINT unique = 0, attdefs = 0, lock = 0;
  };
  auto runDialog = [&](Seen& seen, const std::function<void(CRefEditDlg&)>& change) {
    AfxPushModalHandler([&](CWnd* w) {
      auto* dlg = dynamic_cast<CRefEditDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      CTreeCtrl& tree = dlg->identifyPage()->tree();
      seen.items = int(tree.GetCount());
      if (HTREEITEM s = tree.GetSelectedItem()) seen.selected = tree.GetItemText(s);
      dlg->identifyPage()->UpdateData(TRUE);
      seen.radio = dlg->identifyPage()->m_radio;
      seen.unique = dlg->settingsPage()->IsDlgButtonChecked(kRefEditUniqueSymbol);
      seen.attdefs = dlg->settingsPage()->IsDlgButtonChecked(kRefEditAttdefVisible);
      seen.lock = dlg->settingsPage()->IsDlgButtonChecked(kRefEditLockEntities);
      change(*dlg);
      dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      hxPumpMessages();
    });
    return host.run(L"REFEDIT", {L"1025,100"});
  };
  // First use: all nested objects, unique names, no attribute definitions,
  // locking. The picked INNER inside OUTER inside TOP is selected.
  Seen first;
  runDialog(first, [](CRefEditDlg& dlg) {
    dlg.identifyPage()->CheckRadioButton(kRefEditAutoSelect, kRefEditPickNested, kRefEditAutoSelect);
    dlg.settingsPage()->CheckDlgButton(kRefEditUniqueSymbol, BST_UNCHECKED);
    dlg.settingsPage()->CheckDlgButton(kRefEditAttdefVisible, BST_CHECKED);
  });
  EXPECT_EQ(first.items, 3);
  EXPECT_EQ(first.selected, CString(L"INNER"));
  EXPECT_EQ(first.radio, 0);
  EXPECT_EQ(first.unique, UINT(BST_CHECKED));
  EXPECT_EQ(first.attdefs, UINT(BST_UNCHECKED));
  EXPECT_EQ(first.lock, UINT(BST_CHECKED));
  ASSERT_TRUE(workingSet() && workingSet()->isEditActive());
  EXPECT_EQ(workingSet()->editedReferenceName(), OdString(L"INNER"));
  host.answerMessageBoxes({IDOK});
  host.run(L"REFCLOSE", {L"D"});
  // The choices come back; choosing OUTER in the tree edits OUTER.
  Seen second;
  runDialog(second, [](CRefEditDlg& dlg) {
    CTreeCtrl& tree = dlg.identifyPage()->tree();
    tree.SelectItem(tree.GetChildItem(tree.GetRootItem()));
  });
  EXPECT_EQ(second.unique, UINT(BST_UNCHECKED));
  EXPECT_EQ(second.attdefs, UINT(BST_CHECKED));
  EXPECT_EQ(second.lock, UINT(BST_CHECKED));
  ASSERT_TRUE(workingSet() && workingSet()->isEditActive());
  EXPECT_EQ(workingSet()->editedReferenceName(), OdString(L"OUTER"));
  host.answerMessageBoxes({IDOK});
  host.run(L"REFCLOSE", {L"D"});
}

TEST_F(RefEdit, DialogRefusesAnExternalReferenceNotFound) {
  buildNested();
  OdDbObjectId xref = block(L"XR", 4);
  {
    OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::cast(xref.openObject(OdDb::kForWrite).get());
    b->setPathName(L"/nowhere/xr.dxf");
  }
  insert(ms(), xref, 3000, 0);
  line(xref, 0, 0, 10, 0);
  int openedTwice = 0;
  AfxPushModalHandler([&](CWnd* w) {
    // OK is refused: the dialog stays open until cancelled.
    w->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    hxPumpMessages();
    if (w->m_hWnd && ::IsWindowVisible(w->m_hWnd)) ++openedTwice;
    w->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    hxPumpMessages();
  });
  HxEdRunResult r = host.run(L"REFEDIT", {L"3005,0"});
  EXPECT_EQ(openedTwice, 1);
  EXPECT_TRUE(contains(r.transcript, L"选定的外部参照块不可编辑。")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(workingSet() && workingSet()->isEditActive());
}

}  // namespace
