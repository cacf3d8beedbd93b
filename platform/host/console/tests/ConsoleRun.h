// Runs the hxad program for the end-to-end tests: its arguments, its
// environment (the test's own plus changes), what it reads on standard
// input; answers what it printed (standard output and error together) and
// its exit status. Each test works in a unique temporary folder.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hxconsoletest {

inline const std::string kHxadPath = std::string(HX_BIN_DIR) + "/hxad";

// A unique folder removed with everything in it at the end of the test.
class TempFolder {
 public:
  // Made under the test's own temporary folder, or under BASE where another
  // user must reach it (the test's own folder is private to it).
  explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string t = (base / "hxadtestXXXXXX").string();
    std::vector<char> buf(t.begin(), t.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) m_path = buf.data();
  }
  ~TempFolder() {
    std::error_code ec;
    // Folders made read-only by a test are opened up first.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }
  std::string write(const std::string& name, const std::string& content) const {
    std::string p = *this / name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }

 private:
  std::string m_path;
};

struct RunResult {
  std::string out;
  int status = -1;  // the exit status, or 128 + signal
};

struct RunOptions {
  std::vector<std::string> args;
  std::string input;                                  // standard input
  std::map<std::string, std::optional<std::string>> env;  // nullopt removes
  std::optional<uid_t> uid;                           // run as this user
  std::optional<gid_t> gid;
};

inline RunResult runHxad(const RunOptions& o) {
  RunResult r;
  int in[2], out[2];
  if (pipe(in) != 0) return r;
  if (pipe(out) != 0) return r;
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    std::string key = kv.substr(0, kv.find('='));
    if (!o.env.count(key)) envText.push_back(kv);
  }
  for (const auto& [k, v] : o.env)
    if (v) envText.push_back(k + "=" + *v);
  std::vector<std::string> argText{kHxadPath};
  argText.insert(argText.end(), o.args.begin(), o.args.end());
  std::vector<char*> argv, envp;
  for (auto& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    if (o.gid && (setgroups(0, nullptr) != 0 || setgid(*o.gid) != 0)) _exit(120);
    if (o.uid && setuid(*o.uid) != 0) _exit(121);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  // hxad may end before reading its input (a bad option): no SIGPIPE here.
  signal(SIGPIPE, SIG_IGN);
  // The input is small: it fits the pipe, and hxad reads it as it goes.
  size_t done = 0;
  while (done < o.input.size()) {
    ssize_t n = write(in[1], o.input.data() + done, o.input.size() - done);
    if (n <= 0) break;
    done += size_t(n);
  }
  close(in[1]);
  char buf[4096];
  for (;;) {
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) r.out.append(buf, size_t(n));
    else if (n == 0 || errno != EINTR) break;
  }
  close(out[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  return r;
}

}  // namespace hxconsoletest
