// Path names, folder trees, search folders and the typed file-name check.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AfxColl.h"
#include "HxApDocManager.h"
#include "HxEdTestHost.h"
#include "HxFilePath.h"
#include "OdString.h"
#include "ToolbeltTexts.h"
#include "hxed.h"
#include "lmutadsFileName.h"

namespace fs = std::filesystem;

namespace {

std::wstring wide(const fs::path& p) { return odFromUtf8(p.string()); }

// A scratch folder, the process's current folder while a test runs.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("hx_tb_path_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "work" / "sub");
    root = fs::canonical(root);
    old = fs::current_path();
    fs::current_path(root / "work");
    cwd = wide(root / "work");
  }
  void TearDown() override {
    fs::current_path(old);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root, old;
  std::wstring cwd;
};

TEST(HxFilePath, SplittingAndJoiningNames) {
  struct Case {
    CString (*fn)(CString);
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {HxGetDirNameByFilePathName, L"C:\\a\\b.dwg", L"C:\\a"},
      {HxGetDirNameByFilePathName, L"b.dwg", L""},
      {HxGetFileNameByFilePathName, L"C:\\a\\b.dwg", L"b.dwg"},
      {HxGetFileNameByFilePathName, L"b.dwg", L"b.dwg"},
      {HxGetFileExt, L"C:\\x.y\\file", L""},
      {HxGetFileExt, L"file.", L""},
      {HxGetFileExt, L"a.tar.gz", L"gz"},
      {HxTrimExtOfInputFileName, L"C:\\a\\plan.dwg", L"C:\\a\\plan"},
      {HxTrimExtOfInputFileName, L"C:\\x.y\\file", L"C:\\x.y\\file"},
      {HxGetLastChildDirOrFileName, L"C:\\a\\b\\", L"b"},
      {HxGetLastChildDirOrFileName, L"C:/a/b/", L"b"},
      {HxGetLastChildDirOrFileName, L"b\\", L""},
      {HxGetLastChildDirOrFileName, L"plain", L"plain"},
      {HxGetLastChildDirOrFileName, L"C:\\a\\b.dwg", L"b.dwg"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), CString(c.out)) << odToUtf8(c.in);
  EXPECT_TRUE(HxIsExistFileExt(L"a\\b.c"));
  EXPECT_FALSE(HxIsExistFileExt(L"a.b\\c"));
  struct Join {
    const wchar_t *folder, *name, *out;
  } joins[] = {
      {L"C:\\a\\", L"\\b.dwg", L"C:\\a\\b.dwg"},
      {L"C:\\a", L"b.dwg", L"C:\\a\\b.dwg"},
      {L"C:\\a\\", L"b.dwg", L"C:\\a\\b.dwg"},
      {L"", L"b.dwg", L"\\b.dwg"},
  };
  for (const Join& j : joins) EXPECT_EQ(HxGetFilePathName(j.folder, j.name), CString(j.out));
}

TEST(HxFilePath, SemicolonListsGiveFoldersOnceWithABackslash) {
  struct Case {
    const wchar_t* list;
    int count;
    std::vector<const wchar_t*> folders;
  } cases[] = {
      {L"C:\\a;C:\\b\\;C:\\a", 3, {L"C:\\a\\", L"C:\\b\\"}},
      {L"C:\\a;", 1, {L"C:\\a\\"}},
      {L"C:\\a;;D:\\b", 3, {L"C:\\a\\", L"\\", L"D:\\b\\"}},
      {L"", 0, {}},
  };
  for (const Case& c : cases) {
    OdArray<OdString> out;
    EXPECT_EQ(SplitPahtUseSemicolon(c.list, out), c.count) << odToUtf8(c.list);
    ASSERT_EQ(out.size(), c.folders.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], OdString(c.folders[i]));
  }
}

