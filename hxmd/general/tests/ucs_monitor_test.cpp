// The UCS monitor forgets the last text object when UCSNAME changes.
#include <gtest/gtest.h>

#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxEdTestHost.h"
#include "hxmdUcsMonitor.h"

namespace {

TEST(UcsMonitor, ForgetsTheLastTextObjectOnlyWhenUcsnameChanged) {
  HxEdTestHost host;
  CUcsMonitor monitor;
  HxApEditorContext* context = host.document()->editorContext();
  ASSERT_NE(context, nullptr);
  struct Case {
    const char* name;
    const wchar_t* variable;
    int success;
    bool forgotten;
  } cases[] = {
      {"another variable", L"UCSORG", 1, false},
      {"a failed change", L"UCSNAME", 0, false},
      {"UCSNAME, any case", L"ucsname", 1, true},
  };
  for (const Case& c : cases) {
    context->setValue(kHxLastTextObject, L"2F");
    odedEditor()->fire_sysVarChanged(c.variable, c.success);
    EXPECT_EQ(context->value(kHxLastTextObject).isEmpty(), c.forgotten) << c.name;
  }
}

}  // namespace
