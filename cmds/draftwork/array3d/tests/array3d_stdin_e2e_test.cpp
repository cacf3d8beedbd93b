// 3DARRAY typed on standard input asks its questions and makes the copies;
// from a script (-s) it does nothing (the golden case
// 3darray-script-does-nothing). The saved drawing is read back by ezdxf.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

TEST(Array3dStdin, TypedAnswersMakeTheArray) {
  const fs::path work = fs::path(::testing::TempDir()) / "array3d-stdin";
  fs::create_directories(work / "cfg");
  {
    std::ofstream in(work / "input.txt");
    in << "LINE\n0,0\n1,0\n\n3DARRAY\nALL\n\nR\n2\n3\n\n5\n7\n";
  }
  const fs::path saved = work / "saved.dxf";
  const std::string transcript =
      run("cd '" + work.string() + "' && HXAD_CONFIG_DIR='" + (work / "cfg").string() + "' " + HX_BIN_DIR +
          "/hxad -o '" + saved.string() + "' < input.txt 2>&1");
  EXPECT_NE(transcript.find("3DARRAY"), std::string::npos) << transcript;
  ASSERT_TRUE(fs::exists(saved)) << transcript;
  const std::string count = run("/usr/bin/python3 -c \"import ezdxf; d = ezdxf.readfile('" + saved.string() +
                                "'); print(len(d.modelspace().query('LINE')))\"");
  EXPECT_EQ(count, "6\n") << transcript;  // 2 rows by 3 columns
}

}  // namespace
