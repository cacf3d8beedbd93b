// COPY typed at the command line (not from a script): the copy mode is
// read from COPYMODE and can be changed with mOde; the multiple mode places
// one copy per point, each one undo step, with Undo and Exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbAttribute.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "HxEdTestHost.h"
#include "hxed.h"

namespace {

const std::wstring kCases = std::wstring(L"" HX_SOURCE_ROOT) + L"/tests/e2e/";

template <class T>
std::vector<OdSmartPtr<T>> modelSpace(OdDbDatabase* db) {
  std::vector<OdSmartPtr<T>> out;
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdSmartPtr<T> e = T::cast(it->entity().get());
    if (!e.isNull()) out.push_back(e);
  }
  return out;
}

std::vector<double> lineStartsX(OdDbDatabase* db) {
  std::vector<double> xs;
  for (const OdDbLinePtr& l : modelSpace<OdDbLine>(db)) xs.push_back(l->startPoint().x);
  return xs;
}

// The handle text of the first 1005 item of the object's HXTEST data.
std::wstring xdataHandle(const OdDbObject* obj) {
  std::wstring out;
  resbuf* data = obj->xData(L"HXTEST");
  for (resbuf* rb = data; rb; rb = rb->rbnext)
    if (rb->restype == 1005 && out.empty()) out = rb->resval.rstring;
  odutRelRb(data);
  return out;
}

TEST(CopyInteractive, MultipleModePlacesUndoesAndExits) {
  HxEdTestHost host((kCases + L"copy-multiple-measure/drawing.dxf").c_str());
  ASSERT_FALSE(host.failed());
  ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  HxEdRunResult r = host.run(L"COPY", {L"ALL", L"", L"0,0", L"10,0", L"20,0", L"U", L"30,0", L"U", L"U", L"40,0", L""});
  EXPECT_NE(r.transcript.find(L"当前设置:  复制模式 = 多个"), std::wstring::npos);
  EXPECT_NE(r.transcript.find(L"指定基点或 [位移(D)/模式(O)] <位移>: "), std::wstring::npos);
  EXPECT_NE(r.transcript.find(L"指定第二个点或 [退出(E)/放弃(U)] <退出>: "), std::wstring::npos);
  // Undo back to no copy says so, and the next point starts again.
  EXPECT_NE(r.transcript.find(L"命令已完全放弃。"), std::wstring::npos);
  EXPECT_FALSE(r.inputRanOut);
  std::vector<double> xs = lineStartsX(host.database());
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_DOUBLE_EQ(xs[0], 0.0);
  EXPECT_DOUBLE_EQ(xs[1], 40.0);
}

TEST(CopyInteractive, ModeSingleCopiesOnceAndKeepsEachSourcesHandles) {
  HxEdTestHost host((kCases + L"copy-single-keeps-own-handles/drawing.dxf").c_str());
  ASSERT_FALSE(host.failed());
  ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  HxEdRunResult r = host.run(L"COPY", {L"ALL", L"", L"O", L"S", L"0,0", L"0,10"});
  EXPECT_NE(r.transcript.find(L"输入复制模式选项 [单个(S)/多个(M)] <多个>: "), std::wstring::npos);
  EXPECT_NE(r.transcript.find(L"指定基点或 [位移(D)/模式(O)/多个(M)] <位移>: "), std::wstring::npos);
  EXPECT_FALSE(r.inputRanOut);
  OdDbDatabase* db = host.database();
  int refs = 0;
  for (const OdDbBlockReferencePtr& ref : modelSpace<OdDbBlockReference>(db)) {
    ++refs;
    int attributes = 0;
    for (OdDbObjectIteratorPtr it = ref->attributeIterator(); !it->done(); it->step()) {
      OdDbObjectPtr a = it->objectId().safeOpenObject();
      ++attributes;
      SCOPED_TRACE(testing::Message() << "reference at y " << ref->position().y);
      EXPECT_EQ(xdataHandle(a.get()), L"31");
      EXPECT_EQ(OdDbAttribute::cast(a.get())->textString(), OdString(L"VALVE"));
    }
    EXPECT_EQ(attributes, 1);
  }
  EXPECT_EQ(refs, 2);
  for (const OdDbLinePtr& l : modelSpace<OdDbLine>(db)) EXPECT_EQ(xdataHandle(l.get()), L"30");
  // The mode is a setting: it stays single.
  resbuf rb{};
  ASSERT_EQ(hxedGetVar(L"COPYMODE", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, 1);
}

TEST(CopyInteractive, CancelAtTheModePromptKeepsTheMode) {
  HxEdTestHost host((kCases + L"copy-multiple-measure/drawing.dxf").c_str());
  ASSERT_TRUE(host.loadModule(L"draftwork.hxm"));
  host.run(L"COPY", {L"ALL", L"", L"O", L"^C"});
  resbuf rb{};
  ASSERT_EQ(hxedGetVar(L"COPYMODE", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, 0);
  EXPECT_EQ(lineStartsX(host.database()).size(), 1u);
}

}  // namespace
