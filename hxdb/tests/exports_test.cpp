#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace {

// Names of the library's dynamic symbol table, without argument lists.
std::set<std::string> exportedNames() {
  std::set<std::string> names;
  std::string cmd = std::string("nm -D --defined-only -C ") + HX_BIN_DIR + "/libhxdb.so";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return names;
  char line[4096];
  while (std::fgets(line, sizeof line, p)) {
    std::string s(line);
    // "address type name..."
    size_t a = s.find(' ');
    if (a == std::string::npos) continue;
    size_t b = s.find(' ', a + 1);
    if (b == std::string::npos) continue;
    std::string name = s.substr(b + 1);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    // Drop the argument list (operator names keep theirs up to it).
    size_t paren = name.find('(');
    if (paren != std::string::npos) name.resize(paren);
    names.insert(name);
  }
  pclose(p);
  return names;
}

TEST(Exports, EveryListedNameIsExported) {
  std::set<std::string> names = exportedNames();
  ASSERT_FALSE(names.empty()) << "nm gave nothing";
  std::ifstream list(HXDB_EXPORTS_FILE);
  ASSERT_TRUE(list.good());
  std::string line;
  int checked = 0;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    EXPECT_TRUE(names.count(line)) << line;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
