// The command line of hxad, and saving in the DXF version asked for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ConsoleHost.h"
#include "ConsoleRun.h"
#include "DbEnums.h"

namespace {

using hxconsoletest::RunOptions;
using hxconsoletest::runHxad;
using hxconsoletest::TempFolder;

struct ArgsCase {
  std::vector<const char*> args;
  bool ok;
  const char* message;  // for bad options
};

TEST(ConsoleOptions, ParsedOrRefused) {
  const ArgsCase cases[] = {
      {{}, true, ""},
      {{"plan.dxf", "-s", "a.scr", "-o", "out.dxf", "--module", "a.hxm", "--module", "b.hxm", "--dialogs", "d.txt"},
       true, ""},
      {{"--dxf-version", "R2000"}, true, ""},
      {{"--dxf-version", "r2013"}, true, ""},
      {{"--dxf-version", "R14"}, false, "unknown DXF version R14 (R12, R2000, R2004, R2007, R2010, R2013 or R2018)"},
      {{"--dxf-version", "2000"}, false, "unknown DXF version 2000 (R12, R2000, R2004, R2007, R2010, R2013 or R2018)"},
      {{"--dxf-version"}, false, "--dxf-version needs a value"},
      {{"--dialogs"}, false, "--dialogs needs a value"},
      {{"-o", ""}, false, "-o needs a value"},
      {{"-s", ""}, false, "-s needs a value"},
      {{"-s"}, false, "-s needs a value"},
      {{"--module"}, false, "--module needs a value"},
      {{"a.dxf", "b.dxf"}, false, "more than one drawing given"},
      {{"--bogus"}, false, "unknown option --bogus"},
      {{"-x"}, false, "unknown option -x"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{"hxad"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    HxConsoleOptions o;
    std::string message;
    EXPECT_EQ(hxParseConsoleArgs(int(argv.size()), argv.data(), o, message), c.ok) << argv.size() << message;
    EXPECT_EQ(message, c.message);
  }
  HxConsoleOptions o;
  std::string message;
  const char* full[] = {"hxad", "plan.dxf", "-o", "out.dxf", "--module", "a.hxm", "--module", "b.hxm",
                        "--dxf-version", "R12", "--dialogs", "d.txt", "-s", "x.scr"};
  ASSERT_TRUE(hxParseConsoleArgs(14, full, o, message));
  EXPECT_EQ(o.drawing, "plan.dxf");
  EXPECT_EQ(o.output, "out.dxf");
  EXPECT_EQ(o.script, "x.scr");
  EXPECT_EQ(o.dialogAnswers, "d.txt");
  EXPECT_EQ(o.modules, (std::vector<std::string>{"a.hxm", "b.hxm"}));
  EXPECT_EQ(o.dxfVersion, int(OdDb::vAC09));
}

TEST(ConsoleOptions, DxfVersionNames) {
  const struct {
    const char* name;
    int version;
  } cases[] = {
      {"R12", OdDb::vAC09},   {"R2000", OdDb::vAC15}, {"R2004", OdDb::vAC18}, {"R2007", OdDb::vAC21},
      {"R2010", OdDb::vAC24}, {"R2013", OdDb::vAC27}, {"R2018", OdDb::vAC32}, {"r2018", OdDb::vAC32},
      {"R13", -1},            {"AC1015", -1},         {"", -1},               {"R20000", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(hxDxfVersionByName(c.name), c.version) << c.name;
}

TEST(ConsoleOptions, UsageListsEveryOptionAndTheExitStatuses) {
  RunOptions o;
  o.args = {"--help"};
  auto r = runHxad(o);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("usage: hxad [DRAWING] [-s SCRIPT] [-o OUT] [--dxf-version V] [--module FILE]... "
                        "[--dialogs FILE] [--sample]\n",
                        0),
            0u)
      << r.out;
  for (const char* option : {"-s SCRIPT", "-o OUT", "--dxf-version V", "--module FILE", "--dialogs FILE", "--sample",
                             "-h, --help", "R12, R2000, R2004, R2007,", "exit status: 0", "2 bad options",
                             "3 a command still asked when the input ended"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// The saved drawing's version, as an independent reader sees it.
TEST(ConsoleOptions, SavesInTheDxfVersionAskedFor) {
  TempFolder t;
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* acadver;
  } cases[] = {
      {"r12", {"--dxf-version", "R12"}, "AC1009"},     {"r2000", {"--dxf-version", "R2000"}, "AC1015"},
      {"r2004", {"--dxf-version", "R2004"}, "AC1018"}, {"r2007", {"--dxf-version", "R2007"}, "AC1021"},
      {"r2010", {"--dxf-version", "R2010"}, "AC1024"}, {"r2013", {"--dxf-version", "R2013"}, "AC1027"},
      {"r2018", {"--dxf-version", "R2018"}, "AC1032"}, {"new", {}, "AC1032"},
      // Without the option, a drawing keeps the version it was read in.
      {"kept", {"{T}/r2000.dxf"}, "AC1015"},
  };
  std::string files;
  for (const auto& c : cases) {
    RunOptions o;
    for (const auto& a : c.args) o.args.push_back(a == "{T}/r2000.dxf" ? t / "r2000.dxf" : a);
    o.args.push_back("-o");
    o.args.push_back(t / (std::string(c.name) + ".dxf"));
    o.input = "ORTHOMODE\n1\n";
    o.env["HXAD_CONFIG_DIR"] = t / "config";
    auto r = runHxad(o);
    ASSERT_EQ(r.status, 0) << c.name << "\n" << r.out;
    files += " " + t / (std::string(c.name) + ".dxf");
  }
  std::string cmd = "/usr/bin/python3 -c 'import sys, ezdxf\nfor p in sys.argv[1:]:\n"
                    "    d = ezdxf.readfile(p)\n    print(d.dxfversion, len(d.audit().errors))' " +
                    files + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  std::string expected;
  for (const auto& c : cases) expected += std::string(c.acadver) + " 0\n";
  EXPECT_EQ(out, expected);
}

}  // namespace