TEST_F(ScratchFolder, FolderTreesAreMadeListedAndDeleted) {
  CString base(wide(root).c_str());
  CString deep = base + L"\\tree\\x\\y";
  EXPECT_FALSE(HxIsPathExist(deep));
  EXPECT_TRUE(HxCreateMultiDir(deep));
  EXPECT_TRUE(HxIsPathExist(deep));
  EXPECT_TRUE(HxCreateMultiDir(deep));  // exists: 1, nothing made
  EXPECT_FALSE(HxCreateMultiDir(L""));
  std::ofstream(root / "tree" / "x" / "file.txt") << "data";
  fs::permissions(root / "tree" / "x" / "file.txt", fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_TRUE(HxIsFileExist(base + L"\\tree\\x\\*.txt"));

  CStringArray all;
  HxGetAllPathNameInDir(base + L"\\tree", all);
  ASSERT_EQ(all.GetSize(), 2);
  EXPECT_EQ(all[0], base + L"\\tree\\x");
  EXPECT_EQ(all[1], base + L"\\tree\\x\\y");
  CStringArray none;
  HxGetAllPathNameInDir(base + L"\\tree\\x\\y", none);
  EXPECT_EQ(none.GetSize(), 0);

  HxDeleteDirectory(base + L"\\tree");  // the read-only file goes too
  EXPECT_FALSE(fs::exists(root / "tree"));
}

TEST_F(ScratchFolder, SearchListStartsWithTheMarkedCurrentFolder) {
  HxEdTestHost host;
  hxedSetEnv(L"HXAD", (wide(root) + L"\\support;" + wide(root) + L"\\fonts").c_str());
  OdString text(L"head:");
  GetAllSearchFilePath(text);
  std::wstring expected = L"head:" + cwd + L"\\" + tbLoadText(20016).c_str() + L"\n  " + wide(root) +
                          L"\\support\\\n  " + wide(root) + L"\\fonts\\";
  EXPECT_EQ(std::wstring(text.c_str()).substr(0, expected.size()), expected);
  OdArray<OdString> docFolder;
  EXPECT_FALSE(GetCurrentDocPath(docFolder));  // a drawing never saved
  std::wstring saved = wide(root) + L"/plan.dwg";
  ASSERT_EQ(hxDocManagerPtr()->saveDocument(host.document(), HxApDocManager::kSaveAs, saved.c_str()), eOk);
  EXPECT_TRUE(GetCurrentDocPath(docFolder));
  ASSERT_EQ(docFolder.size(), 1u);
  EXPECT_EQ(std::wstring(docFolder[0].c_str()), wide(root) + L"/");

  HxEdRunResult r = host.call([] { HxShowSearchFilePath(L"missing.lin"); });
  EXPECT_NE(r.transcript.find(L"\"missing.lin\": 在搜索路径中未找到文件:\n  " + cwd), std::wstring::npos)
      << odToUtf8(r.transcript);
}

struct NameCase {
  const wchar_t* name;
  lmutads::CheckFileResult result;
  const wchar_t* path;     // relative to the scratch work folder; null: not checked
  const wchar_t* message;  // the whole message; "" when none is written
};

TEST_F(ScratchFolder, TypedFileNamesAreCheckedAndCompleted) {
  OdArray<OdString> dwg;
  dwg.append(L".dwg");
  // "@" stands for the scratch work folder. Each refusal shows the text of
  // its own message: the invalid name (20029), the name ending in a
  // backslash with the extension appended (20030), the missing folder
  // (20031) and the drive alone, with a backslash before the extension
  // (20032). Only "C:\" reads the same through 20030 and 20032.
  NameCase cases[] = {
      {L"drawing", lmutads::kFileNameValid, L"@\\drawing", L""},
      {L"  plan.dwg ", lmutads::kFileNameValid, L"@\\plan.dwg", L""},
      {L"sub/part.dwg", lmutads::kFileNameValid, L"sub\\part.dwg", L""},
      {L"nosub/part.dwg", lmutads::kFileFolderMissing, L"@\\nosub\\", L"\n路径不存在: @\\nosub\\ \n请给出正确路径。"},
      {L"a*b.dwg", lmutads::kFileNameInvalid, nullptr, L"\n\"a*b.dwg\":  无效文件名。"},
      {L".dwg", lmutads::kFileNameInvalid, nullptr, L"\n\".dwg\":  无效文件名。"},
      {L"C:", lmutads::kFileNameInvalid, nullptr, L"\n\"C:\\.dwg\":  无效文件名。"},
      {L"D:", lmutads::kFileNameInvalid, nullptr, L"\n\"D:\\.dwg\":  无效文件名。"},
      {L"C:\\", lmutads::kFileNameInvalid, nullptr, L"\n\"C:\\.dwg\":  无效文件名。"},
      {L"C:\\sub\\", lmutads::kFileNameInvalid, nullptr, L"\n\"C:\\sub\\.dwg\":  无效文件名。"},
      {L"sub/", lmutads::kFileNameInvalid, nullptr, L"\n\"sub\\.dwg\":  无效文件名。"},
      {L"ab:c", lmutads::kFileNameInvalid, nullptr, L"\n\"ab:c\":  无效文件名。"},
      {L"\\a:b", lmutads::kFileNameInvalid, nullptr, L"\n\"\\a:b\":  无效文件名。"},
      {L"~", lmutads::kFileNameTilde, nullptr, L"\n\"~\":  无效文件名。"},
      {L"C:sub\\x.dwg", lmutads::kFileNameValid, L"C:sub\\x.dwg", L""},  // its folder exists as typed
      {L"C:nosub\\x.dwg", lmutads::kFileFolderMissing, L"@\\nosub\\", L"\n路径不存在: @\\nosub\\ \n请给出正确路径。"},
  };
  auto expand = [this](const wchar_t* t) {
    std::wstring s(t);
    for (size_t at = s.find(L'@'); at != std::wstring::npos; at = s.find(L'@', at + cwd.size()))
      s.replace(at, 1, cwd);
    return s;
  };
  for (const NameCase& c : cases) {
    wchar_t path[260] = L"untouched";
    wchar_t message[520] = L"";
    lmutads::CheckFileResult r = lmutads::HxEdCheckFileName(c.name, path, message, dwg, L".dwg");
    SCOPED_TRACE(odToUtf8(c.name));
    EXPECT_EQ(r, c.result);
    if (c.path) {
      EXPECT_EQ(std::wstring(path), expand(c.path));
    }
    EXPECT_EQ(std::wstring(message), expand(c.message));
  }
}

TEST_F(ScratchFolder, EmptyLongAndBareExtensionNames) {
  OdArray<OdString> none;
  wchar_t path[260] = L"";
  wchar_t message[520] = L"";
  EXPECT_EQ(lmutads::HxEdCheckFileName(L"", path, message, none, L".dwg"), lmutads::kFileNameEmpty);
  EXPECT_STREQ(message, L"文件名不能为空！");
  EXPECT_EQ(lmutads::HxEdCheckFileName(nullptr, path, message, none, L".dwg"), lmutads::kFileNameEmpty);
  std::wstring longName(260, L'n');
  EXPECT_EQ(lmutads::HxEdCheckFileName(longName.c_str(), path, message, none, L".dwg"), lmutads::kFileNameInvalid);
  // An empty list: ".dwg" is a name like any other.
  EXPECT_EQ(lmutads::HxEdCheckFileName(L".dwg", path, message, none, L".dwg"), lmutads::kFileNameValid);
  EXPECT_EQ(std::wstring(path), cwd + L"\\.dwg");
}

TEST_F(ScratchFolder, MessagesNeverRunPastTheCallersBuffer) {
  OdArray<OdString> none;
  wchar_t path[260];
  wchar_t message[16];
  message[15] = L'#';
  std::wstring bad = std::wstring(200, L'x') + L"*";
  EXPECT_EQ(lmutads::HxEdCheckFileName(bad.c_str(), path, message, none, L".dwg", 15), lmutads::kFileNameInvalid);
  EXPECT_EQ(std::wcslen(message), 14u);
  EXPECT_EQ(message[15], L'#');
}

TEST_F(ScratchFolder, SecondFormTakesTheGivenFolderAndFirstExtension) {
  OdArray<OdString> exts;
  exts.append(L".dxf");
  wchar_t path[260] = L"";
  wchar_t message[520] = L"";
  std::wstring data = wide(root) + L"\\work\\sub";
  EXPECT_EQ(lmutads::HxEdCheckFileName2(L"plan", path, exts, data.c_str(), message), lmutads::kFileNameValid);
  EXPECT_EQ(std::wstring(path), data + L"\\plan");
  EXPECT_EQ(lmutads::HxEdCheckFileName2(L"plan\\", path, exts, data.c_str(), message), lmutads::kFileNameInvalid);
  EXPECT_EQ(std::wstring(message), L"\n\"plan\\.dxf\":  无效文件名。");
  EXPECT_EQ(lmutads::HxEdCheckFileName2(L"x", path, exts, L"", message), lmutads::kFileNameValid);
  EXPECT_EQ(std::wstring(path), cwd + L"\\x");
}

}  // namespace
