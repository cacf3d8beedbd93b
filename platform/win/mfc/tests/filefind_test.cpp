// The file finder walks a scratch folder the framework's way.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "AfxFileFind.h"
#include "OdString.h"

namespace fs = std::filesystem;

TEST(CFileFindTest, WalksEntriesWithPathsAndKinds) {
  fs::path root = fs::temp_directory_path() / ("hx_filefind_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "books");
  std::ofstream(root / "one.acb") << "12345";
  CString folder(odFromUtf8(root.string()).c_str());
  folder.Replace(L'/', L'\\');

  CFileFind finder;
  std::vector<CString> names, paths;
  std::vector<bool> dirs, dots;
  BOOL more = finder.FindFile(folder + L"\\*.*");
  ASSERT_TRUE(more);
  while (more) {
    more = finder.FindNextFile();
    names.push_back(finder.GetFileName());
    paths.push_back(finder.GetFilePath());
    dirs.push_back(finder.IsDirectory());
    dots.push_back(finder.IsDots());
  }
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[2], CString(L"books"));
  EXPECT_EQ(names[3], CString(L"one.acb"));
  EXPECT_EQ(paths[3], folder + L"\\one.acb");
  EXPECT_EQ(dirs, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(dots, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(finder.GetFileTitle(), CString(L"one"));
  EXPECT_EQ(finder.GetLength(), 5u);
  EXPECT_FALSE(finder.FindNextFile());

  EXPECT_FALSE(finder.FindFile(folder + L"\\*.dwg"));
  EXPECT_TRUE(finder.FindFile(folder + L"\\books"));  // a folder by its own name
  finder.FindNextFile();
  EXPECT_TRUE(finder.IsDirectory());
  finder.Close();
  fs::remove_all(root);
}
