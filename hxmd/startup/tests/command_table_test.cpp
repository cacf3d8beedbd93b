// The command table of the general command library: the records in
// registration order, their names, ids and flags, and their registration
// with the SDK command stack.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "EdCommandStack.h"
#include "RxModule.h"
#include "Win32Module.h"
#include "hxmdCommandTable.h"
#include "hxmdTexts.h"

namespace {

std::vector<const HxmdCommandRecord*> records() {
  std::vector<const HxmdCommandRecord*> out;
  for (const HxmdCommandRecord* r = HxmdCommandRecord::head(); r; r = r->next()) out.push_back(r);
  return out;
}

const HxmdCommandRecord* record(const wchar_t* group, const wchar_t* global) {
  for (const HxmdCommandRecord* r : records())
    if (std::wstring(r->group()) == group && std::wstring(r->globalName()) == global) return r;
  return nullptr;
}

size_t groupSize(const wchar_t* group) {
  size_t n = 0;
  for (OdEdCommandIteratorPtr it = odedRegCmds()->newGroupIterator(group); !it->done(); it->next()) ++n;
  return n;
}

TEST(CommandTable, RecordsStandInRegistrationOrderInFourGroups) {
  std::vector<const HxmdCommandRecord*> all = records();
  ASSERT_EQ(all.size(), 173u);
  EXPECT_EQ(hxmdCommandRecordCount(), 173u);
  std::map<std::wstring, int> perGroup;
  for (const HxmdCommandRecord* r : all) ++perGroup[r->group()];
  EXPECT_EQ(perGroup[L"HXAD"], 151);
  EXPECT_EQ(perGroup[L"HXSELECTION"], 3);
  EXPECT_EQ(perGroup[L"HXADVBA"], 9);
  EXPECT_EQ(perGroup[L"HXADVBA_ALIAS"], 10);
  EXPECT_STREQ(all.front()->globalName(), L"APPLOAD");
  EXPECT_STREQ(all.back()->globalName(), L"+VPORTS");
  // Where the smaller groups stand in the list.
  auto indexOf = [&](const wchar_t* group, const wchar_t* global) {
    for (size_t i = 0; i < all.size(); ++i)
      if (std::wstring(all[i]->group()) == group && std::wstring(all[i]->globalName()) == global) return int(i);
    return -1;
  };
  EXPECT_EQ(indexOf(L"HXSELECTION", L"ISOLATEOBJECTS"), indexOf(L"HXAD", L"MEMSTAT") + 1);
  EXPECT_EQ(indexOf(L"HXAD", L"MSLIDE"), indexOf(L"HXSELECTION", L"UNISOLATEOBJECTS") + 1);
  EXPECT_EQ(indexOf(L"HXADVBA", L"_VBAMAN"), indexOf(L"HXAD", L"CONFIGUPDATE") + 1);
  EXPECT_EQ(indexOf(L"HXADVBA_ALIAS", L"_VBAMAN"), indexOf(L"HXADVBA", L"_VBANEW") + 1);
  EXPECT_EQ(indexOf(L"HXAD", L"-VPORTS"), indexOf(L"HXADVBA_ALIAS", L"_VBACOMPATIBLE") + 1);
  for (const HxmdCommandRecord* r : all) {
    EXPECT_STREQ(r->resourceModule(), L"hxadres");
    EXPECT_NE(r->function(), nullptr) << OdString(r->globalName()).utf8();
  }
}

struct RecordCase {
  const wchar_t* group;
  const wchar_t* global;
  OdInt32 id;             // before the first registration
  const wchar_t* local;   // compiled-in localised name
  OdUInt32 flags;
};

const RecordCase kRecordCases[] = {
    {L"HXAD", L"APPLOAD", 64639, L"APPLOAD", 0x410010},
    {L"HXAD", L"ABOUT", 64501, L"ABOUT", 0x1},
    {L"HXAD", L"?", 64509, L"?", 0x410011},
    {L"HXAD", L"OLESOPEN", 64555, L"OLEOPEN", 0x410016},
    {L"HXAD", L"DVIEW", 63259, L"DVIEW", 0x10046},
    {L"HXAD", L"FEATURES", -1, L"FEATURES", 0x3210000},
    {L"HXAD", L"UPDATE", -1, L"UPDATE", 0x10000},
    {L"HXAD", L"UPGRADE", -1, L"upgrade", 0x10000},
    {L"HXAD", L"CONFIGUPDATE", -1, L"_CONFIGUPDATE", 0x410000},
    {L"HXAD", L"U", 64538, L"U", 0x1410010},
    {L"HXAD", L"UNDO", 64539, L"UNDO", 0x1410000},
    {L"HXAD", L"REDO", 64537, L"REDO", 0x1410000},
    {L"HXAD", L"MREDO", 64536, L"MREDO", 0x1410000},
    {L"HXAD", L"NUDGE", 64668, L"NUDGE", 0x1c10006},
    {L"HXAD", L"H::MNLOAD", 64553, L"H::MNLOAD", 0x800001},
    {L"HXAD", L"SAVEAS", 64528, L"SAVEAS", 0x2410010},
    {L"HXAD", L"open", 64513, L"open", 0x410010},
    {L"HXAD", L"SHADE", 64500, L"SHADE", 0x2010041},
    {L"HXAD", L"WINDOWMANAGER", 64632, L"WINDOWMANAGER", 0x1210000},
    {L"HXSELECTION", L"HIDEOBJECTS", 64617, L"HIDEOBJECTS", 0x2010003},
    {L"HXADVBA", L"_VBAMAN", 64640, L"VBAMAN", 0x2200006},
    {L"HXADVBA", L"-VBARUN", 64642, L"-VBARUN", 0x610010},
    {L"HXADVBA", L"_VBANEW", 64662, L"VBANEW", 0x410010},
    {L"HXADVBA_ALIAS", L"_VBAMAN", -1, L"VBAMAN", 0x2200006},
    {L"HXADVBA_ALIAS", L"_VBACOMPATIBLE", -1, L"VBACOMPATIBLE", 0x410010},
};

struct SharedCase {
  const wchar_t* group1;
  const wchar_t* global1;
  const wchar_t* group2;
  const wchar_t* global2;
};

const SharedCase kSharedCases[] = {
    {L"HXAD", L"HELP", L"HXAD", L"?"},
    {L"HXAD", L"TEXT", L"HXAD", L"DTEXT"},
    {L"HXAD", L"3DORBIT", L"HXAD", L"RTROT"},
    {L"HXAD", L"3DXORBIT", L"HXAD", L"RTROTX"},
    {L"HXAD", L"3DYORBIT", L"HXAD", L"RTROTY"},
    {L"HXAD", L"3DZORBIT", L"HXAD", L"RTROTZ"},
    {L"HXADVBA", L"_VBAMAN", L"HXADVBA_ALIAS", L"_VBAMAN"},
    {L"HXADVBA", L"_VBANEW", L"HXADVBA_ALIAS", L"_VBANEW"},
};

// One test, because the localised names are read once per process: the
// records before registration, the first registration with a keyword
// library that knows one name, removal, and a second registration that
// reads nothing.
TEST(CommandTable, RegistersLocalisedNamesOnceAndRemovesByGlobalName) {
  odrxInitialize();
  for (const RecordCase& c : kRecordCases) {
    const HxmdCommandRecord* r = record(c.group, c.global);
    ASSERT_NE(r, nullptr) << OdString(c.global).utf8();
    EXPECT_EQ(r->stringId(), c.id) << OdString(c.global).utf8();
    EXPECT_EQ(r->localName(), OdString(c.local)) << OdString(c.global).utf8();
    EXPECT_EQ(r->flags(), c.flags) << OdString(c.global).utf8();
  }
  for (const SharedCase& c : kSharedCases)
    EXPECT_EQ(record(c.group1, c.global1)->function(), record(c.group2, c.global2)->function())
        << OdString(c.global2).utf8();
  EXPECT_NE(record(L"HXAD", L"U")->function(), record(L"HXAD", L"UNDO")->function());

  void* saved = hxmdKeywordLibrary();
  HMODULE testKwl = LoadLibraryW(L"hxmdtestkwl.dll");
  ASSERT_NE(testKwl, nullptr);
  hxmdKeywordLibrary() = testKwl;
  registerCommandTable();
  hxmdKeywordLibrary() = nullptr;
  for (const HxmdCommandRecord* r : records()) EXPECT_EQ(r->stringId(), -1);
  OdEdCommandPtr oleOpen = odedRegCmds()->lookupGlobalCmd(L"OLESOPEN");
  ASSERT_FALSE(oleOpen.isNull());
  EXPECT_EQ(oleOpen->localName(), OdString(L"OLEOFFEN"));
  EXPECT_EQ(oleOpen->groupName(), OdString(L"HXAD"));
  EXPECT_EQ(oleOpen->flags(), 0x410016u);
  // Names the library does not have keep their compiled-in default.
  EXPECT_EQ(odedRegCmds()->lookupGlobalCmd(L"UPGRADE")->localName(), OdString(L"upgrade"));
  EXPECT_EQ(odedRegCmds()->lookupGlobalCmd(L"U")->localName(), OdString(L"U"));
  EXPECT_EQ(odedRegCmds()->lookupLocalCmd(L"VBAMAN")->groupName(), OdString(L"HXADVBA"));
  // The command stack refuses the alias group's names it knows already.
  EXPECT_EQ(groupSize(L"HXAD"), 151u);
  EXPECT_EQ(groupSize(L"HXSELECTION"), 3u);
  EXPECT_EQ(groupSize(L"HXADVBA"), 9u);
  EXPECT_EQ(groupSize(L"HXADVBA_ALIAS"), 1u);

  removeCommandTable();
  for (const wchar_t* g : {L"HXAD", L"HXSELECTION", L"HXADVBA", L"HXADVBA_ALIAS"}) EXPECT_EQ(groupSize(g), 0u);
  EXPECT_TRUE(odedRegCmds()->lookupCmd(L"OLEOFFEN").isNull());

  // A second load reuses the names of the first without reading again.
  registerCommandTable();
  EXPECT_EQ(odedRegCmds()->lookupGlobalCmd(L"OLESOPEN")->localName(), OdString(L"OLEOFFEN"));
  removeCommandTable();
  hxmdKeywordLibrary() = saved;
  FreeLibrary(testKwl);
}

}  // namespace
