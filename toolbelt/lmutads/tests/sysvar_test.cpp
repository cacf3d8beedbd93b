// Typed system-variable access and command-context tests against the host.
#include <gtest/gtest.h>


#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxApRefEdit.h"
#include "HxEdRegistry.h"
#include "HxEdTestHost.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

namespace {

TEST(LmutadsSysVar, ReadsGiveTheValueOfTheRightKindOnly) {
  HxEdTestHost host;
  short s = -1;
  double d = -1.0;
  CString text;
  OdGePoint2d p2(-1, -1);
  OdGePoint3d p3(-1, -1, -1);
  OdGeVector3d v;
  EXPECT_EQ(lmutads::getVar(L"LUNITS", s), RTNORM);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(lmutads::getVar(L"LUNITS", d), RTERROR);  // a short read as a real
  EXPECT_EQ(d, -1.0);
  EXPECT_EQ(lmutads::getVar(L"VIEWSIZE", s), RTERROR);
  EXPECT_EQ(lmutads::getVar(L"ANGBASE", d), RTNORM);  // an angle
  EXPECT_EQ(lmutads::getVar(L"CLAYER", text), RTNORM);
  EXPECT_EQ(text, CString(L"0"));
  EXPECT_EQ(lmutads::getVar(L"VIEWDIR", p2), RTERROR);  // a 3D point is no 2D point
  EXPECT_EQ(p2, OdGePoint2d(-1, -1));
  EXPECT_EQ(lmutads::getVar(L"VIEWDIR", p3), RTNORM);
  EXPECT_EQ(p3, OdGePoint3d(0, 0, 1));
  EXPECT_EQ(lmutads::getVar(L"VIEWDIR", v), RTNORM);
  EXPECT_EQ(v, OdGeVector3d(0, 0, 1));
  EXPECT_EQ(lmutads::getVar(L"SCREENSIZE", p2), RTNORM);
  EXPECT_EQ(lmutads::getVar(L"NOSUCHVAR", s), RTERROR);
}

TEST(LmutadsSysVar, EmptyNamesAndFalseFlags) {
  HxEdTestHost host;
  short s = 3;
  double d = 0;
  CString c;
  OdGePoint3d p;
  OdGePoint2d q;
  wchar_t buf[16];
  EXPECT_EQ(lmutads::getVar(L"", s), RTERROR);
  EXPECT_EQ(lmutads::getVar(nullptr, d), RTERROR);
  EXPECT_EQ(lmutads::setVar(L"", s), RTERROR);
  EXPECT_EQ(lmutads::getVar(L"LUNITS", s, false), RTERROR);
  EXPECT_EQ(lmutads::getVar(L"CLAYER", c, false), RTERROR);
  EXPECT_EQ(lmutads::getVar(L"VIEWDIR", p, false), RTERROR);
  EXPECT_EQ(lmutads::getVarS(L"CLAYER", buf, false), RTERROR);
  EXPECT_EQ(lmutads::setVar(L"LUNITS", s, false), RTERROR);
  EXPECT_EQ(lmutads::setVar(L"LIMMIN", q, false), RTERROR);
  EXPECT_EQ(lmutads::getVar(L"VIEWSIZE", d, false), RTNORM);  // the real read ignores the flag
}

TEST(LmutadsSysVar, WritesPassTheHostResultThrough) {
  HxEdTestHost host;
  short s = 4;
  EXPECT_EQ(lmutads::setVar(L"LUNITS", s), RTNORM);
  EXPECT_EQ(hxedGetVarI(L"LUNITS"), 4);
  EXPECT_EQ(lmutads::setVar(L"TEXTSIZE", 5.0), RTNORM);
  EXPECT_DOUBLE_EQ(hxedGetVarR(L"TEXTSIZE"), 5.0);
  OdGePoint2d lim(3, 4);
  EXPECT_EQ(lmutads::setVar(L"LIMMIN", lim), RTNORM);
  resbuf rb{};
  hxedGetVar(L"LIMMIN", &rb);
  EXPECT_EQ(rb.resval.rpoint[2], 0.0);
  OdGePoint3d base(1, 2, 3);
  EXPECT_EQ(lmutads::setVar(L"INSBASE", base), RTNORM);
  CString layer(L"0");
  EXPECT_EQ(lmutads::setVar(L"CLAYER", layer), RTNORM);
  EXPECT_NE(lmutads::setVar(L"VIEWSIZE", 10.0), RTNORM);  // read-only
  short bad = 9;
  EXPECT_NE(lmutads::setVar(L"LUNITS", bad), RTNORM);  // out of range
}

TEST(LmutadsSysVar, TextIntoABufferNeverWritesPastIt) {
  HxEdTestHost host;
  wchar_t buf[4] = {L'#', L'#', L'#', L'#'};
  EXPECT_EQ(lmutads::getVarS(L"CANNOSCALE", buf, true, 4), RTNORM);  // "1:1"
  EXPECT_STREQ(buf, L"1:1");
  wchar_t small[3] = {L'#', L'#', L'#'};
  EXPECT_EQ(lmutads::getVarS(L"CANNOSCALE", small, true, 3), RTERROR);
  EXPECT_EQ(small[0], L'#');
  EXPECT_EQ(lmutads::getVarS(L"CANNOSCALE", nullptr), RTERROR);
}

TEST(LmutadsSysVar, CommandContext) {
  HxEdTestHost host;
  EXPECT_FALSE(lmutads::isCalledLispOrArx());
  hxedLispEnter();
  EXPECT_TRUE(lmutads::isCalledLispOrArx());
  hxedLispLeave();
  EXPECT_FALSE(lmutads::isRefEditting());
  {
    // A block reference edited in place, then the edit ended.
    OdDbDatabase* db = host.database();
    OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite).get());
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(L"B");
    OdDbObjectId blockId = table->add(block.get());
    OdDbLinePtr line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(1, 0, 0));
    OdDbObjectId lineId = block->appendOdDbEntity(line.get());
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject(OdDb::kForWrite).get());
    OdDbObjectIdArray path, ids;
    path.append(ms->appendOdDbEntity(ref.get()));
    ids.append(lineId);
    HxApRefEditWorkingSet* ws = host.document()->editorContext()->refEditWorkingSet(true);
    EXPECT_FALSE(lmutads::isRefEditting());
    ASSERT_TRUE(ws->beginEdit(path, true, false, true, ids));
    EXPECT_TRUE(lmutads::isRefEditting());
    ws->endEdit(false);
    EXPECT_FALSE(lmutads::isRefEditting());
  }
  EXPECT_TRUE(lmutads::isModelSpace());
  EXPECT_EQ(lmutads::HxedRegen(), RTNORM);
  EXPECT_EQ(lmutads::HxedRegenAll(), RTNORM);
}

TEST(LmutadsSysVar, ScriptsCountAsProgramInput) {
  HxEdTestHost host;
  bool seen = false;
  host.call([&] { seen = lmutads::isCalledLispOrArx(); });
  EXPECT_FALSE(seen);
}

TEST(LmutadsSysVar, OptionFlagsInTheProfile) {
  HxEdTestHost host;
  CHxEdRegistry profile;
  CHxEdRegistry::GetCurrentProfileKey(profile);
  CHxEdRegistry options;
  profile.openSubKey(L"Dialogs\\Options", options);
  options.DeleteValue(L"Flag");  // a profile of an earlier run
  options.DeleteValue(L"Other");
  unsigned long v = 9;
  lmutads::GetValueFromReg(L"Flag", v);
  EXPECT_EQ(v, 0u);
  lmutads::SetValueFromReg(L"Flag", 7);
  lmutads::GetValueFromReg(L"Flag", v);
  EXPECT_EQ(v, 1u);
  profile.SetValueI(L"Dialogs\\Options\\Other", 7);  // written by another program
  lmutads::GetValueFromReg(L"Other", v);
  EXPECT_EQ(v, 0u);
}

}  // namespace
