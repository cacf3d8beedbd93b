#include "ConsoleFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "OdResult.h"

namespace {

std::string errnoTextOf(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return "no such file";
    case EACCES:
    case EPERM: return "permission denied";
    default: break;
  }
  std::string t = std::strerror(e);
  if (!t.empty()) t[0] = char(std::tolower(static_cast<unsigned char>(t[0])));
  return t;
}

std::string kindProblem(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "is a directory";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  return std::string();
}

// Opens without blocking (a FIFO would wait for a writer) and checks what
// was opened, so the answer is about the file itself, not its name.
// head receives up to size leading bytes.
std::string examine(const std::string& path, char* head, size_t size, size_t* got) {
  if (got) *got = 0;
  if (path.empty()) return "no file name";
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int e = errno;
    // A directory may refuse reading but still is one.
    struct stat st;
    if (e == EACCES && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return "is a directory";
    return errnoTextOf(e);
  }
  struct stat st;
  std::string problem = ::fstat(fd, &st) != 0 ? errnoTextOf(errno) : kindProblem(st);
  if (problem.empty() && head && size) {
    ssize_t n = ::read(fd, head, size);
    if (n < 0) problem = errnoTextOf(errno);
    else if (got) *got = size_t(n);
  }
  ::close(fd);
  return problem;
}

// The number after "line " in a reader's message, or -1.
long lineOf(const std::string& message) {
  size_t at = message.find("line ");
  if (at == std::string::npos) return -1;
  at += 5;
  if (at >= message.size() || !std::isdigit(static_cast<unsigned char>(message[at]))) return -1;
  return std::strtol(message.c_str() + at, nullptr, 10);
}

bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

}  // namespace

std::string hxInputFileProblem(const std::string& path) { return examine(path, nullptr, 0, nullptr); }

std::string hxDrawingFileProblem(const std::string& path) {
  char head[32];
  size_t got = 0;
  std::string problem = examine(path, head, sizeof head, &got);
  if (!problem.empty()) return problem;
  // A binary DXF file opens with a 22-byte sentinel ending in
  // "Binary DXF\r\n\x1a\0"; a DWG file with its version, "AC10" and digits.
  bool binaryDxf = got >= 22 && std::memcmp(head + 8, "Binary DXF\r\n\x1a", 13) == 0;
  bool dwg = got >= 6 && std::memcmp(head, "AC10", 4) == 0 && std::isdigit(static_cast<unsigned char>(head[4])) &&
             std::isdigit(static_cast<unsigned char>(head[5]));
  if (binaryDxf || dwg) return "binary DXF and DWG files are not supported";
  return std::string();
}

std::string hxDrawingReadProblem(int result, const std::string& readerMessage) {
  if (result == eUnsupportedFileFormat) return "binary DXF and DWG files are not supported";
  // Text that does not hold DXF groups where a group must be: not a DXF file.
  bool notDxf = result == eInvalidGroupCode || startsWith(readerMessage, "expected a SECTION") ||
                startsWith(readerMessage, "invalid group code") || startsWith(readerMessage, "empty group code");
  if (notDxf) {
    long line = lineOf(readerMessage);
    return line > 0 ? "not a DXF file (line " + std::to_string(line) + ")" : std::string("not a DXF file");
  }
  if (!readerMessage.empty()) return readerMessage;
  return "the drawing could not be read";
}

std::string hxOutputFileProblem(const std::string& path) {
  if (path.empty()) return "no file name";
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return kindProblem(st);
  if (errno != ENOENT) return errnoTextOf(errno);
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
  if (::stat(folder.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? "no such folder" : errnoTextOf(errno);
  if (!S_ISDIR(st.st_mode)) return "no such folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return errnoTextOf(errno);
  return std::string();
}

std::string hxErrnoText(int error) { return errnoTextOf(error); }

std::string hxResultText(int result) {
  switch (result) {
    case eFileNotFound: return "no such file";
    case eCantOpenFile:
    case eFileAccessErr: return "the file cannot be opened";
    case eFileWriteError: return "the file cannot be written";
    case eNoFileName: return "no file name";
    case eOutOfMemory: return "not enough memory";
    case eUnsupportedFileFormat: return "binary DXF and DWG files are not supported";
    default: return "the operation failed";
  }
}
