#include "Win32Process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>

#include "OdString.h"

extern char** environ;

namespace {

struct ProcessState {
  std::mutex lock;
  bool record = false;
  std::vector<std::wstring> recorded;
};

ProcessState& state() {
  static ProcessState* s = new ProcessState();  // lives for the whole process
  return *s;
}

// A started process: its id, reaped by CloseHandle of the process handle.
struct ProcessHandle {
  uint32_t magic = 0x50524F43;  // "PROC"
  pid_t pid = 0;
};

}  // namespace

std::vector<std::wstring> hxSplitCommandLine(const std::wstring& line) {
  std::vector<std::wstring> args;
  std::wstring cur;
  bool inQuotes = false, any = false;
  for (wchar_t c : line) {
    if (c == L'"') {
      inQuotes = !inQuotes;
      any = true;
    } else if ((c == L' ' || c == L'\t') && !inQuotes) {
      if (any) args.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) args.push_back(cur);
  return args;
}

void hxRecordProcesses(bool record) {
  std::lock_guard<std::mutex> g(state().lock);
  state().record = record;
  state().recorded.clear();
}

const std::vector<std::wstring>& hxRecordedProcesses() { return state().recorded; }

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, void*, void*, BOOL, DWORD, void* environment,
                    LPCWSTR currentDirectory, STARTUPINFOW*, PROCESS_INFORMATION* info) {
  if (info) *info = PROCESS_INFORMATION{};
  if (applicationName || environment || currentDirectory || !commandLine) return FALSE;
  const std::vector<std::wstring> args = hxSplitCommandLine(commandLine);
  if (args.empty()) return FALSE;
  {
    std::lock_guard<std::mutex> g(state().lock);
    if (state().record) {
      state().recorded.push_back(commandLine);
      return TRUE;
    }
  }
  std::vector<std::string> utf8;
  for (const auto& a : args) utf8.push_back(OdString(a.c_str()).utf8());
  std::vector<char*> argv;
  for (auto& a : utf8) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (r != 0) return FALSE;
  if (info) {
    auto* h = new ProcessHandle();
    h->pid = pid;
    info->hProcess = h;
    info->hThread = nullptr;
    info->dwProcessId = DWORD(pid);
  } else {
    // Nobody will close it: let the system reap the child.
    waitpid(pid, nullptr, WNOHANG);
  }
  return TRUE;
}

BOOL hxCloseSnapshotHandle(HANDLE handle);  // Win32Clipboard.cpp

// One CloseHandle for every kind of handle the stand-in gives out: process
// list snapshots and started processes.
BOOL CloseHandle(HANDLE handle) {
  if (!handle) return FALSE;
  if (hxCloseSnapshotHandle(handle)) return TRUE;
  auto* h = static_cast<ProcessHandle*>(handle);
  if (h->magic != 0x50524F43) return FALSE;
  // The program goes on; its exit is collected without waiting now.
  waitpid(h->pid, nullptr, WNOHANG);
  h->magic = 0;
  delete h;
  return TRUE;
}
