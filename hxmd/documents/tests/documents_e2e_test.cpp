// The document commands in hxad: drawings made, opened, saved in the
// versions asked for and closed, each saved file read back by ezdxf.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kHxad = std::string(HX_BIN_DIR) + "/hxad";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class DocumentsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "hxmd-docs-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Runs hxad with the library on script; answers the transcript.
  std::string hxad(const std::string& script, int* status) {
    std::ofstream(dir / "run.scr") << script;
    std::string cmd = "cd '" + dir.string() + "' && " + kHxad + " --module libhxmd.so -s run.scr > run.log 2>&1";
    int st = std::system(cmd.c_str());
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return readFile(dir / "run.log");
  }
  // ezdxf's view of each file: "name version entity types... audit".
  std::string ezdxf(const std::string& files) {
    std::ofstream(dir / "read.py") << "import sys, ezdxf\n"
                                      "for f in sys.argv[1:]:\n"
                                      "    d = ezdxf.readfile(f)\n"
                                      "    types = ' '.join(sorted(e.dxftype() for e in d.modelspace()))\n"
                                      "    print(f, d.dxfversion, types, 'errors' if d.audit().has_errors else 'clean')\n";
    std::string cmd = "cd '" + dir.string() + "' && /usr/bin/python3 read.py " + files + " > read.log 2>&1";
    std::system(cmd.c_str());
    return readFile(dir / "read.log");
  }
  fs::path dir;
};

TEST_F(DocumentsEndToEnd, MakeOpenSaveInVersionsAndClose) {
  const std::string script =
      "(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))\n"
      "SAVEAS\nR12\none.dxf\n"
      "NEW\n"
      "(entmake '((0 . \"CIRCLE\") (10 5.0 5.0 0.0) (40 . 2.0)))\n"
      "SAVEAS\n2000\ntwo.dxf\n"
      // The second drawing of the first file, saved again in another version.
      "OPEN\none.dxf\n"
      "SAVEAS\n2018\nthree.dxf\n"
      // An unchanged drawing closes without a question.
      "CLOSE\n"
      // A changed one asks; No closes it without saving.
      "(entmake '((0 . \"POINT\") (10 1.0 1.0 0.0)))\n"
      "CLOSE\n#NO\n"
      "DXFOUT\nfour\n"
      "QUIT\n"
      "LINE\n";
  int status = -1;
  std::string log = hxad(script, &status);
  EXPECT_EQ(status, 0) << log;
  EXPECT_NE(log.find("[Save changes to two.dxf?] No"), std::string::npos) << log;
  // QUIT ended the input: the command after it never ran.
  EXPECT_EQ(log.find("Command: LINE"), std::string::npos) << log;
  std::string read = ezdxf("one.dxf two.dxf three.dxf four.dxf");
  EXPECT_NE(read.find("one.dxf AC1009 LINE clean"), std::string::npos) << read;
  EXPECT_NE(read.find("two.dxf AC1015 CIRCLE clean"), std::string::npos) << read;
  EXPECT_NE(read.find("three.dxf AC1032 LINE clean"), std::string::npos) << read;
  // DXFOUT of the first drawing, after the second closed unsaved.
  EXPECT_NE(read.find("four.dxf AC1009 LINE clean"), std::string::npos) << read;
}

}  // namespace
