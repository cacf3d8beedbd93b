#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Editor.h"
#include "RxClass.h"
#include "RxDictionary.h"

namespace {

struct Recorder : OdEditorReactor {
  void addRef() override {}
  void release() override {}
  std::vector<std::wstring>* log = nullptr;
  std::wstring tag;
  OdEditor* removeOnEvent = nullptr;
  OdEditorReactor* victim = nullptr;
  void sysVarChanged(const wchar_t* name, int success) override {
    log->push_back(tag + L":" + name + (success ? L"+" : L"-"));
    if (removeOnEvent) removeOnEvent->removeReactor(victim);
  }
  void pickfirstModified() override { log->push_back(tag + L":pickfirst"); }
  void commandEnded(const OdString& n) override { log->push_back(tag + L":ended " + n.c_str()); }
};

struct OtherReactor : OdRxEventReactor {
  void addRef() override {}
  void release() override {}
};

class EditorTest : public testing::Test {
 protected:
  void SetUp() override { odrxInitialize(); }
  void TearDown() override {
    for (auto* r : odedEditor()->reactors()) odedEditor()->removeReactor(r);
  }
  std::vector<std::wstring> log;
};

TEST_F(EditorTest, ReactorsHearEventsInOrderOfAttachmentOnce) {
  OdEditor* ed = odedEditor();
  ASSERT_NE(ed, nullptr);
  Recorder a, b;
  OtherReactor other;
  a.log = b.log = &log;
  a.tag = L"a";
  b.tag = L"b";
  ed->addReactor(&a);
  ed->addReactor(&other);
  ed->addReactor(&b);
  ed->addReactor(&a);  // attached once
  ed->fire_sysVarChanged(L"OSMODE", 1);
  ed->fire_pickfirstModified();
  ed->fire_commandEnded(L"LINE");
  ed->fire_sysVarChanged(L"NOSUCH", 0);
  EXPECT_EQ(log, (std::vector<std::wstring>{L"a:OSMODE+", L"b:OSMODE+", L"a:pickfirst", L"b:pickfirst", L"a:ended LINE",
                                             L"b:ended LINE", L"a:NOSUCH-", L"b:NOSUCH-"}));
  ed->removeReactor(&a);
  log.clear();
  ed->fire_pickfirstModified();
  EXPECT_EQ(log, std::vector<std::wstring>{L"b:pickfirst"});
  EXPECT_TRUE(OdEditorReactor::desc() && OdEditorReactor::desc()->isDerivedFrom(OdRxEventReactor::desc()));
}

TEST_F(EditorTest, AReactorRemovedDuringAWalkHearsNothingMore) {
  OdEditor* ed = odedEditor();
  Recorder a, b;
  a.log = b.log = &log;
  a.tag = L"a";
  b.tag = L"b";
  a.removeOnEvent = ed;
  a.victim = &b;
  ed->addReactor(&a);
  ed->addReactor(&b);
  ed->fire_sysVarChanged(L"CLAYER", 1);
  EXPECT_EQ(log, std::vector<std::wstring>{L"a:CLAYER+"});
  EXPECT_FALSE(ed->hasReactor(&b));
}

}  // namespace
