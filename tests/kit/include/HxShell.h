// Runs a shell command for the end-to-end tests of the hxad program and
// answers what it printed; its exit status goes to *status (-1 when it did
// not exit normally).
//
//   int status = -1;
//   std::string out = runShell(hxadPath() + " -s " + script + " 2>&1", &status);
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

inline std::string runShell(const std::string& cmd, int* status) {
  std::string out;
  if (status) *status = -1;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int st = pclose(p);
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

#ifdef HX_BIN_DIR
// The console host of this build.
inline std::string hxadPath() { return std::string(HX_BIN_DIR) + "/hxad"; }
#endif

// A text quoted for the shell.
inline std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}
