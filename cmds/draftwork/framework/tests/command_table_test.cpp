// The command table: 362 names with their flags, unique localized ids in
// their range, alias groups sharing one command, and the table of unbuilt
// commands covering every command once.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "CommandTable.h"
#include "OdString.h"

namespace {

std::wstring upper(const wchar_t* s) {
  std::wstring u(s);
  for (auto& c : u) c = wchar_t(towupper(c));
  return u;
}

TEST(CommandTable, HasEveryNameOnceWithItsFlags) {
  size_t n = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  ASSERT_EQ(n, 362u);
  std::set<std::wstring> names;
  std::map<OdUInt32, int> byFlags;
  for (size_t i = 0; i < n; ++i) {
    EXPECT_TRUE(names.insert(upper(rows[i].globalName)).second) << OdString(rows[i].globalName).utf8();
    ++byFlags[rows[i].flags];
  }
  // Counts of the flag groups.
  const std::pair<OdUInt32, int> expected[] = {
      {0x0, 146},      {0x1, 42},      {0x2, 55},       {0x3, 3},        {0x4, 3},        {0x5, 4},
      {0x6, 20},       {0x7, 2},       {0x10, 1},       {0x11, 2},       {0x42, 4},       {0x43, 1},
      {0x46, 1},       {0x10000, 4},   {0x10001, 2},    {0x10002, 24},   {0x10007, 1},    {0x10010, 1},
      {0x10011, 2},    {0x10020, 1},   {0x10022, 1},    {0x10040, 1},    {0x90001, 1},    {0x800000, 1},
      {0x800001, 1},   {0x810006, 1},  {0x810010, 1},   {0x1810006, 1},  {0x2000000, 22}, {0x2000001, 1},
      {0x2000002, 5},  {0x2000006, 2}, {0x2010001, 1},  {0x2010002, 2},  {0x2010020, 2},
  };
  for (const auto& e : expected) EXPECT_EQ(byFlags[e.first], e.second) << std::hex << e.first;
  EXPECT_EQ(byFlags.size(), sizeof(expected) / sizeof(expected[0]));
}

TEST(CommandTable, OrderAndLocalizedIds) {
  size_t n = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  EXPECT_STREQ(rows[0].globalName, L"Region");
  EXPECT_EQ(rows[0].localNameId, 63009);
  EXPECT_STREQ(rows[1].globalName, L"SELECTSIMILAR");
  EXPECT_EQ(rows[1].localNameId, 63024);
  EXPECT_STREQ(rows[333].globalName, L"Group");
  EXPECT_EQ(rows[333].localNameId, 64410);
  EXPECT_STREQ(rows[334].globalName, L"EDITTABLECELL");
  EXPECT_STREQ(rows[361].globalName, L"SECTIONPLANESETTINGS");
  EXPECT_EQ(rows[361].localNameId, 64397);
  std::set<int> ids;
  for (size_t i = 0; i < n; ++i) {
    if (rows[i].localNameId == 0) {
      EXPECT_STREQ(rows[i].globalName, L"FREESCALE");
      continue;
    }
    EXPECT_GE(rows[i].localNameId, 63009);
    EXPECT_LE(rows[i].localNameId, 64658);
    EXPECT_TRUE(ids.insert(rows[i].localNameId).second) << rows[i].localNameId;
  }
}

TEST(CommandTable, AliasGroupsShareTheirCommand) {
  const std::vector<std::vector<const wchar_t*>> groups = {
      {L"PSELECT", L"SELGRIPS"},  {L"PROPERTIES", L"ENTPROP"},  {L"Rectang", L"Rectangle"},
      {L"BROWSER", L"URL"},       {L"DSETTINGS", L"SETTINGS"},  {L"LAYMCUR", L"AI_MOLC", L"SETLAYER"},
      {L"DIM", L"DIMENSION"},     {L"LEADER", L"DIMLEADER"},    {L"Erase", L"Delete"},
      {L"SKETCH", L"FREEHAND"},   {L"ID", L"IDPOINT"},          {L"LAYERSTATE", L"LMAN"},
      {L"Dimstyle", L"Setdim"},   {L"Eattext", L"DATAEXTRACTION"},
  };
  size_t n = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  std::map<std::wstring, const DwCommandRow*> byName;
  for (size_t i = 0; i < n; ++i) byName[rows[i].globalName] = &rows[i];
  for (const auto& g : groups) {
    DwCommandFns first = commandFunctions(byName.at(g[0])->commandId);
    ASSERT_NE(first.entry, nullptr);
    for (const wchar_t* name : g) {
      DwCommandFns f = commandFunctions(byName.at(name)->commandId);
      EXPECT_EQ(f.entry, first.entry) << OdString(name).utf8();
      EXPECT_EQ(f.factory, first.factory) << OdString(name).utf8();
    }
  }
  // 347 commands for 362 names.
  std::set<OdEdCommandFunction> entries;
  for (size_t i = 0; i < n; ++i) entries.insert(commandFunctions(rows[i].commandId).entry);
  EXPECT_EQ(entries.size(), 347u);
  EXPECT_EQ(entries.count(nullptr), 0u);
}

TEST(CommandTable, UnbuiltTableCoversEveryCommandItNames) {
  size_t n = 0, u = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  const wchar_t* const* unbuilt = unbuiltCommandIds(&u);
  std::set<std::wstring> used;
  for (size_t i = 0; i < n; ++i) used.insert(rows[i].commandId);
  std::set<std::wstring> listed;
  for (size_t i = 0; i < u; ++i) {
    EXPECT_TRUE(listed.insert(unbuilt[i]).second) << OdString(unbuilt[i]).utf8();
    EXPECT_TRUE(used.count(unbuilt[i])) << OdString(unbuilt[i]).utf8();
  }
  for (const auto& id : used) EXPECT_TRUE(listed.count(id) || !isUnbuiltCommand(id.c_str()));
}

TEST(CommandTable, OverriddenNames) {
  size_t n = 0, r = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  const wchar_t* const* removed = overriddenCommandNames(&r);
  ASSERT_EQ(r, 33u);
  std::set<std::wstring> names;
  for (size_t i = 0; i < n; ++i) names.insert(upper(rows[i].globalName));
  for (size_t i = 0; i < r; ++i) EXPECT_EQ(names.count(upper(removed[i])), 0u) << OdString(removed[i]).utf8();
}

}  // namespace
