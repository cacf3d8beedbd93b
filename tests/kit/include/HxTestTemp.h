// Temporary folders of the tests. Every test process gets a folder of its
// own under the system's temporary folder (made by the kit's main, removed
// when every test passed); TMPDIR, gtest's TempDir() and the configuration
// folder HXAD_CONFIG_DIR of the process and of the programs it starts
// point into it. Two test runs on one machine therefore never meet in a
// file, and neither do two tests of one program that CTest runs at once.
//
//   std::filesystem::path dir = hxTestTempDir();   // empty, this test's own
//   std::ofstream(dir / "in.scr") << "LINE\n";
#pragma once

#include <filesystem>
#include <string>

// The process's folder (made on first use when the kit's main did not run).
const std::filesystem::path& hxTestProcessDir();
// A folder for the running test alone, made empty on first use in the
// test and shared by later calls in the same test; "name" gives a further
// folder of that test.
std::filesystem::path hxTestTempDir(const std::string& name = std::string());
