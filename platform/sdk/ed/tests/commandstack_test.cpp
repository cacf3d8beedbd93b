#include <gtest/gtest.h>

#include <vector>

#include "EdCommandStack.h"

namespace {

int g_ran = 0;
void cmdA() { ++g_ran; }
void cmdB() { g_ran += 10; }

class CommandStackTest : public ::testing::Test {
 protected:
  void TearDown() override {
    odedRegCmds()->removeGroup(L"G1");
    odedRegCmds()->removeGroup(L"G2");
  }
};

TEST_F(CommandStackTest, AddLookupAndRun) {
  OdEdCommandStackPtr s = odedRegCmds();
  OdEdCommand* out = nullptr;
  ASSERT_EQ(s->addCommand(L"G1", L"ALPHA", L"ALFA", kCmdUsePickSet | kCmdRedraw, &cmdA, nullptr, 0, nullptr, &out),
            eOk);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->flags(), OdUInt32(kCmdUsePickSet | kCmdRedraw));
  // Local and global names, any case; "_" asks for the global name only.
  EXPECT_EQ(s->lookupCmd(L"alfa").get(), out);
  EXPECT_EQ(s->lookupCmd(L"ALPHA").get(), out);
  EXPECT_EQ(s->lookupCmd(L"_alpha").get(), out);
  EXPECT_TRUE(s->lookupCmd(L"_alfa").isNull());
  EXPECT_EQ(s->lookupCmd(L"._ALPHA").get(), out);
  g_ran = 0;
  EXPECT_EQ(s->executeCommand(L"alfa"), eOk);
  EXPECT_EQ(g_ran, 1);
  EXPECT_EQ(s->executeCommand(L"nothing"), eKeyNotFound);
  // No local name: the global name serves as both.
  ASSERT_EQ(s->addCommand(L"G2", L"BETA", nullptr, 0, &cmdB), eOk);
  EXPECT_EQ(s->lookupLocalCmd(L"BETA")->globalName(), OdString(L"BETA"));
}

TEST_F(CommandStackTest, RefusesNamesAlreadyRegistered) {
  OdEdCommandStackPtr s = odedRegCmds();
  ASSERT_EQ(s->addCommand(L"G1", L"ALPHA", L"ALFA", 0, &cmdA), eOk);
  struct Case {
    const wchar_t *group, *global, *local;
    OdResult want;
  } cases[] = {
      {L"G1", L"ALPHA", L"OTHER", eDuplicateKey},
      {L"G2", L"alpha", L"OTHER", eDuplicateKey},  // another group, any case
      {L"G2", L"OTHER", L"Alfa", eDuplicateKey},   // the local name is taken
      {L"G2", L"", L"X", eInvalidInput},
      {L"", L"X", L"X", eInvalidInput},
  };
  for (const auto& c : cases) EXPECT_EQ(s->addCommand(c.group, c.global, c.local, 0, &cmdB), c.want) << c.global;
  // A refused registration changes nothing.
  g_ran = 0;
  s->executeCommand(L"ALPHA");
  EXPECT_EQ(g_ran, 1);
}

TEST_F(CommandStackTest, RemovalByGroupAndGlobalName) {
  OdEdCommandStackPtr s = odedRegCmds();
  const OdUInt32 before = s->numCommands();
  s->addCommand(L"G1", L"ONE", L"UNO", 0, &cmdA);
  s->addCommand(L"G1", L"TWO", L"DOS", 0, &cmdA);
  s->addCommand(L"G2", L"THREE", L"TRES", 0, &cmdA);
  EXPECT_EQ(s->removeCmd(L"G2", L"ONE"), eKeyNotFound);  // wrong group
  EXPECT_EQ(s->removeCmd(L"G1", L"UNO"), eKeyNotFound);  // local name
  EXPECT_EQ(s->removeCmd(L"g1", L"one"), eOk);
  EXPECT_TRUE(s->lookupCmd(L"UNO").isNull());
  // After removal the name can be registered again.
  EXPECT_EQ(s->addCommand(L"G2", L"ONE", L"UNO", 0, &cmdB), eOk);
  std::vector<OdString> g2;
  for (OdEdCommandIteratorPtr it = s->newGroupIterator(L"G2"); !it->done(); it->next())
    g2.push_back(it->command()->globalName());
  EXPECT_EQ(g2, (std::vector<OdString>{L"THREE", L"ONE"}));
  EXPECT_EQ(s->removeGroup(L"G2"), eOk);
  EXPECT_EQ(s->numCommands(), before + 1);
}

struct Recorder : OdEdCommandStackReactor {
  std::vector<OdString> events;
  void commandAdded(OdEdCommand* c) override { events.push_back(L"added " + c->globalName()); }
  void commandWillStart(OdEdCommand* c) override { events.push_back(L"start " + c->globalName()); }
  void commandEnded(OdEdCommand* c) override { events.push_back(L"end " + c->globalName()); }
  void commandWillBeRemoved(OdEdCommand* c) override { events.push_back(L"removed " + c->globalName()); }
};

OdEdCommand* g_seenCurrent = nullptr;
void recordCurrent() { g_seenCurrent = odedRegCmds()->currentCommand(); }

TEST_F(CommandStackTest, ReactorsAndCurrentCommand) {
  OdEdCommandStackPtr s = odedRegCmds();
  Recorder r;
  s->addReactor(&r);
  OdEdCommand* c = nullptr;
  s->addCommand(L"G1", L"CUR", nullptr, 0, &recordCurrent, nullptr, -1, nullptr, &c);
  s->executeCommand(L"CUR");
  s->removeCmd(L"G1", L"CUR");
  s->removeReactor(&r);
  EXPECT_EQ(g_seenCurrent, c);
  EXPECT_EQ(s->currentCommand(), nullptr);
  EXPECT_EQ(r.events, (std::vector<OdString>{L"added CUR", L"start CUR", L"end CUR", L"removed CUR"}));
}

}  // namespace
