// The command table: 362 names with their flags, unique localized ids in
// their range, alias groups sharing one command, each row running its own
// command, built or not.
#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <set>
#include <string>

#include "CommandTable.h"
#include "HxEdTestHost.h"
#include "OdString.h"
#include "RxCommand.h"
#include "hxed.h"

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

// Every row's functions run an object of the row's own command: the entry
// of row N must not make the object of another row (the not-available
// objects are told apart by their row only).
TEST(CommandTable, EachRowRunsItsOwnCommand) {
  size_t n = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  for (size_t i = 0; i < n; ++i) {
    DwCommandFns fns = commandFunctions(rows[i].commandId);
    ASSERT_NE(fns.factory, nullptr) << OdString(rows[i].globalName).utf8();
    RxCommand* command = fns.factory();
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->idString(), rows[i].commandId) << OdString(rows[i].globalName).utf8();
    delete command;
  }
  EXPECT_EQ(commandFunctions(L"NOSUCHCMD").factory, nullptr);
  EXPECT_EQ(commandFunctions(nullptr).entry, nullptr);
}

// A command not built says so, in English, under its own name.
TEST(CommandTable, AnUnbuiltCommandSaysItIsNotAvailable) {
  HxEdTestHost host;
  ASSERT_FALSE(isBuiltCommand(L"CIRCLECMD"));
  RxCommand* command = commandFunctions(L"CIRCLECMD").factory();
  HxEdRunResult r = host.call([&] { EXPECT_EQ(command->execute(), RTNORM); });
  delete command;
  EXPECT_NE(r.transcript.find(L"CIRCLE: this command is not available yet.\n"), std::wstring::npos)
      << OdString(r.transcript).utf8();
}

// A family builds a command by registering its class under the row's id
// string: from then on every row naming it (aliases too) runs that class.
class CHxTableTestCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxTableTestCmd)
 public:
  const wchar_t* idString() const override { return L"LAYERSTATECMD"; }
  int execute() override { return RTNORM; }
};

}  // namespace

DW_DEFINE_COMMAND_ENTRY(CHxTableTestCmd, L"LAYERSTATECMD")

namespace {

TEST(CommandTable, ARegisteredClassIsTheBuiltCommandOfItsRows) {
  EXPECT_TRUE(isBuiltCommand(L"LAYERSTATECMD"));
  DwCommandFns fns = commandFunctions(L"LAYERSTATECMD");
  RxCommand* command = fns.factory();
  EXPECT_TRUE(command->isKindOf(CHxTableTestCmd::desc()));
  delete command;
  // "LAYERSTATE" and "LMAN" name it; both run it.
  size_t n = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  int rowsNamingIt = 0;
  for (size_t i = 0; i < n; ++i) {
    if (wcscmp(rows[i].commandId, L"LAYERSTATECMD") != 0) continue;
    ++rowsNamingIt;
    EXPECT_EQ(commandFunctions(rows[i].commandId).entry, fns.entry);
  }
  EXPECT_EQ(rowsNamingIt, 2);
  // An id registered twice keeps its first class.
  EXPECT_FALSE(registerBuiltCommand(L"LAYERSTATECMD", DwCommandFns{fns.factory, fns.entry}));
  EXPECT_FALSE(registerBuiltCommand(nullptr, fns));
}

// The localized ids of commands whose description names none are 63400
// plus their row, a range no description uses: a family giving its
// command the id its description names cannot meet another row's id.
TEST(CommandTable, RowsWithoutANamedIdHoldTheFreeRange) {
  const std::map<std::wstring, int> named = {
      {L"Region", 63009},       {L"SELECTSIMILAR", 63024}, {L"Group", 64410},     {L"EDITTABLECELL", 64657},
      {L"SECTIONPLANESETTINGS", 64397}, {L"TABLEEXPROT", 64655}, {L"DGNIMPORT", 63388}, {L"-DGNIMPORT", 63389},
      {L"CONVERT", 63345},      {L"CONVERTPOLY", 64411},   {L"FREESCALE", 0},         {L"LINE", 63030},
      {L"Ellipse", 63073},      {L"ARC", 63074},           {L"XLine", 63076},         {L"Rectang", 63077},
      {L"Rectangle", 63078},    {L"SPline", 63135},        {L"Polygon", 63183},
      {L"BREAK", 63029},        {L"SOLID", 63086},         {L"TRACE", 63087},         {L"LEADER", 63143},
      {L"DIMLEADER", 63144},    {L"AREA", 63200},          {L"TOLERANCE", 63240},     {L"Measure", 63260},
      {L"Ray", 63072},          {L"POINT", 63079},         {L"SKETCH", 63191},        {L"3DALIGN", 63209},
      {L"3DARRAY", 63229},      {L"ALIGN", 63291},         {L"LIST", 63238},          {L"TIME", 63190},
      {L"PLAN", 63138},
      {L"COPY", 63028},         {L"MOVE", 63032},          {L"OFFSET", 63053},        {L"Erase", 63181},
      {L"Delete", 63182},
      {L"Trim", 63131},         {L"Extend", 63132},        {L"Lengthen", 63060},      {L"BExtend", 63133},
      {L"BTrim", 63134},
      {L"Join", 63088},         {L"FLATTEN", 63348},
      {L"ROTATE", 63033},       {L"SCALE", 63034},         {L"MIRROR", 63035},        {L"DrawOrder", 63155},
      {L"DragMode", 63151},     {L"Divide", 63176},
      {L"ARRAY", 63228},         {L"ARRAYPATH", 64394},
      {L"ARRAYPOLAR", 64395},   {L"ARRAYRECT", 64396},
      {L"PLAN", 63138},         {L"ELEV", 63098},          {L"BROWSER", 63095},       {L"URL", 63096},
      {L"BASE", 63091},         {L"TextToFront", 63156},   {L"SHAPE", 63232},
      {L"-BHATCH", 63196},      {L"-HATCH", 63199},        {L"HATCH", 63306},         {L"BHATCH", 63309},
      {L"HATCHEDIT", 63307},    {L"BOUNDARY", 63313},      {L"-BOUNDARY", 63314},     {L"-HatchEdit", 63315},
      {L"HATCHSETBOUNDARY", 63025}, {L"HATCHSETORIGIN", 63026}, {L"HATCHGENERATEBOUNDARY", 63027},
  };
  size_t n = 0;
  const DwCommandRow* rows = draftworkCommandRows(&n);
  for (size_t i = 0; i < n; ++i) {
    auto it = named.find(rows[i].globalName);
    int expected = it != named.end() ? it->second : int(63400 + i);
    EXPECT_EQ(rows[i].localNameId, expected) << OdString(rows[i].globalName).utf8();
  }
  // The ids the commands' own descriptions give, which the free range must
  // leave to them: LINE, CIRCLE, HATCH, HATCHSETBOUNDARY, -BHATCH, RAY, POINT, SKETCH,
  // 3DALIGN, 3DARRAY, ALIGN, LIST, TIME, PLAN, ELEV, BROWSER, URL, BASE,
  // TEXTTOFRONT, SHAPE.
  for (int id : {63030, 63041, 63306, 63025, 63196, 63072, 63079, 63191, 63209, 63229, 63291, 63238, 63190, 63138, 63098, 63095, 63096, 63091, 63156, 63232})
    for (size_t i = 0; i < n; ++i) {
      if (named.count(rows[i].globalName) && named.at(rows[i].globalName) == id) continue;  // its own
      EXPECT_NE(rows[i].localNameId, id) << OdString(rows[i].globalName).utf8();
    }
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
