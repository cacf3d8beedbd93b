// OFFSET typed on standard input (not from a script): the message about a
// curve that leaves its plane comes as a message box, and the loop goes
// on; the settings line is shown.
#include <gtest/gtest.h>

#include <string>

#include "HxShell.h"
#include "HxTestTemp.h"

namespace {

TEST(OffsetTyped, NonPlanarCurveGivesAMessageBoxAndTheLoopGoesOn) {
  const std::string drawing = std::string(HX_SOURCE_ROOT) + "/tests/e2e/offset-non-planar-goes-on/drawing.dxf";
  const std::string out = (hxTestTempDir() / "out.dxf").string();
  int status = -1;
  std::string transcript =
      runShell("printf 'OFFSET\\n1\\n5,0\\n5,50\\n5,51\\n\\n' | " + hxadPath() + " " + shellQuoted(drawing) + " -o " +
                   shellQuoted(out) + " --module draftwork.hxm 2>&1",
               &status);
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_NE(transcript.find("当前设置: 删除源=否  图层=源  OFFSETGAPTYPE=0"), std::string::npos) << transcript;
  // The console shows a message box as its text in brackets and the
  // button that answered it.
  EXPECT_NE(transcript.find("[无法偏移选定的对象。"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("指定要偏移的那一侧上的点，或 [两边(B)/退出(E)/多个(M)/放弃(U)] <退出>: 5,51"),
            std::string::npos)
      << transcript;
}

}  // namespace
