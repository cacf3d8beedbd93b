// hxad at a terminal (a pseudo-terminal): the prompt shows before any input
// is given, lines are edited and recalled, Ctrl-C breaks a running LISP
// loop or cancels what asks and returns to the prompt, Ctrl-D ends.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "ConsoleRun.h"

namespace {

using hxconsoletest::kHxadPath;
using hxconsoletest::TempFolder;

// A deadline so that a broken host fails the test instead of hanging it;
// not a measure of speed.
constexpr auto kPatience = std::chrono::seconds(60);

class Terminal {
 public:
  explicit Terminal(const TempFolder& config) {
    std::string env = "HXAD_CONFIG_DIR=" + config.path();
    m_pid = forkpty(&m_fd, nullptr, nullptr, nullptr);
    if (m_pid == 0) {
      putenv(env.data());
      execl(kHxadPath.c_str(), "hxad", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Terminal() {
    if (m_pid > 0 && !m_done) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_fd >= 0) close(m_fd);
  }
  bool started() const { return m_pid > 0 && m_fd >= 0; }

  void type(const std::string& keys) { ASSERT_EQ(write(m_fd, keys.data(), keys.size()), ssize_t(keys.size())); }

  // Reads until text appears after what was read before; true when it did.
  bool waitFor(const std::string& text) {
    auto end = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
      size_t at = m_out.find(text, m_seen);
      if (at != std::string::npos) {
        m_seen = at + text.size();
        return true;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{m_fd, POLLIN, 0};
      if (poll(&p, 1, int(left.count())) <= 0) return false;
      char buf[4096];
      ssize_t n = read(m_fd, buf, sizeof buf);
      if (n <= 0) return false;
      m_out.append(buf, size_t(n));
    }
  }

  // The exit status once the program has ended (reading what is left).
  int exitStatus() {
    char buf[4096];
    while (read(m_fd, buf, sizeof buf) > 0) {
    }
    int st = 0;
    waitpid(m_pid, &st, 0);
    m_done = true;
    return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }

  // Waits for a prompt and then for the line editor to take the terminal
  // (it turns off the terminal's own line handling): keys typed from then
  // on are the editor's. Keys typed earlier would be echoed by the terminal
  // as well, as in any line-editing program.
  bool waitForEditor(const std::string& prompt) {
    if (!waitFor(prompt)) return false;
    auto end = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
      termios tio{};
      if (tcgetattr(m_fd, &tio) != 0) return false;
      if (!(tio.c_lflag & ICANON)) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd p{m_fd, POLLIN, 0};
      if (poll(&p, 1, 1) > 0) {
        char buf[4096];
        ssize_t n = read(m_fd, buf, sizeof buf);
        if (n <= 0) return false;
        m_out.append(buf, size_t(n));
      }
    }
  }

  const std::string& output() const { return m_out; }

 private:
  pid_t m_pid = -1;
  int m_fd = -1;
  bool m_done = false;
  std::string m_out;
  size_t m_seen = 0;
};

TEST(Terminal, ThePromptShowsBeforeAnyInput) {
  TempFolder config;
  Terminal t(config);
  ASSERT_TRUE(t.started());
  // Nothing is typed yet: the prompt must be on the screen.
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  t.type("(+ 1 2)\r");
  ASSERT_TRUE(t.waitFor("\n3")) << t.output();
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  // The typed line is shown once, by the terminal: not echoed again.
  EXPECT_EQ(t.output().find("(+ 1 2)", t.output().find("(+ 1 2)") + 1), std::string::npos) << t.output();
  t.type("\x04");
  EXPECT_EQ(t.exitStatus(), 0) << t.output();
}

TEST(Terminal, CtrlCBreaksALispLoopAndReturnsToThePrompt) {
  TempFolder config;
  Terminal t(config);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  t.type("(while t nil)\r");
  // The line editor has taken the line once it ends it on the screen.
  ASSERT_TRUE(t.waitFor("(while t nil)\r\n")) << t.output();
  t.type("\x03");
  ASSERT_TRUE(t.waitFor("; error: Function cancelled")) << t.output();
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  // The host goes on: the next line runs.
  t.type("(* 6 7)\r");
  ASSERT_TRUE(t.waitFor("42")) << t.output();
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  t.type("\x04");
  EXPECT_EQ(t.exitStatus(), 0) << t.output();
}

TEST(Terminal, CtrlCCancelsWhatAsks) {
  TempFolder config;
  Terminal t(config);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  t.type("OSMODE\r");
  ASSERT_TRUE(t.waitForEditor("Enter new value for OSMODE <4133>: ")) << t.output();
  t.type("12\x03");
  ASSERT_TRUE(t.waitFor("*Cancel*")) << t.output();
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  // The cancelled answer was not taken.
  t.type("OSMODE\r");
  ASSERT_TRUE(t.waitForEditor("Enter new value for OSMODE <4133>: ")) << t.output();
  // Ctrl-D while something asks: the input has ended with a command
  // still asking.
  t.type("\x04");
  EXPECT_EQ(t.exitStatus(), 3) << t.output();
}

TEST(Terminal, LinesAreEditedAndRecalled) {
  TempFolder config;
  Terminal t(config);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  // A typing error mended with Backspace before Enter.
  t.type("(+ 40 3\x7f" "2)\r");
  ASSERT_TRUE(t.waitFor("\n42")) << t.output();
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  // The Up arrow brings the line back; Enter runs it again.
  t.type("\x1b[A\r");
  ASSERT_TRUE(t.waitFor("\n42")) << t.output();
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  // An expression over two lines is one answer.
  t.type("(+ 1\r");
  t.type("2)\r");
  ASSERT_TRUE(t.waitFor("\n3")) << t.output();
  ASSERT_TRUE(t.waitForEditor("Command: ")) << t.output();
  t.type("\x04");
  EXPECT_EQ(t.exitStatus(), 0) << t.output();
}

}  // namespace
