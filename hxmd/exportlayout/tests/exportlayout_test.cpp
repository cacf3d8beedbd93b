// EXPORTLAYOUT's file names typed on the command line.
#include <gtest/gtest.h>

#include <string>

#include "hxmdExportLayout.h"

namespace {

TEST(ExportLayoutNames, AcceptedNames) {
  struct Case {
    std::wstring name;
    bool accepted;
  } cases[] = {
      {L"plan_Layout1", true},   {L"/tmp/out dir/plan.dxf", true}, {L"a*b", false},       {L"what?", false},
      {L"say \"x\"", false},     {L"a<b", false},                   {L"a>b", false},       {L"a|b", false},
      {std::wstring(252, L'a'), true}, {std::wstring(253, L'a'), false}, {L"", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hxmdIsAcceptableFileName(c.name), c.accepted) << OdString(c.name.c_str()).utf8().c_str();
}

}  // namespace
